/*
 * Builds and drives a dialog that queries stored sales lines by time range, LF code range, scale
 * and PLU name, shows them in a table, and exports them. The constructor builds the widgets in
 * code and then calls initView, which opens the database, sets the day's times and wires
 * SaleQuery's signals to the model and to the count and total fields. The table only holds the
 * lines on screen (fullRows() + 1). A separate scroll bar spans the model's foundRows and moves
 * the model's window through showWindowAt, and eventFilter sends wheel and navigation keys to it.
 * m_currentLine is the current line's index in the whole list, and m_movingWindow stops the
 * selection handler from overwriting it while the window moves.
 */
#include "SaleDetailQueryDialog.h"

#include "ClipboardTable.h"
#include "LocalText.h"
#include "Prompt.h"
#include "SaleFilter.h"
#include "SaleLineModel.h"
#include "SaleQuery.h"
#include "SalesDatabase.h"
#include "ZQConfig.h"
#include "TextLengthGuard.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QTableView>
#include <QVBoxLayout>

namespace {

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
    // Only the time is kept: initView swaps the date for today's, so the begin edit starts at
    // 00:00:00 and the end edit at 23:59:59 of the current day.
    edit->setDateTime(QDateTime(QDate(2000, 1, 1), time));
    return edit;
}

// connectSlotsByName matches this object name, so "btn_query" reaches on_btn_query_clicked;
// renaming the button silently unhooks its slot.
QPushButton *makeButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The order matters: initView uses the widgets buildForm creates, and connectSlotsByName must run
// after the buttons exist and carry their names.
SaleDetailQueryDialog::SaleDetailQueryDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // CustomizeWindowHint drops the default title-bar buttons, so the window keeps only its title
    // and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    initView();
    QMetaObject::connectSlotsByName(this);
}

SaleDetailQueryDialog::~SaleDetailQueryDialog() = default;

void SaleDetailQueryDialog::buildForm()
{
    setObjectName(QStringLiteral("SaleDetailQueryDialog"));
    resize(1118, 628);
    // initView overwrites this title straight away.
    setWindowTitle(tr("Dialog"));

    label_SaleTime = makeLabel("label_SaleTime", tr("SaleTime:"), this);
    DT_saleTimeBegin = makeDateTime("DT_saleTimeBegin", QTime(0, 0, 0), this);
    label_To = makeLabel("label_To", tr("To"), this);
    DT_saleTimeEnd = makeDateTime("DT_saleTimeEnd", QTime(23, 59, 59), this);
    label_LPCode = makeLabel("label_LPCode", tr("LFCode:"), this);
    LE_LECodeBegin = makeEdit("LE_LECodeBegin", this);
    // The dash label sits between the two LF code edits in the grid.
    label_Symbol = makeLabel("label_Symbol", QString(QChar(0x2014)), this);
    LE_LFCodeEnd = makeEdit("LE_LFCodeEnd", this);
    label_ScaleIP = makeLabel("label_ScaleIP", tr("ScaleIP\uFF1A"), this);
    LE_ScaleIP = makeEdit("LE_ScaleIP", this);
    label_PluName = makeLabel("label_PluName", tr("PLU Name\uFF1A"), this);
    LE_PluName = makeEdit("LE_PluName", this);
    btn_query = makeButton("btn_query", tr("query"), this);
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    // The table's rows are the lines on screen; this bar runs over the list.
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setAutoScroll(false);
    scrollBar_lines = new QScrollBar(Qt::Vertical, this);
    scrollBar_lines->setObjectName(QStringLiteral("scrollBar_lines"));
    // The range stays empty until fitWindow sets it from the model's found rows.
    scrollBar_lines->setRange(0, 0);
    label_Count = makeLabel("label_Count", tr("Count\uFF1A"), this);
    LE_Count = makeEdit("LE_Count", this);
    // The count is only ever filled by the query's summed signal.
    LE_Count->setReadOnly(true);
    label_Total = makeLabel("label_Total", tr("Total\uFF1A"), this);
    LE_Total = makeEdit("LE_Total", this);
    // A filter is matched as given or refused, never cut to another one.
    const std::pair<QLineEdit *, QLabel *> boxes[] = {{LE_LECodeBegin, label_LPCode}, {LE_LFCodeEnd, label_LPCode},
        {LE_ScaleIP, label_ScaleIP}, {LE_PluName, label_PluName}};
    // Both LF code edits report under the LF code label's text, and each is limited to its own
    // maxLength.
    for (const auto &filter : boxes)
        TextLengthGuard::guard(filter.first, filter.first->maxLength(), TextLengthGuard::boxNamed(filter.second->text()));
    btn_export = makeButton("btn_export", tr("export"), this);
    btn_close = makeButton("btn_close", tr("close"), this);
    // As the default button, the query runs when Enter is pressed in a filter field.
    btn_query->setDefault(true);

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
    // The query button spans columns 5 to 7 under the LF code edits, and column 8 takes all extra
    // width, so the fields stay packed to the left.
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
    auto *lines = new QHBoxLayout;
    // With no spacing, the scroll bar sits flush against the table it stands in for.
    lines->setSpacing(0);
    lines->addWidget(tableView, 1);
    lines->addWidget(scrollBar_lines);
    // The stretch factor gives every extra pixel of height to the lines, which grows fullRows().
    layout->addLayout(lines, 1);
    layout->addLayout(footer);
}

