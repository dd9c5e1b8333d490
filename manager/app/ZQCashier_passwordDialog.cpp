#include "ZQCashier_passwordDialog.h"

#include "AppGlobals.h"
#include "CellEditor.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "SalesDatabase.h"
#include "UserDelegate.h"
#include "UserIDDelegate.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRelationalTableModel>
#include <QTableView>

namespace {
ZQCashier_passwordDialog::JobRunner &jobRunner()
{
    static ZQCashier_passwordDialog::JobRunner runner;
    return runner;
}
} // namespace

void ZQCashier_passwordDialog::setJobRunner(JobRunner runner)
{
    jobRunner() = std::move(runner);
}

ZQCashier_passwordDialog::ZQCashier_passwordDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZQCashier_passwordDialog"));
    resize(638, 347);
    setWindowTitle(tr("Dialog"));

    // The buttons and the hint in a row over the table, each as wide as
    // its text needs in the font in use.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 7, 6);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    pushButton = new QPushButton(tr("Save"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    btnDownload = new QPushButton(tr("DownLoad"), this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    pushButton_3 = new QPushButton(tr("Close"), this);
    pushButton_3->setObjectName(QStringLiteral("pushButton_3"));
    pushButton->setDefault(true);
    label = new QLabel(tr("Password is six digits"), this);
    label->setObjectName(QStringLiteral("label"));
    for (QWidget *w : {static_cast<QWidget *>(pushButton), static_cast<QWidget *>(btnDownload),
             static_cast<QWidget *>(pushButton_3), static_cast<QWidget *>(label)})
        row->addWidget(w);
    // A click on a button leaves a cell being typed into open: the command
    // enters it first and stops when it is refused, and Close drops it.
    for (QPushButton *b : {pushButton, btnDownload, pushButton_3})
        b->setFocusPolicy(Qt::TabFocus);
    row->addStretch();
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    column->addWidget(tableView);

    setWindowTitle(tr("Cashier password setting"));

    m_connectionName = QStringLiteral("cashier-passwords-%1").arg(quintptr(this), 0, 16);
    QSqlDatabase db = QSqlDatabase::cloneDatabase(SalesDatabase::connection(), m_connectionName);
    // A database that could not be made at start is made now, or said.
    SalesDatabase::openIfClosed(db);

    m_model = new QSqlRelationalTableModel(this, db);
    m_model->setTable(QStringLiteral("venderInfo"));
    // A locked or damaged database must not read as "no cashiers".
    if (!m_model->select())
        Prompt::warning(this, tr("warning"),
            SalesDatabase::unreadableText(db, db.isOpen() ? m_model->lastError() : db.lastError()));
    // Read every row now, so no unfinished read holds the file against
    // the sales intake's writes.
    while (m_model->canFetchMore())
        m_model->fetchMore();
    tableView->setModel(m_model);
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);

    tableView->setColumnHidden(0, true);
    auto *names = new UserDelegate(this);
    auto *passwords = new UserIDDelegate(this);
    tableView->setItemDelegateForColumn(1, names);
    tableView->setItemDelegateForColumn(2, passwords);
    connect(names, &UserDelegate::refused, this, &ZQCashier_passwordDialog::sayRefused);
    connect(passwords, &UserIDDelegate::refused, this, &ZQCashier_passwordDialog::sayRefused);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    QMetaObject::connectSlotsByName(this);
}

ZQCashier_passwordDialog::~ZQCashier_passwordDialog()
{
    tableView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool ZQCashier_passwordDialog::submit()
{
    if (!m_model->submitAll()) {
        // The edits stay in the table; saying so keeps them from being lost unnoticed.
        Prompt::warning(this, tr("warning"),
            tr("The cashier passwords could not be saved: %1").arg(m_model->lastError().text().trimmed()));
        return false;
    }
    while (m_model->canFetchMore())
        m_model->fetchMore();
    return true;
}

void ZQCashier_passwordDialog::sayRefused(const QString &message)
{
    ++m_refusals;
    // Said once the editor has closed, and only while the dialog is there:
    // a cell left open by Close goes with the dialog.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            if (isVisible())
                Prompt::information(this, QString(), message);
        },
        Qt::QueuedConnection);
}

bool ZQCashier_passwordDialog::enterTyping()
{
    const int before = m_refusals;
    CellEditor::commit(tableView);
    return m_refusals == before;
}

QString ZQCashier_passwordDialog::unsendable(const QAbstractItemModel &model)
{
    // The scale takes a name of at most 20 characters and a password of at
    // most six digits; a longer value stored before is neither cut nor sent.
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString name = model.data(model.index(row, 1), Qt::EditRole).toString();
        const QString password = model.data(model.index(row, 2), Qt::EditRole).toString();
        if (name.size() > UserDelegate::MaxNameLength)
            lines << tr("Row %1: the name \"%2\" has %3 characters; the scale takes at most %4.")
                         .arg(row + 1)
                         .arg(Prompt::quote(name))
                         .arg(name.size())
                         .arg(UserDelegate::MaxNameLength);
        if (!UserIDDelegate::isPassword(password))
            lines << tr("Row %1: the password is not up to six digits (0 to 9).").arg(row + 1);
    }
    return lines.join(QLatin1Char('\n'));
}

void ZQCashier_passwordDialog::on_pushButton_clicked()
{
    if (enterTyping())
        submit();
}

void ZQCashier_passwordDialog::on_btnDownload_clicked()
{
    if (!enterTyping())
        return;
    const QString problems = unsendable(*m_model);
    if (!problems.isEmpty()) {
        Prompt::warning(this, tr("warning"),
            tr("Nothing was saved or sent: the scale cannot take these cashier values.\n%1\nChange them here, "
               "then DownLoad again.")
                .arg(problems));
        return;
    }
    // The job reads the table, so it must hold what the user sees.
    if (!submit())
        return;
    if (jobRunner())
        jobRunner()(VendorPasswordJob);
    else if (appMainWindow)
        appMainWindow->runSingleScaleJob(VendorPasswordJob);
}

void ZQCashier_passwordDialog::on_pushButton_3_clicked()
{
    reject();
}
