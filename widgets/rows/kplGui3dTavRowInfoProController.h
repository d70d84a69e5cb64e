#pragma once
// kplGui3dTavRowInfoProController: the info row (see its interface). In row style the
// base row's label stands on the left and the value text fills the right half; in icon
// style (floor plans, map templates) and summary style the value text covers the row and
// the row draws no background. The small edit icon stands at the right end while the row
// is in timer mode and the app's edit mode is EditUI.
//
// Laid out by Update, on screen and size changes and by the setters of textScaleFactor,
// isTimerMode, IsHide and IsDisable; SetValue, textColor, mapHSize and isInMapTemplate
// show at the next layout or at once, never laying the row out.
#include "engine/Color32.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavRowInfoProBase.h"
#include "widgets/rows/kplGui3dTavRowSwitchProEvent.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

class kplGui3dTavRowInfoProController final : public kplIGui3dTavRowInfoProController,
                                              public kplGui3dTavRowInfoProBase {
public:
    kplGui3dTavRowInfoProController() = default;

    void onAwake(engine::Component* component);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    std::string GetValue() const override;
    void SetValue(const std::string& newValue) override;
    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;
    bool isArrowSubMenuVisible() const override;
    void set_isArrowSubMenuVisible(bool visible) override;
    kplGui3dTavRowProController* baseItemRow() const override { return m_baseItem.get(); }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    engine::Color32 textColor() const override { return m_textColor; }
    void set_textColor(engine::Color32 color) override;
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool hide) override { set_hide(hide); }
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool disable) override { set_disable(disable); }
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool timerMode) override;
    bool isBlinking() const override { return m_isBlinking; }
    void set_isBlinking(bool blinking) override { set_blinking(blinking); }
    float textScaleFactor() const override { return m_textScaleFactor; }
    void set_textScaleFactor(float factor) override;
    float mapHSize() const override { return m_mapHSize; }
    void set_mapHSize(float size) override { m_mapHSize = size; }
    kplIGui3dBaseController* component() const override { return m_info.get(); }
    bool isInMapTemplate() const override { return m_isInMapTemplate; }
    void set_isInMapTemplate(bool inMapTemplate) override { m_isInMapTemplate = inMapTemplate; }

    // Held for callers; the row never raises them.
    kplGui3dTavRowSwitchProEvent& onValueChangeCallback() { return m_onValueChangeCallback; }
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }

    // The parts, for the library's own code and tests.
    kplIGui3dTextProController* info() const { return m_info.get(); }
    kplIGui3dButtonProController* editIcon() const { return m_editIcon.get(); }

    void update_presentation() override;

private:
    kplIGui3dItem* blink_value_element() const override;
    void apply_part_transparency() override;
    void onClicked();
    void apply_interaction();

    kplControllerRef<kplIGui3dTextProController> m_info;
    bool m_isTimerMode = false;
    kplGui3dTavRowSwitchProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    engine::Color32 m_textColor{255, 255, 255, 255};
    kplGui3dTavRowProEvent m_onClickedCallback;
    float m_textScaleFactor = 1;
    float m_mapHSize = 768;
    bool m_isInMapTemplate = false;
};
