/*
 * Constructs the setting-bound combo box; its key handling comes from SettingKey<int>.
 */
#include "ZqComboBox.h"

ZqComboBox::ZqComboBox(QWidget *parent)
    : QComboBox(parent)
{
}
