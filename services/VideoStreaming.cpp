#include "services/VideoStreaming.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"
#include "platform/UrlUserInfo.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "services/vnJPEG.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

using EIPCameraFormat = VideoStreaming::EIPCameraFormat;

namespace {

// process-wide: the factory of the picture clients, because the app installs it once for every stream.
VideoStreaming::ClientFactory& Factory() {
    static VideoStreaming::ClientFactory factory;
    return factory;
}

bool IsVideo(EIPCameraFormat f) { return f == EIPCameraFormat::Mpeg4 || f == EIPCameraFormat::Auto; }

// A URI reference, absolute or relative: no white space or control characters, and a
// scheme (when there is one) of a letter followed by letters, digits, '+', '-' or '.'.
bool IsUriReference(const std::string& text) {
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F) return false;
    const std::size_t colon = text.find(':');
    const std::size_t first = text.find_first_of("/?#");
    if (colon == std::string::npos || (first != std::string::npos && first < colon)) return true;
    if (colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return std::isalnum(u) || ch == '+' || ch == '-' || ch == '.';
    });
}

void LogLine(const std::string& text) { kpl::Console::WriteLine(platform::RemoveUserInfo(text)); }

// Runs `restart`; a failure is logged and goes no further.
template <class F>
void Guarded(const char* what, F&& restart) {
    try {
        restart();
    } catch (const std::exception& e) {
        LogLine(std::string("VideoStreaming: restarting the ") + what + " failed: " + e.what());
    } catch (...) {
        LogLine(std::string("VideoStreaming: restarting the ") + what + " failed");
    }
}

} // namespace

VideoStreaming::VideoStreaming(EIPCameraFormat eFormat, std::string url, std::string url_image,
                               kpl::Ruvo::AddressFamily addressFamily, engine::Component* behaviour, bool useTCP,
                               int buffer)
    : m_addressFamily(addressFamily), m_url(std::move(url)), m_url_image(std::move(url_image)),
      m_shownUrl(platform::RemoveUserInfo(m_url)), m_eFormat(eFormat), m_behaviour(behaviour) {
    (void)useTCP;
    (void)buffer;
    if (IsVideo(m_eFormat) && m_behaviour && !m_url.empty()) attach_player();
}

VideoStreaming::~VideoStreaming() { Destroy(); }

void VideoStreaming::attach_player() {
    engine::VideoPlayer* player = nullptr;
    try {
        engine::SceneObject* host = m_behaviour->sceneObject();
        if (!host || host->isDestroyRequested()) throw std::runtime_error("the host has no scene object");
        player = host->AddComponent<engine::VideoPlayer>();
    } catch (const std::exception& e) {
        LogLine("VideoStreaming: attaching the video player for " + m_shownUrl + " failed: " + e.what());
        return;
    }
    m_mediaPlayerScript = player;
    player->set_path(m_url);

    m_playerConnections.push_back(player->onTimeChanged().Connect([this](std::int64_t) {
        for (auto* tile : tiles())
            if (!tile->loaderIsHide()) tile->HideLoader();
    }));
    m_playerConnections.push_back(player->onPrepared().Connect([this] {
        if (auto* p = m_mediaPlayerScript.get()) p->Play();
    }));
    m_playerConnections.push_back(player->onEndReached().Connect([this] {
        LogLine("Set streaming: " + m_shownUrl + " to play");
        if (auto* p = m_mediaPlayerScript.get()) {
            p->Stop();
            p->Play();
        }
    }));
    m_playerConnections.push_back(player->onBuffering().Connect([this] {
        for (auto* tile : tiles())
            if (tile->loaderIsHide()) tile->ShowLoader();
    }));
    m_playerConnections.push_back(player->onError().Connect([this](const std::string&) {
        for (auto* tile : tiles())
            if (tile->loaderIsHide()) tile->ShowError();
    }));

    player->set_mute(true);
    if (!player->path().empty()) {
        try {
            player->Prepare();
        } catch (const std::exception&) {}
    }
    LogLine("VideoStreaming: video player attached for " + m_shownUrl);
}

