#include "controllers/features/ipCameraMVController.h"

#include "core/Console.h"
#include "platform/UrlUserInfo.h"
#include "scene/SceneGraphAll.h"
#include "services/MediaStreamManager.h"
#include "services/kplIGui3dTavIPCameraProController.h"

#include <string>

using IPCamera = kpl::Ruvo::SceneGraph::IPCamera;

ipCameraMVController::ipCameraMVController(Node* ipCameraNode, kpl::Ruvo::ITavClientController* tav,
                                           kplIGui3dTavIPCameraProController* ipCameraGfx,
                                           kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController)
    : vnIPCameraMVController(dynamic_cast<IPCamera*>(ipCameraNode), tav, ipCameraGfx, resources, sceneController) {
    construct();
}

ipCameraMVController::~ipCameraMVController() = default;

IPCamera* ipCameraMVController::IpCameraNode() const { return static_cast<IPCamera*>(m_node); }

void ipCameraMVController::add_streaming(kplIGui3dTavIPCameraProController& tile) {
    const IPCamera* node = IpCameraNode();
    if (!node) return;
    MediaStreamManager::AddStreaming(node->url(), node->image_url(), node->format(), &tile, node->useTCP(),
                                     node->buffer());
}

std::string ipCameraMVController::address() const { return m_node ? IpCameraNode()->url() : std::string(); }

void ipCameraMVController::on_server_value() {
    const IPCamera* node = IpCameraNode();
    if (!node) return;
    kpl::Console::WriteLine("IPCamera: " + platform::RemoveUserInfo(node->url()) + " format " +
                            std::to_string(static_cast<int>(node->format())));
    if (!is_modal() && IpCameraGfx()) start_stream(*IpCameraGfx());
    if (kplIGui3dTavIPCameraProController* tile = popUpTile()) start_stream(*tile);
}
