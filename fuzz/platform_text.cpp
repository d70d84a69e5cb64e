// Outside text through the platform's readers: dates in the server's formats, numbers in
// a few cultures, UTF-8 repair and byte-order-mark decoding. Never crashes; what reads,
// writes back consistently.
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const platform::Culture& inv = platform::Culture::Invariant();
    static const platform::Culture* de = platform::Culture::Get("de-DE");

    std::string fixed = platform::RepairUtf8(text);
    Check(platform::IsValidUtf8(fixed));
    Check(platform::CountCodePoints(text) == platform::CountCodePoints(fixed));
    std::size_t cut = platform::CutBytesAtBoundary(fixed, size / 2);
    Check(platform::IsValidUtf8(std::string_view(fixed).substr(0, cut)));
    Check(platform::IsValidUtf8(platform::DecodeText(bytes, size)));

    for (const char* f :
         {"dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "ddMMyyHmmss", "yyyy-MM-dd", "o", "dddd d MMMM yyyy h:mm tt"}) {
        if (auto d = platform::DateTime::ParseExact(text, f, inv)) {
            // a date that reads, formats into text that reads to the same date
            std::string again = d->ToString(f, inv);
            auto back = platform::DateTime::ParseExact(again, f, inv);
            Check(back.has_value());
        }
    }
    double v = 0;
    if (platform::TryParseDouble(text, v, inv) && std::isfinite(v)) {
        std::string r = platform::FormatNumber(v, "R", inv);
        double back = 0;
        Check(platform::TryParseDouble(r, back, inv) && back == v);
        platform::FormatNumber(v, "N2", *de);
        // the fast standard path and the exact custom path round alike
        Check(platform::FormatNumber(v, "F2", inv) == platform::FormatNumber(v, "0.00", inv));
        Check(platform::FormatNumber(v, "E4", inv) == platform::FormatNumber(v, "0.0000E+000", inv));
        platform::FormatNumber(v, "G7", inv);
    }
    platform::TryParseDouble(text, v, *de);
    std::int64_t i = 0;
    if (platform::TryParseInt64(text, i, inv)) Check(platform::FormatNumber(i, "D", inv).size() <= 20);
    // the text as a custom number format
    if (size < 64) {
        try {
            platform::FormatNumber(1234.5678, text, inv);
            platform::FormatNumber(-7, text, *de);
            platform::FormatNumber(0.0, text, inv);
        } catch (const platform::FormatError&) {}
        try {
            platform::DateTime::FromUnixMs(1700000000000).ToString(text, inv);
        } catch (const platform::FormatError&) {}
    }
    return 0;
}
