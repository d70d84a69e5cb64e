#pragma once
// kplGui3dChartContent: what the two chart views (kplGui3dChartProController and the
// classic kplGui3dChartController) share: the series, one chart mesh each on its own
// child object of the content's parent, at depth -(0.02 + 0.001 i) for series i; the
// labels in front of the last series; placing both inside a W x H item (origin top-left,
// y up); the current series' values as the views show them; and building them from a
// chart document.
//
// A series mesh is created white (its tint) and keeps its tint, kind and data across
// documents until a document gives it new ones: a series of unknown kind keeps what its
// mesh drew before.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/charts/kplGui3dChartDocument.h"
#include "toolkit/charts/kplGui3dMeshChart.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class kplGui3dMeshText;

class kplGui3dChartContent {
public:
    // One series.
    struct ChartData {
        std::unique_ptr<kplGui3dMeshChart> mesh;
        EChartOrientation eOrientation = EChartOrientation::Horizontal;
        std::string name;
        float scale = 1;
        float min = 0;
        float max = 1;
    };
    // One label: its place as fractions of the chart area (x, y, 0) and its turn in
    // degrees about its own axes.
    struct ChartTextData {
        engine::Vector3 position;
        engine::Vector3 rotation;
        std::unique_ptr<kplGui3dMeshText> text;
    };

    // stencil 1: series and labels drawn only inside the stencil mask; 0: plain.
    explicit kplGui3dChartContent(int stencil);
    ~kplGui3dChartContent();
    kplGui3dChartContent(const kplGui3dChartContent&) = delete;
    kplGui3dChartContent& operator=(const kplGui3dChartContent&) = delete;

    // The object the series and labels hang under, and the layer they take.
    void Init(engine::SceneObject* parent, std::function<int()> layer);
    // Terminates every series and destroys the labels; the lists are empty afterwards.
    void Term();

    int stencil() const { return m_stencil; }
    const std::vector<ChartData>& charts() const { return m_charts; }
    const std::vector<ChartTextData>& texts() const { return m_texts; }
    int currentChart() const { return m_currentChart; }
    // The current series; none only after Term.
    ChartData* current();
    const ChartData* current() const;

    // The current series' mesh and values; without one none, horizontal, scale 1, min 0,
    // max 1 (the setters then do nothing). The scale is kept within 0..1.
    kplIGui3dMeshChart* currentMesh() const;
    EChartOrientation orientation() const;
    void set_orientation(EChartOrientation o);
    float scale() const;
    void set_scale(float s);
    float min() const;
    void set_min(float v);
    float max() const;
    void set_max(float v);
    // Every series and label onto `layer`.
    void MoveToLayer(int layer);

    // Below 2 counts as 1; new series are made, surplus ones terminated; the current
    // series becomes the first.
    void SetChartsCount(int count);
    // 0 the first; at or beyond the count the last.
    void SetCurrentChart(int id);
    void ClearText();
    // `anchor` 0..8 (upper left to lower right), `style` 0..3 (normal, bold, italic,
    // both); fontSize above 0: that many points, 17 the default size.
    void AddText(const std::string& strText, const engine::Vector3& position, const engine::Color& color,
                 const engine::Vector3& rotation, int anchor, int style, int fontSize);

    // Places the series and labels in an item of `size`; returns the labels' depth.
    float Layout(const engine::Vector3& size);

    // Builds the labels and series of a read document, in its reading order:
    // `background` takes each series' background colour. The views differ in how a
    // series' colour reaches its mesh (EFlavour). A view lays out afterwards and, for a
    // document that did not come through whole, goes to its empty state.
    void Build(const kplGui3dChartDocument::Result& doc, kplGui3dChartDocument::EFlavour flavour,
               const std::function<void(const engine::Color&)>& background);
    // One series; no data and one series left, its mesh empty and rebuilt.
    void Empty();
    // Clears the labels, reads `json` with `options` and builds it; true when the document
    // came through whole. Otherwise the view goes empty (Empty, `background` given a clear
    // colour), and a rejection not yet logged is logged as "<view>: chart document
    // rejected: <error>". The view lays out afterwards either way.
    bool Load(const std::string& json, const kplGui3dChartDocument::Options& options, const std::string& view,
              const std::function<void(const engine::Color&)>& background);

private:
    void build_series(ChartData& c, const kplGui3dChartDocument::Series& s, kplGui3dChartDocument::EFlavour flavour);

    int m_stencil;
    engine::Handle<engine::SceneObject> m_parent;
    std::function<int()> m_layer;
    std::vector<ChartData> m_charts;
    std::vector<ChartTextData> m_texts;
    int m_currentChart = 0;
};
