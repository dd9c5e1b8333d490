/*
 * Constructs the setting-bound line edit; its key handling comes from SettingKey<QString>.
 */
#include "ZqLineEdit.h"

ZqLineEdit::ZqLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}
