#pragma once
// A number box typed into as a user does, then left by one of the ways a
// typing ends.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

namespace SpinTyping {
// Ways a typing ends; the last takes the values by the dialog's button
// alone, the box still holding the focus.
const char *const BoxLeft = "box left";
const char *const Return = "Return";
const char *const AtOnce = "button at once";

// Types text over what the box shows, key by key; what its edit then shows.
inline QString typeOver(QSpinBox *spin, const QString &text)
{
    auto *edit = spin->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, text);
    return edit->text();
}

inline void endTyping(QSpinBox *spin, const QString &how)
{
    if (how == QLatin1String(BoxLeft)) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &out);
    } else if (how == QLatin1String(Return)) {
        QTest::keyClick(spin, Qt::Key_Return);
    }
}
}
