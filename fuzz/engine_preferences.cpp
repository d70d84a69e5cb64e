// The preferences file reader: any bytes must parse without a crash, and whatever it
// kept must survive a write and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Preferences.h"
#include "platform/EngineLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::EngineLog::SetQuiet(true), true);
    (void)quiet;
    engine::PreferencesStore first("unused");
    first.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = first.Serialize();
    engine::PreferencesStore second("unused");
    if (!second.Parse(text)) std::abort();
    if (second.Serialize() != text) std::abort();
    return 0;
}
