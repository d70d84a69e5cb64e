#pragma once
// kplGui3dTavCustomRowProController: the generic form row, composed on a base row (which
// owns the row item, the label, the bars, the arrow and the swipe options). onAwake adds
// its inner controls as children of the row item: the component ("_icon", a button at
// the right end that also carries the text field "oText") and the row icon ("_iconRow", at
// the left end); the check-mark flag ("_flag") and the drop-down are added the first time
// the row shows them (set_flag, set_isDropDown), so a row that never does has neither.
//
// Layout runs on Update, on size and screen changes, on isDropDown, setComponentIcon,
// setRowIcon and on the icons' look changes; it sizes the value part for the mode the
// owner chose and limits the label (and the row's clickable share) to the width the
// value part leaves.
//
// A click on the label region raises onClickedRow; on the component (or on a text
// field that is not editable) onClickedComponent; a tap on the flag flips it and raises
// onFlagValueChange; the keyboard's Done raises onTextChange with the field's text (a
// cancelled edit, which the keyboard ends with Cancel then Done, raises nothing). While
// the base row shows its swipe options the component, the text field and the flag take
// no taps; once the options close (a right swipe, an option tap or a relayout of the base
// row) each gets back the interactivity it had before.
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <optional>

class kplIGui3dTextProController;

class kplGui3dTavCustomRowProController final : public kplIGui3dTavCustomRowProController {
public:
    kplGui3dTavCustomRowProController();
    ~kplGui3dTavCustomRowProController() override;
    kplGui3dTavCustomRowProController(const kplGui3dTavCustomRowProController&) = delete;
    kplGui3dTavCustomRowProController& operator=(const kplGui3dTavCustomRowProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    // The base row, for owners that set its plain fields.
    kplGui3dTavRowProController* baseItemRow() { return &m_baseItem; }
    // The inner controls (none before onAwake or once gone; the flag none until first
    // shown).
    kplIGui3dButtonProController* component() const { return m_icon.get(); }
    kplIGui3dButtonProController* iconRow() const { return m_iconRow.get(); }
    kplIGui3dButtonProController* flagButton() const { return m_flag.get(); }
    kplIGui3dTextProController* textField() const { return m_oText.get(); }

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    // ---- kplIGui3dTavCustomRowProController
    const kpl::Value& userData() const override { return m_userData; }
    void set_userData(kpl::Value data) override { m_userData = std::move(data); }
    bool isOnlyText() const override { return m_isOnlyText; }
    void set_isOnlyText(bool v) override;
    bool isTextEditable() const override;
    void set_isTextEditable(bool v) override;
    bool isPassword() const override;
    void set_isPassword(bool v) override;
    bool flag() const override;
    void set_flag(bool v) override;
    bool flagValue() const override { return m_flagValue; }
    bool isDropDown() const override { return m_isDropDown; }
    void set_isDropDown(bool v) override;
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool v) override;
    bool isConfirmActionBarVisible() const override { return m_baseItem.isConfirmActionBarVisible(); }
    void set_isConfirmActionBarVisible(bool v) override { m_baseItem.set_isConfirmActionBarVisible(v); }
    bool isComponentClickable() const override;
    void set_isComponentClickable(bool v) override;
    bool isGesturable() const override;
    void set_isGesturable(bool v) override;
    bool isAutoSearchRow() const override { return m_isAutoSearchRow; }
    void set_isAutoSearchRow(bool v) override { m_isAutoSearchRow = v; }
    bool withoutIcon() const override { return m_withoutIcon; }
    void set_withoutIcon(bool v) override { m_withoutIcon = v; }
    bool isRequiredField() const override { return m_baseItem.isRequiredField(); }
    void set_isRequiredField(bool v) override { m_baseItem.set_isRequiredField(v); }
    void setComponentIcon(std::optional<IconModel> icon, float scale) override;
    void setRowIcon(std::optional<IconModel> icon, float scale) override;
    void setText(const std::string& value, const std::string& placeholder, engine::TextAnchor anchor) override;
    void setFlagValue(bool value) override;
    std::string getText() const override;
    kplGui3dTavCustomRowFlagProEvent& onFlagValueChange() override { return m_onFlagValueChange; }
    void set_onFlagValueChange(const kplGui3dTavCustomRowFlagProEvent& e) override { m_onFlagValueChange = e; }
    kplGui3dTavCustomRowProEvent& onClickedComponent() override { return m_onClickedComponent; }
    void set_onClickedComponent(const kplGui3dTavCustomRowProEvent& e) override { m_onClickedComponent = e; }
    kplGui3dTavCustomRowProEvent& onClickedRow() override { return m_onClickedRow; }
    void set_onClickedRow(const kplGui3dTavCustomRowProEvent& e) override { m_onClickedRow = e; }
    kplGui3dTavCustomRowTextChangeProEvent& onTextChange() override { return m_onTextChange; }
    void set_onTextChange(const kplGui3dTavCustomRowTextChangeProEvent& e) override { m_onTextChange = e; }
    kplIGui3dDropDownProController* dropDown() const override { return m_dropDown.get(); }
    EEditLoginRow rowType() const override { return m_rowType; }
    void set_rowType(EEditLoginRow type) override { m_rowType = type; }

private:
    // The interactive flags the swipe options take away while they are shown.
    struct SavedInteraction {
        bool component = true;
        bool textField = true;
        bool flag = true;
    };

