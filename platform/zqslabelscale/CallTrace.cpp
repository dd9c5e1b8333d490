/*
 * Appends one compact JSON line per traced call to the file named by ZQSCALE_TRACE. The variable
 * is read afresh on every call, so tracing can start or stop while the program runs.
 */
#include "CallTrace.h"

#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

bool CallTrace::enabled()
{
    const char *path = std::getenv("ZQSCALE_TRACE");
    return path && *path;
}

void CallTrace::record(const char *entry, const QJsonObject &args, int result)
{
    const char *path = std::getenv("ZQSCALE_TRACE");
    if (!path || !*path)
        return;
    QJsonObject line;
    line.insert(QStringLiteral("entry"), QString::fromLatin1(entry));
    line.insert(QStringLiteral("args"), args);
    line.insert(QStringLiteral("result"), result);
    // The kernel thread id, so lines from concurrent calls can be told apart.
    line.insert(QStringLiteral("thread"), qint64(::syscall(SYS_gettid)));
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // One lock for every caller serialises the open, append and close, so lines from different
    // threads do not interleave.
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    // If the file cannot be opened, the line is dropped silently and the traced call's result is
    // unaffected.
    if (FILE *f = std::fopen(path, "ab")) {
        std::fwrite(text.constData(), 1, size_t(text.size()), f);
        std::fclose(f);
    }
}
