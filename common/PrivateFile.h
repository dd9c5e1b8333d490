#pragma once
#include <QString>

// Files that hold secrets (the stored system password, the sales database
// with the cashier passwords) are readable by their owner only, and so are
// the folders made for them: nobody else can delete or replace the file.
class PrivateFile
{
public:
    // Creates the file empty with owner-only permissions when it does not
    // exist yet; tightens the permissions of an existing one. False when the
    // file can be neither created nor changed, or is no plain file (a
    // symbolic link is not followed).
    static bool ensure(const QString &path);
    // Makes the folder open to its owner only, whatever the umask; an
    // existing folder of this user that others could enter or change is
    // closed to them. False with the system's reason when it cannot be made
    // (its parent missing or read-only, a file in its place).
    static bool ensureFolder(const QString &path, QString *why);
};
