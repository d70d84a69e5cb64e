#pragma once
// kplGui3dTavRowSeekerProController: the seeker row (see kplIGui3dTavRowSeekerProController)
// on its base row, with the buttons "prev" and "next" under the row item at depth -0.001.
//
// Layout by the row item's visual style: in row style both buttons sit at the row's
// right end (next rightmost) and the label yields their room; an icon tile shows only
// the button of the last reported direction (previous for Idle and the Prev values)
// over the whole tile; a summary tile shows both side by side. Each icon fills three
// quarters of its button's shorter side. A hidden row draws no buttons and its buttons
// take no taps; a disabled row's buttons take no taps and the transparency
// 1 - (1 - t) x disableFactor (t the row item's), so a faded-out row stays faded out.
//
// A tap on an icon tile outside timer mode sends nothing: the tile expands to three times
// its width around the same centre, 0.1 nearer, in summary style on the overlay layer;
// a tap outside it, or any layout pass while it is expanded, puts it back (width,
// position, style, layer). A tap on a button of a row or summary tile raises the value
// event with PrevPlay or NextPlay and shows that state at once; the row keeps GetValue
// until SetValue reports the server's answer.
//
// The state display: in Blink mode the playing button fades (alpha -10 every 0.04 s as
// a byte, so 255, 245 ... 5, 251 ...) through the component's timed routines
// "co_BlinkPrev" and "co_BlinkNext" and the stopped one is steady at alpha 255; the
// shown button is laid out (and so active) before its fade starts. In Selection mode a
// summary tile paints the playing button in the skin's selection colour and the other in
// its icon's colour. Built by onAwake from its component (kplGui3dTavRowSeekerPro); main
// thread only. The value-row steps (kplGui3dTavValueRow) carry the following of the row
// item, the hidden and disabled looks and the overlay strip.
#include "engine/Color32.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dTavRowSeekerProController final : public kplIGui3dTavRowSeekerProController {
public:
    // The names the fades run under on the row's component.
    static constexpr const char* kBlinkPrev = "co_BlinkPrev";
    static constexpr const char* kBlinkNext = "co_BlinkNext";

    kplGui3dTavRowSeekerProController();
    ~kplGui3dTavRowSeekerProController() override;
    kplGui3dTavRowSeekerProController(const kplGui3dTavRowSeekerProController&) = delete;
    kplGui3dTavRowSeekerProController& operator=(const kplGui3dTavRowSeekerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Puts an expanded tile back (closing the overlay) and ends the base row; calling it
    // twice is harmless.
    void onDestroy();
    // The component was enabled again: in Blink mode both fades stop and the one of a
    // playing value restarts while its button is active.
    void onEnable();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isButtonPrevGfxActive() const override;
    bool isButtonNextGfxActive() const override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    kplGui3dTavRowSeekerProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    void SetValue(ESeekerValue eValue) override;
    void SetIcon(std::optional<IconModel> iconPrev, std::optional<IconModel> iconNext) override;
    void DisableAllInteraction(bool value) override;
    ESeekerValue GetValue() const override { return m_seekerValue; }
    const std::optional<IconModel>& prevIcon() const override { return m_prevIcon; }
    const std::optional<IconModel>& nextIcon() const override { return m_nextIcon; }
    kplIGui3dMesh* buttonPrevMesh() const override;
    kplIGui3dMesh* buttonNextMesh() const override;
    ESeekerInteractionMode interactionMode() const override { return m_interactionMode; }
    void set_interactionMode(ESeekerInteractionMode mode) override;

    // Stored only; the row never raises it.
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }

    // For the component and tests.
    kplIGui3dButtonProController* buttonPrev() const { return m_buttonPrev.get(); }
    kplIGui3dButtonProController* buttonNext() const { return m_buttonNext.get(); }
    // True while the icon tile is expanded.
    bool editMode() const { return m_editMode; }
    void update_presentation();
    // The state display for `value` (see above).
    void co_Manager(ESeekerValue value);
    engine::Routine co_BlinkPrev();
    engine::Routine co_BlinkNext();

private:
    kplControllerRef<kplIGui3dButtonProController> create_button(const char* name);
    void onTap(bool prev);
    void expand();
    // Puts the expanded tile back: icon style, main layer, overlay off, a third of the
    // width around the same centre, 0.1 further back, laid out.
    void collapse();
    void onCloseSeekerMode();
    void show_steady(kplIGui3dButtonProController* button, const char* routine);
    void start_blink(kplIGui3dButtonProController* button, const char* routine);
    // One fade step on `button`'s mesh from the colour `c` kept by the fade; false when
    // the button is gone.
    static bool blink_step(kplIGui3dButtonProController* button, engine::Color32& c);

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dButtonProController> m_buttonPrev;
    kplControllerRef<kplIGui3dButtonProController> m_buttonNext;
    ESeekerValue m_seekerValue = ESeekerValue::Idle;
    std::optional<IconModel> m_prevIcon;
    std::optional<IconModel> m_nextIcon;
    ESeekerInteractionMode m_interactionMode = ESeekerInteractionMode::Blink;
    float m_zHeight = 0;
    kplGui3dTavRowSeekerProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavRowProEvent m_onClickedCallback;
    bool m_preserveInteraction = false;
    bool m_editMode = false;
    OverlayLayerEvent m_onCloseSeekerMode;
    // The overlay's close handler holds this weakly: raised after the row is gone, it
    // does nothing.
    std::shared_ptr<kplGui3dTavRowSeekerProController*> m_self;
};
