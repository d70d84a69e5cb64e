/*
 * Keeps one command byte in step between a parameter, an icon and a box of buttons. Received data
 * runs through kpl_ruvo_OnData into `_value`, the box's mark and the status refresh; a choice in
 * the box goes the other way through set_value. The byte counts from 1 while icons and buttons
 * count from 0, so 1 is added on the way out and subtracted on the way in.
 */
#include "floorplan/widgets/kplRuvoShutter.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

kplRuvoShutter::kplRuvoShutter()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Status, ERefresh::Status, true}) {
    bind_link(_ruvoController);
}

void kplRuvoShutter::on_created() {
    if (kplIGui3dMesh* mesh = host_mesh())
        m_saved = mesh->onGraphicStateSaved().Connect(
            [this](kplIGui3dMesh*, int) { _controller.AddButtonLike(host_mesh(), host_text()); });
    engine::Handle<kplRuvoShutter> self(this);
    _controller.Create(transform(), sceneObject()->name(), _btn->item()->layer(),
                       [self](kplIGui3dButtonController*, int index) {
                           if (kplRuvoShutter* s = self.get()) s->set_value(static_cast<std::uint8_t>(index + 1));
                       });
}

void kplRuvoShutter::on_first_frame() {
    _controller.FitAndClose();
    // Draws the icon even if no data has come yet; `_value` is then 0 and the icon index -1.
    refresh_gui();
}

void kplRuvoShutter::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    // Number 3 marks button 2. The subtraction is done in int, so 0 gives -1 and does not wrap to
    // 255.
    _controller.Mark(static_cast<int>(_value) - 1); // a received number is never written back
    refresh_status();
}

void kplRuvoShutter::refresh_gui() {
    restore_look();
    icon_refresh(static_cast<int>(_value) - 1);
    visibility_refresh();
}

void kplRuvoShutter::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    engine::Handle<kplRuvoShutter> self(this);
    auto closed = [self] {
        if (kplRuvoShutter* s = self.get()) s->kpl_OnLostFocus();
    };
    switch (view_mode()) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden:
        _controller.OpenBesideIcon(*_btn->item(), host_mesh(), {kBesideButtonSize, 0}, closed);
        break;
    case kplERuvoConponentGuiViewMode::Modal: _controller.OpenCentred(sceneObject()->name(), {}, closed); break;
    default: _controller.Blur(); break;
    }
}

// Reached through the `closed` callback given to the box; the redraw brings back the look the icon
// had before the opening.
void kplRuvoShutter::kpl_OnLostFocus() {
    _controller.Close();
    refresh_gui();
}
