#include "floorplan/widgets/kplRuvoVRScenario.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"

using ViewMode = kplERuvoConponentGuiViewMode;

namespace {

void Log(const std::string& widget, const std::exception& e) {
    kpl::Console::WriteLine("[floor-plan] " + widget + ": " + e.what());
}

} // namespace

kplRuvoVRScenario::kplRuvoVRScenario()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, true, ERefresh::Status, ERefresh::Status, false}) {
    bind_link(_ruvoController);
}

void kplRuvoVRScenario::on_created() {
    if (kplIGui3dMesh* mesh = _btn->item()->mesh())
        m_saved = mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh*, int) {
            if (_btn) _btnBox.AddButtonLike(host_mesh(), host_text());
        });
    _btnBox.Create(transform(), name(), _btn->item()->layer(),
                   [this](kplIGui3dButtonController* b, int id) { kpl_OnBox_Select(b, id); });
}

void kplRuvoVRScenario::on_first_frame() {
    _btnBox.FitAndClose();
    refresh_gui();
}

void kplRuvoVRScenario::set_value(std::uint8_t v) {
    if (v == _value) return;
    _value = v;
    _ruvoController.SendValue(v);
    refresh_status();
}

void kplRuvoVRScenario::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoVRScenario::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    if (kplIGui3dButtonsBoxController* box = _btnBox.box()) box->DeselectAll();
    const ViewMode mode = view_mode();
    if (mode == ViewMode::Classic || mode == ViewMode::Hidden) {
        set_value(toggled());
    } else if (mode == ViewMode::Modal) {
        _btnBox.OpenCentred(name(), {}, [self = engine::Handle<kplRuvoVRScenario>(this)] {
            if (kplRuvoVRScenario* w = self.get()) w->kpl_OnLostFocus();
        });
    }
    _btnBox.Blur();
}

void kplRuvoVRScenario::kpl_OnBox_Select(kplIGui3dButtonController* button, int) {
    try {
        set_value(toggled());
        StopAllRoutines();
        StartRoutine(
            kplRuvoFades::FadeOut([button] { return button && button->item() ? button->item()->mesh() : nullptr; }));
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoVRScenario::kpl_OnLostFocus() {
    try {
        _btnBox.Close();
        refresh_gui();
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoVRScenario::refresh_gui() {
    restore_look();
    icon_refresh(_value);
    kplIGui3dMesh* mesh = host_mesh();
    if (mesh) {
        engine::Color c = mesh->color();
        c.a = 1;
        mesh->set_color(c);
    }
    if (_btn && _btn->item()->isActiveInHierarchy()) {
        if (_value == 1) {
            if (!IsRoutineRunning(m_pulse))
                m_pulse = StartRoutine(kPulse, kplRuvoFades::PulseAlpha([this] { return host_mesh(); }, kPulseSpeed,
                                                                        [this] { return _value != 0; }));
        } else if (_value == 0) {
            StopAllRoutines();
        }
    }
    visibility_refresh();
}
