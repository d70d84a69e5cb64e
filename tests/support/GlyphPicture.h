#pragma once
// The picture of one glyph of the icon font, drawn as a project's icon sheet draws its cells.
#include "core/kplJson.h"
#include "tools/glyphs/FontFace.h"
#include "tools/make-project/ProjectPictures.h"

#include <string>

namespace tavtest {

// The PNG of the white glyph `glyph` (the icon font's code point in hex) in one clear
// 128-pixel cell, 112 pixels tall; empty, with `error` set, when the font cannot draw it.
inline kpl::Bytes GlyphPicture(const std::string& glyph, std::string* error) {
    const kpl::JsonObjectPtr sheet = kpl::kplJson::Parse(
        R"({"width": 128, "height": 128, "cell": 128, "glyphPixels": 112, "cells": [{"glyph": ")" + glyph + R"("}]})");
    tav::FontFace font;
    kpl::Bytes png;
    if (!sheet || !font.Open(tav::kIconFontFile, error) ||
        !tav::ProjectPictures::DrawIconSheet(*sheet, font, png, error))
        return {};
    return png;
}

} // namespace tavtest
