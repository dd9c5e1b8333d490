#pragma once
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

#include <cstdint>
#include <string>

// One emulated scale: what it holds, the fault knobs and the answer to
// each request of the library's protocol. Frames are checked strictly
// (length, envelope, check word, variant that the scale takes). Every
// request is logged to events.jsonl; state.json mirrors what it holds.
// All members are safe to call from any thread.
class SimScale
{
public:
    struct Reply {
        int32_t result = 0;
        std::string payload;
        // The scale closes the link instead of answering.
        bool drop = false;
    };

    // A scale touches no file until openFiles(): one that cannot be served
    // (its port taken) leaves the folder of a scale served already alone.
    SimScale(const QString &key, int protocol, const QString &dataDir);
    ~SimScale();
    // Makes the scale's folder, opens its event log and writes its state;
    // false with fileError() when that fails.
    bool openFiles();

    QString key() const { return m_key; }
    int protocol() const { return m_protocol; }
    QString eventsPath() const;
    QString statePath() const;
    // Why the scale's folder or files cannot be written; empty when they can.
    QString fileError() const;

    Reply handle(uint16_t op, const std::string &payload);
    // A link that said hello went away without its goodbye (its connection
    // closed): it no longer counts as open.
    void linkDropped();

    // Seeds.
    void setSalesRecords(const QList<QJsonObject> &records);
    void setParamBlock(const QByteArray &block);
    // A label of kind 6..15: its 256-byte header payload and the bytes of its
    // packets (bitmap rows of 56 bytes, then the 1024-byte QR block).
    void setLabel(int kind, const QByteArray &header, const QByteArray &packets);

    // Fault knobs.
    void setRefuseConnect(bool refuse);
    // The n-th request from now on (1 = the next; hello and goodbye not
    // counted) fails once.
    void failCall(int n);
    // The n-th request from now on is not answered: the scale closes the
    // link (a serial scale just stays silent). Hello and goodbye count too.
    void dropLink(int n);
    void setDelay(int ms);
    int delayMs() const;
    void setHold(bool hold);
    // From the n-th request from now on (hello and goodbye not counted)
    // every answer is held, as after setHold(true); the request itself is
    // taken.
    void holdFrom(int n);
    bool holding() const;
    // The count of sales records the scale answers, whatever it holds (a
    // negative count: what it holds); a record it lacks is refused.
    void setClaimedSalesCount(int count);

    // events.jsonl is kept below this size: when a line would pass it the
    // file becomes events.1.jsonl (replacing the one before) and a new one
    // starts, so a flood of requests never fills the disk.
    static constexpr qint64 DefaultEventsLimit = 16 * 1024 * 1024;
    void setEventsLimit(qint64 bytes);
    QString olderEventsPath() const;

    // What the scale holds, as written to state.json.
    QJsonObject state() const;
    // Raw bytes of a stored label (header payload, then the packets in order).
    QByteArray labelBytes(int kind) const;
    // Bytes of a font bank in index order.
    QByteArray fontBytes(int bank) const;
    QByteArray paramBlock() const;
    // Writes state.json when something changed since the last write; false
    // when it cannot be written.
    bool writeState();

    // Plausible sales records for a demo scale.
    static QList<QJsonObject> demoSales(int count);

private:
    struct Frame {
        bool isLong = false;
        int command = -1;
        uint32_t index = 0;
        QByteArray payload;
        QString error;
    };
    struct Label {
        QByteArray header;
        QMap<int, QByteArray> packets;
    };
    struct Transfer {
        int kind = 0;
        QString name;
        uint32_t size = 0;
        QByteArray data;
        bool open = false;
    };

    Reply dispatch(uint16_t op, const std::string &payload, QJsonObject &event);
    Frame parseFrame(const std::string &bytes) const;
    Reply frameDown(const Frame &f, QJsonObject &event);
    Reply frameUp(const Frame &f, QJsonObject &event);
    std::string answerFrame(const Frame &request, const QByteArray &payload) const;
    Reply storeJson(const std::string &text, QJsonValue &slot, bool wantArray, QJsonObject &event);
    void logEvent(const QJsonObject &event);
    // Moves a full events.jsonl aside and starts a new one.
    bool rotateEvents();
    QJsonObject stateLocked() const;
    // Keeps the first write failure and reports it once.
    void fileFailed(const QString &why);

    const QString m_key;
    const int m_protocol;
    const QString m_dir;
    mutable QMutex m_mutex;
    QFile m_events;
    qint64 m_eventsLimit = DefaultEventsLimit;
    qint64 m_seq = 0;
    bool m_dirty = true;
    bool m_filesOpen = false;
    QString m_fileError;

    // Knobs. A countdown fires at the at-th request counted from its setting.
    struct Countdown {
        int at = 0;
        int count = 0;
        void set(int n) { at = n; count = 0; }
        bool fires()
        {
            if (at <= 0 || ++count != at)
                return false;
            at = 0;
            return true;
        }
    };
    bool m_refuse = false;
    Countdown m_fail;
    Countdown m_drop;
    Countdown m_holdFrom;
    int m_delay = 0;
    bool m_hold = false;

    // Held data.
    bool m_connected = false;
    int m_sessions = 0;
    // Links that said hello and neither said goodbye nor closed their
    // connection (a serial link has none to close); the most ever open at
    // once, so a test sees two links to one scale at the same time.
    int m_openSessions = 0;
    int m_peakOpenSessions = 0;
    int m_badFrames = 0;
    int m_frames = 0;
    QMap<int, QJsonObject> m_plus;
    int m_pluBatches = 0;
    int m_pluClears = 0;
    QVector<int> m_hotkeys;
    QMap<int, QByteArray> m_messages;
    QByteArray m_adHead, m_adTail;
    QJsonValue m_prices, m_weightUnits, m_customBar, m_vendors, m_nutritionTable, m_pluNutrition, m_discounts;
    int m_priceBatches = 0;
    int m_exchangeRate = 0;
    bool m_exchangeRateSet = false;
    int m_nutritionClears = 0;
    QByteArray m_paramBlock;
    bool m_paramFactory = false;
    int m_paramDownloads = 0;
    QByteArray m_factoryBlock;
    bool m_firmwareStart = false;
    QMap<int, Label> m_labels;
    QMap<int, QMap<uint32_t, QByteArray>> m_fonts;
    QList<QJsonObject> m_sales;
    int m_claimedSales = -1;
    int m_salesSent = 0;
    Transfer m_transfer;
    QJsonObject m_firmware, m_customFont;
};
