#pragma once
#include <QString>

class MainWindow;

// The manager's main window, set by its constructor; never cleared.
extern MainWindow *appMainWindow;
// The work directory the main window works in: settled at start, changed
// when Preferences stores another one.
extern QString appWorkDir;
// Edition code compared with the upper-cased CompanyID of group Version.
extern const char *const kGstEditionCode;
