/*
 * Turns the renderer's settings into a zint symbol, encodes the text as UTF-8, asks zint for
 * vector output and paints that output scaled into a target rectangle. Each render makes and frees
 * its own symbol, so only the settings and the last error stay in the object between calls.
 * Rectangles are filled in their zint colour, hexagons in black, circles filled or ringed in black
 * or white, and texts drawn in Helvetica sized from zint's font size.
 */
#include "ZintVectorRenderer.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <zint.h>

#include <memory>

namespace {
// Lets unique_ptr free the symbol on every return from render, the error paths included.
struct SymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

// Colour numbers not listed here, 0 and 7 among them, paint black.
QColor zintColour(int colour)
{
    switch (colour) {
    case 1: return Qt::cyan;
    case 2: return Qt::blue;
    case 3: return Qt::magenta;
    case 4: return Qt::red;
    case 5: return Qt::yellow;
    case 6: return Qt::green;
    case 8: return Qt::white;
    default: return Qt::black;
    }
}

// Places six corners around (x, y) at distance diameter / 2, starting at 90 degrees and stepping
// 60. Since y grows downward on the painter, the first corner lies straight below the centre: with
// diameter 2 at (0, 0) it is at about (0, 1).
QPainterPath hexagon(float x, float y, float diameter)
{
    QPainterPath path;
    const qreal r = diameter / 2.0;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = qDegreesToRadians(60.0 * i + 90.0);
        const QPointF p(x + r * qCos(angle), y + r * qSin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}
}

bool ZintVectorRenderer::render(QPainter *painter, const QRectF &target, int aspectMode)
{
    m_error.clear();
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        m_error = QStringLiteral("out of memory");
        return false;
    }
    symbol->symbology = m_symbology;
    symbol->whitespace_width = m_whitespace;
    // zint draws no border of its own; border_width is 0 whatever border type is set in
    // output_options.
    symbol->border_width = 0;
    symbol->output_options = m_borderType;
    symbol->show_hrt = m_showText ? 1 : 0;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray data = m_text.toUtf8();
    // A warning, below ZINT_ERROR, still lets the vector output be built; an error skips that
    // step.
    int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    if (result < ZINT_ERROR)
        result = ZBarcode_Buffer_Vector(symbol.get(), 0);
    // A symbol with no vector output, or one of zero width or height, is refused too, so the scale
    // below never divides by zero. The error text is drawn centred in the target in place of the
    // symbol.
    if (result >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0 || symbol->vector->height <= 0) {
        m_error = QString::fromLatin1(symbol->errtxt);
        painter->save();
        painter->drawText(target, Qt::AlignCenter | Qt::TextWordWrap, m_error);
        painter->restore();
        return false;
    }

    const zint_vector *vector = symbol->vector;
    // With IgnoreAspect each axis is stretched on its own. KeepAspect takes the smaller scale and
    // centres what is left. Example: a 100 x 50 vector in a 200 x 200 target gives sx 2 and sy 4,
    // so s is 2 and dy gains (200 - 100) / 2 = 50.
    qreal sx = target.width() / vector->width;
    qreal sy = target.height() / vector->height;
    qreal dx = target.left();
    qreal dy = target.top();
    if (aspectMode == KeepAspect) {
        const qreal s = qMin(sx, sy);
        dx += (target.width() - vector->width * s) / 2;
        dy += (target.height() - vector->height * s) / 2;
        sx = sy = s;
    }

    painter->save();
    painter->translate(dx, dy);
    painter->scale(sx, sy);
    // No pen, so filled bars get no outline to widen them.
    painter->setPen(Qt::NoPen);
    for (const zint_vector_rect *r = vector->rectangles; r; r = r->next)
        painter->fillRect(QRectF(r->x, r->y, r->width, r->height), zintColour(r->colour));
    // Hexagons are always black, whatever colour zint gives them.
    painter->setBrush(Qt::black);
    for (const zint_vector_hexagon *h = vector->hexagons; h; h = h->next)
        painter->drawPath(hexagon(h->x, h->y, h->diameter));
    for (const zint_vector_circle *c = vector->circles; c; c = c->next) {
        // A non-zero circle colour paints white; zero paints black.
        const QColor colour = c->colour ? Qt::white : Qt::black;
        const QRectF box(c->x - c->diameter / 2, c->y - c->diameter / 2, c->diameter, c->diameter);
        // A circle with a line width is drawn as a ring of that width; one without is filled.
        if (c->width > 0) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(colour, c->width));
        } else {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
        }
        painter->drawEllipse(box);
    }
    painter->setPen(Qt::black);
    for (const zint_vector_string *s = vector->strings; s; s = s->next) {
        QFont font(QStringLiteral("Helvetica"));
        font.setPixelSize(qMax(1, qRound(s->fsize)));
        painter->setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(s->text), s->length);
        // Uses zint's own text width when it gives one, and otherwise measures the text in the
        // chosen font.
        const qreal width = s->width > 0 ? s->width : QFontMetricsF(font).horizontalAdvance(text);
        // halign 1 puts the left edge at x, 2 puts the right edge at x, and any other value
        // centres the text on x.
        qreal left = s->x - width / 2;  // centred
        if (s->halign == 1)
            left = s->x;
        else if (s->halign == 2)
            left = s->x - width;
        // The box runs from fsize above y to 0.2 fsize below it, and the text sits at its bottom.
        const QRectF box(left, s->y - s->fsize, width, s->fsize * 1.2);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
    }
    painter->restore();
    return true;
}
