#include "Scalefunsetting.h"
#include "TextLengthGuard.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

#include "BarcodeFieldTable.h"
#include "BoundedFile.h"
#include "LocalText.h"
#include "FunSettingWidgets.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "ScaleSettingRules.h"
#include "ScalefunsettingForm.h"
#include "SettingsBoundWidgets.h"
#include "SettingsFile.h"
#include "SettingsNotice.h"
#include "StepType.h"
#include "ZQConfig.h"
#include "ZqCheckBox.h"
#include "ZqComboBox.h"
#include "ZqLineEdit.h"
#include "ZqSpinBox.h"

namespace {
const QString kDefault = QStringLiteral("Default");
const QString kWeightPrefix = QStringLiteral("ChkWeight");
const char *const kPasswordEdits[6] = {"edtLockSystemPwd", "edtLockAccount", "edtLockPlU", "edtLockDiscount",
    "edtLockChangePrice", "edtLockTare"};
// Keys of group Default stored by hand, with the field that shows them.
struct ByHand {
    const char *key;
    const char *widget;
};
const ByHand kLabelTypes[2] = {
    {"All weight LabelType", "CboxWeightLabeltype"}, {"All PCS LabelType", "CboxPCSLabeltype"}};
const ByHand kWeightUnitMask = {"Weight unit flag", "page_WeightUnit"};
const ByHand kByHand[3] = {kLabelTypes[0], kLabelTypes[1], kWeightUnitMask};
const char *const kCertiHidden[5] = {"ChkSYS_67_78", "ChkSYS_68_12", "ChkSYS_68_34", "ChkSYS_68_56", "ChkSYS_68_78"};

// The weight-unit boxes with the bit each one stands for, from its object name.
QList<QPair<QCheckBox *, int>> weightBoxes(QScrollArea *area)
{
    QList<QPair<QCheckBox *, int>> boxes;
    const QList<QCheckBox *> all = area->findChildren<QCheckBox *>();
    for (QCheckBox *box : all) {
        if (!box->objectName().startsWith(kWeightPrefix))
            continue;
        bool ok = false;
        const int bit = box->objectName().mid(kWeightPrefix.size()).toInt(&ok);
        if (ok && bit >= 0 && bit < 32)
            boxes << qMakePair(box, bit);
    }
    return boxes;
}

void selectItemText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}
}

Scalefunsetting::Scalefunsetting(QWidget *parent)
    : QDialog(parent)
    , ui(new ScalefunsettingForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->widget<QWidget>(QStringLiteral("ChkNoGapLabel"))->hide();
    // Return in a field saves, as the Save button does.
    ui->btnSave->setDefault(true);
    connectForm();
    setupPages();
    loadSettings();
    setupValidators();
}

Scalefunsetting::~Scalefunsetting()
{
    delete ui;
}

void Scalefunsetting::connectForm()
{
    connect(ui->btnBasicSetting1, &QToolButton::clicked, this, &Scalefunsetting::on_btnBasicSetting1_clicked);
    connect(ui->btnBasicSetting2, &QToolButton::clicked, this, &Scalefunsetting::on_btnBasicSetting2_clicked);
    connect(ui->btnAdvanceFun, &QToolButton::clicked, this, &Scalefunsetting::on_btnAdvanceFun_clicked);
    connect(ui->btnWeightUnit, &QToolButton::clicked, this, &Scalefunsetting::on_btnWeightUnit_clicked);
    connect(ui->btnCustBar99, &QToolButton::clicked, this, &Scalefunsetting::on_btnCustBar99_clicked);
    connect(ui->btnSecurity, &QToolButton::clicked, this, &Scalefunsetting::on_btnSecurity_clicked);
    connect(ui->btnSave, &QPushButton::clicked, this, &Scalefunsetting::on_btnSave_clicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &Scalefunsetting::on_btnClose_clicked);
    connect(ui->btnExport, &QPushButton::clicked, this, &Scalefunsetting::on_btnExport_clicked);
    connect(ui->btnImport, &QPushButton::clicked, this, &Scalefunsetting::on_btnImport_clicked);
    connect(ui->btnReset, &QPushButton::clicked, this, &Scalefunsetting::on_btnReset_clicked);
    connect(ui->btnDownload, &QPushButton::clicked, this, &Scalefunsetting::on_btnDownload_clicked);
    connect(ui->btnUpload, &QPushButton::clicked, this, &Scalefunsetting::on_btnUpload_clicked);
    connect(ui->widget<QCheckBox>(QStringLiteral("ChkBarcodeType")), &QCheckBox::clicked, this,
        &Scalefunsetting::on_ChkBarcodeType_clicked);
    connect(ui->widget<QCheckBox>(QStringLiteral("ChkEnabledLabeltype")), &QCheckBox::clicked, this,
        &Scalefunsetting::on_ChkEnabledLabeltype_clicked);
}

