#pragma once
#include <QRectF>
#include <QString>

class QPainter;

// Our Qt back end for the zint barcode library: encodes a symbol and paints
// zint's vector output (bars, hexagons, rings, texts) into a target rectangle.
class ZintVectorRenderer
{
public:
    enum AspectMode { IgnoreAspect = 0, KeepAspect = 1 };

    void setSymbol(int symbology) { m_symbology = symbology; }
    int symbol() const { return m_symbology; }
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }
    void setWhitespace(int width) { m_whitespace = width; }
    void setBorderType(int type) { m_borderType = type; }
    // 1 (and any other non-zero value) shows the human-readable text.
    void setTextShowPosition(int position) { m_showText = position != 0; }

    // Paints the symbol; on an encoding error paints the error text and returns false.
    bool render(QPainter *painter, const QRectF &target, int aspectMode = IgnoreAspect);
    QString lastError() const { return m_error; }

private:
    int m_symbology = 20;
    QString m_text;
    int m_whitespace = 0;
    int m_borderType = 0;
    bool m_showText = true;
    QString m_error;
};
