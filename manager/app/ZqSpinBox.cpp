#include "ZqSpinBox.h"

ZqSpinBox::ZqSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}
