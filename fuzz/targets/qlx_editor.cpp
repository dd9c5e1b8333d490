// An XML label file (.qlx) opened in the label editor: the label, its
// records and picture, what of it the editor does not keep, and the drawn
// items put on a scene and painted. What was opened is saved again and
// read back: it must come back as it was, and a second save must write the
// same file.
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzTarget.h"
#include "LabelSamples.h"
#include "XmlLabelFile.h"
#include "ZQGraphicsScene.h"

namespace {
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "read back changed: %s\n", what);
    std::abort();
}

bool same(const void *a, const void *b, size_t size)
{
    return std::memcmp(a, b, size) == 0;
}
}

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    const QByteArray input = fuzz::bytes(data, size);
    const LabelFileContent content = XmlLabelFile::decode(input, &document);
    if (!content.ok())
        return 0;
    ZQGraphicsScene scene;
    XmlLabelFile::loadItems(document, &scene);
    const QByteArray background = packedPicture(content.picture);
    // What a save would drop is named, each part with words.
    const QStringList notKept = XmlLabelFile::notKept(input, &scene, content.widthMm, content.heightMm, background,
        content.block, content.qr);
    for (const QString &phrase : notKept)
        if (phrase.isEmpty())
            std::abort();
    QImage image(64, 64, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 64, 64), QRectF(0, 0, 64, 64));
    }

    // Saved again: refused with a reason, or read back as it was opened.
    const QDomDocument saved = XmlLabelFile::buildDocument(&scene, content.widthMm, content.heightMm, background,
        content.block, content.qr, QByteArray());
    QByteArray bytes;
    if (!XmlLabelFile::unreadable(saved, &bytes).isEmpty())
        return 0;
    QDomDocument reread;
    const LabelFileContent back = XmlLabelFile::decode(bytes, &reread);
    if (!back.ok())
        fail("not read");
    if (back.widthMm != content.widthMm || back.heightMm != content.heightMm)
        fail("size");
    if (!same(&back.block, &content.block, sizeof back.block) || !same(&back.qr, &content.qr, sizeof back.qr))
        fail("label block or QR block");
    if (back.picture != content.picture)
        fail("label picture");
    ZQGraphicsScene again;
    if (XmlLabelFile::loadItems(reread, &again) != XmlLabelFile::drawnItems(&scene).size())
        fail("drawn items");
    if (!XmlLabelFile::notKept(bytes, &again, back.widthMm, back.heightMm, background, back.block, back.qr).isEmpty())
        fail("the file it wrote holds what it does not keep");
    if (XmlLabelFile::toBytes(XmlLabelFile::buildDocument(&again, back.widthMm, back.heightMm, background, back.block,
            back.qr, QByteArray()))
        != bytes)
        fail("a second save writes another file");
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleQlx(4, 3), sampleQlx(12, 5)};
}
