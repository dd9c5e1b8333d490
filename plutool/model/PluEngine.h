#pragma once
#include "PluFrames.h"
#include "PluPortSettings.h"
#include "PluSheetHost.h"
#include "SerialComm.h"

#include <QObject>
#include <QTimer>

// The PLU sheet tool's link to its scale and the transfers over it. A
// 20 ms timer sends one frame at a time; each reply is read by the letter of
// the frame sent last and decides the next frame. While no scale answers the
// engine steps through the port settings. Everything runs on the GUI thread.
//
// One reply is taken per frame sent, and only one that can answer it: input
// left over when a frame goes out is dropped, and a reply whose form belongs
// to another request (or an uploaded record that does not move on) is
// ignored. Message boxes raised by the timer or by a reply are shown after
// that handler returns, so the link goes on, replies read, while they are open.
class PluEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr int FirstPluRow = 4;
    static constexpr int LastPluRow = 268;
    static constexpr int PluCount = 265;
    static constexpr int TickMs = 20;
    static constexpr int TickLimit = 50;
    // The longest a frame waits for its reply before the link counts as
    // lost: a transfer of n records ends, done or cut short, within about n
    // times this.
    static constexpr int ReplyLimitMs = TickLimit * TickMs;
    static constexpr int ReceiveBufferSize = 200;
    // Requests for the same frame again ("BA", "DA") that each give the link
    // its full time anew.
    static constexpr int MaxRequestsInRow = 10;

    enum LockKind { LockForUpload, LockForDownload };

    explicit PluEngine(PluSheetHost *host, QObject *parent = nullptr);

    // Link state.
    bool connected() const { return m_connected; }
    bool awaitingReply() const { return m_awaitingReply; }
    bool transferring() const { return m_transferring; }
    bool stopRequested() const { return m_stopRequested; }
    bool dataErrors() const { return m_dataErrors; }
    bool prsMode() const { return m_prsMode; }
    QString modelTitle() const { return m_modelTitle; }
    QString capacity() const;
    int recordNo() const { return m_recordNo; }
    QByteArray pendingFrame() const { return m_pendingFrame; }
    QByteArray lastFrame() const { return m_lastFrame; }
    PluCommandStates commandStates() const { return m_commands; }
    // What the sheet is known to lack: an upload cut short (the PLUs after
    // the last one the scale sent never came), or a workbook that lost rows
    // when it was opened. Cleared when the sheet is replaced, and once the
    // scale took a whole download of it. A download of such a sheet asks
    // first.
    enum class Incomplete { No, Upload, Workbook };
    bool sheetIncomplete() const { return m_incomplete != Incomplete::No; }
    Incomplete incomplete() const { return m_incomplete; }
    void clearSheetIncomplete();
    // The workbook the sheet was read from had filled rows the sheet dropped.
    void markWorkbookIncomplete(int rowsLost);
    // PLUs that a download of the sheet now would empty on the scale while
    // the sheet does not know them to be empty there.
    int plusAtRisk() const;

    PluPortSettings &portSettings() { return m_portSettings; }
    SerialComm &comm() { return m_comm; }
    // Port, baud rate and data format of the last opening, as status panel 0
    // shows them, whether the port opened or not. The selections may have
    // moved on since (a typed path that failed leaves the list).
    QString appliedPort() const { return m_applied[0]; }
    QString appliedBaud() const { return m_applied[1]; }
    QString appliedData() const { return m_applied[2]; }

    void startLinkTimer();
    void stopLinkTimer();
    // Serial Set: the link timer stops, the transfer commands with it, and
    // while the link is down the status bar says that the tool no longer
    // looks for the scale.
    void stopLooking();
    bool linkTimerActive() const { return m_timer.isActive(); }

    // Applies the port selections, opens the port and sends the link frame.
    // A port that cannot be opened is reported and leaves the timer alone.
    bool ApplyPortSettingsAndOpen();
    void closePort();
    // Port dialog creation: forget the link, list the ports, open the first.
    void openAtStart();

    void Timer1Timer();
    void Comm1ReceiveData(const QByteArray &chunk);

    bool ValidateSheet();
    void menuStartClick();
    void menuStopClick();
    void menuUpLoadClick();
    // The date/time dialog's closing: locks and sends the clock frame. False,
    // after saying so, when a job runs and nothing is sent. note, when given,
    // follows "Pair successful." (which date and time the scale got, when it
    // is not the computer's).
    bool sendDateTime(const QDateTime &when, const QString &note = QString());

    // The link serves one job at a time (an upload, a download or the
    // clock); a command given while one runs is refused with a message
    // naming it, never let cut in.
    bool busy() const { return m_job != NoJob; }
    // What runs, as the refusals name it; empty when nothing runs.
    QString jobText() const;
    // Says what runs and asks whether closing may stop it.
    QString closingQuestion() const;
    // The window closes during a job, the user having agreed: the job ends
    // at once without a box, and an upload leaves the sheet marked incomplete.
    void abandonJob();

    void LockUi(LockKind kind);
    void UnlockUi();

