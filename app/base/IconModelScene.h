#pragma once
// IconModelScene: the icon-record members that stand on the scene graph, which the
// toolkit (where IconModel lives) does not know.
#include "scene/SceneGraph.h"

class IconModelScene {
public:
    IconModelScene() = delete;

    // A new scene icon for a group or tab added in interface editing: cell (column 6,
    // row 14) of 100 x 102 pixels on the 1000 x 2000 sheet "TAVIcons", white with its
    // colours off, its texture transform computed. Needs no skin.
    static kpl::Ruvo::SceneGraph::Icon defaultIcon();
};
