#pragma once
// vnClimatePopUpParts: the steps the chronothermostat and climate controllers share when
// they open their pop-ups: the icon records built from a sub-node's icons, the title-bar
// icon, the panel fitted under the pop-up's bar, and the teardown of a half-built or
// finished pop-up.
//
// Records (no switch, switch value off, repeat time -1, edit mode Normal):
//   pair   icon `normal` (its colour when enabled, else white) / icon `selected` (its
//          colour when enabled, else the skin's selection colour)
//   plain  icon `index` (its colour when enabled, else white) / no picture, size and
//          offset 0, clear
// Textures come from the resources manager by the icon's srcId (none when it holds
// none). A record whose icon the node lacks is an empty record (no texture) and sets
// `missing`, so the caller writes one log line per node and the pop-up still opens.
//
// Main thread only.
#include "scene/SceneGraph.h"
#include "toolkit/core/IconModel.h"

#include <cstddef>
#include <optional>
#include <string>

class kplIGui3dBaseController;
class kplIGui3dTavPopUpProController;

namespace kpl::Stage {
class ResourcesManager;
}

class vnClimatePopUpParts {
public:
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using Node = kpl::Ruvo::SceneGraph::Base;
    using Resources = kpl::Stage::ResourcesManager;

    vnClimatePopUpParts() = delete;

    static IconModel PairRecord(const Node& node, std::size_t normal, std::size_t selected, const Resources* resources,
                                const std::string& text, bool& missing);
    static IconModel PlainRecord(const Node& node, std::size_t index, const Resources* resources, bool& missing);

    // The pop-up's title-bar icon from `icon`: its texture by srcId, its colour when
    // enabled (else opaque white), its texture offset and size. None leaves the bar
    // without an icon (a clear tint).
    static void TitleIcon(kplIGui3dTavPopUpProController& popUp, const std::optional<Icon>& icon,
                          const Resources* resources);
    // Sizes `panel` to the pop-up less one row height and places it under the bar, `dz`
    // in front of the pop-up, then adds it to the pop-up's list.
    static void HoldPanel(kplIGui3dTavPopUpProController& popUp, kplIGui3dBaseController& panel, float dz);
    // Moves the pop-up to local depth `z`, keeping x and y.
    static void SetDepth(kplIGui3dTavPopUpProController& popUp, float z);
    // Destroys the widget's scene object (nothing for none).
    static void DestroyObject(kplIGui3dBaseController* widget);
};
