#pragma once
#include <vector>

// One settings-bound widget of the scale function settings dialog: where the
// form puts it, what it shows, and the key of group Default with the default
// that the dialog binds it to. Texts are untranslated source texts of the
// dialog's translation context.
struct FunSettingWidget {
    enum Kind { Check, Combo, Edit, Spin };
    enum Page { BasicSetting1, BasicSetting2, AdvanceFun, WeightUnit, CustomBar, Security };

    const char *name;
    Kind kind;
    Page page;
    const char *text;        // the label's text, or the check box's own text
    const char *labelName;   // object name of the label; null: "lbl" + name
    const char *key;         // null: the dialog stores this one by hand
    int defaultValue;        // bool, index or value
    const char *defaultText; // line edits
    std::vector<const char *> items; // combo boxes; ranges and lengths come from the field rules
    const char *toolTip;     // lines separated by '\n'
    int x;
    int y;
    int width;
};

// Every settings-bound widget of the dialog, in the order the form creates them.
const std::vector<FunSettingWidget> &funSettingWidgets();
