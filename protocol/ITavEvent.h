#pragma once
// kpl::Ruvo::ITavEvent: one report of a session (or of the LAN discovery) as an
// event object that a socket or keep-alive thread queues and the main thread takes.
// A consumer switches on eType() and takes the matching accessor; each accessor
// returns the event itself typed as that kind, or null for any other kind.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace kpl::Ruvo {

class TavEventCompleted;
class TavEventError;
class TavEventFrame;
class TavEventDownloadConfiguration;
class TavEventReconnect;
class TavEventFound;

namespace tav_event {
enum class EType : std::int32_t {
    UnKnown = 0,
    Completed = 1,
    Error = 2,
    Frame = 3,
    DownloadConfiguration = 4,
    Reconnect = 5,
    Found = 6,
};
std::string ToString(EType e);
} // namespace tav_event

class ITavEvent {
public:
    virtual ~ITavEvent() = default;
    virtual tav_event::EType eType() const = 0;
    // When the event was made (wall-clock time).
    virtual std::chrono::system_clock::time_point dateTime() const = 0;
    virtual const TavEventCompleted* eventCompleted() const = 0;
    virtual const TavEventError* eventError() const = 0;
    virtual const TavEventFrame* eventFrame() const = 0;
    virtual const TavEventDownloadConfiguration* eventDownloadConfiguration() const = 0;
    virtual const TavEventReconnect* eventReconnect() const = 0;
    virtual const TavEventFound* eventFound() const = 0;
    virtual std::string ToString() const = 0;
};

using ITavEventPtr = std::shared_ptr<const ITavEvent>;

} // namespace kpl::Ruvo
