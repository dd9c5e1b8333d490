#pragma once
#include <QComboBox>

#include "SettingKey.h"

// A QComboBox bound to a key of group Default; the scale function settings
// dialog loads and saves it generically.
class ZqComboBox : public QComboBox, public SettingKey<int>
{
    Q_OBJECT
    Q_PROPERTY(QString Flag READ flag WRITE setFlag DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit ZqComboBox(QWidget *parent = nullptr);
};
