#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class QThread;

// Builds the indexes a sales database of an earlier release lacks
// (SalesDatabase::deferredIndexes) on a thread of its own, through a
// connection of its own, while the window is up. Until it ends the database
// counts as being prepared (SalesDatabase::isPreparing); its progress is
// estimated from the statements' own steps over the table's rows. Destroyed
// while it runs, it stops the statement, which leaves the database as it was.
class SalesIndexBuilder : public QObject
{
    Q_OBJECT
public:
    SalesIndexBuilder(const QString &file, const QStringList &statements, QObject *parent = nullptr);
    ~SalesIndexBuilder() override;

    void start();
    bool isRunning() const;
    int percent() const { return m_percent.load(); }
    // How long a build waits for another program that holds the database.
    static constexpr int BusyTimeoutMs = 30000;

signals:
    // On the thread that made the builder.
    void progress(int percent);
    // ok false with why, naming the file: the database is used without the index.
    void finished(bool ok, const QString &why);

private:
    void run();
    void report(int percent);

    QString m_file;
    QStringList m_statements;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_percent{0};
    // Progress: the statements' steps so far and those expected.
    std::atomic<qint64> m_steps{0};
    qint64 m_expectedSteps = 1;
    QElapsedTimer m_waitingSince;
};
