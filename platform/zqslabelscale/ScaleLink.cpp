/*
 * Opens and drives links to a scale and keeps the open ones in a table keyed by integer handle. An
 * address that parses as dotted IPv4 becomes a TCP socket; anything else is treated as a serial
 * device. Each request goes call, then exchange, then writeAll and readExact, whose waits run
 * through waitFor in 10 ms poll slices so a deadline or a transfer break ends them quickly. Each
 * link records the break serial at open; once breakAll bumps it, that link refuses every further
 * call. Any I/O failure marks the link broken for good, and the per-link mutex keeps one exchange
 * at a time on the wire.
 */
#include "ScaleLink.h"

#include "LocalText.h"
#include "SerialAddress.h"
#include "ZqScaleApi.h"
#include "ZqWire.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Starts at 1. Every increment invalidates all links opened before it, because each link compares
// against the value it saw at open.
std::atomic<uint64_t> g_breakSerial{1};
std::mutex g_tableMutex;
// Shared ownership lets a call already in progress keep its link alive after close removes it from
// the table. The descriptor is closed by the destructor when the last owner lets go.
std::map<int, std::shared_ptr<ScaleLink>> g_links;
// Handles are handed out from 1 upward.
int g_nextHandle = 1;

constexpr int SliceMs = 10;
constexpr int ConnectTimeoutMs = 3000;

// The caller learns the system's own reason for a failed link.
int systemError(int error)
{
    // A positive errno is folded into ZQSCALE_SYSTEM_ERROR; zero or a negative value becomes
    // ZqScaleIoError.
    return error > 0 ? ZQSCALE_SYSTEM_ERROR - error : ZqScaleIoError;
}

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int envInt(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    if (!v || !*v)
        return fallback;
    char *end = nullptr;
    const long n = std::strtol(v, &end, 10);
    // Only a plain decimal number from 1 to 999999 is accepted. Values such as "12ms", "0" or "-5"
    // fall back.
    return (end && *end == 0 && n > 0 && n < 1000000) ? int(n) : fallback;
}

speed_t baudConstant(int baud)
{
    // Any rate not listed falls to 9600; for example, 14400 opens at 9600.
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B9600;
    }
}

// Port name to device path: ZQSCALE_SERIAL_DIR first, then the name as a
// path, then under /dev/.
std::string devicePath(const QString &port)
{
    const QByteArray dir = qgetenv("ZQSCALE_SERIAL_DIR");
    // The directory is consulted only for bare names without a slash.
    if (!dir.isEmpty() && !port.contains(QLatin1Char('/'))) {
        const QString candidate = QDir(QString::fromLocal8Bit(dir)).filePath(port);
        if (QFileInfo::exists(candidate))
            return candidate.toLocal8Bit().toStdString();
    }
    if (port.contains(QLatin1Char('/')) && QFileInfo::exists(port))
        return port.toLocal8Bit().toStdString();
    // For example, "ttyUSB0" becomes /dev/ttyUSB0.
    return (QStringLiteral("/dev/") + port).toLocal8Bit().toStdString();
}

// The device's descriptor, or a negative library result.
int openSerial(const std::string &address, int portOrBaud)
{
    const QString text = LocalText::toText(QByteArray(address.c_str()));
    const QString port = SerialAddress::portName(text);
    // A positive portOrBaud overrides any rate in the address text. If the text gives no usable
    // rate, toInt yields 0 and baudConstant picks 9600.
    int baud = portOrBaud;
    if (baud <= 0)
        baud = SerialAddress::baudText(text).toInt();
    if (port.isEmpty())
        return ZqScaleBadArgument;
    const std::string path = devicePath(port);
    // Non-blocking, so reads and writes return at once and waitFor does all the waiting.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    termios tio{};
    // If the descriptor has no terminal settings, it is used as opened, without configuration.
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tio.c_cflag |= CLOCAL | CREAD;
        // Makes read return at once with whatever is buffered, possibly 0 bytes; readExact relies
        // on this.
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        cfsetispeed(&tio, baudConstant(baud));
        cfsetospeed(&tio, baudConstant(baud));
        tcsetattr(fd, TCSANOW, &tio);
    }
    // Discards bytes left over from before this open, so the first answer read belongs to the
    // hello.
    tcflush(fd, TCIOFLUSH);
    return fd;
}

