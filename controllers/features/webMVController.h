#pragma once
// webMVController: a Web node (its address from the server value) on a browser row. A tap
// outside timer mode opens the address: on a handheld device in the app's own web view
// (the web page manager) under a web-page frame with a back arrow, laid over the app area
// on the pop-up layer (local z -1.5 inside a list view, else -0.001) and placed again on
// every screen change; on any other device in the system browser. Only http and https
// addresses are opened; any other address opens nothing and logs one line without its
// user information.
//
// A page that cannot be shown leaves the frame to its notice, "The page cannot be shown"
// with the reason (status or error, and host), until the page is loaded again.
//
// The back arrow hides the page; any close of the shared web view takes the frame away.
// Outside a list view both hide the pop-up layer. Destroy (also run by a scene reload)
// closes the shared web view, whoever opened it, and the frame.
//
// Marking edit mode, favourite-and-edit options (a Favorites tap adds the node and shows
// the confirm-action bar), disabled and hidden with the node; no value, no feedback bar.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "toolkit/core/kplControllerRef.h"

#include <string>

class WebPageManager;
class kplIGui3dTavRowBrowserProController;
class kplIGui3dTavWebPageProController;

class webMVController final : public vnDisplayMVController {
public:
    webMVController(Node* webNode, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavRowBrowserProController* webGfx,
                    vnISceneController* sceneController, bool isInListView);
    ~webMVController() override;

    kpl::Ruvo::SceneGraph::Web* WebNode() const;
    kplIGui3dTavRowBrowserProController* WebGfx() const { return m_row; }
    // The open frame (none while no page shows).
    kplIGui3dTavWebPageProController* backGfx() const { return m_backGfx.get(); }

    void UpdatePresentation() override;
    // The web page manager's screen change: the insets again, and the page loaded again.
    void CalculateInsets();
    // Where the web view goes under the frame's title bar, in screen pixels.
    static engine::Rect Insets();

private:
    void open(kplIGui3dTavRowBrowserProController* sender);
    void place_frame();
    void on_back();
    void on_web_page_destroyed();
    void load(WebPageManager& manager, const std::string& url);
    void destroy_frame();
    void set_timer_mode(bool on) override;
    void set_confirm_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowBrowserProController* m_row = nullptr;
    kplControllerRef<kplIGui3dTavWebPageProController> m_backGfx;
    engine::Handle<WebPageManager> m_webPageManager;
    bool m_isInListView = false;
    kpl::ScopedConnection m_openConnection;
    kpl::ScopedConnection m_reloadConnection;
    kpl::ScopedConnection m_destroyedConnection;
    kpl::ScopedConnection m_insetsConnection;
    kpl::ScopedConnection m_backConnection;
    kpl::ScopedConnection m_screenConnection;
    kpl::ScopedConnection m_failedConnection;
};
