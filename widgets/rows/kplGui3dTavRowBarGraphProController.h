#pragma once
// kplGui3dTavRowBarGraphProController: the bar-graph row (see
// kplIGui3dTavRowBarGraphProController) on its base row. onAwake builds the base row, the
// graph (a toolkit bar graph, its own text empty, under the row item at depth -0.001)
// and the value text ("_textValue", no background, anchored middle right, no overflow).
//
// Layout, by the row item's visual style (W x H the row, R the row height):
// - IconStyle: the graph covers the tile (its bars at scale 1) and the value text is
//   inactive.
// - RowStyle: the value text is 1.2 component widths by R at the right end; the graph,
//   H / 1.5 high and W / 2 - text width - 8 pixels wide (Circle: a square of the row's
//   smaller side), stands just left of it, or R / 2 from the right edge with hideText;
//   the label yields both widths.
// - SummaryStyle: graph and text stay where they are.
// In every style the bars take the graph's size, then the hidden and disabled looks
// apply and the base row lays itself out.
//
// Hidden: neither bars nor value text are drawn. Disabled: graph and value text take the
// transparency 1 - (1 - t) x the skin's disableFactor (t the row item's) and the graph
// takes no taps.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"

#include <string_view>

namespace engine {
class Component;
}

class kplIGui3dMeshBarGraph;

class kplGui3dTavRowBarGraphProController final : public kplIGui3dTavRowBarGraphProController {
public:
    // The most bars a graph is built with; a larger count is logged and held to it.
    static constexpr int kMaxBars = 256;

    kplGui3dTavRowBarGraphProController();
    ~kplGui3dTavRowBarGraphProController() override;
    kplGui3dTavRowBarGraphProController(const kplGui3dTavRowBarGraphProController&) = delete;
    kplGui3dTavRowBarGraphProController& operator=(const kplGui3dTavRowBarGraphProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    // ---- kplIGui3dTavRowBarGraphProController
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    void set_onClickComponentCallback(const kplGui3dTavRowChildComponentProEvent& callback) override {
        m_onClickComponentCallback = callback;
    }
    bool isArrowSubMenuVisible() const override;
    void set_isArrowSubMenuVisible(bool visible) override;
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool value) override { m_isTimerMode = value; }
    bool isDisable() const override { return m_isDisable; }
    void set_isDisable(bool value) override;
    bool isHide() const override { return m_isHide; }
    void set_isHide(bool value) override;
    bool hideText() const override { return m_hideText; }
    void set_hideText(bool value) override { m_hideText = value; }
    float min() const override;
    void set_min(float value) override;
    float max() const override;
    void set_max(float value) override;
    float value() const override;
    void set_value(float value) override;
    void SetMeshBarGraph(EBarGraphVisual eGfxType, EBarGraphOrientation eOrientationType, int nBar, engine::Color32 a,
                         engine::Color32 b, engine::Color32 c, engine::Color32 d) override;
    void SetTextValue(const std::string& value) override;

    // Outside the interface.
    bool isFeedbackBarVisible() const;
    void set_isFeedbackBarVisible(bool visible);
    // The graph and the value text (none before onAwake or after their objects went).
    kplIGui3dBarGraphProController* barGraph() const { return m_barGraph.get(); }
    kplIGui3dTextProController* textValue() const { return m_textValue.get(); }

    // The colour of bar `index` of `count` on the scale a, b, b, c, c, d at the stops
    // 0, 0.3, 0.3, 0.8, 0.8, 1 (a single bar takes d).
    static engine::Color BarColor(int index, int count, engine::Color32 a, engine::Color32 b, engine::Color32 c,
                                  engine::Color32 d);
    // The value text's font class and extra scale: at most 10 code points large at 0.8,
    // more small at 1.
    static bool IsLargeText(std::string_view text);

private:
    void update_presentation();
    // The value's font size of its class (large up to ten characters) in a box of `box`.
    float class_font_size(const engine::Vector3& box) const;
    void apply_font_size();
    void apply_hide_disable();
    float part_transparency(float t) const;
    void on_layer_changed(int layer);
    void on_transparency_changed(float t);

    kplGui3dTavRowProController m_baseItem;
    kplControllerRef<kplIGui3dBarGraphProController> m_barGraph;
    kplControllerRef<kplIGui3dTextProController> m_textValue;
    bool m_isDisable = false;
    bool m_isHide = false;
    bool m_hideText = false;
    bool m_isTimerMode = false;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    float m_zHeight = 0;
};
