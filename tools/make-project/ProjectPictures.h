#pragma once
// tav::ProjectPictures: the pictures of the sample projects that are drawn rather than
// stored: icon sheets drawn from the packaged icon font (as the skin's sheets are) and
// floor plans drawn as plans (outer walls, rooms, doors, windows, each room's name).
//
// An icon sheet ("icons" of an image entry):
//   {"width": 512, "height": 512, "cell": 128, "scale": 1, "glyphPixels": 84,
//    "color": "FFFFFF", "background": "1D1D1F",
//    "cells": [{"glyph": "f0eb", "color": "F2C14E"}, {}, {"glyph": "f011"}, ...]}
// The cells run row by row from the top left corner, width / cell to a row; a cell
// without a glyph stays clear, or takes "background" where the sheet names one (a picture
// drawn from glyphs, as a logo, is opaque; a sheet of icons is clear round its glyphs).
// "glyph" is the code point in the icon font (hex), or one of the glyphs tools/glyphs
// draws where the font has none (FontFace.h); "glyphPixels" the glyph's size in a cell
// (default two thirds of the cell); "scale" draws the sheet that many times larger than
// the sizes the project names (a sharper sheet of the same cells); "color" is each
// glyph's colour unless its cell names one.
//
// A floor plan ("plan" of an image entry), coordinates in the plan's pixels:
//   {"width": 1024, "height": 768, "background": "1A1F26", "floor": "2C3440",
//    "wall": "C8D0DA", "window": "7FB6E0", "text": "A9B8C9",
//    "outerWall": 12, "innerWall": 6, "textSize": 24,
//    "rooms": [{"name": "Kitchen", "x": 40, "y": 40, "w": 300, "h": 240, "floor": "..."}],
//    "doors": [{"x": 340, "y": 160, "width": 70, "wall": "v", "opens": "left"}],
//    "windows": [{"x": 190, "y": 40, "width": 120, "wall": "h"}],
//    "stairs": [{"x": 600, "y": 420, "w": 80, "h": 200, "steps": 10, "along": "v"}]}
// The building is the union of its rooms; its outline gets the outer wall (inside it),
// every room's edge the inner wall (centred on it). A door is a gap of `width` centred
// at (x, y) in a wall running along x ("h") or y ("v"), with its leaf hinged at the
// gap's first end and swung to the side it opens to, and the arc the leaf sweeps; a
// window is a pane of the window colour in the outer wall; stairs are their outline with a
// tread every step across the way they run ("v": up and down the picture, "h": across
// it). Each room's name is written
// centred near its top (or at "label": {"x", "y"}, the text's centre).
#include "core/Value.h"
#include "core/kplJson.h"

#include <string>

namespace tav {

class FontFace;

class ProjectPictures {
public:
    // PNG bytes of 8-bit pixels, rows from the top, `channels` 1 to 4 per pixel.
    static kpl::Bytes EncodePng(const std::uint8_t* pixels, int width, int height, int channels);

    // The PNG of an icon sheet description; false (with the reason in `error`) when
    // the description is malformed or the font has no glyph it names.
    static bool DrawIconSheet(const kpl::JsonObject& sheet, const FontFace& iconFont, kpl::Bytes& png,
                              std::string* error);
    // The PNG of a floor plan description; false (with the reason in `error`) when it
    // is malformed.
    static bool DrawPlan(const kpl::JsonObject& plan, const FontFace& textFont, kpl::Bytes& png, std::string* error);
};

} // namespace tav
