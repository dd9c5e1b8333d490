#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// One open link to a scale (a TCP socket or a serial device) and the table
// of open links by handle. Every wait is cut into short slices so that the
// transfer break and the time-outs are seen soon.
class ScaleLink
{
public:
    ~ScaleLink();

    // Opens a link and greets the scale; 0 and *handle on success.
    static int open(const std::string &address, int portOrBaud, int *handle);
    static std::shared_ptr<ScaleLink> find(int handle);
    // Says goodbye when the link is sound, then closes it.
    static int close(int handle);

    // One request and its answer. Returns the scale's result, or a negative
    // library error (the system's reason where it gave one, ZqScaleClosed
    // when the scale closed the link); a link that failed mid-call is not
    // used again.
    int call(uint16_t op, const std::string &payload, std::string *answer = nullptr);

    // The transfer break: every call running now and every link open now fails.
    static void breakAll();
    static uint64_t breakSerial();

    // Time-out of one call in milliseconds (ZQSCALE_TIMEOUT_MS, default 5000).
    static int callTimeoutMs();

private:
    ScaleLink() = default;
    int exchange(uint16_t op, const std::string &payload, std::string *answer);
    int writeAll(const std::string &bytes, int64_t deadline);
    int readExact(char *p, size_t n, int64_t deadline);
    int waitFor(short events, int64_t deadline);
    // The system's reason for an error the link reported, as a result.
    int pendingError() const;

    std::mutex m_mutex;
    int m_fd = -1;
    bool m_socket = false;
    bool m_broken = false;
    uint64_t m_serial = 0;
};
