// Scale fonts (made by the library, then sent bank by bank), the factory
// block with its firmware, the firmware upgrade and the full download.
#include "ZQCommucationProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

#include "BoundedFile.h"
#include "ByteFunctions.h"
#include "DownloadChoice.h"
#include "FactoryConfig.h"
#include "FileStamp.h"
#include "FirmwareFile.h"
#include "LinkError.h"
#include "LinkHost.h"
#include "LocalText.h"
#include "LongFrame.h"
#include "ProgramDir.h"
#include "ScaleFrameSend.h"
#include "ScaleMarkers.h"
#include "SettingsStore.h"
#include "ShortFrame.h"
#include "StepType.h"

namespace {
constexpr int FontPacketBytes = 256;

struct FontBank {
    const char *name;
    int startIndex;
    uint8_t bank;
    int step;
};

// Files 0..4, then 9, 6, 5; 24L24.FNT and 12L24.FNT never go to the scale.
const FontBank fontBanks[10] = {
    {"8x16.fnt", 256, 0x03, StepFont8x16},   {"8x24.fnt", 272, 0x04, StepFont8x24},
    {"16x32.fnt", 960, 0x05, StepFont16x32}, {"12x24.fnt", 0, 0x06, StepFont12x24},
    {"8H16.fnt", 0, 0x95, StepFont8H16},     {"16H16.fnt", 0, 0x94, StepFont16H16},
    {"Other.FNT", 0, 0x93, StepFontOther},   {"24L24.FNT", 0, 0, StepFont24L24},
    {"12L24.FNT", 0, 0, StepFont12L24},      {"HZWORD.FNT", 2048, 0x07, StepFontHzword}};

// The font files the last font creation could not make; written by job 34,
// read by the full downloads after it.
QMutex unmadeMutex;
QStringList unmadeFonts;
QString unmadeReason;
}

thread_local ZQCommucationProcess *ZQCommucationProcess::upgradingWorker = nullptr;

QStringList ZQCommucationProcess::unmadeFontFiles()
{
    QMutexLocker lock(&unmadeMutex);
    return unmadeFonts;
}

QString ZQCommucationProcess::unmadeFontReason()
{
    QMutexLocker lock(&unmadeMutex);
    return unmadeReason;
}

void ZQCommucationProcess::setUnmadeFontFiles(const QStringList &names, const QString &why)
{
    QMutexLocker lock(&unmadeMutex);
    unmadeFonts = names;
    unmadeReason = why;
}

QString ZQCommucationProcess::workDir()
{
    LinkHost *host = LinkHost::instance();
    return host ? host->workDir() : QString();
}

QString ZQCommucationProcess::fontFileName(int number)
{
    return number >= 0 && number < 10 ? QString::fromLatin1(fontBanks[number].name) : QString();
}

SettingsStore *ZQCommucationProcess::hostSettings()
{
    LinkHost *host = LinkHost::instance();
    return host ? host->settings() : nullptr;
}

QJsonObject ZQCommucationProcess::fontCreationObject(SettingsStore *config, const DownloadChoice &choice)
{
    if (!choice.singleFont && !choice.doubleFont)
        return QJsonObject();
    const QString group = QStringLiteral("Scale Font");
    auto text = [&](const char *key) {
        const QString k = QString::fromLatin1(key);
        return config ? config->stringValue(group, k, QStringLiteral("Aharoni")) : QStringLiteral("Aharoni");
    };
    auto number = [&](const char *key, int fallback) {
        return config ? config->intValue(group, QString::fromLatin1(key), fallback) : fallback;
    };
    QJsonObject o;
    o.insert(QStringLiteral("SingleFontName"), text("SBCS Name"));
    o.insert(QStringLiteral("SingleWeight"), number("SBCS Weight", 0));
    o.insert(QStringLiteral("SingleFntCharSet"), number("SBCS Charset", 1));
    o.insert(QStringLiteral("DoubleFontName"), text("DBCS Name"));
    o.insert(QStringLiteral("DoubleWeight"), number("DBCS Weight", 0));
    o.insert(QStringLiteral("DoubleFntCharSet"), number("DBCS Charset", 1));
    o.insert(QStringLiteral("isDownDoubleFont"), choice.doubleFont);
    o.insert(QStringLiteral("FntStart"), choice.singleFont ? 0 : 5);
    o.insert(QStringLiteral("FntEnd"), choice.doubleFont ? 9 : 4);
    return o;
}

