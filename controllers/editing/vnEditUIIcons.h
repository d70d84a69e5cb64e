#pragma once
// vnEditUIIcons: the icon records the interface editor gives a widget after one of its
// node's icons changed, built from the node's icons as they now are and the textures of
// the running main controller's resources manager (vnUtility::Resources; a picture it
// does not hold gives a record without that texture).
//
// Shared rules: an icon's size and offset are its texture transform's (z 0); its colour
// with default C is its own colour when its colours are enabled, else C; the suffix
// texture is the one held under its source id followed by "_selected". Unless said
// otherwise a record has text "", no switch, repeat time -1 and edit mode Normal.
//
//   TwoPicture  icon 0 (white) / icon 1 (selection colour)
//   Tinted(k)   icon k (white) / icon k again (selection colour)
//   Plain       icon 0 (white) / no picture, size and offset 0, clear
//   On          icon 1 (selection colour) / no picture, size 1, offset 0, clear
//   Slider      icon 0 in its own colour always / no picture, size (1, 1, 0), offset 0, clear
//   Suffix(k)   icon k / its suffix texture, with the colours the caller gives
//   Button(k)   icon k / no picture, size and offset 0, with the colours the caller gives
//   Camera      icon 0 (white) / no picture, size and offset 0, the selection colour
//
// Every recipe reads only icons the caller has checked the node has. Main thread only.
#include "engine/Color32.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/IconModel.h"

#include <cstddef>
#include <string>

class vnEditUIIcons {
public:
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using Node = kpl::Ruvo::SceneGraph::Base;

    vnEditUIIcons() = delete;

    static IconModel TwoPicture(const Node& node);
    static IconModel Tinted(const Node& node, std::size_t k);
    static IconModel Plain(const Node& node);
    static IconModel On(const Node& node);
    static IconModel Slider(const Node& node);
    static IconModel Suffix(const Icon& icon, engine::Color32 normalColor, engine::Color32 selectedColor);
    static IconModel Button(const Icon& icon, engine::Color32 normalColor, engine::Color32 selectedColor);
    static IconModel Camera(const Node& node);

    // The icon's colour bytes when its colours are enabled, else `fallback`.
    static engine::Color32 IconColor(const Icon& icon, engine::Color32 fallback);
    // The texture held under `key` (none without a resources manager or such a texture).
    static IconModel::Texture Texture(const std::string& key);

    // The skin's colours (opaque white without a skin) and the fixed ones.
    static engine::Color32 White();
    static engine::Color32 Clear();
    static engine::Color32 SelectionColor();
    static engine::Color32 TavSelectionColor();
};
