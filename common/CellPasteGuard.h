#pragma once
#include <QObject>

class QLineEdit;

// Keeps what is pasted into a cell's line edit within the most its cell can
// hold: Ctrl+V (Shift+Insert), the context menu's Paste, a drop and the
// middle button's paste of the selection first count the length the text
// would have; a paste past the bound is not inserted at all and refused()
// says so. A long text never reaches the line edit, whose undo steps and
// layout cost something for every character.
class CellPasteGuard : public QObject
{
    Q_OBJECT
public:
    // Watches line (and lives as long as it does).
    CellPasteGuard(QLineEdit *line, int maxLength);

signals:
    // A paste of pasted characters was left out: the text would have grown
    // past maxLength.
    void refused(int pasted, int maxLength);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the clipboard's text in place of the selection, as the line
    // edit's own Paste does, when the result fits.
    void paste();
    bool fits(qint64 inserted, qint64 replaced) const;

    QLineEdit *m_line;
    int m_max;
};
