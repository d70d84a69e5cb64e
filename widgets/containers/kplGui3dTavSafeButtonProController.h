#pragma once
// kplGui3dTavSafeButtonProController: the safe button. Its body is a panel button that
// draws nothing (an empty, fully transparent, untextured mesh, made so again at every
// layout whatever a caller painted on it) and never shows a press; it takes the taps
// meant for the page beneath. A tap in Reload mode raises onLogoutCallback; in Normal
// mode it does nothing.
//
// A spinning loader (the toolkit's, "_loader" under the body) tells the user that the
// app is working while a Reload-mode button blocks the taps: the layout shows it one row
// height square in the middle of the body in Reload mode and hides it in Normal mode.
// The body's text is empty unless a caller sets one; it is centred.
//
// Built by onAwake (from its shell, kplGui3dTavSafeButtonPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavSafeButtonProController final : public kplIGui3dTavSafeButtonProController {
public:
    kplGui3dTavSafeButtonProController();
    ~kplGui3dTavSafeButtonProController() override;
    kplGui3dTavSafeButtonProController(const kplGui3dTavSafeButtonProController&) = delete;
    kplGui3dTavSafeButtonProController& operator=(const kplGui3dTavSafeButtonProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    ESafeButtonMode mode() const override { return m_mode; }
    void set_mode(ESafeButtonMode mode) override { m_mode = mode; }
    kplGui3dTavSafeButtonProControllerEvent& onLogoutCallback() override { return m_onLogoutCallback; }
    bool haveBlur() const override { return m_haveBlur; }
    void set_haveBlur(bool blur) override { m_haveBlur = blur; }

    // The body's text; setting it does not rebuild the mesh.
    std::string label() const;
    void set_label(const std::string& label);
    // The busy indicator, for the library's own code and tests.
    kplIGui3dLoaderProController* loader() const { return m_loader.get(); }

private:
    void update_presentation();
    void clear_body();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dLoaderProController> m_loader;
    float m_zHeight = 0;
    bool m_haveBlur = false;
    kplGui3dTavSafeButtonProControllerEvent m_onLogoutCallback;
    ESafeButtonMode m_mode = ESafeButtonMode::Normal;
};
