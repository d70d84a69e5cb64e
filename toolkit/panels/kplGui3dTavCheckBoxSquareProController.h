#pragma once
// kplGui3dTavCheckBoxSquareProController: a square toggle tile on a panel button in
// toggle mode (its selected flag is the ticked state, its look frozen in the skin's
// background colour). Its parts: the icon ("_icon") over the upper two thirds, the
// caption ("_text", upper-centre, broken at spaces, medium size or small when medium
// does not fit) in the bottom third and the check mark ("_checkmark", r/1.5 square) at
// the right edge just above the caption. Without the caption (enableText false) the
// icon fills the tile and the check mark sits in its lower-right corner; the caption
// keeps its place and text.
//
// A tap shows the switch-on icon's selected or normal picture as check mark; writing
// `value` puts the skin's tavCheckmarkOnTexture or tavCheckmarkOffTexture on it (the
// texture only). Both raise onFlagValueChange.
//
// Built by onAwake (from its shell, kplGui3dTavCheckBoxSquarePro); laid out on Update,
// on size and screen changes and after setText; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dTavCheckBoxSquareProController.h"

namespace engine {
class Component;
}

class kplIGui3dImageProController;
class kplIGui3dTextProController;

class kplGui3dTavCheckBoxSquareProController final : public kplIGui3dTavCheckBoxSquareProController {
public:
    kplGui3dTavCheckBoxSquareProController();
    ~kplGui3dTavCheckBoxSquareProController() override;
    kplGui3dTavCheckBoxSquareProController(const kplGui3dTavCheckBoxSquareProController&) = delete;
    kplGui3dTavCheckBoxSquareProController& operator=(const kplGui3dTavCheckBoxSquareProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    bool value() const override { return m_base.selected(); }
    void set_value(bool value) override;
    bool enableText() const override { return m_enableText; }
    void set_enableText(bool enableText) override { m_enableText = enableText; }
    kplGui3dTavCheckBoxSquareProControllerEvent& onFlagValueChange() override { return m_onFlagValueChange; }
    void setText(const std::string& text) override;
    void setIcon(const IconModel* icon) override;

    // The parts, for the library's own code and tests.
    kplIGui3dImageProController* checkmark() const { return m_checkmark.get(); }
    kplIGui3dImageProController* icon() const { return m_icon.get(); }
    kplIGui3dTextProController* caption() const { return m_text.get(); }

private:
    void update_presentation();
    void onTap();

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dImageProController> m_checkmark;
    kplControllerRef<kplIGui3dImageProController> m_icon;
    kplControllerRef<kplIGui3dTextProController> m_text;
    float m_zHeight = 0;
    bool m_enableText = true;
    kplGui3dTavCheckBoxSquareProControllerEvent m_onFlagValueChange;
};
