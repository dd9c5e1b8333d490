/*
 * Holds everything an emulated scale keeps and answers requests against it. handle() is the one
 * entry per request: it numbers and stamps an event, applies the drop, fail and hold knobs, passes
 * the payload to dispatch(), then marks the state dirty and appends the event to events.jsonl.
 * Frame requests are parsed by parseFrame() and routed to frameDown() or frameUp(). The test
 * thread sets knobs and reads state while sessions call handle() on the emulator thread, so public
 * entries take m_mutex and the private helpers expect it held; writeState() mirrors stateLocked()
 * to state.json only when something changed.
 */
#include "SimScale.h"

#include "LocalText.h"
#include "LongFrame.h"
#include "MemorySettingsStore.h"
#include "ScaleParamBlock.h"
#include "ScaleMarkers.h"
#include "SafeFileWriter.h"
#include "ShortFrame.h"
#include "ZqScaleApi.h"
#include "ZqWire.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QMutexLocker>

using zqwire::Reader;
using zqwire::Writer;

namespace {
// Command bytes that frameDown stores as font bank packets; isFontBank matches against them.
const int fontBanks[] = {0x03, 0x04, 0x05, 0x06, 0x07, 0x93, 0x94, 0x95};

QString hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex());
}

QByteArray bytesOf(const std::string &s)
{
    // The length is passed explicitly, so embedded zero bytes survive in both directions.
    return QByteArray(s.data(), int(s.size()));
}

std::string textOf(const QByteArray &b)
{
    return std::string(b.constData(), size_t(b.size()));
}

// JSON crosses the link in the local 8-bit encoding, as the library's
// callers hand it over; text that is no text of it parses as nothing.
QJsonDocument jsonOf(const std::string &s, QJsonParseError *error = nullptr)
{
    QString text;
    // When decode reports zero or more the text is emptied, and an empty text parses to a null
    // document with a parse error, which every caller turns into a rejection.
    if (LocalText::decode(bytesOf(s), &text) >= 0)
        text.clear();
    return QJsonDocument::fromJson(text.toUtf8(), error);
}

std::string localJson(const QJsonDocument &doc)
{
    // The compact UTF-8 text is decoded to a QString and re-encoded in the local 8-bit encoding
    // before it goes back across the link.
    return textOf(LocalText::toBytes(QString::fromUtf8(doc.toJson(QJsonDocument::Compact))));
}

SimScale::Reply fail(int32_t code, QJsonObject &event, const QString &why)
{
    // The reason goes only into the logged event; the reply carries the code and an empty payload.
    event.insert(QStringLiteral("error"), why);
    SimScale::Reply r;
    r.result = code;
    return r;
}

SimScale::Reply ok(const std::string &payload = std::string())
{
    // The result keeps Reply's default, which handle logs as it is.
    SimScale::Reply r;
    r.payload = payload;
    return r;
}

bool isFontBank(int command)
{
    for (int b : fontBanks) {
        if (b == command)
            return true;
    }
    return false;
}

// Label kind from a label command's slot: 6.. for 0x90 group, 14.. for 0x55 group.
int labelKind(bool highGroup, int slot)
{
    // Slots count up from the group's base kind: in the low group slot 7 gives 13 and slot 8 gives
    // 14, past 13, so -1; in the high group slot 1 gives 15 and slot 2 gives -1.
    const int kind = (highGroup ? 14 : 6) + slot;
    if (highGroup ? kind > 15 : kind > 13)
        return -1;
    return kind;
}

QString dirName(const QString &key)
{
    QString n = key;
    // Slashes become underscores so a name can never add folder levels under dataDir.
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    return n;
}

// A scale leaves the factory with the parameters a download of the defaults
// gives it, so an upload from a new scale shows values every field takes.
QByteArray factoryParamBlock()
{
    MemorySettingsStore defaults;
    uint8_t frame[ShortFrame::Size] = {0};
    // The defaults are encoded into a whole short frame, and only the parameter block's bytes are
    // cut out of its payload.
    encodeScaleParams(&defaults, false, frame);
    return QByteArray(reinterpret_cast<const char *>(frame) + ShortFrame::PayloadOffset, ScaleParamBlock::Size);
}
}

// Only computes paths and the factory defaults; nothing touches the disk until openFiles. Hotkeys
// start as 224 zeros, the range dispatch writes into.
SimScale::SimScale(const QString &key, int protocol, const QString &dataDir)
    : m_key(key)
    , m_protocol(protocol)
    , m_dir(QDir(dataDir).filePath(dirName(key)))
    , m_hotkeys(224, 0)
    , m_paramBlock(factoryParamBlock())
{
}

bool SimScale::openFiles()
{
    {
        // The lock is scoped to this block because writeState, called after it, takes the same
        // mutex.
        QMutexLocker lock(&m_mutex);
        if (!QDir().mkpath(m_dir)) {
            m_fileError = QStringLiteral("cannot create folder %1").arg(m_dir);
            return false;
        }
        m_events.setFileName(eventsPath());
        // Append keeps events from an earlier run in the same folder.
        if (!m_events.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_fileError = QStringLiteral("cannot write %1: %2").arg(eventsPath(), m_events.errorString());
            return false;
        }
        // From here on writeState writes state.json; before this it reports success without
        // writing.
        m_filesOpen = true;
    }
    // What the scale holds from the start, so a failing folder shows now.
    return writeState();
}

