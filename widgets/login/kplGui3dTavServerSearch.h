#pragma once
// kplGui3dTavServerSearch: the LAN search of servers as the connection editor panel
// drives it: start, stop and the next event, taken from a source that is the process's
// kpl::Ruvo::TavSearch unless another one is installed (tests install a fake).
//
// Failures of the panel's per-frame step are reported here and logged at most once a
// second (read on an injectable clock), so a search that keeps failing cannot fill the
// log.
//
// process-wide: the search source, its clock and the last failure line, because the app runs one server search.
#include "platform/Clock.h"
#include "protocol/ITavEvent.h"

#include <chrono>
#include <exception>
#include <memory>

class kplGui3dTavServerSearch {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual void Start() = 0;
        virtual void Stop() = 0;
        // The oldest event, none when there is none.
        virtual kpl::Ruvo::ITavEventPtr DequeueEvent() = 0;
    };

    kplGui3dTavServerSearch() = delete;

    // Installs `source` (none: the process's TavSearch again).
    static void Install(std::shared_ptr<Source> source);
    // The clock of the failure log's pace (none: the real clock); kept alive by the caller.
    static void set_clock(platform::IClock* clock);

    static void Start();
    static void Stop();
    static kpl::Ruvo::ITavEventPtr DequeueEvent();

    // Logs a failure of the per-frame step unless one was logged less than a second ago.
    static void ReportFailure(const std::exception& e);
    static constexpr std::chrono::milliseconds kFailureLogInterval{1000};
};
