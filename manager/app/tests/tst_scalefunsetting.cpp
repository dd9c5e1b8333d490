// The scale function settings dialog over a settings file.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <tuple>

#include "BarcodeFieldTable.h"
#include "FileSizeLimit.h"
#include "FunSettingWidgets.h"
#include "Prompt.h"
#include "ScaleSettingRules.h"
#include "SettingsFile.h"
#include "SpinTyping.h"
#include "Scalefunsetting.h"
#include "ScalefunsettingForm.h"
#include "ZQConfig.h"
#include "ZqCheckBox.h"
#include "ZqComboBox.h"
#include "ZqLineEdit.h"
#include "ZqSpinBox.h"
#include "TestFiles.h"
#include "TextLengthGuard.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same; tests that must tell them apart also check QFile::exists or QFileInfo::exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as a program started now reads it.
QVariant iniValue(const QString &path, const QString &key)
{
    // A new SettingsFile is built on each call, so it reads the disk rather than m_config's cache;
    // callers run m_config->sync() first when a save must be visible.
    return SettingsFile(path).value(key);
}

// Looks a widget up by object name among all the dialog's descendants; on a miss it logs the name
// and returns nullptr, so the log shows which lookup came up empty.
template <typename T>
T *find(Scalefunsetting &d, const char *name)
{
    T *w = d.findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

// What a field shows: a box's state, a list's text, a number or a text.
QVariant shownValue(QWidget *w)
{
    // A list is compared by its current text rather than its index, so two lists agree when they
    // show the same entry. Widgets of none of the four kinds give an invalid QVariant, which
    // exportedSettingsImportEqual uses to skip them.
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->isChecked();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->value();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QVariant();
}

// Packs the boxes ChkWeight0 to ChkWeight12 into one integer, box n giving bit n; the defaults
// give 1033 = 1 + 8 + 1024 (boxes 0, 3 and 10), and all thirteen boxes give 8191.
int weightMask(Scalefunsetting &d)
{
    int mask = 0;
    for (int n = 0; n < 13; ++n) {
        if (find<QCheckBox>(d, qPrintable(QStringLiteral("ChkWeight%1").arg(n)))->isChecked())
            mask |= 1 << n;
    }
    return mask;
}
}

