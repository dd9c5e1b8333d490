#pragma once
#include <QString>

class QApplication;
class ZQConfig;

// Start-up of the manager: settings on SYSTEM.CFG, language, translation,
// optional login, then the main window in the event loop.
class ManagerStartup
{
public:
    // The configured language; an empty one is written back as "en_US",
    // one that is no plain code is used as "en_US".
    static QString languageCode(ZQConfig *config);
    // Whether the settings file can be written; the user is told when not.
    static bool checkSettingsWritable(ZQConfig *config);
    // Runs the manager on an existing application object and returns the
    // event loop's exit code (0 when the login is refused).
    static int run(QApplication &app);
};
