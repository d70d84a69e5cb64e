#pragma once
// DejaVu Sans Mono (fonts-dejavu-core) as an engine font, for tests whose widths must be
// exact: every character of it advances by the same width. None when the font file is
// missing; callers assert on that.
#include "engine/text/Font.h"

#include <memory>

namespace tavtest {

inline std::unique_ptr<engine::Font> MonoFont() {
    engine::FontDescription d;
    d.name = "test/mono";
    engine::FontFaceFiles f;
    f.regular = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    d.faces.push_back(f);
    return engine::Font::FromDescription(d);
}

} // namespace tavtest
