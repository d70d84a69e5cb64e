/*
 * Runs a row's display steps at once while the row is in view; otherwise it queues their kinds
 * until the item's in-view event replays them. Show fills the queue and connects that event, and
 * show_waiting or Reset empties it.
 */
#include "controllers/actuators/vnRowOutOfView.h"

#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <algorithm>
#include <utility>

void vnRowOutOfView::Bind(kplIGui3dBaseController* row, Steps steps) {
    Reset();
    m_row = row;
    // The order must match EStep, since the kind is used as the index.
    m_steps = {std::move(steps.value), std::move(steps.power), std::move(steps.brightness), std::move(steps.rules)};
}

kplIGui3dItem* vnRowOutOfView::row_item() const { return m_row ? m_row->item() : nullptr; }

void vnRowOutOfView::Show(EStep step) {
    if (step >= kKinds || !m_steps[step]) return;
    kplIGui3dItem* item = row_item();
    if (!item || !item->isOutOfView()) {
        m_steps[step]();
        return;
    }
    // a kind that waits already moves to the end: it last came now
    const auto end = m_waiting.begin() + static_cast<std::ptrdiff_t>(m_waitingCount);
    // With Value, Rules waiting, another Value leaves Rules, Value.
    if (const auto at = std::find(m_waiting.begin(), end, step); at != end)
        std::rotate(at, at + 1, end);
    else
        m_waiting[m_waitingCount++] = step;
    if (!m_inViewConnection)
        m_inViewConnection = item->onInViewCallback().Connect([this](kplIGui3dItem*) { show_waiting(); });
}

void vnRowOutOfView::show_waiting() {
    // Copied and cleared before any step runs, so a step may call Show again without disturbing
    // this loop.
    const std::array<EStep, kKinds> waiting = m_waiting;
    const std::size_t count = std::exchange(m_waitingCount, 0);
    m_inViewConnection.Disconnect();
    for (std::size_t i = 0; i < count; ++i)
        if (m_steps[waiting[i]]) m_steps[waiting[i]]();
}

void vnRowOutOfView::Reset() {
    m_inViewConnection.Disconnect();
    m_waitingCount = 0;
    m_row = nullptr;
    m_steps = {};
}