int ZQCommucationProcess::createFontLibrary()
{
    setUnmadeFontFiles({});
    const QJsonObject o = fontCreationObject(hostSettings(), downloadChoice);
    if (o.isEmpty())
        return 0;
    const QByteArray text = LocalText::toBytes(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)));
    QStringList names;
    QList<FileStamp> before;
    for (int n = o.value(QStringLiteral("FntStart")).toInt(); n <= o.value(QStringLiteral("FntEnd")).toInt(); ++n) {
        names << fontFileName(n);
        before << FileStamp::of(workDir() + QLatin1Char('/') + names.last());
    }
    LinkError::call(m_entries.zqscaleLoadHZCode, 1);
    const int r = LinkError::call(m_entries.zqscaleCreateFontLib, text.constData(), &ZQCommucationProcess::fontLibProgressCallback);
    if (r == 0)
        return 0;
    // The library gives one result for all files: those it left as they
    // were are the ones it could not make; when it touched them all, none
    // of them can be trusted.
    QStringList unmade;
    for (int i = 0; i < names.size(); ++i) {
        if (FileStamp::of(workDir() + QLatin1Char('/') + names.at(i)) == before.at(i))
            unmade << names.at(i);
    }
    if (unmade.isEmpty())
        unmade = names;
    setUnmadeFontFiles(unmade, LinkError::reason(r));
    emit updateStatus(true, tr("The font files %1 could not be made in %2: %3")
                                .arg(unmade.join(QStringLiteral(", ")), QDir::toNativeSeparators(workDir()),
                                    LinkError::reason(r)));
    return -1;
}

bool ZQCommucationProcess::firmwareFileReady(const QString &path)
{
    const QString problem = FirmwareFile::problemText(path);
    if (!problem.isEmpty())
        emit updateStatus(true, problem);
    return problem.isEmpty();
}

int ZQCommucationProcess::upgradeFirmware()
{
    // Nothing reaches the scale unless the file can be sent whole.
    if (!firmwareFileReady(m_firmwareFile))
        return -1;
    const QByteArray path = LocalText::toBytes(m_firmwareFile);
    const QByteArray address = LocalText::toBytes(m_address);
    int stage = 0;
    noteBegin(ScaleChanges::Firmware, 0);
    // The library's progress counts the parts the scale took.
    upgradingWorker = this;
    const int r = LinkError::call(m_entries.zqscaleUpgradeFirmware, path.constData(), address.constData(),
                       m_portOrBaud.toInt(), &stage, &ZQCommucationProcess::firmwareProgressCallback);
    upgradingWorker = nullptr;
    // The caller reports the step's end or failure, once.
    if (r < 0) {
        noteCall(false, r, 1, tr("Update Firmware fail"));
        return -1;
    }
    noteComplete();
    return 0;
}

namespace {
// The firmware facconfig.ini names: as written in the file (configured) and
// the file that stands for on this system, empty when none is found.
// *problem says why the file gave no block.
QString factoryFirmware(uint8_t *block, QString *configured, QString *problem)
{
    *configured = FactoryConfig::read(ProgramDir::filePath(QStringLiteral("facconfig.ini")), block, problem);
    if (configured->trimmed().isEmpty())
        return QString();
    // Written on Windows: a drive or backslashes, relative to the programs.
    return FactoryConfig::resolvePath(*configured, ProgramDir::path());
}
}

QString ZQCommucationProcess::readFactoryBlock(uint8_t *block, QString *problem)
{
    QString configured;
    const QString path = factoryFirmware(block, &configured, problem);
    if (path.isEmpty() && !configured.trimmed().isEmpty()) {
        emit updateStatus(true, FirmwareFile::message(FirmwareFile::Missing, configured));
        m_firmwareMissing = true;
    }
    return path;
}

QString ZQCommucationProcess::factoryFirmwareProblem()
{
    uint8_t block[FactoryConfig::BlockSize];
    QString configured;
    QString fileProblem;
    const QString path = factoryFirmware(block, &configured, &fileProblem);
    if (!fileProblem.isEmpty())
        return fileProblem;
    if (configured.trimmed().isEmpty())
        return QString();
    return path.isEmpty() ? FirmwareFile::message(FirmwareFile::Missing, configured) : FirmwareFile::problemText(path);
}

