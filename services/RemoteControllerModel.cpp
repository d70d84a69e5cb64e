#include "services/RemoteControllerModel.h"

#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"
#include "services/ListViewModel.h"

using SG = kpl::Ruvo::SceneGraph;

void RemoteControllerModel::Init() { m_multimediaDevices = {}; }

void RemoteControllerModel::AddMultimediaDevice(MultimediaDeviceModel device) {
    m_multimediaDevices.push_back(std::move(device));
}

RemoteControllerModel RemoteControllerModel::FromNode(const SG::RemoteControl& node,
                                                      const kpl::Stage::ResourcesManager* resources) {
    RemoteControllerModel model;
    for (const SG::MultimediaDevice* device : node.multimediaDevice) {
        if (!device) continue;
        std::shared_ptr<NavigationPadModel> navigator;
        if (device->navigator)
            navigator =
                std::make_shared<NavigationPadModel>(NavigationPadModel::FromNode(*device->navigator, resources));
        std::shared_ptr<KeyPadModel> keyPad;
        if (device->keyPad) keyPad = std::make_shared<KeyPadModel>(KeyPadModel::FromNode(*device->keyPad, resources));
        std::shared_ptr<BaseModel> more;
        if (const auto* pad = dynamic_cast<const SG::KeyPad*>(device->more))
            more = std::make_shared<KeyPadModel>(KeyPadModel::FromNode(*pad, resources));
        else if (const auto* list = dynamic_cast<const SG::ListView*>(device->more))
            more = std::make_shared<ListViewModel>(ListViewModel::FromNode(*list, resources));
        IconModel icon =
            device->hideIcon ? IconModelScene::BlankRecord() : IconModelScene::NormalLookRecord(*device, resources);
        model.AddMultimediaDevice(MultimediaDeviceModel(std::move(navigator), std::move(keyPad), device->title,
                                                        std::move(icon), std::move(more)));
    }
    return model;
}
