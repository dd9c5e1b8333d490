#include <QApplication>
#include <QMainWindow>
#include <QTranslator>
#include <memory>

#include "EditorSettings.h"
#include "EditorStartup.h"

int main(int argc, char *argv[])
{
    auto app = std::make_unique<QApplication>(argc, argv);
    EditorStartup::openSettings(QCoreApplication::applicationDirPath());
    std::unique_ptr<QTranslator> translator(EditorStartup::installTranslator(EditorStartup::startLanguage()));

    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(settingValue(EditorKeys::LabelGroup, EditorKeys::LabelCaption,
        EditorKeys::DefaultLabelCaption).toString());
    // The label file readers plug in here; until then a named file opens nothing.
    EditorStartup::openArgumentFile(EditorStartup::argumentPath(argc, argv), nullptr, nullptr);
    window->show();
    const int code = app->exec();

    EditorStartup::closeSettings();
    window.reset();
    translator.reset();
    app.reset();
    return code;
}
