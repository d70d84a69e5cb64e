#pragma once
// kplGui3dTemplateText: the size of a text inside a map template's tile (a label's box, an
// info value's tile). The template's canvas scales each tile with the design, so the
// text follows the tile: the scale factor times a share of the tile's height (a label's
// box is its text's: 0.6; a value tile: a quarter), never more than 0.7 of it, narrowed
// so that the text fits the tile's width. A factor of 0 or less gives the smallest size.
// A value tile is round (the waiting and marked rings are drawn over the whole square):
// its value is narrowed to the ring's inner width at the text's height, but not below the
// readable size.
#include "engine/Vector2.h"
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
    // The font size for a value in its round tile: as FontSize with the value's share,
    // narrowed to ValueRoom().
    static float ValueFontSize(kplIGui3dMeshText& text, float textScaleFactor, const engine::Vector3& tile);
    // The width (drawn on the screen) a value `height` high (drawn) may take in the middle
    // of a round tile drawn `drawnTile`: the width of the ring's inner edge at that height.
    static float ValueRoom(engine::Vector2 drawnTile, float height);
};
