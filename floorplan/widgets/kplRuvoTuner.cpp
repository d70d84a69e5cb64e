/*
 * Lets the user set a float on a classic tuner that either pops up on a tap or stays in the icon's
 * place. Slider releases, button clicks and, if switched on, slider changes all end in set_value,
 * while kpl_ruvo_OnData goes the other way with m_fromServer raised to stop an echo. refresh_gui
 * rebuilds the look, and m_dimmedNow tells it whether a waiting look has to survive that.
 */
#include "floorplan/widgets/kplRuvoTuner.h"

#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/NumberFormat.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <algorithm>

kplRuvoTuner::kplRuvoTuner() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

kplSliderFormatInfoCallback kplRuvoTuner::DigitsLabel(int digits, const ::kplIGui3dTunerController& tuner) {
    // Digits are held to 0 to 15: 2 gives "F2", -1 gives "F0" and 20 gives "F15". The returned
    // function refers to the tuner itself in order to read the current suffix, so the tuner must
    // outlive it.
    const std::string format = "F" + std::to_string(std::clamp(digits, 0, 15));
    return [format, &tuner](float v) { return platform::FormatNumber(v, format) + " " + tuner.suffix(); };
}

void kplRuvoTuner::on_created() {
    if (kplIGui3dMesh* mesh = host_mesh())
        m_connections.push_back(
            mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh*, int state) { kpl_OnSaveCurrentState(state); }));
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dTuner();
    auto* tuner = dynamic_cast<::kplIGui3dTunerController*>(made.controller);
    // The saved-state connection made above remains, which does no harm because its handler
    // returns when _tuner is empty.
    if (!tuner || !tuner->item()) return;
    _tuner = kplControllerRef<::kplIGui3dTunerController>(tuner, made.component);
    kplIGui3dItem* item = tuner->item();
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isTrasparent(true);
    kplRuvoPopUp::Park(*item, *this);
    if (::kplIGui3dSliderController* slider = tuner->tuner())
        if (kplSelectionCallbacks* callbacks = slider->item()->selectionCallbacks())
            m_connections.push_back(callbacks->onUpCallback().Connect(
                [this](const kplSelectionManager::SelectionDataPtr&) { kpl_OnUp(); }));
    for (kplIGui3dButtonController* b : {tuner->add(), tuner->sub()})
        if (b)
            m_connections.push_back(
                b->onClickedCallback().Connect([this](kplIGui3dButtonController*) { kpl_OnClickedAddSub(); }));
    // Starting settings only; kplIGui3dTunerController() hands the tuner out, so a caller can
    // replace them.
    tuner->set_suffix("");
    tuner->set_min(-1000);
    tuner->set_max(1000);
    tuner->set_step(0.1f);
    tuner->set_value(_value);
    tuner->Update();
    item->set_isActive(false);
}

void kplRuvoTuner::kplSetUpdateOnChange(bool bUpdateOnChange) {
    if (!bUpdateOnChange) {
        m_onChange.Disconnect();
        return;
    }
    ::kplIGui3dTunerController* tuner = _tuner.get();
    // A second subscription would run set_value twice for one change and record it twice.
    if (m_onChange.connected() || !tuner || !tuner->tuner()) return;
    m_onChange = tuner->tuner()->onChangedCallback().Connect([this](float v) { _on_change(v); });
}

void kplRuvoTuner::_on_change(float value) {
    // Dropped before set_value, so a change caused by a received value is neither written nor
    // recorded.
    if (m_fromServer) return;
    set_value(value);
}

void kplRuvoTuner::kpl_OnUp() {
    if (::kplIGui3dTunerController* tuner = _tuner.get()) set_value(tuner->value());
}

void kplRuvoTuner::kpl_OnClickedAddSub() {
    if (::kplIGui3dTunerController* tuner = _tuner.get()) set_value(tuner->value());
}

void kplRuvoTuner::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    // Stores the server's own number, not what the tuner makes of it. With a maximum of 1000, a
    // received 1500 shows 1000 while _value stays 1500; a later release at 1000 differs from it
    // and is written.
    _value = frame.GetAsFloat();
    if (::kplIGui3dTunerController* tuner = _tuner.get()) {
        m_fromServer = true;
        try {
            tuner->set_value(_value);
        } catch (...) {
            // Without this reset an exception would leave the flag up, and _on_change would ignore
            // the user from then on.
            m_fromServer = false;
            throw;
        }
        m_fromServer = false;
    }
    refresh_status();
}

