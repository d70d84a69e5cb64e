#include "floorplan/widgets/kplRuvoHDScenario.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"

using ViewMode = kplERuvoConponentGuiViewMode;

kplRuvoHDScenario::kplRuvoHDScenario()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, true, ERefresh::Status, ERefresh::Status, false}) {
    bind_link(_ruvoController);
}

void kplRuvoHDScenario::on_created() {
    // The box offers the icon states, so that a choice in Modal view mode can start the
    // scenario (a box with its title alone could not).
    if (kplIGui3dMesh* mesh = _btn->item()->mesh())
        m_saved = mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh*, int) {
            if (_btn) _controller.AddButtonLike(host_mesh(), host_text());
        });
    _controller.Create(transform(), name(), _btn->item()->layer(),
                       [this](kplIGui3dButtonController* b, int id) { kpl_OnBox_Select(b, id); });
}

void kplRuvoHDScenario::on_first_frame() {
    _controller.FitAndClose();
    refresh_gui();
}

void kplRuvoHDScenario::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoHDScenario::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    if (kplIGui3dButtonsBoxController* box = _controller.box()) box->DeselectAll();
    const ViewMode mode = view_mode();
    if (mode == ViewMode::Classic || mode == ViewMode::Hidden) {
        set_value(1);
    } else if (mode == ViewMode::Modal) {
        _controller.OpenCentred(name(), {}, [self = engine::Handle<kplRuvoHDScenario>(this)] {
            if (kplRuvoHDScenario* w = self.get()) w->kpl_OnLostFocus();
        });
    }
    _controller.Blur();
}

void kplRuvoHDScenario::kpl_OnBox_Select(kplIGui3dButtonController* button, int) {
    try {
        set_value(1);
        StopAllRoutines();
        StartRoutine(
            kplRuvoFades::FadeOut([button] { return button && button->item() ? button->item()->mesh() : nullptr; }));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + name() + ": " + e.what());
    }
}

void kplRuvoHDScenario::kpl_OnLostFocus() {
    try {
        _controller.Close();
        refresh_gui();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + name() + ": " + e.what());
    }
}

void kplRuvoHDScenario::refresh_gui() {
    restore_look();
    icon_refresh(_value);
    if (kplIGui3dMesh* mesh = host_mesh()) {
        engine::Color c = mesh->color();
        c.a = 1;
        mesh->set_color(c);
    }
    visibility_refresh();
}
