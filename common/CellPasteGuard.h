#pragma once
#include <QObject>

class QLineEdit;

// Keeps what is pasted into a box's or a cell's line edit within the most it
// can hold (TextLengthGuard's paste roads): Ctrl+V (Shift+Insert), the context menu's Paste, a drop and the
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
    // A paste was left out: the text would have grown to length characters,
    // past maxLength.
    void refused(qint64 length, int maxLength);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the clipboard's text in place of the selection, as the line
    // edit's own Paste does, when the result fits.
    void paste();
    // The length the text would have with inserted characters in place of replaced ones.
    qint64 lengthWith(qint64 inserted, qint64 replaced) const;
    bool fits(qint64 inserted, qint64 replaced) const;

    QLineEdit *m_line;
    int m_max;
};