void kplRuvoTuner::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dTunerController* tuner = _tuner.get();
    if (_componentGui.readOnly() || !tuner) return;
    kplIGui3dItem& item = *tuner->item();
    const std::optional<bool> transparent =
        kplRuvoPopUp::OpenOverIcon(item, *_btn->item(), host_mesh(), view_mode(), [tuner] { tuner->Update(); });
    // An empty result means that this mode opened no pop-up, so no modal region is shown.
    // Otherwise the result says whether the region is transparent.
    if (!transparent) {
        if (tuner->tuner()) kplGui3dSystem::SetBlurredBackground(*tuner->tuner()->item());
        return;
    }
    kplGui3dSystem::ShowModalRegionUnder(item, true, *transparent,
                                         kplRuvoPopUp::Weak(this, [](kplRuvoTuner& w) { w.kpl_OnLostFocus(); }));
    if (tuner->tuner()) kplGui3dSystem::SetBlurredBackground(*tuner->tuner()->item());
}

void kplRuvoTuner::kpl_OnLostFocus() {
    if (::kplIGui3dTunerController* tuner = _tuner.get()) tuner->item()->set_isActive(false);
    refresh_gui();
}

void kplRuvoTuner::kpl_OnSaveCurrentState(int state) {
    ::kplIGui3dTunerController* tuner = _tuner.get();
    kplIGui3dMesh* mesh = host_mesh();
    if (!tuner || !mesh || (state != 1 && state != 3)) return;
    // State 3 dresses the add button and state 1 the sub button; its caption is blanked so that it
    // does not cover the texture.
    kplIGui3dButtonController* target = state == 3 ? tuner->add() : tuner->sub();
    const kplGui3dMeshGraphicState* saved = mesh->GetGraphicState(state);
    if (!target || !saved) return;
    if (kplIGui3dMeshText* text = target->text()) {
        text->set_text("");
        text->Update();
    }
    if (kplIGui3dMesh* m = target->item()->mesh()) {
        m->set_color(saved->color);
        m->set_texture(saved->texture);
        m->set_textureSize(saved->textureSize);
        m->set_textureOffset(saved->textureOffset);
    }
}

void kplRuvoTuner::waiting_state() {
    kplRuvoWidgetFrame::waiting_state();
    // Remembered because refresh_gui has to know whether it is about to undo a waiting look.
    m_dimmedNow = true;
}

void kplRuvoTuner::set_tuner_interactive(bool on) {
    if (::kplIGui3dTunerController* tuner = _tuner.get()) tuner->item()->set_isInteractive(on);
}

void kplRuvoTuner::refresh_gui() {
    kplIGui3dMesh* mesh = host_mesh();
    // only the icon's own look takes the waiting look back
    const bool keepDimmed = m_dimmedNow && !(mesh && mesh->GetGraphicState(0));
    restore_look();
    m_dimmedNow = false;
    icon_refresh(0);
    const kplERuvoConponentGuiViewMode mode = view_mode();
    // The tuner takes over the icon's place: the icon stops taking input, its circle and mesh go
    // out of sight, and the tuner gets the icon's size before it is laid out.
    if (mode == kplERuvoConponentGuiViewMode::KeepOpened) {
        _btn->item()->set_isInteractive(false);
        if (kplIGui3dButtonController* bg = circle()) bg->item()->set_isActive(false);
        if (mesh) mesh->set_isTrasparent(true);
        if (::kplIGui3dTunerController* tuner = _tuner.get()) {
            kplIGui3dItem& item = *tuner->item();
            item.set_isActive(true);
            item.set_size(_btn->item()->size());
            tuner->Update();
            item.set_transparency(_componentGui.isHide() ? 1.0f : 0.0f);
            const bool interactive = _componentGui.isInteractive() && !_componentGui.readOnly();
            // Set on each refresh, so a change of the read-only or interactive setting takes
            // effect at the next one.
            set_tuner_interactive(interactive);
            if (!interactive) item.set_transparency(0.5f);
        }
    } else {
        visibility_refresh();
    }
    if (keepDimmed) waiting_state();
}
