#include "floorplan/widgets/kplRuvoHDScenario.h"

#include "core/Console.h"
#include "engine/Handle.h"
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
            if (_btn) _controller.CopyLook(*_btn);
        });
    _controller.Create(*this, *_btn, [this](kplIGui3dButtonController* b, int id) { kpl_OnBox_Select(b, id); });
}

void kplRuvoHDScenario::on_first_frame() {
    _controller.FitAndHide();
    refresh_gui();
}

void kplRuvoHDScenario::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoHDScenario::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    _controller.DeselectAll();
    const ViewMode mode = view_mode();
    if (mode == ViewMode::Classic || mode == ViewMode::Hidden) {
        set_value(1);
    } else if (mode == ViewMode::Modal) {
        _controller.Open(name(), [self = engine::Handle<kplRuvoHDScenario>(this)] {
            if (kplRuvoHDScenario* w = self.get()) w->kpl_OnLostFocus();
        });
    }
    _controller.Blur();
}

void kplRuvoHDScenario::kpl_OnBox_Select(kplIGui3dButtonController* button, int) {
    if (_controller.selecting()) return;
    try {
        set_value(1);
        StopAllRoutines();
        StartRoutine(kplRuvoChoiceBox::FadeOut(_controller.Ref(button)));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + name() + ": " + e.what());
    }
}

void kplRuvoHDScenario::kpl_OnLostFocus() {
    try {
        _controller.Hide();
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
