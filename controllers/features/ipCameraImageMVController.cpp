#include "controllers/features/ipCameraImageMVController.h"

#include "scene/SceneGraphAll.h"
#include "services/MediaStreamManager.h"
#include "services/kplIGui3dTavIPCameraProController.h"

using IPCameraImage = kpl::Ruvo::SceneGraph::IPCameraImage;

ipCameraImageMVController::ipCameraImageMVController(Node* ipCameraImageNode, kpl::Ruvo::ITavClientController* tav,
                                                     kplIGui3dTavIPCameraProController* ipCameraImageGfx,
                                                     kpl::Stage::ResourcesManager* resources,
                                                     vnISceneController* sceneController)
    : vnIPCameraMVController(dynamic_cast<IPCameraImage*>(ipCameraImageNode), tav, ipCameraImageGfx, resources,
                             sceneController) {
    construct();
}

ipCameraImageMVController::~ipCameraImageMVController() = default;

IPCameraImage* ipCameraImageMVController::IpCameraImageNode() const { return static_cast<IPCameraImage*>(m_node); }

void ipCameraImageMVController::add_streaming(kplIGui3dTavIPCameraProController& tile) {
    if (const IPCameraImage* node = IpCameraImageNode()) MediaStreamManager::AddStreaming(node->url(), "", &tile);
}

std::string ipCameraImageMVController::address() const { return m_node ? IpCameraImageNode()->url() : std::string(); }
