// Function parameters up (job 18) and down (job 19) with the custom barcodes,
// the weight-unit names and the exchange rate.
#include "ZQCommucationProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

#include "LinkError.h"
#include "LinkHost.h"
#include "LocalText.h"
#include "OneLineText.h"
#include "LongFrame.h"
#include "PendingSettings.h"
#include "ScaleFrameSend.h"
#include "ScaleParamBlock.h"
#include "ScaleSettingRules.h"
#include "SettingsStore.h"
#include "ShortFrame.h"

int ZQCommucationProcess::uploadParameters(int handle)
{
    SettingsStore *store = hostSettings();
    if (!store || !m_entries.zqscaleUploadData) {
        emit updateStatus(true, tr("Upload Scale Config fail"));
        return -1;
    }
    uint8_t request[ShortFrame::Size];
    ShortFrame::build(request, 0x6C, 0, nullptr, 0);
    std::memset(m_answerBuffer, 0, sizeof m_answerBuffer);
    const int result = sendScaleFrame(m_entries, handle, m_protocol, request, m_answerBuffer);
    if (result < 0) {
        reportFailure(tr("Upload Scale Config fail"), result);
        return -1;
    }
    const int payloadAt = m_protocol == 1 ? int(LongFrame::PayloadOffset) : int(ShortFrame::PayloadOffset);
    // A value its field would not take (a password that is no four digits,
    // a number out of its range) keeps the stored one and is named.
    PendingSettings read(store);
    decodeScaleParams(&read, m_answerBuffer + payloadAt);
    const QStringList refused = read.commit();
    m_settingsTaken = true;
    if (!refused.isEmpty()) {
        emit updateStatus(true, tr("These settings of the scale do not fit their fields and were not taken: %1")
                                    .arg(refused.join(QStringLiteral(", "))));
        return -1;
    }
    return 0;
}

int ZQCommucationProcess::downloadParameters(int handle, bool factory)
{
    emit updateStatus(false, tr("Download Scale Config"));
    emit updateStatusResult(1, 19);
    // A stored value its field would not show as the scale gets it (a
    // settings file edited by hand, a format the scale cannot print) stops
    // the download before anything is sent.
    SettingsStore *stored = hostSettings();
    const QStringList refused = stored ? ScaleSettingRules::refusedKeys(*stored) : QStringList();
    for (const QString &key : refused) {
        const ScaleSettingRule *rule = ScaleSettingRules::find(key);
        emit updateStatus(true, rule->kind == ScaleSettingRule::BarcodeFormat
                ? tr("The format of %1 cannot be sent to the scale").arg(key)
                : tr("The value of %1 cannot be sent to the scale").arg(key));
    }
    if (!refused.isEmpty()) {
        emit updateStatusResult(-1, 19);
        return -1;
    }
    int result = LinkError::Unbound;
    noteBegin(ScaleChanges::Parameters, 1);
    if (SettingsStore *store = hostSettings()) {
        uint8_t frame[ShortFrame::Size] = {0};
        encodeScaleParams(store, factory, frame);
        result = sendScaleFrame(m_entries, handle, m_protocol, frame);
    }
    if (!noteCall(result >= 0, result, 1, tr("Download Scale Config fail"))) {
        emit updateStatusResult(-1, 19);
        return -1;
    }
    // The custom barcodes are part of the parameters: the step ends only
    // when they reached the scale too.
    if (downloadCustomBarcodes(handle) < 0) {
        emit updateStatusResult(-1, 19);
        return -1;
    }
    emit updateStatusResult(0, 19);
    emit updateStatus(false, tr("Download Scale Config Finsh"));
    return 0;
}

QJsonArray ZQCommucationProcess::customBarcodeArray(SettingsStore *config)
{
    QJsonArray array;
    const QString group = QStringLiteral("Default");
    for (int n = 101; n <= 110; ++n) {
        const QString format = config->stringValue(group, QStringLiteral("Barcode%1").arg(n));
        array.append(QJsonObject{{QStringLiteral("BarFormat"), format},
                                 {QStringLiteral("BarID"), n},
                                 {QStringLiteral("BarKind"), format.size()},
                                 {QStringLiteral("OffsetLen"), config->intValue(group, QStringLiteral("weightDecimals%1").arg(n), 0)}});
    }
    return array;
}

int ZQCommucationProcess::downloadCustomBarcodes(int handle)
{
    int result = LinkError::Unbound;
    noteBegin(ScaleChanges::CustomBarcodes, 1);
    SettingsStore *store = hostSettings();
    if (store && m_entries.zqscaleDownLoadCustomBar) {
        const QByteArray text = jsonText(customBarcodeArray(store));
        result = m_entries.zqscaleDownLoadCustomBar(handle, text.constData());
    }
    if (!noteCall(result >= 0, result, 1, tr("DownLoad CustomBar Fail")))
        return -1;
    return 0;
}

int ZQCommucationProcess::downloadWeightUnits(int handle)
{
    emit updateStatusResult(1, 23);
    int result = LinkError::Unbound;
    noteBegin(ScaleChanges::WeightUnits, 1);
    SettingsStore *store = hostSettings();
    if (store && m_entries.zqscaleDownLoadWeightUnit) {
        QJsonObject units;
        for (int i = 0; i <= 24; ++i) {
            // A name edited into SYSTEM.CFG by hand reaches the scale on one
            // line too, as the Preferences dialog keeps it.
            units.insert(QStringLiteral("WeightUnit%1").arg(i),
                OneLineText::blanked(store->stringValue(QStringLiteral("User Weight Unit"), QString::number(i))));
        }
        const QByteArray text = LocalText::toBytes(QString::fromUtf8(QJsonDocument(units).toJson(QJsonDocument::Indented)));
        result = m_entries.zqscaleDownLoadWeightUnit(handle, text.constData());
    }
    if (!noteCall(result >= 0, result, 1, tr("Download Weight Unit fail"))) {
        emit updateStatusResult(-1, 23);
        return -1;
    }
    emit updateStatusResult(0, 23);
    return 0;
}

int ZQCommucationProcess::downloadExchangeRate(int handle)
{
    if (!m_entries.zqscaleDownloadExchangeRate)
        return 0;
    LinkHost *host = LinkHost::instance();
    noteBegin(ScaleChanges::ExchangeRate, 1);
    const int r = m_entries.zqscaleDownloadExchangeRate(handle, host ? host->exchangeRate() : 0);
    if (!noteCall(r >= 0, r, 1, tr("Download Exchange Rate fail")))
        return -1;
    return 0;
}