SimScale::~SimScale()
{
    // A last write catches changes made after the final timer tick; it does nothing when the state
    // is clean or the files never opened.
    writeState();
}

QString SimScale::eventsPath() const
{
    return QDir(m_dir).filePath(QStringLiteral("events.jsonl"));
}

QString SimScale::olderEventsPath() const
{
    return QDir(m_dir).filePath(QStringLiteral("events.1.jsonl"));
}

QString SimScale::statePath() const
{
    return QDir(m_dir).filePath(QStringLiteral("state.json"));
}

QString SimScale::fileError() const
{
    QMutexLocker lock(&m_mutex);
    return m_fileError;
}

void SimScale::fileFailed(const QString &why)
{
    // Only the first failure is kept and warned about, so a failing disk does not flood the log;
    // callers already hold the mutex.
    if (!m_fileError.isEmpty())
        return;
    m_fileError = why;
    qWarning("scalesim: %s", qPrintable(why));
}

void SimScale::setSalesRecords(const QList<QJsonObject> &records)
{
    QMutexLocker lock(&m_mutex);
    m_sales = records;
    m_dirty = true;
}

void SimScale::setParamBlock(const QByteArray &block)
{
    QMutexLocker lock(&m_mutex);
    // The block is always exactly 256 bytes: a 10-byte block gains 246 zero bytes, a 300-byte
    // block loses its last 44.
    m_paramBlock = block.left(256);
    m_paramBlock.append(QByteArray(256 - m_paramBlock.size(), '\0'));
    m_dirty = true;
}

void SimScale::setLabel(int kind, const QByteArray &header, const QByteArray &packets)
{
    QMutexLocker lock(&m_mutex);
    Label label;
    label.header = header.left(256);
    label.header.append(QByteArray(256 - label.header.size(), '\0'));
    // Packets are cut in 256-byte pieces and the last is padded: 600 bytes give packets 0 and 1
    // full and packet 2 with 88 bytes plus 168 zeros; an empty packets array leaves a header only.
    for (int p = 0; p * 256 < packets.size(); ++p) {
        QByteArray packet = packets.mid(p * 256, 256);
        packet.append(QByteArray(256 - packet.size(), '\0'));
        label.packets.insert(p, packet);
    }
    // Replaces any label of the same kind, its packets included.
    m_labels.insert(kind, label);
    m_dirty = true;
}

void SimScale::setRefuseConnect(bool refuse)
{
    QMutexLocker lock(&m_mutex);
    m_refuse = refuse;
}

void SimScale::failCall(int n)
{
    QMutexLocker lock(&m_mutex);
    m_fail.set(n);
}

void SimScale::dropLink(int n)
{
    QMutexLocker lock(&m_mutex);
    m_drop.set(n);
}

void SimScale::holdFrom(int n)
{
    QMutexLocker lock(&m_mutex);
    m_holdFrom.set(n);
}

void SimScale::setDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_delay = ms;
}

int SimScale::delayMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_delay;
}

void SimScale::setHold(bool hold)
{
    QMutexLocker lock(&m_mutex);
    m_hold = hold;
}

bool SimScale::holding() const
{
    QMutexLocker lock(&m_mutex);
    return m_hold;
}

// Zero or more replaces the stored count in sale-count answers; a negative value makes them report
// the records actually stored.
void SimScale::setClaimedSalesCount(int count)
{
    QMutexLocker lock(&m_mutex);
    m_claimedSales = count;
}

void SimScale::setEventsLimit(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    // Checked by logEvent before each append, which rotates the file when a line would pass this
    // size.
    m_eventsLimit = bytes;
}

SimScale::Reply SimScale::handle(uint16_t op, const std::string &payload)
{
    // Held for the whole request, so knob changes from the test thread land between requests,
    // never inside one.
    QMutexLocker lock(&m_mutex);
    QJsonObject event;
    // seq counts every request, including those dropped or failed on purpose.
    event.insert(QStringLiteral("seq"), ++m_seq);
    event.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    event.insert(QStringLiteral("op"), QString::fromLatin1(zqwire::opName(op)));
    Reply reply;
    // Hello and bye are exempt from the fail and hold knobs but not from drop, which is checked
    // first for every op; when drop fires, the fail counter is not consulted for that request.
    const bool greeting = op == zqwire::OpHello || op == zqwire::OpBye;
    if (m_drop.fires()) {
        // A dropped request skips dispatch entirely, so no store changes.
        reply.drop = true;
        event.insert(QStringLiteral("error"), QStringLiteral("link closed on purpose"));
    } else if (!greeting && m_fail.fires()) {
        reply = fail(ZqScaleFailed, event, QStringLiteral("failed on purpose"));
    } else {
        reply = dispatch(op, payload, event);
    }
    // The hold flag is raised after dispatch and only when its counter fires; it stays on until
    // setHold(false), as release calls it.
    if (!greeting && m_holdFrom.fires())
        m_hold = true;
    event.insert(QStringLiteral("result"), reply.result);
    // Every request marks the state dirty, since counters such as frames change even on failure;
    // the next timer tick writes it.
    m_dirty = true;
    logEvent(event);
    return reply;
}

