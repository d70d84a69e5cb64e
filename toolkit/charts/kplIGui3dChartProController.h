#pragma once
// The pan-and-zoom chart's controller: a chart document drawn inside an item, one chart
// mesh per series plus the document's labels over a background colour; made
// manipulable, one finger (or the mouse) pans the content horizontally and two fingers
// (or the mouse's right button) zoom it horizontally, and the visible part of the
// horizontal span is told to onManipulationCallback. The per-series properties address
// the current series (SetCurrentChart). kplGui3dChartProController implements it.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>
#include <vector>

class kplIGui3dChartProController;

// The visible range changed: its left and right end as fractions 0..1 of the full width.
using kplGui3dChartProManipulationEvent =
    kpl::Delegate<void(kplIGui3dChartProController* sender, float min, float max)>;

class kplIGui3dChartProController : public virtual kplIGui3dBaseController {
public:
    // The current series' chart mesh.
    virtual kplIGui3dMeshChart* meshChart() const = 0;
    virtual EChartOrientation eOrientation() const = 0;
    virtual void set_eOrientation(EChartOrientation o) = 0;
    // The colour of the item's background mesh.
    virtual engine::Color backgroundColor() const = 0;
    virtual void set_backgroundColor(const engine::Color& c) = 0;
    // Stored, held to 0..1; the layout does not use it.
    virtual float scale() const = 0;
    virtual void set_scale(float s) = 0;
    // The current series' value range.
    virtual float min() const = 0;
    virtual void set_min(float v) = 0;
    virtual float max() const = 0;
    virtual void set_max(float v) = 0;
    // The visible part of the horizontal span, as fractions of the full width.
    virtual float minZoom() const = 0;
    virtual float maxZoom() const = 0;
    virtual int chartsCount() const = 0;
    // Documents are read without labels and without series other than "column",
    // "arealine" and "line".
    virtual bool doNotBuildMixedLineAndText() const = 0;
    virtual void set_doNotBuildMixedLineAndText(bool v) = 0;
    // Touches on the item pan and zoom the content.
    virtual bool isManipulable() const = 0;
    virtual void set_isManipulable(bool v) = 0;
    virtual kplGui3dChartProManipulationEvent& onManipulationCallback() = 0;
    // The visible range back to 0..1 and the content to its place, untold.
    virtual void ResetManipulator() = 0;
    // The current series' values at the horizontal fraction `delta`; empty without series.
    virtual std::vector<kplGui3dMeshChartData> GetChartValueAtDelta(float delta) const = 0;
    // Below 2 counts as 1; the current series becomes the first.
    virtual void SetChartsCount(int count) = 0;
    // 0 the first; at or beyond the count the last.
    virtual void SetCurrentChart(int id) = 0;
    virtual void ClearText() = 0;
    // One label at `position` (fractions of the chart area), turned by `rotation`
    // (degrees); `anchor` 0..8 from upper left to lower right, `style` normal 0, bold 1,
    // italic 2, both 3; `fontSize` in points (17 the default; 0 or below: the default).
    virtual void AddText(const std::string& strText, const engine::Vector3& position, const engine::Color& color,
                         const engine::Vector3& rotation, int anchor, int style, int fontSize) = 0;
    // Replaces the content by a chart document (kplGui3dChartDocument); a document that
    // cannot be read is logged and leaves the empty state.
    virtual void BuildFromJsonData(const std::string& strJsonData) = 0;
};
