#include "SheetSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>

QString SheetSpinBox::typedText() const
{
    return lineEdit()->text();
}

void SheetSpinBox::setTypedText(const QString &text)
{
    lineEdit()->setText(text);
}

bool SheetSpinBox::valueOf(const QString &text, int *value) const
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int v = t.toInt();
    if (v < minimum() || v > maximum())
        return false;
    *value = v;
    return true;
}

QValidator::State SheetSpinBox::validate(QString &input, int &) const
{
    // A text it cannot hold is not dropped key by key: the cell refuses it
    // whole, and says so.
    int value = 0;
    return valueOf(input, &value) ? QValidator::Acceptable : QValidator::Intermediate;
}

void SheetSpinBox::fixup(QString &) const
{
}

void SheetSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Return would put the last number back before the cell takes the text.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void SheetSpinBox::showEvent(QShowEvent *event)
{
    // Shown, a spin box writes its number over the text; the text it was
    // given (empty, or a value its range cannot hold) stays.
    const QString text = typedText();
    QSpinBox::showEvent(event);
    if (typedText() != text)
        lineEdit()->setText(text);
}
