#include "TextLengthGuard.h"
#include "CellPasteGuard.h"
#include "Prompt.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <limits>
#include <utility>

// Refuses a text past the bound before any other validator the box has
// looks at it; what fits goes to that one.
class TextLengthValidator : public QValidator
{
public:
    explicit TextLengthValidator(TextLengthGuard *guard)
        : QValidator(guard)
        , m_guard(guard)
    {
    }
    State validate(QString &input, int &pos) const override
    {
        // Only an edit that makes the text longer than the bound is
        // refused: a longer text the program set (a value stored before) is
        // shown and may be shortened, its cell or box judging it when it
        // is entered. The line edit counts as modified from the first edit
        // after its text was set.
        const qint64 length = input.size();
        if (length > m_guard->m_most && length > m_guard->m_lastLength && m_guard->m_edit->isModified()) {
            m_guard->m_tooLong = length;
            return Invalid;
        }
        m_guard->m_tooLong = 0;
        m_guard->m_lastLength = length;
        const QValidator *inner = m_guard->m_inner;
        return inner ? inner->validate(input, pos) : Acceptable;
    }
    void fixup(QString &input) const override
    {
        if (const QValidator *inner = m_guard->m_inner)
            inner->fixup(input);
    }

private:
    TextLengthGuard *m_guard;
};

TextLengthGuard::TextLengthGuard(QLineEdit *edit, int most, const QString &box)
    : QObject(edit)
    , m_edit(edit)
    , m_most(most)
    , m_box(box)
{
    setObjectName(QStringLiteral("textLengthGuard"));
}

TextLengthGuard *TextLengthGuard::guard(QLineEdit *edit, int most, const QString &box)
{
    auto *guard = new TextLengthGuard(edit, most, box);
    // The line edit would cut a longer text to its maximum before any
    // validator saw it: the bound is the guard's alone.
    edit->setMaxLength(std::numeric_limits<int>::max());
    guard->m_inner = edit->validator();
    edit->setValidator(new TextLengthValidator(guard));
    // A paste is counted before it is inserted, so a long one costs nothing.
    auto *paste = new CellPasteGuard(edit, most);
    connect(paste, &CellPasteGuard::refused, guard, [guard](qint64 length) { guard->refuse(length); });
    // Typing, an input method and every other road reach the validator; the
    // line edit undoes a change it refuses and says it was rejected.
    connect(edit, &QLineEdit::inputRejected, guard, &TextLengthGuard::inputRejected);
    return guard;
}

QString TextLengthGuard::boxNamed(const QString &labelText)
{
    QString name = labelText.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name = name.chopped(1).trimmed();
    return name;
}

TextLengthGuard *TextLengthGuard::of(const QLineEdit *edit)
{
    return edit ? edit->findChild<TextLengthGuard *>(QStringLiteral("textLengthGuard"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

QString TextLengthGuard::refusalText(const QString &box, int most, qint64 given)
{
    return tr("%1 holds at most %2 characters: a text of %3 characters was not taken, and it keeps what it held.")
        .arg(box)
        .arg(most)
        .arg(given);
}

void TextLengthGuard::inputRejected()
{
    // Refused for its length; another validator's refusal is its own.
    const qint64 given = std::exchange(m_tooLong, 0);
    if (given > 0)
        refuse(given);
}

void TextLengthGuard::refuse(qint64 given)
{
    emit refused(given, m_most);
    if (m_quiet)
        return;
    // Said once the key or paste has been dealt with: a box shown from
    // inside it would take the focus from an editor still at work. Keys
    // held down or typed in one go are said once.
    if (m_pending)
        return;
    m_pending = true;
    const QPointer<QWidget> window(m_edit->window());
    const QPointer<TextLengthGuard> self(this);
    const QString text = refusalText(m_box, m_most, given);
    QTimer::singleShot(0, window, [window, self, text] {
        if (self)
            self->m_pending = false;
        if (window)
            Prompt::warning(window, tr("Warning"), text);
    });
}
