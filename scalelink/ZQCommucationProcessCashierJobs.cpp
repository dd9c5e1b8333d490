// Cashier passwords (job 39).
#include "ZQCommucationProcess.h"

#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

QJsonArray ZQCommucationProcess::readVendorPasswords(QSqlDatabase db)
{
    QJsonArray rows;
    if (!db.isValid() || (!db.isOpen() && !db.open()))
        return rows;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM venderInfo")))
        return rows;
    while (q.next()) {
        rows.append(QJsonObject{{QStringLiteral("Password"), q.value(QStringLiteral("Password")).toString()},
                                {QStringLiteral("Vender"), q.value(QStringLiteral("Name")).toString()}});
    }
    return rows;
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
