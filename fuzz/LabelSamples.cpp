/*
 * Builds seed inputs for the label readers by running the label editor's own writers on a small
 * fixed label. Both samples share one block description and one base map built by the helpers
 * here, so the binary file and the XML file of one size carry the same data. packedPicture turns a
 * picture read back by a reader into the bit layout the writers take.
 */
#include "LabelSamples.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainterPath>

#include "BinaryLabelFile.h"
#include "LabelShape.h"
#include "XmlLabelFile.h"
#include "ZQPathGraphicsItem.h"
#include "ZQRectGraphicsItem.h"
#include "ZQTextGraphicsItem.h"

namespace {
DownLabelComponent block(int widthMm, int heightMm)
{
    // Sizes are stored at eight units per millimetre. Part 0 is given 20 characters and part 1 a
    // fixed offset of 16 by 8.
    DownLabelComponent b {};
    b.kind = 6;
    b.width = int16_t(widthMm * 8);
    b.height = int16_t(heightMm * 8);
    b.parts[0].placed = 1;
    b.parts[0].chars = 20;
    b.parts[1].placed = 1;
    b.parts[1].x = 16;
    b.parts[1].y = 8;
    return b;
}

QByteArray baseMap(int widthMm, int heightMm)
{
    // The map holds eight bytes per square millimetre, with every seventh byte set to 0x5A: a 40 ×
    // 30 label gives 9600 bytes, of which 1372 are set.
    QByteArray map(widthMm * heightMm * 8, '\0');
    for (int i = 0; i < map.size(); i += 7)
        map[i] = char(0x5A);
    return map;
}
}

QByteArray sampleScr(int widthMm, int heightMm, bool withQr)
{
    QRCodeBlock qr {};
    // Without the marker bytes, the QR block stays all zero.
    if (withQr) {
        qr.marker[0] = 0xA1;
        qr.marker[1] = 0xB2;
    }
    return BinaryLabelFile::encode(block(widthMm, heightMm), baseMap(widthMm, heightMm), qr);
}

QByteArray sampleQlx(int widthMm, int heightMm)
{
    // The scene owns the items added to it and deletes them when it goes out of scope.
    QGraphicsScene scene;
    auto *rect = new ZQRectGraphicsItem(QRectF(2, 2, 30, 12));
    rect->m_shape = Rect;
    scene.addItem(rect);
    QPainterPath path(QPointF(1, 1));
    path.lineTo(20, 10);
    path.cubicTo(21, 11, 22, 12, 23, 13);
    auto *stroke = new ZQPathGraphicsItem(path);
    stroke->m_shape = Path;
    scene.addItem(stroke);
    auto *text = new ZQTextGraphicsItem(QString());
    text->m_shape = Text;
    text->setText(QStringLiteral("Price"));
    scene.addItem(text);
    QRCodeBlock qr {};
    qr.marker[0] = 0xA1;
    qr.marker[1] = 0xB2;
    const QByteArray map = baseMap(widthMm, heightMm);
    // The same map is passed to two places in the document.
    return XmlLabelFile::toBytes(
        XmlLabelFile::buildDocument(&scene, widthMm, heightMm, map, block(widthMm, heightMm), qr, map));
}

QByteArray packedPicture(const QImage &picture)
{
    // Each row packs to width / 8 bytes, with the leftmost dot in the high bit: a dot at x = 10
    // sets 0x20 in the row's second byte.
    QByteArray bits(picture.width() / 8 * picture.height(), '\0');
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *row = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            if (row[x])
                bits[y * (picture.width() / 8) + x / 8] = char(bits[y * (picture.width() / 8) + x / 8] | (0x80 >> (x % 8)));
    }
    return bits;
}
