/*
 * A status bar panel that asks for the width of its whole text but accepts its least width.
 * paintEvent draws the text cut to the room it got, and the tool tip holds the full text only
 * while it is cut.
 */
#include "PluStatusPanel.h"

#include <QPainter>
#include <QStyle>

namespace {
const int Margin = 4;
}

PluStatusPanel::PluStatusPanel(int leastWidth, QWidget *parent)
    : QFrame(parent)
    , m_leastWidth(leastWidth)
{
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(leastWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PluStatusPanel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // This makes the layout ask again for the sizeHint of the new text.
    updateGeometry();
    updateToolTip();
    update();
}

int PluStatusPanel::textRoom() const
{
    return qMax(0, contentsRect().width() - 2 * Margin);
}

QString PluStatusPanel::shownText() const
{
    return fontMetrics().elidedText(m_text, Qt::ElideRight, textRoom());
}

QSize PluStatusPanel::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const QFontMetrics fm = fontMetrics();
    // For example, a text 120 px wide with frame width 1 asks for max(least, 120 + 8 + 2).
    return QSize(qMax(m_leastWidth, fm.horizontalAdvance(m_text) + 2 * Margin + frame), fm.height() + frame);
}

QSize PluStatusPanel::minimumSizeHint() const
{
    return QSize(m_leastWidth, sizeHint().height());
}

void PluStatusPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect().adjusted(Margin, 0, -Margin, 0), Qt::AlignCenter, shownText());
}

void PluStatusPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateToolTip();
}

void PluStatusPanel::updateToolTip()
{
    // This is checked again on every resize, since whether the text is cut depends on the width.
    setToolTip(shownText() == m_text ? QString() : m_text);
}
