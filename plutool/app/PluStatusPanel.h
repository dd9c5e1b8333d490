#pragma once
#include <QFrame>

// One panel of the window's status bar. It asks for the room its text
// needs and gives it up down to its least width when the window is too
// narrow for every panel; a text that does not fit then ends in "..." and
// shows whole in the tool tip.
class PluStatusPanel : public QFrame
{
    Q_OBJECT
public:
    PluStatusPanel(int leastWidth, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // The text as drawn now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int textRoom() const;
    void updateToolTip();

    QString m_text;
    int m_leastWidth;
};
