// The exported C entry points of libzqslabelscale.so.
#include "CallTrace.h"
#include "FontMaker.h"
#include "LocalText.h"
#include "ScaleLink.h"
#include "ZqScaleApi.h"
#include "ZqWire.h"

#include <QFile>

#include "BoundedFile.h"
#include <QFileInfo>
#include <QJsonObject>

#include <cstring>
#include <functional>

using zqwire::Writer;

namespace {
// For example, a 2500-byte file goes as chunks of 1024, 1024 and 452 bytes.
constexpr int ChunkSize = 1024;

QString local(const char *text)
{
    // Null gives an empty string, so trace arguments can be built before any null check.
    return text ? LocalText::toText(QByteArray(text)) : QString();
}

// Returns its result unchanged, so an entry point can trace and return in one expression.
int traced(const char *entry, const QJsonObject &args, int result)
{
    CallTrace::record(entry, args, result);
    return result;
}

QJsonObject handleArgs(int handle)
{
    return QJsonObject{{QStringLiteral("handle"), handle}};
}

// An unknown handle fails without any I/O.
int callOn(int handle, uint16_t op, const std::string &payload, std::string *answer = nullptr)
{
    const std::shared_ptr<ScaleLink> link = ScaleLink::find(handle);
    if (!link)
        return ZqScaleBadHandle;
    return link->call(op, payload, answer);
}

// A NUL-terminated text into a caller's buffer of size bytes.
int copyText(const std::string &text, char *buffer, int size)
{
    // Copies at most size − 1 bytes, then a NUL; with size 4, "ABCDEF" becomes "ABC". Callers
    // ensure size is at least 1.
    const size_t n = text.size() < size_t(size - 1) ? text.size() : size_t(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return 0;
}

// Handle and one JSON text.
int jsonCall(const char *entry, int handle, uint16_t op, const char *json)
{
    QJsonObject args = handleArgs(handle);
    // Only the text's length is traced, −1 for null, never its contents.
    args.insert(QStringLiteral("bytes"), json ? int(std::strlen(json)) : -1);
    if (!json)
        return traced(entry, args, ZqScaleBadArgument);
    // The JSON is passed on as raw bytes without being parsed here.
    return traced(entry, args, callOn(handle, op, Writer().text(std::string(json)).data()));
}

// Handle and a text answer into a buffer.
int textAnswerCall(const char *entry, int handle, uint16_t op, const std::string &payload,
                   char *buffer, int size, QJsonObject args = QJsonObject())
{
    args.insert(QStringLiteral("handle"), handle);
    args.insert(QStringLiteral("size"), size);
    if (!buffer || size <= 0)
        return traced(entry, args, ZqScaleBadArgument);
    // Cleared first, so on failure the caller sees an empty string.
    buffer[0] = 0;
    std::string answer;
    const int r = callOn(handle, op, payload, &answer);
    // Any non-negative result copies the answer, including positive results from the scale.
    if (r >= 0)
        copyText(answer, buffer, size);
    return traced(entry, args, r);
}

// Sends a file in chunks over an open link: begin, chunks, end with the byte sum.
int sendFile(int handle, int32_t kind, const QString &path, const std::function<void(int, int)> &progress)
{
    QByteArray data;
    QString why;
    // Reading is capped at ZQSCALE_MAX_FILE_BYTES; every outcome except Read or TooLarge becomes
    // ZqScaleNoFile.
    switch (BoundedFile::readBytes(path, ZQSCALE_MAX_FILE_BYTES, &data, &why)) {
    case BoundedFile::Read:
        break;
    case BoundedFile::TooLarge:
        return ZqScaleTooLarge;
    default:
        return ZqScaleNoFile;
    }
    // Only the base name is sent, in the local 8-bit encoding.
    const std::string name = LocalText::toBytes(QFileInfo(path).fileName()).toStdString();
    // Begin announces kind, name and total size; a negative result stops before any chunk is sent.
    int r = callOn(handle, zqwire::OpFileBegin,
                   Writer().i32(kind).text(name).u32(uint32_t(data.size())).data());
    if (r < 0)
        return r;
    // Ceiling division. An empty file gives 0 chunks and goes straight to the end message with sum
    // 0.
    const int chunks = (data.size() + ChunkSize - 1) / ChunkSize;
    uint32_t sum = 0;
    for (int c = 0; c < chunks; ++c) {
        const int offset = c * ChunkSize;
        const int n = qMin(ChunkSize, data.size() - offset);
        for (int i = 0; i < n; ++i)
            sum += uint8_t(data[offset + i]);
        r = callOn(handle, zqwire::OpFileChunk,
                   Writer().u32(uint32_t(offset)).text(data.constData() + offset, size_t(n)).data());
        if (r < 0)
            return r;
        // Progress is reported only after the scale has accepted the chunk.
        if (progress)
            progress(c + 1, chunks);
    }
    // The end message's result is returned as is.
    return callOn(handle, zqwire::OpFileEnd, Writer().u32(sum).data());
}
}

ZQSCALE_API int zqscaleLoadIniFile(const char *systemCfgPath)
{
    const QJsonObject args{{QStringLiteral("path"), local(systemCfgPath)}};
    if (!systemCfgPath)
        return traced("zqscaleLoadIniFile", args, ZqScaleBadArgument);
    // The path is stored before the existence check, so later font work uses it even when this
    // returns ZqScaleNoFile.
    FontMaker::setIniFile(local(systemCfgPath));
    return traced("zqscaleLoadIniFile", args, QFileInfo::exists(local(systemCfgPath)) ? 0 : ZqScaleNoFile);
}

ZQSCALE_API int zqscaleLoadHZCode(int mode)
{
    // The mode is only traced; the result is always 0.
    return traced("zqscaleLoadHZCode", QJsonObject{{QStringLiteral("mode"), mode}}, 0);
}

ZQSCALE_API int zqscaleCreateFontLib(const char *json, ZqFileProgressCallback progress)
{
    // The trace records the work directory as resolved at call time.
    QJsonObject args{{QStringLiteral("json"), local(json)}, {QStringLiteral("workDir"), FontMaker::workDir()}};
    if (!json)
        return traced("zqscaleCreateFontLib", args, ZqScaleBadArgument);
    return traced("zqscaleCreateFontLib", args, FontMaker::createFontLib(QByteArray(json), progress));
}

ZQSCALE_API int zqscaleGetFontCharset(const char *fontFamily)
{
    // Any non-empty family gives 1; null or empty gives ZqScaleBadArgument.
    const QJsonObject args{{QStringLiteral("family"), local(fontFamily)}};
    // Fonts on this platform carry Unicode; the scale's default charset fits them.
    return traced("zqscaleGetFontCharset", args, fontFamily && *fontFamily ? 1 : ZqScaleBadArgument);
}

ZQSCALE_API int zqscaleCreateCustomFont(const char *fontFamily, ZqFileProgressCallback progress)
{
    const QJsonObject args{{QStringLiteral("family"), local(fontFamily)}};
    // A null family becomes empty, which createCustomFont rejects.
    return traced("zqscaleCreateCustomFont", args, FontMaker::createCustomFont(local(fontFamily), progress));
}

ZQSCALE_API void zqscaleSetTransBreak(int mode)
{
    // The mode is ignored. Every link open now fails from here on, and links opened afterwards
    // work normally.
    ScaleLink::breakAll();
    CallTrace::record("zqscaleSetTransBreak", QJsonObject{{QStringLiteral("mode"), mode}}, 0);
}

ZQSCALE_API int zqscaleConnect(const char *address, int portOrBaud, int *handle)
{
    QJsonObject args{{QStringLiteral("address"), local(address)}, {QStringLiteral("portOrBaud"), portOrBaud}};
    if (!address || !handle)
        return traced("zqscaleConnect", args, ZqScaleBadArgument);
    const int r = ScaleLink::open(address, portOrBaud, handle);
    // open zeroes *handle first, so a failed connect traces handle 0.
    args.insert(QStringLiteral("handle"), *handle);
    return traced("zqscaleConnect", args, r);
}

ZQSCALE_API int zqscaleDisConnect(int handle)
{
    // An unknown handle gives ZqScaleBadHandle.
    return traced("zqscaleDisConnect", handleArgs(handle), ScaleLink::close(handle));
}

ZQSCALE_API int zqscaleGetScaleType(int handle, char *buffer, int size)
{
    return textAnswerCall("zqscaleGetScaleType", handle, zqwire::OpScaleType, std::string(), buffer, size);
}

ZQSCALE_API int zqscaleDownLoadData(int handle, const unsigned char *frame, int length)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("length"), length);
    // Only frames of exactly 261 or 265 bytes are accepted.
    if (!frame || (length != 261 && length != 265))
        return traced("zqscaleDownLoadData", args, ZqScaleBadArgument);
    // The frame's first byte is traced as the command.
    args.insert(QStringLiteral("command"), int(frame[0]));
    const std::string payload = Writer().text(reinterpret_cast<const char *>(frame), size_t(length)).data();
    return traced("zqscaleDownLoadData", args, callOn(handle, zqwire::OpDownFrame, payload));
}

