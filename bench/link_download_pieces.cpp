// A 20 MB project database from the test server, once in 4 KiB and once in 64 KiB
// pieces, with the session's events taken as the app's frame loop takes them: up to
// five a frame at 60 frames a second (TavClientController::PumpEvents). Each time
// runs from the download request to the handled end of the download (the file is
// stored then). Beside each, a plain loopback socket copy of the same bytes in the
// same pieces into a file.
//
// Counters: `ms_4k` and `ms_64k` (mean per download), `x_64k` (the 4 KiB time over
// the 64 KiB time; the goal is at most 2), `x_plain_4k` and `x_plain_64k` (each
// download's time over the plain copy's in the same pieces).
#include "bench/support/DownloadBench.h"
#include "link/TavClientController.h"
#include "platform/Paths.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TavEvent.h"
#include "protocol/TcpClientTav.h"
#include "tests/support/DownloadService.h"
#include "tests/support/TestServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kSize = 20u << 20;
constexpr std::size_t kSmallPiece = 4u << 10;
constexpr std::size_t kLargePiece = 64u << 10;
constexpr std::uint16_t kEventsPerFrame = 5;
constexpr auto kFrame = std::chrono::microseconds(16667);

const std::vector<std::uint8_t>& Database() {
    static const std::vector<std::uint8_t> data = benchsupport::PseudoRandomBytes(benchsupport::kDownloadSize, 424242);
    return data;
}

std::filesystem::path Folder() {
    static const std::filesystem::path dir = benchsupport::UserDataFolder("tav-bench-download-pieces");
    return dir;
}

double PlainCopySeconds(std::size_t piece) {
    return benchsupport::PlainCopySeconds(Database(), piece, Folder() / "plain.tmp");
}

// One download in `piece`-sized pieces, its events pumped frame by frame; the
// seconds from the request to the handled end, or a negative value when it failed.
double DownloadSeconds(kpl::Ruvo::TcpClientTav& session, tavtest::DownloadService& service, std::size_t piece,
                       const std::string& dest) {
    service.SetScript({Database(), {piece}});
    session.DeleteAllEvents();
    const auto start = Clock::now();
    session.QueryDownloadConfiguration(dest, "");
    bool ended = false;
    bool ok = false;
    auto frame = start;
    while (!ended) {
        kpl::Stage::TavClientController::PumpEvents([&] { return ended ? nullptr : session.DequeueEvent(); },
                                                    [&](const kpl::Ruvo::ITavEvent& e) {
                                                        if (const auto* d = e.eventDownloadConfiguration();
                                                            d && d->downloadData().isEnd()) {
                                                            ended = true;
                                                            ok = d->downloadData().error() == kpl::EError::NoError;
                                                        }
                                                    },
                                                    kEventsPerFrame);
        if (ended) break;
        if (Clock::now() - start > std::chrono::seconds(120)) break;
        frame += kFrame;
        std::this_thread::sleep_until(frame);
    }
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    return ended && ok && std::filesystem::file_size(dest) == kSize ? s : -1.0;
}

void BM_Download20MBSmallAndLargePieces(benchmark::State& state) {
    Folder();
    tavtest::TestServer server;
    if (!server.Start()) {
        state.SkipWithError("test server did not start");
        return;
    }
    tavtest::DownloadService service(server);
    kpl::Ruvo::TcpClientTav session(true, true);
    session.Start("127.0.0.1", server.port(), "user", "password");
    const auto connectBy = Clock::now() + std::chrono::seconds(10);
    while (!session.isReady() && Clock::now() < connectBy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!session.isReady()) {
        state.SkipWithError("session did not open");
        return;
    }
    const std::string dest = kpl::Ruvo::ProjectDatabaseFiles::TempFile("BENCH")->string();

    double small = 0;
    double large = 0;
    for (auto _ : state) {
        const double s = DownloadSeconds(session, service, kSmallPiece, dest);
        const double l = DownloadSeconds(session, service, kLargePiece, dest);
        if (s < 0 || l < 0) {
            state.SkipWithError("download failed");
            break;
        }
        small += s;
        large += l;
        state.SetIterationTime(s + l);
    }
    session.Stop();
    const double n = static_cast<double>(state.iterations());
    if (n == 0 || small == 0 || large == 0) return;
    double plainSmall = 0;
    double plainLarge = 0;
    for (int i = 0; i < 3; ++i) {
        plainSmall += PlainCopySeconds(kSmallPiece);
        plainLarge += PlainCopySeconds(kLargePiece);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(2 * state.iterations() * kSize));
    state.counters["ms_4k"] = 1000 * small / n;
    state.counters["ms_64k"] = 1000 * large / n;
    state.counters["x_64k"] = small / large;
    state.counters["x_plain_4k"] = (small / n) / (plainSmall / 3);
    state.counters["x_plain_64k"] = (large / n) / (plainLarge / 3);
}
BENCHMARK(BM_Download20MBSmallAndLargePieces)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
