#pragma once
// Renders a window offscreen into a PNG for the README.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdio>

namespace WindowShot {

// The folder named on the command line, else the current one.
inline QString outputDir(int argc, char *argv[])
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
}

// Shows the window, lets it lay out and paint, and writes it to dir/name.
inline bool save(QWidget *window, const QString &dir, const QString &name)
{
    window->show();
    QTest::qWaitForWindowExposed(window);
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
    const QString path = QDir(dir).filePath(name);
    const bool ok = window->grab().save(path, "PNG");
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace WindowShot