void Scalefunsetting::setupPages()
{
    const bool ticketAlign = ZQConfig::isTicketAlign();
    ui->widget<QWidget>(QStringLiteral("lblTicketAlign"))->setVisible(ticketAlign);
    ui->widget<QWidget>(QStringLiteral("CboxTicketAlign"))->setVisible(ticketAlign);

    for (const char *name : {"lblPrintingDensity", "spinboxPrintingDensity", "label_18", "spinboxSaleDataAdjust",
             "ChkUpdatePCTime"})
        ui->widget<QWidget>(QLatin1String(name))->hide();

    if (!ZQConfig::isShowSetFun_Copies()) {
        ui->widget<QWidget>(QStringLiteral("spinboxCopies"))->hide();
        ui->widget<QWidget>(QStringLiteral("lblCopies"))->hide();
    }

    const QList<ZqLineEdit *> formats = ui->page_CustomBar->findChildren<ZqLineEdit *>();
    for (ZqLineEdit *edit : formats)
        connect(edit, &QLineEdit::editingFinished, this, &Scalefunsetting::on_edtbareditingFinished);
    for (const char *name : kPasswordEdits)
        connect(ui->widget<QLineEdit>(QLatin1String(name)), &QLineEdit::editingFinished, this,
            &Scalefunsetting::on_edtPwdEditingFinished);

    on_btnBasicSetting1_clicked();

    if (ZQConfig::certiStatus() == 1) {
        // Certified scales offer only kg and pcs(kg); the hidden boxes keep
        // their stored bits because they are still loaded and saved.
        QWidget *first = ui->widget<QWidget>(QStringLiteral("ChkWeight0"));
        QWidget *second = ui->widget<QWidget>(QStringLiteral("ChkWeight1"));
        const QRect firstPlace = first->geometry();
        const QRect secondPlace = second->geometry();
        for (const auto &box : weightBoxes(ui->scrollAreaWeight)) {
            if (box.second != 3 && box.second != 10)
                box.first->hide();
        }
        ui->widget<QWidget>(QStringLiteral("ChkWeight3"))->setGeometry(firstPlace);
        ui->widget<QWidget>(QStringLiteral("ChkWeight10"))->setGeometry(secondPlace);
        for (const char *name : kCertiHidden)
            ui->widget<QWidget>(QLatin1String(name))->hide();
    }
}

void Scalefunsetting::bindSettingKeys()
{
    for (const FunSettingWidget &s : funSettingWidgets()) {
        if (!s.key)
            continue;
        const QString name = QLatin1String(s.name);
        const QString key = QString::fromUtf8(s.key);
        switch (s.kind) {
        case FunSettingWidget::Check: ui->widget<ZqCheckBox>(name)->bind(key, s.defaultValue != 0); break;
        case FunSettingWidget::Combo: ui->widget<ZqComboBox>(name)->bind(key, s.defaultValue); break;
        case FunSettingWidget::Spin: ui->widget<ZqSpinBox>(name)->bind(key, s.defaultValue); break;
        case FunSettingWidget::Edit:
            ui->widget<ZqLineEdit>(name)->bind(key, QString::fromUtf8(s.defaultText));
            break;
        }
    }
}

void Scalefunsetting::loadSettings()
{
    bindSettingKeys();
    loadFromConfig(appConfig);
    BarcodeFieldTable::setLfCodeMaxDigits(ZQConfig::lfcodeLen());
}