ZQSCALE_API int zqscaleUploadData(int handle, const unsigned char *frame, int length, unsigned char *answer)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("length"), length);
    if (!frame || !answer || (length != 261 && length != 265))
        return traced("zqscaleUploadData", args, ZqScaleBadArgument);
    args.insert(QStringLiteral("command"), int(frame[0]));
    // The caller's answer buffer must hold ZQSCALE_ANSWER_SIZE bytes; it is zeroed before the
    // call.
    std::memset(answer, 0, ZQSCALE_ANSWER_SIZE);
    std::string reply;
    const std::string payload = Writer().text(reinterpret_cast<const char *>(frame), size_t(length)).data();
    const int r = callOn(handle, zqwire::OpUpFrame, payload, &reply);
    if (r >= 0)
        std::memcpy(answer, reply.data(), qMin(reply.size(), size_t(ZQSCALE_ANSWER_SIZE)));
    return traced("zqscaleUploadData", args, r);
}

ZQSCALE_API int zqscaleClearPLUData(int handle)
{
    return traced("zqscaleClearPLUData", handleArgs(handle), callOn(handle, zqwire::OpClearPlu, std::string()));
}

ZQSCALE_API int zqscaleDownLoadPLU(int handle, const char *json, int batchIndex)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("batch"), batchIndex);
    // Traces the PLU text's length, −1 for null, rather than its contents.
    args.insert(QStringLiteral("bytes"), json ? int(std::strlen(json)) : -1);
    if (!json)
        return traced("zqscaleDownLoadPLU", args, ZqScaleBadArgument);
    return traced("zqscaleDownLoadPLU", args,
                  callOn(handle, zqwire::OpPluBatch, Writer().i32(batchIndex).text(std::string(json)).data()));
}