std::vector<kplIGui3dTavIPCameraProController*> VideoStreaming::items() const {
    std::vector<kplIGui3dTavIPCameraProController*> out;
    out.reserve(m_items.size());
    for (const auto& item : m_items) out.push_back(item.tile);
    return out;
}

engine::VideoPlayer* VideoStreaming::mediaPlayer() const { return m_mediaPlayerScript.get(); }

void VideoStreaming::addItem(kplIGui3dTavIPCameraProController* item) {
    if (!item) return;
    Item entry{item, {}};
    entry.onDestroy =
        item->onDestroyCamera().Connect([this](kplIGui3dTavIPCameraProController* tile) { on_item_destroyed(tile); });
    m_items.push_back(std::move(entry));
    ++m_numeberOfItems;
    if (IsVideo(m_eFormat)) InitMpeg4Streaming();
}

void VideoStreaming::on_item_destroyed(kplIGui3dTavIPCameraProController* tile) {
    const auto it = std::find_if(m_items.begin(), m_items.end(), [tile](const Item& i) { return i.tile == tile; });
    if (it == m_items.end()) return;
    m_items.erase(it);
    --m_numeberOfItems;
    if (IsVideo(m_eFormat)) InitMpeg4Streaming();
}

void VideoStreaming::InitMpeg4Streaming() {
    engine::VideoPlayer* player = m_mediaPlayerScript.get();
    if (!IsVideo(m_eFormat) || !player) return;
    // The objects are named after the stream without its user information: names reach
    // log lines.
    const std::string name = platform::RemoveUserInfo(player->path());
    std::vector<engine::SceneObject*> targets;
    for (auto* tile : tiles()) {
        kplIGui3dItem* image = tile->letterBoxImage();
        engine::SceneObject* obj = image ? image->gameObject() : nullptr;
        if (!obj) continue;
        if (obj->name() != name) obj->set_name(name);
        targets.push_back(obj);
    }
    player->set_renderTargets(targets);
}

void VideoStreaming::refreshTexures() {
    if (m_eFormat == EIPCameraFormat::Mpeg4) return;
    for (auto* tile : tiles()) {
        tile->setImage(m_texture);
        if (!tile->loaderIsHide()) tile->HideLoader();
        if (tile->errorOnLoadCamera()) tile->HideError();
    }
}

std::unique_ptr<IVideoStreamingClient> VideoStreaming::make_client() {
    const char* kind = m_eFormat == EIPCameraFormat::Mjpeg ? "MJPEG" : "snapshot";
    std::unique_ptr<IVideoStreamingClient> client;
    try {
        if (Factory()) client = Factory()(m_eFormat);
    } catch (const std::exception& e) {
        LogLine(std::string("VideoStreaming: the ") + kind + " client could not be made: " + e.what());
    }
    if (!client)
        LogLine(std::string("VideoStreaming: no ") + kind + " client is available; " + m_shownUrl + " shows nothing");
    return client;
}

void VideoStreaming::update_client(std::unique_ptr<IVideoStreamingClient>& client, bool jpeg) {
    if (!m_clientMade) {
        m_clientMade = true;
        client = make_client();
        if (client) {
            client->onErrorCallback() += jpeg ? &VideoStreaming::jpeg_onError : &VideoStreaming::mjpeg_onError;
            client->set_source(m_url);
            client->Start(m_addressFamily);
        }
    }
    if (!client) return;
    auto picture = client->DequeueFrame();
    if (picture && (!jpeg || !picture->empty())) {
        if (DecodePicture(m_texture, *picture)) refreshTexures();
    }
    if (picture || jpeg) client->DeleteAllFrames();
}

