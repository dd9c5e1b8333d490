#include <QTranslator>
#include <memory>

#include "ExcelWorkbookFiles.h"
#include "PluApplication.h"
#include "PluClock.h"
#include "PluTranslation.h"
#include "Prompt.h"
#include "QtTranslation.h"
#include "TfrmCommPort.h"
#include "TfrmDateTime.h"
#include "TfrmMain.h"

int main(int argc, char *argv[])
{
    PluApplication app(argc, argv);
    const QString programDir = QCoreApplication::applicationDirPath();
    // SYSTEM.CFG is read once: its language serves the tool's texts and Qt's.
    QString settingsProblem;
    const QString language = PluTranslation::language(programDir, &settingsProblem);
    const std::unique_ptr<QTranslator> translation(PluTranslation::install(programDir, language));
    const std::unique_ptr<QTranslator> qtTexts(QtTranslation::install(language));
    PluSystemClock clock;
    ExcelWorkbookFiles workbookFiles;
    PluWorkbookFiles::install(&workbookFiles);
    // The main window first (its link timer runs from the start), then the
    // date/time dialog, then the port dialog, whose creation opens the port.
    TfrmMain window;
    window.showMaximized();
    TfrmDateTime dateTime(&window.engine(), &clock, &window);
    TfrmCommPort port(&window.engine(), &window);
    window.setDialogs(&port, &dateTime);
    if (!settingsProblem.isEmpty())
        Prompt::warning(&window, QCoreApplication::translate("TfrmMain", "Warning"), settingsProblem);
    return app.exec();
}
