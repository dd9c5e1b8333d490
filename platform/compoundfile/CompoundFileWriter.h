#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;

// Writes a compound file (version 3, 512-byte sectors) whose root storage
// holds plain streams. Streams below 4096 bytes go into the mini stream.
class CompoundFileWriter
{
public:
    void addStream(const QString &name, const QByteArray &data);

    // The whole file. Names longer than 31 characters are cut.
    QByteArray build() const;
    bool write(QIODevice *device) const;

private:
    struct Entry
    {
        QString name;
        QByteArray data;
    };
    QVector<Entry> m_streams;
};
