/*
 * Creates the QApplication and hands it to ManagerStartup::run, returning that call's exit code.
 */
#include <QApplication>

#include "ManagerStartup.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return ManagerStartup::run(app);
}
