#pragma once
// kplGui3dTavButtonPresetProController: the preset button, a push or toggle button with
// the panel button's flags, looks (the skin's colours of Selected, NotSelected, LongDown
// at half of every channel, Disable) and event order, raising its own event types. Over
// its face lies the shade, a mesh on the child object "_shade" in the skin's
// tavPresetShadeTexture, white at shadeAlpha; the shade keeps its colour in every look.
//
// The layout gives the label the item's size at the item's local depth − 0.002 and the
// shade the item's size and its mesh's scale at the item's local depth − 0.001, so a
// button placed deeper in its parent keeps face, shade and label in that order.
//
// secondImage replaces the shade: the shade the button made is ended at once (no longer
// drawn), and the given mesh (none: no shade at all) is laid out, moved and ended with
// the button from then on.
//
// Built by onAwake (from its shell, kplGui3dTavButtonPresetPro); laid out on Update, on
// size and on screen changes and by useShade; main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshText;

class kplGui3dTavButtonPresetProController final : public kplIGui3dTavButtonPresetProController {
public:
    using EGfxState = kplGui3dTavButtonPresetProControllerEGfxState;

    kplGui3dTavButtonPresetProController();
    ~kplGui3dTavButtonPresetProController() override;
    kplGui3dTavButtonPresetProController(const kplGui3dTavButtonPresetProController&) = delete;
    kplGui3dTavButtonPresetProController& operator=(const kplGui3dTavButtonPresetProController&) = delete;

    // Builds the item, its handlers, the face in the skin's background look, the shade
    // and the label "Button" 0.001 in front of the item.
    void onAwake(engine::Component* behaviour);
    // Terminates the shade in use, the label, then the item.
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

    kplGui3dButtonPresetProEvent& onDownCallback() override { return m_onDownCallback; }
    kplGui3dButtonPresetProEvent& onLongDownCallback() override { return m_onLongDownCallback; }
    kplGui3dButtonPresetProEvent& onClickedCallback() override { return m_onClickedCallback; }
    kplGui3dButtonPresetProEvent& onLostClickCallback() override { return m_onLostClickCallback; }
    kplGui3dButtonPresetProEvent& onUpCallback() override { return m_onUpCallback; }
    kplGui3dButtonPresetProEvent& onSelectCallback() override { return m_onSelectCallback; }
    kplGui3dButtonPresetProEvent& onDisableCallback() override { return m_onDisableCallback; }
    kplGui3dButtonPresetProGfxEvent& onGfxStateCallback() override { return m_onGfxStateCallback; }

    float shadeAlpha() const override;
    void set_shadeAlpha(float alpha) override;
    bool useShade() const override { return m_useShade; }
    void set_useShade(bool useShade) override;
    kplGui3dMesh* secondImage() const override { return m_shade; }
    void set_secondImage(kplGui3dMesh* mesh) override;
    std::string ID() const override { return m_id; }
    void set_ID(const std::string& id) override { m_id = id; }

    // The look applied last.
    EGfxState eGfxState() const { return m_eGfxState; }

private:
    void update_presentation();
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
    void onLayerChanged(engine::SceneObject* obj);
    void onTransparency(float value);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMesh> m_ownShade; // the shade the button made
    kplGui3dMesh* m_shade = nullptr;          // the shade in use (secondImage)
    std::string m_id;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    EGfxState m_eGfxState = EGfxState::NotSelected;
    float m_zHeight = 0;
    bool m_useShade = true;
    bool m_toggle = false;
    bool m_selected = false;
    kplGui3dButtonPresetProEvent m_onDownCallback;
    kplGui3dButtonPresetProEvent m_onLongDownCallback;
    kplGui3dButtonPresetProEvent m_onClickedCallback;
    kplGui3dButtonPresetProEvent m_onLostClickCallback;
    kplGui3dButtonPresetProEvent m_onUpCallback;
    kplGui3dButtonPresetProEvent m_onSelectCallback;
    kplGui3dButtonPresetProEvent m_onDisableCallback;
    kplGui3dButtonPresetProGfxEvent m_onGfxStateCallback;
};
