#pragma once
// VideoStreaming: one camera's stream, shared by every tile that shows the camera's URL
// (a row tile and its pop-up, say): one connection and one picture texture per URL,
// however many tiles show it. MediaStreamManager owns the streams and runs their
// per-frame step on the main thread.
//
// By format:
//   Mjpeg, Jpeg   a picture client (IVideoStreamingClient, made by the client factory)
//                 queues JPEG pictures; each frame the stream decodes at most one into
//                 its texture in place (the tiles show that texture object) and skips
//                 the rest of the queue, so the picture never falls behind the camera.
//                 A picture that fails to decode, or decodes below kMinPictureSide on a
//                 side, is not handed on: the stream lets go of that texture and the
//                 next good picture arrives in a new one, handed to every tile.
//   Mpeg4, Auto   an engine::VideoPlayer on the host's object draws on the tiles'
//                 letter-box images; until it plays and shows a frame, a vnJPEG poller
//                 on the still-image URL shows pictures in the tiles.
//   Unknown       nothing.
//
// Camera URLs carry credentials in their user information: every line the stream logs
// (and the names it gives scene objects) shows them without it.
#include "core/AddressFamily.h"
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "services/IVideoStreamingClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Component;
class Texture2D;
class VideoPlayer;
} // namespace engine
class kplIGui3dTavIPCameraProController;
class vnJPEG;

class VideoStreaming {
public:
    using EIPCameraFormat = kpl::Ruvo::SceneGraph::EIPCameraFormat;
    // Makes the picture client of a Mjpeg or Jpeg stream; none when there is none.
    using ClientFactory = std::function<std::unique_ptr<IVideoStreamingClient>(EIPCameraFormat format)>;

    // A decoded picture smaller than this on either side is taken as a failed decode.
    static constexpr int kMinPictureSide = 17;

    // A Mpeg4 or Auto stream with a host and a URL attaches its video player to the
    // host's object at once and starts preparing it. `useTCP` and `buffer` are taken and
    // not used (the player always streams over TCP).
    VideoStreaming(EIPCameraFormat eFormat, std::string url, std::string url_image,
                   kpl::Ruvo::AddressFamily addressFamily, engine::Component* behaviour, bool useTCP = false,
                   int buffer = 500);
    // Destroy.
    ~VideoStreaming();
    VideoStreaming(const VideoStreaming&) = delete;
    VideoStreaming& operator=(const VideoStreaming&) = delete;

    const std::string& url() const { return m_url; }
    const std::string& url_image() const { return m_url_image; }
    EIPCameraFormat EFormat() const { return m_eFormat; }
    kpl::Ruvo::AddressFamily addressFamily() const { return m_addressFamily; }
    // The picture the tiles share (none before the first picture and after a failed one).
    const std::shared_ptr<engine::Texture2D>& Texture() const { return m_texture; }
    std::size_t itemsCount() const { return m_items.size(); }
    int numeberOfItems() const { return m_numeberOfItems; }
    std::vector<kplIGui3dTavIPCameraProController*> items() const;
    bool isStreamingCorrect() const { return m_isStreamingCorrect; }
    // What the stream runs (none when it has none).
    engine::VideoPlayer* mediaPlayer() const;
    vnJPEG* jpeg() const { return m_jpeg.get(); }
    IVideoStreamingClient* mjpeg() const { return m_mjpeg.get(); }
    IVideoStreamingClient* imageStream() const { return m_imageStream.get(); }

    // Registers a tile (a tile registered twice is listed twice). When the tile is
    // destroyed, its entries go.
    void addItem(kplIGui3dTavIPCameraProController* item);
    // The per-frame step (main thread).
    void Update();
    // Stops and drops the clients, the poller and the player, removes the stream's
    // handlers from its tiles and frees the texture. Calling it twice is harmless.
    void Destroy();
    // On resume (`pause` false) restarts the clients with the stream's address family,
    // the player and the poller; a restart that fails is logged and the next still runs.
    void OnApplicationPause(bool pause);
    // Mpeg4 and Auto with a player: the tiles' letter-box images become its targets.
    void InitMpeg4Streaming();
    // Hands the texture to every tile and hides their loader and error (not for Mpeg4).
    void refreshTexures();

    // The clients' error handlers: "error: " and the error's text (without user
    // information) to the engine log. Safe on any thread.
    static void mjpeg_onError(IVideoStreamingClient* sender, const std::string& info);
    static void jpeg_onError(IVideoStreamingClient* sender, const std::string& info);

    // The factory of the picture clients (the app installs the camera clients,
    // InstallCameraClients). A factory that gives none for a Mjpeg or Jpeg stream makes
    // it log once that its client is missing and show nothing.
    static void set_clientFactory(ClientFactory factory);

    // Decodes `picture` into `texture` in place (making a 1 x 1 texture first when there
    // is none): true when it decoded to at least kMinPictureSide on both sides. Otherwise
    // the reference is dropped (a failed decode leaves the old pixels in the texture), so
    // the next picture goes into a new texture.
    static bool DecodePicture(std::shared_ptr<engine::Texture2D>& texture, std::span<const std::uint8_t> picture);

private:
    struct Item {
        kplIGui3dTavIPCameraProController* tile;
        kpl::ScopedConnection onDestroy;
    };

    void attach_player();
    void on_item_destroyed(kplIGui3dTavIPCameraProController* tile);
    void update_client(std::unique_ptr<IVideoStreamingClient>& client, bool jpeg);
    void update_mpeg4();
    std::unique_ptr<IVideoStreamingClient> make_client();
    std::vector<kplIGui3dTavIPCameraProController*> tiles() const { return items(); }

    kpl::Ruvo::AddressFamily m_addressFamily = kpl::Ruvo::AddressFamily::InterNetwork;
    int m_numeberOfItems = 0;
    std::string m_url;
    std::string m_url_image;
    std::string m_shownUrl; // m_url without user information
    EIPCameraFormat m_eFormat = EIPCameraFormat::Unknown;
    std::unique_ptr<IVideoStreamingClient> m_mjpeg;
    std::unique_ptr<IVideoStreamingClient> m_imageStream;
    engine::Handle<engine::VideoPlayer> m_mediaPlayerScript;
    std::vector<kpl::ScopedConnection> m_playerConnections;
    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<vnJPEG> m_jpeg;
    std::shared_ptr<engine::Texture2D> m_texture;
    std::vector<Item> m_items;
    bool m_isStreamingCorrect = false;
    bool m_clientMade = false;
};
