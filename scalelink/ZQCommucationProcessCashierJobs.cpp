// Cashier passwords (job 39).
#include "ZQCommucationProcess.h"

#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool ZQCommucationProcess::readVendorPasswords(QSqlDatabase db, QJsonArray *rows, QSqlError *error)
{
    *rows = QJsonArray();
    // A table that could not be read is no empty table: sending nothing
    // would leave the scale's cashiers as they were, unsaid.
    const auto failed = [&](const QSqlError &why) {
        *rows = QJsonArray();
        if (error)
            *error = why;
        return false;
    };
    if (!db.isValid())
        return failed(db.lastError());
    if (!db.isOpen() && !db.open())
        return failed(db.lastError());
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM venderInfo")))
        return failed(q.lastError());
    while (q.next()) {
        rows->append(QJsonObject{{QStringLiteral("Password"), q.value(QStringLiteral("Password")).toString()},
                                 {QStringLiteral("Vender"), q.value(QStringLiteral("Name")).toString()}});
    }
    // A read that broke off mid-table ends next() as the last row does.
    if (q.lastError().isValid())
        return failed(q.lastError());
    return true;
}

int ZQCommucationProcess::downloadVendorPasswords(int handle)
{
    if (m_vendorPasswords.isEmpty() || !m_entries.zqscaleDownLoadVenderPassWord)
        return 0;
    const QByteArray text = jsonText(m_vendorPasswords);
    noteBegin(ScaleChanges::CashierPasswords, 1);
    const int r = m_entries.zqscaleDownLoadVenderPassWord(handle, text.constData());
    if (!noteCall(r >= 0, r, 1, tr("Download Vender Password fail")))
        return -1;
    return 0;
}
