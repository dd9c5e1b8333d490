/*
 * Shows the login dialog modally and reports whether it was accepted.
 */
#include "LoginHook.h"

#include "LoginDialog.h"

bool runLoginDialog()
{
    LoginDialog dialog;
    return dialog.exec() == QDialog::Accepted;
}
