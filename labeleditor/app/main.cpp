#include <QApplication>
#include <QTranslator>
#include <memory>

#include "EditorSettings.h"
#include "EditorStartup.h"
#include "MainWindow.h"
#include "ProgramTranslation.h"
#include "Prompt.h"
#include "QtTranslation.h"

int main(int argc, char *argv[])
{
    auto app = std::make_unique<QApplication>(argc, argv);
    EditorStartup::openSettings(QCoreApplication::applicationDirPath());
    const QString language = EditorStartup::startLanguage();
    QString translationProblem;
    std::unique_ptr<QTranslator> translator(EditorStartup::installTranslator(language, &translationProblem));
    std::unique_ptr<QTranslator> qtTexts(QtTranslation::install(language));
    if (!translationProblem.isEmpty())
        Prompt::warning(nullptr, ProgramTranslation::tr("Warning"), translationProblem);
    EditorStartup::checkSettingsWritable();

    // The window reopens the last label file; a file named on the command line replaces it.
    auto window = std::make_unique<MainWindow>();
    MainWindow *w = window.get();
    // A file of another kind is refused with a message, as Open does.
    const QString argument = EditorStartup::argumentPath(argc, argv);
    if (!EditorStartup::openArgumentFile(argument, [w](const QString &path) { w->loadBinaryLabelFile(path); },
            [w](const QString &path) { w->loadXmlLabelFile(path); })
        && !argument.isEmpty())
        w->openLabelFile(argument);
    window->show();
    const int code = app->exec();

    EditorStartup::closeSettings();
    window.reset();
    qtTexts.reset();
    translator.reset();
    app.reset();
    return code;
}
