#pragma once
// vnRemoteControlModel: the view model of a remote-control node as its panel shows it,
// built anew at every opening.
//
// One device model per present device entry, in list order; per device the navigation
// pad's model (its own icon and fifteen button records, none for an absent button), the
// key pad's (one record per key entry, a blank one for an empty entry, so a key's index
// is its index in the node's list), the "more" part (a second key pad, or a list view
// with one record and node per component: empty entries and nodes of kind Unknown left
// out, none while the list has no components), the title and the device icon (a blank
// record with the device's hide-icon flag).
//
// Records (textures from the resources manager by the icon's source id; colours the
// icon's own when it enables them, white otherwise):
//   own icon     icon 0; no selected look, selected size (1, 1, 1), clear
//   device icon  icon 0; no selected look, selected size (0, 0, 0), clear
//   button       icon 0, selected look icon 1 (none, size 0 and clear with one icon);
//                the switch flag and state of a Switch; the pad's repeat time for
//                navigation buttons; a list component's name as text with two icons
// A preset button without icons gets the empty preset record (no pictures, sizes
// (1, 1, 0), clear); any other node without the icon its record reads gets the blank
// record and one log line naming the node, and an empty list component is left out with
// a log line. The build never throws for the node tree's shape.
#include "scene/SceneGraph.h"
#include "services/RemoteControllerModel.h"
#include "toolkit/core/IconModel.h"

#include <string>

namespace kpl::Stage {
class ResourcesManager;
}

class vnRemoteControlModel {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;
    using Resources = kpl::Stage::ResourcesManager;

    vnRemoteControlModel() = delete;

    static RemoteControllerModel Build(const kpl::Ruvo::SceneGraph::RemoteControl& node, const Resources* resources);

    // The record forms (exposed for the tests).
    enum class EButton { Navigator, Preset, Key, ListComponent };
    static IconModel OwnIcon(const Node& node, const Resources* resources);
    static IconModel DeviceIcon(const kpl::Ruvo::SceneGraph::MultimediaDevice& device, const Resources* resources);
    static IconModel Button(const Node& node, const Resources* resources, EButton kind, float repeattime);
    static IconModel Blank();
};
