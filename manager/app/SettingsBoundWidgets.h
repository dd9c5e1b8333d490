#pragma once
#include <QSet>
#include <QString>

class QWidget;
class ZQConfig;

// Loads and saves every settings-bound widget under a root widget, class by
// class (combo boxes, check boxes, spin boxes, line edits), each under its
// key in group Default. Widgets without a key are passed by.
class SettingsBoundWidgets
{
public:
    // A key in refused loads as if it were missing: its widget takes its default.
    static void load(QWidget *root, ZQConfig *store, const QSet<QString> &refused = {});
    static void save(QWidget *root, ZQConfig *store);
};
