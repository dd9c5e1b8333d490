/*
 * Edits the manager's preferences held in appConfig, in up to five tabs: work directory and PLU
 * decimals, 25 weight-unit names, scale fonts with live previews, the auto upload and download
 * schedule, and the exchange rate. The constructor builds the widgets, fills the unit table and
 * loads stored values. load creates the font pickers, so loadSchedule has to run after it. It then
 * auto-connects the on_ slots by object name and warns about stored values that did not fit. OK
 * takes pending typed input, writes every key, commits the file and applies a changed work
 * directory; a failed commit keeps the dialog open.
 */
#include "preferencesDialog.h"
#include "IconSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "CellEditor.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "OneLineGuard.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "SettingsNotice.h"
#include "StrictSpinBox.h"
#include "TextLengthGuard.h"
#include "ZQConfig.h"

namespace {
// The ten entries are the items of both weight lists, in this order; a stored weight is an index
// into them, so it is bounded to 0..9 on load and checked against that range in the warning.
const char *const weightNames[10] = {"DON'T CARE", "THIN", "ULTRALIGHT", "LIGHT", "NORMAL",
                                     "MEDIUM", "SEMIBOLD", "BOLD", "ULTRABOLD", "HEAVY"};
// Preview font weight for each weight-list index, read by previewWeight; it must stay as long as
// weightNames. Index 7 ("BOLD") gives 75.
const int weightValues[10] = {50, 0, 12, 25, 50, 57, 63, 75, 81, 87};
// Format of the daily times as stored: "07:30" reads back as 7:30, while a text that does not
// parse is shown as 00:00 by setTime and listed by sayStoredValuesThatDoNotFit.
const char *const timeFormat = "hh:mm";

const QString fontGroup = QStringLiteral("Scale Font");
const QString unitGroup = QStringLiteral("User Weight Unit");

// Without a config object the fallback is returned, so the dialog still opens with defaults.
QVariant read(const QString &group, const QString &key, const QVariant &fallback)
{
    return appConfig ? appConfig->value(group, key, fallback) : fallback;
}

// Does nothing when there is no config object.
void write(const QString &group, const QString &key, const QVariant &value)
{
    if (appConfig)
        appConfig->setValue(group, key, value);
}

// The object name given here is what QMetaObject::connectSlotsByName matches to the
// on_<name>_clicked slots below, so renaming a box silently disconnects its handler.
QCheckBox *checkBox(const char *name, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

// fieldName is the text that names this box in refusals and in the stored-value warning; the range
// bounds both what it accepts and what a stored value must fit.
StrictSpinBox *spinBox(const char *name, int low, int high, const QString &fieldName)
{
    auto *box = new StrictSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setFieldName(fieldName);
    return box;
}

QTimeEdit *timeEdit(const char *name)
{
    auto *edit = new QTimeEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}

QLabel *colon()
{
    auto *label = new QLabel(QStringLiteral(":"));
    label->setFont(QFont(QStringLiteral("Agency FB"), 11, QFont::Bold));
    return label;
}

// An empty or unparseable stored time shows as 00:00 rather than leaving the edit's previous time.
void setTime(QTimeEdit *edit, const QString &text)
{
    const QTime t = QTime::fromString(text, QLatin1String(timeFormat));
    edit->setTime(t.isValid() ? t : QTime(0, 0));
}

QString timeText(const QTimeEdit *edit)
{
    return edit->time().toString(QLatin1String(timeFormat));
}
}

// Delegating constructor: opens on the common tab.
preferencesDialog::preferencesDialog(QWidget *parent)
    : preferencesDialog(TabCommon, parent)
{
}

preferencesDialog::preferencesDialog(int tab, QWidget *parent)
    : QDialog(parent)
{
    // m_unitNames gets exactly 25 entries (nine symbols, fifteen quantity types, the currency
    // symbol), one per unit-table row; load and the OneLineGuard label index it by row.
    for (const char *symbol : {"50g", "g", "10g", "100g", "kg", "oz", "Lb", "500g", "600g"})
        m_unitNames << QString::fromLatin1(symbol);
    for (int i = 1; i <= 15; ++i)
        m_unitNames << tr("Quantity type %1").arg(i);
    m_unitNames << tr("currency symbol");
    buildForm();
    setWindowTitle(tr("Preferences"));
    setWindowFlags(Qt::WindowCloseButtonHint);
    // The charsets start at 1 and are replaced by the stored values in loadSchedule; no control
    // edits them, so save writes back what was read.
    m_sbcsCharset = 1;
    m_dbcsCharset = 1;
    // Must come before load: load fills item(row, 0) and item(row, 1) of the rows made here.
    setupWeightUnitTable();
    load();
    m_tabs->setCurrentIndex(tab);
    // Removing the exchange-rate tab only hides it: m_exchangeRate is still loaded, checked on OK
    // and saved.
    if (!ZQConfig::isShowExchangeSet())
        m_tabs->removeTab(TabExchangeRate);
    // Runs after load, so the values load puts into the weight lists and sample edits do not reach
    // the on_ slots during construction; only the font-picker connections made inside load are
    // live then.
    QMetaObject::connectSlotsByName(this);
    // Last, so the warning compares stored texts against what the widgets now show.
    sayStoredValuesThatDoNotFit();
}

preferencesDialog::~preferencesDialog() = default;

void preferencesDialog::buildForm()
{
    setObjectName(QStringLiteral("preferencesDialog"));
    resize(688, 431);
    auto *outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    outer->addWidget(m_tabs);

    // 0: work directory and price decimals.
    auto *common = new QWidget;
    common->setObjectName(QStringLiteral("tab"));
    auto *commonGrid = new QGridLayout(common);
    auto *label = new QLabel(tr("Work directory:"));
    label->setObjectName(QStringLiteral("label"));
    m_workPath = new QLineEdit;
    m_workPath->setObjectName(QStringLiteral("edtWorkPath"));
    // Read-only: the directory changes only through the chooser button, so it holds the stored
    // path or a picked one.
    m_workPath->setReadOnly(true);
    m_workPath->setFont(QFont(QStringLiteral("Arial"), 9));
    auto *selectDir = new QToolButton;
    selectDir->setObjectName(QStringLiteral("btnSelectDir"));
    selectDir->setText(QStringLiteral("..."));
    selectDir->setIcon(IconSet::icon(QStringLiteral("Images/open.png")));
    auto *label2 = new QLabel(tr("PLU decimal digits"));
    label2->setObjectName(QStringLiteral("label_2"));
    // Accepts 0 to 3 digits; the label text doubles as the field name in refusal and warning
    // messages.
    m_decimals = spinBox("edtDecimalPosition", 0, 3, label2->text());
    commonGrid->addWidget(label, 0, 0);
    commonGrid->addWidget(m_workPath, 0, 1);
    commonGrid->addWidget(selectDir, 0, 2);
    commonGrid->addWidget(label2, 1, 0);
    commonGrid->addWidget(m_decimals, 1, 1);
    // The stretch in the empty third row keeps the two rows at the top of the tab.
    commonGrid->setRowStretch(2, 1);
    m_tabs->addTab(common, tr("Common items "));

    // 1: weight-unit names.
    auto *units = new QWidget;
    units->setObjectName(QStringLiteral("tab_2"));
    auto *unitGrid = new QGridLayout(units);
    unitGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_unitView = new QTableView;
    m_unitView->setObjectName(QStringLiteral("TABLEVW_SHOW"));
    unitGrid->addWidget(m_unitView, 0, 0);
    m_tabs->addTab(units, tr("Weight unit name"));

    // 2: scale fonts. The pickers are made by load().
    auto *fonts = new QWidget;
    fonts->setObjectName(QStringLiteral("tab_3"));
    auto *fontsLayout = new QVBoxLayout(fonts);
    auto *single = new QGroupBox(tr("Single-byte font(e.g.English)"));
    single->setObjectName(QStringLiteral("groupBox_5"));
    // The layout is left bare here and reached later through single->layout(); load inserts the
    // font picker above these rows at index 0.
    new QVBoxLayout(single);
    m_sbcsWeight = new QComboBox;
    m_sbcsWeight->setObjectName(QStringLiteral("comboBox_2"));
    m_sbcsSample = new QLineEdit;
    m_sbcsSample->setObjectName(QStringLiteral("lineEdit"));
    TextLengthGuard::guard(m_sbcsSample, m_sbcsSample->maxLength(), single->title());
    const char *previewNames[3] = {"label_16", "label_18", "label_20"};
    auto *previews = new QHBoxLayout;
    // Three preview labels, sized 10, 15 and 25 points by refreshSinglePreview.
    for (int i = 0; i < 3; ++i) {
        m_sbcsPreview[i] = new QLabel;
        m_sbcsPreview[i]->setObjectName(QLatin1String(previewNames[i]));
        previews->addWidget(m_sbcsPreview[i]);
    }
    auto *singleRow = new QHBoxLayout;
    singleRow->addWidget(m_sbcsWeight);
    singleRow->addWidget(m_sbcsSample);
    static_cast<QVBoxLayout *>(single->layout())->addLayout(singleRow);
    static_cast<QVBoxLayout *>(single->layout())->addLayout(previews);

    auto *dbl = new QGroupBox(tr("Double-byte font（eg.Chinese）"));
    dbl->setObjectName(QStringLiteral("groupBox_6"));
    // Only the preview row is added now; load builds the row of font picker, weight list and
    // sample and inserts it on top, which is where m_dbcsWeight and m_dbcsSample first get a
    // layout.
    new QVBoxLayout(dbl);
    m_dbcsWeight = new QComboBox;
    m_dbcsWeight->setObjectName(QStringLiteral("comboBox_4"));
    m_dbcsSample = new QLineEdit;
    m_dbcsSample->setObjectName(QStringLiteral("lineEdit_2"));
    TextLengthGuard::guard(m_dbcsSample, m_dbcsSample->maxLength(), dbl->title());
    auto *format = new QLabel(tr(" 24x24 format"));
    format->setObjectName(QStringLiteral("label_19"));
    m_dbcsPreview = new QLabel;
    m_dbcsPreview->setObjectName(QStringLiteral("label_21"));
    auto *previewRow = new QHBoxLayout;
    previewRow->addWidget(format);
    previewRow->addWidget(m_dbcsPreview);
    static_cast<QVBoxLayout *>(dbl->layout())->addLayout(previewRow);
    fontsLayout->addWidget(single);
    fontsLayout->addWidget(dbl);
    OneLineGuard::guard(m_sbcsSample, single->title());
    OneLineGuard::guard(m_dbcsSample, dbl->title());
    m_tabs->addTab(fonts, tr("set label scale fonts"));

    m_tabs->addTab(buildScheduleTab(), tr("set auto upload &download time"));

    // 4: exchange rate.
    auto *rate = new QWidget;
    rate->setObjectName(QStringLiteral("tab_exchangeRate"));
    auto *rateRow = new QHBoxLayout(rate);
    auto *label22 = new QLabel(tr("exchange rate"));
    label22->setObjectName(QStringLiteral("label_22"));
    // Up to 99999999, read and written as a whole number through ZQConfig.
    m_exchangeRate = spinBox("spinbox_ExchangeRate", 0, 99999999, label22->text());
    rateRow->addWidget(label22);
    rateRow->addWidget(m_exchangeRate);
    rateRow->addStretch();
    m_tabs->addTab(rate, tr("Set exchange rate"));

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("Ok"));
    ok->setObjectName(QStringLiteral("btnOk"));
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // As the default button, OK is also triggered by Enter in a field, going through the same
    // pending-input checks.
    ok->setDefault(true);
    // A click leaves the focus in a number box being typed into: OK checks
    // it and says a refusal once, Cancel closes at the first click.
    buttons->addStretch();
    for (QPushButton *b : {ok, cancel}) {
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
}

QWidget *preferencesDialog::buildScheduleTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_4"));
    auto *tabLayout = new QVBoxLayout(tab);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The minimum size is larger than a small tab, so the scroll area shows bars instead of
    // squeezing the four groups.
    contents->setMinimumSize(400, 500);
    auto *column = new QVBoxLayout(contents);

