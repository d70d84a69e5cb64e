#pragma once
// kplGui3dTavRowLockProController: the list row of a lock node, a command row
// (kplGui3dTavCommandRow) whose button is guarded by a code.
//
// A tap on the lock button (its item's clicked selection callback; the button's own click
// handling is replaced): in timer mode it raises onClickComponentCallback only. Otherwise,
// when the direction needs no code (Deactivation while false, Activation while true), the
// value switches at once and onValueChangeCallback is raised (the look follows when the
// owner sets the value the server confirms); else the masked code field ("inputText")
// opens with the keyboard. On a floor plan (icon style and the base row's isMapStyle)
// the tile widens for the entry: three times as wide about the same centre, 0.1 nearer,
// in summary style, on the overlay layer with the overlay camera, whose tap beside the
// tile ends the entry with what was typed.
//
// The entry ends with the keyboard's Done: the tile shrinks back (old width, old depth,
// icon style, main layer), the field is hidden, the digest of the typed code is compared
// in constant time with `password`; a right code shows the new value's look, flips the
// value and raises onValueChangeCallback, a wrong one starts the component's
// "co_BlinkError". The field is emptied after every check; the typed code is never
// logged or kept. A layout pass while a widened entry is open (screen or size change,
// Update, a hidden or disabled change) cancels it without a check and restores the tile
// the same way; a hidden or disabled row closes an open entry too, so nothing invisible or
// disabled sends a lock command.
//
// Built by onAwake from its engine component (kplIGui3dTavRowLockPro); main thread only.
#include "engine/Vector3.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionManager.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockPro.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"

class kplGui3dTavRowLockProController final : public kplIGui3dTavRowLockProController {
public:
    kplGui3dTavRowLockProController();
    ~kplGui3dTavRowLockProController() override;
    kplGui3dTavRowLockProController(const kplGui3dTavRowLockProController&) = delete;
    kplGui3dTavRowLockProController& operator=(const kplGui3dTavRowLockProController&) = delete;

    void onAwake(kplIGui3dTavRowLockPro* component);
    // Ends an open entry without a check, then the base row.
    void onDestroy();
    // The component was enabled: restarts or stops the state blink only.
    void onEnable();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowLockProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool GetValue() const override { return m_isUnlock; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isBlinking() const override { return m_row.isBlinking(); }
    void set_isBlinking(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    void SetValue(bool value) override;
    void SetIcon(std::optional<IconModel> icon) override { m_row.SetIcon(std::move(icon)); }
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    ELockRequestPasswordMode passwordMode() const override { return m_passwordMode; }
    void set_passwordMode(ELockRequestPasswordMode mode) override { m_passwordMode = mode; }
    kplIGui3dMesh* lockMesh() const override { return m_row.buttonMesh(); }
    const std::optional<IconModel>& GetIcon() const override { return m_row.GetIcon(); }
    std::string GetValueAsString() const override { return m_isUnlock ? "1" : "0"; }
    std::string password() const override { return m_password; }
    void set_password(const std::string& digest) override { m_password = digest; }
    kplIGui3dBaseController* component() const override { return m_row.button(); }

    // The code field, none before onAwake.
    kplIGui3dTextProController* oText() const { return m_oText.get(); }
    // True while a floor-plan entry is open (the tile widened on the overlay layer).
    bool editMode() const { return m_editMode; }
    kplGui3dTavCommandRow& commandRow() { return m_row; }
    void update_presentation();
    void co_Manager();

private:
    void onTap(const kplSelectionManager::SelectionDataPtr& data);
    void onKeyboard(kplKeyboardManagerControllerEKeybordAction action);
    void onCloseEditMode();
    void widen_tile();
    // Back from the widened entry: main layer, overlay hidden, icon style, the old width
    // about the same centre and the old depth, laid out.
    void shrink_tile();
    // Closes the code entry without a check: the keyboard (when it edits this field), the
    // field hidden and emptied.
    void cancel_entry();
    void close_field();
    bool field_edited() const;
    // The edit ends with an empty field and not by the confirm key.
    bool dismissed_empty() const;

    kplIGui3dTavRowLockPro* m_component = nullptr;
    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavCommandRow m_row{m_baseItem};
    OverlayLayerEvent m_onCloseEditMode;
    kplControllerRef<kplIGui3dTextProController> m_oText;
    std::string m_password;
    ELockRequestPasswordMode m_passwordMode = ELockRequestPasswordMode::Always;
    bool m_isUnlock = false;
    bool m_editMode = false;
    float m_zHeight = 0;
    kplGui3dTavRowLockProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
};