void SaleDetailQueryDialog::initView()
{
    // The connection is opened here so it is ready before any query; the returned handle is not
    // needed.
    openDatabase();
    setWindowTitle(tr("Sale Detail Query"));

    const QDate today = QDate::currentDate();
    // The times set by makeDateTime are kept; only the date moves to today.
    DT_saleTimeBegin->setDateTime(QDateTime(today, DT_saleTimeBegin->time()));
    DT_saleTimeEnd->setDateTime(QDateTime(today, DT_saleTimeEnd->time()));

    // The model, the query and their connections are created once, so calling initView again does
    // not duplicate signals.
    if (!m_model) {
        const QStringList headers = {tr("S/N"), tr("Scale IP"), tr("User"), tr("LF Code"), tr("PLU name"),
            tr("Unit price"), tr("Unit"), tr("Weight"), tr("Total price"), tr("Sale time"),
            tr("Daily settlement"), tr("Rebate(%)"), tr("Quantity"), tr("Clerk"), tr("TickNo")};
        m_model = new SaleLineModel(headers, this);
        // Shown after the paint that asked for the lines, not inside it.
        connect(m_model, &SaleLineModel::readFailed, this,
            [this](const QString &message) { Prompt::warning(this, tr("Warning"), message); },
            Qt::QueuedConnection);
        m_query = new SaleQuery(this);
        connect(m_query, &SaleQuery::listing, m_model, &SaleLineModel::setListing);
        connect(m_query, &SaleQuery::placed, m_model, &SaleLineModel::addPlaces);
        // The total is shown with ZQConfig::decimalDigits fixed decimals, so 12.5 with 2 digits
        // shows as "12.50".
        connect(m_query, &SaleQuery::summed, this, [this](qint64 count, const QVariant &total) {
            LE_Total->setText(QString::number(total.toDouble(), 'f', ZQConfig::decimalDigits()));
            LE_Count->setText(QString::number(count));
        });
        connect(m_query, &SaleQuery::finished, this, &SaleDetailQueryDialog::queryFinished);
        connect(m_model, &SaleLineModel::foundRowsChanged, this, &SaleDetailQueryDialog::fitWindow);
        connect(scrollBar_lines, &QScrollBar::valueChanged, this, &SaleDetailQueryDialog::showWindowAt);
        // Two filters are needed: the viewport receives wheel and resize events, while the table
        // itself receives key presses.
        tableView->installEventFilter(this);
        tableView->viewport()->installEventFilter(this);
        connect(m_query, &SaleQuery::exportProgress, this, [this](qint64 written, qint64 total) {
            // Progress that arrives after exportFinished has dropped the dialog is ignored.
            if (m_progress) {
                // The bar counts in thousands: its range is an int.
                m_progress->setMaximum(int((total + 999) / 1000));
                m_progress->setValue(int(written / 1000));
            }
        });
        connect(m_query, &SaleQuery::exportFinished, this, &SaleDetailQueryDialog::exportFinished);
    }
    // The table is attached to an empty model, so no lines show before the first query.
    m_model->clear();
    tableView->setModel(m_model);
    connect(tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) {
            if (!m_movingWindow)
                m_currentLine = current.isValid() ? m_model->top() + current.row() : -1;
        });
    // The scroll bar and the window are sized to the viewport as it is now; later resizes reach
    // fitWindow through eventFilter.
    fitWindow();

    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setAlternatingRowColors(true);
    tableView->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(250, 250, 250); }"));
    // m_visibleColumns is taken after the hiding, and export uses it for both its header and its
    // columns.
    showColumns();
    m_visibleColumns.clear();
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!tableView->isColumnHidden(c))
            m_visibleColumns << c;
}

void SaleDetailQueryDialog::showColumns()
{
    // Column 2 (User) is always hidden. With TickNo shown, column 10 (Daily settlement) is hidden;
    // otherwise column 14 (TickNo) is hidden.
    const bool tickNo = ZQConfig::isShowTickNo();
    for (int c = 0; c < m_model->columnCount(); ++c)
        tableView->setColumnHidden(c, c == 2 || c == (tickNo ? 10 : 14));
}