    // Field name of a cycle box in messages, e.g. "Update PLU, Cycle (Second)" for the update-PLU
    // seconds box.
    auto cycleName = [](const QString &group, const QString &unit) {
        return group + QStringLiteral(", ") + tr("Cycle") + QStringLiteral(" (") + unit + QLatin1Char(')');
    };
    // Adds a titled group to the scroll column and returns its grid; sayStoredValuesThatDoNotFit
    // finds the group's title by the object name given here.
    auto group = [&](const char *name, const QString &title) {
        auto *box = new QGroupBox(title);
        box->setObjectName(QLatin1String(name));
        column->addWidget(box);
        return new QGridLayout(box);
    };
    // Row 0 of a group: check box in column 0, time in column 2, and its unit label spanning
    // columns 3 to 5 so it lines up with the cycle row below.
    auto dailyRow = [&](QGridLayout *g, QCheckBox *check, QTimeEdit *time) {
        g->addWidget(check, 0, 0);
        g->addWidget(time, 0, 2);
        g->addWidget(new QLabel(tr("Hour:Minute")), 0, 3, 1, 3);
    };
    auto cycleMinutes = [&](QGridLayout *g, QCheckBox *check, StrictSpinBox *minutes) {
        g->addWidget(check, 1, 0);
        g->addWidget(new QLabel(tr("Per")), 1, 1);
        g->addWidget(minutes, 1, 2);
        g->addWidget(new QLabel(tr("Minute")), 1, 3, 1, 3);
    };
    // Row 1 with minutes and seconds: columns 2 to 5 hold minutes, a colon label, seconds and the
    // unit label.
    auto cycleSeconds = [&](QGridLayout *g, QCheckBox *check, StrictSpinBox *minutes, StrictSpinBox *seconds) {
        g->addWidget(check, 1, 0);
        g->addWidget(new QLabel(tr("Per")), 1, 1);
        g->addWidget(minutes, 1, 2);
        g->addWidget(colon(), 1, 3);
        g->addWidget(seconds, 1, 4);
        g->addWidget(new QLabel(tr("Minute:second")), 1, 5);
    };

