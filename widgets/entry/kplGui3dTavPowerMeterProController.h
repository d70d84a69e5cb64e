#pragma once
// kplGui3dTavPowerMeterProController: the power-meter row (see
// kplIGui3dTavPowerMeterProController) on its base row. onAwake builds the base row
// (label anchored middle left, mesh texture size (1, 2)) and, under the row item, the
// power and energy chart buttons "_powerChart" and "_energyChart" (their looks frozen),
// the texts "_powerText" (wrapping at spaces) and "_energyText" (cut), both without
// background in the skin's text colour, and the bar graph: 50 ring segments over 270
// degrees from the lower left, unlit at alpha 0.1 and lit at 1, coloured blue, green,
// yellow and red along the ring.
//
// Layout by the row item's visual style (W x H the row, R the row height):
// - IconStyle: the gauge fills 0.9 of the tile, centred; the chart buttons are squares of
//   a quarter of the smaller side side by side in the ring's opening at the bottom centre
//   at half alpha; the power text over the energy text inside the ring.
// - RowStyle, SummaryStyle: the chart buttons are squares of half the smaller side at the
//   right edge, power on top; each text takes the half width beside its button (or, with
//   the button hidden, the half width at the right edge a third of a row in); the gauge is
//   off and the label yields the power text's and button's widths.
// Hidden: none of the five parts is drawn or takes taps; disabled: they take no taps and
// the transparency 1 - (1 - t) x disableFactor at once (t the row item's). Built by
// onAwake from its component (kplGui3dTavPowerMeterPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/entry/kplIGui3dTavPowerMeterProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"

namespace engine {
class Component;
}

class kplGui3dTavPowerMeterProController final : public kplIGui3dTavPowerMeterProController {
public:
    static constexpr int kSegments = 50;

    kplGui3dTavPowerMeterProController();
    ~kplGui3dTavPowerMeterProController() override;
    kplGui3dTavPowerMeterProController(const kplGui3dTavPowerMeterProController&) = delete;
    kplGui3dTavPowerMeterProController& operator=(const kplGui3dTavPowerMeterProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    float maxValue() const override { return m_maxValue; }
    void set_maxValue(float value) override;
    void setIcons(const IconModel& energyIcon, const IconModel& powerIcon) override;
    void setEnergyValue(const std::string& text) override;
    void setPowerValue(const std::string& text) override;
    void setChartButtons(bool isPowerButtonVisible, bool isEnergyButtonVisible) override;
    void setPowerValue(float value) override;
    kplGui3dTavPowerMeterProEvent& onPowerChartClick() override { return m_onPowerChartClick; }
    kplGui3dTavPowerMeterProEvent& onEnergyChartClick() override { return m_onEnergyChartClick; }

    // The parts, for tests.
    kplIGui3dTextProController* powerText() const { return m_powerText.get(); }
    kplIGui3dTextProController* energyText() const { return m_energyText.get(); }
    kplIGui3dButtonProController* powerChart() const { return m_powerChart.get(); }
    kplIGui3dButtonProController* energyChart() const { return m_energyChart.get(); }
    kplIGui3dBarGraphProController* barGraph() const { return m_barGraph.get(); }
    // The number of lit segments.
    int litSegments() const;
    void update_presentation();

private:
    void layout_icon(float W, float H);
    bool is_gauge() const; // drawn as the gauge tile (icon style)
    void layout_row(float W, float H, float R);
    void apply_hide_disable();
    // The bar graph's maximum for the row's maxValue (see set_maxValue).
    void apply_max();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dTextProController> m_powerText;
    kplControllerRef<kplIGui3dTextProController> m_energyText;
    kplControllerRef<kplIGui3dButtonProController> m_powerChart;
    kplControllerRef<kplIGui3dButtonProController> m_energyChart;
    kplControllerRef<kplIGui3dBarGraphProController> m_barGraph;
    bool m_isPowerChartVisible = true;
    bool m_isEnergyChartVisible = true;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavPowerMeterProEvent m_onPowerChartClick;
    kplGui3dTavPowerMeterProEvent m_onEnergyChartClick;
    float m_maxValue = 1;
    float m_zHeight = 0;
};
