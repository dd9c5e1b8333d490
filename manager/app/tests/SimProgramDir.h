#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "ProgramDir.h"
#include "Prompt.h"
#include "ScaleSim.h"
#include "ZQConfig.h"

// A program directory for job tests: the scale library beside SYSTEM.CFG,
// which is the program store, information boxes recorded as "title|text"
// and warnings as their text, and an emulator serving one TCP scale on
// loopback.
struct SimProgramDir {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ZQConfig> config;
    std::unique_ptr<ScaleSim> sim;
    QStringList infos;
    QStringList warnings;

    // False when the library stand-in is not built or the scale cannot be served.
    bool setUp(const QByteArray &systemCfg, const QString &scale)
    {
        const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libzqslabelscale.so");
        if (!QFile::exists(library))
            return false;
        dir = std::make_unique<QTemporaryDir>();
        if (!QFile::link(library, dir->filePath(QStringLiteral("libzqslabelscale.so"))))
            return false;
        ProgramDir::setPath(dir->path());
        QFile cfg(dir->filePath(QStringLiteral("SYSTEM.CFG")));
        if (!cfg.open(QIODevice::WriteOnly) || cfg.write(systemCfg) != systemCfg.size())
            return false;
        cfg.close();
        config = std::make_unique<ZQConfig>(cfg.fileName());
        appConfig = config.get();
        infos.clear();
        warnings.clear();
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind == Prompt::Information)
                infos << title + QLatin1Char('|') + text;
            else if (kind == Prompt::Warning)
                warnings << text;
            return QMessageBox::Ok;
        });
        sim = std::make_unique<ScaleSim>(dir->filePath(QStringLiteral("sim")));
        if (!sim->addTcpScale(scale, 0))
            return false;
        qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim->port()));
        return true;
    }

    void tearDown()
    {
        sim.reset();
        Prompt::setMessageHandler({});
        appConfig = nullptr;
        config.reset();
        ProgramDir::setPath(QString());
        dir.reset();
    }
};
