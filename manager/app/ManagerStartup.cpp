#include "ManagerStartup.h"

#include <QApplication>
#include <QTranslator>
#include <memory>

#include "LanguageCode.h"
#include "LoginHook.h"
#include "MainWindow.h"
#include "ProgramDir.h"
#include "ProgramTranslation.h"
#include "Prompt.h"
#include "QtTranslation.h"
#include "SettingsNotice.h"
#include "ZQConfig.h"

QString ManagerStartup::languageCode(ZQConfig *config)
{
    const QString group = QStringLiteral("Language");
    // A missing key counts as empty, so a fresh file records the language.
    QString code = config->stringValue(group, group, QString());
    if (code.isEmpty()) {
        code = QStringLiteral("en_US");
        config->setValue(group, group, code);
        // A file that cannot take it is told once, by the start's check.
        config->commit(nullptr);
    }
    // A code that is no plain code is left in the file but not used.
    return LanguageCode::plainOrDefault(code);
}

bool ManagerStartup::checkSettingsWritable(ZQConfig *config)
{
    QString why;
    if (config->checkWritable(&why))
        return true;
    SettingsNotice::cannotStore(nullptr, why);
    return false;
}

int ManagerStartup::run(QApplication &app)
{
    auto config = std::make_unique<ZQConfig>(ProgramDir::filePath(QStringLiteral("SYSTEM.CFG")));
    appConfig = config.get();

    const QString language = languageCode(config.get());
    QString translationProblem;
    std::unique_ptr<QTranslator> translator(
        ProgramTranslation::install(QStringLiteral("./Lang/WJB_%1.qm").arg(language), language, &translationProblem));
    const std::unique_ptr<QTranslator> qtTexts(QtTranslation::install(language));
    if (!translationProblem.isEmpty())
        Prompt::warning(nullptr, ProgramTranslation::tr("Warning"), translationProblem);
    checkSettingsWritable(config.get());

    int result = 0;
    if (!ZQConfig::isLoginPwd() || runLoginDialog()) {
        auto window = std::make_unique<MainWindow>();
        // The program ends when its main window is closed, never because a
        // dialog closed while the main window was hidden.
        const bool quitOnLast = app.quitOnLastWindowClosed();
        app.setQuitOnLastWindowClosed(false);
        QObject::connect(window.get(), &MainWindow::closed, &app, &QCoreApplication::quit);
        window->show();
        result = app.exec();
        app.setQuitOnLastWindowClosed(quitOnLast);
    }

    appConfig = nullptr;
    app.removeTranslator(translator.get());
    translator.reset();
    config.reset();
    return result;
}
