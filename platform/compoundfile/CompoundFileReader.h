#pragma once
#include <QCoreApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class QIODevice;

// Reads the streams of a compound file's root storage. Every sector number,
// chain and size is checked against the file, so a damaged file gives an
// error text instead of a crash or an endless loop. A file opened by name
// stays on disk: its sector tables and directory are read at open, a
// stream's bytes when they are asked for.
class CompoundFileReader
{
    Q_DECLARE_TR_FUNCTIONS(CompoundFileReader)

public:
    // Far larger than any workbook of PLU sheets (a sheet's 65,536 rows of
    // a dozen cells take some 15 MB).
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    CompoundFileReader();
    ~CompoundFileReader();

    bool open(const QByteArray &file);
    // A file larger than MaxFileBytes is refused.
    bool openFile(const QString &path);
    QString errorString() const { return m_error; }

    // Names of the streams directly in the root storage.
    QStringList streamNames() const;
    bool hasStream(const QString &name) const;
    // The stream's bytes; on failure an empty array and errorString() says why.
    QByteArray stream(const QString &name, bool *ok = nullptr);
    // The stream as an open device that reads it from the file piece by
    // piece; it keeps the file open while it lives. Null on failure, and
    // errorString() says why.
    std::unique_ptr<QIODevice> openStream(const QString &name);

private:
    struct DirEntry
    {
        QString name;
        quint8 type = 0;
        quint32 left = 0xFFFFFFFF, right = 0xFFFFFFFF, child = 0xFFFFFFFF;
        quint32 start = 0;
        quint64 size = 0;
    };

    bool fail(const QString &text);
    bool parse();
    // Reads bytes of the file; past its end they are zeros.
    bool readAt(quint64 offset, char *to, qint64 length);
    bool sector(quint32 s, QByteArray &out);
    bool chain(quint32 start, const QVector<quint32> &table, quint32 limit, QVector<quint32> &out);
    bool readChain(quint32 start, quint64 size, QByteArray &out);
    // The stream's sectors, checked against its size: where each starts in
    // the file (or, for a small stream, in the mini stream).
    bool streamSectors(const DirEntry &e, const QString &name, QVector<quint64> &offsets);
    QVector<int> rootChildren() const;
    int find(const QString &name) const;

    std::shared_ptr<QIODevice> m_source;
    QString m_path;
    // The file's size with a last sector cut short counted whole.
    quint64 m_fileSize = 0;
    QString m_error;
    quint32 m_sectorSize = 512;
    quint32 m_sectorCount = 0;
    quint32 m_cutoff = 4096;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QVector<DirEntry> m_dir;
    QByteArray m_miniStream;
};
