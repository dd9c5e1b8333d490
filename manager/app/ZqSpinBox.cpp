/*
 * Constructs the setting-bound spin box on StrictSpinBox; its key handling comes from
 * SettingKey<int>.
 */
#include "ZqSpinBox.h"

ZqSpinBox::ZqSpinBox(QWidget *parent)
    : StrictSpinBox(parent)
{
}
