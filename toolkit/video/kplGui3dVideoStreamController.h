#pragma once
// kplGui3dVideoStreamController: the classic camera view. Its parts: the view's item (not
// drawn), a text, the picture surface (a classic background whose texture takes each
// picture) and a loader that spins in the middle from Start until the first picture.
//
// "mjpeg": an MjpegStream gives the pictures; each frame its oldest is decoded and the
// rest dropped. "jpeg": the engine's web request polls the camera, one GET at a time,
// each for the URL without its user information, the credentials going as HTTP Basic.
// Only a 2xx answer that decodes replaces the picture, and the next request then begins
// in the same frame; a failed, timed-out (10 s) or undecodable answer keeps the last
// picture, and the next request waits 1 s, doubling up to 30 s, on the world's clock.
// The per-frame step follows the current format. Errors are logged without user
// information. Main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/video/MjpegStream.h"
#include "toolkit/video/kplIGui3dVideoStreamController.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {
class Component;
class Texture2D;
class WebRequest;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dMesh;

class kplGui3dVideoStreamController final : public kplIGui3dVideoStreamController {
public:
    static constexpr std::chrono::milliseconds kRequestTimeout{10000};

    kplGui3dVideoStreamController();
    ~kplGui3dVideoStreamController() override;
    kplGui3dVideoStreamController(const kplGui3dVideoStreamController&) = delete;
    kplGui3dVideoStreamController& operator=(const kplGui3dVideoStreamController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onEnable();
    void onUpdate();
    void onDisable();
    void onDestroy();

    kplIGui3dLoaderProController* loader() const override { return m_loader.get(); }
    kplIGui3dBackgroundController* image() const override { return m_image.get(); }
    std::string url() const override { return m_url; }
    void set_url(const std::string& url) override { m_url = url; }
    std::string format() const override { return m_format; }
    void set_format(const std::string& format) override { m_format = format; }
    kplVideoStreamOnStartCallback& onStart() override { return m_onStartCallback; }
    kplVideoStreamOnFirstFrameCallback& onFirstFrameCallback() override { return m_onFirstFrameCallback; }
    void Start() override;
    void Stop() override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    // For tests and the screens.
    bool firstFrameDone() const { return m_bFirstFrameDone; }
    bool requestPending() const { return m_www != nullptr; }
    kpl::Video::MjpegStream* mjpeg() const { return m_mjpeg.get(); }
    const std::shared_ptr<engine::Texture2D>& texture() const { return m_texture; }
    std::chrono::milliseconds retryDelay() const { return m_retryDelay; }
    kplIGui3dMesh* pictureMesh() const;

private:
    void create_resource();
    void destroy_resource();
    void update_presentation();
    void begin_request();
    void first_frame();
    void update_mjpeg();
    void update_jpeg();
    bool show_picture(const std::vector<std::uint8_t>& bytes);

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dLoaderProController> m_loader;
    kplControllerRef<kplIGui3dBackgroundController> m_image;
    std::shared_ptr<engine::Texture2D> m_texture;
    bool m_bFirstFrameDone = false;
    bool m_started = false;
    std::unique_ptr<kpl::Video::MjpegStream> m_mjpeg;
    std::unique_ptr<engine::WebRequest> m_www;
    std::chrono::milliseconds m_retryDelay{0};
    std::chrono::steady_clock::time_point m_nextRequest{};
    std::string m_url;
    std::string m_format;
    kplVideoStreamOnStartCallback m_onStartCallback;
    kplVideoStreamOnFirstFrameCallback m_onFirstFrameCallback;
};
