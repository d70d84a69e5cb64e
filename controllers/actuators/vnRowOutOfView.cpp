#include "controllers/actuators/vnRowOutOfView.h"

#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <utility>

void vnRowOutOfView::Bind(kplIGui3dBaseController* row, std::function<void(EStep)> show) {
    Reset();
    m_row = row;
    m_show = std::move(show);
}

kplIGui3dItem* vnRowOutOfView::row_item() const { return m_row ? m_row->item() : nullptr; }

void vnRowOutOfView::Show(EStep step) {
    if (!m_show) return;
    kplIGui3dItem* item = row_item();
    if (!item || !item->isOutOfView()) {
        m_show(step);
        return;
    }
    m_waiting = static_cast<std::uint8_t>(m_waiting | step);
    if (!m_inViewConnection)
        m_inViewConnection = item->onInViewCallback().Connect([this](kplIGui3dItem*) { show_waiting(); });
}

void vnRowOutOfView::show_waiting() {
    const std::uint8_t waiting = std::exchange(m_waiting, 0);
    m_inViewConnection.Disconnect();
    for (EStep step : {Value, Rules})
        if ((waiting & step) != 0 && m_show) m_show(step);
}

void vnRowOutOfView::Reset() {
    m_inViewConnection.Disconnect();
    m_waiting = 0;
    m_row = nullptr;
    m_show = nullptr;
}
