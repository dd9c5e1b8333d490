// leak_probe timer|queued|none: starts the application as the tests do, leaks
// under the event loop as asked and ends; the sanitizer runtime reports the leak.
#include <QApplication>
#include <cstdio>

#include "LeakProbe.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    LeakProbe probe;
    if (argc != 2 || !probe.start(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: leak_probe timer|queued|none\n");
        return 2;
    }
    return app.exec();
}
