#pragma once
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// Base64 text of pictures in their stream form (a 32-bit marker, then a PNG
// file), as the XML label file keeps them. Reading checks the embedded
// picture's header size before anything is decoded.
class LabelPictureCodec
{
public:
    // Largest picture a label file may carry, in pixels per side.
    static constexpr int kMaxSide = 16384;

    static QString imageToText(const QImage &image);
    static QString pixmapToText(const QPixmap &pixmap);
    // Empty or bad text gives a null image.
    static QImage textToImage(const QString &text);
    static QPixmap textToPixmap(const QString &text);
    // Decodes a picture file's bytes after checking its size; null when too large or bad.
    static QImage decodeChecked(const QByteArray &bytes);
};