void Scalefunsetting::setupValidators()
{
    // One validator per pattern of the field rules, shared by its edits.
    QHash<QString, QRegularExpressionValidator *> validators;
    const QList<ZqLineEdit *> edits = findChildren<ZqLineEdit *>();
    for (ZqLineEdit *edit : edits) {
        const ScaleSettingRule *rule = ScaleSettingRules::find(edit->flag());
        if (!rule)
            continue;
        if (!rule->pattern().isEmpty()) {
            QRegularExpressionValidator *&v = validators[rule->pattern()];
            if (!v)
                v = new QRegularExpressionValidator(QRegularExpression(rule->pattern()), this);
            edit->setValidator(v);
        }
        // A longer text is refused whole with a message, before the
        // pattern looks at it; what fits the bound the pattern judges.
        if (rule->maxLength() > 0)
            TextLengthGuard::guard(edit, rule->maxLength(), fieldName(edit->flag()));
    }
}

QString Scalefunsetting::ruleText(const QString &key)
{
    const ScaleSettingRule *rule = ScaleSettingRules::find(key);
    if (!rule)
        return QString();
    switch (rule->kind) {
    case ScaleSettingRule::Choice: return tr("one of the entries of its list");
    case ScaleSettingRule::Number: return tr("a whole number from %1 to %2").arg(rule->minimum).arg(rule->maximum);
    case ScaleSettingRule::Password: return tr("four digits");
    case ScaleSettingRule::BarcodeFormat: return tr("a custom barcode format the scale can print");
    case ScaleSettingRule::LabelTypeName: return tr("a label type of its list, or none");
    case ScaleSettingRule::UnitMask: return tr("a whole number");
    }
    return QString();
}

QString Scalefunsetting::fieldName(const QString &key) const
{
    for (const auto &byHand : kByHand) {
        if (key == QLatin1String(byHand.key))
            return ui->fieldName(QLatin1String(byHand.widget));
    }
    return ui->fieldName(key);
}

QString Scalefunsetting::mustBeText(const QString &key) const
{
    return tr("[%1] must be %2").arg(fieldName(key), ruleText(key));
}

bool Scalefunsetting::validateFields()
{
    // A number typed but not yet taken (Save reached without leaving its
    // box) is taken now, or refused with its message.
    for (ZqSpinBox *w : findChildren<ZqSpinBox *>()) {
        if (!w->takeTyped())
            return false;
    }
    if (!validateBarcodeFormats())
        return false;
    // The widgets hold what their rules allow, but a password edit that was
    // never left may still be short.
    auto check = [this](const QString &key, const QString &value) {
        const ScaleSettingRule *rule = ScaleSettingRules::find(key);
        if (!rule || rule->kind == ScaleSettingRule::BarcodeFormat || rule->accepts(value))
            return true;
        Prompt::information(this, QString(), mustBeText(key));
        return false;
    };
    for (ZqComboBox *w : findChildren<ZqComboBox *>()) {
        if (!w->flag().isEmpty() && !check(w->flag(), QString::number(w->currentIndex())))
            return false;
    }
    for (ZqSpinBox *w : findChildren<ZqSpinBox *>()) {
        if (!w->flag().isEmpty() && !check(w->flag(), QString::number(w->value())))
            return false;
    }
    for (ZqLineEdit *w : findChildren<ZqLineEdit *>()) {
        if (!w->flag().isEmpty() && !check(w->flag(), w->text()))
            return false;
    }
    return true;
}

void Scalefunsetting::applyTypeEnables()
{
    on_ChkEnabledLabeltype_clicked();
    on_ChkBarcodeType_clicked();
}

