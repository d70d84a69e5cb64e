#pragma once
// kplRuvoLabel: a text of the floor-plan map ("label") that binds no parameter and only
// obeys its view rules: the text saved as state 0, hidden (its item stays active) while
// the hide rule holds, and not shown at all in view mode Hidden. It has no circle; the
// factory makes its host take no taps.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoLabel final : public kplRuvoWidgetFrame {
public:
    kplRuvoLabel();

protected:
    void refresh_gui() override;
};