    QGridLayout *g = group("groupBox", tr("Download PLU"));
    m_dailyDownloadPlu = checkBox("ChkboxDownloadPLU", tr("Daily start"));
    m_downloadPluTime = timeEdit("tmrDailyDownloadPluTime");
    m_cycDownloadPlu = checkBox("ChkboxCycDownloadPLU", tr("Cycle"));
    // Download cycle: 5 to 480 minutes.
    m_cycDownloadPluInterval = spinBox("spinboxCycDownloadPLUInterval", 5, 480, cycleName(tr("Download PLU"), tr("Minute")));
    dailyRow(g, m_dailyDownloadPlu, m_downloadPluTime);
    cycleMinutes(g, m_cycDownloadPlu, m_cycDownloadPluInterval);

    g = group("groupBox_2", tr("Update PLU"));
    m_dailyUpdatePlu = checkBox("chkboxDailyUpdatePLU", tr("Daily start"));
    m_updatePluTime = timeEdit("tmrDailyUpdatePluTime");
    m_cycUpdatePlu = checkBox("ChkboxCycUpdatePLU", tr("Cycle"));
    // Update-PLU cycle: 1 to 480 minutes plus 0 to 59 seconds, stored as separate keys.
    m_cycUpdatePluMin = spinBox("spinboxCycUpdatePLUMin", 1, 480, cycleName(tr("Update PLU"), tr("Minute")));
    m_cycUpdatePluSec = spinBox("spinboxCycUpdatePLUSec", 0, 59, cycleName(tr("Update PLU"), tr("Second")));
    // Auto update sits alone on row 2 and is exclusive with the daily and cycle boxes of this
    // group.
    m_autoUpdatePlu = checkBox("ChkAutoUpdate", tr("Auto update"));
    dailyRow(g, m_dailyUpdatePlu, m_updatePluTime);
    cycleSeconds(g, m_cycUpdatePlu, m_cycUpdatePluMin, m_cycUpdatePluSec);
    g->addWidget(m_autoUpdatePlu, 2, 0);

