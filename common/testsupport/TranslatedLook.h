#pragma once
// A window in another language: the program's translation from Lang/ beside
// the test and Qt's own installed for the test's span, and the texts a window
// still shows in English although its translation has them.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <memory>

#include "QtTranslation.h"
#include "WindowLook.h"

namespace TranslatedLook {

// "WJB" and "zh_CN": <program dir>/Lang/WJB_zh_CN.qm and Qt's zh_CN texts,
// installed while the object lives. English installs nothing.
class Language
{
public:
    Language(const QString &program, const QString &language)
    {
        if (language.startsWith(QLatin1String("en")))
            return;
        m_own = std::make_unique<QTranslator>();
        m_loaded = m_own->load(
            QCoreApplication::applicationDirPath() + QStringLiteral("/Lang/%1_%2.qm").arg(program, language));
        QCoreApplication::installTranslator(m_own.get());
        m_qt.reset(QtTranslation::install(language));
    }
    ~Language()
    {
        if (m_own)
            QCoreApplication::removeTranslator(m_own.get());
        if (m_qt)
            QCoreApplication::removeTranslator(m_qt.get());
    }
    // False when a language other than English found no translation file.
    bool ok() const { return !m_own || m_loaded; }

private:
    std::unique_ptr<QTranslator> m_own, m_qt;
    bool m_loaded = false;
};

// The sources of the program's shipped translation whose translation differs
// from them: a window showing one of these in that language looked it up
// where the translation is not.
inline QSet<QString> translatedSources(const QString &program, const QString &language)
{
    QSet<QString> sources;
    QFile file(qEnvironmentVariable("ZQ_SOURCE_DIR") + QStringLiteral("/resources/lang/%1_%2.ts").arg(program, language));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (!translation.isEmpty() && translation != source)
                sources.insert(source);
        }
    }
    return sources;
}

// The window's shown texts (title, labels, buttons, group titles, tabs,
// menus and their entries) that are still one of the English sources.
inline QStringList englishTexts(QWidget *window, const QSet<QString> &sources)
{
    QStringList found;
    const auto check = [&](const QObject *o, const QString &text) {
        if (!text.isEmpty() && (sources.contains(text) || sources.contains(WindowLook::shownText(text)))) {
            const QString line = QStringLiteral("%1 \"%2\" is not translated")
                                     .arg(WindowLook::nameOf(o, QString::fromLatin1(o->metaObject()->className())), text);
            if (!found.contains(line))
                found << line;
        }
    };
    check(window, window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(w))
            check(w, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(w, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            check(w, group->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(w, tabs->tabText(i));
        } else if (auto *menu = qobject_cast<QMenu *>(w))
            check(w, menu->title());
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        check(action, action->text());
        check(action, action->toolTip());
    }
    return found;
}

} // namespace TranslatedLook