void VideoStreaming::update_mpeg4() {
    engine::VideoPlayer* player = m_mediaPlayerScript.get();
    if (!player) return;
    if (!m_isStreamingCorrect) {
        m_isStreamingCorrect = true;
        try {
            for (auto* tile : tiles()) {
                kplIGui3dItem* image = tile->letterBoxImage();
                if (!image) throw std::runtime_error("a tile has no letter-box image");
                image->set_isActive(true);
            }
        } catch (const std::exception& e) {
            LogLine(std::string("VideoStreaming: the letter-box images could not be switched on: ") + e.what());
            m_isStreamingCorrect = false;
            for (auto* tile : tiles())
                if (kplIGui3dItem* image = tile->letterBoxImage()) image->set_isActive(false);
        }
    }
    if (player->isPlaying() && player->isReady()) {
        InitMpeg4Streaming();
        if (m_jpeg) {
            m_jpeg->Stop();
            m_jpeg.reset();
        }
        return;
    }
    if (!m_jpeg && !m_url_image.empty() && IsUriReference(m_url_image)) {
        platform::IClock* clock = nullptr;
        if (auto* host = m_behaviour.get(); host && host->sceneObject()) clock = &host->sceneObject()->world().clock();
        m_jpeg = std::make_unique<vnJPEG>(clock);
        m_jpeg->set_URL(m_url_image);
        m_jpeg->Start();
    }
    if (!m_jpeg) return;
    auto picture = m_jpeg->DequeueFrame();
    if (!picture || picture->empty()) return;
    if (!m_texture) m_texture = engine::Texture2D::Create(1, 1);
    // A picture that does not decode leaves the tiles as they are.
    if (!m_texture->LoadImage(*picture)) return;
    for (auto* tile : tiles()) {
        tile->setImage(m_texture);
        if (!tile->loaderIsHide()) tile->HideLoader();
        if (tile->errorOnLoadCamera()) tile->HideError();
    }
}

void VideoStreaming::Update() {
    switch (m_eFormat) {
    case EIPCameraFormat::Mjpeg: update_client(m_mjpeg, false); break;
    case EIPCameraFormat::Jpeg: update_client(m_imageStream, true); break;
    case EIPCameraFormat::Mpeg4:
    case EIPCameraFormat::Auto: update_mpeg4(); break;
    case EIPCameraFormat::Unknown: break;
    }
    for (auto* tile : tiles()) tile->Update();
}

void VideoStreaming::Destroy() {
    if (m_mjpeg) {
        m_mjpeg->Stop();
        m_mjpeg.reset();
    }
    if (m_imageStream) {
        m_imageStream->Stop();
        m_imageStream.reset();
    }
    if (m_jpeg) {
        m_jpeg->Stop();
        m_jpeg.reset();
    }
    // Only the stream's own handlers leave the tiles' events.
    for (auto& item : m_items) item.onDestroy.Disconnect();
    m_playerConnections.clear();
    if (auto* player = m_mediaPlayerScript.get()) {
        player->Stop();
        player->Release();
        engine::Destroy(player);
    }
    m_mediaPlayerScript.reset();
    if (m_texture) {
        m_texture->Destroy();
        m_texture.reset();
    }
    m_items.clear();
    m_numeberOfItems = 0;
}

void VideoStreaming::OnApplicationPause(bool pause) {
    if (pause) return;
    Guarded("MJPEG client", [this] {
        if (m_mjpeg) {
            m_mjpeg->Stop();
            m_mjpeg->Start(m_addressFamily);
        }
    });
    Guarded("snapshot client", [this] {
        if (m_imageStream) {
            m_imageStream->Stop();
            m_imageStream->Start(m_addressFamily);
        }
    });
    Guarded("video player", [this] {
        if (auto* player = m_mediaPlayerScript.get()) {
            player->Stop();
            player->Play();
        }
    });
    Guarded("snapshot poller", [this] {
        if (m_jpeg) {
            m_jpeg->Stop();
            m_jpeg->Start();
        }
    });
}

void VideoStreaming::mjpeg_onError(IVideoStreamingClient*, const std::string& info) {
    engine::Log::Info("error: " + platform::RemoveUserInfo(info));
}

void VideoStreaming::jpeg_onError(IVideoStreamingClient*, const std::string& info) {
    engine::Log::Info("error: " + platform::RemoveUserInfo(info));
}

void VideoStreaming::set_clientFactory(ClientFactory factory) { Factory() = std::move(factory); }

bool VideoStreaming::DecodePicture(std::shared_ptr<engine::Texture2D>& texture, std::span<const std::uint8_t> picture) {
    if (!texture) texture = engine::Texture2D::Create(1, 1);
    const bool decoded = texture->LoadImage(picture);
    if (decoded && texture->width() >= kMinPictureSide && texture->height() >= kMinPictureSide) return true;
    texture.reset();
    return false;
}
