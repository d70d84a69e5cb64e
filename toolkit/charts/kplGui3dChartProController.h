#pragma once
// kplGui3dChartProController: the pan-and-zoom chart. Under the item's object lie the
// text item ("_textItem", kept in front of everything), "_container" with the series
// meshes and labels (kplGui3dChartContent), and with stencil 1 the mask "_mask", which
// writes stencil 1 over the item's rectangle before anything else is drawn; the item's
// background, the series and the labels then take the stencil-1 materials, so nothing
// shows outside the item while the content is panned or zoomed.
//
// Made manipulable, the item's pointer data drive an image manipulator bound to the
// container: a move sets the container's world x, a transform its x scale and world x;
// vertical movement, vertical scale and rotation are not applied. Each change (and each
// layout) holds the content to at least the full width without a gap at either end and
// tells onManipulationCallback the visible range when it moved.
#include "engine/Handle.h"
#include "toolkit/charts/kplGui3dChartContent.h"
#include "toolkit/charts/kplIGui3dChartProController.h"
#include "toolkit/core/kplImageManipulatorCallbacks.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshText;

class kplGui3dChartProController final : public kplIGui3dChartProController {
public:
    // stencil 0: plain; 1: clipped to the item through the mask.
    explicit kplGui3dChartProController(int stencil);
    ~kplGui3dChartProController() override;
    kplGui3dChartProController(const kplGui3dChartProController&) = delete;
    kplGui3dChartProController& operator=(const kplGui3dChartProController&) = delete;

    // Builds the widget on the component's object: item, text item, container, the
    // pointer handlers, the mask (stencil 1) and one series.
    void onAwake(engine::Component* behaviour);
    // Terminates the series, the item and the mask and destroys the labels.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dMeshChart* meshChart() const override;
    EChartOrientation eOrientation() const override;
    void set_eOrientation(EChartOrientation o) override;
    engine::Color backgroundColor() const override;
    void set_backgroundColor(const engine::Color& c) override;
    float scale() const override;
    void set_scale(float s) override;
    float min() const override;
    void set_min(float v) override;
    float max() const override;
    void set_max(float v) override;
    float minZoom() const override { return m_visibleXmin; }
    float maxZoom() const override { return m_visibleXmax; }
    int chartsCount() const override { return static_cast<int>(m_content.charts().size()); }
    bool doNotBuildMixedLineAndText() const override { return m_doNotBuildMixedLineAndText; }
    void set_doNotBuildMixedLineAndText(bool v) override { m_doNotBuildMixedLineAndText = v; }
    bool isManipulable() const override { return m_isManipulable; }
    void set_isManipulable(bool v) override { m_isManipulable = v; }
    kplGui3dChartProManipulationEvent& onManipulationCallback() override { return m_onManipulationCallback; }
    void ResetManipulator() override;
    std::vector<kplGui3dMeshChartData> GetChartValueAtDelta(float delta) const override;
    void SetChartsCount(int count) override;
    void SetCurrentChart(int id) override;
    void ClearText() override;
    void AddText(const std::string& strText, const engine::Vector3& position, const engine::Color& color,
                 const engine::Vector3& rotation, int anchor, int style, int fontSize) override;
    void BuildFromJsonData(const std::string& strJsonData) override;

    // The sample document: ten labels and five series.
    static std::string BuildDemoJson();

    // For tests: the series and labels, the container, the mask.
    const kplGui3dChartContent& content() const { return m_content; }
    engine::SceneObject* container() const { return m_container.get(); }
    kplGui3dMesh* mask() const { return m_mask.get(); }
    int stencil() const { return m_stencil; }

private:
    void update_presentation();
    void update_xmin_xmax(bool bDispatchEvent);
    void on_move(const engine::Vector3& position);
    void on_transform(const engine::Vector3& scale, const engine::Quaternion& rotation,
                      const engine::Vector3& position);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplImageManipulatorCallbacks m_manipulator;
    bool m_doNotBuildMixedLineAndText = false;
    bool m_isManipulable = false;
    kplGui3dChartProManipulationEvent m_onManipulationCallback;
    engine::Handle<engine::SceneObject> m_container;
    std::unique_ptr<kplGui3dMesh> m_mask;
    engine::Handle<engine::SceneObject> m_maskObject;
    float m_zHeight = 0;
    int m_stencil;
    float m_visibleXmin = 0;
    float m_visibleXmax = 1;
    kplGui3dChartContent m_content;
};
