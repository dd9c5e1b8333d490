#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QValidator>

class QLineEdit;

// The one rule for a box (or a cell's editor) that holds at most so many
// characters: a text past the bound is refused whole, however it comes
// (typed, pasted by key, menu, middle button or drop, put in by an input
// method), with a message naming the box and the bound; the box keeps what
// it held. The line edit's own maximum length, which cuts a paste silently,
// is lifted, so a longer text set by the program (a value stored before)
// is shown whole and refused only when it is given anew.
class TextLengthGuard : public QObject
{
    Q_OBJECT
public:
    // Guards edit (and lives as long as it does). A validator the edit has
    // keeps its say on what fits; one set later replaces the guard's.
    static TextLengthGuard *guard(QLineEdit *edit, int most, const QString &box);
    // The name of a box as its label shows it, without the spacing and the
    // colon ("Password:", "LF Code   ") that set the label off from the box.
    static QString boxNamed(const QString &labelText);
    // The guard of edit, if it has one.
    static TextLengthGuard *of(const QLineEdit *edit);

    int most() const { return m_most; }
    // The box's own validator, which judges a text that fits the bound.
    const QValidator *validator() const { return m_inner; }
    QString box() const { return m_box; }
    // Quiet, a refusal is only signalled: its owner says it its own way.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    // What the user is told: the box, its bound and the length refused.
    static QString refusalText(const QString &box, int most, qint64 given);

signals:
    // A text of given characters was refused: longer than most.
    void refused(qint64 given, int most);

private:
    TextLengthGuard(QLineEdit *edit, int most, const QString &box);
    void refuse(qint64 given);
    void inputRejected();

    friend class TextLengthValidator;
    QLineEdit *m_edit;
    int m_most;
    QString m_box;
    QPointer<const QValidator> m_inner;
    bool m_quiet = false;
    // A message waits to be said: refusals before it are said with it.
    bool m_pending = false;
    // The length the validator last refused; 0 when its refusal was another's.
    qint64 m_tooLong = 0;
    // The length of the text the box last held.
    qint64 m_lastLength = 0;
};
