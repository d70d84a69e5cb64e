#pragma once
// The classic chart's controller: a chart document drawn inside an item, one chart mesh
// per series plus the document's labels, without clipping, pan or zoom; its zHeight is
// 0. The per-series properties address the current series. kplGui3dChartController
// implements it.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dChartController : public virtual kplIGui3dBaseController {
public:
    virtual kplIGui3dMeshChart* meshChart() const = 0;
    virtual EChartOrientation eOrientation() const = 0;
    virtual void set_eOrientation(EChartOrientation o) = 0;
    virtual engine::Color backgroundColor() const = 0;
    virtual void set_backgroundColor(const engine::Color& c) = 0;
    // Stored, held to 0..1; the layout does not use it.
    virtual float scale() const = 0;
    virtual void set_scale(float s) = 0;
    virtual float min() const = 0;
    virtual void set_min(float v) = 0;
    virtual float max() const = 0;
    virtual void set_max(float v) = 0;
    // Below 2 counts as 1; the current series becomes the first.
    virtual void SetChartsCount(int count) = 0;
    // 0 the first; at or beyond the count the last.
    virtual void SetCurrentChart(int id) = 0;
    virtual void ClearText() = 0;
    // As kplIGui3dChartProController::AddText.
    virtual void AddText(const std::string& strText, const engine::Vector3& position, const engine::Color& color,
                         const engine::Vector3& rotation, int anchor, int style, int fontSize) = 0;
    // Replaces the content by a chart document (kplGui3dChartDocument, read the classic
    // way); a document that cannot be read is logged and leaves the empty state.
    virtual void BuildFromJsonData(const std::string& strJsonData) = 0;
};
