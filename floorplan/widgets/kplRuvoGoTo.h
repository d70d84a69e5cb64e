#pragma once
// kplRuvoGoTo: a link button of the floor-plan map ("goto") that binds no parameter.
// Its own click handler does nothing: AddNavigation, which the component factory calls,
// attaches the move to another map and tab. The icon is state 0 with its text; a hiding
// rule leaves an invisible icon and text whose item stays active; a look that is not
// interactive takes no taps and is drawn disabled.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoScenePlantController;

class kplRuvoGoTo final : public kplRuvoWidgetFrame {
public:
    kplRuvoGoTo();

    // A click on the widget's button, unless its look is read-only, shows tab
    // `tabItemId` of main-dock entry `menuItemId` (both counted from 1; the scene
    // clamps them to its entries and does nothing when that map is shown already).
    static void AddNavigation(kplRuvoGoTo& goTo, kplRuvoScenePlantController& scene, int tabItemId, int menuItemId);

protected:
    void refresh_gui() override;

private:
    kpl::ScopedConnection m_navigation;
};
