#pragma once
// ipCameraImageMVController: an IPCameraImage node (a snapshot address fixed in the
// project) on a camera tile. Construction and the pop-up register the tiles with
// AddStreaming(url, "", tile) (snapshots, no still address). Server values are ignored;
// app values are sent only while the pop-up is open, and the open pop-up is aligned to
// the screen again on every screen change. See vnIPCameraMVController for the rest.
#include "controllers/features/vnIPCameraMVController.h"

class ipCameraImageMVController final : public vnIPCameraMVController {
public:
    ipCameraImageMVController(Node* ipCameraImageNode, kpl::Ruvo::ITavClientController* tav,
                              kplIGui3dTavIPCameraProController* ipCameraImageGfx,
                              kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController);
    ~ipCameraImageMVController() override;

    kpl::Ruvo::SceneGraph::IPCameraImage* IpCameraImageNode() const;

private:
    void add_streaming(kplIGui3dTavIPCameraProController& tile) override;
    bool dispatches_app_value() const override { return popUpTile() != nullptr; }
    bool realigns_popup() const override { return true; }
    std::string address() const override;
};
