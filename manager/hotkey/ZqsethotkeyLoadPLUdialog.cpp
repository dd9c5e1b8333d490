/*
 * A PLU picker that lays out its widgets by hand at fixed positions, ties the name-or-code choice
 * and the editable lookup box to one search, and hands back the checked PLUs. The table reads a
 * PluPickerModel built over the copied PLU list, and the lookup box reads a PluLookupList built
 * over that model. Every edit of the lookup text and every change of the search column runs scan,
 * which refills the box's entries and selects the last exactly matching cell. checkedPlus collects
 * the checked rows and then resets every check, so a second call finds none checked.
 */
#include "ZqsethotkeyLoadPLUdialog.h"

#include "HotkeyHost.h"
#include "PluLookupList.h"
#include "PluPickerModel.h"
#include "ZQCheckBoxDeletate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListView>
#include <QTableView>
#include <QToolButton>

ZqsethotkeyLoadPLUdialog::ZqsethotkeyLoadPLUdialog(const QList<TPLU> &plus, QWidget *parent)
    : QDialog(parent)
    , m_plus(plus)
{
    setObjectName(QStringLiteral("ZqsethotkeyLoadPLUdialog"));
    resize(607, 504);

    TABLEVW_SHOW = new QTableView(this);
    TABLEVW_SHOW->setObjectName(QStringLiteral("TABLEVW_SHOW"));
    TABLEVW_SHOW->setGeometry(10, 60, 589, 392);

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(20, 10, 371, 42);
    auto *horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    pZQIndexNameCbox = new QComboBox(layoutWidget);
    pZQIndexNameCbox->setObjectName(QStringLiteral("pZQIndexNameCbox"));
    horizontalLayout->addWidget(pZQIndexNameCbox);
    pZQLookupCBox = new QComboBox(layoutWidget);
    pZQLookupCBox->setObjectName(QStringLiteral("pZQLookupCBox"));
    horizontalLayout->addWidget(pZQLookupCBox);

    YESButton = new QToolButton(this);
    YESButton->setObjectName(QStringLiteral("YESButton"));
    YESButton->setGeometry(130, 460, 114, 32);
    NOButton = new QToolButton(this);
    NOButton->setObjectName(QStringLiteral("NOButton"));
    NOButton->setGeometry(330, 460, 114, 32);
    // Connects on_YESButton_clicked and on_NOButton_clicked to the buttons by their object names,
    // so it has to run after both buttons are created and named.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::WindowCloseButtonHint);
    setWindowTitle(tr("PLU Load"));

    pZQIndexNameCbox->addItem(tr("PLU name"));
    pZQIndexNameCbox->addItem(tr("LF Code"));
    pZQIndexNameCbox->setFixedSize(80, 22);
    connect(pZQIndexNameCbox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ZqsethotkeyLoadPLUdialog::onIndexNameCurrentIndexChanged);
    pZQLookupCBox->setEditable(true);
    pZQLookupCBox->setFixedSize(150, 22);
    connect(pZQLookupCBox, &QComboBox::editTextChanged, this,
        &ZqsethotkeyLoadPLUdialog::onLookupEditTextChanged);

    YESButton->setText(tr("OK"));
    YESButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    NOButton->setText(tr("Cancel"));
    NOButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Reads the digit count from HotkeyHost::instance(), so a host must be installed before a
    // picker is built.
    m_model = new PluPickerModel(m_plus, HotkeyHost::instance()->decimalDigits(), this);
    // Its entries are the typed text and what holds it: no entry is worth
    // completing the typed text to, and none is measured for the box's width.
    m_lookupList = new PluLookupList(m_model, this);
    pZQLookupCBox->setModel(m_lookupList);
    pZQLookupCBox->setCompleter(nullptr);
    pZQLookupCBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *list = qobject_cast<QListView *>(pZQLookupCBox->view()))
        list->setUniformItemSizes(true);
    TABLEVW_SHOW->setModel(m_model);
    m_checkDelegate = new ZQCheckBoxDeletate(this);
    TABLEVW_SHOW->setItemDelegateForColumn(0, m_checkDelegate);
}

void ZqsethotkeyLoadPLUdialog::onLookupEditTextChanged(const QString &text)
{
    scan(text);
}

void ZqsethotkeyLoadPLUdialog::onIndexNameCurrentIndexChanged(int)
{
    scan(pZQLookupCBox->currentText());
}

void ZqsethotkeyLoadPLUdialog::scan(const QString &text)
{
    // Index 1 is the "LF Code" entry added above; any other index searches names.
    const int column = pZQIndexNameCbox->currentIndex() == 1 ? PluPickerModel::Code : PluPickerModel::Name;
    QVector<int> containing;
    QVector<int> equal;
    m_model->lookup(column, text, &containing, &equal);
    QLineEdit *line = pZQLookupCBox->lineEdit();
    // The cursor is saved because setEditText puts it at the end of the text, and restoring it
    // lets typing in the middle of the text continue in place.
    const int cursor = line ? line->cursorPosition() : text.size();
    {
        // The box shows the typed text as its first entry, the names or
        // codes that hold it after it.
        const QSignalBlocker blocker(pZQLookupCBox);
        m_lookupList->show(text, column, containing);
        pZQLookupCBox->setCurrentIndex(0);
        pZQLookupCBox->setEditText(text);
        if (line)
            line->setCursorPosition(cursor);
    }
    // Each equal cell became the current selection in turn, so the last one
    // is what stays selected.
    if (!equal.isEmpty()) {
        TABLEVW_SHOW->selectionModel()->select(m_model->index(equal.last(), column),
            QItemSelectionModel::Select | QItemSelectionModel::Current);
    }
}

QList<TPLU> ZqsethotkeyLoadPLUdialog::checkedPlus()
{
    QList<TPLU> checked;
    const int rows = m_model->rowCount();
    // Bounded by both counts, so row never indexes past m_plus: with 5 model rows and 3 PLUs, only
    // rows 0 to 2 are read.
    for (int row = 0; row < rows && row < m_plus.size(); ++row) {
        if (m_model->isChecked(row))
            checked.append(m_plus.at(row));
    }
    // Resetting the checks and moving the current cell to the first row means the next call
    // returns nothing until new boxes are checked.
    m_model->clearChecks();
    if (rows > 0)
        TABLEVW_SHOW->setCurrentIndex(m_model->index(0, 0));
    return checked;
}

void ZqsethotkeyLoadPLUdialog::keyPressEvent(QKeyEvent *event)
{
    // Its buttons are tool buttons, which a dialog never presses on Return.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // click emits clicked, which reaches on_YESButton_clicked and so accept.
        YESButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ZqsethotkeyLoadPLUdialog::on_YESButton_clicked()
{
    accept();
}

void ZqsethotkeyLoadPLUdialog::on_NOButton_clicked()
{
    reject();
}
