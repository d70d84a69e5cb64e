#pragma once
// kpl::Ruvo::ISceneRecorder: what the scene nodes and the remote-scenario node see of
// the scene's recorder of recorded scenarios.
#include "platform/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kpl::Ruvo {

enum class ESceneRecorderState : std::int32_t {
    Unknown = -1,
    Stop = 0,
    Play = 1,
    Recording = 2,
    StopAndSave = 3,
};
std::string ToString(ESceneRecorderState e);

// How the server replays a recording.
enum class ESceneRecorderPlayMode : std::int32_t {
    Cicle = 0,
    Normal = 1,
    Unknown = -1,
};
std::string ToString(ESceneRecorderPlayMode e);

// Told of every state change of a recorder.
using SceneRecorderEvent = kpl::Delegate<void(ESceneRecorderState)>;

class ISceneRecorder {
public:
    virtual ~ISceneRecorder() = default;

    virtual bool isRecording() const = 0;
    // The reference of the node that records; empty when not recording.
    virtual const std::string& pid() const = 0;
    virtual ESceneRecorderPlayMode playMode() const = 0;
    virtual void set_playMode(ESceneRecorderPlayMode value) = 0;
    virtual void Start(const std::string& uid) = 0;
    virtual void Stop() = 0;
    virtual void Abort() = 0;
    // Records one value; `duration` of 0 or more is taken as given, a negative one
    // means the milliseconds since the previous record (or the start).
    virtual void Add(const std::string& uid, const std::string& strValue, bool bOverwriteLastValue, int duration) = 0;
    virtual void Clear() = 0;
    virtual std::string ToLogicString(bool withDuration) const = 0;
    virtual SceneRecorderEvent& onRecordingStateChange() = 0;
    virtual void set_onRecordingStateChange(SceneRecorderEvent value) = 0;
    // Expires when the recorder is destroyed, so a handler's owner that may outlive the
    // recorder can tell whether removing its handler is still possible.
    virtual std::weak_ptr<const void> lifetime() const = 0;
};

} // namespace kpl::Ruvo
