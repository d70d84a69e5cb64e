#pragma once
// kplGui3dTavSeatProController: the seat row (see kplIGui3dTavSeatProController) on its
// base row. Its parts, under the row item at depth -0.001: the toolkit's drop-down field
// "_dropDown" (rounded corners, no texture, its icon button on and kept while nothing is
// selected), which opens the GUI system's shared list when tapped; and the over button
// "_dropDownOverButton", drawn empty and 0.002 in front of the field, which takes the taps
// in timer mode and raises onClickComponentCallback.
//
// Layout by the row item's visual style (X x Y the row, R the row height): in row style
// the field is 0.5 X - 0.25 R by 0.5 Y, right-aligned 0.25 R from the right edge and
// centred vertically, and the label yields its room; an icon tile shows it as a
// transparent square of the tile's height at the top centre without arrow (with
// useTimerUI a box five sixths wide and half high, centred); a summary tile as the icon
// tile. A hidden row draws neither the field's background nor its icon, and neither the
// field nor the over button takes taps; a disabled row's field takes no taps and the
// transparency 1 - (1 - t) x disableFactor (t the row item's). read-only lasts only until
// the next layout. Built by onAwake from its component (kplGui3dTavSeatPro); main thread
// only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavDropDownField.h"
#include "widgets/values/kplGui3dTavValueRow.h"

namespace engine {
class Component;
}

class kplGui3dTavSeatProController final : public kplGui3dTavDropDownEntries<kplIGui3dTavSeatProController> {
public:
    kplGui3dTavSeatProController();
    ~kplGui3dTavSeatProController() override;
    kplGui3dTavSeatProController(const kplGui3dTavSeatProController&) = delete;
    kplGui3dTavSeatProController& operator=(const kplGui3dTavSeatProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the base row (the field and the over button go with the row's object; the
    // field closes its open list); harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    // The layout, then the field's own Update.
    void Update() override;

    void set_selectedItem(int value) override;
    void SetIcon(std::optional<IconModel> icon) override;
    void DisableDropDownArrow(bool disable) override;
    void DisableAllInteraction(bool value) override;
    kplGui3dTavSeatProEvent& onSelectionChangedCallback() override { return m_onSelectionChangedCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool isReadOnly() const override;
    void set_isReadOnly(bool value) override;
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool useTimerUI() const override { return m_useTimerUI; }
    void set_useTimerUI(bool value) override { m_useTimerUI = value; }
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool value) override;

    void update_presentation();

private:
    kplIGui3dItem* field_item() const;
    kplIGui3dItem* over_item() const;

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplGui3dTavSeatProEvent m_onSelectionChangedCallback;
    float m_zHeight = 0;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    bool m_useTimerUI = false;
    bool m_isTimerMode = false;
};
