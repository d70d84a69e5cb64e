/*
 * Keeps one byte index in step with the icon, its description and a list of buttons. States saved
 * on the host mesh add the buttons, the first frame fits and closes the list, and a tap opens it.
 * Picks go through set_value, which can send and record; received values only mark the list. Both
 * update _value before the status refresh, which reads it through state_index.
 */
#include "floorplan/widgets/kplRuvoCombo.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

using Mode = kplERuvoConponentGuiViewMode;

kplRuvoCombo::kplRuvoCombo()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Status, ERefresh::Status, true}) {
    bind_link(_ruvoController);
}

void kplRuvoCombo::on_created() {
    if (kplIGui3dMesh* mesh = host_mesh())
        m_saved = mesh->onGraphicStateSaved().Connect(
            [this](kplIGui3dMesh*, int) { _controller.AddButtonLike(host_mesh(), host_text()); });
    engine::Handle<kplRuvoCombo> self(this);
    _controller.Create(transform(), sceneObject()->name(), _btn->item()->layer(),
                       [self](kplIGui3dButtonController*, int index) {
                           // The handle is checked at each pick, so a list that outlives the
                           // widget does nothing. The parameter is one byte, so indexes 0 to 255
                           // fit.
                           if (kplRuvoCombo* s = self.get()) s->set_value(static_cast<std::uint8_t>(index));
                       });
}

void kplRuvoCombo::on_first_frame() {
    // Buttons arrive as states are saved, after the list is created, so fitting waits until the
    // first frame.
    _controller.FitAndClose();
    refresh_gui();
}

void kplRuvoCombo::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    _controller.Mark(_value); // a received index is never written back
    refresh_status();
}

void kplRuvoCombo::set_value(std::uint8_t v) {
    if (_ruvoController.withoutCache() || v != _value) {
        _value = v;
        _ruvoController.SendValue(v);
        refresh_status();
    }
    // Outside the check above on purpose of order: picking entry 2 while 2 is held sends nothing
    // on a cached link but still records "2". std::to_string promotes the byte to int, so digits
    // are recorded, not a character.
    if (_recorder && _recorder->isRecording()) _recorder->Add(_ruvoController.uid(), std::to_string(_value));
}

void kplRuvoCombo::refresh_gui() {
    restore_look();
    const int k = _value;
    icon_refresh(k);
    kplIGui3dMeshText* text = host_text();
    kplIGui3dItem* host = _btn->item();
    // False when there is no text mesh or no description saved for this index, such as a received
    // index past the last entry.
    const bool hasText = text && text->GetGraphicState(k);
    const Mode mode = view_mode();
    if (text) {
        if (mode == Mode::ClassicWithText) {
            if (hasText) {
                text->SetGraphicState(k);
                // Anchor and offset follow SetGraphicState so that they win over the saved look.
                // With a host 0.2 wide, the text starts at x 0.2.
                text->set_anchor(engine::TextAnchor::MiddleLeft);
                text->set_offset({host->size().x, 0, 0});
                text->Update();
                _btn->Update();
            }
        } else if (mode == Mode::TextOnly) {
            // Transparency is the reverse of alpha: 1 is invisible, 0 fully shown.
            host->set_transparency(1);
            host->set_isInteractive(false);
            if (hasText) {
                text->SetGraphicState(k);
                text->set_anchor(engine::TextAnchor::UpperLeft);
                text->set_transparency(0);
                text->Update();
            }
        } else {
            text->set_text("");
            text->Update();
        }
    }
    // The hide rule must come after the look: TextOnly has just set the text's transparency to 0,
    // which would otherwise reveal a hidden description.
    const bool hide = _componentGui.isHide();
    if (mode == Mode::TextOnly) {
        if (text) text->set_transparency(hide ? 1.0f : 0.0f);
    } else if (mode == Mode::Hidden) {
        visibility_refresh();
        if (text) {
            text->set_text("");
            text->Update();
        }
    } else {
        visibility_refresh(true, true);
        if (text) text->set_transparency(hide ? 1.0f : 0.0f);
    }
}

void kplRuvoCombo::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    engine::Handle<kplRuvoCombo> self(this);
    auto closed = [self] {
        if (kplRuvoCombo* s = self.get()) s->kpl_OnLostFocus();
    };
    switch (view_mode()) {
    case Mode::Classic:
    case Mode::Hidden:
    case Mode::ClassicWithText:
        _controller.OpenBesideIcon(*_btn->item(), host_mesh(), {kBesideButtonSize, kMaxPerRow}, closed);
        break;
    case Mode::Modal: _controller.OpenCentred(sceneObject()->name(), {0, kMaxPerRow}, closed); break;
    default: break;
    }
}

// Closing writes nothing, since a pick was already handled by set_value; it only redraws the
// widget.
void kplRuvoCombo::kpl_OnLostFocus() {
    _controller.Close();
    refresh_gui();
}
