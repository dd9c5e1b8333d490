#pragma once
// Pastes into a box under the length rule the way a user does (Ctrl+V over
// its whole text) and tells whether the box then holds what the rule says:
// the paste whole when it fits the bound, else the text it held before.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

struct BoundedPaste
{
    // Pastes length characters over the box's text "12"; true when the box
    // took them (length <= bound) or kept "12" (past the bound).
    static bool holdsWhatTheRuleSays(QLineEdit *box, int length, int bound)
    {
        box->setText(QStringLiteral("12"));
        box->selectAll();
        box->setFocus();
        const QString text(length, QLatin1Char('1'));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->clear();
        return box->text() == (length <= bound ? text : QStringLiteral("12"));
    }
};
