/*
 * Builds, once, a table of records describing the widgets of six settings pages: check boxes,
 * combo boxes, spin boxes and line edits. Each record holds an object name, page, untranslated
 * text, settings key, default, list items, tool tip and position. One small helper per kind fills
 * the record in brace order, leaving the slots that kind does not use null or empty. build() lists
 * the fixed fields of the first three pages, then generates the repeated weight unit, custom
 * barcode and security fields in loops, taking the barcode keys from ScaleSettingRules.
 * funSettingWidgets() hands out the same table on every call.
 */
#include "FunSettingWidgets.h"

#include "ScaleSettingRules.h"

#include <QtGlobal>

namespace {
using W = FunSettingWidget;

// Makes a check box record with no label name, item list or tool tip. The bool default goes into
// the integer default slot as 0 or 1, and the width is 400 unless given.
W check(const char *name, W::Page page, const char *text, const char *key, bool def, int x, int y, int width = 400)
{
    return W{name, W::Check, page, text, nullptr, key, def, nullptr, {}, nullptr, x, y, width};
}

// Makes a combo box record and moves the item list into it. The tool tip and width come last,
// defaulting to none and 150, so an entry needing a width must also pass a tool tip or nullptr.
W combo(const char *name, W::Page page, const char *text, const char *labelName, const char *key, int def,
    std::vector<const char *> items, int x, int y, const char *toolTip = nullptr, int width = 150)
{
    return W{name, W::Combo, page, text, labelName, key, def, nullptr, std::move(items), toolTip, x, y, width};
}

// Makes a spin box record. Unlike combo, the tool tip comes before the position and has no
// default, so callers pass nullptr when there is none; the width defaults to 150.
W spin(const char *name, W::Page page, const char *text, const char *labelName, const char *key, int def,
    const char *toolTip, int x, int y, int width = 150)
{
    return W{name, W::Spin, page, text, labelName, key, def, nullptr, {}, toolTip, x, y, width};
}

// Makes a line edit record. Its default is text, so the integer default slot is 0, and the width
// must always be given because it precedes the text default.
W edit(const char *name, W::Page page, const char *text, const char *key, int x, int y, int width, const char *def)
{
    return W{name, W::Edit, page, text, nullptr, key, 0, def, {}, nullptr, x, y, width};
}

// Returns the records in page order. The literal list for the first three pages comes first, then
// the loops for weight units, custom barcodes and security, each appending to the end, so a
// record's place in the vector follows this sequence.
std::vector<W> build()
{
    const W::Page p0 = W::BasicSetting1, p1 = W::BasicSetting2, p2 = W::AdvanceFun, p3 = W::WeightUnit,
                  p4 = W::CustomBar, p5 = W::Security;
    // L and R are the x positions of the left and right columns on the first page; the last rows
    // of that page use literal x values of 190, 630 and 631 instead.
    const int L = 190, R = 632;
    // Shared by the two all by-weight and all by-piece label type combos. It lists D0 and D1
    // first, so its indices name different types than CboxDefaultLabel's A0-first list, where the
    // default index 6 is D0.
    const std::vector<const char *> labelTypes = {"D0", "D1", "A0", "A1", "B0", "B1", "C0", "C1", "E0", "E1"};
    // Every QT_TRANSLATE_NOOP text is stored untranslated under the context Scalefunsetting, so
    // whatever shows it must translate it with that context. Paper type keeps three dashed entries
    // so that Receipt paper stays at index 4. Hardware option passes its tool tip only so it can
    // pass a width of 291. Tool tips such as 0~110 or -8~8 only describe a range; nothing in this
    // table limits the spin boxes. The second page's check boxes step 30 down in two columns at x
    // 20 and 430.
    std::vector<W> v = {
        // Basic setting1: rows of a left and a right field.
        combo("CboxPaperType", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Paper type"), nullptr, "Paper type", 0,
            {QT_TRANSLATE_NOOP("Scalefunsetting", "Label paper"), "---------", "---------", "---------", QT_TRANSLATE_NOOP("Scalefunsetting", "Receipt paper")}, L, 15),
        combo("CboxDefaultLabel", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Default Label"), nullptr, "Label type", 6,
            {"A0", "A1", "B0", "B1", "C0", "C1", "D0", "D1", "E0", "E1"}, R, 15),
        spin("spinBoxBarType", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode type"), nullptr, "Barcode type", 0, "0~110", L, 60),
        spin("spinBoxPacktolance", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Package torlance"), nullptr, "Package torlance", 5, nullptr, R, 60),
        combo("cboxDateFmt", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Date format"), nullptr, "Date format", 1, {"DDMMYY", "MMDDYY", "YYMMDD"}, L, 100),
        combo("CboxYearfmt", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Year format"), nullptr, "Year format", 0, {"YY", "YYYY"}, R, 100),
        combo("CboxDecimalDigits", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Decimal Digits"), nullptr, "Decimal position", 2,
            {"0", "0.0", "0.00", "0.000"}, L, 140),
        combo("CboxTotalPricePrecision", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Total price precision"), nullptr, "Total price precision", 2,
            {QT_TRANSLATE_NOOP("Scalefunsetting", "Default"), "N.N0", "N.NN", "N.N", "N.0", "N.NN0"}, R, 140),
        spin("spinboxRounding", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Rounding"), nullptr, "Rounding", 5,
            QT_TRANSLATE_NOOP("Scalefunsetting", "1: 2.445->2.5&2.444->2.4\n"
              "2~4: Reserved\n"
              "5: 2.45->2.5&2.44->2.4\n"
              "6: 2.46->2.5&2.45->2.4\n"
              "7: 2.47->2.5&2.46->2.4\n"
              "8: 2.48->2.5&2.47->2.4\n"
              "9: 2.49->2.5&2.48->2.4\n"
              "10: All round off\n"
              "11: 1.00~1.24->1.00&1.25~1.74->1.50&1.75~2.0->2.00\n"
              "12~19: 2.4X->2.5 , X=(12~19)-10\n"
              "20: 2.41->2.5"),
            L, 180),
        combo("CboxBarPrintMethod", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode print method"), nullptr, "18-Barcode", 0,
            {"Width int 2/5", "Narrow int 2/5", "Ean128", "Narrow Ean128", "GS128", "code39", "upc-A", "upc-E"}, R,
            180),
        spin("spinboxMessage1", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Message 1"), nullptr, "Message1", 0, "0~197", L, 224),
        spin("spinboxMessage2", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Message 2"), nullptr, "Message2", 0, "0~197", R, 224),
        combo("CboxHardWareOption", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Hardware option"), nullptr, "Display darkness", 2,
            {QT_TRANSLATE_NOOP("Scalefunsetting", "Long screen, old keyboard, exit and print"), QT_TRANSLATE_NOOP("Scalefunsetting", "Long screen, old keyboard, not exit"),
                QT_TRANSLATE_NOOP("Scalefunsetting", "Long screen, new keyboard, exit and print"), QT_TRANSLATE_NOOP("Scalefunsetting", "Long screen, new keyboard, not Exit"),
                QT_TRANSLATE_NOOP("Scalefunsetting", "Square Screen, old Keyboard, exit and print"), QT_TRANSLATE_NOOP("Scalefunsetting", "Square screen, old keyboard, not exit"),
                QT_TRANSLATE_NOOP("Scalefunsetting", "Square screen, new keyboard, exit and print"), QT_TRANSLATE_NOOP("Scalefunsetting", "Square screen, new keyboard, not exit")},
            L, 270,
            QT_TRANSLATE_NOOP("Scalefunsetting", "0: Long screen, old keyboard, exit and print\n"
              "1: Long screen, old keyboard, not exit\n"
              "2: Long screen, new keyboard, exit and print\n"
              "3: Long screen, new keyboard, not Exit\n"
              "4: Square Screen, old Keyboard, exit and print\n"
              "5: Square screen, old keyboard, not exit\n"
              "6: Square screen, new keyboard, exit and print\n"
              "7: Square screen, new keyboard, not exit"),
            291),
        spin("spinboxCopies", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Copies"), "lblCopies", "Number of copies", 0, QT_TRANSLATE_NOOP("Scalefunsetting", "0:Close\nOthers: Copies"),
            R, 270),
        spin("spinboxBrightLevel", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Backlight brightness  level"), nullptr, "LcdBackGround", 0,
            QT_TRANSLATE_NOOP("Scalefunsetting", "0:Full bright \n4:darkest"), L, 310),
        combo("CboxAllowPrintZeroWeight", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Allow print zero weight"), nullptr, "Allow print zero weight", 1,
            {QT_TRANSLATE_NOOP("Scalefunsetting", "Manual print"), QT_TRANSLATE_NOOP("Scalefunsetting", "No print"), QT_TRANSLATE_NOOP("Scalefunsetting", "Auto print")}, R, 310),
        spin("spinboxSleepTimes", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Sleep time(Minute)"), nullptr, "Sleep Times", 0,
            QT_TRANSLATE_NOOP("Scalefunsetting", "0:Close\nOthers: Sleep time"), L, 350),
        combo("CboxTicketAlign", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Ticket && PLU name align type"), "lblTicketAlign", "Tick Align", 0,
            {QT_TRANSLATE_NOOP("Scalefunsetting", "Left"), QT_TRANSLATE_NOOP("Scalefunsetting", "Middle"), QT_TRANSLATE_NOOP("Scalefunsetting", "Right")}, R, 350),
        spin("spinboxSaleDataAdjust", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Sale date adjust"), "label_18", "Sale date adjust", 0, nullptr, L,
            390),
        check("ChkEnabledLabeltype", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Enable by-weight && by-piece label type"), "Enable LabelType", false, 50,
            438),
        check("ChkBarcodeType", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "Enable by-weight && by-piece barcode type"), "Enable BarCodeType", false, 500,
            438),
        combo("CboxWeightLabeltype", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "All by-weight label type"), nullptr, nullptr, -1, labelTypes, 190, 490),
        spin("SpinboxWeightBarType", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "All weighing barcode type"), nullptr, "All PLU Barcode Type", 0,
            "0~110", 631, 500),
        combo("CboxPCSLabeltype", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "All by piece label type "), nullptr, nullptr, -1, labelTypes, 190, 530),
        spin("spinBoxPcsBarType", p0, QT_TRANSLATE_NOOP("Scalefunsetting", "All by-piece barcode type "), nullptr, "All PCS BarCodeType", 0,
            "0~110", 630, 540),

        // Basic setting2: two columns of check boxes.
        check("ChkPrintWeightUnitPrice", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print weight unit of unit price"), "Print weight unit of unit price",
            true, 20, 20),
        check("ChkPrintBackground", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print background"), "Print Background", true, 430, 20),
        check("ChkPrintRebateMark", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print discount mark line"), "Print rebate mark", false, 20, 50),
        check("ChkUseExtHotkey", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Use extended hotkey"), "Use extended hotkey", true, 430, 50),
        check("ChkPrintQuantity", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print quantity"), "Print quantity", false, 20, 80),
        check("ChkPrintTime", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print time"), "Print Time", false, 430, 80),
        check("ChkAutoAdjustPluName", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Auto adjust PLU name"), "Auto Name Width", false, 20, 110),
        check("ChkPrintWeightUnit", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print weight unit of weight"), "Print weight unit of weight", true, 430, 110),
        check("ChkLockPrice", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Lock price"), "Lock price", false, 20, 140),
        check("ChkUseOriginalPriceInBar", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Use original price in barcode"), "Use original price", false, 430, 140),
        check("ChkNewShelftime", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Use new shelf time mode"), "Use new shelf mode", false, 20, 170),
        check("ChkAntiwind", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Anti-wind"), "Anti-wind", true, 430, 170),
        check("ChkMessage2", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Use message 2"), "Use Message2", false, 20, 200),
        check("ChkTotalPriceDiscount", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Total price discount"), "Total price discount", false, 430, 200),
        check("ChkNoPrintEan13bar", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "No print EAN-13 barcode"), "Prohibit printing EAN-13 code", false, 20, 230),
        check("ChkboxDiscountPluToDept23", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Discount PLU belongs to Department23"), "Rebate to 23 department",
            false, 430, 230),
        check("ChkNoPrintAfterPriceChange", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "No print after price change"), "Non print after enter price", false,
            20, 260),
        check("ChkUseExtendedShelftime", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Use extended shelf time"), "Use Ext Shelf Time", false, 430, 260),
        check("ChkPaperPickingDetect", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Power-on paper picking detect by default "), "Power on PaperCoverPrn",
            true, 20, 290),
        check("ChkAllowPrintZeroPrice", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Allow print zero price"), "Allow zero price Rejigger", true, 430, 290),
        check("ChkDispUnitItem", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "show unit in total price && unit price column"), "DispUnitItem", false, 20, 320),
        check("ChkAutoPrintDefault", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "power-on auto print by default"), "Power on Auto Print", false, 430, 320),
        check("ChkChangePrice", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Long press [Price] to enable permanently change price"), "Long Press ChangePrice",
            false, 20, 360, 700),
        check("ChkSYS_66_12", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Close permanently change price"), "ChkSYS_66_12", false, 20, 400),
        check("ChkSYS_66_34", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Close allow specify total Sales"), "ChkSYS_66_34", false, 430, 400, 270),
        check("ChkSYS_66_56", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Close print zero weight price label "), "ChkSYS_66_56", false, 20, 430),
        check("ChkSYS_66_78", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Scale send weight from serial port"), "ChkSYS_66_78", false, 430, 430, 270),
        check("ChkSYS_67_12", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "close print price Prefix on label"), "ChkSYS_67_12", false, 20, 460),
        check("ChkSYS_67_34", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Press Number + Total price and print"), "ChkSYS_67_34", false, 430, 460),
        check("ChkSYS_67_56", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Label print month in English abbreviations "), "ChkSYS_67_56", false, 20, 490),
        check("ChkSYS_67_78", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Price by auto transformation from KG to 500g"), "ChkSYS_67_78", false, 430, 490),
        check("ChkSYS_68_12", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Print custom ticket content"), "ChkSYS_68_12", false, 20, 520),
        check("ChkSYS_68_34", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "100 times the weight in the barcode"), "ChkSYS_68_34", false, 430, 520),
        check("ChkSYS_68_56", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Turn off display time"), "ChkSYS_68_56", false, 20, 550),
        check("ChkSYS_68_78", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Turn off the function of  ticket accumulation"), "ChkSYS_68_78", false, 430, 550),
        check("ChkUpdatePCTime", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "Update with computer time"), "Update time", true, 710, 420, 170),
        check("ChkNoGapLabel", p1, QT_TRANSLATE_NOOP("Scalefunsetting", "No gap label"), "No gap label", false, 710, 450, 170),

        // Advanced function.
        spin("spinboxPrintSpeed", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "Print speed:"), nullptr, "Print speed", 0,
            QT_TRANSLATE_NOOP("Scalefunsetting", "0:Fastest\n1\n2\n3\n4\n5\n6\n7:Slowest"), 150, 18),
        spin("spinBoxExitPaper", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "*Paper exit position fine-tune"), nullptr, "Back step", 0, "0~96", 556,
            18),
        spin("spinBoxAlignPaper", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "Align paper"), nullptr, "Align", 0, "-8~8", 150, 57),
        combo("CboxPrintDirection", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "Print direction"), nullptr, "Print direction", 0, {"0", "90", "180", "270"},
            556, 60),
        combo("CboxAccountType", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "Account type"), nullptr, "Account type", 0,
            {QT_TRANSLATE_NOOP("Scalefunsetting", "Total price"), QT_TRANSLATE_NOOP("Scalefunsetting", "Total weight"), QT_TRANSLATE_NOOP("Scalefunsetting", "quantity")}, 556, 100),
        spin("spinBoxHoriOffset", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "*Horizontal offset"), nullptr, "Horizontal offset", 0, "0~16", 150, 107),
        spin("spinboxPrintingDensity", p2, QT_TRANSLATE_NOOP("Scalefunsetting", "Printing density"), "lblPrintingDensity", "Heat time", -6,
            nullptr, 150, 148),
    };

    // Weight unit: bit n of the unit mask for ChkWeight<n>, five to a row.
    static const char *const units[13] = {"g", "10g", "100g", "kg", "oz", "lb", "50g", "500g", "600g", "pcs(g)",
        "pcs(kg)", "pcs(oz)", "pcs(lb)"};
    // The object names follow the unit index, so ChkWeight<n> is the box for units[n].
    static const char *const unitNames[13] = {"ChkWeight0", "ChkWeight1", "ChkWeight2", "ChkWeight3", "ChkWeight4",
        "ChkWeight5", "ChkWeight6", "ChkWeight7", "ChkWeight8", "ChkWeight9", "ChkWeight10", "ChkWeight11",
        "ChkWeight12"};
    // Five columns, 151 apart.
    static const int unitX[5] = {30, 181, 332, 483, 634};
    static const int unitY[3] = {24, 70, 118};
    // n % 5 picks the column and n / 5 the row, so n = 12, pcs(lb), lands at x 332, y 118 on the
    // third row. These boxes carry no settings key, unlike the other check boxes, and start
    // unchecked at width 140.
    for (int n = 0; n < 13; ++n)
        v.push_back(check(unitNames[n], p3, units[n], nullptr, false, unitX[n % 5], unitY[n / 5], 140));

    // Custom barcode: format and decimals of barcode 99 and 101 to 110, in
    // the order the checks on Save run.
    static const int order[11] = {99, 101, 103, 102, 104, 105, 106, 107, 110, 108, 109};
    // Kept in the same sequence as order, so entry i of each array belongs to barcode order[i];
    // reordering one array means reordering all four.
    static const char *const formatNames[11] = {"edtBar99", "edtBar101", "edtBar103", "edtBar102", "edtBar104",
        "edtBar105", "edtBar106", "edtBar107", "edtBar110", "edtBar108", "edtBar109"};
    static const char *const formatTexts[11] = {QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 99 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 101 format"),
        QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 103 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 102 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 104 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 105 format"),
        QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 106 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 107 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 110 format"), QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 108 format"),
        QT_TRANSLATE_NOOP("Scalefunsetting", "Barcode 109 format")};
    static const char *const decimalNames[11] = {"spinBox99", "spinBox101", "spinBox103", "spinBox102", "spinBox104",
        "spinBox105", "spinBox106", "spinBox107", "spinBox110", "spinBox108", "spinBox109"};
    // The keys are those of the field rules: barcode N and its decimals.
    auto rule = [](int barcode) { return ScaleSettingRules::find(QStringLiteral("Barcode%1").arg(barcode)); };
    // Appends all eleven format edits before any decimals spin box, so the table holds the edits
    // in order sequence and then the spins in that same sequence.
    for (int i = 0; i < 11; ++i) {
        // Barcode 99 takes y 200, the place barcode 100 would take, and 101 to 110 step down by
        // 30: 101 at 230, 105 at 350, 110 at 500. On screen they therefore appear in number order,
        // not in the order sequence.
        const int y = order[i] == 99 ? 200 : 200 + 30 * (order[i] - 100);
        // The result of rule() is used directly, so ScaleSettingRules must hold a Barcode<N> rule
        // for each of the eleven numbers. Each edit starts empty at x 210 and is 320 wide.
        v.push_back(edit(formatNames[i], p4, formatTexts[i], rule(order[i])->key, 210, y, 320, ""));
    }
    for (int i = 0; i < 11; ++i) {
        const int y = order[i] == 99 ? 200 : 200 + 30 * (order[i] - 100);
        // Each decimals spin box shares its row with the format edit, has no text or tool tip, and
        // takes its key from the same rule's decimalsKey.
        v.push_back(spin(decimalNames[i], p4, nullptr, nullptr, rule(order[i])->decimalsKey, 0, nullptr, 538, y, 42));
    }

    // Security: a lock box and, for the first six, its password.
    struct Lock {
        // box and key belong to the lock's check box; edit and pwdKey belong to its password edit
        // and are null when the lock has none.
        const char *box, *text, *key, *edit, *pwdKey;
    };
    static const Lock locks[7] = {
        {"chkLockSystem", QT_TRANSLATE_NOOP("Scalefunsetting", "Lock system function"), "Lock system function", "edtLockSystemPwd",
            "UnLock system password"},
        {"ChkLockAccount", QT_TRANSLATE_NOOP("Scalefunsetting", "Lock account function"), "Lock account function", "edtLockAccount",
            "UnLock account password"},
        {"ChkLockPLU", QT_TRANSLATE_NOOP("Scalefunsetting", "Lock PLU button"), "Lock PLU edit function", "edtLockPlU", "UnLock PLU edit password"},
        {"ChkLockDiscount", QT_TRANSLATE_NOOP("Scalefunsetting", "Lock discount button"), "Lock discount function", "edtLockDiscount",
            "UnLock discount password"},
        {"ChkLockChangePrice", QT_TRANSLATE_NOOP("Scalefunsetting", "Lock change price button"), "Lock change price function", "edtLockChangePrice",
            "UnLock change price password"},
        {"ChkLockTare", QT_TRANSLATE_NOOP("Scalefunsetting", "Lock tare button"), "Lock tare function", "edtLockTare", "UnLock tare password"},
        {"ChkOnlyPLUKey", QT_TRANSLATE_NOOP("Scalefunsetting", "only hotkeys can be used"), "Only PluKey can be used", nullptr, nullptr},
    };
    for (int i = 0; i < 7; ++i) {
        // Rows lie 43 apart from y 82, so the seventh lock sits at y 340.
        const int y = 82 + 43 * i;
        v.push_back(check(locks[i].box, p5, locks[i].text, locks[i].key, false, 120, y, 280));
        // Only locks with an edit name get a password edit beside the box, at x 430 and 90 wide,
        // each with the same default text. The last lock adds only its check box, so this loop
        // appends thirteen records.
        if (locks[i].edit)
            v.push_back(edit(locks[i].edit, p5, nullptr, locks[i].pwdKey, 430, y, 90, "4725"));
    }
    // Returned by value; funSettingWidgets keeps the single copy that callers see.
    return v;
}
}

const std::vector<FunSettingWidget> &funSettingWidgets()
{
    // Built on the first call only. C++11 makes this static's initialisation happen once even
    // under concurrent first calls, and the returned reference stays valid for the rest of the
    // program.
    static const std::vector<FunSettingWidget> table = build();
    return table;
}