    g = group("groupBox_3", tr("Update price"));
    m_dailyUpdatePrice = checkBox("ChkboxUpdatePrice", tr("Daily start"));
    m_updatePriceTime = timeEdit("tmrDailyUpdatePriceTime");
    m_cycUpdatePrice = checkBox("ChkboxCycUpdatePrice", tr("Cycle"));
    m_cycUpdatePriceMin = spinBox("spinboxCycUpdatePriceMin", 1, 480, cycleName(tr("Update price"), tr("Minute")));
    m_cycUpdatePriceSec = spinBox("spinboxCycUpdatePriceSec", 0, 59, cycleName(tr("Update price"), tr("Second")));
    dailyRow(g, m_dailyUpdatePrice, m_updatePriceTime);
    cycleSeconds(g, m_cycUpdatePrice, m_cycUpdatePriceMin, m_cycUpdatePriceSec);

    g = group("groupBox_4", tr("Upload sales records"));
    m_dailyUploadSales = checkBox("ChkboxUploadSales", tr("Daily start"));
    m_uploadSalesTime = timeEdit("tmrUploadSalesTime");
    m_cycUploadSales = checkBox("ChkboxCycUploadSales", tr("Cycle"));
    // Upload cycle: 15 to 480 minutes.
    m_cycUploadInterval = spinBox("spinboxCycUploadInterval", 15, 480, cycleName(tr("Upload sales records"), tr("Minute")));
    dailyRow(g, m_dailyUploadSales, m_uploadSalesTime);
    cycleMinutes(g, m_cycUploadSales, m_cycUploadInterval);

    scroll->setWidget(contents);
    tabLayout->addWidget(scroll);
    return tab;
}

void preferencesDialog::setupWeightUnitTable()
{
    // Column 0 holds the fixed unit names from m_unitNames, column 1 the editable name each unit
    // shows on the scale; the row number is the unit's config key.
    m_unitModel = new QStandardItemModel(0, 2, this);
    m_unitModel->setHorizontalHeaderLabels({tr("Unit of weight"), tr("Name displayed on the scale")});
    for (int row = 0; row < 25; ++row) {
        auto *unit = new QStandardItem;
        unit->setEditable(false);
        unit->setBackground(QColor(240, 240, 240));
        m_unitModel->appendRow({unit, new QStandardItem});
    }
    m_unitView->setModel(m_unitModel);
    // The names go to the scale one to a field, as typed or pasted.
    OneLineGuard::guard(m_unitModel, 1, this, [this](int row) {
        return m_unitModel->headerData(1, Qt::Horizontal).toString() + QStringLiteral(", ")
            + m_unitNames.value(row);
    });
    m_unitView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_unitView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_unitView->setContextMenuPolicy(Qt::NoContextMenu);
    m_unitView->verticalHeader()->hide();
    // Each column is as wide as its header text plus 80 pixels.
    const QFontMetrics metrics(m_unitView->font());
    for (int column = 0; column < 2; ++column) {
        const QString header = m_unitModel->headerData(column, Qt::Horizontal).toString();
        m_unitView->setColumnWidth(column, metrics.horizontalAdvance(header) + 80);
    }
    // With certiStatus 1, only rows 4 ("kg") and 10 ("Quantity type 2") of rows 0 to 23 stay
    // visible; row 24, the currency symbol, is outside the loop and stays shown. Hidden rows are
    // still loaded and saved.
    if (ZQConfig::certiStatus() == 1) {
        for (int row = 0; row <= 23; ++row)
            m_unitView->setRowHidden(row, row != 4 && row != 10);
    }
}

