#include "ZQCashier_passwordDialog.h"

#include "AppGlobals.h"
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
    label = new QLabel(tr("Password is six digits"), this);
    label->setObjectName(QStringLiteral("label"));
    for (QWidget *w : {static_cast<QWidget *>(pushButton), static_cast<QWidget *>(btnDownload),
             static_cast<QWidget *>(pushButton_3), static_cast<QWidget *>(label)})
        row->addWidget(w);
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
    tableView->setItemDelegateForColumn(1, new UserDelegate(this));
    tableView->setItemDelegateForColumn(2, new UserIDDelegate(this));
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

void ZQCashier_passwordDialog::on_pushButton_clicked()
{
    submit();
}

void ZQCashier_passwordDialog::on_btnDownload_clicked()
{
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
