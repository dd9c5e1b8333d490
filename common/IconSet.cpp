/*
 * Finds a program's icon from a form's picture file name, reduced to its base name: the bundled
 * SVG under ":/icons/" when there is one, and the desktop theme's icon when the name maps to a
 * theme name, with the bundled one as fallback. The resources are registered once, on the first
 * lookup of a path.
 */
#include "IconSet.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

// The icons live in this static library; outside any namespace, as Qt asks.
static bool initIconResources()
{
    Q_INIT_RESOURCE(icons);
    return true;
}

namespace {
void initResources()
{
    // A function-local static runs initIconResources only once, on the first call, even when
    // several threads call at the same time.
    static const bool done = initIconResources();
    Q_UNUSED(done);
}

// "./Images/save.png" and "images/save.bmp" both mean the picture "save".
QString baseName(const QString &name)
{
    // Drops the folders and only the last suffix, so "a.b.png" gives "a.b".
    return QFileInfo(name).completeBaseName();
}
}

QString IconSet::themeName(const QString &name)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("NewBtn"), QStringLiteral("document-new")},
        {QStringLiteral("new"), QStringLiteral("document-new")},
        {QStringLiteral("OpenBtn"), QStringLiteral("document-open")},
        {QStringLiteral("open"), QStringLiteral("document-open")},
        {QStringLiteral("SaveBtn"), QStringLiteral("document-save")},
        {QStringLiteral("save"), QStringLiteral("document-save")},
        {QStringLiteral("saveAll"), QStringLiteral("document-save-as")},
        {QStringLiteral("PrintBtn"), QStringLiteral("document-print-preview")},
        {QStringLiteral("ExitButton"), QStringLiteral("application-exit")},
        {QStringLiteral("PreferencesBtn"), QStringLiteral("preferences-system")},
        {QStringLiteral("undo"), QStringLiteral("edit-undo")},
        {QStringLiteral("redo"), QStringLiteral("edit-redo")},
        {QStringLiteral("copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("textbold"), QStringLiteral("format-text-bold")},
        {QStringLiteral("textitalic"), QStringLiteral("format-text-italic")},
        {QStringLiteral("textunder"), QStringLiteral("format-text-underline")},
    };
    // Matched by exact base name, so case counts: "save.bmp" finds document-save, "Save.bmp" finds
    // nothing, and an unmapped name gives an empty string.
    return names.value(baseName(name));
}

QString IconSet::resourcePath(const QString &name)
{
    initResources();
    const QString path = QStringLiteral(":/icons/") + baseName(name) + QStringLiteral(".svg");
    return QFile::exists(path) ? path : QString();
}

QIcon IconSet::icon(const QString &name)
{
    const QString path = resourcePath(name);
    // A null icon when the bundle has no picture of that name.
    const QIcon bundled = path.isEmpty() ? QIcon() : QIcon(path);
    const QString theme = themeName(name);
    return theme.isEmpty() ? bundled : QIcon::fromTheme(theme, bundled);
}
