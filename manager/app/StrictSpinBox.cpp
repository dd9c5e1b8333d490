#include "StrictSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "NumberText.h"
#include "Prompt.h"

StrictSpinBox::StrictSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    // The number changes when the typing is taken, not key by key: a text
    // refused then leaves the number held before it, not a part of it.
    setKeyboardTracking(false);
}

bool StrictSpinBox::valueOf(const QString &text, int *value) const
{
    qint32 v = 0;
    if (!NumberText::toWhole(text, &v) || v < minimum() || v > maximum())
        return false;
    *value = v;
    return true;
}

QValidator::State StrictSpinBox::validate(QString &input, int &) const
{
    int value = 0;
    return valueOf(input, &value) ? QValidator::Acceptable : QValidator::Intermediate;
}

void StrictSpinBox::fixup(QString &) const
{
}

bool StrictSpinBox::takeTyped()
{
    return takeTyped(SayNow);
}

bool StrictSpinBox::takeTyped(Saying saying)
{
    const QString typed = lineEdit()->text();
    int value = 0;
    if (valueOf(typed, &value)) {
        setValue(value);
        return true;
    }
    if (m_refusing)
        return false;
    // The number held before goes back first, so the focus moves the
    // message makes find nothing more to refuse.
    const int kept = this->value();
    lineEdit()->setText(textFromValue(kept));
    if (saying == SayNow) {
        m_refusing = true;
        sayRefused(typed, kept);
        m_refusing = false;
    } else {
        QTimer::singleShot(0, this, [this, typed, kept] {
            if (window()->isVisible())
                sayRefused(typed, kept);
        });
    }
    return false;
}

void StrictSpinBox::sayRefused(const QString &typed, int kept)
{
    const QString what = tr("\"%1\" is not a whole number from %2 to %3 and was not taken; the box keeps %4.")
                             .arg(typed)
                             .arg(minimum())
                             .arg(maximum())
                             .arg(kept);
    Prompt::information(this, QString(), m_fieldName.isEmpty() ? what : m_fieldName + QStringLiteral(": ") + what);
}

void StrictSpinBox::focusOutEvent(QFocusEvent *event)
{
    // Its window losing the focus may be its window going away (Cancel,
    // Escape, the close button), which takes the typing with it: that is
    // said only if the window is still there once the event is done.
    const bool windowLeft = event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason;
    takeTyped(windowLeft ? SayLater : SayNow);
    QSpinBox::focusOutEvent(event);
}

void StrictSpinBox::keyPressEvent(QKeyEvent *event)
{
    // A refused Return goes no further: the dialog's default button would
    // act on the number the box kept.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !takeTyped()) {
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void StrictSpinBox::stepBy(int steps)
{
    if (takeTyped())
        QSpinBox::stepBy(steps);
}
