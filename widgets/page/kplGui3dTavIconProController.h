#pragma once
// kplGui3dTavIconProController: the icon widget (kplIGui3dTavIconProController) built on
// a toolkit button as its tile. The tile's item is the widget's item and its label the
// caption; children: the icon box "_iconLetterBox" (a passive button used as a textured
// mesh), the timer icon "_timerIcon" centred at the box's bottom edge, the edit button
// "_editButton" over its top-left quarter, the feedback bar and the confirm-action bar.
//
// Layout (Update, size and screen changes, hide and disable changes): the box is a
// square of side s centred at the top of the tile: s = W (minus the caption's height for
// a tab-bar map icon), or H minus the caption's height when the tile is wider than tall;
// an icon-style tile has no caption and its box fills the width (the height when wider
// than tall). A tab-bar map icon widens to fit its caption, a main-bar map icon grows to
// hold box and caption; a size this widget sets itself lays it out once more without
// resizing again. The picture fills the middle 70 % of the box.
//
// Hidden: the tile, box and timer icon draw nothing. Disabled: the tile and its children
// are drawn with the disabled transparency 1 - (1 - t) x disableFactor of the holder's own
// transparency t (kept apart from the drawn one, so layouts do not dim it further), and
// the tile takes no touches.
//
// The blink ("co_Blink" on the component): every 0.04 s the box's alpha drops by 10 as a
// byte from the colour it had at the start (245, 235, ..., 5, 251, ...; an alpha of 0
// counts as 255); the value false stops it and makes the box opaque in its tint.
//
// Built by onAwake from its component (kplGui3dTavIconPro); main thread only.
#include "engine/Color32.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <memory>
#include <optional>

namespace engine {
class Component;
}
class kplGui3dMesh;
class kplIGui3dImageProController;
class kplIGui3dMesh;

class kplGui3dTavIconProController final : public kplIGui3dTavIconProController {
public:
    // The name the blink runs under on the widget's component.
    static constexpr const char* kBlinkRoutine = "co_Blink";

