#pragma once
// kplGui3dTemplateText: the size of a text inside a map template's tile (a label's box, an
// info value's tile). The template's canvas scales each tile with the design, so the
// text follows the tile: the scale factor times a share of the tile's height (a label's
// box is its text's: 0.6; a value tile: a quarter), never more than 0.7 of it, narrowed
// so that the text fits the tile's width. A factor of 0 or less gives the smallest size.
#include "engine/Vector3.h"

class kplIGui3dMeshText;

class kplGui3dTemplateText {
public:
    kplGui3dTemplateText() = delete;

    // The font size (world units) for `text`'s current text in `tile`; leaves `text` at
    // that size before its narrowing.
    static constexpr float kLabelShare = 0.6f;
    static constexpr float kValueShare = 0.25f;
    static float FontSize(kplIGui3dMeshText& text, float textScaleFactor, const engine::Vector3& tile, float share);
};
