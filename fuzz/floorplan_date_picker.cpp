// The date picker's reader of the server's text on arbitrary input: never a crash, and
// a text it takes holds a real date whose wire form gives the same day, month and year
// at the same places (the data step only stores what the reader gives; it writes
// nothing back).
#include "floorplan/widgets/kplRuvoDatePicker.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const std::optional<platform::DateTime> date = kplRuvoDatePicker::ReadDate(text);
    if (!date) return 0;
    if (date->Hour() != 0 || date->Minute() != 0 || date->Second() != 0) std::abort();
    const std::string wire = kplRuvoDatePicker::DateText(*date);
    if (wire.size() != 10 || wire.compare(0, 2, text, 0, 2) != 0 || wire.compare(3, 2, text, 3, 2) != 0 ||
        wire.compare(6, 4, text, 6, 4) != 0)
        std::abort();
    if (kplRuvoDatePicker::ReadDate(wire) != date) std::abort();
    return 0;
}
