/*
 * Constructs the setting-bound check box; its key handling comes from SettingKey<bool>.
 */
#include "ZqCheckBox.h"

ZqCheckBox::ZqCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}
