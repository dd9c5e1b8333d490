#pragma once
#include <QLineEdit>

#include "SettingKey.h"

// A QLineEdit bound to a key of group Default; the scale function settings
// dialog loads and saves it generically.
class ZqLineEdit : public QLineEdit, public SettingKey<QString>
{
    Q_OBJECT
    Q_PROPERTY(QString Flag READ flag WRITE setFlag DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit ZqLineEdit(QWidget *parent = nullptr);
    QString defaultText() const { return defaultValue(); }
};
