/*
 * Gives scenario widgets their shared path from click to action. A click either runs click_action
 * directly or opens the box, whose choice ends in activate; the derived widget supplies the box
 * and both actions. Pulse and highlight fade are routines of the same widget, so stopping all
 * routines ends both.
 */
#include "floorplan/widgets/kplRuvoScenarioFrame.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "floorplan/widgets/kplRuvoFades.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <exception>
#include <string>

using ViewMode = kplERuvoConponentGuiViewMode;

namespace {

void Log(const std::string& widget, const std::exception& e) {
    kpl::Console::WriteLine("[floor-plan] " + widget + ": " + e.what());
}

} // namespace

kpl::ScopedConnection kplRuvoScenarioFrame::create_choice_box() {
    kpl::ScopedConnection saved;
    // The caller must keep the returned connection: once it is dropped, newly saved looks no
    // longer add buttons. It is empty when the icon has no mesh.
    if (kplIGui3dMesh* mesh = _btn->item()->mesh())
        saved = mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh*, int) {
            if (_btn) choice_box().AddButtonLike(host_mesh(), host_text());
        });
    choice_box().Create(transform(), name(), _btn->item()->layer(),
                        [this](kplIGui3dButtonController* b, int id) { kpl_OnBox_Select(b, id); });
    return saved;
}

void kplRuvoScenarioFrame::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    kplRuvoButtonsBox& box = choice_box();
    if (kplIGui3dButtonsBoxController* b = box.box()) b->DeselectAll();
    const ViewMode mode = view_mode();
    if (mode == ViewMode::Classic || mode == ViewMode::Hidden) {
        click_action();
    } else if (mode == ViewMode::Modal) {
        box.OpenCentred(name(), {}, [self = engine::Handle<kplRuvoScenarioFrame>(this)] {
            if (kplRuvoScenarioFrame* w = self.get()) w->kpl_OnLostFocus();
        });
    }
    box.Blur();
}

void kplRuvoScenarioFrame::kpl_OnBox_Select(kplIGui3dButtonController* button, int) {
    try {
        // Runs before the routines are stopped, so a pulse that the activation starts is stopped
        // too; the next refresh at 1 starts it again. The button's index plays no part.
        activate();
        StopAllRoutines();
        StartRoutine(
            kplRuvoFades::FadeOut([button] { return button && button->item() ? button->item()->mesh() : nullptr; }));
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoScenarioFrame::kpl_OnLostFocus() {
    try {
        choice_box().Close();
        refresh_gui();
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoScenarioFrame::opaque_icon() {
    if (kplIGui3dMesh* mesh = host_mesh()) {
        // Only alpha changes: a state's tint stays, while an alpha of 0.25 left by waiting goes
        // back to 1.
        engine::Color c = mesh->color();
        c.a = 1;
        mesh->set_color(c);
    }
}

void kplRuvoScenarioFrame::refresh_pulse(const std::uint8_t& value) {
    if (!_btn || !_btn->item()->isActiveInHierarchy()) return;
    if (value == 1) {
        if (!IsRoutineRunning(m_pulse))
            m_pulse = StartRoutine(kPulse, kplRuvoFades::PulseAlpha([this] { return host_mesh(); }, kPulseSpeed,
                                                                    [&value] { return value != 0; }));
    } else if (value == 0) {
        StopAllRoutines();
    }
}
