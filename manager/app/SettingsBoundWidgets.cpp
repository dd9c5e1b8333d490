/*
 * Moves values between the Default group of a ZQConfig and the keyed widgets found under a root.
 * forBound visits each child of one widget class whose flag is not empty. load puts each key's
 * stored value, or the widget's default, into the widget, and save writes each widget's state
 * back.
 */
#include "SettingsBoundWidgets.h"

#include <QWidget>

#include "ZQConfig.h"
#include "ZqCheckBox.h"
#include "ZqComboBox.h"
#include "ZqLineEdit.h"
#include "ZqSpinBox.h"

namespace {
const QString kDefault = QStringLiteral("Default");

template <typename W, typename F>
void forBound(QWidget *root, F f)
{
    const QList<W *> widgets = root->findChildren<W *>();
    for (W *w : widgets) {
        if (!w->flag().isEmpty())
            f(w);
    }
}
}

void SettingsBoundWidgets::load(QWidget *root, ZQConfig *store, const QSet<QString> &refused)
{
    auto read = [store, &refused](const QString &key, const QVariant &defaultValue) {
        // A refused key skips the store and yields the widget's own default.
        return refused.contains(key) ? defaultValue : store->value(kDefault, key, defaultValue);
    };
    forBound<ZqComboBox>(root, [&read](ZqComboBox *w) {
        w->setCurrentIndex(ZQConfig::toInt(read(w->flag(), w->defaultValue())));
    });
    forBound<ZqCheckBox>(root, [&read](ZqCheckBox *w) {
        w->setChecked(ZQConfig::toBool(read(w->flag(), w->defaultValue())));
    });
    forBound<ZqSpinBox>(root, [&read](ZqSpinBox *w) {
        w->setValue(ZQConfig::toInt(read(w->flag(), w->defaultValue())));
    });
    // Line edits take their default from defaultText, where the other classes use defaultValue.
    forBound<ZqLineEdit>(root, [&read](ZqLineEdit *w) { w->setText(read(w->flag(), w->defaultText()).toString()); });
}

void SettingsBoundWidgets::save(QWidget *root, ZQConfig *store)
{
    // Combo boxes are stored by index, not by text, matching load's setCurrentIndex.
    forBound<ZqComboBox>(root, [store](ZqComboBox *w) { store->setValue(kDefault, w->flag(), w->currentIndex()); });
    forBound<ZqCheckBox>(root, [store](ZqCheckBox *w) { store->setValue(kDefault, w->flag(), w->isChecked()); });
    forBound<ZqSpinBox>(root, [store](ZqSpinBox *w) { store->setValue(kDefault, w->flag(), w->value()); });
    forBound<ZqLineEdit>(root, [store](ZqLineEdit *w) { store->setValue(kDefault, w->flag(), w->text()); });
}
