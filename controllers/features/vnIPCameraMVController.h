#pragma once
// vnIPCameraMVController: what the two camera controllers share (ipCameraMVController and
// ipCameraImageMVController). The node's first icon is taken at construction (a node
// without icons cannot be built: std::out_of_range, before any handler is added). A
// Classic node registers its tile with the camera streams (MediaStreamManager) and
// blackens it; any other view mode shows the icon on the tile. A tap outside the edit
// modes opens the camera pop-up: the node's icon and name in its title, a zoomable area
// under the title holding a second tile on the same stream; all orientations are allowed
// while it is open (unless the user forced one). Closing it, a scene reload and Destroy
// return the orientation to Portrait and then the app's own setting (Tav). A Classic
// camera on a map-style page takes no taps.
//
// Timer-only edit mode, edit-only options (Favorites ignores cameras), hidden and
// disabled with the node. The streams live in the registry: the controller never stops
// one; a stream lets a tile go when the tile is destroyed.
//
// Every log line shows camera addresses without their user information.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "toolkit/core/kplControllerRef.h"

#include <string>

class kplIGui3dTavIPCameraProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavZoomableButtonProController;
namespace kpl::Stage {
class ResourcesManager;
}

class vnIPCameraMVController : public vnDisplayMVController {
public:
    ~vnIPCameraMVController() override;

    kplIGui3dTavIPCameraProController* IpCameraGfx() const { return m_tile; }
    // The open pop-up, its tile and its zoomable area (none while closed).
    kplIGui3dTavPopUpProController* popUp() const;
    kplIGui3dTavIPCameraProController* popUpTile() const;
    kplIGui3dTavZoomableButtonProController* zoomable() const;

    void UpdatePresentation() override;
    // The tap on the page tile: opens the pop-up (once).
    void OpenPopUp();

protected:
    vnIPCameraMVController(Node* node, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavIPCameraProController* tile,
                           kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController);
    // The construction steps after the members are set (the stream call is virtual).
    void construct();

    // Registers `tile` with the stream of the node's address.
    virtual void add_streaming(kplIGui3dTavIPCameraProController& tile) = 0;
    // A server value.
    virtual void on_server_value() {}
    // Whether an app value is sent now.
    virtual bool dispatches_app_value() const { return true; }
    // The pop-up follows screen changes.
    virtual bool realigns_popup() const { return false; }
    // The node's address (for log lines, without user information).
    virtual std::string address() const = 0;

    void start_stream(kplIGui3dTavIPCameraProController& tile);
    bool is_classic() const;
    bool is_modal() const;

private:
    void on_value(Node* sender, EChanger changer);
    void on_closed();
    void close_popup();
    void restore_orientation();
    void align_popup();
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavIPCameraProController* m_tile = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    kpl::Ruvo::SceneGraph::Icon m_iconPopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavIPCameraProController> m_popUpTile;
    kplControllerRef<kplIGui3dTavZoomableButtonProController> m_zoomable;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_clickConnection;
    kpl::ScopedConnection m_screenConnection;
};