// Must run once: each call creates the two font pickers and adds the weight-list items again, and
// loadSchedule, called near its end, sets their values.
void preferencesDialog::load()
{
    m_workPath->setText(ZQConfig::workDir());
    m_decimals->setValue(ZQConfig::decimalDigits());
    for (int row = 0; row < 25; ++row) {
        m_unitModel->item(row, 0)->setText(m_unitNames.at(row));
        // Scale names come from keys "0" to "24" of the unit group; a missing key leaves the cell
        // empty.
        m_unitModel->item(row, 1)->setText(read(unitGroup, QString::number(row), QString()).toString());
    }

    auto *single = findChild<QGroupBox *>(QStringLiteral("groupBox_5"));
    auto *dbl = findChild<QGroupBox *>(QStringLiteral("groupBox_6"));
    // The single-byte picker goes on top of its group, above the weight and sample row made in
    // buildForm.
    m_sbcsFontBox = new QFontComboBox(single);
    m_sbcsFontBox->setObjectName(QStringLiteral("sbcsFontBox"));
    m_sbcsFontBox->setFontFilters(QFontComboBox::AllFonts);
    static_cast<QVBoxLayout *>(single->layout())->insertWidget(0, m_sbcsFontBox);
    m_dbcsFontBox = new QFontComboBox(dbl);
    m_dbcsFontBox->setObjectName(QStringLiteral("dbcsFontBox"));
    m_dbcsFontBox->setFontFilters(QFontComboBox::AllFonts);
    auto *dbcsRow = new QHBoxLayout;
    dbcsRow->addWidget(m_dbcsFontBox);
    dbcsRow->addWidget(m_dbcsWeight);
    dbcsRow->addWidget(m_dbcsSample);
    static_cast<QVBoxLayout *>(dbl->layout())->insertLayout(0, dbcsRow);
    // Both lists get the ten names in weightNames order, so a list index and a stored weight
    // agree.
    for (const char *name : weightNames) {
        m_sbcsWeight->addItem(QString::fromLatin1(name));
        m_dbcsWeight->addItem(QString::fromLatin1(name));
    }
    // Connected before loadSchedule sets the stored family, so that change already updates the
    // preview family and labels.
    connect(m_sbcsFontBox, &QFontComboBox::currentFontChanged, this, &preferencesDialog::SinglechangedFont);
    connect(m_dbcsFontBox, &QFontComboBox::currentFontChanged, this, &preferencesDialog::DoublechangedFont);

    loadSchedule();
    m_exchangeRate->setValue(ZQConfig::exchangeRate());
}

void preferencesDialog::loadSchedule()
{
    m_dailyUpdatePlu->setChecked(ZQConfig::isUpdatePLU());
    setTime(m_updatePluTime, ZQConfig::updatePluTime());
    m_cycUpdatePlu->setChecked(ZQConfig::isCycUpdatePLU());
    m_cycUpdatePluMin->setValue(ZQConfig::cycUpdatePLUMin());
    m_cycUpdatePluSec->setValue(ZQConfig::cycUpdatePLUSec());
    m_autoUpdatePlu->setChecked(ZQConfig::isAutoUpdatePLU());

    m_dailyDownloadPlu->setChecked(ZQConfig::isDownloadPLU());
    setTime(m_downloadPluTime, ZQConfig::downloadPluTime());
    m_cycDownloadPlu->setChecked(ZQConfig::isCycDownloadPLU());
    m_cycDownloadPluInterval->setValue(ZQConfig::cycDownloadPLUInterval());

    m_dailyUpdatePrice->setChecked(ZQConfig::isUpdatePrice());
    setTime(m_updatePriceTime, ZQConfig::updatePriceTime());
    m_cycUpdatePrice->setChecked(ZQConfig::isCycUpdatePrice());
    m_cycUpdatePriceMin->setValue(ZQConfig::cycUpdatePriceMin());
    m_cycUpdatePriceSec->setValue(ZQConfig::cycUpdatePriceSec());

    m_dailyUploadSales->setChecked(ZQConfig::isUploadSales());
    setTime(m_uploadSalesTime, ZQConfig::uploadSalesTime());
    m_cycUploadSales->setChecked(ZQConfig::isCycUploadSales());
    m_cycUploadInterval->setValue(ZQConfig::cycUploadInterval());

    // Fallbacks for missing font keys: family Aharoni and sample "AaBbYyZz".
    const QString aharoni = QStringLiteral("Aharoni");
    const QString sample = QStringLiteral("AaBbYyZz");
    m_sbcsFontBox->setCurrentText(read(fontGroup, QStringLiteral("SBCS Name"), aharoni).toString());
    m_dbcsFontBox->setCurrentText(read(fontGroup, QStringLiteral("DBCS Name"), aharoni).toString());
    m_sbcsSample->setText(read(fontGroup, QStringLiteral("SBCS Simple"), sample).toString());
    m_dbcsSample->setText(read(fontGroup, QStringLiteral("DBCS Simple"), sample).toString());
    // Stored weights are clamped into the list: a stored 12 selects 9 ("HEAVY") and a negative one
    // selects 0, while sayStoredValuesThatDoNotFit lists the stored text.
    m_sbcsWeight->setCurrentIndex(qBound(0, ZQConfig::toInt(read(fontGroup, QStringLiteral("SBCS Weight"), 0)), 9));
    m_dbcsWeight->setCurrentIndex(qBound(0, ZQConfig::toInt(read(fontGroup, QStringLiteral("DBCS Weight"), 0)), 9));
    // The charsets are kept only to be written back by saveSchedule.
    m_sbcsCharset = ZQConfig::toInt(read(fontGroup, QStringLiteral("SBCS Charset"), 1));
    m_dbcsCharset = ZQConfig::toInt(read(fontGroup, QStringLiteral("DBCS Charset"), 1));
}

