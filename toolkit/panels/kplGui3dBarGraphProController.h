#pragma once
// kplGui3dBarGraphProController: the bar graph of the panels. A value within [min, max]
// becomes a place from 0 to 1 on the bar-graph mesh ("_barGraphItem", white, 0.02 in
// front of the item), which draws the bars below it strong and the rest faint; the text
// ("_textItem", 0.01 in front) is the owner's. The item draws no background. Layout
// centres the bars in the item; the Circle look centres the text over them with a font
// size from the item's width, every other look puts it middle-left.
//
// A value the range cannot place lights no bar: a range without width (min equal to
// max) or a value that is not a number; an infinite place counts as the nearer end.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshBarGraph;
class kplGui3dMeshText;

class kplGui3dBarGraphProController final : public kplIGui3dBarGraphProController {
public:
    kplGui3dBarGraphProController();
    ~kplGui3dBarGraphProController() override;
    kplGui3dBarGraphProController(const kplGui3dBarGraphProController&) = delete;
    kplGui3dBarGraphProController& operator=(const kplGui3dBarGraphProController&) = delete;

    // Builds the control and lays it out once on the item's size.
    void onAwake(engine::Component* behaviour);
    // Terminates the bar mesh, the text and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    kplIGui3dMeshBarGraph* meshBarGraph() const override;
    float min() const override { return m_min; }
    void set_min(float min) override { m_min = min; }
    float max() const override { return m_max; }
    void set_max(float max) override { m_max = max; }
    float value() const override { return m_value; }
    void set_value(float value) override;

    // The mesh as its own class (the number of lit bars and the like).
    kplGui3dMeshBarGraph* barGraph() const { return m_barGraphItem.get(); }
    // The place `value` takes in [min, max] as handed to the mesh (which holds it to
    // 0..1): 0 without a range or for a value that is not a number, 0 or 1 for an
    // infinite place, never infinite or not a number.
    static float Position(float value, float min, float max);

private:
    void update_presentation();
    void update_value();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshBarGraph> m_barGraphItem;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};
