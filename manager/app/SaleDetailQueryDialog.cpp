#include "SaleDetailQueryDialog.h"

#include "LocalText.h"
#include "Prompt.h"
#include "SafeFileWriter.h"
#include "SaleLineModel.h"
#include "SalesDatabase.h"
#include "ZQConfig.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char kColumns[] =
    "select aa.id,ScaleId,User,Lfcode,PluName,UnitPrice,bb.UnitName,Weight,TotalPrice,Saletime,"
    "OnlineTime,rebate,quantity,Clerk,TickNo";

// The default connection, opened when a sales upload left it closed.
QSqlDatabase openDatabase()
{
    QSqlDatabase db = SalesDatabase::connection();
    SalesDatabase::openIfClosed(db);
    return db;
}

QLabel *makeLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit *makeEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QDateTimeEdit *makeDateTime(const char *name, const QTime &time, QWidget *parent)
{
    auto *edit = new QDateTimeEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd H:mm:ss"));
    edit->setCalendarPopup(true);
    edit->setDateTime(QDateTime(QDate(2000, 1, 1), time));
    return edit;
}

QPushButton *makeButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

SaleDetailQueryDialog::SaleDetailQueryDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    initView();
    QMetaObject::connectSlotsByName(this);
}

SaleDetailQueryDialog::~SaleDetailQueryDialog() = default;

void SaleDetailQueryDialog::buildForm()
{
    setObjectName(QStringLiteral("SaleDetailQueryDialog"));
    resize(1118, 628);
    setWindowTitle(tr("Dialog"));

    label_SaleTime = makeLabel("label_SaleTime", tr("SaleTime:"), this);
    DT_saleTimeBegin = makeDateTime("DT_saleTimeBegin", QTime(0, 0, 0), this);
    label_To = makeLabel("label_To", tr("To"), this);
    DT_saleTimeEnd = makeDateTime("DT_saleTimeEnd", QTime(23, 59, 59), this);
    label_LPCode = makeLabel("label_LPCode", tr("LFCode:"), this);
    LE_LECodeBegin = makeEdit("LE_LECodeBegin", this);
    label_Symbol = makeLabel("label_Symbol", QString(QChar(0x2014)), this);
    LE_LFCodeEnd = makeEdit("LE_LFCodeEnd", this);
    label_ScaleIP = makeLabel("label_ScaleIP", tr("ScaleIP\uFF1A"), this);
    LE_ScaleIP = makeEdit("LE_ScaleIP", this);
    label_PluName = makeLabel("label_PluName", tr("PLU Name\uFF1A"), this);
    LE_PluName = makeEdit("LE_PluName", this);
    btn_query = makeButton("btn_query", tr("query"), this);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    label_Count = makeLabel("label_Count", tr("Count\uFF1A"), this);
    LE_Count = makeEdit("LE_Count", this);
    LE_Count->setReadOnly(true);
    label_Total = makeLabel("label_Total", tr("Total\uFF1A"), this);
    LE_Total = makeEdit("LE_Total", this);
    btn_export = makeButton("btn_export", tr("export"), this);
    btn_close = makeButton("btn_close", tr("close"), this);

    LE_LECodeBegin->setMinimumWidth(70);
    LE_LFCodeEnd->setMinimumWidth(70);
    LE_ScaleIP->setMinimumWidth(120);
    LE_PluName->setMinimumWidth(140);
    // Time range and LF codes on the first line, scale and name on the second.
    auto *filters = new QGridLayout;
    filters->addWidget(label_SaleTime, 0, 0);
    filters->addWidget(DT_saleTimeBegin, 0, 1);
    filters->addWidget(label_To, 0, 2);
    filters->addWidget(DT_saleTimeEnd, 0, 3);
    filters->addWidget(label_LPCode, 0, 4);
    filters->addWidget(LE_LECodeBegin, 0, 5);
    filters->addWidget(label_Symbol, 0, 6);
    filters->addWidget(LE_LFCodeEnd, 0, 7);
    filters->addWidget(label_ScaleIP, 1, 0);
    filters->addWidget(LE_ScaleIP, 1, 1);
    filters->addWidget(label_PluName, 1, 2);
    filters->addWidget(LE_PluName, 1, 3);
    filters->addWidget(btn_query, 1, 5, 1, 3);
    filters->setColumnStretch(8, 1);
    auto *footer = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(label_Count), static_cast<QWidget *>(LE_Count),
             static_cast<QWidget *>(label_Total), static_cast<QWidget *>(LE_Total)})
        footer->addWidget(w);
    footer->addStretch(1);
    footer->addWidget(btn_export);
    footer->addWidget(btn_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(tableView, 1);
    layout->addLayout(footer);
}

