#pragma once
// vnRowOutOfView: what a row controller shows on its row for a server value or a change
// of the node's hide, disable and blink rules waits while the row's list keeps the row
// out of view (kplIGui3dItem::isOutOfView), and is shown as the mark comes off (the list
// switched the row on again, before the frame that draws it, or the row left the list).
// A page of thousands of rows, whose answers mostly reach rows off the screen, so lays
// out and draws nothing for them, and a row that comes into view shows exactly what it
// would have shown.
//
// The controller gives, once, the step that shows each kind of change (Steps); each kind
// waits at most once, and the steps show the node's state as it is when they run, so one
// run stands for every change of its kind that came while the row was away. They run in
// the order in which their kinds last came (an answer gives its value, then the node's
// rules), so where two kinds set the same part of a row (a colour light's colour and its
// power switch both set its on/off button) the later one holds, as it would have in
// view. Without a row, or while it is in view, a step runs at once. Main thread only.
//
// RowSteps gives the steps that most rows take for the one node they show; a controller
// sets the steps its row takes otherwise, or adds to them.
#include "platform/Delegate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

class kplIGui3dBaseController;
class kplIGui3dItem;

class vnRowOutOfView {
public:
    // The kinds of change, each shown by a step of its own.
    enum EStep : std::uint8_t {
        Value,      // a server value of the row's node
        Power,      // a server value of the light's virtual power switch
        Brightness, // a server value of the light's brightness part
        Rules,      // the node's hide, disable and blink rules
    };
    // What shows each kind of change; a kind without a step shows nothing.
    struct Steps {
        std::function<void()> value;
        std::function<void()> power;
        std::function<void()> brightness;
        std::function<void()> rules;
    };

    vnRowOutOfView() = default;
    vnRowOutOfView(const vnRowOutOfView&) = delete;
    vnRowOutOfView& operator=(const vnRowOutOfView&) = delete;

    // `row` is the row whose item says whether it is out of view; it outlives this
    // object or the controller's Destroy, which calls Reset.
    void Bind(kplIGui3dBaseController* row, Steps steps);
    // Shows `step` now, or when the row comes into view while it is out of view.
    void Show(EStep step);
    // Drops what waits, the steps and the handler on the row; nothing is shown afterwards.
    void Reset();

    // The steps of a row that shows `node` as most rows do: the rules set the row hidden
    // and disabled as the node's rules say, and blinking where the row can blink; with
    // `showValue`, a server value sets the row's feedback bar as the node still waits for
    // an answer, then runs `showValue`. Row and node outlive the steps (Reset).
    template <class Row, class Node>
    static Steps RowSteps(Row* row, const Node* node);
    template <class Row, class Node>
    static Steps RowSteps(Row* row, const Node* node, std::function<void()> showValue);

private:
    static constexpr std::size_t kKinds = 4;
    void show_waiting();
    kplIGui3dItem* row_item() const;

    kplIGui3dBaseController* m_row = nullptr;
    std::array<std::function<void()>, kKinds> m_steps;
    // the kinds waiting, in the order they last came
    std::array<EStep, kKinds> m_waiting{};
    std::size_t m_waitingCount = 0;
    // on the row item's in-view event, only while a step waits
    kpl::ScopedConnection m_inViewConnection;
};

template <class Row, class Node>
vnRowOutOfView::Steps vnRowOutOfView::RowSteps(Row* row, const Node* node) {
    // whether the row can blink is read from its class, which must be known whole here
    static_assert(sizeof(Row) > 0);
    Steps steps;
    steps.rules = [row, node] {
        if (!row || !node) return;
        row->set_IsHide(node->isHide);
        row->set_IsDisable(node->isDisable);
        if constexpr (requires { row->set_isBlinking(node->isBlinking); }) row->set_isBlinking(node->isBlinking);
    };
    return steps;
}

template <class Row, class Node>
vnRowOutOfView::Steps vnRowOutOfView::RowSteps(Row* row, const Node* node, std::function<void()> showValue) {
    Steps steps = RowSteps(row, node);
    steps.value = [row, node, show = std::move(showValue)] {
        if (!row || !node) return;
        row->set_isFeedbackBarVisible(node->isWaitingResponse());
        if (show) show();
    };
    return steps;
}
