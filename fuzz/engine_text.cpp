/*
 * Lays out arbitrary bytes as text, raw and then Arabic-shaped, and parses the same bytes as an
 * input script; the results go unchecked.
 */
#include "engine/input/InputScript.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "platform/Paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Font* font = [] {
        if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
        return engine::Font::Load("kpl/fonts/Helvetica");
    }();
    if (size > 4096) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::TextSettings s;
    // The leading bytes choose the settings yet stay part of the text; a second byte of 200 gives
    // font size 40, and 0 is possible.
    s.richText = size > 0 && (data[0] & 1);
    s.fontSize = size > 1 ? data[1] % 80 : 20;
    s.anchor = static_cast<engine::TextAnchor>(size > 2 ? data[2] % 9 : 0);
    s.alignment = static_cast<engine::TextAlignment>(size > 3 ? data[3] % 3 : 0);
    s.fontStyle = static_cast<engine::FontStyle>(size > 4 ? data[4] % 4 : 0);
    engine::TextLayoutResult r;
    // Without a font the layout is skipped, but the script parser still runs.
    if (font) {
        engine::TextLayout::Build(*font, text, s, r);
        engine::TextLayout::Build(*font, engine::ShapeArabic(text), s, r);
    }
    (void)engine::InputScript::Parse(text);
    return 0;
}
