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
    const QString language = WindowShot::language(argc, argv);
    const WindowShot::Texts texts(QStringLiteral("WJB"), language);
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
        ok = WindowShot::save(&w, out, WindowShot::fileName(QStringLiteral("manager"), language)) && ok;
        ZqSetHotKey hotkeys(QStringLiteral("demo.key"), &w);
        ok = WindowShot::save(&hotkeys, out, WindowShot::fileName(QStringLiteral("hotkey-window"), language)) && ok;
    }
    appConfig = nullptr;
    return ok ? 0 : 1;
}
