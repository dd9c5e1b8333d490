// The manager's main window and its hotkey window, as a newcomer first sees them.
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "MainWindow.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "WindowShot.h"
#include "ZQConfig.h"
#include "ZqSetHotKey.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = WindowShot::outputDir(argc, argv);
    QTemporaryDir dir;
    ProgramDir::setPath(dir.path());
    auto config = std::make_unique<ZQConfig>(dir.filePath(QStringLiteral("SYSTEM.CFG")));
    appConfig = config.get();
    // Start-up reports (no scale library beside this program) are not part of the picture.
    Prompt::setMessageHandler(
        [](Prompt::Kind, const QString &, const QString &, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    bool ok = true;
    {
        MainWindow w;
        ok = WindowShot::save(&w, out, QStringLiteral("manager.png")) && ok;
        ZqSetHotKey hotkeys(QStringLiteral("demo.key"), &w);
        ok = WindowShot::save(&hotkeys, out, QStringLiteral("hotkey-window.png")) && ok;
    }
    appConfig = nullptr;
    return ok ? 0 : 1;
}