private:
    enum Job { NoJob, UploadJob, DownloadJob, ClockJob };
    struct Message
    {
        PluSheetHost::MessageKind kind;
        QString title;
        QString text;
    };

    // Shows the message now when no timer tick or reply is being handled,
    // else right after; one box at a time, in order.
    void report(PluSheetHost::MessageKind kind, const QString &title, const QString &text);
    void showMessages();
    // The transfer commands, taken away while the link was paused, come
    // back once it runs with a scale linked.
    void resumeCommands();
    // True, after saying so, when a job runs; what: the command refused.
    bool refusedWhileBusy(const QString &what);
    // Ends the job that runs, leaves the link looking after itself and
    // unlocks the window; an upload cut short marks the sheet incomplete.
    Job dropJob();
    // The link went while a job ran: the job ends and says so; an upload or
    // download says how far it came, and each says why: no answer, or
    // answers that were wrong (cause, from noteFault).
    void endCutShort(const QString &cause = QString());
    // A reply that the job could not use: its cause is named if the link
    // goes before the next reply that makes progress.
    void noteFault(const QString &cause);
    // Whether F8 may go on with a sheet known to lack PLUs: asks first.
    bool confirmIncompleteDownload();
    bool expectsReply(const QByteArray &body, PluFrames::ReplyKind kind) const;
    void handleLink(const QByteArray &body);
    void handleClock(const QByteArray &body);
    // kind: the form the reply was sorted into on arrival.
    void handleUpload(const QByteArray &body, PluFrames::ReplyKind kind);
    void handleBusinessName(const QByteArray &body);
    void handleDownload(const QByteArray &body);
    void BuildNextDownloadFrame();
    // Both false when the reply names no PLU of the sheet.
    bool StoreUploadRecord(const QByteArray &body);
    bool storeEmptyRecord(const QByteArray &body);
    void finishDownload();
    // What a download that ends now leaves on the scale, as the messages say it.
    QString scaleAfterDownload() const;
    void finishUpload();
    void progressed();
    // A reply taken after which the same frame goes out again unasked.
    void notProgressed();
    // The scale asked for the frame again.
    void askedAgain();
    void send(const QByteArray &frame);
    void setCommands(const PluCommandStates &states);
    void setStatus(int panel, const QString &text);
    // A name, ingredients or business name line the scale can take whole:
    // at most width characters, each one of the scale's.
    bool checkTextCell(int col, int row, int width);
    // A number cell whose shown text and value are the same number, with at
    // most the field's decimals; units: that number in the field's units.
    bool numberCellPasses(int col, int row, int decimals, quint64 *units) const;
    bool rowFieldsPass(int row);
    QByteArray businessNameFrame() const;
    QByteArray recordFrameForRow(int index, int row) const;
    // The row goes out as an empty record.
    bool rowIsEmpty(int row) const;
    // A decimal number field of an uploaded record; reports a bad one.
    bool decimalField(const QByteArray &field, int *value);

    PluSheetHost *m_host;
    SerialComm m_comm;
    QTimer m_timer;
    PluPortSettings m_portSettings;
    PluCommandStates m_commands;
    QString m_status[3];
    QString m_applied[3];

    bool m_connected = false;
    bool m_awaitingReply = false;
    quint16 m_connectTicks = 0;
    quint16 m_replyTicks = 0;
    int m_requestsInRow = 0;
    // The last reply taken made no progress: the ticks count on.
    bool m_sentAgainUnasked = false;
    QByteArray m_pendingFrame;
    QByteArray m_lastFrame;
    quint16 m_recordNo = 0;
    bool m_transferring = false;
    bool m_stopRequested = false;
    bool m_dataErrors = false;
    bool m_prsMode = false;
    QString m_modelTitle;

    Job m_job = NoJob;
    QString m_clockNote;
    int m_recordsTaken = 0;   // download: records the scale took
    bool m_businessNameTaken = false;
    int m_uploadPosition = 0; // upload: last PLU number the scale answered for
    Incomplete m_incomplete = Incomplete::No;
    int m_rowsLost = 0;       // workbook: filled rows dropped when opened
    int m_knownPlus = 0;      // upload: PLUs 1 to this came, data or empty
    // Why the replies since the last progress were of no use; empty while
    // none came.
    QString m_fault;
    int m_handlerDepth = 0;
    bool m_messagesQueued = false;
    bool m_showingMessages = false;
    QList<Message> m_messages;
};
