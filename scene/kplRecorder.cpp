#include "scene/kplRecorder.h"

#include "core/kplJson.h"

#include <algorithm>

namespace kpl {

kplRecorder::kplRecorder(platform::IClock& clock) : m_clock(&clock), m_time(clock.Now()) {}

void kplRecorder::Start(std::uint32_t pid) {
    m_records.clear();
    m_pid = pid;
    m_isRecording = true;
    m_time = m_clock->Now();
}

void kplRecorder::Stop() {
    m_pid = 0;
    m_isRecording = false;
}

void kplRecorder::Add(std::uint32_t uid, const std::string& strValue) {
    if (!m_isRecording) return;
    auto now = m_clock->Now();
    std::string id = std::to_string(uid);
    if (!m_records.empty() && m_records.back().pid == id) {
        m_records.back().value = strValue;
        m_time = now;
        return;
    }
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_time).count();
    m_records.push_back(Note{std::move(id), strValue, std::to_string(std::max(ms, 0LL))});
    m_time = now;
}

std::string kplRecorder::Text(bool withPid) const {
    JsonWriter w;
    w.BeginObject();
    if (withPid) w.Member("pid", std::to_string(m_pid));
    w.Key("records").BeginArray();
    for (const auto& n : m_records)
        w.BeginObject().Member("pid", n.pid).Member("value", n.value).Member("ms_duration", n.ms).EndObject();
    w.EndArray().EndObject();
    return w.Take();
}

std::string kplRecorder::ToLogicString() const { return Text(false); }

std::string kplRecorder::ToString() const { return Text(true); }

} // namespace kpl