bool SaleDetailQueryDialog::isBusy() const
{
    // This needs initView to have run, since m_query is created there.
    return m_query->isQuerying() || m_query->isExporting();
}

void SaleDetailQueryDialog::on_btn_query_clicked()
{
    SaleFilter filter;
    // The edits display a single-digit hour, but the filter always gets a two-digit HH form, which
    // SaleFilter compares against Saletime.
    filter.begin = DT_saleTimeBegin->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    filter.end = DT_saleTimeEnd->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A refused LF code range returns before anything is cleared, so the earlier results stay on
    // screen.
    if (!lfCodeRange(&filter.lowest, &filter.highest))
        return;
    filter.scale = LE_ScaleIP->text().trimmed();
    filter.article = LE_PluName->text().trimmed();

    // No figures of an earlier query stand beside the new lines.
    showNoLines();
    // Results come back through the signals wired in initView: listing and placed feed the model,
    // summed fills the count and total, and finished reports failure.
    m_query->start(filter, openDatabase());
}

bool SaleDetailQueryDialog::lfCodeRange(QString *lowest, QString *highest)
{
    // What was typed is used or refused, never dropped: an end that is no
    // whole number stops the query with a word, and one end alone leaves
    // the range open on the other side.
    *lowest = LE_LECodeBegin->text().trimmed();
    *highest = LE_LFCodeEnd->text().trimmed();
    // An empty end passes with ok still true. "  42" passes once trimmed, while "12a" or "1.5"
    // stop the query with a warning.
    for (const QString *end : {lowest, highest}) {
        bool ok = true;
        if (!end->isEmpty())
            end->toLongLong(&ok);
        if (!ok) {
            Prompt::warning(this, tr("Warning"),
                tr("LF code: \"%1\" is not a whole number. Give whole numbers for the range, or leave it empty.")
                    .arg(*end));
            return false;
        }
    }
    return true;
}

void SaleDetailQueryDialog::showNoLines()
{
    // The current line is dropped before the model empties, so no stale index is reselected.
    m_currentLine = -1;
    m_model->clear();
    // The column hiding is applied again after the model is cleared.
    showColumns();
    LE_Count->clear();
    LE_Total->clear();
}

void SaleDetailQueryDialog::queryFinished(bool ok, const QString &message)
{
    // A success needs nothing here, because the lines and figures have already arrived through
    // listing, placed and summed.
    if (!ok) {
        // An empty table with no figures and the reason: never read as "no sales".
        showNoLines();
        Prompt::warning(this, tr("Warning"), message);
    }
}

int SaleDetailQueryDialog::fullRows() const
{
    // Both qMax calls keep the result at least 1 and avoid dividing by zero. A 250-pixel viewport
    // with 30-pixel rows gives 8 full rows, and a viewport shorter than one row still counts as 1.
    const int rowHeight = qMax(1, tableView->verticalHeader()->defaultSectionSize());
    return qMax(1, tableView->viewport()->height() / rowHeight);
}

void SaleDetailQueryDialog::fitWindow()
{
    const int rows = fullRows();
    const int last = qMax(0, m_model->foundRows() - rows);
    scrollBar_lines->setPageStep(rows);
    scrollBar_lines->setRange(0, last);
    // One more line than fits whole: the one cut at the bottom.
    if (m_model->top() != scrollBar_lines->value() || m_model->windowRows() != rows + 1)
        showWindowAt(scrollBar_lines->value());
}

void SaleDetailQueryDialog::showWindowAt(int top)
{
    // The flag covers both setWindow and setCurrentIndex, so the currentChanged handler ignores
    // the changes a window move causes.
    m_movingWindow = true;
    m_model->setWindow(top, fullRows() + 1);
    // The current line stays current where the window shows it.
    QItemSelectionModel *selection = tableView->selectionModel();
    // Before setModel there is no selection model; the flag must still be cleared on this early
    // return.
    if (!selection) {
        m_movingWindow = false;
        return;
    }
    const int row = m_currentLine - m_model->top();
    if (m_currentLine >= 0 && row >= 0 && row < m_model->rowCount()) {
        // The column of the previous current cell is kept, or 0 if there was none.
        const int column = qMax(0, selection->currentIndex().column());
        selection->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clear();
    }
    m_movingWindow = false;
}