// Each test builds its own dialog over a fresh SYSTEM.CFG in a temporary folder; messages and file
// choices go through Prompt handlers installed here, so no modal box ever waits for a user.
class TestScalefunsetting : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the pointer deletes the previous folder with its files, so no test sees
        // another test's SYSTEM.CFG or exported files.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_messages.clear();
        // Every message is recorded and answered Ok at once; tests that need other answers or more
        // details install their own handler after this one.
        Prompt::setMessageHandler([this](Prompt::Kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            m_messages << text;
            return QMessageBox::Ok;
        });
        // The formatCheck rows expect an L run of at most 6; tests that store LfcodeLen expect the
        // stored length instead.
        BarcodeFieldTable::setLfCodeMaxDigits(6);
    }

    void cleanup()
    {
        // Empty handlers undo what init and the tests installed.
        Prompt::setMessageHandler({});
        Prompt::setFileHandler({});
        // The global is cleared before the store is destroyed, so it never points at a deleted
        // ZQConfig.
        appConfig = nullptr;
        m_config.reset();
    }

    // Pins the dialog's shape: counts per widget class, six pages with the custom-barcode page at
    // index 4, and some captions the user sees.
    void formHasEveryWidget()
    {
        openConfig("");
        Scalefunsetting d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Scale set function"));
        QCOMPARE(d.findChildren<ZqCheckBox *>().size(), 59);
        QCOMPARE(d.findChildren<ZqComboBox *>().size(), 14);
        QCOMPARE(d.findChildren<ZqLineEdit *>().size(), 17);
        QCOMPARE(d.findChildren<ZqSpinBox *>().size(), 27);
        QCOMPARE(d.form()->stackedWidget->count(), 6);
        QCOMPARE(d.form()->stackedWidget->widget(4)->objectName(), QStringLiteral("page_CustomBar"));
        QCOMPARE(find<QComboBox>(d, "CboxHardWareOption")->itemText(2),
            QStringLiteral("Long screen, new keyboard, exit and print"));
        QVERIFY(find<QSpinBox>(d, "spinboxRounding")->toolTip().startsWith("1: 2.445->2.5&2.444->2.4\n2~4: Reserved"));
        QCOMPARE(find<QLabel>(d, "lblTicketAlign")->text(), QStringLiteral("Ticket && PLU name align type"));
        // The eleven format edits in the order the checks run.
        QStringList order;
        // mid(6) drops the "edtBar" prefix and leaves the barcode number; the order found here,
        // 103 before 102 and 110 before 108, is the order in which Save reports bad formats (see
        // saveStopsAtTheFirstBadFormat).
        for (ZqLineEdit *e : d.form()->page_CustomBar->findChildren<ZqLineEdit *>())
            order << e->objectName().mid(6);
        QCOMPARE(order.join(','), QStringLiteral("99,101,103,102,104,105,106,107,110,108,109"));
        // Every command button must be at least 115 pixels wide.
        for (const char *name : {"btnSave", "btnExport", "btnImport", "btnUpload", "btnDownload", "btnReset",
                 "btnClose"})
            QVERIFY(find<QPushButton>(d, name)->minimumWidth() >= 115);
    }

    // A first start shows every default and a save writes every key.
    void freshStoreShownAndSaved()
    {
        // An empty text creates no file, so the dialog starts from built-in defaults only.
        const QString cfg = openConfig("");
        Scalefunsetting d;
        int bound = 0;
        // Walks the table of bound widgets; entries with a null key have no settings key of their
        // own and are skipped. Each keyed widget must carry its key in the "Flag" property and
        // show its table default.
        for (const FunSettingWidget &s : funSettingWidgets()) {
            if (!s.key)
                continue;
            ++bound;
            QWidget *w = d.findChild<QWidget *>(QLatin1String(s.name));
            QVERIFY2(w, s.name);
            QCOMPARE(w->property("Flag").toString(), QString::fromUtf8(s.key));
            switch (s.kind) {
            case FunSettingWidget::Check: QCOMPARE(int(qobject_cast<QCheckBox *>(w)->isChecked()), s.defaultValue); break;
            case FunSettingWidget::Combo: QCOMPARE(qobject_cast<QComboBox *>(w)->currentIndex(), s.defaultValue); break;
            case FunSettingWidget::Spin: QCOMPARE(qobject_cast<QSpinBox *>(w)->value(), s.defaultValue); break;
            case FunSettingWidget::Edit:
                QCOMPARE(qobject_cast<QLineEdit *>(w)->text(), QString::fromUtf8(s.defaultText));
                break;
            }
        }
        // 102 keyed widgets: the class totals from formHasEveryWidget less thirteen boxes and two
        // lists, matching the three extra keys counted below for the unit mask and the two
        // label-type lists.
        QCOMPARE(bound, 59 - 13 + 14 - 2 + 17 + 27);
        // 1033 sets boxes 0, 3 and 10 by default.
        QCOMPARE(weightMask(d), 1033);
        // The label-type lists start with no entry chosen, which Save writes as an empty text.
        QCOMPARE(find<QComboBox>(d, "CboxWeightLabeltype")->currentIndex(), -1);
        QCOMPARE(find<QComboBox>(d, "CboxPCSLabeltype")->currentIndex(), -1);
        QCOMPARE(find<QComboBox>(d, "CboxHardWareOption")->currentText(),
            QStringLiteral("Long screen, new keyboard, exit and print"));
        QCOMPARE(find<QComboBox>(d, "CboxDefaultLabel")->currentText(), QStringLiteral("D0"));
        // Both type widgets start disabled because their enabling boxes are off by default.
        QVERIFY(!find<QWidget>(d, "CboxWeightLabeltype")->isEnabled());
        QVERIFY(!find<QWidget>(d, "spinBoxPcsBarType")->isEnabled());
        // Building the dialog reads the store but writes nothing.
        QVERIFY(!QFile::exists(cfg));

        // m_config->sync flushes the store's writes to disk before QSettings reads the file
        // directly.
        d.form()->btnSave->click();
        m_config->sync();
        QSettings ini(cfg, QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.beginGroup("Default");
        QCOMPARE(ini.allKeys().size(), bound + 3); // the unit mask and the two label types
        QCOMPARE(ini.value("Weight unit flag").toString(), QStringLiteral("1033"));
        QCOMPARE(ini.value("All weight LabelType").toString(), QString());
        QCOMPARE(ini.value("All PCS LabelType").toString(), QString());
        // 6 is the index of the default entry "D0" of CboxDefaultLabel.
        QCOMPARE(ini.value("Label type").toString(), QStringLiteral("6"));
        QCOMPARE(ini.value("Display darkness").toString(), QStringLiteral("2"));
        // Numbers are written as plain integers, negatives included; boxes are written as "true"
        // or "false".
        QCOMPARE(ini.value("Heat time").toString(), QStringLiteral("-6"));
        QCOMPARE(ini.value("UnLock tare password").toString(), QStringLiteral("4725"));
        QCOMPARE(ini.value("Use extended hotkey").toString(), QStringLiteral("true"));
        QCOMPARE(ini.value("No gap label").toString(), QStringLiteral("false"));
        // An empty format is written as an empty value rather than left out.
        QCOMPARE(ini.value("Barcode110").toString(), QString());
        QCOMPARE(ini.value("weightDecimals109").toString(), QStringLiteral("0"));
        ini.endGroup();
        // This key lies outside the Default group, so it is read by its full path after endGroup.
        QCOMPARE(ini.value("Function/isUseMessage2").toString(), QStringLiteral("false"));
        // A first save of defaults raises no message.
        QVERIFY(m_messages.isEmpty());
    }

    // Stored values that fit their fields, as the widgets show them, and what a save writes back.
    void storedValuesShownAndSaved_data()
    {
        // Each row gives the file line under [Default], the widget to look at, what it must show,
        // and the key and text a save writes back. Keys carry %20 for spaces, as QSettings writes
        // them in INI files.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saved");
        // 4294967294 is 2^32 - 2; read as a 32-bit signed value it is -2, and the save writes -2
        // back.
        QTest::newRow("align from the scale") << QByteArray("Align=4294967294") << "spinBoxAlignPaper"
                                              << QVariant(-2) << "Align" << "-2";
        QTest::newRow("price precision 2") << QByteArray("Total%20price%20precision=2") << "CboxTotalPricePrecision"
                                           << QVariant("N.NN") << "Total price precision" << "2";
        // The number 2 stored for a box shows it checked, and the save writes "true".
        QTest::newRow("enable nibble 2") << QByteArray("Enable%20LabelType=2") << "ChkEnabledLabeltype"
                                         << QVariant(true) << "Enable LabelType" << "true";
        QTest::newRow("back step from the scale") << QByteArray("Back%20step=40") << "spinBoxExitPaper"
                                                  << QVariant(40) << "Back step" << "40";
        // Label-type lists are stored by their text, so "E1" is looked up as an entry, not as an
        // index.
        QTest::newRow("label type text") << QByteArray("All%20weight%20LabelType=E1") << "CboxWeightLabeltype"
                                         << QVariant("E1") << "All weight LabelType" << "E1";
        // 8 sets bit 3 only, so ChkWeight3 is checked.
        QTest::newRow("only kg") << QByteArray("Weight%20unit%20flag=8") << "ChkWeight3" << QVariant(true)
                                 << "Weight unit flag" << "8";
        QTest::newRow("no unit") << QByteArray("Weight%20unit%20flag=0") << "ChkWeight0" << QVariant(false)
                                 << "Weight unit flag" << "0";
        // 65535 has bits 0 to 15 set; only the thirteen boxes keep theirs, so the save writes 8191
        // = 2^13 - 1.
        QTest::newRow("bits above 12 dropped") << QByteArray("Weight%20unit%20flag=65535") << "ChkWeight12"
                                               << QVariant(true) << "Weight unit flag" << "8191";
    }

    void storedValuesShownAndSaved()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, widget);
        QFETCH(QVariant, shown);
        QFETCH(QString, key);
        QFETCH(QString, saved);
        // The row's line goes under [Default], so the dialog reads it as a stored value when it is
        // built.
        const QString cfg = openConfig("[Default]\n" + stored + "\n");
        Scalefunsetting d;
        QWidget *w = d.findChild<QWidget *>(widget);
        QVERIFY(w);
        // The check comes before any save, on what construction loaded.
        QCOMPARE(shownValue(w), shown);
        d.form()->btnSave->click();
        m_config->sync();
        QCOMPARE(iniValue(cfg, "Default/" + key).toString(), saved);
    }

    // A stored value its field would not take from the keyboard is not shown:
    // the field shows its default, a message names the field as the user
    // finds it (its label and page, not the settings key), and a save writes
    // what is shown.
    void storedValuesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("field");
        // Each row adds the label a message must name; every password row falls back to 4725, the
        // default.
        QTest::newRow("password of letters") << QByteArray("UnLock%20system%20password=abcd") << "edtLockSystemPwd"
                                             << QVariant("4725") << "UnLock system password" << "4725"
                                             << "Lock system function, Password (Security)";
        QTest::newRow("negative password") << QByteArray("UnLock%20tare%20password=-1") << "edtLockTare"
                                           << QVariant("4725") << "UnLock tare password" << "4725"
                                           << "Lock tare button, Password (Security)";
        QTest::newRow("short password") << QByteArray("UnLock%20PLU%20edit%20password=12") << "edtLockPlU"
                                        << QVariant("4725") << "UnLock PLU edit password" << "4725"
                                        << "Lock PLU button, Password (Security)";
        QTest::newRow("package tolerance 0") << QByteArray("Package%20torlance=0") << "spinBoxPacktolance"
                                             << QVariant(5) << "Package torlance" << "5"
                                             << "Package torlance (Basic setting1)";
        // -6 is the default; -2 lies above the box's range and is refused.
        QTest::newRow("heat time above range") << QByteArray("Heat%20time=-2") << "spinboxPrintingDensity"
                                               << QVariant(-6) << "Heat time" << "-6"
                                               << "Printing density (Advanced function)";
        QTest::newRow("number that is text") << QByteArray("Rounding=five") << "spinboxRounding" << QVariant(5)
                                             << "Rounding" << "5" << "Rounding (Basic setting1)";
        // The decimals box for 107 takes at most 3, so 5 is refused and 0 shown.
        QTest::newRow("decimals past 3") << QByteArray("weightDecimals107=5") << "spinBox107" << QVariant(0)
                                         << "weightDecimals107" << "0"
                                         << "Barcode 107 format, Weight/Quantity Decimals (Custom barcode)";
        // 12 lies past the list's entries; the default entry D0, index 6, is shown and saved.
        QTest::newRow("label type past the list") << QByteArray("Label%20type=12") << "CboxDefaultLabel"
                                                  << QVariant("D0") << "Label type" << "6"
                                                  << "Default Label (Basic setting1)";
        QTest::newRow("list entry that is text") << QByteArray("Paper%20type=x") << "CboxPaperType"
                                                 << QVariant("Label paper") << "Paper type" << "0"
                                                 << "Paper type (Basic setting1)";
        // An unknown label-type text leaves the list with no entry, saved as an empty text.
        QTest::newRow("label type unknown") << QByteArray("All%20PCS%20LabelType=Z9") << "CboxPCSLabeltype"
                                            << QVariant("") << "All PCS LabelType" << ""
                                            << "All by piece label type (Basic setting1)";
        // A mask that is text falls back to the default 1033, so ChkWeight10 (bit 10) is checked.
        QTest::newRow("unit mask that is text") << QByteArray("Weight%20unit%20flag=kg") << "ChkWeight10"
                                                << QVariant(true) << "Weight unit flag" << "1033" << "Weight unit";
        // "@" is a character the check refuses (see formatCheck), so the field is left empty.
        QTest::newRow("format the scale cannot print") << QByteArray("Barcode99=DD@LL") << "edtBar99" << QVariant("")
                                                       << "Barcode99" << "" << "Barcode 99 format (Custom barcode)";
    }

    void storedValuesThatDoNotFitAreRefused()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, widget);
        QFETCH(QVariant, shown);
        QFETCH(QString, key);
        QFETCH(QString, saved);
        QFETCH(QString, field);
        // Rounding=9 sits beside each row's value to show that one refused key does not stop the
        // others from loading; in the Rounding row the key appears twice, the later refused value
        // is the one read, and the later Rounding check is skipped for it.
        const QString cfg = openConfig("[Default]\nRounding=9\n" + stored + "\n");
        Scalefunsetting d;
        // Exactly one message comes at construction; it names the field by its label and page, not
        // by its key, and names the file with native separators.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains("[" + field + "] must be"), qPrintable(m_messages[0]));
        QVERIFY2(!m_messages[0].contains("[" + key + "]"), qPrintable(m_messages[0]));
        QVERIFY(m_messages[0].contains(QDir::toNativeSeparators(cfg)));
        QWidget *w = d.findChild<QWidget *>(widget);
        QVERIFY(w);
        QCOMPARE(shownValue(w), shown);
        if (key != "Rounding")
            QCOMPARE(find<QSpinBox>(d, "spinboxRounding")->value(), 9);
        // Save writes what is shown without a second message, so on disk the refused value is
        // replaced by the default.
        d.form()->btnSave->click();
        QCOMPARE(m_messages.size(), 1);
        m_config->sync();
        QCOMPARE(iniValue(cfg, "Default/" + key).toString(), saved);
    }

    // Every field takes its range, length and characters from its rule, and
    // its default fits that rule.
    void everyFieldFollowsItsRule()
    {
        openConfig("");
        Scalefunsetting d;
        for (const FunSettingWidget &s : funSettingWidgets()) {
            // Boxes have no range or pattern, so only lists, number boxes and edits are checked.
            if (!s.key || s.kind == FunSettingWidget::Check)
                continue;
            const ScaleSettingRule *rule = ScaleSettingRules::find(QLatin1String(s.key));
            QVERIFY2(rule, s.key);
            QWidget *w = d.findChild<QWidget *>(QLatin1String(s.name));
            QString shownDefault;
            if (auto *c = qobject_cast<QComboBox *>(w)) {
                QCOMPARE(rule->kind, ScaleSettingRule::Choice);
                QCOMPARE(rule->minimum, 0);
                // A list with maximum + 1 entries has exactly the indices 0 to maximum that the
                // rule allows.
                QCOMPARE(c->count(), rule->maximum + 1);
                shownDefault = QString::number(s.defaultValue);
            } else if (auto *sp = qobject_cast<QSpinBox *>(w)) {
                QCOMPARE(rule->kind, ScaleSettingRule::Number);
                QCOMPARE(sp->minimum(), rule->minimum);
                QCOMPARE(sp->maximum(), rule->maximum);
                shownDefault = QString::number(s.defaultValue);
            } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
                // An edit's length and characters come from its TextLengthGuard; both must equal
                // the rule's length and pattern text.
                const TextLengthGuard *guard = TextLengthGuard::of(e);
                QVERIFY2(guard, s.name);
                QCOMPARE(guard->most(), rule->maxLength());
                auto *v = qobject_cast<const QRegularExpressionValidator *>(guard->validator());
                QVERIFY2(v, s.name);
                QCOMPARE(v->regularExpression().pattern(), rule->pattern());
                shownDefault = QString::fromUtf8(s.defaultText);
            }
            // The default is checked in the form the rule sees stored text: a list index or number
            // as decimal text, an edit's text as it is.
            QVERIFY2(rule->accepts(shownDefault), s.key);
        }
        // The two label-type lists, stored by their text.
        for (const char *name : {"CboxWeightLabeltype", "CboxPCSLabeltype"}) {
            auto *c = find<QComboBox>(d, name);
            for (int i = 0; i < c->count(); ++i)
                QVERIFY(ScaleSettingRules::find("All weight LabelType")->accepts(c->itemText(i)));
        }
    }

    // A password edit never left may still be short: Save and Download say
    // so and write nothing.
    void shortPasswordIsNeitherSavedNorSent()
    {
        const QString cfg = openConfig("");
        Scalefunsetting d;
        // setText sends no editingFinished, so the edit counts as never left and only the commands
        // see the short password.
        find<QLineEdit>(d, "edtLockAccount")->setText("12");
        d.form()->btnSave->click();
        d.form()->btnDownload->click();
        const QString message = QStringLiteral("[Lock account function, Password (Security)] must be four digits");
        // The same message comes once from Save and once from Download.
        QCOMPARE(m_messages, (QStringList{message, message}));
        m_config->sync();
        // Neither command creates the file.
        QVERIFY(!QFile::exists(cfg));
    }

    // With Enable BarCodeType stored true, the bar-type box starts enabled while the label-type
    // lists stay off; each box click then switches its widgets.
    void typeWidgetsFollowTheirBoxes()
    {
        openConfig("[Default]\nEnable%20BarCodeType=true\n");
        Scalefunsetting d;
        QVERIFY(find<QWidget>(d, "SpinboxWeightBarType")->isEnabled());
        QVERIFY(!find<QWidget>(d, "CboxPCSLabeltype")->isEnabled());
        // click() toggles the box and emits its signals, as a user's click would.
        find<QCheckBox>(d, "ChkEnabledLabeltype")->click();
        QVERIFY(find<QWidget>(d, "CboxWeightLabeltype")->isEnabled());
        QVERIFY(find<QWidget>(d, "CboxPCSLabeltype")->isEnabled());
        // The box was on, so this click turns it off and disables the piece bar type.
        find<QCheckBox>(d, "ChkBarcodeType")->click();
        QVERIFY(!find<QWidget>(d, "spinBoxPcsBarType")->isEnabled());
    }

    // The current page's button carries a right arrow and a blue style sheet; the button of the
    // page left loses both.
    void navigationMarksItsButton()
    {
        openConfig("");
        Scalefunsetting d;
        QCOMPARE(d.form()->stackedWidget->currentIndex(), 0);
        QCOMPARE(d.form()->btnBasicSetting1->arrowType(), Qt::RightArrow);
        d.form()->btnSecurity->click();
        QCOMPARE(d.form()->stackedWidget->currentWidget()->objectName(), QStringLiteral("Page_Security"));
        QCOMPARE(d.form()->btnSecurity->arrowType(), Qt::RightArrow);
        QCOMPARE(d.form()->btnSecurity->styleSheet(), QStringLiteral("color: rgb(26, 187, 255);"));
        QCOMPARE(d.form()->btnBasicSetting1->arrowType(), Qt::NoArrow);
        QVERIFY(d.form()->btnBasicSetting1->styleSheet().isEmpty());
    }

    // Function flags that show and hide widgets; hidden widgets still load and save.
    void functionFlagsHideWidgets_data()
    {
        // The dialog is never shown, so isHidden, which reports an explicit hide, is checked
        // rather than isVisible, which is false for every child of a hidden window.
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        // Widgets hidden in every row, whatever the flags say.
        const QStringList always = {"ChkNoGapLabel", "ChkUpdatePCTime", "spinboxPrintingDensity",
            "lblPrintingDensity", "spinboxSaleDataAdjust", "label_18"};
        QTest::newRow("defaults") << QByteArray()
                                  << (always + QStringList{"CboxTicketAlign", "lblTicketAlign"})
                                  << QStringList{"spinboxCopies", "lblCopies", "ChkWeight0", "ChkSYS_68_78"};
        // IsTicketAlign shows the align list and its label; IsShowSetFun_Copies=false hides the
        // copies box and its label.
        QTest::newRow("ticket align, no copies")
            << QByteArray("IsTicketAlign=true\nIsShowSetFun_Copies=false\n")
            << (always + QStringList{"spinboxCopies", "lblCopies"})
            << QStringList{"CboxTicketAlign", "lblTicketAlign"};
        // Certification hides some unit boxes and system boxes and leaves others shown.
        QTest::newRow("certified") << QByteArray("CertiStatus=1\n")
                                   << (always + QStringList{"ChkWeight0", "ChkWeight1", "ChkWeight12", "ChkSYS_67_78",
                                          "ChkSYS_68_12", "ChkSYS_68_34", "ChkSYS_68_56", "ChkSYS_68_78"})
                                   << QStringList{"ChkWeight3", "ChkWeight10", "ChkSYS_67_56"};
    }

    void functionFlagsHideWidgets()
    {
        QFETCH(QByteArray, function);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        openConfig("[Function]\n" + function);
        Scalefunsetting d;
        for (const QString &name : hidden)
            QVERIFY2(d.findChild<QWidget *>(name)->isHidden(), qPrintable(name));
        for (const QString &name : shown)
            QVERIFY2(!d.findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    }

    void certifiedScaleKeepsHiddenBits()
    {
        // Mask 9 sets bits 0 and 3; ChkWeight0 is hidden on a certified scale but still shows the
        // stored bit.
        const QString cfg = openConfig("[Function]\nCertiStatus=1\n[Default]\nWeight%20unit%20flag=9\n"
                                       "ChkSYS_68_34=true\n");
        Scalefunsetting d;
        // The boxes that stay visible take the first positions in the unit group.
        QCOMPARE(find<QWidget>(d, "ChkWeight3")->pos(), QPoint(30, 24));
        QCOMPARE(find<QWidget>(d, "ChkWeight10")->pos(), QPoint(181, 24));
        QVERIFY(find<QCheckBox>(d, "ChkWeight0")->isChecked());
        // Checking ChkWeight10 adds bit 10; the save keeps hidden bit 0, so the mask is 1 | 8 |
        // 1024 = 1033.
        find<QCheckBox>(d, "ChkWeight10")->click();
        d.form()->btnSave->click();
        m_config->sync();
        QCOMPARE(iniValue(cfg, "Default/Weight unit flag").toInt(), 1 | 8 | 1024);
        // A hidden system box keeps its stored value through a save.
        QCOMPARE(iniValue(cfg, "Default/ChkSYS_68_34").toString(), QStringLiteral("true"));
    }

    void formatCheck_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("message");
        const QString fields = QStringLiteral(
            "The number of fields in the current barcode format [%1] cannot be greater than [6],Note: 0..9 each "
            "bit counts as one field, and the others are consecutively counted as one");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("LF code and prices") << "DDLLLLLUUUUUC" << "";
        // Six fields: #, €, +, DD, LLLLL and PP, each symbol counting alone; six is the limit, so
        // it passes.
        QTest::newRow("six fields with symbols") << "#\u20ac+DDLLLLLPP" << "";
        // A digit or symbol ends a run: the letter after it is a field of its own.
        QTest::newRow("digit between runs") << "DD1DD" << "";
        QTest::newRow("symbol between letters") << "D#D" << "";
        // D, 1, then DDDD: the last run has four D where three is the limit.
        QTest::newRow("run too long after a digit") << "D1DDDD" << "The length of [D] can not be greater than 3";
        QTest::newRow("check digit twice") << "CC" << "The length of [C] can not be greater than 1";
        // Seven L is one past the 6 set in init.
        QTest::newRow("LF code past its length") << "LLLLLLL" << "The length of [L] can not be greater than 6";
        // Each digit is a field, so seven digits make seven fields, one past six.
        QTest::newRow("seven digits") << "1234567" << fields.arg(7);
        // Seven symbols, each a field of its own even when repeated.
        QTest::newRow("symbols count alone") << "##$$%%@" << fields.arg(7);
        QTest::newRow("unknown letter") << "DDX" << "Bar code format is incorrect, please re-enter";
        // Only capital letters form fields.
        QTest::newRow("lower case") << "ddd" << "Bar code format is incorrect, please re-enter";
        QTest::newRow("symbol without a byte") << "D!" << "The scale cannot print [!] in a custom barcode";
        // This format is also refused when stored (see storedValuesThatDoNotFitAreRefused) and on
        // Download.
        QTest::newRow("at sign without a byte") << "DD@LL" << "The scale cannot print [@] in a custom barcode";
    }

    void formatCheck()
    {
        QFETCH(QString, format);
        QFETCH(QString, message);
        // The sentinel shows that a failing check overwrites the message; on success the message
        // is not compared.
        QString actual = QStringLiteral("untouched");
        // The check is static and must return true exactly when the row expects no message.
        QCOMPARE(Scalefunsetting::checkBarcodeFormat(format, &actual), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(actual, message);
    }

    void lfCodeLengthFollowsTheSetting()
    {
        // LfcodeLen=8 under [Setting] raises the L limit from the 6 set in init to 8.
        openConfig("[Setting]\nLfcodeLen=8\n");
        Scalefunsetting d;
        QString message;
        QVERIFY(Scalefunsetting::checkBarcodeFormat("LLLLLLLL", &message));
        QVERIFY(!Scalefunsetting::checkBarcodeFormat("LLLLLLLLL", &message));
        QCOMPARE(message, QStringLiteral("The length of [L] can not be greater than 8"));
    }

    void lfCodeLengthStopsAtFifteen()
    {
        // A stored 16 is cut to 15: fifteen L pass, sixteen fail, and the message names 15.
        openConfig("[Setting]\nLfcodeLen=16\n");
        Scalefunsetting d;
        QString message;
        QVERIFY(Scalefunsetting::checkBarcodeFormat(QString(15, QLatin1Char('L')), &message));
        QVERIFY(!Scalefunsetting::checkBarcodeFormat(QString(16, QLatin1Char('L')), &message));
        QCOMPARE(message, QStringLiteral("The length of [L] can not be greater than 15"));
    }

    void weightDecimalsGoWithTheirFormat()
    {
        const QString cfg = openConfig("");
        Scalefunsetting d;
        // Save takes 3 decimals with a five-W format without a message; the third argument of
        // checkBarcodeFormat carries the decimals, and 4 is refused.
        find<QLineEdit>(d, "edtBar104")->setText("DDWWWWW");
        find<QSpinBox>(d, "spinBox104")->setValue(3);
        d.form()->btnSave->click();
        QVERIFY(m_messages.isEmpty());
        QString message;
        QVERIFY(!Scalefunsetting::checkBarcodeFormat("DDWWWWW", &message, 4));
        QCOMPARE(message, QStringLiteral("The decimals of [W] can not be greater than 3"));
    }

    // Download checks the formats first: a refused one is neither saved nor sent.
    // A full disk: Save and Download say the settings were
    // not stored, the program keeps what the file holds and nothing is sent.
    void saveThatCannotStore()
    {
        // Heat time -6 is stored so the file exists and its bytes can be compared.
        const QString cfg = openConfig("[Default]\nHeat%20time=-6\n");
        const QByteArray before = readFile(cfg);
        Scalefunsetting d;
        // An unsaved change that each failing command must not store.
        find<QSpinBox>(d, "spinboxPrintingDensity")->setValue(-5);
        for (QPushButton *button : {d.form()->btnSave, d.form()->btnDownload}) {
            m_messages.clear();
            {
                // The limit is lifted when the block ends, so each button is tried under it and
                // the later Save runs without it.
                FileSizeLimit full(8);
                button->click();
            }
            // Each button gives one message that begins with the refusal and names the file; the
            // store's cached value stays -6 and the file keeps its bytes.
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages[0].startsWith(QStringLiteral("The settings were not stored")), qPrintable(m_messages[0]));
            QVERIFY2(m_messages[0].contains(cfg), qPrintable(m_messages[0]));
            QCOMPARE(m_config->intValue(QStringLiteral("Default"), QStringLiteral("Heat time")), -6);
            QCOMPARE(readFile(cfg), before);
        }
        m_messages.clear();
        // With the limit gone, Save stores the change.
        d.form()->btnSave->click();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(iniValue(cfg, "Default/Heat time").toInt(), -5);
    }

    void downloadRefusesABadFormatBeforeSaving()
    {
        const QString cfg = openConfig("");
        Scalefunsetting d;
        // "@" fails the format check, so Download stops before writing.
        find<QLineEdit>(d, "edtBar99")->setText("DD@LL");
        d.form()->btnDownload->click();
        // Download's message is prefixed with the field's label and page.
        QCOMPARE(m_messages,
            QStringList{"Barcode 99 format (Custom barcode): The scale cannot print [@] in a custom barcode"});
        m_config->sync();
        // The key is absent, not merely empty, so nothing of the dialog was saved.
        QVERIFY(!iniValue(cfg, "Default/Barcode99").isValid());
    }

    // Leaving a bad format reports it once, even when the box takes the focus.
    void leavingABadFormatReportsOnce()
    {
        openConfig("");
        Scalefunsetting d;
        // The window is shown and made active so focus changes behave as they do for a user.
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QLineEdit *edit = find<QLineEdit>(d, "edtBar105");
        edit->setText("CC");
        int calls = 0;
        Prompt::Kind kind = Prompt::Question;
        QString title = QStringLiteral("?");
        QMessageBox::StandardButtons buttons;
        // The handler records what the message box would show and re-emits editingFinished inside
        // itself, as a real box taking the focus would; a second report would raise calls to 2.
        Prompt::setMessageHandler([&](Prompt::Kind k, const QString &t, const QString &text,
                                      QMessageBox::StandardButtons b) {
            ++calls;
            m_messages << text;
            kind = k;
            title = t;
            buttons = b;
            emit edit->editingFinished(); // what the box's taking the focus does
            return QMessageBox::Ok;
        });
        // "CC" has two check digits where one is allowed.
        emit edit->editingFinished();
        QCOMPARE(calls, 1);
        QCOMPARE(kind, Prompt::Information);
        QVERIFY(title.isEmpty());
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(m_messages, QStringList{"The length of [C] can not be greater than 1"});
        // The bad text stays in the edit for the user to correct.
        QCOMPARE(edit->text(), QStringLiteral("CC"));
        // A valid format then finishes without a report.
        edit->setText("DDC");
        emit edit->editingFinished();
        QCOMPARE(calls, 1);
    }

    void saveStopsAtTheFirstBadFormat()
    {
        const QString cfg = openConfig("");
        Scalefunsetting d;
        // Both formats are bad; only the first in check order is reported.
        find<QLineEdit>(d, "edtBar102")->setText("CC");
        find<QLineEdit>(d, "edtBar103")->setText("1234567");
        d.form()->btnSave->click();
        QCOMPARE(m_messages.size(), 1);
        // "1234567" gives seven fields, so the message names 7.
        QVERIFY(m_messages.at(0).contains("[7]")); // 103 is checked before 102
        m_config->sync();
        // No file is written while a format is bad.
        QVERIFY(!QFile::exists(cfg));
        find<QLineEdit>(d, "edtBar102")->setText("DDLLLLLUUUUUC");
        // An empty format passes, so this Save succeeds.
        find<QLineEdit>(d, "edtBar103")->setText("");
        d.form()->btnSave->click();
        m_config->sync();
        QCOMPARE(iniValue(cfg, "Default/Barcode102").toString(), QStringLiteral("DDLLLLLUUUUUC"));
    }

    void editsAcceptOnlyTheirCharacters()
    {
        openConfig("");
        Scalefunsetting d;
        QLineEdit *format = find<QLineEdit>(d, "edtBar99");
        QLineEdit *pwd = find<QLineEdit>(d, "edtLockTare");
        format->clear();
        // The validator drops the lower-case x and w; capitals, digits and "$" pass.
        QTest::keyClicks(format, "DDxL9w$");
        QCOMPARE(format->text(), QStringLiteral("DDL9$"));
        QString euro = QStringLiteral("D\u20ac");
        int pos = 0;
        // The euro sign is not typed here, but the validator accepts it.
        QCOMPARE(format->validator()->validate(euro, pos), QValidator::Acceptable);
        // A format edit holds at most 31 characters.
        QCOMPARE(TextLengthGuard::of(format)->most(), 31);
        pwd->clear();
        // The password edit takes digits only, so "a" is dropped.
        QTest::keyClicks(pwd, "1a234");
        QCOMPARE(pwd->text(), QStringLiteral("1234"));
        // Lets any queued message arrive before checking that none came.
        QCoreApplication::processEvents();
        QVERIFY(m_messages.isEmpty());
    }

    // A text past an edit's length is refused whole, typed or pasted, with a
    // message naming the field and its bound; at the bound it is taken.
    void editsRefuseALongerTextWhole_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("field");
        // Each edit is listed with its bound and, for the password, the label its messages name;
        // the format edit's nullptr label leaves the column empty, which skips that check.
        const struct
        {
            const char *name;
            int bound;
            const char *field;
        } edits[] = {{"edtLockTare", 4, "Lock tare button, Password (Security)"}, {"edtBar99", 31, nullptr}};
        // Two edits, two ways and two lengths give eight rows: at the bound and one past it.
        for (const auto &e : edits) {
            for (const char *way : {"paste", "type"}) {
                QTest::addRow("%s, %s at the bound", e.name, way) << e.name << way << e.bound << e.field;
                QTest::addRow("%s, %s one past", e.name, way) << e.name << way << e.bound + 1 << e.field;
            }
        }
    }
    void editsRefuseALongerTextWhole()
    {
        QFETCH(QString, edit);
        QFETCH(QString, way);
        QFETCH(int, length);
        QFETCH(QString, field);
        openConfig("");
        Scalefunsetting d;
        auto *e = d.findChild<QLineEdit *>(edit);
        QVERIFY(e);
        // The bound and label are read from the guard, so the expected message is built from the
        // edit's own values.
        const int bound = TextLengthGuard::of(e)->most();
        const QString box = TextLengthGuard::of(e)->box();
        if (!field.isEmpty())
            QCOMPARE(box, field);
        const QString text(length, QLatin1Char('9'));
        // "99" is selected so the new text replaces it whole.
        e->setText(QStringLiteral("99"));
        e->selectAll();
        if (way == QLatin1String("paste")) {
            QApplication::clipboard()->setText(text);
            // Ctrl+V pastes the clipboard into the selection.
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(e, text);
        }
        const bool fits = length <= bound;
        // A paste past the bound is refused whole and "99" stays; typing takes keys up to the
        // bound and refuses the rest, so five nines typed into the four-digit tare password leave
        // "9999".
        QCOMPARE(e->text(), fits ? text : way == QLatin1String("paste") ? QStringLiteral("99") : text.left(bound));
        QCoreApplication::processEvents();
        // An overlong text, pasted or typed, gives one message naming the label, the bound and the
        // length tried; a fitting text gives none.
        QCOMPARE(m_messages,
            fits ? QStringList()
                 : QStringList{QStringLiteral("%1 holds at most %2 characters: a text of %3 characters was not "
                                              "taken, and it keeps what it held.")
                                   .arg(box)
                                   .arg(bound)
                                   .arg(length)});
        // Clears the clipboard so a later row or test does not paste this text.
        QApplication::clipboard()->clear();
    }

    // A short password is kept as typed when its edit is left, and said;
    // never filled up with zeros the user did not type.
    void leavingAShortPasswordKeepsItAndSaysSo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("said");
        QTest::newRow("one digit") << "7" << true;
        QTest::newRow("two digits") << "12" << true;
        // An empty password is short too and is reported.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("full") << "0815" << false;
    }

    void leavingAShortPasswordKeepsItAndSaysSo()
    {
        QFETCH(QString, typed);
        QFETCH(bool, said);
        const QString cfg = openConfig("");
        Scalefunsetting d;
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // The six password edits are checked in turn with the same typed text.
        for (const char *name : {"edtLockSystemPwd", "edtLockAccount", "edtLockPlU", "edtLockDiscount",
                 "edtLockChangePrice", "edtLockTare"}) {
            auto *edit = find<ZqLineEdit>(d, name);
            m_messages.clear();
            edit->setText(typed);
            // Emitting editingFinished stands in for leaving the edit.
            emit edit->editingFinished();
            // The text is kept as typed, with no zeros added.
            QCOMPARE(edit->text(), typed);
            QCOMPARE(m_messages.size(), int(said));
            if (said)
                QVERIFY2(m_messages.at(0).endsWith(QStringLiteral(", Password (Security)] must be four digits")),
                    qPrintable(m_messages.at(0)));
            // Each edit is set back to a full password so the Save below succeeds.
            edit->setText("4725");
        }
        d.form()->btnSave->click();
        m_config->sync();
        QCOMPARE(iniValue(cfg, "Default/UnLock tare password").toString(), QStringLiteral("4725"));
        // Escape with a short password closes the window without a word after.
        auto *edit = find<ZqLineEdit>(d, "edtLockTare");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->setText(typed);
        m_messages.clear();
        // Escape on the focused edit closes the dialog with the short password still in it and no
        // message.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(m_messages.isEmpty());
    }

    // A number box keeps what is typed: a text that is no whole number in
    // its range is refused whole, with a message, when the box is left or
    // when Save takes the values; never cut to the keys the range takes.
    void typedNumbersAreTakenOrRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how"); // how the typing ends (SpinTyping)
        QTest::addColumn<QString>("stored"); // empty: Save stored nothing
        QTest::addColumn<bool>("refused");
        // Each tuple is row name, box, typed text, what Save stores, and whether the text is
        // refused. For refused rows the stored 0 is the box's value before typing, which it keeps.
        const QList<std::tuple<const char *, const char *, const char *, const char *, bool>> rows = {
            {"whole number", "spinboxMessage1", "150", "150", false},
            {"negative within range", "spinBoxAlignPaper", "-5", "-5", false},
            {"fraction", "spinboxMessage1", "12.5", "0", true},
            {"negative below range", "spinboxMessage1", "-7", "0", true},
            {"past the maximum", "spinboxMessage1", "1500", "0", true},
            {"letters", "spinboxMessage1", "1O", "0", true},
            {"emptied", "spinboxMessage1", "", "0", true},
        };
        for (const auto &r : rows) {
            // Each row runs once for each of the three ways SpinTyping ends typing.
            for (const char *how : {SpinTyping::BoxLeft, SpinTyping::Return, SpinTyping::AtOnce}) {
                const bool refused = std::get<4>(r);
                const bool atOnce = how == SpinTyping::AtOnce;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(std::get<0>(r), QLatin1String(how))))
                    << std::get<1>(r) << std::get<2>(r) << QString::fromLatin1(how)
                    << (refused && atOnce ? QString() : QString::fromLatin1(std::get<3>(r))) << refused;
            }
        }
    }

    void typedNumbersAreTakenOrRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        const QString cfg = openConfig("");
        Scalefunsetting d;
        // ZqSpinBox gives flag(), the key the value is saved under, used at the end.
        auto *spin = find<ZqSpinBox>(d, qPrintable(box));
        const int before = spin->value();
        // typeOver returns the text left in the box, which must be all that was typed, never
        // trimmed to what the range takes.
        QCOMPARE(SpinTyping::typeOver(spin, typed), typed);
        SpinTyping::endTyping(spin, how);
        // A refused text is reported when the box is left or Return is pressed; with AtOnce there
        // is no report yet.
        QCOMPARE(m_messages.size(), how == SpinTyping::AtOnce ? 0 : int(refused));
        d.form()->btnSave->click();
        // After Save the total is one for a refused text and zero otherwise, so Save does not
        // repeat a refusal already reported.
        QCOMPARE(m_messages.size(), int(refused));
        if (refused) {
            // The message quotes the typed text and the value the box keeps.
            QVERIFY2(m_messages.at(0).contains(QLatin1Char('"') + typed + QLatin1Char('"')), qPrintable(m_messages.at(0)));
            QVERIFY2(m_messages.at(0).contains(QStringLiteral("keeps %1").arg(before)), qPrintable(m_messages.at(0)));
            QCOMPARE(spin->value(), before);
        }
        m_config->sync();
        // An empty stored value means Save wrote no file.
        if (stored.isEmpty())
            QVERIFY(!QFile::exists(cfg));
        else
            QCOMPARE(iniValue(cfg, "Default/" + spin->flag()).toString(), stored);
    }

    // A field holding what it refuses when a command comes: Close, Escape
    // and the close box close at once and drop every edit without a word;
    // Save, Download and Export say the refusal once, stay, keep the edits
    // and write nothing.
    void commandWithARefusedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("stays");
        // A number box, a password edit and a format edit, each with a text it refuses.
        const QList<QPair<const char *, const char *>> fields = {
            {"spinboxRounding", "12.5"}, {"edtLockTare", "12"}, {"edtBar105", "CC"}};
        for (const auto &f : fields) {
            for (const char *command : {"btnClose", "Escape", "close box", "btnSave", "btnDownload", "btnExport"}) {
                // Only the three commands that store or send keep the dialog open; three fields
                // and six commands give 18 rows.
                const bool stays = QByteArray(command) != "btnClose" && QByteArray(command) != "Escape"
                    && QByteArray(command) != "close box";
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(f.first, command)))
                    << f.first << f.second << command << stays;
            }
        }
    }
    void commandWithARefusedField()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(bool, stays);
        const QString cfg = openConfig("");
        // The export target; it must not exist at the end either.
        const QString exported = m_dir->filePath("exported.cfg");
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return exported;
        });
        Scalefunsetting d;
        // An unsaved change whose survival shows the edits were kept when the dialog stays.
        find<QSpinBox>(d, "spinboxSleepTimes")->setValue(33);
        // Switches to the page holding the field so it can take the focus: Security for the
        // password, the 99 format page for edtBar fields, Basic setting1 for the number box.
        d.form()->btnSecurity->click();
        if (field.startsWith("edtBar"))
            d.form()->btnCustBar99->click();
        else if (field.startsWith("spinbox"))
            d.form()->btnBasicSetting1->click();
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto *w = find<QWidget>(d, qPrintable(field));
        // The field must hold the focus so that the command makes it lose it, as a user's click
        // would.
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            SpinTyping::typeOver(spin, typed);
        } else {
            auto *edit = qobject_cast<QLineEdit *>(w);
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        if (command == "Escape")
            QTest::keyClick(w, Qt::Key_Escape);
        else if (command == "close box")
            d.close();
        else
            QTest::mouseClick(d.findChild<QPushButton *>(command), Qt::LeftButton);
        // qWait(0) and processEvents run queued events, so any late message or close is counted.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // One message if the dialog stays, none if it closed.
        QVERIFY2(m_messages.size() == int(stays), qPrintable(m_messages.join('\n')));
        QCOMPARE(d.isVisible(), stays);
        if (stays)
            QCOMPARE(find<QSpinBox>(d, "spinboxSleepTimes")->value(), 33);
        m_config->sync();
        // No command writes the store or the export file.
        QVERIFY(!QFile::exists(cfg));
        QVERIFY(!QFile::exists(exported));
    }

    void exportWritesAFileAndLeavesTheProgramAlone()
    {
        const QString cfg = openConfig("[WJB1000]\nWorkDir=/shop\n[Default]\nRounding=9\n");
        const QByteArray before = readFile(cfg);
        const QString target = m_dir->filePath("settings");
        // An existing file with other groups; its own flags must not reach the program.
        writeFile(target + ".cfg", "[Function]\nIsLoginPwd=true\n[Default]\nRounding=3\n");
        QString filter, caption;
        Prompt::setFileHandler([&](Prompt::FileKind kind, const QString &c, const QString &, const QString &f) {
            filter = f;
            caption = c;
            // Only the save dialog gets a name, and that name lacks ".cfg".
            return kind == Prompt::SaveFile ? target : QString(); // typed without the suffix
        });
        // The completed name exists: it is replaced only after the question.
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            m_messages << text;
            // Questions are answered Yes, so the existing file is replaced.
            return kind == Prompt::Question ? QMessageBox::Yes : QMessageBox::Ok;
        });
        Scalefunsetting d;
        find<QSpinBox>(d, "spinboxSleepTimes")->setValue(33);
        d.form()->btnExport->click();
        QCOMPARE(filter, QStringLiteral("WJB1000 Files (*.cfg)"));
        QCOMPARE(caption, QStringLiteral("ini File"));
        // The name as typed is not written; the suffix is added.
        QVERIFY(!QFile::exists(target));
        // The export holds the dialog's edit, Sleep Times 33, and the store's Rounding 9.
        QCOMPARE(iniValue(target + ".cfg", "Default/Sleep Times").toInt(), 33);
        QCOMPARE(iniValue(target + ".cfg", "Default/Rounding").toInt(), 9);
        // The existing file's Function group survives the export.
        QCOMPARE(iniValue(target + ".cfg", "Function/IsLoginPwd").toString(), QStringLiteral("true"));
        // The program's cached settings keep what SYSTEM.CFG says, not what the export wrote.
        QCOMPARE(ZQConfig::workDir(), QStringLiteral("/shop"));
        QVERIFY(!ZQConfig::isLoginPwd());
        m_config->sync();
        QCOMPARE(readFile(cfg), before);
        // The replace question is the only message.
        QCOMPARE(m_messages, QStringList{"settings.cfg already exists.\nDo you want to replace it?"});
    }

    void failedExportIsReportedAndLeavesNothing()
    {
        openConfig("");
        // The target's folder does not exist, so the write fails.
        const QString target = m_dir->filePath("missing/dir/out.cfg");
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return target;
        });
        Scalefunsetting d;
        d.form()->btnExport->click();
        // One message names the path and the reason.
        QCOMPARE(m_messages, QStringList("Cannot write the file " + target + ": its folder does not exist"));
        QVERIFY(!QFile::exists(target));
    }

    void importLoadsTheFileAndDefaultsTheRest()
    {
        // The store holds label types B1 and C0 and Rounding 9; the source file holds other values
        // for some keys and none for others.
        const QString cfg = openConfig("[WJB1000]\nWorkDir=/shop\n[Default]\nRounding=9\nAll%20weight%20LabelType=B1\n"
                                       "All%20PCS%20LabelType=C0\nSleep%20Times=12\n");
        const QByteArray before = readFile(cfg);
        // A name without an extension still loads.
        const QString source = m_dir->filePath("scale7"); // no extension
        writeFile(source, "[WJB1000]\nWorkDir=/elsewhere\n[Default]\nSleep%20Times=40\nAll%20PCS%20LabelType=Q7\n"
                          "Weight%20unit%20flag=8\nLock%20tare%20function=1\nEnable%20LabelType=true\n");
        QString filter;
        Prompt::setFileHandler([&](Prompt::FileKind kind, const QString &, const QString &, const QString &f) {
            filter = f;
            return kind == Prompt::OpenFile ? source : QString();
        });
        Scalefunsetting d;
        // An unsaved edit, which the import overwrites.
        find<QComboBox>(d, "cboxDateFmt")->setCurrentIndex(2); // an unsaved edit
        d.form()->btnImport->click();
        QCOMPARE(filter, QStringLiteral("ini Files(*.cfg *.ini);;All File(*)"));
        QCOMPARE(find<QSpinBox>(d, "spinboxSleepTimes")->value(), 40);
        // Keys missing from the file take defaults, not the store's or the dialog's values:
        // Rounding 5 despite the stored 9, date format 1 despite the edit to 2.
        QCOMPARE(find<QSpinBox>(d, "spinboxRounding")->value(), 5);    // missing: the default
        QCOMPARE(find<QComboBox>(d, "cboxDateFmt")->currentIndex(), 1); // missing: the default
        // Mask 8 from the file leaves only ChkWeight3 checked.
        QCOMPARE(weightMask(d), 8);
        // A stored 1 for a box shows it checked.
        QVERIFY(find<QCheckBox>(d, "ChkLockTare")->isChecked());
        // The label-type lists follow their box after a load too.
        QVERIFY(find<QWidget>(d, "CboxWeightLabeltype")->isEnabled());
        QVERIFY(!find<QWidget>(d, "SpinboxWeightBarType")->isEnabled());
        // For the label-type lists the import keeps the text shown when the file has no value or a
        // text not in the list.
        QCOMPARE(find<QComboBox>(d, "CboxWeightLabeltype")->currentText(), QStringLiteral("B1")); // no value
        QCOMPARE(find<QComboBox>(d, "CboxPCSLabeltype")->currentText(), QStringLiteral("C0"));    // not in list
        // Import changes the dialog only: the program's work folder and SYSTEM.CFG stay as they
        // were, and the source file is not written.
        QCOMPARE(ZQConfig::workDir(), QStringLiteral("/shop"));
        m_config->sync();
        QCOMPARE(readFile(cfg), before);
        QVERIFY(!readFile(source).contains("Rounding"));
    }

    // Whatever the pages take, Export writes and Import shows again equal:
    // every box, list, number and text set at random within its field.
    void exportedSettingsImportEqual()
    {
        openConfig("");
        const QString target = m_dir->filePath("random.cfg");
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return target;
        });
        // Questions are answered Yes without being recorded, so only real messages count.
        Prompt::setMessageHandler([this](Prompt::Kind kind, const QString &, const QString &text,
                                      QMessageBox::StandardButtons) {
            if (kind != Prompt::Question)
                m_messages << text;
            return kind == Prompt::Question ? QMessageBox::Yes : QMessageBox::Ok;
        });
        // Formats the check passes; edits get one of these at random.
        const QStringList formats = {"", "DDLLLLLUUUUUC", "DDLLLLLPPPPPC", "13LLLLLWWWWWC", "DD1DLLLL"};
        // The fixed seed gives the same values on every run.
        QRandomGenerator random(1111);
        for (int round = 0; round < 8; ++round) {
            QMap<QString, QVariant> shown;
            {
                Scalefunsetting d;
                for (QCheckBox *box : d.findChildren<QCheckBox *>())
                    box->setChecked(random.bounded(2));
                for (QComboBox *list : d.findChildren<QComboBox *>())
                    list->setCurrentIndex(random.bounded(list->count()));
                for (QSpinBox *number : d.findChildren<QSpinBox *>())
                    number->setValue(random.bounded(number->minimum(), number->maximum() + 1));
                for (ZqLineEdit *edit : d.findChildren<ZqLineEdit *>()) {
                    const ScaleSettingRule *rule = ScaleSettingRules::find(edit->flag());
                    QVERIFY(rule);
                    if (rule->kind == ScaleSettingRule::Password)
                        edit->setText(QString::number(random.bounded(10000)).rightJustified(4, QLatin1Char('0')));
                    else
                        edit->setText(formats.at(random.bounded(formats.size())));
                }
                // Records every named field's shown value; Qt's internal children carry names
                // starting with "qt_" and are skipped.
                for (QWidget *w : d.findChildren<QWidget *>()) {
                    const QVariant value = shownValue(w);
                    if (value.isValid() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                        shown.insert(w->objectName(), value);
                }
                // Removing the old export means the exists check below proves this round wrote the
                // file.
                QFile::remove(target);
                d.form()->btnExport->click();
                QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
                QVERIFY(QFile::exists(target));
            }
            Scalefunsetting back;
            // Reset first, so every compared value must come from the import.
            back.form()->btnReset->click();
            back.form()->btnImport->click();
            QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
            // More than 100 fields must have been compared.
            QVERIFY(shown.size() > 100);
            // Pairing the name with the value makes a failure say which field differs.
            for (auto it = shown.cbegin(); it != shown.cend(); ++it)
                QCOMPARE(qMakePair(it.key(), shownValue(find<QWidget>(back, qPrintable(it.key())))),
                    qMakePair(it.key(), it.value()));
        }
    }

    // The file of a shop that typed its passwords by hand: neither reaches
    // the pages; the fields show their defaults and the message names both.
    void importRefusesWhatItsFieldsWouldNot()
    {
        openConfig("[Default]\nUnLock%20system%20password=1234\n");
        const QString source = m_dir->filePath("shop.cfg");
        writeFile(source, "[Default]\nUnLock%20system%20password=abcd\nUnLock%20tare%20password=-1\n"
                          "Sleep%20Times=40\n");
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return source;
        });
        Scalefunsetting d;
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(find<QLineEdit>(d, "edtLockSystemPwd")->text(), QStringLiteral("1234"));
        d.form()->btnImport->click();
        // One message names the file and both refused fields.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].contains("shop.cfg"));
        QVERIFY(m_messages[0].contains("[Lock system function, Password (Security)] must be four digits"));
        QVERIFY(m_messages[0].contains("[Lock tare button, Password (Security)] must be four digits"));
        // Refused fields show the default 4725, not the 1234 shown before the import, while the
        // valid Sleep Times 40 is still taken.
        QCOMPARE(find<QLineEdit>(d, "edtLockSystemPwd")->text(), QStringLiteral("4725"));
        QCOMPARE(find<QLineEdit>(d, "edtLockTare")->text(), QStringLiteral("4725"));
        QCOMPARE(find<QSpinBox>(d, "spinboxSleepTimes")->value(), 40);
    }

    // A file that holds no settings of these pages changes no field: the
    // user is told which file, and a Save afterwards writes the settings
    // shown to SYSTEM.CFG and leaves the chosen file as it was.
    void damagedImportChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        // The length 9 is given so the text is not cut at its leading zero byte.
        QTest::newRow("random bytes") << QByteArray("\x00\xff\x13[[[=\n\xfe", 9) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("wrong root: no group Default") << QByteArray("[WJB1000]\nWorkDir=/shop\n") << true;
        QTest::newRow("wrong type: a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << true;
        QTest::newRow("truncated: group header only") << QByteArray("[Defa") << true;
        QTest::newRow("bad magic: a label file") << QByteArray("<?xml version=\"1.0\"?>\n<Labels/>\n") << true;
        // No file is written for this row; the handler still returns its name.
        QTest::newRow("no such file") << QByteArray() << false;
        // Settings files are UTF-8: the settings class would read the rest
        // with a replacement character in place of the byte.
        QTest::newRow("a byte that is no UTF-8") << QByteArray("[Default]\nRounding=3\n;Caf\xe9\n") << true;
        // The settings class would read it whole.
        QTest::newRow("larger than any settings file")
            << QByteArray("[Default]\nRounding=3\n;") + QByteArray(int(ZQConfig::MaxImportBytes), 'x') << true;
    }
    void damagedImportChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString cfg = openConfig("[Default]\nRounding=9\n");
        const QString source = m_dir->filePath("damaged.cfg");
        if (exists)
            writeFile(source, bytes);
        Prompt::setFileHandler([&](Prompt::FileKind, const QString &, const QString &, const QString &) {
            return source;
        });
        Scalefunsetting d;
        // Rounding 9 comes from the store.
        QCOMPARE(find<QSpinBox>(d, "spinboxRounding")->value(), 9);
        find<QSpinBox>(d, "spinboxSleepTimes")->setValue(33);  // an edit not yet saved
        // The mask before the import, to show the import leaves it unchanged.
        const int mask = weightMask(d);
        d.form()->btnImport->click();
        // One message names the file with native separators, and no field changes.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QDir::toNativeSeparators(source)), qPrintable(m_messages[0]));
        QCOMPARE(find<QSpinBox>(d, "spinboxRounding")->value(), 9);
        QCOMPARE(find<QSpinBox>(d, "spinboxSleepTimes")->value(), 33);
        QCOMPARE(weightMask(d), mask);

        // Save writes SYSTEM.CFG, not the chosen file, whose bytes and existence stay as they
        // were.
        d.form()->btnSave->click();
        QCOMPARE(readFile(source), bytes);
        QCOMPARE(QFileInfo::exists(source), exists);
        m_config->sync();
        // The store keeps Rounding 9.
        QCOMPARE(iniValue(cfg, "Default/Rounding").toInt(), 9);
    }

    void resetShowsDefaultsAndSavesNothing()
    {
        // The store holds non-default values in several groups so the reach of Reset can be seen.
        const QString cfg = openConfig("[WJB1000]\nWorkDir=/shop\n[Function]\nIsShowSetFun_Copies=false\n"
                                       "[Default]\nRounding=9\nUnLock%20system%20password=1111\nLabel%20type=0\n"
                                       "All%20weight%20LabelType=A1\n");
        const QByteArray before = readFile(cfg);
        Scalefunsetting d;
        QCOMPARE(find<QLineEdit>(d, "edtLockSystemPwd")->text(), QStringLiteral("1111"));
        // Reset shows defaults (Rounding 5, password 4725, D0, mask 1033), but the weight
        // label-type list keeps the stored "A1".
        d.form()->btnReset->click();
        QCOMPARE(find<QSpinBox>(d, "spinboxRounding")->value(), 5);
        QCOMPARE(find<QLineEdit>(d, "edtLockSystemPwd")->text(), QStringLiteral("4725"));
        QCOMPARE(find<QComboBox>(d, "CboxDefaultLabel")->currentText(), QStringLiteral("D0"));
        QCOMPARE(find<QComboBox>(d, "CboxWeightLabeltype")->currentText(), QStringLiteral("A1"));
        QCOMPARE(weightMask(d), 1033);
        // The program's cached settings are those of its own file still.
        QCOMPARE(ZQConfig::workDir(), QStringLiteral("/shop"));
        // The Function flags read from the file stay in force.
        QVERIFY(!ZQConfig::isShowSetFun_Copies());
        m_config->sync();
        // Reset writes nothing.
        QCOMPARE(readFile(cfg), before);
    }

    void closeWritesNothing()
    {
        const QString cfg = openConfig("");
        Scalefunsetting d;
        d.show();
        // An edit that Close must drop.
        find<QSpinBox>(d, "spinboxRounding")->setValue(11);
        // Close hides the dialog and writes no file.
        d.form()->btnClose->click();
        QVERIFY(!d.isVisible());
        m_config->sync();
        QVERIFY(!QFile::exists(cfg));
    }

private:
    // A program store on SYSTEM.CFG with the given text; returns its path.
    QString openConfig(const QByteArray &text)
    {
        const QString path = m_dir->filePath("SYSTEM.CFG");
        // An empty text writes no file, so tests can check that the dialog itself never creates
        // one.
        if (!text.isEmpty())
            writeFile(path, text);
        // The store is replaced on each call; the global appConfig points at it so the dialog
        // reads it.
        m_config.reset(new ZQConfig(path));
        appConfig = m_config.get();
        return path;
    }

    // Recreated in init; deleting it removes the folder and every file in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store the dialog reads through appConfig; cleanup clears the global before resetting
    // this.
    std::unique_ptr<ZQConfig> m_config;
    // Texts of every message the handlers recorded, in order.
    QStringList m_messages;
};

// QTEST_MAIN builds the application and runs every private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestScalefunsetting)
#include "tst_scalefunsetting.moc"
