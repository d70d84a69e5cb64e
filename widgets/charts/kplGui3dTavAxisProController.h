#pragma once
// kplGui3dTavAxisProController: the frame of the chart panel's plot. Its item (a panel button that
// draws nothing) covers the widget; the plot area takes its right 0.8 of the width and its top 0.9 of
// the height, the value labels the left fifth and the x labels the bottom tenth. Geometry does not
// come from here: every redraw asks the chart description model for a fresh axis (ChartAxisModel) and
// draws its segments with two mixed-line meshes (grid lines, axis lines) and its labels as text
// meshes "_textMesh_<text>" placed on the widget.
//
// An x label that would touch the one before it is left out (a narrow plot shows every other hour),
// and the title is lifted clear of the plot's top edge. Nothing is drawn while the range is empty
// (min equal to max). Main thread only.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "widgets/charts/kplIGui3dTavAxisProController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dMeshChart;
class kplGui3dMeshText;

class kplGui3dTavAxisProController final : public kplIGui3dTavAxisProController {
public:
    kplGui3dTavAxisProController();
    ~kplGui3dTavAxisProController() override;
    kplGui3dTavAxisProController(const kplGui3dTavAxisProController&) = delete;
    kplGui3dTavAxisProController& operator=(const kplGui3dTavAxisProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases every label, both meshes and the base button.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void SetMinMax(double min, double max) override;
    void DrawLines(float zoomMin, float zoomMax, const platform::DateTime& date) override;
    engine::Vector2 scaleAxis() const override { return {m_scaleX, m_scaleY}; }
    float xLabelsDepth() const override { return m_xLabelsDepth; }
    void SetData(const std::string& name, const std::optional<std::string>& charttype, double min, double max,
                 const std::string& text_rgba, const std::string& grid_rgba, const std::string& axis_rgba,
                 float zHeightAxis) override;
    float Min() const override { return static_cast<float>(m_min); }
    float Max() const override { return static_cast<float>(m_max); }
    bool IsMapStyle() const override { return m_isMapStyle; }
    void set_IsMapStyle(bool value) override { m_isMapStyle = value; }
    Assets::vn::Extension::EAxisXType AxisType() const override { return m_axisType; }
    void set_AxisType(Assets::vn::Extension::EAxisXType value) override { m_axisType = value; }
    platform::DateTime Date() const override { return m_date; }
    void set_Date(const platform::DateTime& value) override { m_date = value; }

    // The base button's text (stays empty).
    std::string label() const;
    void set_label(const std::string& value);

    // The label size: the widget's width shared by the kind's label count, halved; in map style at
    // most a tenth of the row height, times the widget's world scale in x. Never drawn under the
    // readable size at the widget's scale.
    float fontSizeText() const;
    // The title drawn for a series name "unit|caption": "caption (unit)"; a name without "|"
    // as it is, one with an empty part as the other part.
    static std::string TitleText(const std::string& name);

    // What is drawn, for the library's own code and tests.
    const std::vector<std::unique_ptr<kplGui3dMeshText>>& textsChart() const { return m_textsChart; }
    const std::vector<engine::Vector3>& linesPointsGrid() const { return *m_linesPointsGrid; }
    const std::vector<engine::Vector3>& linesPointsAxis() const { return *m_linesPointsAxis; }
    const std::vector<engine::Color>& linesColorsGrid() const { return *m_linesColorsGrid; }
    float zoomMin() const { return m_zoomMin; }
    float zoomMax() const { return m_zoomMax; }
    kplGui3dMeshChart* linesGrid() const { return m_linesGrid.get(); }
    kplGui3dMeshChart* linesAxis() const { return m_linesAxis.get(); }

private:
    void update_presentation();
    void on_layer_changed(int layer);
    void on_transparency_changed(float t);
    void destroy_labels();
    std::unique_ptr<kplGui3dMeshChart> make_mesh(const char* name);

    std::unique_ptr<kplGui3dButtonProController> m_baseItem;
    std::unique_ptr<kplGui3dMeshChart> m_linesGrid;
    std::unique_ptr<kplGui3dMeshChart> m_linesAxis;
    std::shared_ptr<std::vector<engine::Vector3>> m_linesPointsGrid = std::make_shared<std::vector<engine::Vector3>>();
    std::shared_ptr<std::vector<engine::Color>> m_linesColorsGrid = std::make_shared<std::vector<engine::Color>>();
    std::shared_ptr<std::vector<engine::Vector3>> m_linesPointsAxis = std::make_shared<std::vector<engine::Vector3>>();
    std::shared_ptr<std::vector<engine::Color>> m_linesColorsAxis = std::make_shared<std::vector<engine::Color>>();
    std::vector<std::unique_ptr<kplGui3dMeshText>> m_textsChart;
    std::string m_name;
    double m_min = 0;
    double m_max = 0;
    std::string m_text_rgba = "FFFFFFFF";
    std::string m_grid_rgba = "FFFFFFFF";
    std::string m_axis_rgba = "FFFFFFFF";
    Assets::vn::Extension::EAxisXType m_axisType = Assets::vn::Extension::EAxisXType::Unknown;
    platform::DateTime m_date;
    float m_zoomMin = 0;
    float m_zoomMax = 1;
    float m_scaleX = 0.8f;
    float m_scaleY = 0.9f;
    float m_zHeightAxis = -0.001f;
    bool m_isMapStyle = false;
    float m_zHeight = 0;
    float m_xLabelsDepth = 0;
};
