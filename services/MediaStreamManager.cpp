#include "services/MediaStreamManager.h"

#include "engine/Handle.h"

#include <utility>
#include <vector>

namespace {

// process-wide: the registry and the manager, because every camera controller and the scene controller share them.
struct Statics {
    kpl::Ruvo::AddressFamily addressFamily = kpl::Ruvo::AddressFamily::InterNetwork;
    std::optional<MediaStreamManager::Registry> streaming{std::in_place};
    engine::Handle<MediaStreamManager> singleton;
};

Statics& S() {
    static Statics s;
    return s;
}

} // namespace

void MediaStreamManager::AddStreaming(const std::string& url, const std::string& url_image, EIPCameraFormat eFormat,
                                      kplIGui3dTavIPCameraProController* item, bool useTCP, int buffer) {
    if (kpl::Delegate<void(const Registration&)> observers = onAddStreaming())
        observers(Registration{url, url_image, eFormat, item, useTCP, buffer});
    if (url.empty()) return;
    Statics& s = S();
    if (!s.streaming) s.streaming.emplace();
    auto it = s.streaming->find(url);
    if (it == s.streaming->end()) {
        auto stream = std::make_unique<VideoStreaming>(eFormat, url, url_image, s.addressFamily, s.singleton.get(),
                                                       useTCP, buffer);
        it = s.streaming->emplace(url, std::move(stream)).first;
    }
    it->second->addItem(item);
}

void MediaStreamManager::AddStreaming(const std::string& url, const std::string& url_image,
                                      kplIGui3dTavIPCameraProController* item) {
    AddStreaming(url, url_image, EIPCameraFormat::Jpeg, item, false, 500);
}

kpl::Delegate<void(const MediaStreamManager::Registration&)>& MediaStreamManager::onAddStreaming() {
    static kpl::Delegate<void(const Registration&)> observers;
    return observers;
}

void MediaStreamManager::OnHideRow() {
    Statics& s = S();
    if (!s.streaming) return;
    // Taken out first: a stream's teardown may reach the registry again.
    Registry streams = std::move(*s.streaming);
    s.streaming.reset();
    for (auto& [url, stream] : streams) stream->Destroy();
}

void MediaStreamManager::Clean() { OnHideRow(); }

kpl::Ruvo::AddressFamily MediaStreamManager::AddressFamily() { return S().addressFamily; }

void MediaStreamManager::set_AddressFamily(kpl::Ruvo::AddressFamily family) { S().addressFamily = family; }

const MediaStreamManager::Registry* MediaStreamManager::streaming() {
    Statics& s = S();
    return s.streaming ? &*s.streaming : nullptr;
}

VideoStreaming* MediaStreamManager::Find(const std::string& url) {
    const Registry* registry = streaming();
    if (!registry) return nullptr;
    const auto it = registry->find(url);
    return it == registry->end() ? nullptr : it->second.get();
}

MediaStreamManager* MediaStreamManager::singleton() { return S().singleton.get(); }

void MediaStreamManager::UpdateStreams() {
    Statics& s = S();
    if (!s.streaming) return;
    std::vector<VideoStreaming*> streams;
    streams.reserve(s.streaming->size());
    for (auto& [url, stream] : *s.streaming) streams.push_back(stream.get());
    for (VideoStreaming* stream : streams) {
        // A step may have cleaned the registry up meanwhile.
        if (!s.streaming) return;
        const auto it = s.streaming->find(stream->url());
        if (it == s.streaming->end() || it->second.get() != stream) continue;
        if (stream->itemsCount() > 0) {
            stream->Update();
        } else {
            std::unique_ptr<VideoStreaming> gone = std::move(it->second);
            s.streaming->erase(it);
            gone->Destroy();
        }
    }
}

void MediaStreamManager::PauseStreams(bool paused) {
    Statics& s = S();
    if (!s.streaming) return;
    std::vector<VideoStreaming*> streams;
    for (auto& [url, stream] : *s.streaming) streams.push_back(stream.get());
    for (VideoStreaming* stream : streams) stream->OnApplicationPause(paused);
}

void MediaStreamManager::OnCreate() { S().singleton = this; }

void MediaStreamManager::OnUpdate() {
    // Several main controllers may attach a manager; only the newest steps the streams.
    if (S().singleton.get() == this) UpdateStreams();
}

void MediaStreamManager::OnPauseChanged(bool paused) {
    if (S().singleton.get() == this) PauseStreams(paused);
}

void MediaStreamManager::OnDestroy() {
    if (S().singleton.get() == this) S().singleton.reset();
}
