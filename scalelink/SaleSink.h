#pragma once
#include <QString>

// Where the records of one sales upload go. The host makes one on the GUI
// thread before the worker starts; the worker makes it current on its own
// thread for the library's upload call (the record callback finds it there)
// and finishes it before the job reports, so every record the scale handed
// over is stored or counted as not stored when the result is known.
class SaleSink
{
public:
    virtual ~SaleSink() = default;

    // One record as the library hands it over (JSON text, local 8-bit).
    virtual void take(const char *json) = 0;
    // Stores what is still pending and releases the storage; true when
    // every record taken is stored.
    virtual bool finish() = 0;

    int received() const { return m_received; }
    int stored() const { return m_stored; }
    // Why records were not stored; empty when none was lost.
    QString failure() const { return m_failure; }
    // The upload was refused before records came (the scale claimed more
    // than a scale holds): why, unless a failure of the store came first.
    void refuse(const QString &why)
    {
        if (m_failure.isEmpty())
            m_failure = why;
    }

    // The sink of the upload running on the calling thread, or null.
    static SaleSink *current();

    // Makes a sink current on this thread for its lifetime.
    class Scope
    {
    public:
        explicit Scope(SaleSink *sink);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        SaleSink *m_previous;
    };

protected:
    int m_received = 0;
    int m_stored = 0;
    QString m_failure;
};