ZQSCALE_API int zqscaleUploadPluData(int handle, int lfCode, char *buffer, int size)
{
    return textAnswerCall("zqscaleUploadPluData", handle, zqwire::OpPluUpload, Writer().i32(lfCode).data(),
                          buffer, size, QJsonObject{{QStringLiteral("lfCode"), lfCode}});
}

ZQSCALE_API int zqscaleDownLoadHotkey(int handle, const int *keys84, int packet)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("packet"), packet);
    if (!keys84)
        return traced("zqscaleDownLoadHotkey", args, ZqScaleBadArgument);
    // The payload is the packet number followed by 84 integers, so keys84 must hold 84 values.
    Writer w;
    w.i32(packet);
    for (int i = 0; i < 84; ++i)
        w.i32(keys84[i]);
    return traced("zqscaleDownLoadHotkey", args, callOn(handle, zqwire::OpHotkey, w.data()));
}

ZQSCALE_API int zqscaleDownLoadMessage(int handle, int index, const char *text, int length, int *written)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("index"), index);
    args.insert(QStringLiteral("length"), length);
    // Zeroed first, so any failure reports nothing written.
    if (written)
        *written = 0;
    // Null text is allowed only with length 0, which sends an empty text.
    if (length < 0 || (!text && length > 0))
        return traced("zqscaleDownLoadMessage", args, ZqScaleBadArgument);
    // Exactly length bytes are sent; embedded NULs are sent as they are.
    const int r = callOn(handle, zqwire::OpMessageDown, Writer().i32(index).text(text ? text : "", size_t(length)).data());
    // Set only on a result of exactly 0, not on other non-negative results.
    if (r == 0 && written)
        *written = length;
    return traced("zqscaleDownLoadMessage", args, r);
}

