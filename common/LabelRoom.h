#pragma once
#include <QObject>

class QLabel;

// Keeps a word-wrapped label's whole text in sight: whenever its text asks
// for more room than its window gives it (a long reason in a status line),
// the window grows to hold it, up to the screen's height; a word longer than
// the line widens the window through the label's own minimum width. A
// window does not follow the height a wrapped text needs by itself.
class LabelRoom : public QObject
{
    Q_OBJECT
public:
    // Watches label (and lives as long as it does); turns its word wrap on.
    static void keepWhole(QLabel *label);
    // Whether the label shows all its lines at its present size.
    static bool showsWhole(const QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LabelRoom(QLabel *label);
    void fit();

    QLabel *m_label;
    bool m_fitting = false;
};
