/*
 * Builds the index statements left deferred on a thread of its own, over its own connection to the
 * file. Before building, it estimates the work from each table's largest rowid and the loops in
 * the statement's EXPLAIN listing. An SQLite progress handler then turns the steps done into a
 * percent. That percent is kept through SalesDatabase::setPreparing, and progress and finished are
 * emitted by queued calls on the object's thread. Setting m_stop makes both handlers give up, so
 * the destructor can wait for the thread.
 */
#include "SalesIndexBuilder.h"

#include "SalesDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

namespace {
// The progress handler runs every this many virtual machine steps.
constexpr int StepsPerCall = 1000;
}

SalesIndexBuilder::SalesIndexBuilder(const QString &file, const QStringList &statements, QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_statements(statements)
{
}

// Stopping aborts the running statement through the progress handler and ends any busy wait, so
// wait() returns without the build finishing; the preparing text is cleared either way.
SalesIndexBuilder::~SalesIndexBuilder()
{
    if (m_thread) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
    SalesDatabase::setPreparing(m_file, -1);
}

void SalesIndexBuilder::start()
{
    if (m_thread || m_statements.isEmpty())
        return;
    // Set before the thread starts, so problem() already reports the preparation as soon as start
    // returns.
    SalesDatabase::setPreparing(m_file, 0);
    m_thread = QThread::create([this] { run(); });
    m_thread->start();
}

bool SalesIndexBuilder::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void SalesIndexBuilder::report(int percent)
{
    // Only a changed percent is reported; the handler fires many times per percent.
    if (percent == m_percent.exchange(percent))
        return;
    SalesDatabase::setPreparing(m_file, percent);
    QMetaObject::invokeMethod(this, [this, percent] { emit progress(percent); }, Qt::QueuedConnection);
}

void SalesIndexBuilder::run()
{
    // The object's address makes the connection name unique per builder.
    const QString name = QStringLiteral("salesIndexBuilder%1").arg(quintptr(this), 0, 16);
    QString why;
    {
        // The scope ends db before removeDatabase below, which needs no handle to the connection
        // left alive.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        if (!db.open()) {
            why = SalesDatabase::errorText(db, db.lastError());
        } else {
            sqlite3 *handle = nullptr;
            const QVariant driverHandle = db.driver()->handle();
            if (qstrcmp(driverHandle.typeName(), "sqlite3*") == 0)
                handle = *static_cast<sqlite3 *const *>(driverHandle.constData());
            // Another program holding the database is waited for, but never
            // past the builder's end.
            if (handle) {
                sqlite3_busy_handler(handle, [](void *self, int) -> int {
                    auto *builder = static_cast<SalesIndexBuilder *>(self);
                    // Returning 0 gives up with a busy error; m_waitingSince restarts before each
                    // statement, so each one waits at most BusyTimeoutMs.
                    if (builder->m_stop.load() || builder->m_waitingSince.elapsed() >= BusyTimeoutMs)
                        return 0;
                    QThread::msleep(10);
                    return 1;
                }, this);
            }
            QSqlQuery q(db);
            // Each statement steps through its loops once a row: its loops'
            // lengths times the table's rows is the work ahead.
            const QRegularExpression table(QStringLiteral(" ON (\\w+)\\("));
            qint64 expected = 0;
            for (const QString &statement : qAsConst(m_statements)) {
                qint64 rows = 0;
                const QString tableName = table.match(statement).captured(1);
                if (!tableName.isEmpty() && q.exec(QStringLiteral("select max(rowid) from %1").arg(tableName))
                    && q.next())
                    rows = q.value(0).toLongLong();
                qint64 perRow = 0;
                if (q.exec(QStringLiteral("explain ") + statement)) {
                    while (q.next()) {
                        const int address = q.value(0).toInt();
                        const QString opcode = q.value(1).toString();
                        const int target = q.value(3).toInt();
                        // A backward jump closes a loop, and its span approximates the steps per
                        // row; e.g. Next at 20 to 12 adds 9.
                        if (opcode.endsWith(QLatin1String("Next")) && target < address)
                            perRow += address - target + 1;
                    }
                }
                // With 50,000 rows and that loop, 450,000 steps are expected, and 45,000 steps
                // done report 10%.
                expected += std::max<qint64>(1, rows) * std::max<qint64>(1, perRow);
            }
            m_expectedSteps = std::max<qint64>(1, expected);
            if (handle) {
                sqlite3_progress_handler(handle, StepsPerCall, [](void *self) -> int {
                    auto *builder = static_cast<SalesIndexBuilder *>(self);
                    const qint64 steps = builder->m_steps += StepsPerCall;
                    // Capped at 99 so that 100 comes only from the finish on the object's thread.
                    builder->report(int(std::min<qint64>(99, steps * 100 / builder->m_expectedSteps)));
                    // Not zero: the statement stops and is rolled back.
                    return builder->m_stop.load() ? 1 : 0;
                }, this);
            }
            for (const QString &statement : qAsConst(m_statements)) {
                if (m_stop)
                    break;
                m_waitingSince.start();
                if (!q.exec(statement)) {
                    why = SalesDatabase::errorText(db, q.lastError());
                    break;
                }
            }
            q.finish();
            if (handle)
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // A stopped builder posts nothing; its destructor clears the preparing state.
    if (m_stop)
        return;
    const QString text = why.isEmpty()
        ? QString()
        : tr("The sales database %1 could not be prepared: %2").arg(QDir::toNativeSeparators(m_file), why);
    // Queued to the object's thread, where the state is cleared and finished says whether every
    // statement ran, with the message if one failed.
    QMetaObject::invokeMethod(this, [this, text] {
        SalesDatabase::setPreparing(m_file, -1);
        m_percent = 100;
        emit finished(text.isEmpty(), text);
    }, Qt::QueuedConnection);
}
