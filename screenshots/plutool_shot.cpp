// The PLU sheet tool at the size it takes when not maximised.
#include <QApplication>

#include "PluApplication.h"
#include "Prompt.h"
#include "TfrmMain.h"
#include "WindowShot.h"

int main(int argc, char *argv[])
{
    PluApplication app(argc, argv);
    const QString out = WindowShot::outputDir(argc, argv);
    const QString language = WindowShot::language(argc, argv);
    const WindowShot::Texts texts(QStringLiteral("PLU"), language);
    // Answers Ok to every prompt, so no dialog blocks the shot.
    Prompt::setMessageHandler(
        [](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    TfrmMain w;
    // Stopped before save, whose event processing would otherwise let the timer fire during the
    // shot.
    w.engine().stopLinkTimer();
    return WindowShot::save(&w, out, WindowShot::fileName(QStringLiteral("plu-sheet-tool"), language)) ? 0 : 1;
}
