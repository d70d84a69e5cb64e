#pragma once
// kplGui3dChartController: the classic chart, the older toolkit generation's twin of
// kplGui3dChartProController without stencil, container, pan or zoom: the series
// meshes and labels (kplGui3dChartContent) hang under the item's own object, the text
// item stays at depth -0.01. A document is read the classic way (an unknown "type" is
// read as "column", "rgba" is required on the line kinds, "bars" is optional and
// without it the series keeps its bars); a series' colour goes into the mesh data and
// the mesh tint stays white.
#include "toolkit/charts/kplGui3dChartContent.h"
#include "toolkit/charts/kplIGui3dChartController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dChartController final : public kplIGui3dChartController {
public:
    kplGui3dChartController();
    ~kplGui3dChartController() override;
    kplGui3dChartController(const kplGui3dChartController&) = delete;
    kplGui3dChartController& operator=(const kplGui3dChartController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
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
    void SetChartsCount(int count) override;
    void SetCurrentChart(int id) override;
    void ClearText() override;
    void AddText(const std::string& strText, const engine::Vector3& position, const engine::Color& color,
                 const engine::Vector3& rotation, int anchor, int style, int fontSize) override;
    void BuildFromJsonData(const std::string& strJsonData) override;

    // The sample document (the same as the pan-and-zoom chart's).
    static std::string BuildDemoJson();

    const kplGui3dChartContent& content() const { return m_content; }

private:
    void update_presentation();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplGui3dChartContent m_content{0};
};
