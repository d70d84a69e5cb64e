#pragma once
// What a stand-in behind the icon widget's interface keeps without behaviour of its
// own: every property stored as given, the events kept, nothing drawn. Stand-ins derive
// from it and override what their tests look at.
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <memory>

namespace widgets_test {

class IconStandInBase : public kplIGui3dTavIconProController {
public:
    std::shared_ptr<IconModel> icon() const override { return m_record; }
    void set_icon(std::shared_ptr<IconModel> icon) override { m_record = std::move(icon); }
    int iconID() const override { return m_id; }
    void set_iconID(int id) override { m_id = id; }
    void setIconState(bool) override {}
    bool isSelectable() const override { return m_selectable; }
    void set_isSelectable(bool v) override { m_selectable = v; }
    void SetValue(bool v) override { m_value = v; }
    bool GetValue() const override { return m_value; }
    kplIGui3dButtonProController* scenario() const override { return content(); }
    kplIGui3dButtonProController* content() const override { return nullptr; }
    bool isScenario() const override { return m_scenario; }
    void set_isScenario(bool v) override { m_scenario = v; }
    bool isTimed() const override { return m_timed; }
    void set_isTimed(bool v) override { m_timed = v; }
    bool isEditable() const override { return m_editable; }
    void set_isEditable(bool v) override { m_editable = v; }
    float fontSize() const override { return m_fontSize; }
    void set_fontSize(float v) override { m_fontSize = v; }
    bool isLogoutIcon() const override { return m_logout; }
    void set_isLogoutIcon(bool v) override { m_logout = v; }
    bool isTabBarMapIcon() const override { return m_tabBarMap; }
    void set_isTabBarMapIcon(bool v) override { m_tabBarMap = v; }
    bool isMainBarMapIcon() const override { return m_mainBarMap; }
    void set_isMainBarMapIcon(bool v) override { m_mainBarMap = v; }
    bool withoutBackgroud() const override { return m_withoutBackground; }
    void set_withoutBackgroud(bool v) override { m_withoutBackground = v; }
    bool withoutText() const override { return m_withoutText; }
    void set_withoutText(bool v) override { m_withoutText = v; }
    bool IsHide() const override { return m_hide; }
    void set_IsHide(bool v) override { m_hide = v; }
    bool IsDisable() const override { return m_disable; }
    void set_IsDisable(bool v) override { m_disable = v; }
    bool isTimerMode() const override { return m_timerMode; }
    void set_isTimerMode(bool v) override { m_timerMode = v; }
    bool isAddButton() const override { return m_addButton; }
    void set_isAddButton(bool v) override { m_addButton = v; }
    bool boldText() const override { return m_bold; }
    void set_boldText(bool v) override { m_bold = v; }
    bool isFeedbackBarVisible() const override { return m_feedback; }
    void set_isFeedbackBarVisible(bool v) override { m_feedback = v; }
    engine::Vector2 iconScale() const override { return m_scale; }
    void set_iconScale(engine::Vector2 v) override { m_scale = v; }
    kplGui3dTavIconProEventOptions& onOptionsCallback() override { return m_onOptions; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onComponent; }
    kplGui3dTavIconProEvent& onValueChange() override { return m_onValue; }
    bool isConfirmActionBarVisible() const override { return m_confirm; }
    void set_isConfirmActionBarVisible(bool v) override { m_confirm = v; }
    float contentHeight() const override { return 0; }
    float captionSize() const override { return 0; }
    void set_captionCeiling(float) override {}

protected:
    std::shared_ptr<IconModel> m_record;
    int m_id = 0;
    float m_fontSize = -1;
    engine::Vector2 m_scale{1, 1};
    bool m_selectable = true, m_value = false, m_scenario = false, m_timed = false, m_editable = false;
    bool m_logout = false, m_tabBarMap = false, m_mainBarMap = false, m_withoutBackground = false;
    bool m_withoutText = false, m_hide = false, m_disable = false, m_timerMode = false, m_addButton = false;
    bool m_bold = false, m_feedback = false, m_confirm = false;
    kplGui3dTavIconProEventOptions m_onOptions;
    kplGui3dTavRowChildComponentProEvent m_onComponent;
    kplGui3dTavIconProEvent m_onValue;
};

} // namespace widgets_test
