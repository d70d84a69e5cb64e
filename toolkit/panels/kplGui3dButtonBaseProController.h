#pragma once
// kplGui3dButtonBaseProController<Interface, EGfxState, Event, GfxEvent>: the press,
// toggle and look handling the panel button (kplGui3dButtonProController) and the preset
// button (kplGui3dTavButtonPresetProController) share, each with its own interface, look
// enumeration and event types. The item (on the object's box collider) has one centred
// label. The item's pointer callbacks become the button's own events, in this order for
// one tap: down, up, then clicked (or lost click when the release is away from the
// button); a press that gave a long down ends with up alone. Each event is raised after
// the button applied its look and its state change.
//
// Looks (EGfxState), from the current skin at the moment they are applied:
//   Selected     backgroundSelectedColor, text textSelectedColor   (a pressed button)
//   NotSelected  backgroundColor, text textColor                   (at rest)
//   LongDown     the face at half of every channel, alpha included; the text at half
//                brightness, opaque
//   Disable      backgroundDisabledColor, text textDisabledColor or, where that cannot
//                be read on the face, the colour nearest to it that can (kplContrast)
// The resting look is Selected for a selected toggle button, else NotSelected; a button
// whose item takes no pointer events rests Disable. While onGfxStateCallback holds a
// handler, the handler is told the look instead and the button changes no colour (an
// empty handler freezes the look); every Update tells it the resting look again.
//
// A button builds itself with build_item, then its own parts, then build_label; its
// layout (update_presentation) runs on Update, on size and on screen changes, and the
// item's layer and transparency reach its parts through on_layer_changed and
// on_transparency. Main thread only. Instantiated for the two buttons only.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dItem;
class kplIGui3dMeshText;

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
class kplGui3dButtonBaseProController : public Interface {
public:
    using EGfxState = EGfxStateT;

    ~kplGui3dButtonBaseProController() override;
    kplGui3dButtonBaseProController(const kplGui3dButtonBaseProController&) = delete;
    kplGui3dButtonBaseProController& operator=(const kplGui3dButtonBaseProController&) = delete;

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

    Event& onDownCallback() override { return m_onDownCallback; }
    Event& onLongDownCallback() override { return m_onLongDownCallback; }
    Event& onClickedCallback() override { return m_onClickedCallback; }
    Event& onLostClickCallback() override { return m_onLostClickCallback; }
    Event& onUpCallback() override { return m_onUpCallback; }
    Event& onSelectCallback() override { return m_onSelectCallback; }
    Event& onDisableCallback() override { return m_onDisableCallback; }
    GfxEvent& onGfxStateCallback() override { return m_onGfxStateCallback; }

    // The look applied last.
    EGfxState eGfxState() const { return m_eGfxState; }

protected:
    kplGui3dButtonBaseProController();

    // Builds the item on the shell's object (its box collider), subscribes the item's
    // screen, layer, size and transparency callbacks and its pointer callbacks, and
    // gives the face the skin's background colour and texture. The object, none without
    // a shell or object.
    engine::SceneObject* build_item(engine::Component* behaviour);
    // The label "Button" 0.001 in front of the item, sized to it; the button's depth.
    // The label's text mesh is made when it is first laid out or asked for (text()), and
    // not at all while its text stays empty: most buttons on rows show a picture only.
    void build_label(engine::SceneObject& obj);
    // Makes the label that build_label promised: with `evenEmpty`, also while its text is
    // empty. The label, none before build_label or without the button's object.
    kplGui3dMeshText* make_label(bool evenEmpty) const;
    // A layout begins: from now on a label given a text is laid out at once; the label
    // is made where its text is not empty.
    void begin_layout() {
        m_laidOut = true;
        make_label(false);
    }

    // The layout: the label takes the item's size, then the resting look.
    virtual void update_presentation();
    // The label moves to the item's layer, and takes its transparency.
    virtual void on_layer_changed(int layer);
    virtual void on_transparency(float value);

    // The graphic-state step: stores the look, then tells the handler or restyles.
    void apply_gfx_state(EGfxState state);
    EGfxState resting_state() const;
    EGfxState derived_state() const;

    std::unique_ptr<kplGui3dItem> m_baseItem;
    // Made by make_label; see build_label.
    mutable std::unique_ptr<kplGui3dMeshText> m_textItem;

private:
    void onSelect();
    void onDisable();
    void onDown();
    void onLongDown();
    void onClicked();
    void onLostClick();
    void onUp();

    engine::Handle<engine::Component> m_behaviour;
    EGfxState m_eGfxState = EGfxState::NotSelected;
    float m_zHeight = 0;
    // The label not made yet: its text, the last look's text colour, the item's
    // transparency once changed, and whether the button was laid out.
    mutable bool m_labelDue = false;
    bool m_laidOut = false;
    std::string m_dueText;
    std::optional<engine::Color> m_dueColor;
    std::optional<float> m_dueTransparency;
    bool m_toggle = false;
    bool m_selected = false;
    Event m_onDownCallback;
    Event m_onLongDownCallback;
    Event m_onClickedCallback;
    Event m_onLostClickCallback;
    Event m_onUpCallback;
    Event m_onSelectCallback;
    Event m_onDisableCallback;
    GfxEvent m_onGfxStateCallback;
};
