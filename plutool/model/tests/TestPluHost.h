#pragma once
#include "GridSheet.h"
#include "PluGridHost.h"
#include "PluSheetTemplate.h"

#include <QStringList>
#include <functional>

class PluEngine;

// A window stand-in for engine tests: one GridSheet with the template, and
// a record of messages, status texts and command states.
class TestPluHost : public PluGridHost
{
public:
    GridSheet sheet;
    PluEngine *engine = nullptr;
    QStringList messages;   // "title|text"
    QString status[3];
    PluCommandStates commands;
    int newSheetCalls = 0;
    int templateCalls = 0;

    TestPluHost();
    GridSheet *pluSheet() const override { return const_cast<GridSheet *>(&sheet); }
    void applySheetTemplate(bool freshFormats) override;
    void updateCaption() override {}
    bool newSheet() override;
    void setStatusText(int panel, const QString &text) override { status[panel] = text; }
    void setCommandStates(const PluCommandStates &states) override { commands = states; }
    // Called with each message as it is shown.
    std::function<void(const QString &message)> onMessage;
    void showMessage(MessageKind, const QString &title, const QString &text) override
    {
        messages << title + QLatin1Char('|') + text;
        if (onMessage)
            onMessage(messages.last());
    }
    // Questions asked ("title|text") and the answer each gets.
    QStringList questions;
    bool answerYes = false;
    bool confirm(const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        return answerYes;
    }
    // Fills a PLU row (columns 2 to 8) as a user would type it.
    void setRow(int plu, const QStringList &cells);
};