    kplGui3dTavIconProController();
    ~kplGui3dTavIconProController() override;
    kplGui3dTavIconProController(const kplGui3dTavIconProController&) = delete;
    kplGui3dTavIconProController& operator=(const kplGui3dTavIconProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();
    // The component was enabled: the blink restarts while the value is true and the box
    // is active, else every routine stops.
    void onEnable();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    // kplIGui3dTavIconProController
    std::shared_ptr<IconModel> icon() const override { return m_icon; }
    void set_icon(std::shared_ptr<IconModel> icon) override;
    kplIGui3dButtonProController* content() const override { return m_iconLetterBox.get(); }
    int iconID() const override { return m_iconID; }
    void set_iconID(int id) override { m_iconID = id; }
    void setIconState(bool isActive) override;
    bool isSelectable() const override { return m_isSelectable; }
    void set_isSelectable(bool v) override { m_isSelectable = v; }
    void SetValue(bool newValue) override;
    bool GetValue() const override { return m_scenarioState; }
    kplIGui3dButtonProController* scenario() const override { return m_iconLetterBox.get(); }
    bool isScenario() const override { return m_isScenario; }
    void set_isScenario(bool v) override { m_isScenario = v; }
    bool isTimed() const override;
    void set_isTimed(bool v) override;
    bool isEditable() const override;
    void set_isEditable(bool v) override;
    float fontSize() const override { return m_fontSize; }
    void set_fontSize(float size) override { m_fontSize = size; }
    bool isLogoutIcon() const override { return m_isLogoutIcon; }
    void set_isLogoutIcon(bool v) override { m_isLogoutIcon = v; }
    bool isTabBarMapIcon() const override { return m_isTabBarMapIcon; }
    void set_isTabBarMapIcon(bool v) override { m_isTabBarMapIcon = v; }
    bool isMainBarMapIcon() const override { return m_isMainBarMapIcon; }
    void set_isMainBarMapIcon(bool v) override { m_isMainBarMapIcon = v; }
    bool withoutBackgroud() const override { return m_withoutBackgroud; }
    void set_withoutBackgroud(bool v) override { m_withoutBackgroud = v; }
    bool withoutText() const override { return m_withoutText; }
    void set_withoutText(bool v) override { m_withoutText = v; }
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool v) override;
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool v) override;
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool v) override { m_isTimerMode = v; }
    bool isAddButton() const override { return m_isAddButton; }
    void set_isAddButton(bool v) override;
    bool boldText() const override { return m_boldText; }
    void set_boldText(bool v) override { m_boldText = v; }
    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool v) override;
    engine::Vector2 iconScale() const override;
    void set_iconScale(engine::Vector2 scale) override;
    kplGui3dTavIconProEventOptions& onOptionsCallback() override { return m_onOptionsCallback; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    kplGui3dTavIconProEvent& onValueChange() override { return m_onValueChange; }
    bool isConfirmActionBarVisible() const override;
    void set_isConfirmActionBarVisible(bool v) override;
    float contentHeight() const override;
    float captionSize() const override;
    void set_captionCeiling(float size) override { m_captionCeiling = size; }

    // The layout.
    void update_presentation();
    void place_badges(float square);
    // How far below the tile's top the shown caption's letters begin, in the tile's own
    // units (0 without a shown caption).
    float caption_ink_top() const;
    void raise_caption(kplIGui3dMeshText& label, float width);
    // The blink manager: the value true (re)starts the blink, false stops it, opaque.
    void co_Manager();
    engine::Routine co_Blink();

    // The parts, for the library's own code and tests.
    kplIGui3dMesh* iconMesh() const;
    void read_on_bar();
    kplGui3dMesh* timerIcon() const { return m_timerIcon.get(); }
    kplGui3dMesh* feedbackBar() const { return m_feedbackBar.get(); }
    kplGui3dMesh* confirmActionBar() const { return m_confirmActionBar.get(); }
    kplIGui3dImageProController* editButton() const { return m_editButton.get(); }
    // The transparency the holder gave the tile (the drawn one may be dimmed).
    float holderTransparency() const { return m_transparency; }

private:
    void show_look(bool selected);
    void show_tint(bool selected);
    void show_edit_picture(bool pressed);
    bool state_flag() const { return m_isScenario ? m_scenarioState : m_iconState; }
    float drawn_transparency() const;
    void set_tile_transparency(float t);
    void apply_transparency(float t);
    void on_transparency(float t);
    void on_layer(int layer);
    void on_down();
    void on_up();
    void on_lost_click();
    void on_clicked();
    void on_edit_clicked();

    engine::Component* m_behaviour = nullptr;
    kplGui3dButtonProController m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_iconLetterBox;
    kplControllerRef<kplIGui3dImageProController> m_editButton;
    std::unique_ptr<kplGui3dMesh> m_timerIcon;
    std::unique_ptr<kplGui3dMesh> m_feedbackBar;
    std::unique_ptr<kplGui3dMesh> m_confirmActionBar;
    kplGui3dTavIconProEventOptions m_onOptionsCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavIconProEvent m_onValueChange;
    std::shared_ptr<IconModel> m_icon;
    bool m_iconState = false;
    // The caption's and the picture's colours while a feedback or confirmation bar covers
    // the tile (they take the nearest that reads on the bar's colour).
    std::optional<engine::Color> m_captionOffBar;
    std::optional<engine::Color> m_pictureOffBar;
    std::optional<engine::Color> m_timerOffBar;
    bool m_isSelectable = true;
    bool m_scenarioState = false;
    bool m_isScenario = false;
    bool m_isTabBarMapIcon = false;
    bool m_isMainBarMapIcon = false;
    bool m_isTimerMode = false;
    bool m_withoutText = false;
    int m_iconID = 0;
    bool m_boldText = false;
    float m_fontSize = -1;
    bool m_isLogoutIcon = false;
    bool m_withoutBackgroud = false;
    float m_captionCeiling = 0;
    bool m_isHide = false;
    bool m_isDisable = false;
    bool m_isAddButton = false;
    float m_zHeight = 0;
    float m_transparency = 0;
    bool m_settingTransparency = false;
    bool m_resizing = false;
    // The caption's size before it was raised to the readable one, and the raised size
    // (-1: not raised).
    float m_ownCaptionSize = -1;
    float m_raisedCaptionSize = -1;
};
