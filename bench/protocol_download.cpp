// Download throughput of a 64 MB project database from the test server over
// loopback, beside a plain socket copy of the same bytes into a file. The session
// benchmark reports `vs_plain`: its throughput divided by the plain copy's.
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

constexpr std::size_t kSize = 64u << 20;
constexpr std::size_t kPiece = 64u << 10;

const std::vector<std::uint8_t>& Database() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> d(kSize);
        std::uint32_t x = 12345;
        for (auto& v : d) {
            x = x * 1103515245u + 12345u;
            v = static_cast<std::uint8_t>(x >> 16);
        }
        return d;
    }();
    return data;
}

std::filesystem::path Folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "tav-bench-download";
        std::filesystem::create_directories(d);
        platform::SetUserDataDir(d);
        return d;
    }();
    return dir;
}

// One plain copy: the bytes sent over a loopback socket in pieces and written to a file.
double PlainCopySeconds() {
    const auto& data = Database();
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    const auto port = acceptor.local_endpoint().port();
    const auto start = std::chrono::steady_clock::now();
    std::thread sender([&] {
        asio::io_context sio;
        asio::ip::tcp::socket s(sio);
        s.connect({asio::ip::make_address("127.0.0.1"), port});
        for (std::size_t off = 0; off < data.size(); off += kPiece)
            asio::write(s, asio::buffer(data.data() + off, std::min(kPiece, data.size() - off)));
    });
    asio::ip::tcp::socket r(io);
    acceptor.accept(r);
    const auto path = Folder() / "plain.tmp";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::vector<std::uint8_t> buffer(kPiece);
    std::size_t total = 0;
    while (total < data.size()) {
        std::error_code ec;
        const std::size_t n = r.read_some(asio::buffer(buffer), ec);
        if (ec) break;
        std::fwrite(buffer.data(), 1, n, f);
        total += n;
    }
    std::fclose(f);
    sender.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainSocketCopy64MB(benchmark::State& state) {
    for (auto _ : state) {
        const double s = PlainCopySeconds();
        state.SetIterationTime(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_PlainSocketCopy64MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SessionDownload64MB(benchmark::State& state) {
    Folder();
    tavtest::TestServer server;
    if (!server.Start()) {
        state.SkipWithError("test server did not start");
        return;
    }
    tavtest::DownloadService service(server, {Database(), {kPiece}, 0});
    kpl::Ruvo::TcpClientTav session(true, true);
    session.Start("127.0.0.1", server.port(), "user", "password");
    while (!session.isReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    session.DeleteAllEvents();
    const std::string dest = kpl::Ruvo::ProjectDatabaseFiles::TempFile("BENCH")->string();

    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.QueryDownloadConfiguration(dest, "");
        bool ok = false;
        while (true) {
            auto e = session.DequeueEvent();
            if (!e) {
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
        total += s;
        if (!ok) {
            state.SkipWithError("download failed");
            break;
        }
    }
    session.Stop();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
    double plain = 0;
    for (int i = 0; i < 3; ++i) plain += PlainCopySeconds();
    const double ours = state.iterations() * kSize / total;
    state.counters["vs_plain"] = ours / (3 * kSize / plain);
}
BENCHMARK(BM_SessionDownload64MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