void Scalefunsetting::loadFromConfig(ZQConfig *store)
{
    if (!store)
        return;
    // A value its field would not take from the keyboard is not shown: the
    // field takes its default, as for a missing key, and the user is told.
    const QStringList refusedKeys = ScaleSettingRules::refusedKeys(*store);
    const QSet<QString> refused(refusedKeys.begin(), refusedKeys.end());
    SettingsBoundWidgets::load(this, store, refused);

    const QString maskKey = QLatin1String(kWeightUnitMask.key);
    const int mask = refused.contains(maskKey) ? 1033 : store->intValue(kDefault, maskKey, 1033);
    for (const auto &box : weightBoxes(ui->scrollAreaWeight))
        box.first->setChecked(box.second < 13 && (mask >> box.second) & 1);

    for (const ByHand &l : kLabelTypes) {
        const QString key = QLatin1String(l.key);
        if (!refused.contains(key))
            selectItemText(
                ui->widget<QComboBox>(QLatin1String(l.widget)), store->stringValue(kDefault, key, QString()));
    }
    // The type widgets follow their boxes after every load, so a ticked box
    // never sits over disabled fields.
    applyTypeEnables();

    if (!refusedKeys.isEmpty()) {
        QStringList lines;
        for (const QString &key : refusedKeys)
            lines << mustBeText(key);
        Prompt::warning(this, QString(),
            tr("These settings of %1 do not fit their fields and were not taken; the fields show their "
               "defaults:\n%2")
                .arg(QDir::toNativeSeparators(store->fileName()), lines.join(QLatin1Char('\n'))));
    }
}

void Scalefunsetting::saveToConfig(ZQConfig *store)
{
    if (!store)
        return;
    SettingsBoundWidgets::save(this, store);

    int mask = 0;
    for (const auto &box : weightBoxes(ui->scrollAreaWeight)) {
        if (box.second < 13 && box.first->isChecked())
            mask |= 1 << box.second;
    }
    store->setValue(kDefault, QLatin1String(kWeightUnitMask.key), mask);
    for (const ByHand &l : kLabelTypes)
        store->setValue(kDefault, QLatin1String(l.key), ui->widget<QComboBox>(QLatin1String(l.widget))->currentText());
    store->setValue(QStringLiteral("Function"), QStringLiteral("isUseMessage2"),
        ui->widget<QCheckBox>(QStringLiteral("ChkMessage2"))->isChecked());
}

bool Scalefunsetting::checkBarcodeFormat(const QString &format, QString *message, int weightDecimals)
{
    // The same walk the encoder makes: what passes here reaches the scale
    // as typed and comes back the same.
    const BarcodeFormatCheck check = ::checkBarcodeFormat(format, weightDecimals);
    QString text;
    switch (check.problem) {
    case BarcodeFormatCheck::Fine:
        return true;
    case BarcodeFormatCheck::UnknownLetter:
        text = tr("Bar code format is incorrect, please re-enter");
        break;
    case BarcodeFormatCheck::RunTooLong:
        text = tr("The length of [%1] can not be greater than %2").arg(check.letter).arg(check.limit);
        break;
    case BarcodeFormatCheck::TooManyFields:
        text = tr("The number of fields in the current barcode format [%1] cannot be greater than "
                  "[%2],Note: 0..9 each bit counts as one field, and the others are consecutively "
                  "counted as one")
                   .arg(check.limit)
                   .arg(int(BarcodeFieldTable::MaxFields));
        break;
    case BarcodeFormatCheck::NotSendable:
        text = tr("The scale cannot print [%1] in a custom barcode").arg(check.letter);
        break;
    case BarcodeFormatCheck::TooManyDecimals:
        text = tr("The decimals of [%1] can not be greater than %2").arg(check.letter).arg(check.limit);
        break;
    }
    if (message)
        *message = text;
    return false;
}

int Scalefunsetting::decimalsOf(const QLineEdit *formatEdit) const
{
    // edtBarN goes with spinBoxN.
    const QString number = formatEdit->objectName().mid(int(qstrlen("edtBar")));
    const auto *spin = ui->page_CustomBar->findChild<QSpinBox *>(QStringLiteral("spinBox") + number);
    return spin ? spin->value() : 0;
}

QString Scalefunsetting::formatProblem(const QLineEdit *formatEdit) const
{
    QString message;
    if (checkBarcodeFormat(formatEdit->text(), &message, decimalsOf(formatEdit)))
        return QString();
    return message;
}

