/*
 * Lets the user choose which kinds of data a download sends, as ten check boxes built from one
 * table. Each table row gives a DownloadChoice member, a configuration key, object names, a text
 * and a vertical position. The boxes start from the values stored in appConfig, or from defaults.
 * Their state is copied into the global downloadChoice when the dialog opens and again on OK,
 * which also writes and commits the keys. The "..." buttons open the settings behind a row. Slots
 * are connected by object name, so the names in the table must match the slot names.
 */
#include "ZQDownloadDataSelectDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include "DownloadChoice.h"
#include "ProgramDir.h"
#include "Scalefunsetting.h"
#include "ZQConfig.h"
#include "SettingsNotice.h"
#include "preferencesDialog.h"

namespace {
// One row of the form. member is a pointer to member, so a single loop can read or write any of
// the flags.
struct ChoiceRow {
    bool DownloadChoice::*member;
    const char *key;
    const char *box;
    const char *text;
    const char *button; // null: no "..." button
    // Top of the check box in pixels; the row's button sits 2 pixels higher. Rows are listed in
    // key order, not screen order, so Exchange rate (y 220) comes last in the table but appears
    // above Enter mode (y 250).
    int y;
};

// In the order the keys are loaded and written.
const ChoiceRow rows[10] = {
    {&DownloadChoice::plu, "Download Plu", "pluChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "PLU"), nullptr, 18},
    {&DownloadChoice::labelD0, "Download Label-D0", "LabelD0ChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Label-D0"), nullptr, 45},
    {&DownloadChoice::labelD1, "Download Label-D1", "LabelD1ChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Label-D1"), nullptr, 70},
    {&DownloadChoice::functionSet, "Download Function Set", "FunSetChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Function set"), "FunSetBtn", 97},
    {&DownloadChoice::singleFont, "Download Single Font", "signleFontChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Single-byte font(eg.English)"), "signleFontBtn", 127},
    {&DownloadChoice::doubleFont, "Download Double Font", "doubleFontChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Double-byte font(eg.Chinese)-LFZK"), "doubleFontBtn", 159},
    {&DownloadChoice::userWeightUnit, "Download User Weight unit", "UserWeightUnitChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "User weight unit"), "UserWeightUnitBtn", 191},
    {&DownloadChoice::inputMethod, "Download Input method", "EnterModeChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Enter mode"), "EnterModeBtn", 250},
    {&DownloadChoice::factory, "DownLoad Factory", "FactoryParamChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Factory parameter setting"), "FactoryParamBtn", 280},
    {&DownloadChoice::exchangeRate, "DownLoad ChangeRate", "ExchangeRateChBox", QT_TRANSLATE_NOOP("ZQDownloadDataSelectDlg", "Exchange rate setting"), "ChangeRateBtn", 220},
};
// Index of the factory parameter row in rows. The constructor and loadChoice treat this row apart
// because it depends on the external tool.
enum { RowFactory = 8 };

// Configuration group under which every row's key is stored.
const QString choiceGroup = QStringLiteral("ChoiceDownLoad");

// A function-local static, so the opener is shared by every dialog and can be set before any
// dialog exists; it is empty until set.
std::function<void()> &functionSettingsOpener()
{
    static std::function<void()> opener;
    return opener;
}
}

void ZQDownloadDataSelectDlg::setFunctionSettingsOpener(std::function<void()> opener)
{
    functionSettingsOpener() = std::move(opener);
}

void ZQDownloadDataSelectDlg::openFunctionSettings()
{
    // When no opener is set, the scale function settings dialog is run modally here.
    if (functionSettingsOpener()) {
        functionSettingsOpener()();
        return;
    }
    Scalefunsetting dialog;
    dialog.exec();
}

ZQDownloadDataSelectDlg::ZQDownloadDataSelectDlg(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(Qt::WindowCloseButtonHint);
    // The Enter mode row is never shown. Its box still takes part in loading, publishing and
    // storing, so its state comes only from the configuration.
    findChild<QCheckBox *>(QStringLiteral("EnterModeChBox"))->hide();
    findChild<QPushButton *>(QStringLiteral("EnterModeBtn"))->hide();
    // The exchange rate row is shown only when the configuration allows it; while hidden, it keeps
    // the state that was loaded.
    if (!ZQConfig::isShowExchangeSet()) {
        findChild<QCheckBox *>(QStringLiteral("ExchangeRateChBox"))->hide();
        findChild<QPushButton *>(QStringLiteral("ChangeRateBtn"))->hide();
    }
    // The factory parameter row and its button are shown only when the tool exists in the program
    // directory.
    m_toolPath = ProgramDir::filePath(QStringLiteral("mendrix.exe"));
    const bool tool = QFileInfo::exists(m_toolPath);
    findChild<QPushButton *>(QStringLiteral("FactoryParamBtn"))->setVisible(tool);
    m_boxes[RowFactory]->setVisible(tool);
    if (!tool)
        m_boxes[RowFactory]->setChecked(false);
    setWindowTitle(tr("Download Data"));
    // The choice is loaded and then published at once, so downloadChoice matches the stored choice
    // even if the dialog is cancelled.
    loadChoice();
    publish();
    // Connects the on_<object>_clicked slots to the buttons that buildForm named from the table.
    QMetaObject::connectSlotsByName(this);
}

