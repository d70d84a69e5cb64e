#pragma once
// kplGui3dBarGraphLayout: the steps the two bar graphs (the classic
// kplGui3dBarGraphController and the panels' kplGui3dBarGraphProController) share over
// their label and bar mesh on an item that draws nothing.
//
// Main thread only.
#include "engine/Vector3.h"
#include "engine/text/TextTypes.h"

#include <functional>

class kplIGui3dItem;
class kplGui3dMeshBarGraph;
class kplGui3dMeshText;

namespace kplGui3dBarGraphLayout {

// The parts follow `item`: a screen change lays out the label only (its container the
// item's size), a layer change moves the label and the bars to the item's layer. The
// getters read none while a part is missing.
void Follow(kplIGui3dItem& item, std::function<kplGui3dMeshText*()> label, std::function<kplGui3dMeshBarGraph*()> bars);

// The layout in an item of `size`: the bars take the size (with `centreBars` their mesh is
// centred in the item at the bars' depth); the label fills the item, in the circle look
// anchored at `circleAnchor` with the classic font size times twice the item's width,
// in every other look middle-left with its font size as it is.
void Layout(kplGui3dMeshText& label, kplGui3dMeshBarGraph& bars, const engine::Vector3& size,
            engine::TextAnchor circleAnchor, bool centreBars);

// The place of `value` on the bars: 0 for a range without width or a place that is no
// number, 0 or 1 for an infinite one, else (value - min) / (max - min).
float Position(float value, float min, float max);

} // namespace kplGui3dBarGraphLayout
