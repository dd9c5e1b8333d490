#pragma once
#include <QString>

// Files that hold secrets (the stored system password, the sales database
// with the cashier passwords) are readable by their owner only.
class PrivateFile
{
public:
    // Creates the file empty with owner-only permissions when it does not
    // exist yet; tightens the permissions of an existing one. False when the
    // file can be neither created nor changed.
    static bool ensure(const QString &path);
};
