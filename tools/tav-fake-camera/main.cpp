// tav-fake-camera: a fake IP camera on loopback. "/snap.jpg" answers one JPEG picture,
// every other path an endless MJPEG stream at the chosen rate; the pictures show a house's
// porch with a cloud that moves from picture to picture. It runs until stopped (Ctrl-C).
//
//   tav-fake-camera [--port N] [--size WxH] [--fps N] [--ipv6]
//
// --port 0 (the default) takes a free port; the addresses are printed at start.
#include "tests/support/FakeCamera.h"
#include "tests/support/VideoFixtures.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace {

std::atomic<bool> g_stop{false};

platform::Bytes Picture(int w, int h, int frame) {
    return tavtest::EncodeJpeg(w, h, tavtest::PorchPicture(w, h, frame));
}

int Usage() {
    std::cerr << "usage: tav-fake-camera [--port N] [--size WxH] [--fps N] [--ipv6]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int port = 0, w = 640, h = 480, fps = 10;
    bool ipv6 = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--ipv6") {
            ipv6 = true;
        } else if (i + 1 < argc && a == "--port") {
            port = std::atoi(argv[++i]);
        } else if (i + 1 < argc && a == "--fps") {
            fps = std::max(1, std::min(60, std::atoi(argv[++i])));
        } else if (i + 1 < argc && a == "--size") {
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 4096 || h > 4096)
                return Usage();
        } else {
            return Usage();
        }
    }
    if (port < 0 || port > 65535) return Usage();
    std::vector<platform::Bytes> frames;
    for (int f = 0; f < 30; ++f) frames.push_back(Picture(w, h, f));
    tavtest::FakeCamera::MjpegOptions o;
    o.repeat = -1;
    o.pauseMs = 1000 / fps;
    std::unique_ptr<tavtest::FakeCamera> made;
    try {
        made = std::make_unique<tavtest::FakeCamera>(
            [&](int index, const std::string& request) {
                if (request.rfind("GET /snap.jpg", 0) == 0)
                    return tavtest::FakeCamera::Snapshot(frames[static_cast<std::size_t>(index) % frames.size()]);
                return tavtest::FakeCamera::Mjpeg(frames, o);
            },
            ipv6, static_cast<std::uint16_t>(port));
    } catch (const std::exception& e) {
        std::cerr << "tav-fake-camera: cannot listen: " << e.what() << "\n";
        return 1;
    }
    tavtest::FakeCamera& camera = *made;
    std::cout << "MJPEG: " << camera.Url("/video.mjpg") << "\nJPEG:  " << camera.Url("/snap.jpg") << std::endl;
    std::signal(SIGINT, [](int) { g_stop = true; });
    std::signal(SIGTERM, [](int) { g_stop = true; });
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
