#pragma once
// kplGui3dTavRowSchedulerPanel: the full-screen timing-scheduler panel that a launcher row
// holds while it is open (the favourites and the irrigation rows). Open makes it through
// the factory as "_timingScheduler" with the row item's layer and transparency and the
// base row's label as its title; Place lays it out as large as the app area, aligned to
// the screen, at the depth the row gives; Close raises the row's close event first and
// then destroys the panel's object, unless the event's handler closed it already. Main
// thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class kplIGui3dItem;
class kplGui3dTavRowProController;

class kplGui3dTavRowSchedulerPanel {
public:
    // The open panel; none while closed.
    kplIGui3dTimingSchedulerProController* get() const { return m_panel.get(); }
    // A new panel (close an open one first); none, with a log line naming `owner`, when
    // the factory gives none. `row` and `base` may be none.
    kplIGui3dTimingSchedulerProController* Open(const kplIGui3dItem* row, const kplGui3dTavRowProController* base,
                                                const std::string& owner);
    // With a panel open: `closeEvent` (the row's close event), then the panel's object
    // goes unless the event closed it already; nothing while closed.
    void Close(const std::function<void()>& closeEvent);
    // The open panel as large as the app area, aligned to the screen, at world depth `z`.
    void Place(float z);
    // The open panel's widgets in list order; none while closed.
    std::optional<std::vector<kplIGui3dBaseController*>> Items() const;

private:
    kplControllerRef<kplIGui3dTimingSchedulerProController> m_panel;
};
