#pragma once
#include <QCheckBox>

#include "SettingKey.h"

// A QCheckBox bound to a key of group Default; the scale function settings
// dialog loads and saves it generically.
class ZqCheckBox : public QCheckBox, public SettingKey<bool>
{
    Q_OBJECT
    Q_PROPERTY(QString Flag READ flag WRITE setFlag DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit ZqCheckBox(QWidget *parent = nullptr);
};