// Non-blocking connect with a deadline and the break in view.
int openTcp(const in_addr &ip, uint64_t serial, int *error)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = systemError(errno);
        return -1;
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr = ip;
    // The port comes from ZQSCALE_TCP_PORT when it is set, otherwise from
    // ZQSCALE_DEFAULT_TCP_PORT.
    sa.sin_port = htons(uint16_t(envInt("ZQSCALE_TCP_PORT", ZQSCALE_DEFAULT_TCP_PORT)));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
        if (errno != EINPROGRESS) {
            *error = systemError(errno);
            ::close(fd);
            return -1;
        }
        // Waits at most 3 s in 10 ms slices, checking the break serial on each slice so a transfer
        // break cancels a pending connect.
        const int64_t deadline = nowMs() + ConnectTimeoutMs;
        for (;;) {
            if (g_breakSerial.load() != serial) {
                ::close(fd);
                *error = ZqScaleBreak;
                return -1;
            }
            if (nowMs() >= deadline) {
                ::close(fd);
                *error = ZqScaleTimeout;
                return -1;
            }
            pollfd p{fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, SliceMs);
            if (r > 0)
                break;
            if (r < 0 && errno != EINTR) {
                *error = systemError(errno);
                ::close(fd);
                return -1;
            }
        }
        // Becoming writable only means the attempt finished; SO_ERROR tells whether it succeeded.
        int soError = 0;
        socklen_t len = sizeof soError;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
        if (soError != 0) {
            ::close(fd);
            *error = systemError(soError);
            return -1;
        }
    }
    const int one = 1;
    // Disables Nagle so small request frames go out without delay.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}
}

ScaleLink::~ScaleLink()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int ScaleLink::callTimeoutMs()
{
    return envInt("ZQSCALE_TIMEOUT_MS", 5000);
}

void ScaleLink::breakAll()
{
    g_breakSerial.fetch_add(1);
}

uint64_t ScaleLink::breakSerial()
{
    return g_breakSerial.load();
}

int ScaleLink::open(const std::string &address, int portOrBaud, int *handle)
{
    if (!handle)
        return ZqScaleBadArgument;
    *handle = 0;
    if (address.empty())
        return ZqScaleBadArgument;
    std::shared_ptr<ScaleLink> link(new ScaleLink);
    // The serial is captured before connecting, so a break during the connect or the hello already
    // cancels this link.
    link->m_serial = g_breakSerial.load();
    in_addr ip{};
    // Only dotted IPv4 text counts as TCP; a host name or a port name such as "ttyS0" goes to the
    // serial path.
    if (::inet_pton(AF_INET, address.c_str(), &ip) == 1) {
        int error = 0;
        link->m_fd = openTcp(ip, link->m_serial, &error);
        if (link->m_fd < 0)
            return error;
        link->m_socket = true;
    } else {
        const int fd = openSerial(address, portOrBaud);
        if (fd < 0)
            return fd;
        link->m_fd = fd;
    }
    // The greeting uses the normal call path and timeout. If it fails, the link is dropped here
    // and its destructor closes the descriptor.
    const int hello = link->call(zqwire::OpHello, zqwire::Writer().text(std::string("zqslabelscale")).data());
    // The scale's own "no" is told apart from a link that failed.
    if (hello == ZqScaleFailed)
        return ZqScaleRefused;
    if (hello != 0)
        return hello;
    // The link enters the table only after the hello succeeds, so find never returns a half-opened
    // link.
    std::lock_guard<std::mutex> lock(g_tableMutex);
    const int h = g_nextHandle++;
    if (g_nextHandle <= 0)
        g_nextHandle = 1;
    g_links[h] = link;
    *handle = h;
    return 0;
}

std::shared_ptr<ScaleLink> ScaleLink::find(int handle)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    auto it = g_links.find(handle);
    // An unknown handle gives null.
    return it == g_links.end() ? nullptr : it->second;
}

// The entry is removed before any I/O, so later finds fail at once. A call already holding the
// link still finishes, and the descriptor closes when its last reference goes.
int ScaleLink::close(int handle)
{
    std::shared_ptr<ScaleLink> link;
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        auto it = g_links.find(handle);
        if (it == g_links.end())
            return ZqScaleBadHandle;
        link = it->second;
        g_links.erase(it);
    }
    // A polite goodbye only on a sound link; the link closes either way.
    if (!link->m_broken && link->m_serial == g_breakSerial.load())
        link->call(zqwire::OpBye, std::string());
    return 0;
}

