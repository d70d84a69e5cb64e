#pragma once
// kplGui3dLineBorderProController: the line border of the panels: the outline of a
// rectangle of the item's size, its masked corners rounded, drawn by a line mesh
// ("_lines") 0.001 in front of the item in the skin's line colour. The item draws
// nothing and takes no pointer events, so taps reach what lies behind. The label is
// empty unless the owner fills it. The outline is computed only by Update (and on size
// and screen changes).
#include "engine/Handle.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshChart;
class kplGui3dMeshText;

class kplGui3dLineBorderProController final : public kplIGui3dLineBorderProController {
public:
    kplGui3dLineBorderProController();
    ~kplGui3dLineBorderProController() override;
    kplGui3dLineBorderProController(const kplGui3dLineBorderProController&) = delete;
    kplGui3dLineBorderProController& operator=(const kplGui3dLineBorderProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the line mesh, the label and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    float radius() const override { return m_radius; }
    void set_radius(float radius) override { m_radius = radius; }
    int steps() const override { return m_steps; }
    void set_steps(int steps) override { m_steps = steps; }
    int cornersMask() const override { return m_cornersMask; }
    void set_cornersMask(int mask) override { m_cornersMask = mask; }
    engine::Color32 lineColor() const override;
    void set_lineColor(const engine::Color32& color) override;

    // The line mesh and the outline of the last layout (none before the first).
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    const kplChartArray<engine::Vector3>& linesPoints() const { return m_linesPoints; }
    const kplChartArray<engine::Color>& linesColors() const { return m_linesColors; }

private:
    void update_presentation();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    kplChartArray<engine::Vector3> m_linesPoints;
    kplChartArray<engine::Color> m_linesColors;
    float m_radius = 0.03f;
    int m_steps = 4;
    int m_cornersMask = 15;
};
