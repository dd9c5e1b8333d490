#pragma once
#include <QString>

// The key of group Default that a settings-bound widget shows, with the
// value the widget takes when the key is missing.
template <typename T>
class SettingKey
{
public:
    QString flag() const { return m_flag; }
    void setFlag(const QString &flag) { m_flag = flag; }
    T defaultValue() const { return m_default; }
    void bind(const QString &key, const T &defaultValue)
    {
        m_flag = key;
        m_default = defaultValue;
    }

private:
    QString m_flag;
    T m_default {};
};