void SaleDetailQueryDialog::initView()
{
    QSqlDatabase db = openDatabase();
    setWindowTitle(tr("Sale Detail Query"));

    const QDate today = QDate::currentDate();
    DT_saleTimeBegin->setDateTime(QDateTime(today, DT_saleTimeBegin->time()));
    DT_saleTimeEnd->setDateTime(QDateTime(today, DT_saleTimeEnd->time()));

    if (!m_model) {
        const QStringList headers = {tr("S/N"), tr("Scale IP"), tr("User"), tr("LF Code"), tr("PLU name"),
            tr("Unit price"), tr("Unit"), tr("Weight"), tr("Total price"), tr("Sale time"),
            tr("Daily settlement"), tr("Rebate(%)"), tr("Quantity"), tr("Clerk"), tr("TickNo")};
        m_model = new SaleLineModel(headers, this);
    }
    // A database that cannot answer now is reported by the first query.
    m_model->setQuery(QString::fromLatin1(kColumns)
            + QStringLiteral("            from Sales as aa  left join WeighUnitTable as bb on "
                             "aa.WeightUnit=bb.UnitId where 1=0"),
        db);
    tableView->setModel(m_model);

    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setAlternatingRowColors(true);
    tableView->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(250, 250, 250); }"));
    showColumns();
    m_visibleColumns.clear();
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!tableView->isColumnHidden(c))
            m_visibleColumns << c;
}

void SaleDetailQueryDialog::showColumns()
{
    const bool tickNo = ZQConfig::isShowTickNo();
    for (int c = 0; c < m_model->columnCount(); ++c)
        tableView->setColumnHidden(c, c == 2 || c == (tickNo ? 10 : 14));
}

void SaleDetailQueryDialog::on_btn_query_clicked()
{
    QSqlDatabase db = openDatabase();
    const QString begin = DT_saleTimeBegin->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString end = DT_saleTimeEnd->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString lowest = LE_LECodeBegin->text().trimmed();
    const QString highest = LE_LFCodeEnd->text().trimmed();
    const QString scale = LE_ScaleIP->text().trimmed();
    const QString article = LE_PluName->text().trimmed();

    // Every typed value is bound, never spliced into the statement; the
    // LIKE patterns keep the user's % and _ as wildcards.
    QString condition = QStringLiteral("Saletime>=? and Saletime<=?");
    QVariantList values = {begin, end};
    if (!scale.isEmpty()) {
        condition += QStringLiteral(" and ScaleId like ?");
        values << QString(QLatin1Char('%') + scale + QLatin1Char('%'));
    }
    if (!article.isEmpty()) {
        condition += QStringLiteral(" and pluname like ?");
        values << QString(QLatin1Char('%') + article + QLatin1Char('%'));
    }
    if (!lowest.isEmpty() && !highest.isEmpty()) {
        condition += QStringLiteral(" and Lfcode>=? and Lfcode<=?");
        values << lowest << highest;
    }

    QSqlQuery rows(db);
    bool answered = db.isOpen()
        && rows.prepare(QString::fromLatin1(kColumns)
            + QStringLiteral("            from Sales as aa  left join WeighUnitTable as bb  on "
                             "aa.WeightUnit=bb.UnitId  where ")
            + condition);
    if (answered) {
        for (const QVariant &v : values)
            rows.addBindValue(v);
        answered = rows.exec();
    }
    QSqlError error = db.isOpen() ? rows.lastError() : db.lastError();
    m_model->setQuery(rows);
    while (m_model->canFetchMore())
        m_model->fetchMore();
    tableView->setModel(m_model);
    showColumns();

    QSqlQuery sum(db);
    if (answered) {
        answered = sum.prepare(QStringLiteral("select sum(TotalPrice) from (select TotalPrice from Sales where ")
            + condition + QStringLiteral(" ) as a;"));
        for (const QVariant &v : values)
            sum.addBindValue(v);
        answered = answered && sum.exec() && sum.next();
        error = sum.lastError();
    }
    if (!answered) {
        // An empty table with no figures, not those of an earlier query,
        // and the reason: never read as "no sales".
        m_model->clear();
        showColumns();
        LE_Count->clear();
        LE_Total->clear();
        Prompt::warning(this, tr("Warning"), SalesDatabase::unreadableText(db, error));
        return;
    }
    LE_Total->setText(QString::number(sum.value(0).toDouble(), 'f', ZQConfig::decimalDigits()));
    LE_Count->setText(QString::number(m_model->rowCount()));
}

void SaleDetailQueryDialog::on_btn_close_clicked()
{
    reject();
}

QStringList SaleDetailQueryDialog::rowTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < 15; ++c)
        texts << m_model->data(m_model->index(row, c)).toString();
    return texts;
}

QByteArray SaleDetailQueryDialog::exportBytes() const
{
    const QByteArray tab("\t");
    QByteArray out;
    for (int c : m_visibleColumns)
        out += LocalText::toBytes(m_model->headerData(c, Qt::Horizontal).toString()) + tab;
    out += '\n';
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStringList texts = rowTexts(row);
        for (int c : m_visibleColumns)
            out += LocalText::toBytes(texts.at(c)) + tab;
        out += '\n';
    }
    return out;
}

void SaleDetailQueryDialog::on_btn_export_clicked()
{
    const QString fileName = Prompt::saveFileName(this, tr("Export File"), QString(),
        tr("Excel Files (*.xls)"));
    if (fileName.isEmpty())
        return;
    if (!SafeFileWriter::write(fileName, exportBytes(), nullptr)) {
        Prompt::warning(this, tr("Warning"), tr("Cannot write the file %1").arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    Prompt::information(nullptr, tr("Info"), tr("Export Excel Success"));
}
