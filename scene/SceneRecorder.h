#pragma once
// kpl::Ruvo::SceneRecorder: records the values a user sends while a recorded
// scenario is being recorded, each with the milliseconds since the previous record,
// and writes them as the JSON the server's scenario logic stores and replays.
//
// Intervals are measured on the monotonic clock, so a change of the wall clock
// never gives a negative or jumping duration.
#include "platform/Clock.h"
#include "scene/ISceneRecorder.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class SceneRecorder final : public ISceneRecorder {
public:
    explicit SceneRecorder(platform::IClock& clock = platform::DefaultClock());

    bool isRecording() const override { return m_isRecording; }
    const std::string& pid() const override { return m_pid; }
    ESceneRecorderPlayMode playMode() const override { return m_playMode; }
    void set_playMode(ESceneRecorderPlayMode value) override { m_playMode = value; }

    // Stops (notifying StopAndSave), empties the records, then records for `pid`
    // (notifying Recording).
    void Start(const std::string& pid) override;
    // Leaves recording and notifies StopAndSave; the records stay.
    void Stop() override;
    // Leaves recording and notifies Stop; the records stay.
    void Abort() override;
    void Add(const std::string& uid, const std::string& strValue, bool bOverwriteLastValue, int duration) override;
    void Clear() override { m_records.clear(); }

    // {"records":[{"pid":..,"value":..,"ms_duration":..},...,{"playMode":"-1"}]};
    // without durations every "ms_duration" is "0".
    std::string ToLogicString(bool withDuration) const override;
    // {"pid":<own pid>,"records":[ as ToLogicString(true) ]}
    std::string ToString() const;

    SceneRecorderEvent& onRecordingStateChange() override { return m_onRecordingStateChange; }
    void set_onRecordingStateChange(SceneRecorderEvent value) override { m_onRecordingStateChange = std::move(value); }
    std::weak_ptr<const void> lifetime() const override { return m_lifetime; }

private:
    struct Record {
        std::string uid;
        std::string value;
        std::string duration; // milliseconds, decimal
    };
    void notify(ESceneRecorderState state) const;
    std::string Text(bool withPid, bool withDuration) const;

    platform::IClock* m_clock;
    bool m_isRecording = false;
    std::string m_pid;
    std::chrono::steady_clock::time_point m_time;
    std::vector<Record> m_records;
    ESceneRecorderPlayMode m_playMode = ESceneRecorderPlayMode::Unknown;
    SceneRecorderEvent m_onRecordingStateChange;
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

} // namespace kpl::Ruvo