ZQDownloadDataSelectDlg::~ZQDownloadDataSelectDlg() = default;

void ZQDownloadDataSelectDlg::buildForm()
{
    setObjectName(QStringLiteral("ZQDownloadDataSelectDlg"));
    // The size is fixed because every widget is placed at absolute coordinates, not in a layout.
    setFixedSize(425, 395);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    setWindowTitle(tr("Dialog"));
    // Builds one check box per table row, and a "..." button only for rows that name one; m_boxes
    // keeps the same order as rows.
    for (int i = 0; i < 10; ++i) {
        const ChoiceRow &r = rows[i];
        auto *box = new QCheckBox(tr(r.text), this);
        box->setObjectName(QLatin1String(r.box));
        box->setGeometry(50, r.y, 341, 20);
        m_boxes[i] = box;
        if (r.button) {
            auto *button = new QPushButton(QStringLiteral("..."), this);
            button->setObjectName(QLatin1String(r.button));
            // Return confirms the choice, also while a "..." button has the focus.
            button->setAutoDefault(false);
            // The button sits left of its box and 2 pixels higher: for example, Function set's
            // button is at y 95, beside its box at y 97.
            button->setGeometry(5, r.y - 2, 41, 23);
        }
    }
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(50, 320, 101, 42);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(280, 320, 101, 42);
}

void ZQDownloadDataSelectDlg::loadChoice()
{
    for (int i = 0; i < 10; ++i) {
        // Default used when no value is stored: the factory row follows whether the tool exists,
        // PLU is on and every other row is off.
        const bool fallback = i == RowFactory ? QFileInfo::exists(m_toolPath) : rows[i].member == &DownloadChoice::plu;
        const QString key = QLatin1String(rows[i].key);
        // Without appConfig, the defaults are used as they are.
        const bool on = appConfig ? appConfig->boolValue(choiceGroup, key, fallback) : fallback;
        m_boxes[i]->setChecked(on);
    }
}

void ZQDownloadDataSelectDlg::publish()
{
    // Writes each box's state through its row's member pointer into the global choice that the
    // download reads.
    for (int i = 0; i < 10; ++i)
        downloadChoice.*(rows[i].member) = m_boxes[i]->isChecked();
}

void ZQDownloadDataSelectDlg::on_OKBtn_clicked()
{
    // Every key is written, including those of hidden rows, and all are committed together.
    publish();
    if (appConfig) {
        for (int i = 0; i < 10; ++i)
            appConfig->setValue(choiceGroup, QLatin1String(rows[i].key), m_boxes[i]->isChecked());
        // The download goes on with the choice shown; only keeping it failed.
        QString why;
        if (!appConfig->commit(&why))
            SettingsNotice::notStored(this, why);
    }
    accept();
}

void ZQDownloadDataSelectDlg::on_CancelBtn_clicked()
{
    reject();
}

void ZQDownloadDataSelectDlg::openPreferences(int tab)
{
    // Opens the preferences dialog modally on the given tab; the dialog is gone when it closes.
    preferencesDialog dialog(tab);
    dialog.exec();
}

void ZQDownloadDataSelectDlg::on_FunSetBtn_clicked()
{
    openFunctionSettings();
}

void ZQDownloadDataSelectDlg::on_signleFontBtn_clicked()
{
    // Both font rows open the same fonts tab.
    openPreferences(preferencesDialog::TabFonts);
}

void ZQDownloadDataSelectDlg::on_doubleFontBtn_clicked()
{
    openPreferences(preferencesDialog::TabFonts);
}

void ZQDownloadDataSelectDlg::on_UserWeightUnitBtn_clicked()
{
    openPreferences(preferencesDialog::TabWeightUnits);
}

void ZQDownloadDataSelectDlg::on_FactoryParamBtn_clicked()
{
    // The tool is a program of the maker's; its start is not checked.
    QProcess::startDetached(m_toolPath, {QStringLiteral("WJB1000")}, ProgramDir::path());
}

// Does nothing; its button is hidden in the constructor.
void ZQDownloadDataSelectDlg::on_EnterModeBtn_clicked() {}

void ZQDownloadDataSelectDlg::on_ChangeRateBtn_clicked()
{
    openPreferences(preferencesDialog::TabExchangeRate);
}
