#pragma once
// kplGui3dMessageBoxController: the classic message box. A rounded panel in the
// classic background colour with a body text (the text mesh, 0.01 in front) and three
// classic buttons "_buttonLeft", "_buttonCenter" and "_buttonRight" in a row along its
// bottom edge; `enableButtonsMask` (bit 0 left, 1 centre, 2 right) says which show. The
// left and right buttons round only their outer bottom corner, following the panel's.
//
// Layout (Update and size changes): with the box W x H and c half its corner radius r,
// every button is (W - r)/3 x 0.15 and keeps its third of the row, at x = c, c + w and
// c + 2w, its top at y = -(H - (c + 0.15)), so the row ends c above the bottom edge; a
// hidden button leaves its gap. The body text hangs from the top centre, c down, when
// the mask is not 0 (any bit), and is centred in the panel when it is 0. A new mask
// shows at the next layout. A screen change lays out the text only; the box does not
// follow transparency changes.
//
// The highlighted button (`selectedButton`, and the clicked one) takes the skin's
// selection colour with the classic selection text colour, the others the classic
// background and text colours. A click highlights the button and then raises
// `onButtonCallback` with its id (0 left, 1 centre, 2 right); the box never hides
// itself.
//
// Built by onAwake (from its shell, kplGui3dMessageBox); main thread only.
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dMessageBoxController.h"
#include "toolkit/core/kplControllerRef.h"

#include <cstdint>
#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dMessageBoxController final : public kplIGui3dMessageBoxController {
public:
    kplGui3dMessageBoxController();
    ~kplGui3dMessageBoxController() override;
    kplGui3dMessageBoxController(const kplGui3dMessageBoxController&) = delete;
    kplGui3dMessageBoxController& operator=(const kplGui3dMessageBoxController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the body text and the item; the buttons go with the box's object.
    void onDestroy();

    kplIGui3dButtonController* buttonLeft() const override { return m_buttonLeft.get(); }
    kplIGui3dButtonController* buttonCenter() const override { return m_buttonCenter.get(); }
    kplIGui3dButtonController* buttonRight() const override { return m_buttonRight.get(); }
    std::uint8_t selectedButton() const override { return m_selectedButton; }
    void set_selectedButton(std::uint8_t id) override { select_button(id); }
    int enableButtonsMask() const override { return m_buttonsMask; }
    void set_enableButtonsMask(int mask) override { m_buttonsMask = mask; }
    kplMessageBoxOnButtonCallback& onButtonCallback() override { return m_onButtonCallback; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

private:
    void update_presentation();
    void select_button(std::uint8_t id);
    void clicked(std::uint8_t id);

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonController> m_buttonLeft;
    kplControllerRef<kplIGui3dButtonController> m_buttonCenter;
    kplControllerRef<kplIGui3dButtonController> m_buttonRight;
    std::uint8_t m_selectedButton = 0;
    int m_buttonsMask = 0;
    kplMessageBoxOnButtonCallback m_onButtonCallback;
};
