#pragma once
#include <QString>
#include <exception>

// Failure of the workbook code: carries the text shown to the user.
class XlsError : public std::exception
{
public:
    explicit XlsError(const QString &message) : m_message(message), m_utf8(message.toUtf8()) {}
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // "0x%x 记录无效": a record whose body does not fit its kind.
    static XlsError invalidRecord(quint16 id)
    {
        return XlsError(QStringLiteral("0x") + QString::number(id, 16).toUpper() + QStringLiteral(" 记录无效"));
    }
    static XlsError badFile() { return XlsError(QStringLiteral("读取记录失败. 文件无效")); }
    static XlsError readError() { return XlsError(QStringLiteral("读取记录出错")); }

private:
    QString m_message;
    QByteArray m_utf8;
};
