#pragma once
#include "StrictSpinBox.h"

#include "SettingKey.h"

// A spin box bound to a key of group Default; the scale function settings
// dialog loads and saves it generically.
class ZqSpinBox : public StrictSpinBox, public SettingKey<int>
{
    Q_OBJECT
    Q_PROPERTY(QString Flag READ flag WRITE setFlag DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit ZqSpinBox(QWidget *parent = nullptr);
};
