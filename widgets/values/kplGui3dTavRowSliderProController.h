#pragma once
// kplGui3dTavRowSliderProController: the slider row (see kplIGui3dTavRowSliderProController):
// a value row (kplGui3dTavValueRow) with the toolkit slider "oSlider" and the value text
// "_sliderValue".
//
// Row style: the slider over the right half of the row, centred vertically (mirrored,
// filling from its right end, when isRightToLeft); the label is shortened by its offset
// and the slider's width. Icon style: the value text covers the tile, showing the node's
// icon on map scenes and elsewhere the value rounded to `digits` (half to even) with "."
// and the suffix. Summary style (the open strip, three tiles wide): the slider over the
// whole item, in a square cell (an embedded forced-timer value) at half its height,
// centred; the value text is not shown. Any
// layout while the strip is open closes it and gives the tile back its size and place, as
// a tap outside does.
//
// Main thread only.
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <string>

class kplIGui3dSliderProController;
class kplIGui3dTextProController;

class kplGui3dTavRowSliderProController final : public kplIGui3dTavRowSliderProController {
public:
    kplGui3dTavRowSliderProController();
    ~kplGui3dTavRowSliderProController() override;
    kplGui3dTavRowSliderProController(const kplGui3dTavRowSliderProController&) = delete;
    kplGui3dTavRowSliderProController& operator=(const kplGui3dTavRowSliderProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open pad (its handlers first) and an open strip's overlay, and ends the
    // base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override;
    bool isRightToLeft() const override { return m_isRightToLeft; }
    void set_isRightToLeft(bool value) override;
    kplGui3dTavRowSliderProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowSliderProEvent& onSliderUpCallback() override { return m_onSliderUpCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    void SetIcon(std::optional<IconModel> icon) override;
    void DisableAllInteraction(bool value) override;
    std::string suffix() const override { return m_suffix; }
    void set_suffix(const std::string& value) override { m_suffix = value; }
    int digits() const override { return m_digits; }
    void set_digits(int value) override { m_digits = value; }
    float min() const override;
    void set_min(float value) override;
    float max() const override;
    void set_max(float value) override;
    float step() const override;
    void set_step(float value) override;
    float value() const override;
    float zHeigthNumericPad() const override { return m_zHeigthNumericPad; }
    void set_zHeigthNumericPad(float value) override;
    void SetValue(float value) override;

    // ---- for the component and tests
    kplGui3dTavValueRow& valueRow() { return m_row; }
    kplIGui3dSliderProController* slider() const { return oSlider.get(); }
    kplIGui3dTextProController* sliderValue() const { return m_sliderValue.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_row.numericPad(); }
    bool editMode() const { return m_row.sliderStripOpen(); }
    // The value text of the icon style: the value rounded to `digits` (half to even) and
    // the suffix.
    std::string value_text() const;
    void update_presentation();

private:
    void on_row_clicked();
    void on_row_long_down();
    void on_handle_long_down();
    void open_numeric_pad();
    void follow_value();
    void on_release();
    void on_slider_tap();
    void layout_icon(float W, float H);
    void layout_row(float W, float H);
    void layout_summary(float W, float H);
    void set_handle_interaction();

    std::optional<IconModel> sliderIcon;
    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dTextProController> m_sliderValue;
    kplControllerRef<kplIGui3dSliderProController> oSlider;
    float m_zHeigthNumericPad = -0.2f;
    std::string m_suffix;
    int m_digits = 0;
    float m_zHeight = 0;
    kplGui3dTavRowSliderProEvent m_onValueChangeCallback;
    kplGui3dTavRowSliderProEvent m_onSliderUpCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    bool m_isRightToLeft = false;
};