bool Scalefunsetting::validateBarcodeFormats()
{
    const QList<ZqLineEdit *> formats = ui->page_CustomBar->findChildren<ZqLineEdit *>();
    for (ZqLineEdit *edit : formats) {
        const QString message = formatProblem(edit);
        if (!message.isEmpty()) {
            // The field may be on another page than the one shown.
            Prompt::information(this, QString(), fieldName(edit->flag()) + QStringLiteral(": ") + message);
            return false;
        }
    }
    return true;
}

void Scalefunsetting::showPage(int index, QToolButton *button)
{
    ui->stackedWidget->setCurrentIndex(index);
    highlightNavButton(button);
}

void Scalefunsetting::highlightNavButton(QToolButton *button)
{
    for (QToolButton *b : {ui->btnBasicSetting1, ui->btnBasicSetting2, ui->btnAdvanceFun, ui->btnWeightUnit,
             ui->btnCustBar99, ui->btnSecurity}) {
        b->setArrowType(Qt::NoArrow);
        b->setStyleSheet(QString());
        b->setFont(button->font());
    }
    button->setStyleSheet(QStringLiteral("color: rgb(26, 187, 255);"));
    button->setArrowType(Qt::RightArrow);
}

void Scalefunsetting::on_btnBasicSetting1_clicked() { showPage(0, ui->btnBasicSetting1); }
void Scalefunsetting::on_btnBasicSetting2_clicked() { showPage(1, ui->btnBasicSetting2); }
void Scalefunsetting::on_btnAdvanceFun_clicked() { showPage(2, ui->btnAdvanceFun); }
void Scalefunsetting::on_btnWeightUnit_clicked() { showPage(3, ui->btnWeightUnit); }
void Scalefunsetting::on_btnCustBar99_clicked() { showPage(4, ui->btnCustBar99); }
void Scalefunsetting::on_btnSecurity_clicked() { showPage(5, ui->btnSecurity); }

void Scalefunsetting::on_ChkBarcodeType_clicked()
{
    const bool on = ui->widget<QCheckBox>(QStringLiteral("ChkBarcodeType"))->isChecked();
    ui->widget<QWidget>(QStringLiteral("SpinboxWeightBarType"))->setEnabled(on);
    ui->widget<QWidget>(QStringLiteral("spinBoxPcsBarType"))->setEnabled(on);
}

void Scalefunsetting::on_ChkEnabledLabeltype_clicked()
{
    const bool on = ui->widget<QCheckBox>(QStringLiteral("ChkEnabledLabeltype"))->isChecked();
    ui->widget<QWidget>(QStringLiteral("CboxWeightLabeltype"))->setEnabled(on);
    ui->widget<QWidget>(QStringLiteral("CboxPCSLabeltype"))->setEnabled(on);
}

void Scalefunsetting::on_edtbareditingFinished()
{
    // A format left with its window (Escape, Close) is not said: the window
    // takes it with it. Save and Download check it again.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit || m_reportingFormat || !isActiveWindow())
        return;
    const QString message = formatProblem(edit);
    if (message.isEmpty())
        return;
    m_reportingFormat = true;
    Prompt::information(this, QString(), message);
    m_reportingFormat = false;
    edit->setFocus();
}

void Scalefunsetting::on_edtPwdEditingFinished()
{
    // A short password is kept as typed and said, never filled up with
    // zeros: "12" locking the scale as "1200" would lock the user out.
    // Save and Download refuse it until it has its four digits. The window
    // going away (Escape, Close) or left for another is no leaving to say:
    // nothing is stored then.
    auto *edit = qobject_cast<ZqLineEdit *>(sender());
    if (!edit || m_reportingFormat || !isActiveWindow())
        return;
    const ScaleSettingRule *rule = ScaleSettingRules::find(edit->flag());
    if (!rule || rule->accepts(edit->text()))
        return;
    m_reportingFormat = true;
    Prompt::information(this, QString(), mustBeText(edit->flag()));
    m_reportingFormat = false;
}

bool Scalefunsetting::storeToProgram()
{
    if (!appConfig)
        return false;
    saveToConfig(appConfig);
    QString why;
    if (appConfig->commit(&why))
        return true;
    SettingsNotice::notStored(this, why);
    return false;
}