void SimScale::linkDropped()
{
    QMutexLocker lock(&m_mutex);
    // Floored at zero, so a drop after a bye cannot go negative; connected then follows what
    // remains open.
    m_openSessions = qMax(0, m_openSessions - 1);
    m_connected = m_openSessions > 0;
    m_dirty = true;
}

SimScale::Reply SimScale::dispatch(uint16_t op, const std::string &payload, QJsonObject &event)
{
    Reader in(payload);
    // Cases that call in.done() reject a payload with leftover or missing bytes as malformed
    // before anything is stored.
    auto bad = [&]() { return fail(ZqScaleProtocol, event, QStringLiteral("malformed request")); };

    switch (op) {
    case zqwire::OpHello: {
        const std::string client = in.text();
        if (!in.done())
            return bad();
        event.insert(QStringLiteral("client"), QString::fromStdString(client));
        // A refused hello still logs the client name but opens no session.
        if (m_refuse)
            return fail(ZqScaleFailed, event, QStringLiteral("connection refused"));
        m_connected = true;
        ++m_sessions;
        // sessions counts accepted hellos, openSessions those still open, peak the most open at
        // once: hello, hello, bye, hello gives 3, 2 and 2.
        m_peakOpenSessions = qMax(m_peakOpenSessions, ++m_openSessions);
        return ok();
    }
    case zqwire::OpBye:
        // connected is cleared outright here, while linkDropped derives it from the open count.
        m_openSessions = qMax(0, m_openSessions - 1);
        m_connected = false;
        return ok();
    case zqwire::OpScaleType: {
        if (!in.done())
            return bad();
        const QJsonObject type{{QStringLiteral("Protocol"), m_protocol},
                               {QStringLiteral("ScaleType"), QStringLiteral("ZQ-L")},
                               {QStringLiteral("Version"), QStringLiteral("1.0")}};
        return ok(localJson(QJsonDocument(type)));
    }
    case zqwire::OpDownFrame:
    case zqwire::OpUpFrame: {
        const std::string bytes = in.text();
        if (!in.done())
            return bad();
        // Counted before parsing, so a frame with a bad length or check word shows in both frames
        // and badFrames.
        ++m_frames;
        const Frame f = parseFrame(bytes);
        event.insert(QStringLiteral("length"), int(bytes.size()));
        if (!f.error.isEmpty()) {
            ++m_badFrames;
            return fail(ZqScaleBadFrame, event, f.error);
        }
        event.insert(QStringLiteral("command"), f.command);
        event.insert(QStringLiteral("index"), qint64(f.index));
        event.insert(QStringLiteral("long"), f.isLong);
        const Reply reply = op == zqwire::OpDownFrame ? frameDown(f, event) : frameUp(f, event);
        // Rejections from frameDown and frameUp count as bad frames too; parse errors were counted
        // above.
        if (reply.result == ZqScaleBadFrame)
            ++m_badFrames;
        return reply;
    }
    case zqwire::OpClearPlu:
        if (!in.done())
            return bad();
        m_plus.clear();
        ++m_pluClears;
        return ok();
    case zqwire::OpPluBatch: {
        const int batch = in.i32();
        const std::string text = in.text();
        if (!in.done())
            return bad();
        event.insert(QStringLiteral("batch"), batch);
        const QJsonDocument doc = jsonOf(text);
        // One to four records, each an object with a numeric LFCode, all checked before any is
        // stored, so a bad batch leaves the PLU map as it was.
        if (!doc.isArray() || doc.array().isEmpty() || doc.array().size() > 4)
            return fail(ZqScaleFailed, event, QStringLiteral("PLU batch is no array of 1 to 4 records"));
        for (const QJsonValue &v : doc.array()) {
            if (!v.isObject() || !v.toObject().value(QStringLiteral("LFCode")).isDouble())
                return fail(ZqScaleFailed, event, QStringLiteral("PLU record without LFCode"));
        }
        for (const QJsonValue &v : doc.array())
            m_plus.insert(v.toObject().value(QStringLiteral("LFCode")).toInt(), v.toObject());
        event.insert(QStringLiteral("records"), doc.array().size());
        ++m_pluBatches;
        return ok();
    }
    case zqwire::OpPluUpload: {
        const int lf = in.i32();
        if (!in.done())
            return bad();
        if (!m_plus.contains(lf))
            return fail(ZqScaleFailed, event, QStringLiteral("no such PLU"));
        return ok(localJson(QJsonDocument(m_plus.value(lf))));
    }
    case zqwire::OpHotkey: {
        const int packet = in.i32();
        int keys[84];
        // All 84 keys are read even for a rejected packet number, so done() checks the full
        // length.
        for (int &k : keys)
            k = in.i32();
        if (!in.done())
            return bad();
        event.insert(QStringLiteral("packet"), packet);
        if (packet < 0 || packet > 2)
            return fail(ZqScaleFailed, event, QStringLiteral("hotkey packet out of range"));
        // Packet p fills keys from p*84; packet 2 starts at 168 and stops at 223 after 56 keys,
        // ignoring its last 28 values.
        for (int i = 0; i < 84 && packet * 84 + i < 224; ++i)
            m_hotkeys[packet * 84 + i] = keys[i];
        return ok();
    }
    case zqwire::OpMessageDown: {
        const int index = in.i32();
        const std::string text = in.text();
        if (!in.done())
            return bad();
        event.insert(QStringLiteral("index"), index);
        if (index < 0)
            return fail(ZqScaleFailed, event, QStringLiteral("negative message index"));
        // Stored as received bytes, and a second message at the same index replaces the first;
        // state.json shows them decoded as local text.
        m_messages.insert(index, bytesOf(text));
        return ok();
    }
    case zqwire::OpMessageUp: {
        const int index = in.i32();
        if (!in.done())
            return bad();
        if (!m_messages.contains(index))
            return fail(ZqScaleFailed, event, QStringLiteral("no such message"));
        return ok(textOf(m_messages.value(index)));
    }
    case zqwire::OpMessageClear:
        if (!in.done())
            return bad();
        m_messages.clear();
        return ok();
    case zqwire::OpAdHeadDown:
    case zqwire::OpAdTailDown: {
        const std::string text = in.text();
        if (!in.done())
            return bad();
        (op == zqwire::OpAdHeadDown ? m_adHead : m_adTail) = bytesOf(text);
        return ok();
    }
    case zqwire::OpAdHeadUp:
    case zqwire::OpAdTailUp:
        if (!in.done())
            return bad();
        return ok(textOf(op == zqwire::OpAdHeadUp ? m_adHead : m_adTail));
    case zqwire::OpPrice: {
        const std::string text = in.text();
        if (!in.done())
            return bad();
        const QJsonDocument doc = jsonOf(text);
        // An empty array passes and only bumps priceBatches.
        if (!doc.isArray() || doc.array().size() > 36)
            return fail(ZqScaleFailed, event, QStringLiteral("price batch is no array of up to 36"));
        // Undefined before the first batch, which toObject turns into an empty object.
        QJsonObject prices = m_prices.toObject();
        // Everything is validated before anything changes; a non-object entry reads as an empty
        // object and fails the check.
        for (const QJsonValue &v : doc.array()) {
            const QJsonObject o = v.toObject();
            if (!o.value(QStringLiteral("LFCode")).isDouble() || !o.value(QStringLiteral("UnitPrice")).isDouble())
                return fail(ZqScaleFailed, event, QStringLiteral("price without LFCode or UnitPrice"));
        }
        for (const QJsonValue &v : doc.array()) {
            const QJsonObject o = v.toObject();
            const int lf = o.value(QStringLiteral("LFCode")).toInt();
            const QJsonValue price = o.value(QStringLiteral("UnitPrice"));
            // Prices are keyed by the decimal LFCode and also copied into a stored PLU with that
            // code, so a later PLU upload returns the new price.
            prices.insert(QString::number(lf), price);
            if (m_plus.contains(lf))
                m_plus[lf].insert(QStringLiteral("UnitPrice"), price);
        }
        m_prices = prices;
        ++m_priceBatches;
        event.insert(QStringLiteral("records"), doc.array().size());
        return ok();
    }
    // storeJson's third argument decides whether only arrays are accepted: custom barcodes and
    // vendor passwords must be arrays, the others may also be objects.
    case zqwire::OpWeightUnit:
        return storeJson(in.text(), m_weightUnits, false, event);
    case zqwire::OpCustomBar:
        return storeJson(in.text(), m_customBar, true, event);
    case zqwire::OpVendorPassword:
        return storeJson(in.text(), m_vendors, true, event);
    case zqwire::OpNutritionTable:
        return storeJson(in.text(), m_nutritionTable, false, event);
    case zqwire::OpPluNutrition:
        return storeJson(in.text(), m_pluNutrition, false, event);
    case zqwire::OpDiscountDown:
        return storeJson(in.text(), m_discounts, false, event);
    case zqwire::OpDiscountUp:
        if (!in.done())
            return bad();
        // Before any download the answer is an empty JSON array rather than an error.
        return ok(m_discounts.isUndefined() ? std::string("[]")
                                            : localJson(m_discounts.isArray() ? QJsonDocument(m_discounts.toArray())
                                                                                  : QJsonDocument(m_discounts.toObject())));
    case zqwire::OpExchangeRate: {
        const int rate = in.i32();
        if (!in.done())
            return bad();
        m_exchangeRate = rate;
        // The flag lets state.json tell an unset rate, shown as null, from a rate of zero.
        m_exchangeRateSet = true;
        event.insert(QStringLiteral("rate"), rate);
        return ok();
    }
    case zqwire::OpNutritionClear:
        if (!in.done())
            return bad();
        m_nutritionTable = QJsonValue();
        m_pluNutrition = QJsonValue();
        ++m_nutritionClears;
        return ok();
    case zqwire::OpPluWeight: {
        if (!in.done())
            return bad();
        // A fixed reading, whatever the scale holds.
        const QJsonObject w{{QStringLiteral("Weight"), 1.25}, {QStringLiteral("Stable"), true}};
        return ok(localJson(QJsonDocument(w)));
    }
    case zqwire::OpSaleCount: {
        const int mode = in.i32();
        if (!in.done())
            return bad();
        // mode is only logged; the claimed count, when set, overrides the real one.
        const int count = m_claimedSales >= 0 ? m_claimedSales : m_sales.size();
        event.insert(QStringLiteral("mode"), mode);
        event.insert(QStringLiteral("records"), count);
        return ok(Writer().i32(count).data());
    }
    case zqwire::OpSaleRecord: {
        const int index = in.i32();
        if (!in.done())
            return bad();
        event.insert(QStringLiteral("index"), index);
        // Indexes are checked against the stored records, so with a claimed count above the stored
        // one the extra indexes fail.
        if (index < 0 || index >= m_sales.size())
            return fail(ZqScaleFailed, event, QStringLiteral("no such sales record"));
        ++m_salesSent;
        return ok(localJson(QJsonDocument(m_sales.at(index))));
    }
    case zqwire::OpFileBegin: {
        const int kind = in.i32();
        const std::string name = in.text();
        const uint32_t size = in.u32();
        if (!in.done())
            return bad();
        if (kind != zqwire::FileFirmware && kind != zqwire::FileCustomFont)
            return fail(ZqScaleFailed, event, QStringLiteral("unknown file kind"));
        // A new begin discards any transfer in progress.
        m_transfer = Transfer();
        m_transfer.kind = kind;
        m_transfer.name = LocalText::toText(bytesOf(name));
        m_transfer.size = size;
        m_transfer.open = true;
        event.insert(QStringLiteral("name"), m_transfer.name);
        event.insert(QStringLiteral("size"), qint64(size));
        return ok();
    }
    case zqwire::OpFileChunk: {
        const uint32_t offset = in.u32();
        const std::string bytes = in.text();
        if (!in.done())
            return bad();
        // Chunks must come in order without gaps: with size 1000 and 600 bytes received only
        // offset 600 is taken, and only with at most 400 bytes; the 64-bit sum keeps offset plus
        // length from wrapping.
        if (!m_transfer.open || offset != uint32_t(m_transfer.data.size())
            || uint64_t(offset) + bytes.size() > m_transfer.size)
            return fail(ZqScaleFailed, event, QStringLiteral("chunk out of order"));
        m_transfer.data.append(bytesOf(bytes));
        return ok();
    }
    case zqwire::OpFileEnd: {
        const uint32_t sum = in.u32();
        if (!in.done())
            return bad();
        uint32_t actual = 0;
        // The check sum is the byte sum wrapping at 32 bits; bytes 0x01 and 0xFF sum to 256.
        for (char c : m_transfer.data)
            actual += uint8_t(c);
        // Without an open transfer the data is empty and fails here; any failure resets the
        // transfer, so a fresh begin is needed.
        if (!m_transfer.open || uint32_t(m_transfer.data.size()) != m_transfer.size || sum != actual) {
            m_transfer = Transfer();
            return fail(ZqScaleFailed, event, QStringLiteral("file incomplete or check sum wrong"));
        }
        // Only name, size and sum are kept; the received bytes go with the reset transfer.
        const QJsonObject file{{QStringLiteral("name"), m_transfer.name},
                               {QStringLiteral("size"), qint64(m_transfer.size)},
                               {QStringLiteral("sum"), qint64(sum)}};
        (m_transfer.kind == zqwire::FileFirmware ? m_firmware : m_customFont) = file;
        m_transfer = Transfer();
        return ok();
    }
    default:
        return fail(ZqScaleProtocol, event, QStringLiteral("unknown operation"));
    }
}

