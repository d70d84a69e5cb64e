#pragma once
// kpl::kplRecorder: the older floor-plan scene's recorder of a scenario. While it
// records, every value a widget sends is noted with its parameter and the
// milliseconds since the previous note (or the start); repeated values for one
// parameter in a row become one note carrying the last value.
//
// Intervals are measured on the monotonic clock, so a change of the wall clock never
// gives a negative or jumping interval.
#include "platform/Clock.h"
#include "scene/kplIRecorder.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kpl {

class kplRecorder final : public kplIRecorder {
public:
    explicit kplRecorder(platform::IClock& clock = platform::DefaultClock());

    bool isRecording() const override { return m_isRecording; }
    std::uint32_t pid() const override { return m_pid; }
    // Clears the notes and records for the scenario `pid`.
    void Start(std::uint32_t pid) override;
    // Leaves recording; the notes stay until the next Start or Clear.
    void Stop() override;
    void Add(std::uint32_t uid, const std::string& strValue) override;
    // {"records":[{"pid":"12","value":"0","ms_duration":"1200"},...]}
    std::string ToLogicString() const override;
    // {"pid":"500","records":[...]}
    std::string ToString() const;
    void Clear() { m_records.clear(); }

private:
    struct Note {
        std::string pid;
        std::string value;
        std::string ms; // milliseconds, decimal
    };
    std::string Text(bool withPid) const;

    platform::IClock* m_clock;
    bool m_isRecording = false;
    std::uint32_t m_pid = 0;
    std::chrono::steady_clock::time_point m_time;
    std::vector<Note> m_records;
};

} // namespace kpl