int ZQCommucationProcess::sendFactoryBlock(int handle, const uint8_t *block, const QString &firmwarePath)
{
    uint8_t frame[ShortFrame::Size];
    // The factory block always travels as a ShortFrame.
    ShortFrame::build(frame, 0x50, 0, block, FactoryConfig::BlockSize);
    noteBegin(ScaleChanges::FactoryBlock, 1);
    int r = LinkError::call(m_entries.zqscaleDownLoadData, handle, static_cast<const unsigned char *>(frame), int(ShortFrame::Size));
    if (!noteCall(r == 0, r, 1, tr("Data Send Fail"))) {
        emit updateStatusResult(StepFailed, StepFactoryBlock);
        return -1;
    }
    emit updateStatusResult(StepEnded, StepFactoryBlock);

    if (!firmwarePath.isEmpty()) {
        // The start frame would leave the scale waiting for an upgrade.
        if (!firmwareFileReady(firmwarePath)) {
            emit updateStatusResult(StepFailed, StepFirmwareUpgrade);
            return -1;
        }
        ShortFrame::build(frame, ScaleMarkers::FirmwareStartCommand, ScaleMarkers::FirmwareStartIndex,
                          ScaleMarkers::FirmwareStartMarker, int(sizeof ScaleMarkers::FirmwareStartMarker));
        emit updateStatusResult(StepBegun, StepFirmwareUpgrade);
        r = LinkError::call(m_entries.zqscaleDownLoadData, handle, static_cast<const unsigned char *>(frame), int(ShortFrame::Size));
        if (r != 0) {
            reportFailure(tr("Data Send Fail"), r);
            emit updateStatusResult(StepFailed, StepFirmwareUpgrade);
            return -1;
        }
        // The library opens a link of its own for the firmware.
        m_linkOpen = false;
        LinkError::call(m_entries.zqscaleDisConnect, handle);
        m_firmwareFile = firmwarePath;
        const bool upgraded = upgradeFirmware() == 0;
        emit updateStatusResult(upgraded ? StepEnded : StepFailed, StepFirmwareUpgrade);
        if (!upgraded)
            return -1;
    }
    return 0;
}

int ZQCommucationProcess::downloadFactoryAndFirmware(int handle)
{
    uint8_t block[FactoryConfig::BlockSize] = {0};
    m_firmwareMissing = false;
    // Missing, unreadable, changed while read or past its bound: no block is sent.
    QString problem;
    const QString path = readFactoryBlock(block, &problem);
    if (!problem.isEmpty()) {
        emit updateStatus(true, problem);
        emit updateStatusResult(StepFailed, StepFactoryBlock);
        return -1;
    }
    const int r = sendFactoryBlock(handle, block, path);
    // A firmware file named but not found is a part not sent.
    return r < 0 || m_firmwareMissing ? -1 : 0;
}

