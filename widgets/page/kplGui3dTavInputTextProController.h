#pragma once
// kplGui3dTavInputTextProController: the text-input row (see
// kplIGui3dTavInputTextProController) on its base row. Its parts, under the row item: the
// toolkit's text field "_inputText" (editable, text anchored middle left and cut with "...", the
// skin's drop-down colour, rounded corners) at depth -0.002 and the icon button "_icon"
// (drawn only by the icon record given to SetIcon) 0.002 in front of it.
//
// Layout (W x H the row item, h the app's row height, px one pixel of the main camera):
// - always open: the field covers the tile (summary style, no background), is edited in
//   place and the icon is hidden;
// - row style: the field takes the right half, (W/2 - 4 px) x H/2, 4 px from the right
//   edge and centred vertically; the label yields the field's room;
// - icon style: the icon covers the tile; the field is shown only while there is no icon
//   record, and is not editable;
// - summary style: the tile of an edit opened from the icon.
// A tap on the icon of a map-style icon tile opens an edit: the tile widens to three
// times its width about its centre, 0.1 nearer, on the overlay layer with the overlay
// camera, and the keyboard opens on the field. The keyboard's Done, a tap beside the
// tile, and any layout while the edit is open (a screen change, the owner's Update)
// give the tile back its width, place, depth and layer and hide the overlay; only Done
// commits. A Done whose text differs from the committed value commits it and raises
// onValueChange.
//
// In timer mode the icon takes no taps and the field is not editable; a tap on an
// always-open field raises onClickComponentCallback. A hidden row draws no field and
// neither part takes taps; a disabled row's parts take no taps and are drawn at
// 1 - (1 - t) x disableFactor (t the row item's transparency).
//
// Built by onAwake from its component (kplGui3dTavInputTextPro); main thread only.
#include "engine/Handle.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionManager.h"
#include "widgets/page/kplIGui3dTavInputTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"

namespace engine {
class Component;
}

class kplGui3dTavInputTextProController final : public kplIGui3dTavInputTextProController {
public:
    kplGui3dTavInputTextProController();
    ~kplGui3dTavInputTextProController() override;
    kplGui3dTavInputTextProController(const kplGui3dTavInputTextProController&) = delete;
    kplGui3dTavInputTextProController& operator=(const kplGui3dTavInputTextProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends an open edit without committing (keyboard, overlay), then the base row.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool value) override;
    bool isPassword() const override { return m_isPassword; }
    void set_isPassword(bool value) override;
    bool isAlwaysOpen() const override { return m_alwaysOpen; }
    void set_isAlwaysOpen(bool value) override { m_alwaysOpen = value; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    kplIGui3dTavInputTextProEvent& onValueChange() override { return m_onValueChange; }
    std::string GetValue() const override { return m_actualValue; }
    void SetValue(const std::string& value) override;
    void SetIcon(std::optional<IconModel> icon) override;

    // The parts, for tests.
    kplIGui3dTextProController* inputText() const { return m_inputText.get(); }
    kplIGui3dButtonProController* icon() const { return m_icon.get(); }
    // True while an edit opened from the icon is in progress (the tile widened).
    bool editMode() const { return m_editMode; }
    void update_presentation();

private:
    void OnClickOnText(const kplSelectionManager::SelectionDataPtr& data);
    void on_keyboard(kplKeyboardManagerControllerEKeybordAction action);
    void on_close_edit_mode();
    // Gives the widened tile back (width, place, depth, style, layer, overlay) and shows
    // the icon; the field shows the committed value again when `discard`.
    void end_edit(bool discard);
    bool field_edited() const;
    kplIGui3dItem* field_item() const;
    kplIGui3dItem* icon_item() const;

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    std::optional<IconModel> m_inputIcon;
    kplControllerRef<kplIGui3dTextProController> m_inputText;
    kplControllerRef<kplIGui3dButtonProController> m_icon;
    std::string m_actualValue;
    bool m_editMode = false;
    OverlayLayerEvent m_onCloseEditMode;
    float m_zHeight = 0;
    bool m_isTimerMode = false;
    bool m_isPassword = false;
    bool m_alwaysOpen = false;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplIGui3dTavInputTextProEvent m_onValueChange;
};
