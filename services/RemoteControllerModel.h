#pragma once
// RemoteControllerModel: what the remote-control panel shows of a remote-control node:
// one MultimediaDeviceModel per device, in node order (the panel's source index).
// Built on the main thread; it owns no scene node.
#include "scene/SceneGraph.h"
#include "services/MultimediaDeviceModel.h"

#include <vector>

namespace kpl::Stage {
class ResourcesManager;
}

class RemoteControllerModel {
public:
    RemoteControllerModel() = default;

    const std::vector<MultimediaDeviceModel>& multimediaDevices() const { return m_multimediaDevices; }

    // Empties the device list.
    void Init();
    void AddMultimediaDevice(MultimediaDeviceModel device);

    // The model of a remote-control node, one device per device node (empty entries are
    // left out): the navigation pad (NavigationPadModel::FromNode) or none, the key pad
    // (KeyPadModel::FromNode) or none, the "more" part (a key-pad node's KeyPadModel or a
    // list-view node's ListViewModel, none for anything else), the title, and the icon:
    // a blank record with the device's hide-icon flag set, otherwise the normal look of
    // the device node's first icon. Textures come from `resources` (none without it).
    static RemoteControllerModel FromNode(const kpl::Ruvo::SceneGraph::RemoteControl& node,
                                          const kpl::Stage::ResourcesManager* resources);

private:
    std::vector<MultimediaDeviceModel> m_multimediaDevices;
};
