// An XML label file (.qlx) opened in the label editor: the label, its
// records and picture, what of it the editor does not keep, and the drawn
// items put on a scene and painted.
#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "FuzzTarget.h"
#include "LabelSamples.h"
#include "XmlLabelFile.h"
#include "ZQGraphicsScene.h"

int fuzzOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    const LabelFileContent content = XmlLabelFile::decode(fuzz::bytes(data, size), &document);
    if (!content.ok())
        return 0;
    // A file the editor writes keeps everything; anything else is named.
    const QStringList notKept = XmlLabelFile::notKept(document);
    for (const QString &phrase : notKept)
        if (phrase.isEmpty())
            std::abort();
    ZQGraphicsScene scene;
    XmlLabelFile::loadItems(document, &scene);
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 64, 64), QRectF(0, 0, 64, 64));
    return 0;
}

QList<QByteArray> fuzzSeeds()
{
    return {sampleQlx(4, 3), sampleQlx(12, 5)};
}
