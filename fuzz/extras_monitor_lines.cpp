// Feeds the protocol monitor arbitrary input. First byte even: the rest is a parameter
// configuration document, which names at most one parameter. Odd: the rest is a byte
// stream read into frames, each printed as a line (six tab-separated columns when it has
// a text form) and handled as the driver would pass it on. Nothing may crash or escape
// but a value's own read error from print_frame.
#include "core/kplException.h"
#include "extras/monitor_main.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "platform/EngineLog.h"
#include "protocol/FrameReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    monitor_main monitor;
    monitor.set_culture(platform::Culture::GetOr("de-DE"));
    monitor.set_clock([] { return platform::DateTime(638'000'000'000'000'000); });
    if (data[0] % 2 == 0) {
        monitor.OnConfiguration(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        Check(monitor.names().size() <= 1);
        return 0;
    }
    kpl::Ruvo::FrameReader reader(4096);
    const std::uint8_t* p = data + 1;
    const std::uint8_t* end = data + size;
    while (true) {
        const auto r = reader.Read(p, end);
        if (r != kpl::Ruvo::FrameReader::EResult::Frame) break;
        auto f = reader.TakeFrame();
        Check(f != nullptr);
        try {
            if (const auto line = monitor.print_frame(*f)) {
                // the value column may hold tabs of its own; the five before it are always there
                Check(std::count(line->begin(), line->end(), '\t') >= 5);
            }
        } catch (const kpl::kplException&) {}
        monitor.HandleFrame(*f);
    }
    return 0;
}
