/*
 * Keeps one set-point in step between the server, a classic tuner and the user. on_created builds
 * the tuner inactive and wires its slider release and two buttons to set_value; kpl_ruvo_OnData
 * brings server values in, set_value takes user values out. A tap activates the tuner above a
 * modal region, and closing that region leads to kpl_OnLostFocus. _hasValue guards the way out, so
 * a frame has to arrive before a user change is sent.
 */
#include "floorplan/widgets/kplRuvoThermostat.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoEditorPopUp.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"

namespace {
constexpr float kMin = 5, kMax = 40, kStep = 0.5f;
}

kplRuvoThermostat::kplRuvoThermostat() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

void kplRuvoThermostat::on_created() {
    if (kplIGui3dMesh* mesh = host_mesh())
        m_own.push_back(
            mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh* m, int id) { kpl_OnSaveCurrentState(m, id); }));
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dTuner();
    auto* tuner = dynamic_cast<::kplIGui3dTunerController*>(made.controller);
    // Without a usable tuner _tuner stays empty. The other methods test for that, so the widget
    // still takes frames and refreshes its host, but a tap opens nothing.
    if (!tuner || !tuner->item()) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) +
                                ": no classic tuner to edit the set-point");
        return;
    }
    _tuner = kplControllerRef<::kplIGui3dTunerController>(tuner, made.component);
    kplIGui3dItem* item = tuner->item();
    if (item->mesh()) item->mesh()->set_isTrasparent(true);
    item->transform()->SetParent(&transform(), true);
    item->transform()->set_position({0, 0, kplGui3dSystem::mainCameraDepth() + 1});
    // Wired to the release rather than to the changes in between, so a drag from 20 to 23 leads to
    // one set_value at its end.
    if (kplIGui3dSliderController* slider = tuner->tuner(); slider && slider->item())
        if (kplSelectionCallbacks* callbacks = slider->item()->selectionCallbacks())
            m_own.push_back(callbacks->onUpCallback().Connect(
                [this](const kplSelectionManager::SelectionDataPtr&) { set_value(_tuner->value()); }));
    for (kplIGui3dButtonController* b : {tuner->add(), tuner->sub()})
        if (b)
            m_own.push_back(
                b->onClickedCallback().Connect([this](kplIGui3dButtonController*) { set_value(_tuner->value()); }));
    tuner->set_suffix("°C");
    // The range and step go in before the value, so the value is set on a tuner that already has
    // its limits. _value is still the default 0 unless a frame came earlier.
    tuner->set_min(kMin);
    tuner->set_max(kMax);
    tuner->set_step(kStep);
    tuner->set_value(_value);
    tuner->Update();
    item->set_isActive(false);
}

void kplRuvoThermostat::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = frame.GetAsFloat();
    _hasValue = true;
    if (::kplIGui3dTunerController* tuner = _tuner.get()) {
        // The widget listens to releases and clicks, not to value changes, so this assignment is
        // not wired back to set_value and the server's value is not returned to it.
        tuner->set_value(_value);
        tuner->Update();
    }
    refresh_status();
}

void kplRuvoThermostat::set_value(float value) {
    if (!_hasValue) {
        // "+" and "-" moved a default, not the server's set-point: nothing is sent, and
        // the tuner goes back to what it showed
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) +
                                ": the set-point is not sent, its value has not come from the server yet");
        if (::kplIGui3dTunerController* tuner = _tuner.get()) {
            tuner->set_value(_value);
            tuner->Update();
        }
        return;
    }
    // An exact comparison with the last value sent or received. With 21 kept, a release on 21.5
    // stores and sends 21.5; a second release on 21.5 skips this block and goes on to the
    // recorder.
    if (value != _value) {
        _value = value;
        _ruvoController.SendValue(_value);
        refresh_status();
    }
    if (_recorder && _recorder->isRecording()) _recorder->Add(_ruvoController.uid(), RecordText(_value));
}

void kplRuvoThermostat::kpl_OnSaveCurrentState(kplIGui3dMesh* mesh, int id) {
    ::kplIGui3dTunerController* tuner = _tuner.get();
    // Only looks 1 and 3 belong to the tuner's buttons; other states concern the host alone.
    if (!tuner || !mesh || (id != 1 && id != 3)) return;
    kplIGui3dButtonController* button = id == 3 ? tuner->add() : tuner->sub();
    const kplGui3dMeshGraphicState* look = mesh->GetGraphicState(id);
    if (!button || !look) return;
    // The caption is blanked so that no "+" or "-" is drawn over the copied look.
    if (kplIGui3dMeshText* text = button->text()) {
        text->set_text("");
        text->Update();
    }
    kplRuvoEditorPopUp::CopyLook(*look, button);
}

void kplRuvoThermostat::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dTunerController* tuner = _tuner.get();
    if (!tuner || !_btn || _componentGui.readOnly()) return;
    kplIGui3dItem* item = tuner->item();
    const kplERuvoConponentGuiViewMode mode = view_mode();
    bool transparent = true;
    if (mode == kplERuvoConponentGuiViewMode::Classic || mode == kplERuvoConponentGuiViewMode::Hidden) {
        kplIGui3dMesh* mesh = host_mesh();
        // Must be read before the mesh is turned transparent just below, because the choice
        // depends on that flag: a visible mesh gives its own bounds, a missing or already
        // transparent one leaves those of the button's item.
        const engine::Bounds drawn = mesh && !mesh->isTrasparent() ? mesh->bounds() : _btn->item()->bounds();
        if (mesh) mesh->set_isTrasparent(true);
        item->set_isActive(true);
        item->set_size({1, 0.2f, 0});
        tuner->Update();
        kplRuvoPopUp::FitMapWidth(*item, *_btn->item(), [tuner] { tuner->Update(); });
        kplRuvoEditorPopUp::CentreOver(*item, *_btn->item(), drawn.center());
        kplRuvoEditorPopUp::InFrontOfTheDock(*item);
    } else if (mode == kplERuvoConponentGuiViewMode::Modal) {
        item->set_isActive(true);
        item->set_size({1.5f, 0.5f, 0});
        tuner->Update();
        kplRuvoEditorPopUp::ScaleToWorldOne(*item);
        kplRuvoEditorPopUp::CentreOnScreen(*item);
        kplRuvoEditorPopUp::InFrontOfTheDock(*item);
        transparent = false;
    } else {
        return; // Widget, TextOnly, KeepOpened, ClassicWithText
    }
    // The modal region keeps this callback until it closes, which may be after the widget is gone;
    // the handle then yields null and the call is dropped.
    engine::Handle<kplRuvoThermostat> self(this);
    kplGui3dSystem::ShowModalRegionUnder(*item, true, transparent, [self] {
        if (kplRuvoThermostat* w = self.get()) w->kpl_OnLostFocus();
    });
    if (kplIGui3dSliderController* slider = tuner->tuner(); slider && slider->item())
        kplGui3dSystem::SetBlurredBackground(*slider->item());
}

// Hides the tuner but keeps it for the next tap. There is nothing to commit here, since changes
// went through set_value as they were made.
void kplRuvoThermostat::kpl_OnLostFocus() {
    if (::kplIGui3dTunerController* tuner = _tuner.get()) tuner->item()->set_isActive(false);
    // the look comes back at once, dimmed only while no value has come yet
    if (_hasValue)
        refresh_gui();
    else
        refresh_status();
}
