#pragma once
// MediaStreamManager: the registry of the camera streams, one VideoStreaming per camera
// URL (compared exactly), shared by every tile that shows that URL. The main controllers
// attach the component to their scene object; the newest one is the manager, whose
// update steps the streams each frame and ends a stream in the first frame after its
// last tile went. Its pause notifications restart the streams on resume.
//
//   MediaStreamManager::AddStreaming(url, stillUrl, EIPCameraFormat::Mpeg4, tile, true, 500);
//   MediaStreamManager::OnHideRow(); // all rows removed: every stream ends
//
// Everything here runs on the main thread.
#include "core/AddressFamily.h"
#include "engine/Component.h"
#include "platform/Delegate.h"
#include "services/VideoStreaming.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class kplIGui3dTavIPCameraProController;

class MediaStreamManager final : public engine::Component {
public:
    using EIPCameraFormat = VideoStreaming::EIPCameraFormat;
    using Registry = std::map<std::string, std::unique_ptr<VideoStreaming>, std::less<>>;

    // Registers `item` for `url`: a new stream (with the manager's address family and the
    // manager as host) when the URL has none, otherwise the existing one whatever format
    // and still-image URL this call brings. An empty URL registers nothing.
    static void AddStreaming(const std::string& url, const std::string& url_image, EIPCameraFormat eFormat,
                             kplIGui3dTavIPCameraProController* item, bool useTCP, int buffer);
    // A still picture: format Jpeg, no TCP flag, buffer 500.
    static void AddStreaming(const std::string& url, const std::string& url_image,
                             kplIGui3dTavIPCameraProController* item);
    // What one AddStreaming call asked for, empty URLs included; the observers hear every
    // call before it registers anything (tests).
    struct Registration {
        std::string url;
        std::string url_image;
        EIPCameraFormat format;
        kplIGui3dTavIPCameraProController* item;
        bool useTCP;
        int buffer;
    };
    static kpl::Delegate<void(const Registration&)>& onAddStreaming();
    // Destroys every stream and drops the registry (none until the next registration).
    static void OnHideRow();
    static void Clean();

    // The family with which new streams start their clients (IPv4 at first).
    static kpl::Ruvo::AddressFamily AddressFamily();
    static void set_AddressFamily(kpl::Ruvo::AddressFamily family);

    // The registry, none after a clean-up; the stream of a URL, or none.
    static const Registry* streaming();
    static VideoStreaming* Find(const std::string& url);
    // The manager component (the newest alive), or none.
    static MediaStreamManager* singleton();

    // The registry update of one frame: each stream with a tile runs its step, each
    // without one is removed and destroyed. The manager runs it in its update.
    static void UpdateStreams();
    // Passes the pause flag to every stream (nothing without a registry).
    static void PauseStreams(bool paused);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroy() override;
};
