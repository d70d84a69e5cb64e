#pragma once
// vnSceneIcons: the icon records the scene controller and the containers' child creators
// give the widgets they make for scene nodes, built from a node's icons and the resources
// manager's textures.
//
// Recipes (text "", no switch, repeat time -1, edit mode Normal):
//   pair       icon 0 (node colour, white) / icon 1 (node colour, selection colour)
//   doubled    icon 0 (node colour, white) / icon 0 again (node colour, selection colour)
//   single     icon 0 (node colour, white) / no picture, size and offset 0, clear
//   switch-on  icon 1 (node colour, selection colour) / no picture, size 1, offset 0, clear
// A node colour is the icon's own colour when its colours are enabled, else the default
// named. A recipe that reads an icon the node does not have throws kpl::kplException
// (OutOfRange); the caller's per-kind handling turns that into an error row.
//
// Main thread only.
#include "engine/Color32.h"
#include "engine/Vector3.h"
#include "scene/SceneGraph.h"
#include "services/vnFactory.h"
#include "toolkit/core/IconModel.h"

#include <array>
#include <cstddef>
#include <optional>

namespace kpl::Stage {
class ResourcesManager;
}

class vnSceneIcons {
public:
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using Node = kpl::Ruvo::SceneGraph::Base;
    using Resources = kpl::Stage::ResourcesManager;

    vnSceneIcons() = delete;

    // The icon's colour bytes when its colours are enabled, else `fallback`.
    static engine::Color32 NodeColor(const Icon& icon, engine::Color32 fallback);
    // Icon `index` of the node; throws kpl::kplException (OutOfRange) when it has none.
    static const Icon& At(const Node& node, std::size_t index);

    static IconModel Pair(const Node& node, const Resources* resources);
    static IconModel Doubled(const Node& node, std::size_t index, const Resources* resources);
    static IconModel Single(const Node& node, const Resources* resources);
    // The single recipe from icon `index`, its (empty) selected look `selectedSize` large:
    // the containers' plain record ((1, 1, 1) for a switch's off look).
    static IconModel Single(const Node& node, std::size_t index, const Resources* resources,
                            engine::Vector3 selectedSize = {});
    static IconModel SwitchOn(const Node& node, const Resources* resources);
    // The single recipe whose selected colour is the selection colour (text entries).
    static IconModel SingleSelected(const Node& node, const Resources* resources);

    // A shutter's three records (left, hand, right) from icons 0 to 2: each picture with
    // its "_selected" texture, white, selected colour the node colour with the Tav
    // selection colour as default; none for an icon the node lacks.
    static std::array<std::optional<IconModel>, 3> Shutter(const Node& node, const Resources* resources);
    // A tuner's records (component from icon 0, right from icon 3, left from icon 1; all
    // doubled). With `plainLeft` the left record's selected colour is always the
    // selection colour. Throws when the node has fewer than four icons.
    struct TunerIcons {
        IconModel component;
        IconModel right;
        IconModel left;
    };
    static TunerIcons Tuner(const Node& node, const Resources* resources, bool plainLeft);

    // The looks of a navigation icon from the node's first icon: its texture and the
    // "_selected" texture, both sizes and offsets from the icon, both colours the node
    // colour with white as default. Throws when the node has no icon.
    static vnFactory::IconLooks NavigationLooks(const Node& node, const Resources* resources);

    // The skin's colours (opaque white / clear without a skin).
    static engine::Color32 White();
    static engine::Color32 Clear();
    static engine::Color32 SelectionColor();
    static engine::Color32 TavSelectionColor();
};
