#pragma once
#include <QCoreApplication>
#include <QString>
#include <QVector>

// What a job has changed on a scale so far, as the scale acknowledged it:
// the parts begun in the order they were sent, each with how many of its
// items (records, packets, texts) the scale took and how many more may have
// reached it without an answer. The link worker keeps it while a job runs;
// when a job stops short the windows say from it what the scale now holds.
class ScaleChanges
{
    Q_DECLARE_TR_FUNCTIONS(ScaleChanges)
public:
    enum Part {
        FactoryBlock,
        Firmware,
        PluTable,
        Plus,
        Prices,
        Messages,
        Advertising,
        Hotkeys,
        Label,
        Parameters,
        CustomBarcodes,
        Font,
        WeightUnits,
        ExchangeRate,
        CashierPasswords
    };

    // A part the job begins to send: total items (0 while not yet known);
    // name tells a label kind ("D0") or a font file.
    void begin(Part part, int total, const QString &name = QString());
    // The scale took count more items of the part begun last.
    void sent(int count = 1);
    // A call carrying count items of the part begun last failed with the
    // library's result; unless that result says the scale was left alone,
    // they may have reached it.
    void failed(int count, int result);
    // Progress of a part whose total is learned on the way (firmware).
    void progress(int done, int total);
    // The part begun last has ended well as a whole (the firmware upgrade).
    void complete();

    // Nothing was taken by the scale, and nothing may have reached it.
    bool isEmpty() const;
    // What the scale now holds of the job, one clause per part:
    // "the PLU table was cleared and 27,144 of 60,000 PLUs were sent".
    QString text() const;
    // "The scale was changed: " and text(), as the windows say it; empty
    // when nothing was changed.
    QString sentence() const;

private:
    struct Entry {
        Part part;
        QString name;
        int total = 0;
        int sent = 0;
        int unanswered = 0;
        bool completed = false;
    };
    bool touched(const Entry &e) const { return e.sent > 0 || e.unanswered > 0 || e.completed; }
    QString clause(const Entry &e) const;
    static QString count(int n);

    QVector<Entry> m_entries;
};