SimScale::Reply SimScale::storeJson(const std::string &text, QJsonValue &slot, bool wantArray, QJsonObject &event)
{
    QJsonParseError error;
    const QJsonDocument doc = jsonOf(text, &error);
    // Empty or unparsable text fails, and with wantArray an object fails too; on failure the slot
    // keeps its previous value, otherwise it takes whichever shape the document has.
    if (error.error != QJsonParseError::NoError || (wantArray ? !doc.isArray() : doc.isNull()))
        return fail(ZqScaleFailed, event, QStringLiteral("bad JSON text"));
    slot = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    return ok();
}

SimScale::Frame SimScale::parseFrame(const std::string &bytes) const
{
    Frame f;
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.data());
    // Only the length tells the two frame shapes apart; any other length is rejected at the end.
    if (bytes.size() == size_t(ShortFrame::Size)) {
        if (!ShortFrame::checkWordValid(p)) {
            f.error = QStringLiteral("bad check word");
            return f;
        }
        f.command = p[0];
        // The index is little endian in bytes 1 and 2: 0x34, 0x12 give 0x1234.
        f.index = uint32_t(p[1] | (p[2] << 8));
        f.payload = QByteArray(bytes.data() + ShortFrame::PayloadOffset, ShortFrame::PayloadSize);
        // A short frame is short-only when its command has no long sub-command, or when it is the
        // firmware start frame; a protocol-1 scale takes short frames only of that kind. The
        // fields stay filled, but dispatch checks error first.
        const bool shortOnly = LongFrame::subCommandFor(uint8_t(f.command)) < 0
            || (f.command == ScaleMarkers::FirmwareStartCommand && f.index == ScaleMarkers::FirmwareStartIndex);
        if (m_protocol == 1 && !shortOnly)
            f.error = QStringLiteral("short frame to a protocol-1 scale");
        return f;
    }
    if (bytes.size() == size_t(LongFrame::Size)) {
        if (p[0] != LongFrame::Envelope) {
            f.error = QStringLiteral("bad envelope");
            return f;
        }
        if (!LongFrame::checkWordValid(p)) {
            f.error = QStringLiteral("bad check word");
            return f;
        }
        // Bytes 1-2 hold the sub-command and bytes 3-6 the index, both little endian; the
        // sub-command is mapped back to the short command so the rest of the code sees one
        // numbering.
        const int sub = p[1] | (p[2] << 8);
        f.command = LongFrame::commandFor(uint16_t(sub));
        if (f.command < 0) {
            f.error = QStringLiteral("unknown sub-command %1").arg(sub);
            return f;
        }
        f.isLong = true;
        f.index = uint32_t(p[3]) | (uint32_t(p[4]) << 8) | (uint32_t(p[5]) << 16) | (uint32_t(p[6]) << 24);
        f.payload = QByteArray(bytes.data() + LongFrame::PayloadOffset, LongFrame::PayloadSize);
        // Any protocol but 1 rejects long frames, even after they parsed fully.
        if (m_protocol != 1)
            f.error = QStringLiteral("long frame to a protocol-0 scale");
        return f;
    }
    f.error = QStringLiteral("bad frame length %1").arg(bytes.size());
    return f;
}

