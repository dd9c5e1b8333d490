#pragma once

// Asks for the login password at start when IsLoginPwd is set. Returns true
// when the login was accepted; false ends the program.
bool runLoginDialog();
