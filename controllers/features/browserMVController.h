#pragma once
// browserMVController: a Browser node (its address fixed in the project) on a browser
// row. A tap outside timer mode always opens the address in the system browser (http and
// https only; anything else opens nothing and logs one line). App values are sent,
// server values ignored.
//
// Marking edit mode, favourite-and-edit options, hidden and disabled with the node; no
// feedback bar, no web view, no reload handler.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavRowBrowserProController;

class browserMVController final : public vnDisplayMVController {
public:
    browserMVController(Node* browserNode, kpl::Ruvo::ITavClientController* tav,
                        kplIGui3dTavRowBrowserProController* browserGfx, vnISceneController* sceneController);
    ~browserMVController() override;

    kpl::Ruvo::SceneGraph::Browser* BrowserNode() const;
    kplIGui3dTavRowBrowserProController* BrowserGfx() const { return m_row; }

private:
    void open();
    void on_value(Node* sender, EChanger changer);
    void set_timer_mode(bool on) override;
    void set_confirm_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowBrowserProController* m_row = nullptr;
    kpl::ScopedConnection m_openConnection;
    kpl::ScopedConnection m_valueConnection;
};
