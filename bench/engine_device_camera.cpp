// Main-thread cost of the device camera at 1280 x 720: every frame the camera texture
// takes the capture thread's newest picture, turns it the right way up (the camera's
// rows come top first, the texture's bottom first) and uploads it (CameraFrameUpload),
// beside a plain upload of the same RGBA pixels into a texture (PlainUpload), measured
// in the same run. The source hands over ready pictures as the capture thread does (a
// swap), so decoding and colour conversion, which run on that thread, are not counted.
// Figures: "cpu_ms" the main thread's CPU per frame, "x_plain" that over the plain
// upload's.
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/World.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/video/DeviceCamera.h"
#include "engine/video/FakeDeviceCamera.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"

#include <cstring>
#include <ctime>

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

using benchsupport::ThreadSeconds;

bool StartDevice(benchmark::State& state) {
    platform::EngineLog::SetQuiet(true);
    std::string error;
    if (GraphicsDevice::isReady() || GraphicsDevice::InitHeadless(kWidth, kHeight, &error)) return true;
    state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
    return false;
}

// A new picture every frame, handed over by a swap like the capture thread's.
class ReadyStream final : public DeviceCameraStream {
public:
    ReadyStream() {
        for (int i = 0; i < 2; ++i) {
            m_frames[i].width = kWidth;
            m_frames[i].height = kHeight;
            FakeDeviceCamera::DrawPattern(kWidth, kHeight, i, m_frames[i].rgba);
        }
    }
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    int rotation() const override { return 0; }
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    bool TakeFrame(CameraFrame& frame) override {
        std::swap(frame, m_frames[m_next]);
        if (frame.rgba.empty()) std::swap(frame, m_frames[m_next ^ 1]);
        m_next ^= 1;
        return true;
    }

private:
    CameraFrame m_frames[2];
    int m_next = 0;
};

class ReadySource final : public DeviceCameraSource {
public:
    std::vector<WebCamDevice> devices() override { return {{"bench", false}}; }
    std::unique_ptr<DeviceCameraStream> Open(const std::string&, int, int, int) override {
        return std::make_unique<ReadyStream>();
    }
};

double g_plainSeconds = 0;

void PlainUpload(benchmark::State& state) {
    if (!StartDevice(state)) return;
    std::vector<std::uint8_t> rgba;
    FakeDeviceCamera::DrawPattern(kWidth, kHeight, 0, rgba);
    std::vector<Color32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    std::memcpy(pixels.data(), rgba.data(), rgba.size());
    Texture2D texture(kWidth, kHeight);
    double cpu = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        texture.SetPixels32(pixels);
        texture.Apply(false);
        benchmark::DoNotOptimize(texture.glTexture());
        cpu += ThreadSeconds() - t0;
    }
    g_plainSeconds = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = g_plainSeconds * 1e3;
}

void CameraFrameUpload(benchmark::State& state) {
    if (!StartDevice(state)) return;
    ReadySource source;
    DeviceCamera::InstallSource(&source);
    platform::FakeClock clock;
    World world(&clock);
    world.Step();
    DeviceCameraTexture camera("bench", kWidth, kHeight, 30);
    camera.Play();
    double cpu = 0;
    for (auto _ : state) {
        world.StepFrames(1, clock, 1.0 / 30);
        const double t0 = ThreadSeconds();
        if (!camera.didUpdateThisFrame()) state.SkipWithError("no new picture");
        benchmark::DoNotOptimize(camera.glTexture());
        cpu += ThreadSeconds() - t0;
    }
    DeviceCamera::InstallSource(nullptr);
    const double perFrame = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = perFrame * 1e3;
    if (g_plainSeconds > 0) state.counters["x_plain"] = perFrame / g_plainSeconds;
}

} // namespace

BENCHMARK(PlainUpload)->Unit(benchmark::kMillisecond);
BENCHMARK(CameraFrameUpload)->Unit(benchmark::kMillisecond);