SimScale::Reply SimScale::frameDown(const Frame &f, QJsonObject &event)
{
    const int c = f.command;
    // The firmware start frame is told by command and index together, and its payload must open
    // with the three marker bytes.
    if (c == ScaleMarkers::FirmwareStartCommand && f.index == ScaleMarkers::FirmwareStartIndex) {
        const auto *m = reinterpret_cast<const uint8_t *>(f.payload.constData());
        if (m[0] != ScaleMarkers::FirmwareStartMarker[0] || m[1] != ScaleMarkers::FirmwareStartMarker[1]
            || m[2] != ScaleMarkers::FirmwareStartMarker[2])
            return fail(ZqScaleBadFrame, event, QStringLiteral("bad firmware start marker"));
        m_firmwareStart = true;
        return ok();
    }
    if (c == 0x0E || c == 0x54) {
        m_paramBlock = f.payload;
        // Both commands fill the same block; the flag records which one wrote it last.
        m_paramFactory = c == 0x54;
        ++m_paramDownloads;
        return ok();
    }
    if (c == 0x50) {
        if (uint8_t(f.payload.at(0)) != ScaleMarkers::FactoryBlockMarker)
            return fail(ZqScaleBadFrame, event, QStringLiteral("bad factory block marker"));
        m_factoryBlock = f.payload;
        return ok();
    }
    if (c == 0x90 || c == 0x55) {
        // For a label header the low index byte is the slot and every higher bit must be zero.
        const int kind = labelKind(c == 0x55, int(f.index & 0xFF));
        if (kind < 0 || (f.index >> 8) != 0)
            return fail(ZqScaleBadFrame, event, QStringLiteral("bad label slot"));
        Label label;
        label.header = f.payload;
        // A new header starts the label afresh, dropping any packets stored under the same kind.
        m_labels.insert(kind, label);
        event.insert(QStringLiteral("kind"), kind);
        return ok();
    }
    if (c == 0x91 || c == 0x56) {
        // Packet frames carry the slot in bits 0-7 and the packet number in bits 8-15: index
        // 0x0203 is slot 3, packet 2; larger indexes are rejected.
        const int kind = labelKind(c == 0x56, int(f.index & 0xFF));
        if (kind < 0 || f.index > 0xFFFF)
            return fail(ZqScaleBadFrame, event, QStringLiteral("bad label slot"));
        if (!m_labels.contains(kind))
            return fail(ZqScaleBadFrame, event, QStringLiteral("label packet before its header"));
        m_labels[kind].packets.insert(int(f.index >> 8), f.payload);
        return ok();
    }
    if (isFontBank(c)) {
        // Keyed by frame index, whose order is the order fontBytes joins them in; a bank only
        // appears here with its first packet.
        m_fonts[c].insert(f.index, f.payload);
        return ok();
    }
    return fail(ZqScaleBadFrame, event, QStringLiteral("unknown command"));
}

