#pragma once
// Renders a window offscreen into a PNG for the README.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "QtTranslation.h"

namespace WindowShot {

// The folder named on the command line, else the current one.
inline QString outputDir(int argc, char *argv[])
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
}

// The language named second on the command line, else English.
inline QString language(int argc, char *argv[])
{
    return argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("en_US");
}

// The program's texts ("WJB" from Lang/WJB_<language>.qm beside the shot
// program) and Qt's in the language, installed while the object lives.
class Texts
{
public:
    Texts(const QString &program, const QString &language)
    {
        if (language.startsWith(QLatin1String("en")))
            return;
        m_own = std::make_unique<QTranslator>();
        if (!m_own->load(QCoreApplication::applicationDirPath() + QStringLiteral("/Lang/%1_%2.qm").arg(program, language)))
            std::fprintf(stderr, "no %s translation for %s\n", qPrintable(program), qPrintable(language));
        QCoreApplication::installTranslator(m_own.get());
        m_qt.reset(QtTranslation::install(language));
    }

private:
    std::unique_ptr<QTranslator> m_own, m_qt;
};

// "manager.png" in English, "manager-zh_CN.png" in Chinese beside it.
inline QString fileName(const QString &base, const QString &language)
{
    return language.startsWith(QLatin1String("en")) ? base + QStringLiteral(".png")
                                                    : QStringLiteral("%1-%2.png").arg(base, language);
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
