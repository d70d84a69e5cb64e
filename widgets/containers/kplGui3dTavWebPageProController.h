#pragma once
// kplGui3dTavWebPageProController: the frame around an in-app web page. The body is a
// black panel (a panel button that never shows a press, its own label empty); across
// its top runs the bar "_bar", one row height R high and as wide as the main GUI
// camera's view (which can be wider than the app area), with the title at 0.4 R from
// its left edge (a title too wide for the bar is cut and ends with "...") and the back
// arrow "backArrow" at its left edge. A click on the bar raises onClickBackPopUp with
// the frame; the page itself is drawn by the web view, below the bar, which the owner
// places.
//
// The layout runs on Update, on a size change of the item and on a screen change.
// Built by onAwake (from its shell, kplGui3dTavWebPagePro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/containers/kplIGui3dTavWebPageProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dMesh;

class kplGui3dTavWebPageProController final : public kplIGui3dTavWebPageProController {
public:
    kplGui3dTavWebPageProController();
    ~kplGui3dTavWebPageProController() override;
    kplGui3dTavWebPageProController(const kplGui3dTavWebPageProController&) = delete;
    kplGui3dTavWebPageProController& operator=(const kplGui3dTavWebPageProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the arrow's mesh, then the body; a second call does nothing.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    kplGui3dTavRowWebPageProEvent& onClickBackPopUp() override { return m_onClickBackPopUp; }
    void set_onClickBackPopUp(const kplGui3dTavRowWebPageProEvent& callback) override { m_onClickBackPopUp = callback; }
    std::string title() const override;
    void set_title(const std::string& title) override;
    std::string notice() const override;
    void set_notice(const std::string& notice) override;

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* bar() const { return m_bar.get(); }
    kplGui3dMesh* backArrow() const { return m_back.get(); }

private:
    void update_presentation();
    void apply_layer(int layer);
    void apply_transparency(float t);

    std::unique_ptr<kplGui3dButtonProController> m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_bar;
    std::unique_ptr<kplGui3dMesh> m_back;
    kplGui3dTavRowWebPageProEvent m_onClickBackPopUp;
    float m_zHeight = -0.001f;
    bool m_destroyed = false;
};
