#pragma once
// kplRuvoDummy: the placeholder of the floor-plan map: a picture ("image"), an icon
// without a function here ("weektimer") or a component of a type the scene does not
// handle (its icon and its name). It binds no parameter and takes no taps of its own; it
// draws icon state 0 with its text through the look's view mode, circle and rules, and
// redraws when a watched parameter changes.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoDummy final : public kplRuvoWidgetFrame {
public:
    kplRuvoDummy();

protected:
    void refresh_gui() override;
};
