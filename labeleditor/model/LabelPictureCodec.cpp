/*
 * Converts pictures to and from base64 text. Writing streams a QImage or QPixmap through
 * QDataStream. Reading strips the 4-byte marker and decodes the rest only after QImageReader
 * reports a size within kMaxSide. A scoped Predecoded object installs a hash of pictures decoded
 * ahead, which textToImage consults before decoding, and restores the previous hash when it ends.
 */
#include "LabelPictureCodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QImageReader>

#include "LabelFileDecoder.h"

QString LabelPictureCodec::imageToText(const QImage &image)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << image;
    return QString::fromLatin1(bytes.toBase64());
}

QString LabelPictureCodec::pixmapToText(const QPixmap &pixmap)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << pixmap;
    return QString::fromLatin1(bytes.toBase64());
}

QImage LabelPictureCodec::decodeChecked(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    // size() reads only the header, so an oversized picture is refused before its pixels are
    // allocated; an unknown format gives an invalid size and is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

QSize LabelPictureCodec::textImageSize(const QString &text)
{
    return LabelFileDecoder::pictureSize(text);
}

namespace {
// The hash installed by the innermost living Predecoded, or null when none lives.
const QHash<QString, QImage> *predecoded = nullptr;
}

LabelPictureCodec::Predecoded::Predecoded(const QHash<QString, QImage> &pictures) : m_previous(predecoded)
{
    // The outer pointer is kept so the destructor can restore it. Predecoded objects must end in
    // the reverse order of their creation, and the hash must outlive its Predecoded.
    predecoded = &pictures;
}

LabelPictureCodec::Predecoded::~Predecoded()
{
    predecoded = m_previous;
}

QHash<QString, QImage> LabelPictureCodec::decodeAll(const QDomDocument &document)
{
    QHash<QString, QImage> pictures;
    for (const QString &text : LabelFileDecoder::placedPictureTexts(document)) {
        // Each distinct text is decoded once, however many items carry it.
        if (!pictures.contains(text))
            pictures.insert(text, decodeText(text));
    }
    return pictures;
}

QImage LabelPictureCodec::textToImage(const QString &text)
{
    if (predecoded) {
        const auto found = predecoded->constFind(text);
        if (found != predecoded->constEnd())
            return found.value();
    }
    return decodeText(text);
}

QImage LabelPictureCodec::decodeText(const QString &text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    if (bytes.size() < 4)
        return QImage();
    QDataStream stream(bytes);
    quint32 marker = 0;
    stream >> marker;
    // A zero marker is the placeholder for no picture.
    if (marker == 0)
        return QImage();
    return decodeChecked(bytes.mid(4));
}

QPixmap LabelPictureCodec::textToPixmap(const QString &text)
{
    const QImage image = textToImage(text);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString LabelPictureCodec::undecodable(const QString &text)
{
    // Empty text, and the four zero bytes written for no picture, hold no picture, so they give no
    // message.
    if (text.isEmpty() || QByteArray::fromBase64(text.toLatin1()) == QByteArray(4, '\0'))
        return QString();
    if (!textToImage(text).isNull())
        return QString();
    const QSize size = textImageSize(text);
    // Only a valid header size beyond kMaxSide counts as too large; any other failure to decode is
    // reported as unreadable.
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
        return QCoreApplication::translate("LabelPictureCodec", "larger than %1 dots a side").arg(kMaxSide);
    return QCoreApplication::translate("LabelPictureCodec", "unreadable");
}
