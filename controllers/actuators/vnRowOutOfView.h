#pragma once
// vnRowOutOfView: what a row controller shows on its row for a server value or a change
// of the node's hide, disable and blink rules waits while the row's list keeps the row
// out of view (kplIGui3dItem::isOutOfView), and is shown as the mark comes off (the list
// switched the row on again, before the frame that draws it, or the row left the list).
// A page of thousands of rows, whose answers mostly reach rows off the screen, so lays
// out and draws nothing for them, and a row that comes into view shows exactly what it
// would have shown.
//
// The controller gives, once, the step that shows a kind of change (EStep); each kind
// waits at most once, and the steps show the node's state as it is when they run, so one
// run stands for every change that came while the row was away. The value comes before
// the rules, as an answer gives them. Without a row, or while it is in view, a step runs
// at once. Main thread only.
#include "platform/Delegate.h"

#include <cstdint>
#include <functional>

class kplIGui3dBaseController;
class kplIGui3dItem;

class vnRowOutOfView {
public:
    enum EStep : std::uint8_t { Value = 1, Rules = 2 };

    vnRowOutOfView() = default;
    vnRowOutOfView(const vnRowOutOfView&) = delete;
    vnRowOutOfView& operator=(const vnRowOutOfView&) = delete;

    // `row` is the row whose item says whether it is out of view; it outlives this
    // object or the controller's Destroy, which calls Reset. `show` shows one step.
    void Bind(kplIGui3dBaseController* row, std::function<void(EStep)> show);
    // Shows `step` now, or when the row comes into view while it is out of view.
    void Show(EStep step);
    // Drops what waits and the handler on the row; nothing is shown afterwards.
    void Reset();

private:
    void show_waiting();
    kplIGui3dItem* row_item() const;

    kplIGui3dBaseController* m_row = nullptr;
    std::function<void(EStep)> m_show;
    std::uint8_t m_waiting = 0;
    // on the row item's in-view event, only while a step waits
    kpl::ScopedConnection m_inViewConnection;
};
