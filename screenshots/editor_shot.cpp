// The label editor on both layers: data fields (where it starts) and drawing.
#include <QApplication>
#include <QTemporaryDir>

#include "EditorStartup.h"
#include "MainWindow.h"
#include "WindowShot.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = WindowShot::outputDir(argc, argv);
    const QString language = WindowShot::language(argc, argv);
    const WindowShot::Texts texts(QStringLiteral("LABEL"), language);
    QTemporaryDir dir;
    // The editor's settings go into a temporary folder, which is removed when dir goes out of
    // scope.
    EditorStartup::openSettings(dir.path());
    bool ok = true;
    {
        // Scoped so the window is destroyed before closeSettings runs.
        MainWindow w;
        // ok is placed after the save, so every shot is still attempted after a failure, and any
        // failure gives exit code 1.
        ok = WindowShot::save(&w, out, WindowShot::fileName(QStringLiteral("label-editor"), language)) && ok;
        w.onClickDrawBackGround();
        ok = WindowShot::save(&w, out, WindowShot::fileName(QStringLiteral("label-editor-drawing"), language)) && ok;
    }
    EditorStartup::closeSettings();
    return ok ? 0 : 1;
}
