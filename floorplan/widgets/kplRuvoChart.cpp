/*
 * Draws the document in a parameter's text as a chart laid over the host button. A frame goes to
 * the chart first and then to refresh_status, which passes on to refresh_gui once no answer is
 * pending. Resizes of the host are handed down to the chart, and selection data is handed up to
 * the host's parent. The chart may be missing, in which case frames still refresh the host.
 */
#include "floorplan/widgets/kplRuvoChart.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"

kplRuvoChart::kplRuvoChart()
    : kplRuvoWidgetFrame(Steps{EHostInput::NotInteractive, /*circle=*/false, ERefresh::Status, ERefresh::None}) {
    // Done in the body because the link member doesn't exist yet while the base class is
    // constructed.
    bind_link(_ruvoController);
}

void kplRuvoChart::on_created() {
    kplIGui3dItem* host = _btn->item();
    m_handlers.push_back(
        host->onSizeChangedCallback().Connect([this](kplIGui3dItem*, engine::Vector3 size, engine::Vector3) {
            if (_chart) _chart->item()->set_size(size);
        }));
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_isTrasparent(true);
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dChart();
    auto* chart = dynamic_cast<::kplIGui3dChartController*>(made.controller);
    // Leaves _chart empty and skips the selection forwarding below, which serves the chart; the
    // size handler connected above tests for that.
    if (!chart || !chart->item()) return;
    _chart = kplControllerRef<::kplIGui3dChartController>(chart, made.component);
    chart->item()->transform()->SetParent(&transform(), false);
    chart->item()->transform()->set_localPosition({0, 0, 0});
    chart->item()->set_size(host->size());
    if (kplSelectionCallbacks* callbacks = chart->item()->selectionCallbacks()) callbacks->set_lostClickIfDragged(true);
    if (kplSelectable* selectable = host->selectable()) {
        selectable->set_parentNotify(true);
        // What the chart (a child of the host) selects goes on to the object holding the host.
        m_handlers.push_back(
            selectable->onChildrenNotify().Connect([this](const kplSelectionManager::SelectionDataPtr& data) {
                // The parent is looked up at each notification, so a host moved to another object
                // reports to the new one. Without a parent, or without a kplSelectable on it, the
                // data goes no further.
                engine::SceneObject* parent = sceneObject()->parent();
                kplSelectable* up = parent ? parent->GetComponent<kplSelectable>() : nullptr;
                if (up) up->onChildrenNotify()(data);
            }));
    }
}

void kplRuvoChart::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    if (_chart) {
        try {
            _chart->BuildFromJsonData(frame.GetAsString());
        } catch (const std::exception& e) {
            // A failure while building is logged and ends here, so the refresh below still runs
            // for that frame. The name is escaped because it goes into a log line.
            kpl::Console::WriteLine("[floor-plan] chart " + platform::EscapeLogText(name()) + ": " + e.what());
        }
    }
    refresh_status();
}

// While an answer is pending, both the mesh state and the visibility stay as they are; the next
// refresh after it applies them.
void kplRuvoChart::refresh_status() {
    if (!waiting()) refresh_gui();
}

void kplRuvoChart::refresh_gui() {
    // State 0 is applied only if one was saved; otherwise the mesh keeps its present look.
    if (kplIGui3dMesh* mesh = host_mesh(); mesh && mesh->GetGraphicState(0)) mesh->SetGraphicState(0);
    display_visibility();
}