int ZQCommucationProcess::sendFontFile(int handle, int number, bool cancelAfterEveryPacket)
{
    const FontBank &f = fontBanks[number];
    const QString path = workDir() + QLatin1Char('/') + QString::fromLatin1(f.name);
    const QString shown = QDir::toNativeSeparators(path);
    // The user asked for a new font: the old file is not sent in its place.
    if (unmadeFontFiles().contains(QString::fromLatin1(f.name))) {
        emit updateStatusResult(StepBegun, f.step);
        emit updateStatus(true, tr("The font file %1 could not be made again (%2); it was not sent")
                                    .arg(shown, unmadeFontReason()));
        emit updateStatusResult(StepFailed, f.step);
        return FontFailed;
    }
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= 0)
        return 0;
    emit updateStatusResult(StepBegun, f.step);
    // Read whole before the first packet: a read that fails, or a file
    // another program changes meanwhile, is said and nothing of it is sent,
    // rather than packets of zeros in its place. Packet numbers have 16
    // bits: the packets of a longer file would wrap onto the bank's first ones.
    const qint64 maxBytes = qint64(0x10000 - f.startIndex) * FontPacketBytes;
    QByteArray bytes;
    QString why;
    switch (BoundedFile::readBytes(path, maxBytes, &bytes, &why)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::TooLarge:
        emit updateStatus(true, tr("The font file %1 is too large: the scale takes at most %2 bytes")
                                    .arg(shown)
                                    .arg(maxBytes));
        emit updateStatusResult(StepFailed, f.step);
        return FontFailed;
    default:
        emit updateStatus(true, tr("Cannot read the file %1: %2").arg(shown, why));
        emit updateStatusResult(StepFailed, f.step);
        return FontFailed;
    }
    const int packets = packetCount(int(bytes.size()), FontPacketBytes);
    emit updateTotalPackage(packets);
    noteBegin(ScaleChanges::Font, packets, QString::fromLatin1(f.name));
    bool failed = false;
    for (int p = 0; p < packets; ++p) {
        uint8_t payload[FontPacketBytes] = {0};
        const qint64 at = qint64(p) * FontPacketBytes;
        std::memcpy(payload, bytes.constData() + at, size_t(qMin<qint64>(FontPacketBytes, bytes.size() - at)));
        uint8_t frame[ShortFrame::Size];
        ShortFrame::build(frame, f.bank, uint16_t(f.startIndex + p), payload, FontPacketBytes);
        const int r = sendScaleFrame(m_entries, handle, m_protocol, frame);
        // The first lost packet is said; the file is still sent to its end.
        const bool ok = noteCall(r == 0, r, 1, failed ? QString() : tr("Data Send Fail"));
        if (!ok && !failed)
            emit updateStatusResult(StepFailed, f.step);
        failed |= !ok;
        emit updateCurPackage(p + 1);
        if (m_cancelRequested && (cancelAfterEveryPacket || (!ok && m_protocol == 1)))
            return FontCancelled;
    }
    // A file with a lost packet is not on the scale: its end is not reported.
    if (failed)
        return FontFailed;
    emit updateStatusResult(StepEnded, f.step);
    return 0;
}

int ZQCommucationProcess::downloadFontFiles(int handle)
{
    int result = 0;
    for (int n = 0; n <= 4; ++n) {
        const int r = sendFontFile(handle, n, false);
        if (r < 0)
            result = -1;
        if (r == FontCancelled)
            break;
    }
    return result;
}

int ZQCommucationProcess::downloadExtraFontFiles(int handle)
{
    int result = 0;
    for (int n : {9, 6, 5}) {
        const int r = sendFontFile(handle, n, true);
        if (r == FontCancelled)
            return -1;
        if (r < 0)
            result = -1;
    }
    return result;
}

bool ZQCommucationProcess::waitUnlessCancelled(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_cancelRequested && timer.elapsed() < ms)
        QThread::msleep(quint64(qBound<qint64>(1, ms - timer.elapsed(), 50)));
    return !m_cancelRequested;
}

int ZQCommucationProcess::downloadAll(int &handle)
{
    const DownloadChoice choice = downloadChoice;
    // Every chosen part is sent; any part that failed fails the job.
    bool failed = false;
    if (choice.factory) {
        failed |= downloadFactoryAndFirmware(handle) < 0;
        // Without firmware the first link is still open: close it before the
        // scale is asked for a new one.
        if (m_linkOpen.exchange(false))
            LinkError::call(m_entries.zqscaleDisConnect, handle);
        if (!waitUnlessCancelled(m_reconnectWaitMs))
            return -1;
        const QByteArray address = LocalText::toBytes(m_address);
        int fresh = 0;
        const int r = LinkError::call(m_entries.zqscaleConnect, address.constData(), m_portOrBaud.toInt(), &fresh);
        handle = fresh;
        m_handle = fresh;
        if (r != 0) {
            reportFailure(tr("Connect Fail"), r);
            emit updateStatusResult(StepFailed, StepLink);
            return -1;
        }
        m_linkOpen = true;
        readScaleProtocol(handle);
    }
    if (choice.plu)
        failed |= downloadPlu(handle) < 0;
    if (choice.labelD0)
        failed |= downloadLabelD0(handle) < 0;
    if (choice.labelD1)
        failed |= downloadLabelD1(handle) < 0;
    if (choice.functionSet)
        failed |= downloadParameters(handle, choice.factory) < 0;
    if (choice.singleFont)
        failed |= downloadFontFiles(handle) < 0;
    if (choice.doubleFont)
        failed |= downloadExtraFontFiles(handle) < 0;
    if (choice.userWeightUnit)
        failed |= downloadWeightUnits(handle) < 0;
    if (choice.exchangeRate)
        failed |= downloadExchangeRate(handle) < 0;
    return failed ? -1 : 0;
}
