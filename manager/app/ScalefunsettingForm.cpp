/*
 * Builds the scale function settings dialog in code: a column of six navigation buttons, a stacked
 * widget with one page per button, each page's fields from the funSettingWidgets table with their
 * labels, the custom barcode legend, the security headings and a row of seven command buttons.
 * Every created field and label is recorded by object name in m_widgets, and a readable name per
 * settings key or object name goes into m_fieldNames, for the dialog's lookups and messages.
 * setupUi must run before any of these members or the button pointers are used.
 */
#include "ScalefunsettingForm.h"
#include "IconSet.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

#include "FunSettingWidgets.h"
#include "ScaleSettingRules.h"
#include "ZqCheckBox.h"
#include "ZqComboBox.h"
#include "ZqLineEdit.h"
#include "ZqSpinBox.h"

namespace {
// Lets the free helpers below translate through the form class's tr, which they could not call
// unqualified.
QString tr(const char *text)
{
    return ScalefunsettingForm::tr(text);
}

// Red text for the custom barcode legend and its decimals heading.
const char *const kRed = "color: rgb(255, 0, 0);";

// A label's text as the user reads it: no mark of a fine-tune field, no
// colon, no mnemonic sign.
QString readText(const char *text)
{
    // Traced: "* Tare:" loses the star to " Tare:", the colon to " Tare", and is trimmed to
    // "Tare".
    QString t = tr(text).trimmed();
    if (t.startsWith(QLatin1Char('*')))
        t.remove(0, 1);
    // A colon ends a label in English and, full width, in Chinese.
    if (t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A)))
        t.chop(1);
    // A doubled ampersand stands for one literal ampersand in label text, so "A && B" reads "A &
    // B"; a single ampersand is left in place.
    return t.replace(QLatin1String("&&"), QLatin1String("&")).trimmed();
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}
}

// Puts a frameless scroll area over the whole page and returns its contents widget, named after
// the area with "Contents" appended; that widget becomes the parent of the page's fields.
QWidget *ScalefunsettingForm::scrollPage(QWidget *page, const char *areaName, int minWidth, int minHeight)
{
    auto *area = new QScrollArea(page);
    area->setObjectName(QLatin1String(areaName));
    area->setGeometry(0, 0, 890, 621);
    area->setFrameShape(QFrame::NoFrame);
    auto *contents = new QWidget;
    contents->setObjectName(QLatin1String(areaName) + QLatin1String("Contents"));
    contents->setMinimumSize(minWidth, minHeight);
    contents->resize(890, 621);
    area->setWidget(contents);
    return contents;
}

void ScalefunsettingForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("Scalefunsetting"));
    // Every child below is placed by absolute coordinates inside this 1057 by 689 window; no
    // layout is used.
    dialog->resize(1057, 689);
    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(QFont::Normal);
    dialog->setFont(font);
    dialog->setWindowTitle(tr("Scale set function"));

    // Navigation column.
    struct Nav {
        QToolButton **button;
        const char *name, *text;
        int y, height;
    };
    const Nav navs[6] = {
        {&btnBasicSetting1, "btnBasicSetting1", QT_TRANSLATE_NOOP("Scalefunsetting", "Basic setting1"), 71, 40},
        {&btnBasicSetting2, "btnBasicSetting2", QT_TRANSLATE_NOOP("Scalefunsetting", "Basic setting2"), 150, 40},
        {&btnAdvanceFun, "btnAdvanceFun", QT_TRANSLATE_NOOP("Scalefunsetting", "Advanced function"), 216, 40},
        {&btnWeightUnit, "btnWeightUnit", QT_TRANSLATE_NOOP("Scalefunsetting", "Weight unit"), 287, 40},
        {&btnCustBar99, "btnCustBar99", QT_TRANSLATE_NOOP("Scalefunsetting", "Custom barcode"), 358, 50},
        {&btnSecurity, "btnSecurity", QT_TRANSLATE_NOOP("Scalefunsetting", "Security"), 429, 40},
    };
    for (const Nav &n : navs) {
        auto *b = new QToolButton(dialog);
        b->setObjectName(QLatin1String(n.name));
        b->setText(tr(n.text));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setGeometry(10, n.y, 152, n.height);
        *n.button = b;
    }
    auto *navLine = new QFrame(dialog);
    navLine->setObjectName(QStringLiteral("line"));
    navLine->setFrameShape(QFrame::VLine);
    navLine->setFrameShadow(QFrame::Sunken);
    navLine->setGeometry(160, 10, 5, 621);

    // Pages.
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(165, 10, 890, 621);
    const char *const pageNames[6] = {"page_BasicSetting1", "page_BasicSetting2", "page_AdvanceFun",
        "page_WeightUnit", "page_CustomBar", "Page_Security"};
    QWidget **pages[6] = {&page_BasicSetting1, &page_BasicSetting2, &page_AdvanceFun, &page_WeightUnit,
        &page_CustomBar, &Page_Security};
    // Indexed by page number, this holds the parent of each page's fields: the scroll contents,
    // except on the advanced page, whose fields sit on the page itself.
    QWidget *contents[6];
    for (int i = 0; i < 6; ++i) {
        *pages[i] = new QWidget;
        (*pages[i])->setObjectName(QLatin1String(pageNames[i]));
        // The page's own object name maps to its navigation text, so a setting shown by a whole
        // page, such as the weight unit mask tied to page_WeightUnit, gets a readable name.
        m_fieldNames.insert(QLatin1String(pageNames[i]), tr(navs[i].text));
        stackedWidget->addWidget(*pages[i]);
    }
    contents[0] = scrollPage(page_BasicSetting1, "scrollArea", 400, 500);
    contents[1] = scrollPage(page_BasicSetting2, "scrollArea_2", 890, 621);
    contents[2] = page_AdvanceFun;
    contents[3] = scrollPage(page_WeightUnit, "scrollAreaWeight", 890, 621);
    // scrollPage returns the contents, so the area is looked up by name; the dialog searches it
    // for the ChkWeight boxes.
    scrollAreaWeight = page_WeightUnit->findChild<QScrollArea *>(QStringLiteral("scrollAreaWeight"));
    contents[4] = scrollPage(page_CustomBar, "scrollArea_4", 890, 621);
    contents[5] = scrollPage(Page_Security, "scrollArea_5", 890, 621);

    // A field without a label of its own stands in a row after the one
    // that names it, under a column heading of its page.
    const char *const columnHeadings[6] = {nullptr, nullptr, nullptr, nullptr,
        QT_TRANSLATE_NOOP("Scalefunsetting", "Weight/Quantity Decimals"),
        QT_TRANSLATE_NOOP("Scalefunsetting", "Password")};
    // Per page, this holds the name of the labelled field at each y, for the unlabelled fields of
    // the same row; a row's labelled field must come first in the table, or the unlabelled one
    // gets an empty name.
    QHash<int, QString> rowNames[6];
    for (const FunSettingWidget &s : funSettingWidgets()) {
        QWidget *parent = contents[s.page];
        const QString name = QLatin1String(s.name);
        QString fieldName = s.text ? readText(s.text) : rowNames[s.page].value(s.y);
        if (s.text)
            rowNames[s.page].insert(s.y, fieldName);
        else if (columnHeadings[s.page])
            fieldName += QStringLiteral(", ") + tr(columnHeadings[s.page]);
        // The page is then appended, giving "X, Weight/Quantity Decimals (Custom barcode)", so a
        // message names the page the user must open.
        fieldName = QStringLiteral("%1 (%2)").arg(fieldName, tr(navs[s.page].text));
        // Fields stored by hand are found by their object name.
        m_fieldNames.insert(s.key ? QLatin1String(s.key) : name, fieldName);
        QWidget *field = nullptr;
        switch (s.kind) {
        case FunSettingWidget::Check: {
            auto *w = new ZqCheckBox(parent);
            // Weight unit check box texts are shown as written, without translation.
            w->setText(s.page == FunSettingWidget::WeightUnit ? QLatin1String(s.text) : tr(s.text));
            field = w;
            break;
        }
        case FunSettingWidget::Combo: {
            auto *w = new ZqComboBox(parent);
            for (const char *item : s.items)
                w->addItem(tr(item));
            // A negative default leaves the box with no entry selected.
            if (s.defaultValue < 0)
                w->setCurrentIndex(-1);
            field = w;
            break;
        }
        case FunSettingWidget::Spin: {
            auto *w = new ZqSpinBox(parent);
            const ScaleSettingRule *rule = ScaleSettingRules::find(QLatin1String(s.key));
            // The range comes from the rule of the same key, so a Spin entry needs a rule; it is
            // set before the value so the default is not clamped to an earlier range.
            w->setRange(rule->minimum, rule->maximum);
            w->setSingleStep(1);
            w->setValue(s.defaultValue);
            w->setFieldName(fieldName);
            field = w;
            break;
        }
        case FunSettingWidget::Edit: {
            // Its length bound is guarded with its validator (Scalefunsetting).
            field = new ZqLineEdit(parent);
            break;
        }
        }
        field->setObjectName(name);
        field->setGeometry(s.x, s.y, s.width, 30);
        if (s.toolTip)
            field->setToolTip(tr(s.toolTip));
        m_widgets.insert(name, field);

        if (s.kind != FunSettingWidget::Check && s.text) {
            // The label is 181 wide on the custom barcode page, 140 for fields right of x 400, and
            // otherwise up to 170 without passing the left edge; it ends 10 pixels before the
            // field, so x 120 gives width 110 at x 0.
            const int width = s.page == FunSettingWidget::CustomBar ? 181 : s.x > 400 ? 140 : qMin(170, s.x - 10);
            // The table may name the label; otherwise it is "lbl" followed by the field's name.
            QLabel *label = makeLabel(parent,
                s.labelName ? QLatin1String(s.labelName) : QLatin1String("lbl") + name, tr(s.text),
                QRect(s.x - 10 - width, s.y, width, 30));
            if (s.page != FunSettingWidget::CustomBar)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setWordWrap(true);
            // The buddy lets the label's mnemonic move the focus to the field.
            label->setBuddy(field);
            m_widgets.insert(label->objectName(), label);
        }
    }

    // Custom barcode legend.
    QWidget *bar = contents[FunSettingWidget::CustomBar];
    // Five rows of three legend texts, placed by legendY and legendX; entries without
    // QT_TRANSLATE_NOOP are not extracted for translation and show as written.
    static const char *const legend[5][3] = {
        {QT_TRANSLATE_NOOP("Scalefunsetting", "L: LF Code (6)"), QT_TRANSLATE_NOOP("Scalefunsetting", "I: Code (10)"),
            QT_TRANSLATE_NOOP("Scalefunsetting", "P: Total Price (7)")},
        {QT_TRANSLATE_NOOP("Scalefunsetting", "D: Department (3)"),
            QT_TRANSLATE_NOOP("Scalefunsetting", "U: Unit Price (7)"),
            QT_TRANSLATE_NOOP("Scalefunsetting", "R: Rebate (2)")},
        {QT_TRANSLATE_NOOP("Scalefunsetting", "W: Weight or Quantity (6)"),
            QT_TRANSLATE_NOOP("Scalefunsetting", "C: Check (1)"),
            QT_TRANSLATE_NOOP("Scalefunsetting", "0..9: Constant (3)")},
        {"A:3103WWW.WWW (1)", "B:93IIIII(1)", "Y:13YYMMDD(1)"},
        {"#,&,$,\u20ac,%,@,+ (2)", "T:PT(5)", QT_TRANSLATE_NOOP("Scalefunsetting", "J: Check 2(1)")},
    };
    static const int legendY[5] = {22, 50, 79, 108, 137};
    static const int legendX[3] = {121, 341, 511};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Named by row and column counted from 1, so row 0, column 2 is lblLegend13.
            QLabel *l = makeLabel(bar, QStringLiteral("lblLegend%1%2").arg(r + 1).arg(c + 1),
                tr(legend[r][c]), QRect(legendX[c], legendY[r], 210, 24));
            l->setStyleSheet(QLatin1String(kRed));
            m_widgets.insert(l->objectName(), l);
        }
    }
    // The decimals heading reuses the column heading that this page's unlabelled fields carry in
    // their names, so the message and the screen agree.
    QLabel *decimals = makeLabel(bar, QStringLiteral("lblDecimals"), tr(columnHeadings[FunSettingWidget::CustomBar]),
        QRect(610, 320, 240, 30));
    decimals->setStyleSheet(QLatin1String(kRed));
    decimals->setFont(QFont(QStringLiteral("Arial"), 10));
    m_widgets.insert(decimals->objectName(), decimals);

    // Security headings.
    QWidget *security = contents[FunSettingWidget::Security];
    m_widgets.insert(QStringLiteral("lblEnableLock"),
        makeLabel(security, QStringLiteral("lblEnableLock"), tr("Enable lock"), QRect(130, 30, 200, 30)));
    // Like the decimals heading, the Password heading shares its text with the names of the
    // security page's unlabelled fields.
    m_widgets.insert(QStringLiteral("lblPassword"),
        makeLabel(security, QStringLiteral("lblPassword"), tr(columnHeadings[FunSettingWidget::Security]),
            QRect(430, 30, 200, 30)));
    auto *securityLine = new QFrame(security);
    securityLine->setObjectName(QStringLiteral("line_2"));
    securityLine->setFrameShape(QFrame::HLine);
    securityLine->setFrameShadow(QFrame::Sunken);
    securityLine->setGeometry(100, 62, 500, 5);

    // Button bar.
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setTitle(QString());
    groupBox->setGeometry(0, 630, 1060, 60);
    struct Btn {
        QPushButton **button;
        const char *name, *text;
        QIcon icon;
    };
    // Array order sets the left-to-right order: button i sits at x 20 + 148 i, so Close, the
    // seventh, spans x 908 to 1038 in the 1060 wide bar.
    const Btn btns[7] = {
        {&btnSave, "btnSave", QT_TRANSLATE_NOOP("Scalefunsetting", "Save"), IconSet::icon(QStringLiteral("Images/SaveBtn.bmp"))},
        {&btnExport, "btnExport", QT_TRANSLATE_NOOP("Scalefunsetting", "Export"), QIcon()},
        {&btnImport, "btnImport", QT_TRANSLATE_NOOP("Scalefunsetting", "Import"), QIcon()},
        {&btnUpload, "btnUpload", QT_TRANSLATE_NOOP("Scalefunsetting", "Upload"), IconSet::icon(QStringLiteral("Images/UploadBtn.bmp"))},
        {&btnDownload, "btnDownload", QT_TRANSLATE_NOOP("Scalefunsetting", "Download"),
            IconSet::icon(QStringLiteral("Images/DownloadBtn.bmp"))},
        {&btnReset, "btnReset", QT_TRANSLATE_NOOP("Scalefunsetting", "Reset"), IconSet::icon(QStringLiteral("Images/comp23.bmp"))},
        {&btnClose, "btnClose", QT_TRANSLATE_NOOP("Scalefunsetting", "Close"),
            IconSet::icon(QStringLiteral("Images/ExitButton.bmp"))},
    };
    for (int i = 0; i < 7; ++i) {
        auto *b = new QPushButton(groupBox);
        b->setObjectName(QLatin1String(btns[i].name));
        b->setText(tr(btns[i].text));
        b->setIcon(btns[i].icon);
        b->setMinimumWidth(115);
        b->setGeometry(20 + i * 148, 12, 130, 36);
        // Without auto default, a focused button does not take Return; Return reaches the default
        // button the dialog sets, which is Save.
        b->setAutoDefault(false);
        // A click leaves the focus in the field being typed into: the
        // command checks it itself (Save, Download, Export say a refused
        // entry once and stop), and Close closes at the first click,
        // dropping the typing with the rest.
        b->setFocusPolicy(Qt::TabFocus);
        *btns[i].button = b;
    }
}