int ScaleLink::call(uint16_t op, const std::string &payload, std::string *answer)
{
    // Serialises exchanges on one link; calls from other threads wait here.
    std::lock_guard<std::mutex> lock(m_mutex);
    // Told apart from a call cut on its way: this one never left.
    if (m_serial != g_breakSerial.load() || m_broken || m_fd < 0)
        return ZqScaleLinkDown;
    const int result = exchange(op, payload, answer);
    return result;
}

int ScaleLink::exchange(uint16_t op, const std::string &payload, std::string *answer)
{
    // One deadline covers the whole exchange. ZQSCALE_TIMEOUT_MS is read anew on each call.
    const int64_t deadline = nowMs() + callTimeoutMs();
    // Header and payload go out as one buffer.
    int r = writeAll(zqwire::requestHeader(op, uint32_t(payload.size())) + payload, deadline);
    if (r != 0) {
        // After a partial exchange the position in the byte stream is unknown, so the link is
        // never used again.
        m_broken = true;
        return r;
    }
    char header[zqwire::HeaderSize];
    r = readExact(header, sizeof header, deadline);
    if (r != 0) {
        m_broken = true;
        return r;
    }
    // The answer header holds the magic in bytes 0–3, the result in 4–7 and the body length in
    // 8–11.
    const uint32_t length = zqwire::getU32(header + 8);
    // An oversized length is rejected before any allocation.
    if (std::memcmp(header, zqwire::AnswerMagic, 4) != 0 || length > zqwire::MaxPayload) {
        m_broken = true;
        return ZqScaleProtocol;
    }
    std::string body(length, '\0');
    if (length) {
        r = readExact(&body[0], length, deadline);
        if (r != 0) {
            m_broken = true;
            return r;
        }
    }
    // On any error earlier, *answer is left untouched.
    if (answer)
        answer->swap(body);
    // The unsigned field is read back as signed, so negative results from the scale pass through
    // unchanged.
    return int32_t(zqwire::getU32(header + 4));
}

int ScaleLink::waitFor(short events, int64_t deadline)
{
    for (;;) {
        // Checked on every slice, so a break is seen within about 10 ms.
        if (m_serial != g_breakSerial.load())
            return ZqScaleBreak;
        const int64_t left = deadline - nowMs();
        if (left <= 0)
            return ZqScaleTimeout;
        pollfd p{m_fd, events, 0};
        // Sleeps for at most 10 ms or the time left, whichever is shorter; with 4 ms left, poll
        // waits 4 ms.
        const int r = ::poll(&p, 1, int(left < SliceMs ? left : SliceMs));
        if (r > 0) {
            if (p.revents & POLLNVAL)
                return ZqScaleIoError;
            if (p.revents & POLLERR)
                return pendingError();
            // A hangup with data still readable returns 0, so the remaining bytes are read before
            // the close is reported.
            if ((p.revents & POLLHUP) && !(p.revents & events))
                return ZqScaleClosed;
            return 0;
        }
        // A poll interrupted by a signal is simply retried.
        if (r < 0 && errno != EINTR)
            return systemError(errno);
    }
}

int ScaleLink::pendingError() const
{
    int error = 0;
    socklen_t len = sizeof error;
    // Only sockets carry a pending error; a serial device always gives ZqScaleIoError.
    if (m_socket && getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error != 0)
        return systemError(error);
    return ZqScaleIoError;
}

int ScaleLink::writeAll(const std::string &bytes, int64_t deadline)
{
    size_t done = 0;
    // Short writes resume from done until every byte is out.
    while (done < bytes.size()) {
        // A socket the scale has closed must not raise SIGPIPE, which
        // would end the program.
        const ssize_t n = m_socket ? ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL)
                                   : ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        // A full buffer or an interrupted write waits for room rather than failing.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return systemError(errno);
        const int w = waitFor(POLLOUT, deadline);
        if (w != 0)
            return w;
    }
    return 0;
}

int ScaleLink::readExact(char *p, size_t n, int64_t deadline)
{
    size_t done = 0;
    while (done < n) {
        // read may return fewer bytes than asked; the loop continues until n bytes have arrived.
        const ssize_t got = ::read(m_fd, p + done, n - done);
        if (got > 0) {
            done += size_t(got);
            continue;
        }
        // A 0 from a terminal only means nothing has arrived yet, because of VMIN 0 and VTIME 0,
        // so it falls through to the wait.
        if (got == 0) {
            // A closed socket; a serial device with nothing to read yet.
            if (m_socket || ::isatty(m_fd) == 0)
                return ZqScaleClosed;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return systemError(errno);
        }
        const int w = waitFor(POLLIN, deadline);
        if (w != 0)
            return w;
    }
    return 0;
}