void SaleDetailQueryDialog::goToLine(int line)
{
    line = qBound(0, line, m_model->foundRows() - 1);
    if (line < 0)
        return;
    const int rows = fullRows();
    if (line < scrollBar_lines->value())
        scrollBar_lines->setValue(line);
    else if (line >= scrollBar_lines->value() + rows)
        scrollBar_lines->setValue(line - rows + 1);
    // This is set after scrolling, because setValue already triggered showWindowAt with the old
    // line; the call below selects the new one.
    m_currentLine = line;
    showWindowAt(scrollBar_lines->value());
}

bool SaleDetailQueryDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The call is queued so fitWindow runs after the resize has been handled and reads the settled
    // viewport height.
    if (watched == tableView->viewport()) {
        if (event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, &SaleDetailQueryDialog::fitWindow, Qt::QueuedConnection);
        // The wheel moves the list, not the few rows of the table.
        if (event->type() == QEvent::Wheel && static_cast<QWheelEvent *>(event)->angleDelta().y() != 0) {
            QCoreApplication::sendEvent(scrollBar_lines, event);
            return true;
        }
    } else if (watched == tableView && event->type() == QEvent::KeyPress) {
        // Keys that move up and down go over the whole list.
        const auto *key = static_cast<QKeyEvent *>(event);
        // With no current line, current is top − 1, so Down lands on the first visible line.
        const int current = m_currentLine >= 0 ? m_currentLine : scrollBar_lines->value() - 1;
        const bool control = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_Up:
            goToLine(qMax(0, current - 1));
            return true;
        case Qt::Key_Down:
            // goToLine clamps a step past the last line.
            goToLine(current + 1);
            return true;
        case Qt::Key_PageUp:
            goToLine(qMax(0, current - fullRows()));
            return true;
        case Qt::Key_PageDown:
            goToLine(current + fullRows());
            return true;
        case Qt::Key_Home:
            // Home and End without Control are left to the table, which moves within the row.
            if (!control)
                break;
            goToLine(0);
            return true;
        case Qt::Key_End:
            if (!control)
                break;
            goToLine(m_model->foundRows() - 1);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SaleDetailQueryDialog::on_btn_close_clicked()
{
    reject();
}

QStringList SaleDetailQueryDialog::rowTexts(int row) const
{
    QStringList texts;
    const SaleRowReader::Row line = m_model->line(row);
    // All 15 columns are read in model order, hidden ones included.
    for (int c = 0; c < 15; ++c)
        texts << line.value(c).toString();
    return texts;
}

void SaleDetailQueryDialog::on_btn_export_clicked()
{
    // Only a running export blocks a new one here.
    if (m_query->isExporting())
        return;
    const QString fileName = Prompt::saveFileName(this, tr("Export File"), QString(),
        tr("Excel Files (*.xls)"));
    // A cancelled save dialog returns an empty name, and nothing happens.
    if (fileName.isEmpty())
        return;
    QString header;
    // Every header field, the last included, ends with a tab, and a newline follows: columns 0 and
    // 1 give "S/N\tScale IP\t\n".
    for (int c : m_visibleColumns)
        header += ClipboardTable::field(m_model->headerData(c, Qt::Horizontal).toString()) + QLatin1Char('\t');
    header += QLatin1Char('\n');

    // The name is kept for the write-failure message in exportFinished.
    m_exportFile = fileName;
    // A range of 0 to 0 shows a busy bar until the first exportProgress sets a maximum.
    m_progress = new QProgressDialog(tr("Exporting the sales lines..."), tr("Cancel"), 0, 0, this);
    m_progress->setObjectName(QStringLiteral("exportProgress"));
    m_progress->setWindowTitle(tr("Export File"));
    m_progress->setWindowModality(Qt::WindowModal);
    // With auto-close and auto-reset off, reaching the maximum neither closes nor resets the
    // dialog; only exportFinished removes it. A minimum duration of 0 shows it at once.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
    // Cancel only asks SaleQuery to stop; the outcome still arrives through exportFinished.
    connect(m_progress, &QProgressDialog::canceled, m_query, &SaleQuery::cancelExport);
    m_query->exportTo(fileName, LocalText::toBytes(header), m_visibleColumns);
}

void SaleDetailQueryDialog::exportFinished(int outcome, const QString &message)
{
    if (m_progress) {
        // Nulling the pointer makes any late exportProgress signals fall through its check.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    switch (outcome) {
    case SaleQuery::Exported:
        Prompt::information(this, tr("Info"), tr("Export Excel Success"));
        break;
    case SaleQuery::WriteFailed:
        Prompt::warning(this, tr("Warning"),
            tr("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(m_exportFile), message));
        break;
    case SaleQuery::ReadFailed:
        Prompt::warning(this, tr("Warning"), message);
        break;
    // Any other outcome closes the progress dialog without a message.
    default:
        break;
    }
}
