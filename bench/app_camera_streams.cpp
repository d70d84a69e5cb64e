// Four MJPEG camera streams of 640 x 480 pictures at 25 pictures a second, fed by fake
// clients, with the app running at 60 frames a second: the main thread's time per frame
// in the registry update (MediaStreamManager::UpdateStreams) beside the bare decode of the
// same pictures into a texture, in the same run. The figure to watch is
// "update_over_decode" of BM_StreamsRatio: close to 1, as the streams add little to the
// decoding they must do.
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "services/IVideoStreamingClient.h"
#include "services/MediaStreamManager.h"
#include "services/VideoStreaming.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "tests/support/VideoFixtures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kStreams = 4;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPicturesPerSecond = 25;
constexpr int kFramesPerSecond = 60;

// A camera picture with detail, so that decoding costs what a camera's does.
platform::Bytes Picture(int seed) {
    return tavtest::EncodeJpeg(kWidth, kHeight, [seed](int x, int y) {
        const int v = (x * 7 + y * 3 + seed * 31) % 256;
        return engine::Color32(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>((x ^ y) & 0xFF),
                               static_cast<std::uint8_t>((y * 5 + seed) % 256), 255);
    });
}

const std::vector<platform::Bytes>& Pictures() {
    static const std::vector<platform::Bytes> pictures = [] {
        std::vector<platform::Bytes> out;
        for (int i = 0; i < 8; ++i) out.push_back(Picture(i));
        return out;
    }();
    return pictures;
}

// A tile with nothing to lay out.
class Tile final : public kplIGui3dTavIPCameraProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    void setImage(std::shared_ptr<engine::Texture2D> texture) override { m_shown = std::move(texture); }
    void setIcon(std::optional<IconModel>) override {}
    void ShowLoader() override { m_loaderIsHide = false; }
    void HideLoader() override { m_loaderIsHide = true; }
    bool loaderIsHide() const override { return m_loaderIsHide; }
    void ShowError() override {}
    void HideError() override {}
    bool errorOnLoadCamera() const override { return false; }
    kplIGui3dItem* letterBoxImage() const override { return nullptr; }
    kplGui3dTavIPCameraProControllerEvent& onDestroyCamera() override { return m_onDestroy; }
    kplGui3dTavIPCameraProControllerEvent& onClickCamera() override { return m_onClick; }
    kpl::Delegate<void()>& onClickComponentCallback() override { return m_onComponent; }
    void set_loaderIsHide(bool hide) override { m_loaderIsHide = hide; }
    std::shared_ptr<engine::Texture2D> cameraTexture() const override { return m_shown; }
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}
    bool isInteractive() const override { return true; }
    void set_isInteractive(bool) override {}

private:
    std::shared_ptr<engine::Texture2D> m_shown;
    bool m_loaderIsHide = false;
    kplGui3dTavIPCameraProControllerEvent m_onDestroy;
    kplGui3dTavIPCameraProControllerEvent m_onClick;
    kpl::Delegate<void()> m_onComponent;
};

// A client whose queue the benchmark fills on the camera's schedule.
class Client final : public IVideoStreamingClient {
public:
    PtrOnErrorCallback& onErrorCallback() override { return m_onError; }
    std::string source() const override { return m_source; }
    void set_source(const std::string& url) override { m_source = url; }
    void Start(kpl::Ruvo::AddressFamily) override {}
    std::optional<platform::Bytes> DequeueFrame() override {
        if (queue.empty()) return std::nullopt;
        platform::Bytes picture = std::move(queue.front());
        queue.pop_front();
        return picture;
    }
    void DeleteAllFrames() override { queue.clear(); }
    void Stop() override {}

    std::deque<platform::Bytes> queue;

private:
    PtrOnErrorCallback m_onError;
    std::string m_source;
};

// One second of the app: the cameras' pictures arrive on their schedule, the registry
// updates once a frame. Returns the time spent in the updates, and the pictures handed
// to the streams in `delivered`.
double RunSecond(const std::vector<Client*>& clients, int& next, std::vector<const platform::Bytes*>& delivered) {
    platform::RealClock clock;
    double spent = 0;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        const int due =
            (frame + 1) * kPicturesPerSecond / kFramesPerSecond - frame * kPicturesPerSecond / kFramesPerSecond;
        for (int p = 0; p < due; ++p)
            for (Client* c : clients) {
                const auto& picture = Pictures()[static_cast<std::size_t>(next++) % Pictures().size()];
                c->queue.push_back(picture);
                delivered.push_back(&picture);
            }
        const auto t0 = clock.Now();
        MediaStreamManager::UpdateStreams();
        spent += std::chrono::duration<double>(clock.Now() - t0).count();
    }
    return spent;
}

void BM_StreamsRatio(benchmark::State& state) {
    platform::EngineLog::SetQuiet(true);
    platform::FakeClock fake;
    engine::World world(&fake);
    std::vector<Client*> clients;
    VideoStreaming::set_clientFactory([&clients](VideoStreaming::EIPCameraFormat) {
        auto client = std::make_unique<Client>();
        clients.push_back(client.get());
        return client;
    });
    std::vector<std::unique_ptr<Tile>> tiles;
    for (int i = 0; i < kStreams; ++i) {
        tiles.push_back(std::make_unique<Tile>());
        MediaStreamManager::AddStreaming("http://127.0.0.1:1/camera" + std::to_string(i) + ".mjpg", "",
                                         VideoStreaming::EIPCameraFormat::Mjpeg, tiles.back().get(), true, 500);
    }
    MediaStreamManager::UpdateStreams(); // the clients are made
    platform::RealClock clock;
    auto bare = engine::Texture2D::Create(1, 1);
    double updates = 0, decodes = 0;
    int next = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::vector<const platform::Bytes*> delivered;
        updates += RunSecond(clients, next, delivered);
        const auto t0 = clock.Now();
        for (const platform::Bytes* picture : delivered) benchmark::DoNotOptimize(bare->LoadImage(*picture));
        decodes += std::chrono::duration<double>(clock.Now() - t0).count();
        frames += kFramesPerSecond;
    }
    MediaStreamManager::OnHideRow();
    VideoStreaming::set_clientFactory({});
    const double perFrame = frames > 0 ? 1000.0 / static_cast<double>(frames) : 0;
    state.counters["update_ms_per_frame"] = updates * perFrame;
    state.counters["decode_ms_per_frame"] = decodes * perFrame;
    state.counters["update_over_decode"] = decodes > 0 ? updates / decodes : 0;
}
BENCHMARK(BM_StreamsRatio)->Unit(benchmark::kMillisecond);

} // namespace
