// Entry points of a libFuzzer program. ZQ_FUZZ_SEEDS=<dir> writes the
// target's seeds into dir and ends; scripts/fuzz.sh uses it to start a corpus.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <sanitizer/lsan_interface.h>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

#include "FuzzTarget.h"

namespace {
// Only what stops the program is said: why a target failed.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
}

// Text in a font that lacks its characters makes Qt ask fontconfig for a
// fallback font, once for each fallback of each font engine (every family,
// size and style a label names has one), and keep the answer with the engine
// while the engine stays in Qt's cache. Fontconfig links the parts of that
// answer by offsets instead of pointers, so LSan would take them for leaks
// the moment they are made. The program exports this function in place of
// fontconfig's and makes the lookup with leak tracking off, as the first
// lookup at start is made; nothing else of fontconfig or Qt is exempt.
extern "C" void *FcFontMatch(void *config, void *pattern, int *result)
{
    using Match = void *(*)(void *, void *, int *);
    // Fontconfig came with Qt's platform plugin, out of the global scope.
    static void *const library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    static const Match match = library ? reinterpret_cast<Match>(dlsym(library, "FcFontMatch")) : nullptr;
    if (!match)
        std::abort();
    __lsan_disable();
    void *found = match(config, pattern, result);
    __lsan_enable();
    return found;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    // Never destroyed: Qt's own globals are gone by the time static objects
    // would be, and tearing the application down then crashes inside Qt.
    static QApplication *app = new QApplication(appArgc, appArgv);
    (void)app;
    // Fontconfig reads its configuration on the first font lookup and keeps
    // blocks LSan finds no pointer to; the suppressions cannot name them, as
    // the fast unwinder shows no name in fontconfig. Do that lookup now, with
    // leak tracking off for it alone.
    __lsan_disable();
    (void)QApplication::font();
    __lsan_enable();
    qInstallMessageHandler(quiet);
    const QByteArray seeds = qgetenv("ZQ_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        const QString dir = QString::fromLocal8Bit(seeds);
        QDir().mkpath(dir);
        int n = 0;
        for (const QByteArray &seed : fuzzSeeds()) {
            QFile file(QStringLiteral("%1/seed-%2").arg(dir).arg(++n, 3, 10, QLatin1Char('0')));
            if (file.open(QIODevice::WriteOnly))
                file.write(seed);
        }
        std::_Exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzOneInput(data, size);
}
