#pragma once
// ipCameraMVController: an IPCamera node (address, still address and format from the
// server) on a camera tile. Construction and the pop-up register the tiles with
// AddStreaming(url, url_image, format, tile, useTCP, buffer). A server value logs the
// address (without user information) and format, registers the page tile again unless
// the node is Modal, and the pop-up tile when one is open. App values are sent. See
// vnIPCameraMVController for the rest.
#include "controllers/features/vnIPCameraMVController.h"

class ipCameraMVController final : public vnIPCameraMVController {
public:
    ipCameraMVController(Node* ipCameraNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavIPCameraProController* ipCameraGfx, kpl::Stage::ResourcesManager* resources,
                         vnISceneController* sceneController);
    ~ipCameraMVController() override;

    kpl::Ruvo::SceneGraph::IPCamera* IpCameraNode() const;

private:
    void add_streaming(kplIGui3dTavIPCameraProController& tile) override;
    void on_server_value() override;
    std::string address() const override;
};
