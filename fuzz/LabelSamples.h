#pragma once
#include <QByteArray>

// Label files as the label editor's writers make them, for seeds.
QByteArray sampleScr(int widthMm, int heightMm, bool withQr);
QByteArray sampleQlx(int widthMm, int heightMm);