// Writes the widgets into appConfig; on_btnOk_clicked commits them to the file afterwards.
void preferencesDialog::save()
{
    // The early return also keeps saveSchedule, which uses appConfig unchecked, from running
    // without a config object.
    if (!appConfig)
        return;
    // Every key is written, also those equal to what was read: the scale
    // library reads the file and has no defaults of ours for missing keys.
    const ZQConfig::WriteMode all = ZQConfig::Always;
    appConfig->setWorkDir(m_workPath->text(), all);
    appConfig->setDecimalDigits(m_decimals->value(), all);
    // Every row is written, hidden rows included, so a cleared name is stored as an empty string
    // rather than removed.
    for (int row = 0; row < m_unitModel->rowCount(); ++row) {
        if (QStandardItem *cell = m_unitModel->item(row, 1))
            write(unitGroup, QString::number(row), cell->data(Qt::DisplayRole).toString());
    }
    saveSchedule();
    appConfig->setExchangeRate(m_exchangeRate->value(), all);
}

void preferencesDialog::saveSchedule()
{
    // Used without a null check; save calls this only after its own check.
    ZQConfig *c = appConfig;
    const ZQConfig::WriteMode all = ZQConfig::Always;
    c->setIsUpdatePLU(m_dailyUpdatePlu->isChecked(), all);
    c->setUpdatePluTime(timeText(m_updatePluTime), all);
    c->setIsCycUpdatePLU(m_cycUpdatePlu->isChecked(), all);
    c->setCycUpdatePLUMin(m_cycUpdatePluMin->value(), all);
    c->setCycUpdatePLUSec(m_cycUpdatePluSec->value(), all);
    c->setIsAutoUpdatePLU(m_autoUpdatePlu->isChecked(), all);
    c->setIsDownloadPLU(m_dailyDownloadPlu->isChecked(), all);
    c->setIsCycDownloadPLU(m_cycDownloadPlu->isChecked(), all);
    c->setDownloadPluTime(timeText(m_downloadPluTime), all);
    c->setCycDownloadPLUInterval(m_cycDownloadPluInterval->value(), all);
    c->setIsUpdatePrice(m_dailyUpdatePrice->isChecked(), all);
    c->setUpdatePriceTime(timeText(m_updatePriceTime), all);
    c->setIsCycUpdatePrice(m_cycUpdatePrice->isChecked(), all);
    c->setCycUpdatePriceMin(m_cycUpdatePriceMin->value(), all);
    c->setCycUpdatePriceSec(m_cycUpdatePriceSec->value(), all);
    c->setIsUploadSales(m_dailyUploadSales->isChecked(), all);
    c->setUploadSalesTime(timeText(m_uploadSalesTime), all);
    c->setIsCycUploadSales(m_cycUploadSales->isChecked(), all);
    c->setCycUploadInterval(m_cycUploadInterval->value(), all);

    // The font settings go through write() as plain keys of the font group, the weight as the list
    // index 0..9.
    write(fontGroup, QStringLiteral("SBCS Name"), m_sbcsFontBox->currentText());
    write(fontGroup, QStringLiteral("DBCS Name"), m_dbcsFontBox->currentText());
    write(fontGroup, QStringLiteral("SBCS Simple"), m_sbcsSample->text());
    write(fontGroup, QStringLiteral("DBCS Simple"), m_dbcsSample->text());
    write(fontGroup, QStringLiteral("SBCS Weight"), m_sbcsWeight->currentIndex());
    write(fontGroup, QStringLiteral("DBCS Weight"), m_dbcsWeight->currentIndex());
    write(fontGroup, QStringLiteral("SBCS Charset"), m_sbcsCharset);
    write(fontGroup, QStringLiteral("DBCS Charset"), m_dbcsCharset);
}

