#pragma once
#include <QCoreApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Reads the streams of a compound file's root storage. Every sector number,
// chain and size is checked against the file, so a damaged file gives an
// error text instead of a crash or an endless loop.
class CompoundFileReader
{
    Q_DECLARE_TR_FUNCTIONS(CompoundFileReader)

public:
    // Far larger than any workbook of PLU sheets (a sheet's 65,536 rows of
    // a dozen cells take some 15 MB); the reader holds the file and a copy of
    // its largest stream at once.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    bool open(const QByteArray &file);
    // Reads no more than MaxFileBytes of the file; a larger one is refused.
    bool openFile(const QString &path);
    QString errorString() const { return m_error; }

    // Names of the streams directly in the root storage.
    QStringList streamNames() const;
    bool hasStream(const QString &name) const;
    // The stream's bytes; on failure an empty array and errorString() says why.
    QByteArray stream(const QString &name, bool *ok = nullptr);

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
    bool chain(quint32 start, const QVector<quint32> &table, quint32 limit, QVector<quint32> &out);
    bool readChain(quint32 start, quint64 size, QByteArray &out);
    QVector<int> rootChildren() const;
    int find(const QString &name) const;

    QByteArray m_file;
    QString m_error;
    quint32 m_sectorSize = 512;
    quint32 m_sectorCount = 0;
    quint32 m_cutoff = 4096;
    QVector<quint32> m_fat;
    QVector<quint32> m_miniFat;
    QVector<DirEntry> m_dir;
    QByteArray m_miniStream;
};
