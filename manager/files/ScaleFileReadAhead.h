#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>
#include <memory>

#include "FileStamp.h"
#include "HotkeyFile.h"

#include "LabelFileReader.h"
#include "TPLU.h"

// A scale's files read on a thread of their own ahead of their turn, so a
// batch prepares the next scale without parsing its files on the GUI
// thread. A file is handed out once, and only while it is unchanged since
// it was read; otherwise (or while the read still runs) the caller reads
// it itself, as it would without this.
class ScaleFileReadAhead : public QObject
{
    Q_OBJECT
public:
    enum Kind { Plu, Messages, Lines, Hotkeys, Label };
    struct File {
        Kind kind;
        QString path;
    };

    explicit ScaleFileReadAhead(QObject *parent = nullptr);
    // Waits for a read still running.
    ~ScaleFileReadAhead() override;

    // Starts reading the files; files read before and not taken are
    // forgotten. ready() follows when the read is done.
    void start(const QList<File> &files);
    // Whether the files of the last start are still being read.
    bool isReading() const;

    // True, with what the reader gave, when the file was read ahead and has
    // not changed since; why gets the reason of a file past its bound.
    bool takePlu(const QString &path, QList<TPLU> *records, bool *ok, QString *why = nullptr);
    // Messages or Lines.
    bool takeLines(Kind kind, const QString &path, QStringList *lines, bool *ok, QString *why = nullptr);
    bool takeHotkeys(const QString &path, QVector<qint32> *codes, QString *why, HotkeyFile::ReadResult *result);
    bool takeLabel(const QString &path, LabelPayload *label, LabelFileReader::Result *result, QString *fault);

signals:
    void ready();

private:
    struct Entry {
        File file;
        FileStamp stamp;
        bool ok = false;
        QList<TPLU> records;
        QStringList lines;
        QVector<qint32> codes;
        HotkeyFile::ReadResult hotkeyResult = HotkeyFile::Absent;
        QString why;
        LabelFileReader::Result labelResult = LabelFileReader::Missing;
        LabelPayload label;
    };
    struct Job;

    static void read(Entry &entry);
    // The unchanged entry of the file, taken out of the finished read; null otherwise.
    std::unique_ptr<Entry> take(Kind kind, const QString &path);

    std::shared_ptr<Job> m_job;
    // Last: destroyed first, it waits for the read before the rest goes.
    QThreadPool m_pool;
};
