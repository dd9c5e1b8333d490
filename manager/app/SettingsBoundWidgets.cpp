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

void SettingsBoundWidgets::load(QWidget *root, ZQConfig *store)
{
    forBound<ZqComboBox>(root, [store](ZqComboBox *w) {
        w->setCurrentIndex(ZQConfig::toInt(store->value(kDefault, w->flag(), w->defaultValue())));
    });
    forBound<ZqCheckBox>(root, [store](ZqCheckBox *w) {
        w->setChecked(ZQConfig::toBool(store->value(kDefault, w->flag(), w->defaultValue())));
    });
    forBound<ZqSpinBox>(root, [store](ZqSpinBox *w) {
        w->setValue(ZQConfig::toInt(store->value(kDefault, w->flag(), w->defaultValue())));
    });
    forBound<ZqLineEdit>(root, [store](ZqLineEdit *w) {
        w->setText(store->value(kDefault, w->flag(), w->defaultText()).toString());
    });
}

void SettingsBoundWidgets::save(QWidget *root, ZQConfig *store)
{
    forBound<ZqComboBox>(root, [store](ZqComboBox *w) { store->setValue(kDefault, w->flag(), w->currentIndex()); });
    forBound<ZqCheckBox>(root, [store](ZqCheckBox *w) { store->setValue(kDefault, w->flag(), w->isChecked()); });
    forBound<ZqSpinBox>(root, [store](ZqSpinBox *w) { store->setValue(kDefault, w->flag(), w->value()); });
    forBound<ZqLineEdit>(root, [store](ZqLineEdit *w) { store->setValue(kDefault, w->flag(), w->text()); });
}
