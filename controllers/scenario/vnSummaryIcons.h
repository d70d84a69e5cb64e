#pragma once
// vnSummaryIcons: the icon records of the summary device rows that the scenario
// controllers build from a node (the timer editor's copies, the recorded scenario's item
// rows). Textures come from the resources manager by the icon's key (none without a
// manager or for an unknown key); a missing icon gives an empty record. Main thread only.
#include "scene/SceneGraphAll.h"
#include "toolkit/core/IconModel.h"

#include "engine/Color32.h"
#include "engine/Vector3.h"

#include <cstddef>
#include <string>

namespace kpl::Stage {
class ResourcesManager;
}

class vnSummaryIcons {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using Node = kpl::Ruvo::SceneGraph::Base;

    vnSummaryIcons() = delete;

    static const Icon* At(const Node& node, std::size_t index);
    static IconModel::Texture TextureOf(const Resources* resources, const std::string& id);
    // Icon `a` as the normal look (its colour when enabled, else white), icon `b` as the
    // selected one (its colour when enabled, else the skin's selection colour).
    static IconModel Selecting(const Node& node, std::size_t a, std::size_t b, const Resources* resources);
    // `icon` alone in `color`: no selected picture, a clear selected colour, selected
    // size `selectedSize` and offset 0.
    static IconModel Alone(const Icon* icon, engine::Color32 color, engine::Vector3 selectedSize,
                           const Resources* resources);
    // A switch's on icon: icon 1 alone in the pair's selected colour.
    static IconModel SwitchOn(const Node& node, const Resources* resources);
    // A shutter button: the icon white, pressed its "_selected" sheet in the icon's colour
    // (the skin's Tav selection colour unless the icon enables its colours).
    static IconModel ShutterButton(const Icon* icon, const Resources* resources);
};
