#include "core/Profiler.h"

#include "core/Console.h"
#include "platform/Clock.h"

#include <mutex>
#include <optional>

namespace kpl {
namespace {
struct ProfilerState {
    std::mutex mutex;
    std::string block;
    std::optional<std::chrono::steady_clock::time_point> start;
};
ProfilerState& State() {
    static ProfilerState s;
    return s;
}
} // namespace

void Profiler::Begin(std::string_view strBlock, bool bLog) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.block = std::string(strBlock);
        s.start = platform::DefaultClock().Now();
    }
    if (bLog) Console::WriteLine("[Profile][" + std::string(strBlock) + "]");
}

std::string Profiler::FormatElapsed(std::chrono::nanoseconds elapsed) {
    using namespace std::chrono;
    if (elapsed.count() < 0) elapsed = nanoseconds(0);
    auto totalMs = duration_cast<milliseconds>(elapsed).count();
    auto ms = totalMs % 1000;
    auto sec = (totalMs / 1000) % 60;
    auto min = (totalMs / 60000) % 60;
    return std::to_string(min) + ":" + std::to_string(sec) + ":" + std::to_string(ms);
}

std::string Profiler::End(bool bLog) {
    auto& s = State();
    std::string text;
    {
        std::lock_guard lock(s.mutex);
        auto now = platform::DefaultClock().Now();
        auto elapsed = s.start ? now - *s.start : std::chrono::steady_clock::duration::zero();
        text = s.block + " : " + FormatElapsed(elapsed);
    }
    if (bLog) Console::WriteLine("[Profile][" + text + "]");
    return text;
}

} // namespace kpl
