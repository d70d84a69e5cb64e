#pragma once
// kplGui3dTavRowDropDownProController: the drop-down row (see
// kplIGui3dTavRowDropDownProController) on its base row. Its parts, under the row item at
// depth -0.001: the toolkit's drop-down field "_dropDown" (rounded corners, no texture),
// which opens the GUI system's shared list when tapped and holds the entries and the
// selection; the over button "_dropDownOverButton", drawn empty and 0.002 in front of the
// field, which takes the taps while the row is in timer mode (raising
// onClickComponentCallback) or read-only (swallowing them); and the only-text label
// "_textDrp", which shows the selected name instead of the field in only-text mode.
//
// Layout by the row item's visual style: in row style the field takes the right half less
// a quarter row height and the label yields its room; an icon tile shows the field as a
// transparent square of the row height without arrow (with useTimerUI a box of five
// sixths of the width and half the height); a summary tile a transparent square. A hidden
// row draws none of its parts and its field takes no taps; a disabled row's field takes no
// taps and the transparency 1 - (1 - t) x disableFactor (t the row item's), so a
// faded-out row stays faded out. Built by onAwake from its component
// (kplGui3dTavRowDropDownPro); main thread only. The value-row steps (kplGui3dTavValueRow)
// carry the following of the row item and the hidden and disabled flags; the row applies
// their looks itself, as read-only and timer mode decide its field's taps.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavDropDownField.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"

namespace engine {
class Component;
}

class kplGui3dTavRowDropDownProController final
    : public kplGui3dTavDropDownEntries<kplIGui3dTavRowDropDownProController> {
public:
    kplGui3dTavRowDropDownProController();
    ~kplGui3dTavRowDropDownProController() override;
    kplGui3dTavRowDropDownProController(const kplGui3dTavRowDropDownProController&) = delete;
    kplGui3dTavRowDropDownProController& operator=(const kplGui3dTavRowDropDownProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the base row (the field, the over button and the label go with the row's
    // object; the field closes its open list); calling it twice is harmless.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    // The layout, then the field's own Update.
    void Update() override;

    void set_selectedItem(int value) override;
    void DisableDropDownArrow(bool disable) override;
    void DisableAllInteraction(bool value) override;
    kplGui3dTavRowDropDownProEvent& onSelectionChangedCallback() override { return m_onSelectionChangedCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool isReadOnly() const override { return m_isReadOnly; }
    void set_isReadOnly(bool value) override;
    bool isOnlyText() const override { return m_isOnlyText; }
    void set_isOnlyText(bool value) override;
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool useTimerUI() const override { return m_useTimerUI; }
    void set_useTimerUI(bool value) override { m_useTimerUI = value; }
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool value) override;

    // Stored only; the row never raises it.
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }
    bool disableAllInteraction() const { return m_disableAllInteraction; }
    // DisableDropDownArrow's last value.
    bool isDropDownArrowDisabled() const { return m_arrowDisabled; }

    // The parts, for tests.
    kplIGui3dTextProController* onlyTextLabel() const { return m_textDrp.get(); }
    void update_presentation();

private:
    void onOverButtonTap();
    // The selected entry's name (empty for none) in only-text mode, else the empty text.
    void show_only_text();
    // The field's and the over button's item, none while they are missing.
    kplIGui3dItem* field_item() const;
    kplIGui3dItem* over_item() const;
    kplIGui3dItem* label_item() const;

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dTextProController> m_textDrp;
    kplGui3dTavRowDropDownProEvent m_onSelectionChangedCallback;
    float m_zHeight = 0;
    bool m_isReadOnly = false;
    kplGui3dTavRowProEvent m_onClickedCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    bool m_useTimerUI = false;
    bool m_isTimerMode = false;
    bool m_isOnlyText = false;
    bool m_disableAllInteraction = false;
    // DisableDropDownArrow(true) holds: the field's background stays undrawn.
    bool m_arrowDisabled = false;
};
