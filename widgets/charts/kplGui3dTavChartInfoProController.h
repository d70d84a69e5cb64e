#pragma once
// kplGui3dTavChartInfoProController: the legend box the chart panel shows next to its time line. Its
// item (a panel button whose look never changes) draws the skin's background A; a one-pixel frame in
// the skin's text colour lies inside its rectangle; the rows (info colour text rows made by the
// widget factory, named by their names) share the box's height equally from the top down, their
// backgrounds alternating A, B, A, … from the first row after creation or after RemoveAllRow. The
// name and value of every row take one font size, set by the layout from the row's size.
//
// Built by onAwake (from its shell, kplGui3dTavChartInfoPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/charts/kplIGui3dTavChartInfoProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dMeshBorder;
class kplIGui3dTavRowInfoColorTextProController;

class kplGui3dTavChartInfoProController final : public kplIGui3dTavChartInfoProController {
public:
    kplGui3dTavChartInfoProController();
    ~kplGui3dTavChartInfoProController() override;
    kplGui3dTavChartInfoProController(const kplGui3dTavChartInfoProController&) = delete;
    kplGui3dTavChartInfoProController& operator=(const kplGui3dTavChartInfoProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the base button; the rows and the frame go with the box's object.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void addRow(const std::string& chartName, const engine::Color& chartColor, const std::string& chartValue,
                const engine::Color& chartValueColor) override;
    void RemoveAllRow() override;

    // The base button's text (empty after creation).
    std::string label() const;
    void set_label(const std::string& value);

    // For the library's own code and tests.
    const std::vector<kplControllerRef<kplIGui3dTavRowInfoColorTextProController>>& items() const { return m_items; }
    bool backgroundA() const { return m_backgroundA; }
    kplGui3dMeshBorder* border() const { return m_border.get(); }

private:
    void update_presentation();
    void on_layer_changed(int layer);
    void on_transparency_changed(float t);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    std::vector<kplControllerRef<kplIGui3dTavRowInfoColorTextProController>> m_items;
    std::unique_ptr<kplGui3dMeshBorder> m_border;
    bool m_backgroundA = true;
    bool m_growing = false;
    float m_zHeight = 0;
};
