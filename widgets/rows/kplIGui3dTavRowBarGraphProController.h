#pragma once
// The bar-graph row's interface: a read-only level meter on a base row. The bars light
// from the first one up to the value's share of [min, max]; a value text stands at the
// row's right end. A tap on the graph raises onClickComponentCallback in every edit mode
// (the owner decides what it means). A hidden row draws neither graph nor text; a
// disabled one dims them and its graph takes no taps.
#include "engine/Color32.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <string>

class kplGui3dTavRowProController;

class kplIGui3dTavRowBarGraphProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual void set_onClickComponentCallback(const kplGui3dTavRowChildComponentProEvent& callback) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool visible) = 0;
    // Stored only: a tap raises onClickComponentCallback whatever it says.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // A change lays the row out again: the graph and the value text dimmed and the graph
    // not interactive.
    virtual bool isDisable() const = 0;
    virtual void set_isDisable(bool value) = 0;
    // A change lays the row out again: graph, value text and base row not drawn.
    virtual bool isHide() const = 0;
    virtual void set_isHide(bool value) = 0;
    // The value text is not shown and the graph moves to the right (next layout).
    virtual bool hideText() const = 0;
    virtual void set_hideText(bool value) = 0;
    // The graph's range and value; a new value relights the bars at once, new bounds
    // apply with the next layout or value.
    virtual float min() const = 0;
    virtual void set_min(float value) = 0;
    virtual float max() const = 0;
    virtual void set_max(float value) = 0;
    virtual float value() const = 0;
    virtual void set_value(float value) = 0;
    // Rebuilds the bars with the look, direction and count and colours them along a..d
    // (a to b over the first 0.3 of the row, b to c up to 0.8, c to d to the end).
    virtual void SetMeshBarGraph(EBarGraphVisual eGfxType, EBarGraphOrientation eOrientationType, int nBar,
                                 engine::Color32 a, engine::Color32 b, engine::Color32 c, engine::Color32 d) = 0;
    // Shows the value text: at most 10 characters in the large font class at 0.8, more in
    // the small class.
    virtual void SetTextValue(const std::string& value) = 0;
};
