/*
 * Declares a row controller that forwards label, item and bar calls to the owned base row, hands
 * hidden, disabled and blinking to the base shared by the info rows, and keeps the value text's
 * own settings itself. SetText and the timer mode setter lay the row out at once, as does a change
 * of the hidden or disabled state. The offset, text scale, map size and template setters only
 * store, so their effect waits for the next Update() or other layout pass.
 */
#pragma once
// kplGui3dTavRowInfoColorTextProController: the info colour text row (see its
// interface). Its layout follows the info row's; a new row shows "textInfoColor" in the
// skin's text colour, and its edit icon is the "edit" cell of the skin's icon sheet.
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavRowInfoProBase.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

class kplGui3dTavRowInfoColorTextProController final : public kplIGui3dTavRowInfoColorTextProController,
                                                       public kplGui3dTavRowInfoProBase {
public:
    kplGui3dTavRowInfoColorTextProController() = default;

    void onAwake(engine::Component* component);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;
    bool isArrowSubMenuVisible() const override;
    void set_isArrowSubMenuVisible(bool visible) override;
    void SetColor(const engine::Color& newColor) override;
    void SetText(const std::string& newText, float fontText) override;
    kplGui3dTavRowInfoColorTextProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() const override { return m_baseItem.get(); }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    // Null until onAwake has created the value; the row keeps ownership.
    kplIGui3dTextProController* infoText() const override { return m_infoColorText.get(); }
    float textXOffest() const override { return m_textXOffest; }
    void set_textXOffest(float offset) override { m_textXOffest = offset; }
    float textScaleFactor() const override { return m_textScaleFactor; }
    void set_textScaleFactor(float factor) override { m_textScaleFactor = factor; }
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool hide) override { set_hide(hide); }
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool disable) override { set_disable(disable); }
    bool isBlinking() const override { return m_isBlinking; }
    void set_isBlinking(bool blinking) override { set_blinking(blinking); }
    bool isTimerMode() const override { return m_isTimerMode; }
    // Does more than store the flag: it also shows or hides the edit icon and repeats the layout.
    void set_isTimerMode(bool timerMode) override;
    float mapHSize() const override { return m_mapHSize; }
    void set_mapHSize(float size) override { m_mapHSize = size; }
    kplIGui3dBaseController* component() const override { return m_infoColorText.get(); }
    bool isInMapTemplate() const override { return m_isInMapTemplate; }
    void set_isInMapTemplate(bool inMapTemplate) override { m_isInMapTemplate = inMapTemplate; }

    // The edit icon, for the library's own code and tests.
    kplIGui3dButtonProController* editIcon() const { return m_editIcon.get(); }
    bool customSize() const { return m_customSize; }

    void update_presentation() override;

private:
    kplIGui3dItem* blink_value_element() const override;
    // Runs when the shared base ends a blink and at the end of each layout, so value and icon fade
    // with the row.
    void apply_part_transparency() override;
    void apply_interaction();
    void onClicked();

    kplControllerRef<kplIGui3dTextProController> m_infoColorText;
    // Set by the first SetText call that gives a font and never cleared; row and summary style
    // then skip their default font of 0.3 units.
    bool m_customSize = false;
    float m_customFontSize = 0; // the font SetText gave, while m_customSize
    kplGui3dTavRowInfoColorTextProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    // Offset for the row's label in row style, used when 0 or more; a negative number makes the
    // layout offset the value text instead.
    float m_textXOffest = -1;
    bool m_isTimerMode = false;
    float m_textScaleFactor = 1;
    float m_mapHSize = 768;
    // Read only in icon style, where it picks the template font instead of the one scaled by
    // m_mapHSize.
    bool m_isInMapTemplate = false;
};
