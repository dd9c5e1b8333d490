#pragma once
#include <QString>

namespace fuzz {
// A settings file as read, written again by the programs' settings class
// into a new file and read back: every key comes back with its value. A
// write refused (its bound) must say why. Stops the program when not.
void settingsReadBackEqual(const QString &path);
}
