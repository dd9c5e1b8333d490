#include "UserIDDelegate.h"
#include "TextLengthGuard.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

void UserIDDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(option.rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignBottom,
        QString(text.size(), QLatin1Char('*')));
}

QWidget *UserIDDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // No validator of digits: a key it refused would vanish unseen behind
    // the mask, and the cashier's password would be another than the one
    // typed. A seventh character is refused with a message, which shows no
    // character of the password.
    auto *editor = new QLineEdit(parent);
    editor->setEchoMode(QLineEdit::Password);
    TextLengthGuard::guard(editor, MaxPasswordLength, tr("The cashier password of row %1").arg(index.row() + 1));
    return editor;
}

void UserIDDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    edit->setEchoMode(QLineEdit::Password);
    edit->setText(index.data(Qt::EditRole).toString());
}

bool UserIDDelegate::isPassword(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{0,%1}\\z").arg(MaxPasswordLength));
    return digits.match(text).hasMatch();
}

void UserIDDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // A password left as it was is no entry: a stored one the scale cannot
    // take is named when it is sent, not refused here.
    const QString typed = static_cast<QLineEdit *>(editor)->text();
    if (typed == index.data(Qt::EditRole).toString())
        return;
    if (isPassword(typed)) {
        model->setData(index, typed, Qt::EditRole);
        return;
    }
    // The cell keeps its password; what was typed is a secret and is not shown.
    emit refused(tr("A cashier password is at most six digits (0 to 9). What was typed was not taken; the cell "
                    "keeps its password."));
}

void UserIDDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
    const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
