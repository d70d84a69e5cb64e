#pragma once
// vnInfoRowMVController<Row>: what the read-only info controllers share over their row:
// the timer mode, the confirm-action and feedback bars, hiding, disabling and blinking
// with the node, and the page's scale (the scene's canvas height and the node's text
// scale; on a map template the template sets them). The row is forgotten when the
// controller is destroyed. Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "scene/SceneGraphAll.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

template <class Row>
class vnInfoRowMVController : public vnDisplayMVController {
protected:
    vnInfoRowMVController(Variant variant, Node* node, kpl::Ruvo::ITavClientController* tav, Row* row,
                          vnISceneController* sceneController)
        : vnDisplayMVController(variant, node, tav, row, sceneController), m_row(row) {}

    void follow_page_scale(bool isInMapTemplate) {
        if (isInMapTemplate || !m_row) return;
        if (const kpl::Ruvo::SceneGraph::Scene* scene = m_node->scene())
            m_row->set_mapHSize(static_cast<float>(scene->canvas.h));
        m_row->set_textScaleFactor(m_node->scaleFactor);
    }

    void set_timer_mode(bool on) override {
        if (m_row) m_row->set_isTimerMode(on);
    }
    void set_confirm_bar(bool on) override {
        if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr)
            base->set_isConfirmActionBarVisible(on);
    }
    void set_feedback_bar(bool on) override {
        if (m_row) m_row->set_isFeedbackBarVisible(on);
    }
    void apply_behaviour(const Node& sender) override {
        if (!m_row) return;
        m_row->set_IsHide(sender.isHide);
        m_row->set_IsDisable(sender.isDisable);
        m_row->set_isBlinking(sender.isBlinking);
    }
    void on_destroy() override { m_row = nullptr; }

    Row* m_row = nullptr;
};
