#include "SheetDelegate.h"
#include "CellTextFit.h"
#include "GridSheet.h"
#include "SheetSpinBox.h"
#include "TextLengthGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>

#include <limits>

QWidget *SheetDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
    const QModelIndex &index) const
{
    switch (index.data(GridSheet::KindRole).toInt()) {
    case GridCell::Spin: {
        auto *spin = new SheetSpinBox(parent);
        spin->setFrame(false);
        spin->setRange(index.data(GridSheet::SpinMinRole).toInt(), index.data(GridSheet::SpinMaxRole).toInt());
        spin->setSingleStep(index.data(GridSheet::SpinStepRole).toInt());
        // Its text is the cell's text until the cell refuses it: no longer
        // than the cell may hold either, and never cut to the line edit's
        // own maximum.
        guardLength(spin->findChild<QLineEdit *>(), index);
        return spin;
    }
    case GridCell::Combo: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(index.data(GridSheet::ComboItemsRole).toStringList());
        // What is typed stays as typed: "KG" is not turned into the item "kg".
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->completer())
            combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        guardLength(combo->lineEdit(), index);
        return combo;
    }
    default: {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A line edit cuts a longer text to its default of 32,767 characters.
        // A text past what the cell may hold is refused whole instead.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setMaxLength(std::numeric_limits<int>::max());
            guardLength(line, index);
        }
        return editor;
    }
    }
}

void SheetDelegate::guardLength(QLineEdit *line, const QModelIndex &index) const
{
    if (!line || m_maxText <= 0)
        return;
    auto *guard = TextLengthGuard::guard(line, m_maxText, QString());
    // The sheet's owner names the cell as it names cells.
    guard->setQuiet(true);
    auto *self = const_cast<SheetDelegate *>(this);
    connect(guard, &TextLengthGuard::refused, self,
        [self, cell = QPersistentModelIndex(index)](qint64 given, int max) {
            emit self->pasteRefused(cell, int(qMin<qint64>(given, std::numeric_limits<int>::max())), max);
        });
}

void SheetDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *spin = qobject_cast<SheetSpinBox *>(editor)) {
        // The cell's text as it is: a value the range cannot hold is shown,
        // not clamped or read as 0.
        int value = 0;
        if (spin->valueOf(text, &value))
            spin->setValue(value);
        spin->setTypedText(text);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SheetDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *spin = qobject_cast<SheetSpinBox *>(editor)) {
        const QString typed = spin->typedText();
        // Left as it was: the cell keeps its value, whatever it is.
        if (typed == index.data(Qt::EditRole).toString())
            return;
        if (typed.trimmed().isEmpty()) {
            model->setData(index, QString(), Qt::EditRole);
            return;
        }
        int value = 0;
        if (spin->valueOf(typed, &value))
            model->setData(index, QString::number(value), Qt::EditRole);
        else
            emit const_cast<SheetDelegate *>(this)->entryRefused(index, typed, spin->minimum(), spin->maximum());
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void SheetDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(GridSheet::WrapRole).toBool())
        option->features |= QStyleOptionViewItem::WrapText;
}

// The style draws the cell as ever, from as much of its text as can show.
void SheetDelegate::paintPlain(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (opt.textElideMode == Qt::ElideRight)
        opt.text = CellTextFit::unwrapped(opt.text, opt.font, opt.rect.size(), opt.displayAlignment);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

// A wrapping cell breaks its lines as a spreadsheet does: at spaces, and
// inside a word too long for the cell, never cutting it short with "...".
// The style draws the cell without its text; the text follows. A text
// taller than its cell shows its first lines.
void SheetDelegate::paintWrapped(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty())
        return;
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
    bool overflows = false;
    const QString shown = CellTextFit::wrapped(text, opt.font, area.size(), &overflows);
    Qt::Alignment alignment = opt.displayAlignment;
    if (overflows)
        alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    QTextOption layout(alignment);
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(area), shown, layout);
    painter->restore();
}

void SheetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(GridSheet::WrapRole).toBool())
        paintWrapped(painter, option, index);
    else
        paintPlain(painter, option, index);
    const QVariantList borders = index.data(GridSheet::BorderRole).toList();
    if (borders.size() != 8)
        return;
    const QRect r = option.rect;
    painter->save();
    for (int side = 0; side < 4; ++side) {
        const int style = borders.at(side * 2).toInt();
        if (style == 0)
            continue;
        QColor color = borders.at(side * 2 + 1).value<QColor>();
        if (!color.isValid())
            color = Qt::black;
        const int width = style == 5 ? 3 : style == 2 ? 2 : 1;
        QPen pen(color, width);
        painter->setPen(pen);
        switch (side) {
        case GridCell::Left:
            painter->drawLine(r.topLeft(), r.bottomLeft());
            break;
        case GridCell::Top:
            painter->drawLine(r.topLeft(), r.topRight());
            break;
        case GridCell::Right:
            painter->drawLine(r.topRight(), r.bottomRight());
            break;
        default:
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            break;
        }
    }
    painter->restore();
}
