#pragma once
// The IP camera views on a started GUI system against the fake camera: the newer set's
// view made by the GUI system's creator, the classic one by the classic creator; a fake
// camera that answers "/snap.jpg" with still pictures and "/video.mjpg" with an endless
// MJPEG stream; frames stepped until what the camera's thread delivers has arrived.
#include "tests/toolkit/PanelsTestSupport.h"
#include "tests/toolkit/video/CameraClientTestSupport.h"

#include "engine/render/Texture2D.h"
#include "tests/support/FakeCamera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/video/kplGui3dVideoStream.h"
#include "toolkit/video/kplGui3dVideoStreamPro.h"

#include <functional>

namespace toolkit_test {

inline const engine::Color32 kCameraRed{220, 40, 40, 255};
inline const engine::Color32 kCameraGreen{40, 190, 70, 255};
inline const engine::Color32 kCameraBlue{40, 60, 210, 255};

// A picture with a frame of one colour around a centre of another, so that a screen shows
// where the picture ends.
inline platform::Bytes FramedJpeg(int w, int h, engine::Color32 centre, engine::Color32 frame) {
    return tavtest::EncodeJpeg(w, h, [=](int x, int y) {
        const int m = std::max(2, std::min(w, h) / 10);
        return (x < m || y < m || x >= w - m || y >= h - m) ? frame : centre;
    });
}

// "/snap.jpg": the still picture; "/video.mjpg": the MJPEG pictures, one each `pauseMs`.
class CameraSite {
public:
    explicit CameraSite(platform::Bytes still, std::vector<platform::Bytes> stream, int pauseMs = 10)
        : m_still(std::move(still)), m_stream(std::move(stream)), m_pauseMs(pauseMs),
          m_camera([this](int, const std::string& request) { return answer(request); }) {}

    tavtest::FakeCamera& camera() { return m_camera; }
    std::string Url(const std::string& path, const std::string& userInfo = "") const {
        return m_camera.Url(path, userInfo);
    }
    // The status the still pictures come with (500: an error page instead).
    void set_stillStatus(int status) { m_stillStatus = status; }

private:
    tavtest::FakeCamera::Answer answer(const std::string& request) {
        if (request.rfind("GET /snap.jpg", 0) == 0)
            return m_stillStatus == 200 ? tavtest::FakeCamera::Snapshot(m_still)
                                        : tavtest::FakeCamera::ErrorPage(m_stillStatus);
        tavtest::FakeCamera::MjpegOptions o;
        o.repeat = -1;
        o.pauseMs = m_pauseMs;
        return tavtest::FakeCamera::Mjpeg(m_stream, o);
    }

    platform::Bytes m_still;
    std::vector<platform::Bytes> m_stream;
    int m_pauseMs;
    std::atomic<int> m_stillStatus{200};
    tavtest::FakeCamera m_camera;
};

inline engine::Color32 CentreOf(const engine::Texture2D& t) {
    const engine::Color c = t.GetPixel(t.width() / 2, t.height() / 2);
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

template <class Base>
class IPCameraViewsFixture : public Base {
protected:
    // Steps frames (with real pauses, the camera's thread delivers) until `condition`
    // holds; false when 20 s passed first.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            this->Frames(1, 1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A classic view made the classic system's way.
    static kplGui3dVideoStreamController& MakeClassicView() {
        auto w = kplGui3dSystem::Create3dVideoStream();
        return static_cast<kplGui3dVideoStream*>(w.component)->controller();
    }
    // A newer-set view made the GUI system's way.
    static kplGui3dVideoStreamProController& MakeProView() {
        auto ref = kpl::Stage::Gui::System::CreateVideoStreamRef();
        return *dynamic_cast<kplGui3dVideoStreamProController*>(ref.get());
    }
};

} // namespace toolkit_test
