#pragma once
// kplGui3dTavRowShutterProController: the shutter row (see
// kplIGui3dTavRowShutterProController): a value row (kplGui3dTavValueRow) with the buttons
// "_arrowLeft" (a push button, value 1), "_hand" (a toggle, 2) and "_arrowRight" (a
// toggle, 3), painted from the three icon records: the current value's button with its
// selected look, the others with their normal look. The skin's one arrow points up: the
// left arrow (close) draws it turned down while its look is that cell.
//
// Row style: three buttons of vnUtility::CalculateComponentSize at the right end; the
// label yields their room. Icon style: only the current value's button (the hand, in its
// normal look, before any value), square, in the middle of the tile. Summary style: the three over the whole width, in
// a square cell (an embedded forced-timer value) closer together a margin in from both sides; a layout of an open strip
// closes it (a server value, a hide or disable change, a screen or size change).
//
// Main thread only.
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"

class kplGui3dTavRowShutterProController final : public kplIGui3dTavRowShutterProController {
public:
    kplGui3dTavRowShutterProController();
    ~kplGui3dTavRowShutterProController() override;
    kplGui3dTavRowShutterProController(const kplGui3dTavRowShutterProController&) = delete;
    kplGui3dTavRowShutterProController& operator=(const kplGui3dTavRowShutterProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Hides an open strip's overlay and ends the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool isTimerRow() const override { return m_isTimerRow; }
    void set_isTimerRow(bool value) override { m_isTimerRow = value; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    int GetValue() const override;
    kplGui3dTavRowShutterProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    void SetIcons(const IconModel& leftIcon, const IconModel& handIcon, const IconModel& rightIcon,
                  EShutterState state) override;
    void DisableAllInteraction(bool value) override;
    void SetValue(int newValue) override;
    IconModel arrowLeftIcon() const override { return m_arrowLeftIcon; }
    IconModel arrowRightIcon() const override { return m_arrowRightIcon; }
    IconModel handIcon() const override { return m_handIcon; }
    EShutterState GetValueAsEnum() const override { return m_actualValue; }

    // ---- for the component and tests
    kplGui3dTavValueRow& valueRow() { return m_row; }
    kplIGui3dButtonProController* arrowLeft() const { return m_arrowLeft.get(); }
    kplIGui3dButtonProController* arrowRight() const { return m_arrowRight.get(); }
    kplIGui3dButtonProController* hand() const { return m_hand.get(); }
    bool editMode() const { return m_editMode; }
    bool preserveInteraction() const { return m_preserveInteraction; }
    void update_presentation();

private:
    kplControllerRef<kplIGui3dButtonProController> create_button(const char* name, const char* cell, bool toggle,
                                                                 EShutterState value);
    void on_tap(kplIGui3dButtonProController* button, EShutterState value);
    void on_look(kplIGui3dButtonProController* button, EShutterState value);
    void paint(EShutterState state);
    void toggle_strip();
    void on_dismiss();
    kplIGui3dButtonProController* button_of(EShutterState state) const;

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dButtonProController> m_arrowLeft;
    kplControllerRef<kplIGui3dButtonProController> m_arrowRight;
    kplControllerRef<kplIGui3dButtonProController> m_hand;
    IconModel m_arrowLeftIcon;
    IconModel m_arrowRightIcon;
    IconModel m_handIcon;
    bool m_preserveInteraction = false;
    bool m_isTimerRow = false;
    bool m_editMode = false;
    EShutterState m_actualValue = EShutterState::unknown;
    OverlayLayerEvent m_onOverlayEvent;
    float m_zHeight = 0;
    kplGui3dTavRowShutterProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
};
