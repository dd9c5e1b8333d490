#pragma once
#include "Prompt.h"

#include <QStringList>
#include <QtTest>

// Answers the window's prompts while it lives: message boxes are recorded as
// "title|text", questions get the set answer (and are recorded apart), file
// dialogs the set name.
struct PromptAnswers
{
    QStringList messages;
    QStringList questions;
    QMessageBox::StandardButton question = QMessageBox::No;
    QString fileName;

    PromptAnswers()
    {
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Question) {
                questions << title + QLatin1Char('|') + text;
                return question;
            }
            messages << title + QLatin1Char('|') + text;
            return QMessageBox::Ok;
        });
        Prompt::setFileHandler([this](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return fileName;
        });
    }
    ~PromptAnswers()
    {
        Prompt::setMessageHandler(nullptr);
        Prompt::setFileHandler(nullptr);
    }
    bool waitFor(const QString &message, int ms)
    {
        return QTest::qWaitFor([&] { return messages.contains(message); }, ms);
    }
};
