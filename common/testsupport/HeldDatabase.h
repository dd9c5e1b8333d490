#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A SQLite database another program holds, for as long as this lives: a
// second connection inside an exclusive transaction. The connection under
// test is set to wait a tenth of a second on it, not its usual seconds, and
// is back to its own options afterwards.
class HeldDatabase
{
public:
    explicit HeldDatabase(QSqlDatabase &tested) : m_tested(tested)
    {
        m_tested.close();
        m_tested.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        other.setDatabaseName(tested.databaseName());
        m_held = other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~HeldDatabase()
    {
        {
            QSqlDatabase other = QSqlDatabase::database(name(), false);
            other.close();
        }
        QSqlDatabase::removeDatabase(name());
        m_tested.close();
        m_tested.setConnectOptions(QString());
    }
    HeldDatabase(const HeldDatabase &) = delete;
    HeldDatabase &operator=(const HeldDatabase &) = delete;

    bool isHeld() const { return m_held; }

private:
    static QString name() { return QStringLiteral("held by another program"); }

    QSqlDatabase &m_tested;
    bool m_held = false;
};
