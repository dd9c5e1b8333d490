#pragma once
#include <QCoreApplication>
#include <QString>
#include <exception>

// Failure of the workbook code: carries the text shown to the user, in the
// interface's language (XlsError::tr at the place it is raised).
class XlsError : public std::exception
{
    Q_DECLARE_TR_FUNCTIONS(XlsError)

public:
    explicit XlsError(const QString &message) : m_message(message), m_utf8(message.toUtf8()) {}
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // A record whose body does not fit its kind (the id in upper-case hex).
    static XlsError invalidRecord(quint16 id)
    {
        return XlsError(tr("Record 0x%1 is not valid.").arg(QString::number(id, 16).toUpper()));
    }
    static XlsError badFile() { return XlsError(tr("A record could not be read: the file is not valid.")); }
    static XlsError readError() { return XlsError(tr("A record could not be read.")); }
    static XlsError duplicateRow() { return XlsError(tr("A row has more than one ROW record.")); }
    static XlsError stopped() { return XlsError(tr("Reading the workbook was stopped.")); }

private:
    QString m_message;
    QByteArray m_utf8;
};