    void update_presentation();
    void place_flag(float W, float H, engine::Vector2 componentSize);
    void onLayerChanged(int layer);
    void onTransparency(float t);
    void onShowOptions();
    void onHideOptions();
    void restore_if_closed();
    void onKeyboard(kplKeyboardManagerControllerEKeybordAction action, kplIGui3dTextProController* field);
    void onTextClicked();
    void onFlagClicked();
    void show_flag_value();
    void adopt_part(kplIGui3dItem& part);
    kplIGui3dButtonProController* build_flag();
    kplIGui3dDropDownProController* build_drop_down();
    void on_icon_gfx(kplIGui3dButtonProController* button, const std::optional<IconModel>& model,
                     kplGui3dButtonProControllerEGfxState state);
    kplControllerRef<kplIGui3dButtonProController> create_button(const char* name);
    static void show_look(kplIGui3dButtonProController* button, const IconModel& icon, bool selected);

    kplGui3dTavRowProController m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_icon;
    kplControllerRef<kplIGui3dButtonProController> m_iconRow;
    kplControllerRef<kplIGui3dTextProController> m_oText;
    kplControllerRef<kplIGui3dButtonProController> m_flag;
    kplControllerRef<kplIGui3dDropDownProController> m_dropDown;
    std::optional<IconModel> m_iconModel;
    std::optional<IconModel> m_iconRowModel;
    kpl::Value m_userData;
    float m_iconScale = 1;
    float m_iconRowScale = 1;
    bool m_flagValue = false;
    bool m_flagValueSet = false;         // the check mark is drawn once a value is set
    std::optional<float> m_transparency; // the last the row gave its parts
    bool m_laidOut = false;
    bool m_isDropDown = false;
    bool m_withoutIcon = false;
    bool m_isOnlyText = false;
    EEditLoginRow m_rowType = EEditLoginRow::Unknown;
    kplGui3dTavCustomRowProEvent m_onClickedComponent;
    kplGui3dTavCustomRowFlagProEvent m_onFlagValueChange;
    kplGui3dTavCustomRowProEvent m_onClickedRow;
    kplGui3dTavCustomRowTextChangeProEvent m_onTextChange;
    bool m_isAutoSearchRow = false;
    float m_zHeight = 0;
    std::optional<SavedInteraction> m_savedInteraction;
    bool m_editCancelled = false;
};