ZQSCALE_API int zqscaleUploadMessage(int handle, int index, char *buffer, int size)
{
    return textAnswerCall("zqscaleUploadMessage", handle, zqwire::OpMessageUp, Writer().i32(index).data(),
                          buffer, size, QJsonObject{{QStringLiteral("index"), index}});
}

ZQSCALE_API int ClearMessage(int handle)
{
    return traced("ClearMessage", handleArgs(handle), callOn(handle, zqwire::OpMessageClear, std::string()));
}

namespace {
// Shared by the advertisement head and tail downloads; only the entry name and op differ.
int adDown(const char *entry, uint16_t op, int handle, const char *text, int length)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("length"), length);
    if (length < 0 || (!text && length > 0))
        return traced(entry, args, ZqScaleBadArgument);
    return traced(entry, args, callOn(handle, op, Writer().text(text ? text : "", size_t(length)).data()));
}
}

ZQSCALE_API int zqscaleDownLoadAdHead(int handle, const char *text, int length)
{
    return adDown("zqscaleDownLoadAdHead", zqwire::OpAdHeadDown, handle, text, length);
}

ZQSCALE_API int zqscaleDownLoadAdTail(int handle, const char *text, int length)
{
    return adDown("zqscaleDownLoadAdTail", zqwire::OpAdTailDown, handle, text, length);
}

ZQSCALE_API int zqscaleUploadDataAdHead(int handle, char *buffer, int size)
{
    return textAnswerCall("zqscaleUploadDataAdHead", handle, zqwire::OpAdHeadUp, std::string(), buffer, size);
}

ZQSCALE_API int zqscaleUploadDataAdTail(int handle, char *buffer, int size)
{
    return textAnswerCall("zqscaleUploadDataAdTail", handle, zqwire::OpAdTailUp, std::string(), buffer, size);
}

ZQSCALE_API int zqscaleUpDatePrice(int handle, const char *json)
{
    return jsonCall("zqscaleUpDatePrice", handle, zqwire::OpPrice, json);
}

ZQSCALE_API int zqscaleDownLoadWeightUnit(int handle, const char *json)
{
    return jsonCall("zqscaleDownLoadWeightUnit", handle, zqwire::OpWeightUnit, json);
}

ZQSCALE_API int zqscaleDownLoadCustomBar(int handle, const char *json)
{
    return jsonCall("zqscaleDownLoadCustomBar", handle, zqwire::OpCustomBar, json);
}

ZQSCALE_API int zqscaleDownLoadVenderPassWord(int handle, const char *json)
{
    return jsonCall("zqscaleDownLoadVenderPassWord", handle, zqwire::OpVendorPassword, json);
}

ZQSCALE_API int zqscaleDownloadExchangeRate(int handle, int rate)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("rate"), rate);
    // The rate is sent as a plain 32-bit integer.
    return traced("zqscaleDownloadExchangeRate", args, callOn(handle, zqwire::OpExchangeRate, Writer().i32(rate).data()));
}

ZQSCALE_API int zqscaleClearPluNutritionData(int handle)
{
    return traced("zqscaleClearPluNutritionData", handleArgs(handle),
                  callOn(handle, zqwire::OpNutritionClear, std::string()));
}

ZQSCALE_API int zqscaleDownLoadNutritionTable(int handle, const char *json)
{
    return jsonCall("zqscaleDownLoadNutritionTable", handle, zqwire::OpNutritionTable, json);
}

ZQSCALE_API int zqscaleDownLoadPluNutrition(int handle, const char *json)
{
    return jsonCall("zqscaleDownLoadPluNutrition", handle, zqwire::OpPluNutrition, json);
}

ZQSCALE_API int zqscaleDownLoadDisCountSchedule(int handle, const char *json)
{
    return jsonCall("zqscaleDownLoadDisCountSchedule", handle, zqwire::OpDiscountDown, json);
}

ZQSCALE_API int zqscaleUpLoadDisCountSchedule(int handle, char *buffer, int size)
{
    return textAnswerCall("zqscaleUpLoadDisCountSchedule", handle, zqwire::OpDiscountUp, std::string(), buffer, size);
}

