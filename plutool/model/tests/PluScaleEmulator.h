#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSerialPort>
#include <QSet>
#include <functional>

// A price-computing scale for tests: answers the PLU sheet tool's frames on
// one end of a serial line, keeps what it was sent, and serves an upload.
class PluScaleEmulator : public QObject
{
    Q_OBJECT
public:
    explicit PluScaleEmulator(QObject *parent = nullptr);
    bool open(const QString &portName);
    void close();

    // Identification body ("LLQZ1000-25 15": kind RS, capacity 15).
    QByteArray identity = "LLQZ1000 15";
    bool silent = false;
    // Write every reply in two pieces with a pause between them.
    bool splitReplies = false;
    // Answer after this pause; with a repeat gap, write each answer twice,
    // the copy that much later.
    int replyDelayMs = 0;
    int repeatGapMs = -1;
    // Every answer but the identification is written without its ETX.
    bool garbleAnswers = false;
    // Called with every frame's body before it is answered; a handler that
    // closes the line (the scale gone) leaves it unanswered.
    std::function<void(const QByteArray &body)> onFrame;
    // Answers written so far ("DE" counts once the end frame is answered).
    QList<QByteArray> replies;

    // Download side.
    QByteArray businessName;              // the 40 name characters taken
    QMap<int, QByteArray> records;        // record index -> body of the frame taken
    QSet<int> emptied;                    // indexes sent as empty records
    QSet<int> answerDaOnce;               // record indexes answered "DA" the first time
    bool answerBaOnce = false;
    int endFrames = 0;
    QByteArray endReply = "DE";           // answer to the end frame
    QByteArray recordReply;               // answer to every record instead of taking it
    QList<QByteArray> received;           // every body received, in order
    std::function<void(int index)> onRecord; // called before a record is answered

    // Upload side: what the scale holds, sent on "BU" and "U".
    QByteArray uploadLine1 = "SUNNY MARKET";
    QByteArray uploadLine2 = "MAIN ST 5";
    QMap<int, QByteArray> uploadRecords;  // PLU number -> 128-character body
    int lastPosition = 265;               // "UE" follows this position
    QSet<int> badCheckOnce;               // PLU numbers first sent with a wrong check
    QSet<int> badCheckAlways;             // PLU numbers always sent with a wrong check
    QMap<int, QByteArray> rawOnce;        // PLU position -> body sent instead the first time
    QByteArray clockBody;                 // last "T" body received
    // Answer to every clock frame; empty: "T" when its check is right, else "TA".
    QByteArray clockReply;
    bool answerClock = true;

    // A 128-character upload record with its check.
    static QByteArray uploadRecord(int plu, const QByteArray &name, const QByteArray &ingredients, int life,
        int unit, int priceHundredths, int tare, int itemCode);

private:
    void onReadyRead();
    void handle(const QByteArray &body);
    void reply(const QByteArray &body);
    void write(const QByteArray &frame);
    void replyChecked(const QByteArray &body);
    void sendUploadPosition(bool repeat);

    QSerialPort m_port;
    QByteArray m_buffer;
    int m_cursor = 0;
    QSet<int> m_daDone;
    QSet<int> m_badDone;
    QSet<int> m_rawDone;
    bool m_baDone = false;
};