std::string SimScale::answerFrame(const Frame &request, const QByteArray &payload) const
{
    const auto *p = reinterpret_cast<const uint8_t *>(payload.constData());
    // The answer echoes the request's shape, command and index; a long answer maps the command
    // back to its sub-command.
    if (request.isLong) {
        LongFrame frame(uint16_t(LongFrame::subCommandFor(uint8_t(request.command))), request.index, p, payload.size());
        return std::string(reinterpret_cast<const char *>(frame.data()), LongFrame::Size);
    }
    ShortFrame frame(uint8_t(request.command), uint16_t(request.index), p, payload.size());
    return std::string(reinterpret_cast<const char *>(frame.data()), ShortFrame::Size);
}

SimScale::Reply SimScale::frameUp(const Frame &f, QJsonObject &event)
{
    const int c = f.command;
    if (c == 0x6C)
        return ok(answerFrame(f, m_paramBlock));
    // Header and packet requests share slot decoding from the low index byte; packet requests take
    // their packet number from bits 8-15.
    if (c == 0xA0 || c == 0x57 || c == 0xA1 || c == 0x58) {
        const bool high = c == 0x57 || c == 0x58;
        const int kind = labelKind(high, int(f.index & 0xFF));
        if (kind < 0)
            return fail(ZqScaleBadFrame, event, QStringLiteral("bad label slot"));
        event.insert(QStringLiteral("kind"), kind);
        if (c == 0xA0 || c == 0x57) {
            if (m_labels.contains(kind))
                return ok(answerFrame(f, m_labels.value(kind).header));
            // No label: width and height read as -1.
            QByteArray none(256, '\0');
            none[1] = none[2] = none[3] = none[4] = char(0xFF);
            return ok(answerFrame(f, none));
        }
        const int packet = int(f.index >> 8);
        // A missing label or packet answers 256 zero bytes rather than failing.
        return ok(answerFrame(f, m_labels.value(kind).packets.value(packet, QByteArray(256, '\0'))));
    }
    return fail(ZqScaleBadFrame, event, QStringLiteral("not a request frame"));
}

