// Download of a 20 MB project database from the test server over loopback, served in
// 4 KiB and in 64 KiB pieces, beside a plain loopback socket copy of the same bytes in
// the same pieces into a file. Each iteration times both; the figure is
// "x_plain": the session download's time over the plain copy's (1.0 = as fast).
#include "bench/support/DownloadBench.h"
#include "platform/Paths.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TavEvent.h"
#include "protocol/TcpClientTav.h"
#include "tests/support/DownloadService.h"
#include "tests/support/TestServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

// 20 * 1,048,576 = 20,971,520 bytes, used for the throughput figure; the data itself is sized by
// benchsupport::kDownloadSize, so the two must stay equal.
constexpr std::size_t kSize = 20u << 20;

// Built on the first call from a fixed seed, so both piece sizes and the plain copy move the same
// bytes.
const std::vector<std::uint8_t>& Database() {
    static const std::vector<std::uint8_t> data = benchsupport::PseudoRandomBytes(benchsupport::kDownloadSize, 12345);
    return data;
}

// The first call also makes this folder the user-data directory; later calls just return the path.
std::filesystem::path Folder() {
    static const std::filesystem::path dir = benchsupport::UserDataFolder("tav-bench-download");
    return dir;
}

double PlainCopySeconds(std::size_t piece) {
    return benchsupport::PlainCopySeconds(Database(), piece, Folder() / "plain.tmp");
}

// Arg: piece size in bytes.
void BM_SessionDownload20MB(benchmark::State& state) {
    const auto piece = static_cast<std::size_t>(state.range(0));
    // Called for that side effect, before the server and session exist; the next call comes only
    // after the first download.
    Folder();
    tavtest::TestServer server;
    if (!server.Start()) {
        state.SkipWithError("test server did not start");
        return;
    }
    tavtest::DownloadService service(server, {Database(), {piece}, 0});
    kpl::Ruvo::TcpClientTav session(true, true);
    session.Start("127.0.0.1", server.port(), "user", "password");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!session.isReady()) {
        if (std::chrono::steady_clock::now() > deadline) {
            state.SkipWithError("no session");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    session.DeleteAllEvents();
    const std::string dest = kpl::Ruvo::ProjectDatabaseFiles::TempFile("BENCH")->string();

    double ours = 0, plain = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.QueryDownloadConfiguration(dest, "");
        bool ok = false;
        // Ends only on a download event marked as the end, whether it reports an error or not;
        // other events are taken off the queue and dropped.
        while (true) {
            auto e = session.DequeueEvent();
            if (!e) {
                // The measured end can lag the event's arrival by about this sleep.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            if (auto d = e->eventDownloadConfiguration(); d && d->downloadData().isEnd()) {
                ok = d->downloadData().error() == kpl::EError::NoError;
                break;
            }
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        ours += s;
        // Leaves before the plain copy, so a failed download adds to `ours` but has no counterpart
        // in `plain`.
        if (!ok) {
            state.SkipWithError("download failed");
            break;
        }
        plain += PlainCopySeconds(piece); // outside the reported time (manual timing)
    }
    session.Stop();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
    state.counters["piece_KiB"] = static_cast<double>(piece) / 1024.0;
    // Mean per iteration: 0.1 s in total over 5 iterations gives 20 ms. Stays 0 when no plain copy
    // ran.
    state.counters["plain_ms"] = plain > 0 ? 1e3 * plain / static_cast<double>(state.iterations()) : 0;
    // A ratio of sums, not a mean of ratios: 0.15 s of downloads over 0.1 s of plain copies gives
    // 1.5.
    state.counters["x_plain"] = plain > 0 ? ours / plain : 0;
}
// Runs with pieces of 4,096 and 65,536 bytes; manual time makes SetIterationTime the reported
// figure.
BENCHMARK(BM_SessionDownload20MB)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
