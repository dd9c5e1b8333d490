#pragma once
#include <QString>
#include <QStringList>

#include <vector>

class SettingsStore;

// What one field of the scale function settings accepts. The same rule holds
// for what the user types and for every value that reaches the field from
// elsewhere (a settings file, SYSTEM.CFG, the scale), so that what the field
// shows is what the parameter block sends.
struct ScaleSettingRule {
    enum Kind {
        Choice,        // the index of a list entry, minimum..maximum
        Number,        // a whole number, minimum..maximum
        Password,      // exactly four digits: the block carries them as packed BCD
        BarcodeFormat, // a custom barcode format the scale prints as typed
        LabelTypeName, // empty or the name of a label type
        UnitMask       // any whole number; bits 0..12 are the weight units
    };

    const char *key;  // in group Default
    Kind kind;
    int minimum;
    int maximum;
    const char *decimalsKey; // BarcodeFormat: the key of its weight decimals

    // The longest text the field takes; 0 for fields that are no text.
    int maxLength() const;
    // The characters a text field takes, as a regular expression; empty for
    // fields that are no text.
    QString pattern() const;
    // True when the value, as the settings store holds it, fits the field.
    // A format is checked here for its characters and length only; its
    // fields are walked by ScaleSettingRules::refusedKeys with its decimals.
    bool accepts(const QString &value) const;
};

// The rules of every field of the scale function settings but the check
// boxes: any stored text is a checked or an unchecked box, read the same way
// by the dialog and by the parameter block.
class ScaleSettingRules
{
public:
    static const std::vector<ScaleSettingRule> &all();
    // The rule of a key of group Default, or null when no field limits it.
    static const ScaleSettingRule *find(const QString &key);

    // A whole number as the settings store reads it (blanks around it
    // allowed, the unsigned form of a negative number read as that number);
    // false for any other text and for numbers beyond 32 bits.
    static bool toInt(const QString &text, int *value);

    // The keys of group Default whose stored value breaks the rule of its
    // field, in the order of the rules; a missing key breaks none. A custom
    // barcode format is walked with its stored decimals.
    static QStringList refusedKeys(const SettingsStore &store);
};
