#include "ZqsethotkeyLoadPLUdialog.h"

#include "HotkeyHost.h"
#include "HotkeySheetModel.h"
#include "ZQCheckBoxDeletate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStandardItemModel>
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

    const int decimals = HotkeyHost::instance()->decimalDigits();
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({tr("Select"), tr("PLU name"), tr("LF Code"), tr("Unit Price")});
    for (const TPLU &plu : qAsConst(m_plus)) {
        QList<QStandardItem *> row{new QStandardItem, new QStandardItem(HotkeySheetModel::pluName(plu)),
            new QStandardItem(QString::number(plu.LFCode)),
            new QStandardItem(HotkeySheetModel::priceText(plu.UnitPrice, decimals))};
        for (QStandardItem *item : row)
            item->setEditable(false);
        m_model->appendRow(row);
    }
    TABLEVW_SHOW->setModel(m_model);
    m_checkDelegate = new ZQCheckBoxDeletate(this);
    TABLEVW_SHOW->setItemDelegateForColumn(0, m_checkDelegate);
}

void ZqsethotkeyLoadPLUdialog::onLookupEditTextChanged(const QString &text)
{
    const QSignalBlocker blocker(pZQLookupCBox);
    while (pZQLookupCBox->count() > 1)
        pZQLookupCBox->removeItem(1);
    pZQLookupCBox->addItem(text);
    if (pZQLookupCBox->count() > 1)
        pZQLookupCBox->removeItem(0);
    pZQLookupCBox->setEditText(text);
    scan(text);
}

void ZqsethotkeyLoadPLUdialog::onIndexNameCurrentIndexChanged(int)
{
    const QString text = pZQLookupCBox->currentText();
    const QSignalBlocker blocker(pZQLookupCBox);
    while (pZQLookupCBox->count() > 1)
        pZQLookupCBox->removeItem(1);
    pZQLookupCBox->setEditText(text);
    scan(text);
}

void ZqsethotkeyLoadPLUdialog::scan(const QString &text)
{
    const int column = pZQIndexNameCbox->currentIndex() == 1 ? 2 : 1;
    QItemSelectionModel *selection = TABLEVW_SHOW->selectionModel();
    const QSignalBlocker blocker(pZQLookupCBox);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex cell = m_model->index(row, column);
        const QString cellText = cell.data(Qt::DisplayRole).toString();
        if (cellText.compare(text, Qt::CaseInsensitive) == 0)
            selection->select(cell, QItemSelectionModel::Select | QItemSelectionModel::Current);
        else if (cellText.contains(text, Qt::CaseInsensitive))
            pZQLookupCBox->addItem(cellText);
    }
    pZQLookupCBox->setEditText(text);
}

QList<TPLU> ZqsethotkeyLoadPLUdialog::checkedPlus()
{
    QList<TPLU> checked;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex cell = m_model->index(row, 0);
        if (cell.data(Qt::UserRole).toInt() > 0 && row < m_plus.size())
            checked.append(m_plus.at(row));
        m_model->setData(cell, 0, Qt::UserRole);
    }
    if (m_model->rowCount() > 0)
        TABLEVW_SHOW->setCurrentIndex(m_model->index(0, 0));
    return checked;
}

void ZqsethotkeyLoadPLUdialog::keyPressEvent(QKeyEvent *event)
{
    // Its buttons are tool buttons, which a dialog never presses on Return.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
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
