#pragma once
// kplGui3dButtonProController: the push and toggle button of the panels, and the base
// of most other panel controls. Its item (a rounded rectangle with a box collider) has
// one centred label. The item's pointer callbacks become the button's own events, in
// this order for one tap: down, up, then clicked (or lost click when the release is
// away from the button); a press that gave a long down ends with up alone. Each event
// is raised after the button applied its look and its state change.
//
// Looks (EGfxState), from the current skin at the moment they are applied:
//   Selected     backgroundSelectedColor, text textSelectedColor   (a pressed button)
//   NotSelected  backgroundColor, text textColor                   (at rest)
//   LongDown     both at half of every channel, alpha included
//   Disable      backgroundDisabledColor, text textDisabledColor
// The resting look is Selected for a selected toggle button, else NotSelected; a button
// whose item takes no pointer events rests Disable. While onGfxStateCallback holds a
// handler, the handler is told the look instead and the button changes no colour (an
// empty handler freezes the look); every Update tells it the resting look again.
//
// The button lays itself out only on Update, on a size change and on a screen change.
// Built by onAwake (from its shell, kplGui3dButtonPro); main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dButtonProController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

enum class kplGui3dButtonProControllerEGfxState : std::int32_t {
    Selected = 0,
    NotSelected = 1,
    LongDown = 2,
    Disable = 3,
};
std::string ToString(kplGui3dButtonProControllerEGfxState state);

class kplGui3dButtonProController final : public kplIGui3dButtonProController {
public:
    using EGfxState = kplGui3dButtonProControllerEGfxState;

    kplGui3dButtonProController();
    ~kplGui3dButtonProController() override;
    kplGui3dButtonProController(const kplGui3dButtonProController&) = delete;
    kplGui3dButtonProController& operator=(const kplGui3dButtonProController&) = delete;

    // Builds the button on the shell's scene object: the item (on the object's box
    // collider), its handlers, the skin's background colour and texture, the label
    // "Button" 0.001 in front of the item.
    void onAwake(engine::Component* behaviour);
    // Terminates the label, then the item (which drops every handler on it).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    std::string label() const override;
    void set_label(const std::string& label) override;
    bool toggle() const override { return m_toggle; }
    void set_toggle(bool toggle) override { m_toggle = toggle; }
    bool selected() const override { return m_selected; }
    void set_selected(bool selected) override;
    bool disable() const override;
    void set_disable(bool disable) override;
    bool longDown() const override;
    void set_longDown(bool longDown) override;
    void Draw() override { apply_gfx_state(m_eGfxState); }

    kplGui3dButtonProEvent& onDownCallback() override { return m_onDownCallback; }
    kplGui3dButtonProEvent& onLongDownCallback() override { return m_onLongDownCallback; }
    kplGui3dButtonProEvent& onClickedCallback() override { return m_onClickedCallback; }
    kplGui3dButtonProEvent& onLostClickCallback() override { return m_onLostClickCallback; }
    kplGui3dButtonProEvent& onUpCallback() override { return m_onUpCallback; }
    kplGui3dButtonProEvent& onSelectCallback() override { return m_onSelectCallback; }
    kplGui3dButtonProEvent& onDisableCallback() override { return m_onDisableCallback; }
    kplGui3dButtonProGfxEvent& onGfxStateCallback() override { return m_onGfxStateCallback; }

    // The look applied last.
    EGfxState eGfxState() const { return m_eGfxState; }

private:
    void update_presentation();
    // The graphic-state step: stores the look, then tells the handler or restyles.
    void apply_gfx_state(EGfxState state);
    EGfxState resting_state() const;
    EGfxState derived_state() const;
    void onSelect();
    void onDisable();

    void onDown();
    void onLongDown();
    void onClicked();
    void onLostClick();
    void onUp();
    void onScreenChanged(float w, float h);
    void onLayerChanged(engine::SceneObject* obj, int previousLayer);
    void onSizeChanged(kplIGui3dItem* item, engine::Vector3 newSize, engine::Vector3 previousSize);
    void onTransparency(float value);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    EGfxState m_eGfxState = EGfxState::NotSelected;
    float m_zHeight = 0;
    bool m_toggle = false;
    bool m_selected = false;
    kplGui3dButtonProEvent m_onDownCallback;
    kplGui3dButtonProEvent m_onLongDownCallback;
    kplGui3dButtonProEvent m_onClickedCallback;
    kplGui3dButtonProEvent m_onLostClickCallback;
    kplGui3dButtonProEvent m_onUpCallback;
    kplGui3dButtonProEvent m_onSelectCallback;
    kplGui3dButtonProEvent m_onDisableCallback;
    kplGui3dButtonProGfxEvent m_onGfxStateCallback;
};
