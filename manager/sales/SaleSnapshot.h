#pragma once
#include <QPair>
#include <QSqlError>
#include <QVector>

#include <memory>

struct sqlite3;

// Which stored sales lines a query listed: those there when it began. A
// line stored later gets a larger id than every line there then, unless
// the newest lines were deleted meanwhile: SQLite then gives the next line
// the largest id left plus one, an id a listed line had. So the id of the
// newest line alone cannot tell; its content can. The snapshot keeps a
// fingerprint of each of the newest lines (the last TopLines ids) and of a
// few hundred lines further down, each an eighth further than the last, and
// finds how far ids still mean the lines they meant: every line that is
// still stored from the start has a smaller id than every line stored since.
class SaleSnapshot
{
public:
    static constexpr int TopLines = 16 * 1024;

    // Records the lines stored now; run in the read transaction the listing
    // starts in. False with the error when the database did not answer.
    bool take(sqlite3 *db, QSqlError *error);
    bool isEmpty() const { return m_empty; }
    qint64 lastId() const { return m_lastId; }
    // The largest id that still means a line of the snapshot, all lines up
    // to it being such lines; run in the read transaction that reads them.
    // Lines that cannot be told apart (more than TopLines of the newest
    // lines deleted: those just below the deleted ones, an eighth as many)
    // are left out, never taken in.
    bool through(sqlite3 *db, qint64 *id, QSqlError *error) const;

    // The error SQLite reports for the last call on `db`.
    static QSqlError errorOf(sqlite3 *db);

private:
    // Fingerprint of the line a statement stands on, never 0.
    static quint64 fingerprint(void *stmt);

    bool m_empty = true;
    qint64 m_lastId = 0;
    // Fingerprints of ids m_first to m_lastId, 0 where no line was.
    qint64 m_first = 0;
    QVector<quint64> m_top;
    // Lines further down, highest id first.
    QVector<QPair<qint64, quint64>> m_ladder;
};

using SaleSnapshotPtr = std::shared_ptr<const SaleSnapshot>;
