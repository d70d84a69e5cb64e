#pragma once
// kpl::kplIRecorder: what the older floor-plan widgets see of the scene's recorder.
#include <cstdint>
#include <string>

namespace kpl {

class kplIRecorder {
public:
    virtual ~kplIRecorder() = default;

    virtual bool isRecording() const = 0;
    // The parameter identifier of the scenario being recorded; 0 when not recording.
    virtual std::uint32_t pid() const = 0;
    virtual void Start(std::uint32_t uid) = 0;
    virtual void Stop() = 0;
    virtual void Add(std::uint32_t uid, const std::string& strValue) = 0;
    virtual std::string ToLogicString() const = 0;
};

} // namespace kpl