void SimScale::logEvent(const QJsonObject &event)
{
    // Closed before openFiles and after a failed rotation; events are then skipped.
    if (!m_events.isOpen())
        return;
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    // Rotates only when the file has content and the line would pass the limit: with a limit of
    // 1000, 950 bytes written and an 80-byte line, the file becomes events.1.jsonl, replacing the
    // older one, and the line starts a new file. A line longer than the limit still goes into an
    // empty file.
    if (m_events.size() > 0 && m_events.size() + line.size() > m_eventsLimit && !rotateEvents())
        return;
    // Each line is flushed at once; a short write or failed flush records the first file error.
    if (m_events.write(line) != line.size() || !m_events.flush())
        fileFailed(QStringLiteral("cannot write %1: %2").arg(eventsPath(), m_events.errorString()));
}

bool SimScale::rotateEvents()
{
    m_events.close();
    const QString older = olderEventsPath();
    QFile::remove(older);
    // If the rename or reopen fails the file stays closed, so logEvent skips every later event.
    if (!QFile::rename(eventsPath(), older) || !m_events.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fileFailed(QStringLiteral("cannot start a new %1").arg(eventsPath()));
        return false;
    }
    return true;
}

QJsonObject SimScale::state() const
{
    QMutexLocker lock(&m_mutex);
    // stateLocked expects the mutex held; this entry takes it for callers that do not.
    return stateLocked();
}

QJsonObject SimScale::stateLocked() const
{
    QJsonObject s;
    s.insert(QStringLiteral("key"), m_key);
    s.insert(QStringLiteral("protocol"), m_protocol);
    s.insert(QStringLiteral("connected"), m_connected);
    s.insert(QStringLiteral("sessions"), m_sessions);
    s.insert(QStringLiteral("openSessions"), m_openSessions);
    s.insert(QStringLiteral("peakOpenSessions"), m_peakOpenSessions);
    s.insert(QStringLiteral("frames"), m_frames);
    s.insert(QStringLiteral("badFrames"), m_badFrames);
    QJsonObject plus;
    // Integer keys become decimal strings, as JSON object keys are strings.
    for (auto it = m_plus.constBegin(); it != m_plus.constEnd(); ++it)
        plus.insert(QString::number(it.key()), it.value());
    s.insert(QStringLiteral("plu"), plus);
    s.insert(QStringLiteral("pluBatches"), m_pluBatches);
    s.insert(QStringLiteral("pluClears"), m_pluClears);
    QJsonArray hotkeys;
    for (int k : m_hotkeys)
        hotkeys.append(k);
    s.insert(QStringLiteral("hotkeys"), hotkeys);
    QJsonObject messages;
    for (auto it = m_messages.constBegin(); it != m_messages.constEnd(); ++it)
        messages.insert(QString::number(it.key()), LocalText::toText(it.value()));
    s.insert(QStringLiteral("messages"), messages);
    s.insert(QStringLiteral("adHead"), LocalText::toText(m_adHead));
    s.insert(QStringLiteral("adTail"), LocalText::toText(m_adTail));
    // Stores never filled show as null, prices as an empty object.
    s.insert(QStringLiteral("prices"), m_prices.isUndefined() ? QJsonValue(QJsonObject()) : m_prices);
    s.insert(QStringLiteral("priceBatches"), m_priceBatches);
    s.insert(QStringLiteral("weightUnits"), m_weightUnits.isUndefined() ? QJsonValue() : m_weightUnits);
    s.insert(QStringLiteral("customBarcodes"), m_customBar.isUndefined() ? QJsonValue() : m_customBar);
    s.insert(QStringLiteral("vendorPasswords"), m_vendors.isUndefined() ? QJsonValue() : m_vendors);
    s.insert(QStringLiteral("nutritionTable"), m_nutritionTable.isUndefined() ? QJsonValue() : m_nutritionTable);
    s.insert(QStringLiteral("pluNutrition"), m_pluNutrition.isUndefined() ? QJsonValue() : m_pluNutrition);
    s.insert(QStringLiteral("nutritionClears"), m_nutritionClears);
    s.insert(QStringLiteral("discounts"), m_discounts.isUndefined() ? QJsonValue() : m_discounts);
    s.insert(QStringLiteral("exchangeRate"), m_exchangeRateSet ? QJsonValue(m_exchangeRate) : QJsonValue());
    s.insert(QStringLiteral("paramBlock"), hex(m_paramBlock));
    s.insert(QStringLiteral("paramFactory"), m_paramFactory);
    s.insert(QStringLiteral("paramDownloads"), m_paramDownloads);
    s.insert(QStringLiteral("factoryBlock"), hex(m_factoryBlock));
    s.insert(QStringLiteral("firmwareStart"), m_firmwareStart);
    QJsonObject labels;
    for (auto it = m_labels.constBegin(); it != m_labels.constEnd(); ++it) {
        labels.insert(QString::number(it.key()),
                      QJsonObject{{QStringLiteral("header"), hex(it.value().header)},
                                  {QStringLiteral("packets"), it.value().packets.size()}});
    }
    s.insert(QStringLiteral("labels"), labels);
    QJsonObject fonts;
    for (auto it = m_fonts.constBegin(); it != m_fonts.constEnd(); ++it) {
        // Banks are keyed as two-digit hex such as 0x03; firstKey and lastKey always find an entry
        // because a bank exists only once it holds a packet.
        fonts.insert(QStringLiteral("0x%1").arg(it.key(), 2, 16, QLatin1Char('0')),
                     QJsonObject{{QStringLiteral("packets"), it.value().size()},
                                 {QStringLiteral("firstIndex"), qint64(it.value().firstKey())},
                                 {QStringLiteral("lastIndex"), qint64(it.value().lastKey())}});
    }
    s.insert(QStringLiteral("fonts"), fonts);
    s.insert(QStringLiteral("salesStored"), m_sales.size());
    s.insert(QStringLiteral("salesSent"), m_salesSent);
    s.insert(QStringLiteral("firmware"), m_firmware);
    s.insert(QStringLiteral("customFont"), m_customFont);
    return s;
}

