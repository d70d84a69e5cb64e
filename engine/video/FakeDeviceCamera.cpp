#include "engine/video/FakeDeviceCamera.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {

int& Opens() {
    static int opens = 0;
    return opens;
}

class FakeStream final : public DeviceCameraStream {
public:
    FakeStream(int width, int height) : m_width(width), m_height(height) {}
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    int rotation() const override { return FakeDeviceCamera::settings().rotation; }
    void Play() override { m_playing = true; }
    void Pause() override { m_playing = false; }
    void Stop() override { m_playing = false; }
    bool TakeFrame(CameraFrame& frame) override {
        const FakeDeviceCamera::Settings& s = FakeDeviceCamera::settings();
        if (!m_playing || !s.newFrames) return false;
        frame.width = m_width;
        frame.height = m_height;
        if (s.picture.empty() || s.pictureWidth <= 0 || s.pictureHeight <= 0 ||
            s.picture.size() != static_cast<std::size_t>(s.pictureWidth) * s.pictureHeight)
            FakeDeviceCamera::DrawPattern(m_width, m_height, m_index, frame.rgba);
        else
            draw_picture(s, frame.rgba);
        ++m_index;
        return true;
    }

private:
    void draw_picture(const FakeDeviceCamera::Settings& s, std::vector<std::uint8_t>& rgba) const {
        rgba.assign(static_cast<std::size_t>(m_width) * m_height * 4, 255);
        const int scale = std::max(1, std::min(m_width / s.pictureWidth, m_height / s.pictureHeight));
        const int w = s.pictureWidth * scale, h = s.pictureHeight * scale;
        const int x0 = (m_width - w) / 2, y0 = (m_height - h) / 2;
        for (int y = std::max(0, y0); y < std::min(m_height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(m_width, x0 + w); ++x) {
                const Color32& c =
                    s.picture[static_cast<std::size_t>((y - y0) / scale) * s.pictureWidth + (x - x0) / scale];
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * m_width + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = 255;
            }
    }

    int m_width;
    int m_height;
    int m_index = 0;
    bool m_playing = false;
};

} // namespace

FakeDeviceCamera::Settings& FakeDeviceCamera::settings() {
    static Settings settings;
    return settings;
}

void FakeDeviceCamera::Reset() {
    settings() = Settings{};
    Opens() = 0;
}

FakeDeviceCamera& FakeDeviceCamera::source() {
    static FakeDeviceCamera fake;
    return fake;
}

int FakeDeviceCamera::openCount() { return Opens(); }

void FakeDeviceCamera::DrawPattern(int width, int height, int index, std::vector<std::uint8_t>& rgba) {
    static constexpr std::uint8_t kBars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                                                 {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const int barWidth = std::max(1, width / 8);
    for (int y = 0; y < height; ++y) {
        // the lower quarter is a grey ramp, so up and down show
        const bool ramp = y >= height * 3 / 4;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            if (ramp) {
                const auto v = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
                p[0] = p[1] = p[2] = v;
            } else {
                const auto& bar = kBars[((x + index) / barWidth) % 8];
                p[0] = bar[0];
                p[1] = bar[1];
                p[2] = bar[2];
            }
            p[3] = 255;
        }
    }
}

std::vector<WebCamDevice> FakeDeviceCamera::devices() { return settings().devices; }

std::unique_ptr<DeviceCameraStream> FakeDeviceCamera::Open(const std::string& name, int, int, int) {
    const Settings& s = settings();
    if (!name.empty() &&
        std::none_of(s.devices.begin(), s.devices.end(), [&](const WebCamDevice& d) { return d.name == name; })) {
        Log::Warning("device camera: no camera named '" + name + "'");
        return nullptr;
    }
    if (name.empty() && s.devices.empty()) {
        Log::Warning("device camera: no camera to open");
        return nullptr;
    }
    ++Opens();
    return std::make_unique<FakeStream>(std::max(1, s.width), std::max(1, s.height));
}

} // namespace engine
