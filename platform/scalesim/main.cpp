// scalesim: serves emulated scales until it is told to stop (SIGINT/SIGTERM).
#include "ScaleSim.h"
#include "SimScale.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Two socket ends: the signal handler writes to [1], and a QSocketNotifier on [0] wakes the event
// loop.
int signalPipe[2] = {-1, -1};

// The handler only writes one byte. The actual shutdown happens later in the event loop, when the
// notifier fires quit().
void onSignal(int)
{
    const char c = 1;
    (void)::write(signalPipe[1], &c, 1);
}

// "ADDRESS[:PROTOCOL]"
QPair<QString, int> splitSpec(const QString &spec)
{
    const int colon = spec.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return {spec, 0};
    return {spec.left(colon), spec.mid(colon + 1).toInt()};
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scalesim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scale emulator for the scale tools."));
    parser.addHelpOption();
    // Beside the program, under a name of its own: "scalesim" there is the program file.
    QCommandLineOption dirOption(QStringLiteral("dir"),
                                 QStringLiteral("Folder for each scale's events.jsonl and state.json."),
                                 QStringLiteral("dir"),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scalesim-data")));
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (default: ZQSCALE_TCP_PORT or 5077)."),
                                  QStringLiteral("port"));
    QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("A TCP scale: ADDRESS[:PROTOCOL]."),
                                   QStringLiteral("spec"));
    QCommandLineOption serialOption(QStringLiteral("serial"), QStringLiteral("A serial scale: PORTNAME[:PROTOCOL]."),
                                    QStringLiteral("spec"));
    QCommandLineOption serialDirOption(QStringLiteral("serial-dir"),
                                       QStringLiteral("Where serial port names are published (ZQSCALE_SERIAL_DIR)."),
                                       QStringLiteral("dir"));
    QCommandLineOption salesOption(QStringLiteral("sales"), QStringLiteral("Sales records seeded per scale."),
                                   QStringLiteral("count"), QStringLiteral("20"));
    parser.addOptions({dirOption, portOption, scaleOption, serialOption, serialDirOption, salesOption});
    parser.process(app);

    // The port is chosen in this order: 5077, then ZQSCALE_TCP_PORT, then --port, each overriding
    // the one before. A value of 0 passes through unchanged.
    quint16 port = 5077;
    if (!qEnvironmentVariableIsEmpty("ZQSCALE_TCP_PORT"))
        port = quint16(qEnvironmentVariableIntValue("ZQSCALE_TCP_PORT"));
    if (parser.isSet(portOption))
        port = quint16(parser.value(portOption).toUInt());
    // The --serial-dir option wins. The environment variable is used only when the option is
    // absent or empty.
    QString serialDir = parser.value(serialDirOption);
    if (serialDir.isEmpty())
        serialDir = qEnvironmentVariable("ZQSCALE_SERIAL_DIR");

    // A relative --dir is resolved against the current directory, not the program's folder.
    const QString dataDir = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(dirOption)));
    std::printf("scalesim: files in %s\n", qPrintable(QDir::toNativeSeparators(dataDir)));
    std::fflush(stdout);
    // Each scale makes its folder once its port is had.
    ScaleSim sim(dataDir);
    sim.setPort(port);
    // The same list of seeded sales records is given to every scale, TCP and serial alike.
    const QList<QJsonObject> sales = SimScale::demoSales(parser.value(salesOption).toInt());
    QStringList specs = parser.values(scaleOption);
    if (specs.isEmpty() && parser.values(serialOption).isEmpty())
        specs << QStringLiteral("127.0.0.2");
    for (const QString &spec : specs) {
        const auto s = splitSpec(spec);
        QString error;
        // The first scale that cannot be added ends the program with code 1, before any signal
        // handling is installed.
        if (!sim.addTcpScale(s.first, s.second, &error)) {
            std::fprintf(stderr, "scalesim: %s: %s\n", qPrintable(s.first), qPrintable(error));
            return 1;
        }
        sim.scale(s.first)->setSalesRecords(sales);
        // sim.port() is printed rather than the requested port, so with port 0 this line is how a
        // caller learns the real port. The tests parse it.
        std::printf("scalesim: scale %s:%u protocol %d\n", qPrintable(s.first), sim.port(), s.second);
    }
    for (const QString &spec : parser.values(serialOption)) {
        const auto s = splitSpec(spec);
        QString error;
        // An empty device name means the serial scale could not be added, and the reason is in
        // error.
        const QString device = sim.addSerialScale(s.first, s.second, serialDir, &error);
        if (device.isEmpty()) {
            std::fprintf(stderr, "scalesim: %s: %s\n", qPrintable(s.first), qPrintable(error));
            return 1;
        }
        sim.scale(s.first)->setSalesRecords(sales);
        std::printf("scalesim: scale %s on %s protocol %d\n", qPrintable(s.first), qPrintable(device), s.second);
    }
    // Flushed so that a process reading stdout through a pipe sees every scale line before the
    // event loop starts.
    std::fflush(stdout);

    // A SIGINT or SIGTERM that arrives before the handlers are installed still gets its default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const int code = app.exec();
    // Runs after quit(), so pending scale state is written before the exit code is returned.
    sim.flush();
    return code;
}