ZQSCALE_API int zqscaleGetPluWeight(int handle, char *buffer, int size)
{
    return textAnswerCall("zqscaleGetPluWeight", handle, zqwire::OpPluWeight, std::string(), buffer, size);
}

ZQSCALE_API int zqscaleUploadSaleData(int handle, int mode, ZqSaleRecordCallback record)
{
    QJsonObject args = handleArgs(handle);
    args.insert(QStringLiteral("mode"), mode);
    if (!record)
        return traced("zqscaleUploadSaleData", args, ZqScaleBadArgument);
    std::string answer;
    // First asks how many records the mode has, then fetches them one by one.
    int r = callOn(handle, zqwire::OpSaleCount, Writer().i32(mode).data(), &answer);
    if (r < 0)
        return traced("zqscaleUploadSaleData", args, r);
    zqwire::Reader countReader(answer);
    const int total = countReader.i32();
    // An answer that does not decode cleanly to a single count, or a negative count, is a protocol
    // error.
    if (!countReader.done() || total < 0)
        return traced("zqscaleUploadSaleData", args, ZqScaleProtocol);
    args.insert(QStringLiteral("claimed"), total);
    // A count above ZQSCALE_MAX_SALE_RECORDS is refused before any record is fetched.
    if (total > ZQSCALE_MAX_SALE_RECORDS)
        return traced("zqscaleUploadSaleData", args, ZqScaleTooLarge);
    for (int i = 0; i < total; ++i) {
        // Records are fetched by index from 0 to total − 1; a failure stops the loop, and records
        // already delivered stay delivered.
        r = callOn(handle, zqwire::OpSaleRecord, Writer().i32(i).data(), &answer);
        if (r < 0)
            return traced("zqscaleUploadSaleData", args, r);
        // The callback gets a 1-based position; with total 3, it is called with 1, 2 and 3 of 3.
        record(answer.c_str(), i + 1, total);
    }
    args.insert(QStringLiteral("records"), total);
    return traced("zqscaleUploadSaleData", args, 0);
}

ZQSCALE_API int zqscaleUpgradeFirmware(const char *path, const char *address, int portOrBaud, int *stage,
                                       ZqFirmwareProgressCallback progress)
{
    QJsonObject args{{QStringLiteral("path"), local(path)},
                     {QStringLiteral("address"), local(address)},
                     {QStringLiteral("portOrBaud"), portOrBaud}};
    // Stage 0 means no link, 1 means the link opened, and 2 means the file was accepted.
    if (stage)
        *stage = 0;
    if (!path || !address)
        return traced("zqscaleUpgradeFirmware", args, ZqScaleBadArgument);
    if (!QFileInfo(local(path)).isFile())
        return traced("zqscaleUpgradeFirmware", args, ZqScaleNoFile);
    int handle = 0;
    // Opens a link of its own from the address rather than using a caller's handle.
    int r = ScaleLink::open(address, portOrBaud, &handle);
    if (r != 0)
        return traced("zqscaleUpgradeFirmware", args, r);
    if (stage)
        *stage = 1;
    r = sendFile(handle, zqwire::FileFirmware, local(path), [&](int current, int total) {
        if (progress)
            progress(1, 0, current, total);
    });
    if (r >= 0 && stage)
        *stage = 2;
    // The link is closed whatever the result; close sends the goodbye only on a sound link.
    ScaleLink::close(handle);
    // Positive results from the end message are reported as 0.
    return traced("zqscaleUpgradeFirmware", args, r < 0 ? r : 0);
}

ZQSCALE_API int zqscaleDownloadCustomFontFile(int handle, ZqFileProgressCallback progress)
{
    // Sends the file createCustomFont wrote, from the work directory as it is now.
    const QString path = FontMaker::customFontPath();
    const QByteArray name = LocalText::toBytes(QFileInfo(path).fileName());
    const int r = sendFile(handle, zqwire::FileCustomFont, path, [&](int current, int total) {
        if (progress)
            progress(name.constData(), current, total);
    });
    // Non-zero is success for this entry.
    return traced("zqscaleDownloadCustomFontFile", handleArgs(handle), r >= 0 ? 1 : 0);
}