QByteArray SimScale::labelBytes(int kind) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_labels.contains(kind))
        return QByteArray();
    QByteArray out = m_labels.value(kind).header;
    // Header then packets in packet-number order, with nothing filled in for missing numbers; an
    // unknown kind gives an empty array.
    for (const QByteArray &p : m_labels.value(kind).packets)
        out += p;
    return out;
}

QByteArray SimScale::fontBytes(int bank) const
{
    QMutexLocker lock(&m_mutex);
    QByteArray out;
    // Packets joined in index order; an unknown bank gives an empty array.
    for (const QByteArray &p : m_fonts.value(bank))
        out += p;
    return out;
}

QByteArray SimScale::paramBlock() const
{
    QMutexLocker lock(&m_mutex);
    return m_paramBlock;
}

bool SimScale::writeState()
{
    QMutexLocker lock(&m_mutex);
    // Nothing is written while clean or before openFiles, and the call still reports success.
    if (!m_dirty || !m_filesOpen)
        return true;
    QString why;
    if (!SafeFileWriter::write(statePath(), QJsonDocument(stateLocked()).toJson(QJsonDocument::Indented), &why)) {
        fileFailed(QStringLiteral("cannot write %1: %2").arg(statePath(), why));
        return false;
    }
    // Dirty is cleared only after a successful write, so a failed write is tried again on the next
    // call.
    m_dirty = false;
    return true;
}

QList<QJsonObject> SimScale::demoSales(int count)
{
    QList<QJsonObject> records;
    const QDateTime base(QDate(2026, 1, 5), QTime(9, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Records are 97 seconds apart; LFCode cycles through 1001 to 1012, clerks through 1 to 3,
        // departments through 1 to 4.
        const QString time = base.addSecs(i * 97).toString(QStringLiteral("yyyyMMddhhmmss"));
        // Price and weight cycle with periods 7 and 5: for i = 1 the price is 1380 and the weight
        // 0.375, 1380 × 0.375 = 517.5, qRound makes it 518, so TotalPrice is 5.18.
        const int price = 1250 + (i % 7) * 130;
        const double weight = 0.25 + (i % 5) * 0.125;
        records << QJsonObject{{QStringLiteral("UserID"), 1},
                               {QStringLiteral("LFCode"), 1001 + i % 12},
                               {QStringLiteral("PluName"), QStringLiteral("Article %1").arg(1001 + i % 12)},
                               {QStringLiteral("UnitPrice"), price},
                               {QStringLiteral("WeightUnit"), 4},
                               {QStringLiteral("Weight"), weight},
                               {QStringLiteral("TotalPrice"), qRound(price * weight) / 100.0},
                               {QStringLiteral("SaleTime"), time},
                               {QStringLiteral("OnlineTime"), time},
                               {QStringLiteral("Rebate"), 0},
                               {QStringLiteral("Quantity"), 1},
                               {QStringLiteral("Clerk"), 1 + i % 3},
                               {QStringLiteral("PackWeight"), 0.0},
                               {QStringLiteral("ErrorWeight"), 0.0},
                               {QStringLiteral("SerialNum"), 1 + i},
                               {QStringLiteral("GstRounding"), 0.0},
                               {QStringLiteral("DeptId"), 1 + i % 4},
                               {QStringLiteral("SGSTMoney"), 0.0},
                               {QStringLiteral("CGSTMoney"), 0.0}};
    }
    return records;
}
