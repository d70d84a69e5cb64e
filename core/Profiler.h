#pragma once
// kpl::Profiler: a stopwatch for one named block at a time, on the default clock
// (platform::DefaultClock(), so tests run it on a fake clock). A second Begin replaces
// the first.
//
// process-wide: the running block, because the profiler is a static class.
#include <chrono>
#include <string>
#include <string_view>

namespace kpl {

class Profiler {
public:
    // Starts timing `strBlock`; with bLog writes "[Profile][<block>]".
    static void Begin(std::string_view strBlock, bool bLog);
    // "<block> : <minutes>:<seconds>:<milliseconds>" (each without leading zeros; whole
    // hours are dropped); with bLog writes it as "[Profile][<text>]".
    static std::string End(bool bLog);

    // The time part of End's text for an elapsed duration: "m:s:ms".
    static std::string FormatElapsed(std::chrono::nanoseconds elapsed);
};

} // namespace kpl
