#include "LoginHook.h"

// Replaced by the login dialog once it exists.
bool runLoginDialog()
{
    return true;
}
