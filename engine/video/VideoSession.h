#pragma once
// engine::VideoPlayer::Session: what a player's decoder thread shares with the player
// (engine/video/VideoPlayer), and all that the decoder (engine/video/ffmpeg, the video
// backend) sees of it.
#include "engine/Color32.h"
#include "engine/MainThreadQueue.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the decoder thread shares with the player: the address, the stop flag, the
// clock of the stall timer, and what it hands over (events and the newest frame).
struct VideoPlayer::Session {
    enum class EKind { Prepared, Buffering, Frame, EndReached, Error };
    struct Event {
        EKind kind;
        std::string message;
    };
    struct Frame {
        int width = 0;
        int height = 0;
        std::int64_t timeMs = 0;
        std::vector<Color32> pixels; // bottom row first
    };

    std::string url;      // as given, user information included: opened, never logged
    std::string shownUrl; // without user information
    std::shared_ptr<MainThreadQueue> queue;
    MainThreadQueue::Work deliver; // made before the thread starts, only copied after
    std::atomic<bool> abort{false};
    std::atomic<bool> stalled{false};

    // The clock is the world's: dropped (under its lock) when the session is stopped, so
    // the thread never reads a clock that went with its world.
    std::mutex clockMutex;
    platform::IClock* clock = nullptr;
    std::chrono::steady_clock::time_point lastActivity;

    std::mutex mutex;
    std::condition_variable cv;
    bool play = false;
    std::vector<Event> events;
    Frame frame;
    bool frameQueued = false;
    bool posted = false;

    void Touch() {
        std::lock_guard lock(clockMutex);
        if (clock) lastActivity = clock->Now();
    }
    // True once the stream has been silent for longer than the stall time-out.
    bool Stalled() {
        std::lock_guard lock(clockMutex);
        if (!clock) return false;
        return clock->Now() - lastActivity > kStallTimeout;
    }
    void RequestAbort() {
        {
            std::lock_guard lock(clockMutex);
            clock = nullptr;
        }
        abort.store(true);
        { std::lock_guard lock(mutex); }
        cv.notify_all();
    }
    void Publish(Event e) {
        bool post = false;
        {
            std::lock_guard lock(mutex);
            events.push_back(std::move(e));
            post = !std::exchange(posted, true);
        }
        if (post && queue) queue->Post(deliver);
    }
    // Replaces the newest frame by `f` (which gets the buffer of the one replaced).
    void PublishFrame(Frame& f) {
        bool post = false;
        {
            std::lock_guard lock(mutex);
            std::swap(frame, f);
            if (!std::exchange(frameQueued, true)) events.push_back({EKind::Frame, {}});
            post = !std::exchange(posted, true);
        }
        if (post && queue) queue->Post(deliver);
    }
};

} // namespace engine
