/*
 * Shows a parameter's number as a bar laid over the host button. A frame's text goes through
 * ReadValue into the bar, then refresh_status recolours the texts from the host's saved look and
 * settles the visibility. The bar is made in on_created and may be missing, so later steps test it
 * and the host goes on without it.
 */
#include "floorplan/widgets/kplRuvoBarGraph.h"

#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <cmath>
#include <limits>

// The link is a member, constructed only after the base class, so it is bound here in the body and
// not handed to the base constructor.
kplRuvoBarGraph::kplRuvoBarGraph()
    : kplRuvoWidgetFrame(Steps{EHostInput::NotInteractive, /*circle=*/false, ERefresh::Status, ERefresh::Status}) {
    bind_link(_ruvoController);
}

float kplRuvoBarGraph::ReadValue(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-blank text ends here; the trimming below needs at least one other character.
    if (first == std::string::npos) return 0;
    std::string_view rest(text);
    rest = rest.substr(first, text.find_last_not_of(' ') - first + 1);
    if (const std::size_t blank = rest.find(' '); blank != std::string_view::npos) rest = rest.substr(0, blank);
    double v = 0;
    // A number beyond a float's range does not read either.
    if (!platform::TryParseDouble(rest, v, platform::Culture::Current()) || !std::isfinite(v) ||
        std::fabs(v) > std::numeric_limits<float>::max())
        return 0;
    // The range test above matters for this cast: a parsed 1e39 is beyond a float's largest value,
    // about 3.4e38, and converting it would be undefined behaviour.
    return static_cast<float>(v);
}

void kplRuvoBarGraph::on_created() {
    m_handlers.push_back(
        _btn->item()->onSizeChangedCallback().Connect([this](kplIGui3dItem*, engine::Vector3 size, engine::Vector3) {
            // This handler is connected before the bar exists, hence the test. It reports only
            // later changes, so the size at creation is set by hand at the end.
            if (_bar) _bar->item()->set_size(size);
        }));
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_isTrasparent(true);
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dBarGraph();
    auto* bar = dynamic_cast<::kplIGui3dBarGraphController*>(made.controller);
    if (!bar || !bar->item()) return;
    _bar = kplControllerRef<::kplIGui3dBarGraphController>(bar, made.component);
    bar->item()->set_isInteractive(false);
    bar->item()->transform()->SetParent(&transform(), false);
    bar->item()->transform()->set_localPosition({0, 0, 0});
    bar->item()->set_size(_btn->item()->size());
}

void kplRuvoBarGraph::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    if (_bar) _bar->set_value(ReadValue(frame.GetAsString()));
    refresh_status();
}

void kplRuvoBarGraph::refresh_status() {
    if (!_btn) return;
    // Only the colours and the mesh state wait for the answer; the visibility is updated in either
    // case.
    if (!waiting()) {
        kplIGui3dMeshText* text = host_text();
        if (const auto state = text ? text->GetGraphicState(0) : std::nullopt) {
            text->set_color(state->color);
            if (_bar && _bar->text()) _bar->text()->set_color(state->color);
        }
        // The unsigned cast turns Widget (-1) into 4294967295, so it passes together with Hidden
        // (3), KeepOpened (4) and ClassicWithText (5), while Classic, Modal and TextOnly (0 to 2)
        // do not.
        if (static_cast<std::uint32_t>(static_cast<std::int32_t>(view_mode())) >= 3)
            if (kplIGui3dMesh* mesh = host_mesh(); mesh && mesh->GetGraphicState(0)) mesh->SetGraphicState(0);
    }
    display_visibility();
}
