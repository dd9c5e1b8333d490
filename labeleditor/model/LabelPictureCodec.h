#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "LabelFileLimits.h"

class QDomDocument;

// Base64 text of pictures in their stream form (a 32-bit marker, then a PNG
// file), as the XML label file keeps them. Reading checks the embedded
// picture's header size before anything is decoded.
class LabelPictureCodec
{
public:
    // Largest picture a label file may carry, in pixels per side.
    static constexpr int kMaxSide = LabelFileLimits::MaxPictureSide;
    // The pictures placed on one label together, in pixels (LabelFileLimits).
    static constexpr qint64 kMaxLabelPixels = LabelFileLimits::MaxPlacedDots;
    // A picture file added to a label: those pixels at four bytes each, as
    // an uncompressed bitmap holds them, and room for its header.
    static constexpr qint64 kMaxFileBytes = kMaxLabelPixels * 4 + 65536;

    static QString imageToText(const QImage &image);
    static QString pixmapToText(const QPixmap &pixmap);
    // Empty or bad text gives a null image; a picture keeps the format it
    // was stored in (a 1-bit picture stays 1 bit a dot).
    static QImage textToImage(const QString &text);
    static QPixmap textToPixmap(const QString &text);
    // Decodes a picture file's bytes after checking its size; null when too large or bad.
    static QImage decodeChecked(const QByteArray &bytes);
    // The size a picture's text gives in its header, nothing decoded;
    // invalid for bad text.
    static QSize textImageSize(const QString &text);
    // Why the text of a picture cannot be decoded ("larger than 16384 dots a
    // side", "unreadable"); empty when it decodes or holds no picture at all
    // (empty text, or the empty picture a save writes for one).
    static QString undecodable(const QString &text);

    // Decodes every picture the document's items hold (placed pictures and
    // lifted blocks), by their text; any thread.
    static QHash<QString, QImage> decodeAll(const QDomDocument &document);
    // While one lives (on the window's thread), textToImage takes the
    // pictures it holds from it instead of decoding them again: the pictures
    // of a file are decoded once, beside the window.
    class Predecoded
    {
    public:
        explicit Predecoded(const QHash<QString, QImage> &pictures);
        ~Predecoded();
        Predecoded(const Predecoded &) = delete;
        Predecoded &operator=(const Predecoded &) = delete;

    private:
        const QHash<QString, QImage> *m_previous;
    };

private:
    // textToImage without looking at what was decoded ahead.
    static QImage decodeText(const QString &text);
};