void Scalefunsetting::on_btnSave_clicked()
{
    if (validateFields())
        storeToProgram();
}

void Scalefunsetting::on_btnClose_clicked()
{
    close();
}

bool Scalefunsetting::exportTo(const QString &fileName, QString *why)
{
    // The settings store replaces the file whole once every key reads back
    // (a failed export leaves the old file as it was) and keeps it readable
    // by its owner only: it holds the lock passwords.
    ZQConfig store(fileName, nullptr, ZQConfig::Detached);
    saveToConfig(&store);
    return store.commit(why);
}

void Scalefunsetting::on_btnExport_clicked()
{
    // The file gets what the fields show, or nothing: a number still being
    // typed is taken first, and a value the fields refuse stops the export
    // as it stops Save (Import would refuse the file).
    if (!validateFields())
        return;
    const QString fileName = Prompt::saveFileName(this, tr("ini File"), QString(), tr("WJB1000 Files (*.cfg)"));
    if (fileName.isEmpty())
        return;
    QString why;
    if (!exportTo(fileName, &why))
        Prompt::warning(this, QString(), why);
}

void Scalefunsetting::on_btnImport_clicked()
{
    // "*" rather than "*.*": on Linux many settings files have no extension.
    const QString fileName = Prompt::openFileName(this, tr("ini File"), QString(),
        tr("ini Files(*.cfg *.ini);;All File(*)"));
    if (fileName.isEmpty())
        return;
    // A file that holds none of these settings would reset every field to
    // its default: it is refused and the fields stay as they are.
    const QString problem = importProblem(fileName);
    if (!problem.isEmpty()) {
        Prompt::warning(this, tr("Warning"),
            tr("The file %1 was not imported: %2\nThe settings shown are left as they were.")
                .arg(QDir::toNativeSeparators(fileName), problem));
        return;
    }
    ZQConfig store(fileName, nullptr, ZQConfig::Detached);
    loadFromConfig(&store);
}

QString Scalefunsetting::importProblem(const QString &fileName)
{
    // The settings class reads the file whole: one far larger than every
    // key of the programs is no settings file.
    QByteArray bytes;
    QString why;
    if (BoundedFile::readBytes(fileName, ZQConfig::MaxImportBytes, &bytes, &why) != BoundedFile::Read)
        return why + QLatin1Char('.');
    if (bytes.isEmpty())
        return tr("it is empty.");
    if (bytes.contains('\0'))
        return tr("it is not a settings file.");
    // The settings class would put replacement characters where the file
    // has bytes that are no text.
    QStringList lines;
    if (!LocalText::lines(bytes, &lines, &why, LocalText::Utf8))
        return why + QLatin1Char('.');
    // Read as the import reads it, never whole past the bound.
    const SettingsFile settings(fileName);
    const QStringList keys = settings.allKeys();
    const QString group = kDefault + QLatin1Char('/');
    if (std::none_of(keys.begin(), keys.end(), [&](const QString &key) { return key.startsWith(group); }))
        return tr("it holds no scale function settings.");
    return QString();
}

void Scalefunsetting::on_btnReset_clicked()
{
    ZQConfig store(QString(), nullptr, ZQConfig::Detached);
    loadFromConfig(&store);
}

void Scalefunsetting::on_btnDownload_clicked()
{
    // A value the scale would not get as shown is neither saved nor sent.
    // The job sends what the store holds: settings that were not stored
    // would go out as they were before.
    if (!validateFields() || !storeToProgram())
        return;
    if (appMainWindow)
        appMainWindow->runSingleScaleJob(StepParamsDown);
}

void Scalefunsetting::on_btnUpload_clicked()
{
    // An upload that brought nothing (refused while a batch runs, cancelled,
    // the link failed) leaves the pages as typed: only the scale's values
    // replace the user's edits.
    bool taken = !appMainWindow;
    if (appMainWindow)
        appMainWindow->runSingleScaleJob(StepParamsUp, &taken);
    if (taken)
        loadFromConfig(appConfig);
}
