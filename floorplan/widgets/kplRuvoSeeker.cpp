/*
 * Turns a tap on an icon into a one-shot command on one of two parameters, then gives feedback
 * through the icon and a fading button. on_created builds the box, a click opens it, and its
 * selection callback reaches kpl_onSelected, which sends first and starts the fade second. Closing
 * the box runs kpl_OnLostFocus, which redraws the icon. `_value` changes only through a choice in
 * the box; received data merely refreshes the status.
 */
#include "floorplan/widgets/kplRuvoSeeker.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

namespace {
constexpr const char* kFade = "co_fade_out";
}

kplRuvoSeeker::kplRuvoSeeker()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Status, ERefresh::Status, false}) {
    bind_link(_ruvoPrevScene);
    bind_link(_ruvoNextScene);
}

void kplRuvoSeeker::on_created() {
    if (kplIGui3dMesh* mesh = host_mesh())
        m_saved = mesh->onGraphicStateSaved().Connect(
            [this](kplIGui3dMesh*, int) { _btnBox.AddButtonLike(host_mesh(), host_text()); });
    // The box keeps the callback, so it gets a handle instead of `this`; the null test turns a
    // late tap into nothing once the widget is gone.
    engine::Handle<kplRuvoSeeker> self(this);
    _btnBox.Create(transform(), sceneObject()->name(), _btn->item()->layer(),
                   [self](kplIGui3dButtonController* button, int index) {
                       if (kplRuvoSeeker* s = self.get()) s->kpl_onSelected(button, index);
                   });
}

void kplRuvoSeeker::waiting_state() {
    if (kplIGui3dMesh* mesh = host_mesh()) {
        engine::Color c = mesh->color();
        c.a = kWaitingAlpha;
        mesh->set_color(c);
    }
}

void kplRuvoSeeker::refresh_gui() {
    restore_look();
    icon_refresh(_value);
    if (kplIGui3dMesh* mesh = host_mesh()) { // ends a waiting look, found state or not
        engine::Color c = mesh->color();
        c.a = 1;
        mesh->set_color(c);
    }
    visibility_refresh();
}

void kplRuvoSeeker::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    // The same box serves every opening, so the mark of the last choice is cleared before it is
    // shown again.
    if (kplIGui3dButtonsBoxController* box = _btnBox.box()) box->DeselectAll();
    engine::Handle<kplRuvoSeeker> self(this);
    auto closed = [self] {
        if (kplRuvoSeeker* s = self.get()) s->kpl_OnLostFocus();
    };
    switch (view_mode()) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden:
        _btnBox.OpenBesideIcon(*_btn->item(), host_mesh(), {0.2f, 0}, closed);
        break;
    case kplERuvoConponentGuiViewMode::Modal: _btnBox.OpenCentred(sceneObject()->name(), {}, closed); break;
    default: _btnBox.Blur(); break;
    }
}

void kplRuvoSeeker::kpl_OnLostFocus() {
    _btnBox.Close();
    refresh_gui();
}

void kplRuvoSeeker::kpl_onSelected(kplIGui3dButtonController* button, int index) {
    set_value(static_cast<std::uint8_t>(index));
    StopAllRoutines(); // a fade still running ends where it stands
    StartRoutine(kFade, co_fade_out(button));
}

void kplRuvoSeeker::set_value(std::uint8_t v) {
    // Stored before the refresh below, because state_index() returns `_value`. The old value is
    // not compared: choosing button 1 twice sends 1 twice.
    _value = v;
    if (v == 1)
        _ruvoNextScene.SendValue(std::uint8_t{1});
    else if (v == 0)
        _ruvoPrevScene.SendValue(std::uint8_t{1});
    refresh_status();
}

engine::Routine kplRuvoSeeker::co_fade_out(kplIGui3dButtonController* button) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) co_return;
    const engine::Color c = mesh->alphaColor();
    // Alpha falls by elapsed time, not by frame: at 60 frames a second a step is 3 / 60 = 0.05, so
    // about 20 frames. The colour is read once and only its alpha changes. The step is written
    // before the loop tests it, so the last write is at 0 or just below.
    float a = 1;
    while (a > 0) {
        a -= engine::Time::deltaTime() * kFadeSpeed;
        mesh->set_alphaColor({c.r, c.g, c.b, a});
        co_await engine::NextFrame{};
    }
}
