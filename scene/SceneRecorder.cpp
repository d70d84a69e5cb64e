#include "scene/SceneRecorder.h"

#include "core/kplJson.h"

#include <algorithm>

namespace kpl::Ruvo {

std::string ToString(ESceneRecorderState e) {
    switch (e) {
    case ESceneRecorderState::Unknown: return "Unknown";
    case ESceneRecorderState::Stop: return "Stop";
    case ESceneRecorderState::Play: return "Play";
    case ESceneRecorderState::Recording: return "Recording";
    case ESceneRecorderState::StopAndSave: return "StopAndSave";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(ESceneRecorderPlayMode e) {
    switch (e) {
    case ESceneRecorderPlayMode::Cicle: return "Cicle";
    case ESceneRecorderPlayMode::Normal: return "Normal";
    case ESceneRecorderPlayMode::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

SceneRecorder::SceneRecorder(platform::IClock& clock) : m_clock(&clock), m_time(clock.Now()) {}

void SceneRecorder::notify(ESceneRecorderState state) const { m_onRecordingStateChange(state); }

void SceneRecorder::Start(const std::string& pid) {
    Stop();
    m_records.clear();
    m_pid = pid;
    m_isRecording = true;
    m_time = m_clock->Now();
    notify(ESceneRecorderState::Recording);
}

void SceneRecorder::Stop() {
    m_isRecording = false;
    m_pid.clear();
    notify(ESceneRecorderState::StopAndSave);
}

void SceneRecorder::Abort() {
    m_isRecording = false;
    m_pid.clear();
    notify(ESceneRecorderState::Stop);
}

void SceneRecorder::Add(const std::string& uid, const std::string& strValue, bool bOverwriteLastValue, int duration) {
    if (!m_isRecording) return;
    auto now = m_clock->Now();
    if (!m_records.empty() && bOverwriteLastValue && m_records.back().uid == uid) {
        m_records.back().value = strValue;
        m_time = now;
        return;
    }
    long long ms = duration;
    if (duration < 0) {
        ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_time).count();
        ms = std::max(ms, 0LL);
    }
    m_records.push_back(Record{uid, strValue, std::to_string(ms)});
    m_time = now;
}

std::string SceneRecorder::Text(bool withPid, bool withDuration) const {
    JsonWriter w;
    w.BeginObject();
    if (withPid) w.Member("pid", m_pid);
    w.Key("records").BeginArray();
    for (const auto& r : m_records) {
        w.BeginObject()
            .Member("pid", r.uid)
            .Member("value", r.value)
            .Member("ms_duration", withDuration ? r.duration : std::string("0"))
            .EndObject();
    }
    w.BeginObject().Member("playMode", std::to_string(static_cast<std::int32_t>(m_playMode))).EndObject();
    w.EndArray().EndObject();
    return w.Take();
}

std::string SceneRecorder::ToLogicString(bool withDuration) const { return Text(false, withDuration); }

std::string SceneRecorder::ToString() const { return Text(true, true); }

} // namespace kpl::Ruvo
