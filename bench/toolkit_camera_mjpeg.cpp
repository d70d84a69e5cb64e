// The MJPEG client on an MJPEG stream of 640 x 480 pictures at 25 a second from the fake
// camera on loopback: the CPU time its worker thread spends per picture, beside the CPU
// time a plain blocking socket read of the same stream spends per picture's bytes, in
// the same run (`x_plain`: the client over the plain read).
#include "tests/support/FakeCamera.h"
#include "tests/support/VideoFixtures.h"
#include "toolkit/video/CameraIo.h"
#include "toolkit/video/MjpegStream.h"

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <time.h>

namespace {

constexpr int kPictures = 50;
constexpr int kWarm = 5;

std::chrono::nanoseconds ThreadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

void BM_MjpegClientOverPlainRead(benchmark::State& state) {
    const platform::Bytes picture = tavtest::EncodeJpeg(640, 480, [](int x, int y) {
        return engine::Color32(static_cast<std::uint8_t>(x * 255 / 640), static_cast<std::uint8_t>(y * 255 / 480),
                               static_cast<std::uint8_t>((x ^ y) & 255), 255);
    });
    tavtest::FakeCamera::MjpegOptions o;
    o.repeat = -1;
    o.pauseMs = 40;
    tavtest::FakeCamera camera([&](int, const std::string&) { return tavtest::FakeCamera::Mjpeg({picture}, o); });
    const std::size_t partBytes = tavtest::FakeCamera::MjpegPart(picture, o).size();

    double clientUs = 0, plainUs = 0;
    for (auto _ : state) {
        kpl::Video::MjpegStream client;
        std::atomic<int> parts{0};
        client.onDataCallback() += [&](kpl::Video::IMjpegStream*, std::span<const std::uint8_t>, int, int) { ++parts; };
        client.set_source(camera.Url("/video.mjpg"));
        client.Start(kpl::Ruvo::AddressFamily::InterNetwork);
        auto waitParts = [&](int n) {
            while (parts.load() < n) {
                client.DeleteAllFrames(); // as an owner does every frame
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        };
        waitParts(kWarm);
        const auto cpu0 = kpl::Video::CameraIo::workerCpuTime();
        waitParts(kWarm + kPictures);
        const auto cpu1 = kpl::Video::CameraIo::workerCpuTime();
        client.Stop();
        clientUs = std::chrono::duration<double, std::micro>(cpu1 - cpu0).count() / kPictures;

        // the same stream read plainly
        std::thread plain([&] {
            asio::io_context io;
            asio::ip::tcp::socket so(io);
            so.connect({asio::ip::address_v4::loopback(), camera.port()});
            const std::string request = "GET /video.mjpg HTTP/1.0\r\n\r\n";
            asio::write(so, asio::buffer(request));
            std::vector<std::uint8_t> buffer(1024 * 1024);
            std::size_t got = 0;
            asio::error_code ec;
            while (got < partBytes * kWarm && !ec) got += so.read_some(asio::buffer(buffer), ec);
            const auto t0 = ThreadCpu();
            std::size_t more = 0;
            while (more < partBytes * kPictures && !ec) more += so.read_some(asio::buffer(buffer), ec);
            plainUs = std::chrono::duration<double, std::micro>(ThreadCpu() - t0).count() / kPictures;
        });
        plain.join();
    }
    state.counters["client_us_per_picture"] = clientUs;
    state.counters["plain_us_per_picture"] = plainUs;
    state.counters["x_plain"] = plainUs > 0 ? clientUs / plainUs : 0;
    state.counters["picture_bytes"] = static_cast<double>(picture.size());
}

} // namespace

BENCHMARK(BM_MjpegClientOverPlainRead)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
