// The texts of the floor-plan's display widgets on arbitrary input. The first byte
// chooses: even, the time widget's value (a JSON object of six whole numbers, -1 for
// "now") on a fake clock; odd, the information widget's number formats, whose list the
// next bytes describe (a count of at most 4, then digits, decimals and divisor per
// format), in one of three locales. Never a crash, and a formatted text stays bounded.
#include "floorplan/widgets/kplRuvoInfoText.h"
#include "floorplan/widgets/kplRuvoTime.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    static platform::FakeClock clock;
    const std::uint8_t choice = bytes[0];
    std::size_t at = 1;
    if (choice % 2 == 0) {
        const std::string text(reinterpret_cast<const char*>(bytes + at), size - at);
        (void)kplRuvoTime::TimeText(text, clock);
        return 0;
    }
    std::vector<kplRuvoConponentGuiTextFormat> formats;
    const std::size_t count = at < size ? bytes[at++] % 5 : 0;
    for (std::size_t i = 0; i < count && at + 3 <= size; ++i, at += 3) {
        kplRuvoConponentGuiTextFormat f;
        f.digits = bytes[at];
        f.decimals = static_cast<std::uint8_t>(bytes[at + 1] % 32);
        f.divisor = bytes[at + 2] == 0 ? 0.0 : 1.0 / bytes[at + 2] * 1000.0;
        f.suffix = "u";
        formats.push_back(f);
    }
    static const char* const locales[] = {"en-US", "de-DE", "no-such"};
    const std::string text(reinterpret_cast<const char*>(bytes + at), size - at);
    const std::string shown = kplRuvoInfoText::FormatText(text, formats, locales[(choice / 2) % 3]);
    if (shown.size() > text.size() + 1024) std::abort();
    return 0;
}
