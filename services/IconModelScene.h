#pragma once
// IconModelScene: the icon-record members that stand on the scene graph, which the
// toolkit (where IconModel lives) does not know.
//
// A look taken from a node's icon is the texture the resources manager holds under the
// icon's source id (none without a manager or such a texture), the icon's texture-
// transform size and offset as (x, y, 0), and the icon's colour as tint when its colours
// are enabled, white otherwise. Only a node's first two icons are used: the first is the
// normal look, the second the selected one.
#include "scene/SceneGraph.h"
#include "toolkit/core/IconModel.h"

#include <string>

namespace kpl::Stage {
class ResourcesManager;
}

class IconModelScene {
public:
    IconModelScene() = delete;

    // A new scene icon for a group or tab added in interface editing: cell (column 6,
    // row 14) of 100 x 102 pixels on the 1000 x 2000 sheet "TAVIcons", white with its
    // colours off, its texture transform computed. Needs no skin.
    static kpl::Ruvo::SceneGraph::Icon defaultIcon();

    // The record of a key, a navigation-pad button or a list entry: the normal look from
    // the node's first icon, the selected look from its second (with a single icon no
    // selected texture, a zero rectangle and a clear tint); `isSwitch` and `switchValue`
    // (a non-zero value) for a switch node; the text and repeat time given; edit mode
    // Normal. A node without icons gives no textures, sizes (1, 1, 0), zero offsets and
    // clear tints.
    static IconModel NodeRecord(const kpl::Ruvo::SceneGraph::Base& node, const kpl::Stage::ResourcesManager* resources,
                                std::string text, float repeattime);
    // A fresh record with only the normal look of the node's first icon (none without
    // icons).
    static IconModel NormalLookRecord(const kpl::Ruvo::SceneGraph::Base& node,
                                      const kpl::Stage::ResourcesManager* resources);
    // No textures, zero rectangles, clear tints, no text, repeat time -1, edit mode Normal.
    static IconModel BlankRecord();
};
