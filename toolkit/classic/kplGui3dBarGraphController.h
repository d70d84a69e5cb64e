#pragma once
// kplGui3dBarGraphController: the classic bar graph. The item draws nothing; the label
// (classic font colour, 0.01 in front) and the bar-graph mesh (classic background
// colour, the widget's size, 0.02 in front; 20 square bars in a row until the owner
// rebuilds it) are its parts.
//
// Layout (Update, size changes, creation): the label fills the widget, hanging from the
// bottom centre in the circle look with the classic font size times twice the widget's
// width, else from the middle left with its font size as it is; the bars take the
// widget's size; then they are lit. A screen change lays out the label only.
//
// Lighting hands (value - min) / (max - min) to the mesh, which holds it to 0..1: a
// value below min lights none, one above max all. A range without width, or a place
// that is no number, lights none; an infinite place lights none or all.
//
// Built by onAwake (from its shell, kplGui3dBarGraph); main thread only.
#include "toolkit/classic/kplIGui3dBarGraphController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshBarGraph;
class kplGui3dMeshText;

class kplGui3dBarGraphController final : public kplIGui3dBarGraphController {
public:
    kplGui3dBarGraphController();
    ~kplGui3dBarGraphController() override;
    kplGui3dBarGraphController(const kplGui3dBarGraphController&) = delete;
    kplGui3dBarGraphController& operator=(const kplGui3dBarGraphController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the bars, the label and the item.
    void onDestroy();

    kplIGui3dMeshBarGraph* meshBarGraph() const override;
    float min() const override { return m_min; }
    void set_min(float value) override { m_min = value; }
    float max() const override { return m_max; }
    void set_max(float value) override { m_max = value; }
    float value() const override { return m_value; }
    void set_value(float value) override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    // The place of `value` on the bars: 0 for a range without width or a place that is
    // no number, 0 or 1 for an infinite one, else (value - min) / (max - min).
    static float Position(float value, float min, float max);

private:
    void update_presentation();
    void update_value();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshBarGraph> m_barGraphItem;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};