// Lists in one warning each stored setting the widgets could not show as stored: a number that is
// not whole or lies outside its box's range, a weight outside 0..9, or a daily time not in hh:mm,
// each with the value now shown.
void preferencesDialog::sayStoredValuesThatDoNotFit()
{
    if (!appConfig)
        return;
    // Only what the file holds counts: a missing key is no value of the user's.
    auto stored = [](const char *group, const char *key, QString *text) {
        const QString g = QLatin1String(group), k = QLatin1String(key);
        if (!appConfig->contains(g, k))
            return false;
        *text = appConfig->value(g, k).toString();
        return true;
    };
    QStringList lines;
    const QString shownAs = tr("%1: \"%2\" is shown as %3");
    const struct {
        StrictSpinBox *box;
        const char *group, *key;
    } numbers[] = {
        {m_decimals, "WJB1000", "Position"}, {m_exchangeRate, "WJB1000", "ExchangeRate"},
        {m_cycDownloadPluInterval, "Schedule", "CycDownloadPLUInterval"},
        {m_cycUpdatePluMin, "Schedule", "CycUpdatePLUMin"}, {m_cycUpdatePluSec, "Schedule", "CycUpdatePLUSec"},
        {m_cycUpdatePriceMin, "Schedule", "CycUpdatePriceMin"},
        {m_cycUpdatePriceSec, "Schedule", "CycUpdatePriceSec"},
        {m_cycUploadInterval, "Schedule", "CycUploadInterval"},
    };
    for (const auto &n : numbers) {
        QString text;
        qint32 value = 0;
        // Listed when stored and either not a whole number per NumberText::toWhole or outside the
        // box's minimum to maximum; e.g. a stored "10" for CycUploadInterval is listed, its range
        // being 15 to 480.
        if (stored(n.group, n.key, &text)
            && !(NumberText::toWhole(text, &value) && value >= n.box->minimum() && value <= n.box->maximum()))
            lines << shownAs.arg(n.box->fieldName(), text, QString::number(n.box->value()));
    }
    const struct {
        QComboBox *list;
        const char *key;
        QString name;
    } weights[] = {
        {m_sbcsWeight, "SBCS Weight", findChild<QGroupBox *>(QStringLiteral("groupBox_5"))->title()},
        {m_dbcsWeight, "DBCS Weight", findChild<QGroupBox *>(QStringLiteral("groupBox_6"))->title()},
    };
    for (const auto &w : weights) {
        QString text;
        qint32 value = 0;
        // The weight text must be a whole number from 0 to 9; the line shows the item the list now
        // has selected.
        if (stored("Scale Font", w.key, &text) && !(NumberText::toWhole(text, &value) && value >= 0 && value <= 9))
            lines << shownAs.arg(w.name, text, w.list->currentText());
    }
    const struct {
        QTimeEdit *edit;
        const char *key, *box;
    } times[] = {
        {m_downloadPluTime, "DownloadPluTime", "groupBox"}, {m_updatePluTime, "UpdatePluTime", "groupBox_2"},
        {m_updatePriceTime, "UpdatePriceTime", "groupBox_3"}, {m_uploadSalesTime, "UploadSalesTime", "groupBox_4"},
    };
    for (const auto &t : times) {
        QString text;
        // Example: a stored "7h" fails the hh:mm parse and gives the line: Upload sales records,
        // Daily start: "7h" is shown as 00:00.
        if (stored("Schedule", t.key, &text) && !QTime::fromString(text, QLatin1String(timeFormat)).isValid())
            lines << shownAs.arg(findChild<QGroupBox *>(QLatin1String(t.box))->title() + QStringLiteral(", ")
                                     + tr("Daily start"),
                text, timeText(t.edit));
    }
    // No message when every stored value fits.
    if (lines.isEmpty())
        return;
    Prompt::warning(this, tr("Warning"),
        tr("These settings of %1 do not fit their fields and are shown as below; OK stores what is shown.\n%2")
            .arg(QDir::toNativeSeparators(appConfig->fileName()), lines.join(QLatin1Char('\n'))));
}

// Maps a list index to its entry in weightValues, or to -1 for an index outside 0..9, such as the
// -1 that an empty list reports.
int preferencesDialog::previewWeight(int index)
{
    return index >= 0 && index < 10 ? weightValues[index] : -1;
}

void preferencesDialog::refreshSinglePreview()
{
    // Three previews at 10, 15 and 25 points in the chosen family and weight, not italic, each
    // showing the sample text.
    const int sizes[3] = {10, 15, 25};
    for (int i = 0; i < 3; ++i) {
        QFont font(m_sbcsPreviewFamily, sizes[i], m_sbcsPreviewWeight, false);
        m_sbcsPreview[i]->setFont(font);
        m_sbcsPreview[i]->setText(m_sbcsSample->text());
    }
}

void preferencesDialog::refreshDoublePreview()
{
    // One preview at 15 points in the chosen family and weight.
    m_dbcsPreview->setFont(QFont(m_dbcsPreviewFamily, 15, m_dbcsPreviewWeight));
    m_dbcsPreview->setText(m_dbcsSample->text());
}

