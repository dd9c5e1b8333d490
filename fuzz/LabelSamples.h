#pragma once
#include <QByteArray>

class QImage;

// Label files as the label editor's writers make them, for seeds.
QByteArray sampleScr(int widthMm, int heightMm, bool withQr);
QByteArray sampleQlx(int widthMm, int heightMm);
// A label picture as the readers hand it over (one byte a dot), packed
// again as the writers take it: a set bit for each black dot.
QByteArray packedPicture(const QImage &picture);
