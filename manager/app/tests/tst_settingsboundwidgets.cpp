// Settings-bound widgets loaded from and saved into group Default.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "SettingsBoundWidgets.h"
#include "ZQConfig.h"
#include "ZqCheckBox.h"
#include "ZqComboBox.h"
#include "ZqLineEdit.h"
#include "ZqSpinBox.h"

namespace {
// The raw text the INI file holds for a key of group Default.
QString storedText(const QString &path, const QString &key)
{
    // The file is read as raw text rather than through QSettings, so the test sees exactly what a
    // save wrote; "<no file>" marks a file that could not be opened.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    for (const QByteArray &line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        // Spaces in the key are compared as %20, so "Heat time" matches the line
        // "Heat%20time=...". Requiring eq > 0 skips lines with no key, and group headers are not
        // checked, so the first matching key in any group wins.
        if (eq > 0 && QString::fromUtf8(line.left(eq)).trimmed() == QString(key).replace(' ', "%20"))
            return QString::fromUtf8(line.mid(eq + 1)).trimmed();
    }
    // "<missing>" keeps an absent key apart from an empty stored value when a comparison fails.
    return QStringLiteral("<missing>");
}

// One root holds all four bound widgets, with bound defaults of combo index 1, checked, spin 5 and
// edit text "4725".
struct Panel {
    QWidget root;
    ZqComboBox *combo = new ZqComboBox(&root);
    ZqCheckBox *check = new ZqCheckBox(&root);
    ZqSpinBox *spin = new ZqSpinBox(&root);
    // This edit sits under an extra unnamed widget, so load and save must search all descendants,
    // not only direct children.
    ZqLineEdit *edit = new ZqLineEdit(new QWidget(&root)); // found below a nested widget too
    Panel()
    {
        combo->addItems({"a", "b", "c"});
        // The range is set before binding, so loaded values are clamped to it: 0 shows as 1 and
        // 300 shows as 20.
        spin->setRange(1, 20);
        combo->bind("Combo", 1);
        check->bind("Check", true);
        spin->bind("Spin", 5);
        edit->bind("Edit", "4725");
    }
};
}

class TestSettingsBoundWidgets : public QObject
{
    Q_OBJECT
private slots:
    void flagIsAProperty()
    {
        ZqSpinBox spin;
        QVERIFY(spin.flag().isEmpty());
        // QObject::setProperty returns true only for a declared property; a dynamic one returns
        // false, so this proves Flag is a real property.
        QVERIFY(spin.setProperty("Flag", QStringLiteral("Rounding")));
        QCOMPARE(spin.flag(), QStringLiteral("Rounding"));
        const QMetaProperty p = spin.metaObject()->property(spin.metaObject()->indexOfProperty("Flag"));
        QVERIFY(p.isDesignable() && p.isScriptable() && p.isStored() && !p.hasNotifySignal());
    }

    void missingKeysGiveDefaults()
    {
        QTemporaryDir dir;
        // The temporary directory is empty, so every bound key is missing and each widget must
        // fall back to its bound default.
        ZQConfig store(dir.filePath("a.cfg"), nullptr, ZQConfig::Detached);
        Panel p;
        SettingsBoundWidgets::load(&p.root, &store);
        QCOMPARE(p.combo->currentIndex(), 1);
        QCOMPARE(p.check->isChecked(), true);
        QCOMPARE(p.spin->value(), 5);
        QCOMPARE(p.edit->text(), QStringLiteral("4725"));
    }

    // Stored text -> what the widget shows -> what a save writes back.
    void storedValuesConverted_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("saved");
        QTest::newRow("combo in range") << "Combo" << "2" << QVariant(2) << "2";
        // Index 7 is past the three items, so the combo shows no selection (-1) and a save writes
        // -1.
        QTest::newRow("combo past its list") << "Combo" << "7" << QVariant(-1) << "-1";
        QTest::newRow("combo not a number") << "Combo" << "x" << QVariant(0) << "0";
        QTest::newRow("spin below range") << "Spin" << "0" << QVariant(1) << "1";
        QTest::newRow("spin above range") << "Spin" << "300" << QVariant(20) << "20";
        // 4294967293 is 2^32 - 3, or -3 read as signed 32-bit; the value still ends at the
        // minimum, 1.
        QTest::newRow("spin negative unsigned") << "Spin" << "4294967293" << QVariant(1) << "1";
        QTest::newRow("check 1") << "Check" << "1" << QVariant(true) << "true";
        // Any nonzero number reads as checked and is written back as "true".
        QTest::newRow("check 2") << "Check" << "2" << QVariant(true) << "true";
        QTest::newRow("check 0") << "Check" << "0" << QVariant(false) << "false";
        QTest::newRow("check false") << "Check" << "false" << QVariant(false) << "false";
        QTest::newRow("check FALSE") << "Check" << "FALSE" << QVariant(false) << "false";
        QTest::newRow("edit text") << "Edit" << "0012" << QVariant("0012") << "0012";
    }

    void storedValuesConverted()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, shown);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.cfg");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Only the key under test is seeded, so the other widgets load their defaults.
            f.write("[Default]\n" + key.toUtf8() + "=" + stored.toUtf8() + "\n");
        }
        Panel p;
        {
            // The store lives only in this block, so it is gone before the file is read raw below.
            ZQConfig store(path, nullptr, ZQConfig::Detached);
            SettingsBoundWidgets::load(&p.root, &store);
            QVariant actual;
            if (key == "Combo") actual = p.combo->currentIndex();
            if (key == "Check") actual = p.check->isChecked();
            if (key == "Spin") actual = p.spin->value();
            if (key == "Edit") actual = p.edit->text();
            QCOMPARE(actual, shown);
            SettingsBoundWidgets::save(&p.root, &store);
        }
        QCOMPARE(storedText(path, key), saved);
    }

    // Widgets never bound keep the values set here through load and save, and no key is written
    // for them.
    void unboundWidgetsArePassedBy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.cfg");
        QWidget root;
        auto *combo = new ZqComboBox(&root);
        combo->addItems({"a", "b"});
        combo->setCurrentIndex(1);
        auto *check = new ZqCheckBox(&root);
        check->setChecked(true);
        auto *spin = new ZqSpinBox(&root);
        spin->setValue(7);
        auto *edit = new ZqLineEdit(&root);
        edit->setText("kept");
        {
            ZQConfig store(path, nullptr, ZQConfig::Detached);
            SettingsBoundWidgets::load(&root, &store);
            SettingsBoundWidgets::save(&root, &store);
        }
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(check->isChecked());
        QCOMPARE(spin->value(), 7);
        QCOMPARE(edit->text(), QStringLiteral("kept"));
        // This passes whether the save created no file at all or created one that holds no keys.
        QVERIFY(!QFile::exists(path) || QSettings(path, QSettings::IniFormat).allKeys().isEmpty());
    }
};

QTEST_MAIN(TestSettingsBoundWidgets)
#include "tst_settingsboundwidgets.moc"
