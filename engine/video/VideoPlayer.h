#pragma once
// engine::VideoPlayer: shows the video of a network stream (an IP camera's RTSP stream,
// or RTP, HTTP and HTTPS) on scene objects. Video only: no audio is decoded or played.
//
//   auto* player = obj->AddComponent<engine::VideoPlayer>();
//   player->set_path("rtsp://user:secret@camera/live");
//   player->onPrepared() += [player] { player->Play(); };
//   player->Prepare();
//   player->set_renderTargets({image1, image2}); // their renderers show texture()
//
// Prepare and Play open the stream on a decoder thread of their own (RTSP over TCP);
// the thread decodes, keeps only the newest frame, converts it to RGBA and hands it to
// the main thread, where it goes into the player's one texture at the start of the next
// frame. Frames are shown as they arrive: a live camera paces itself. Only network
// protocols are opened (kAllowedProtocols, also for what a stream refers to); any other
// address is refused with an error event, and nothing is opened.
//
// Events are raised on the main thread, in the order the decoder met them: prepared
// (the stream is open and has video), buffering (playback started, no frame yet), time
// changed (a new frame is shown; its time in milliseconds), end reached and error (with
// a message whose addresses carry no user information). A stream that sends nothing for
// kStallTimeout, on the clock of the player's world, ends with an error.
//
// Stop and Release return at once: opening, reading and closing are interrupted and the
// decoder thread ends by itself. Every decoder thread is tracked; WaitForDecoders waits
// for them (tests), and at exit the ones still running are stopped and joined with a
// bounded wait.
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/Delegate.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Texture2D;

class VideoPlayer final : public Component {
public:
    enum class EState { Idle = 0, Preparing = 1, Prepared = 2, Playing = 3, Ended = 4, Error = 5 };

    static constexpr std::chrono::milliseconds kStallTimeout{10'000};
    // Frames wider or higher than this end playback with an error.
    static constexpr int kMaxFrameSide = 4096;
    // The protocols a stream may use, as the demuxer's whitelist lists them.
    static constexpr const char* kAllowedProtocols = "rtsp,rtp,tcp,udp,tls,http,https";

    VideoPlayer();
    ~VideoPlayer() override;

    // The stream's address. A change takes effect at the next Prepare or Play.
    const std::string& path() const { return m_path; }
    void set_path(std::string path) { m_path = std::move(path); }
    // Stored only: no audio is ever decoded.
    bool mute() const { return m_mute; }
    void set_mute(bool mute) { m_mute = mute; }

    // Opens the stream (when idle, ended or failed); prepared or error follows.
    void Prepare();
    // Plays a prepared stream; opens it first when there is none.
    void Play();
    // Ends playback and closes the stream without waiting; the player is idle again.
    void Stop();
    // Stop, then lets go of the render targets and the texture.
    void Release();

    EState state() const { return m_state; }
    // From Play (once the stream is open) until Stop, the end or an error.
    bool isPlaying() const { return m_state == EState::Playing; }
    // A frame of the current playback is in the texture.
    bool isReady() const { return m_ready; }
    // The time of the frame shown, in milliseconds from the stream's start.
    std::int64_t time() const { return m_timeMs; }

    // The objects whose renderers show the video; their material's main texture becomes
    // the player's texture once a frame is there. Destroyed objects are skipped.
    std::vector<SceneObject*> renderTargets() const;
    void set_renderTargets(const std::vector<SceneObject*>& targets);
    // The player's one texture (none until the first frame, and after Release); a new
    // object only when the frame size changes.
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

    kpl::Delegate<void(std::int64_t timeMs)>& onTimeChanged() { return m_onTimeChanged; }
    kpl::Delegate<void()>& onPrepared() { return m_onPrepared; }
    kpl::Delegate<void()>& onEndReached() { return m_onEndReached; }
    kpl::Delegate<void()>& onBuffering() { return m_onBuffering; }
    kpl::Delegate<void(const std::string& message)>& onError() { return m_onError; }

    // True for an address whose scheme is one of kAllowedProtocols.
    static bool IsAllowedUrl(std::string_view url);

    // Decoder threads that have not ended, and a bounded wait until none is left.
    static std::size_t runningDecoders();
    static bool WaitForDecoders(std::chrono::milliseconds timeout);

    struct Session;

protected:
    void OnDestroy() override;

private:
    void start_session(bool play);
    void deliver(const std::shared_ptr<Session>& session);
    void show_frame(int width, int height, const std::vector<Color32>& pixels, std::int64_t timeMs);
    void apply_texture();

    std::string m_path;
    bool m_mute = false;
    EState m_state = EState::Idle;
    bool m_ready = false;
    bool m_playWanted = false;
    std::int64_t m_timeMs = 0;
    std::shared_ptr<Session> m_session;
    std::vector<Handle<SceneObject>> m_targets;
    std::shared_ptr<Texture2D> m_texture;

    kpl::Delegate<void(std::int64_t)> m_onTimeChanged;
    kpl::Delegate<void()> m_onPrepared;
    kpl::Delegate<void()> m_onEndReached;
    kpl::Delegate<void()> m_onBuffering;
    kpl::Delegate<void(const std::string&)> m_onError;
};

std::string ToString(VideoPlayer::EState state);

} // namespace engine
