// 10,000 PLU records in batches of four through the scale library to the
// emulator on loopback, next to a raw loopback echo of the same bytes.
#include "ScaleLibrary.h"
#include "ScaleSim.h"
#include "ZqWire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// Together these fix the batch count: 10,000 records in fours give 2,500 batches, each timed pass
// sending all of them.
constexpr int Records = 10000;
constexpr int BatchSize = 4;
// Each rate holds the figure from the last finished timed pass and is printed by main after all
// runs. It stays zero if that benchmark never finished a pass.
double g_libraryRate = 0;
double g_echoRate = 0;

// The PLU batches as the manager writes them: indented JSON arrays of four.
const std::vector<QByteArray> &batches()
{
    // A static local builds the batches once, on first call, so JSON encoding stays out of every
    // timed loop. Both benchmarks send the same buffers.
    static std::vector<QByteArray> all = [] {
        std::vector<QByteArray> out;
        QJsonArray batch;
        for (int i = 0; i < Records; ++i) {
            batch.append(QJsonObject{{QStringLiteral("BarCode"), 21}, {QStringLiteral("Code"), QString::number(i + 1)},
                                     {QStringLiteral("Deptment"), 1}, {QStringLiteral("LFCode"), i + 1},
                                     {QStringLiteral("LabelId"), 0}, {QStringLiteral("Message1"), 0},
                                     {QStringLiteral("Message2"), 0}, {QStringLiteral("PackageType"), 0},
                                     {QStringLiteral("PackageWeight"), 0}, {QStringLiteral("PluName"), QStringLiteral("Article %1").arg(i + 1)},
                                     {QStringLiteral("QtyUnit"), 0}, {QStringLiteral("Rebate"), 0},
                                     {QStringLiteral("ShlefTime"), 5}, {QStringLiteral("Tare"), 0},
                                     {QStringLiteral("Tolerance"), 0}, {QStringLiteral("UnitPrice"), 1250 + i % 100},
                                     {QStringLiteral("WeightUnit"), 4}});
            // A batch is flushed at four records or at the last record, so a remainder still goes
            // out. For example, Records = 10 would give batches of 4, 4 and 2.
            if (batch.size() == BatchSize || i == Records - 1) {
                out.push_back(QJsonDocument(batch).toJson(QJsonDocument::Indented));
                batch = QJsonArray();
            }
        }
        return out;
    }();
    return all;
}

// Turns the time of one full pass into records per second. For example, 2.5 s for 10,000 records
// gives 4,000 records/s.
double rate(std::chrono::steady_clock::duration d)
{
    return Records / std::chrono::duration<double>(d).count();
}

void BM_PluThroughLibrary(benchmark::State &state)
{
    QTemporaryDir dir;
    ScaleSim sim(dir.path());
    // Port 0 lets the emulator choose its port, read back through sim.port(). It is put into
    // ZQSCALE_TCP_PORT before the library is loaded or connected.
    if (!sim.addTcpScale(QStringLiteral("127.0.0.2"), 0)) {
        state.SkipWithError("emulator did not start");
        return;
    }
    qputenv("ZQSCALE_TCP_PORT", QByteArray::number(sim.port()));
    ScaleLibrary library;
    if (!library.load()) {
        state.SkipWithError("library not loaded");
        return;
    }
    const ZqScaleEntries &e = library.entries();
    const auto &all = batches();
    for (auto _ : state) {
        int handle = 0;
        // Each iteration opens a fresh connection. Connect and disconnect fall outside the span
        // timed for g_libraryRate.
        if (e.zqscaleConnect("127.0.0.2", 0, &handle) != 0) {
            state.SkipWithError("connect failed");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (size_t b = 0; b < all.size(); ++b) {
            // The batch index goes as the third argument. Any nonzero return ends the benchmark
            // with an error, leaving the rate of an earlier finished pass.
            if (e.zqscaleDownLoadPLU(handle, all[b].constData(), int(b)) != 0) {
                state.SkipWithError("batch refused");
                return;
            }
        }
        g_libraryRate = rate(std::chrono::steady_clock::now() - start);
        e.zqscaleDisConnect(handle);
    }
    // kIsRate divides by the measured wall time, which includes connect and disconnect. So this
    // counter can read lower than the printed g_libraryRate.
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

// Serves a single client. Each chunk read is written back whole, looping on short writes, until
// the peer closes or a call fails.
void echoServer(int listener)
{
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0)
        return;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(fd, buf + done, size_t(n - done));
            if (w <= 0)
                break;
            done += w;
        }
    }
    ::close(fd);
}

void BM_RawLoopbackEcho(benchmark::State &state)
{
    // The same request bytes, echoed back whole before the next is sent.
    std::vector<std::string> requests;
    // Requests are framed once, outside the timed loop. Each payload is the batch index as an i32
    // followed by the JSON text, and is prefixed by a header with the opcode and the payload
    // length.
    for (size_t b = 0; b < batches().size(); ++b) {
        const std::string payload = zqwire::Writer().i32(int(b)).text(batches()[b].constData(), size_t(batches()[b].size())).data();
        requests.push_back(zqwire::requestHeader(zqwire::OpPluBatch, uint32_t(payload.size())) + payload);
    }
    for (auto _ : state) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        // The port is left at 0 so the system picks one. getsockname then fills it into sa, which
        // the client connects to.
        sa.sin_addr.s_addr = htonl(0x7F000002);
        socklen_t len = sizeof sa;
        if (::bind(listener, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0 || ::listen(listener, 1) != 0) {
            state.SkipWithError("echo server did not start");
            return;
        }
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&sa), &len);
        // The server thread blocks in accept while this thread connects. A backlog of 1 is enough
        // for the single client.
        std::thread server(echoServer, listener);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
            state.SkipWithError("echo connect failed");
            server.join();
            return;
        }
        std::string back;
        const auto start = std::chrono::steady_clock::now();
        for (const std::string &r : requests) {
            (void)::write(fd, r.data(), r.size());
            back.resize(r.size());
            size_t got = 0;
            while (got < r.size()) {
                const ssize_t n = ::read(fd, &back[got], r.size() - got);
                // A closed or failed read ends only this wait, and the loop moves on to the next
                // request.
                if (n <= 0)
                    break;
                got += size_t(n);
            }
        }
        g_echoRate = rate(std::chrono::steady_clock::now() - start);
        ::close(fd);
        // Closing the client makes the server's read return 0, so it closes its end and the join
        // returns.
        server.join();
        ::close(listener);
    }
    state.counters["records/s"] = benchmark::Counter(double(Records) * state.iterations(), benchmark::Counter::kIsRate);
}

// Three fixed passes each, timed by wall clock, so the two rates printed by main come from
// comparable runs.
BENCHMARK(BM_PluThroughLibrary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawLoopbackEcho)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

int main(int argc, char **argv)
{
    // The application object exists before any benchmark runs, so the Qt objects the benchmarks
    // make have one.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nPLU records through the library to the emulator: %.0f records/s\n", g_libraryRate);
    std::printf("Raw loopback echo of the same bytes:              %.0f records/s\n", g_echoRate);
    // The ratio is skipped when no library pass finished, which avoids dividing by zero.
    if (g_libraryRate > 0)
        std::printf("Ratio echo / library: %.2f\n", g_echoRate / g_libraryRate);
    return 0;
}