void preferencesDialog::on_btnSelectDir_clicked()
{
    // The chooser starts at the program directory, not at the current work directory.
    const QString dir = Prompt::directory(this, tr("Open Directory"), ProgramDir::path());
    // A cancelled chooser keeps the directory that was there.
    if (!dir.isEmpty())
        m_workPath->setText(dir);
}

void preferencesDialog::on_btnOk_clicked()
{
    // A number typed but not yet taken (OK reached without leaving its box)
    // is taken now, or refused with its message and nothing is stored.
    for (StrictSpinBox *box : findChildren<StrictSpinBox *>()) {
        // Stops at the first box that refuses, so one click shows at most one refusal.
        if (!box->takeTyped())
            return;
    }
    // A unit name or a daily time still being typed is entered too: a
    // click on OK leaves the focus in its box.
    CellEditor::commit(m_unitView);
    for (QTimeEdit *time : findChildren<QTimeEdit *>())
        time->interpretText();
    // The work directory before saving, to tell afterwards whether it changed.
    const QString workDir = ZQConfig::workDir();
    save();
    QString why;
    // Without appConfig nothing was written, and the dialog still closes as accepted.
    if (appConfig && !appConfig->commit(&why)) {
        // The dialog stays open with what the user chose: OK tries again.
        SettingsNotice::notStored(this, why);
        return;
    }
    // Only a changed work directory is pushed to the main window.
    if (appMainWindow && ZQConfig::workDir() != workDir)
        appMainWindow->applyWorkDir();
    accept();
    close();
}

void preferencesDialog::on_btnCancel_clicked()
{
    reject();
    close();
}

// Reached through connectSlotsByName for comboBox_2, the single-byte weight list; an index outside
// 0..9 keeps the previous preview weight but still refreshes the previews.
void preferencesDialog::on_comboBox_2_currentIndexChanged(int index)
{
    const int weight = previewWeight(index);
    if (weight >= 0)
        m_sbcsPreviewWeight = weight;
    refreshSinglePreview();
}

// The double-byte weight list, comboBox_4, handled the same way for its single preview.
void preferencesDialog::on_comboBox_4_currentIndexChanged(int index)
{
    const int weight = previewWeight(index);
    if (weight >= 0)
        m_dbcsPreviewWeight = weight;
    refreshDoublePreview();
}

// A sample edit redraws the previews in the current family and weight.
void preferencesDialog::on_lineEdit_textChanged(const QString &)
{
    refreshSinglePreview();
}

void preferencesDialog::on_lineEdit_2_textChanged(const QString &)
{
    refreshDoublePreview();
}

// Connected in load to the single-byte font picker; only the family is taken, while size and
// weight come from refreshSinglePreview.
void preferencesDialog::SinglechangedFont(const QFont &font)
{
    m_sbcsPreviewFamily = font.family();
    refreshSinglePreview();
}

void preferencesDialog::DoublechangedFont(const QFont &font)
{
    m_dbcsPreviewFamily = font.family();
    refreshDoublePreview();
}

// Checking one box unchecks the listed others; unchecking changes nothing, so all may end up
// unchecked. Only user clicks reach it, because setChecked in loadSchedule emits no clicked
// signal, so stored combinations are shown as stored.
void preferencesDialog::exclusive(bool checked, const QList<QCheckBox *> &others)
{
    if (!checked)
        return;
    for (QCheckBox *box : others)
        box->setChecked(false);
}

void preferencesDialog::on_ChkboxDownloadPLU_clicked(bool checked)
{
    exclusive(checked, {m_cycDownloadPlu});
}

void preferencesDialog::on_ChkboxCycDownloadPLU_clicked(bool checked)
{
    exclusive(checked, {m_dailyDownloadPlu});
}

// Update PLU has three choices (daily, cycle and auto update), each clearing the other two.
void preferencesDialog::on_chkboxDailyUpdatePLU_clicked(bool checked)
{
    exclusive(checked, {m_cycUpdatePlu, m_autoUpdatePlu});
}

void preferencesDialog::on_ChkboxCycUpdatePLU_clicked(bool checked)
{
    exclusive(checked, {m_dailyUpdatePlu, m_autoUpdatePlu});
}

void preferencesDialog::on_ChkAutoUpdate_clicked(bool checked)
{
    exclusive(checked, {m_dailyUpdatePlu, m_cycUpdatePlu});
}

void preferencesDialog::on_ChkboxUpdatePrice_clicked(bool checked)
{
    exclusive(checked, {m_cycUpdatePrice});
}

void preferencesDialog::on_ChkboxCycUpdatePrice_clicked(bool checked)
{
    exclusive(checked, {m_dailyUpdatePrice});
}

void preferencesDialog::on_ChkboxUploadSales_clicked(bool checked)
{
    exclusive(checked, {m_cycUploadSales});
}

void preferencesDialog::on_ChkboxCycUploadSales_clicked(bool checked)
{
    exclusive(checked, {m_dailyUploadSales});
}
