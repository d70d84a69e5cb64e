#pragma once
// kplGui3dUIChartProController: a chart that is to draw datasets through a graph object of the
// engine's interface layer on a canvas. It stands on the panels' canvas widget (item, canvas and
// label), prepares the line, area and point materials of each dataset (copies of the skin's chart
// materials with the gradient colours "_ColorFrom" and "_ColorTo" set) and, on CreateChart, the graph
// object "ui.graphGO" stretched over the canvas. It draws nothing: no operation hands datasets to it.
//
// Built by onAwake (from its shell, kplGui3dUIChartPro); main thread only.
#include "engine/Handle.h"
#include "widgets/charts/kplIGui3dUIChartProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Material;
class RectTransform;
class SceneObject;
} // namespace engine

class kplGui3dCanvasProController;

class kplGui3dUIChartProController final : public kplIGui3dUIChartProController {
public:
    kplGui3dUIChartProController();
    ~kplGui3dUIChartProController() override;
    kplGui3dUIChartProController(const kplGui3dUIChartProController&) = delete;
    kplGui3dUIChartProController& operator=(const kplGui3dUIChartProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys every material of the three lists, then releases the canvas widget.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    // Adds the three materials of one dataset and logs "ADD DATASET"; name and isCurve have no effect.
    void AddDataset(const std::string& name, bool isCurve);
    // The graph object "ui.graphGO" under the canvas, on the item's layer, stretched over it.
    void CreateChart();
    // Destroys a material; a failure is logged and ignored.
    static void DestroyMaterial(const std::shared_ptr<engine::Material>& material);

    const std::vector<std::shared_ptr<engine::Material>>& lineMaterials() const { return m_lineMaterials; }
    const std::vector<std::shared_ptr<engine::Material>>& innerMaterials() const { return m_innerMaterials; }
    const std::vector<std::shared_ptr<engine::Material>>& pointMaterials() const { return m_pointMaterials; }
    engine::SceneObject* graphGO() const;
    engine::RectTransform* graphRectTransform() const;
    kplGui3dCanvasProController& baseItem() const { return *m_baseItem; }

private:
    void on_layer_changed(int layer);

    std::unique_ptr<kplGui3dCanvasProController> m_baseItem;
    engine::Handle<engine::SceneObject> m_graphGO;
    engine::Handle<engine::RectTransform> m_graphRectTransform;
    std::vector<std::shared_ptr<engine::Material>> m_lineMaterials;
    std::vector<std::shared_ptr<engine::Material>> m_innerMaterials;
    std::vector<std::shared_ptr<engine::Material>> m_pointMaterials;
    float m_zHeight = 0;
};
