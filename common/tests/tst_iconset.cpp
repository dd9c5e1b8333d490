/*
 * Checks that IconSet maps the image names forms use to bundled SVG resources under :/icons and,
 * where one fits, to a desktop theme name, and that every bundled picture actually draws.
 * initTestCase runs first and leaves no usable theme, so every paint check here exercises the
 * bundled fallback. Each row of namesAsFormsSpellThem ties the resource path to whether icon() is
 * null, and everyBundledIconPaints walks the resource folder directly.
 */
#include <QDirIterator>
#include <QtTest>

#include "IconSet.h"
#include "WindowLook.h"

class TestIconSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No desktop theme: every icon comes from the set compiled in.
        QIcon::setThemeSearchPaths({});
        // With no search paths no theme can be found, so this name only makes sure no default
        // theme is used either.
        QIcon::setThemeName(QStringLiteral("no-such-theme"));
    }

    // Forms spell the same picture in several ways; each finds it.
    void namesAsFormsSpellThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        QTest::newRow("tool bar") << "Images/NewBtn.bmp" << ":/icons/NewBtn.svg";
        QTest::newRow("dot slash") << "./Images/ExitButton.bmp" << ":/icons/ExitButton.svg";
        QTest::newRow("lower-case folder") << "./images/LabelBtn.bmp" << ":/icons/LabelBtn.svg";
        QTest::newRow("png") << "Images/roundedReactangleFill.png" << ":/icons/roundedReactangleFill.svg";
        QTest::newRow("digits only") << "Images/55.bmp" << ":/icons/55.svg";
        QTest::newRow("numbered") << "./images/line17pt.png" << ":/icons/line17pt.svg";
        QTest::newRow("icon file") << "Images/WJB1000.ico" << ":/icons/WJB1000.svg";
        QTest::newRow("unknown") << "Images/nothing.bmp" << "";
        QTest::newRow("empty") << "" << "";
    }
    void namesAsFormsSpellThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QCOMPARE(IconSet::resourcePath(name), resource);
        // A null icon goes with an empty path, e.g. "Images/nothing.bmp" gives "" and a null icon,
        // and "" does the same.
        QCOMPARE(IconSet::icon(name).isNull(), resource.isEmpty());
    }

    void themeNamesWhereOneFits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("theme");
        QTest::newRow("new") << "Images/new.png" << "document-new";
        QTest::newRow("manager open") << "Images/OpenBtn.bmp" << "document-open";
        QTest::newRow("bold") << "Images/textbold.png" << "format-text-bold";
        QTest::newRow("undo") << "Images/undo.png" << "edit-undo";
        // These names have no theme counterpart, yet the paint check below still needs a bundled
        // icon for them.
        QTest::newRow("data field") << "Images/comp5.bmp" << "";
        QTest::newRow("drawing tool") << "Images/ellipse.png" << "";
    }
    void themeNamesWhereOneFits()
    {
        QFETCH(QString, name);
        QFETCH(QString, theme);
        QCOMPARE(IconSet::themeName(name), theme);
        // Without the theme's icon the bundled one stands in.
        QVERIFY(WindowLook::paintsVisiblePixels(IconSet::icon(name), QSize(24, 24)));
    }

    // Every bundled picture draws at the sizes tool bars and menus use.
    void everyBundledIconPaints()
    {
        int count = 0;
        // The counter steps once per resource entry, in the loop's increment.
        for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext(); ++count) {
            const QString path = it.next();
            const QIcon icon(path);
            for (int size : {16, 24, 32})
                QVERIFY2(WindowLook::paintsVisiblePixels(icon, QSize(size, size)), qPrintable(path));
        }
        // Guards against a vacuous pass: with no resources compiled in, the loop would run zero
        // times and every check would be skipped.
        QVERIFY(count >= 90);
    }
};

QTEST_MAIN(TestIconSet)
#include "tst_iconset.moc"
