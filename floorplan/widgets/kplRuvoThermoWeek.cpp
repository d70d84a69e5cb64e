/*
 * Feeds received week programs into a tuner that is a child of the host, and sends the user's
 * changes back when that tuner closes. on_created builds the tuner inactive; each frame passes
 * through _program, which the tuner is then set from. A tap opens the tuner over a modal region,
 * and the region's callback closes it, compares it with _program and sends the bytes if they
 * differ. The tuner's manual flag links the two directions: frames and the tuner's buttons set it,
 * the host's look and the comparison read it. If no tuner could be made, _tunerWeek stays empty
 * and the methods do without it.
 */
#include "floorplan/widgets/kplRuvoThermoWeek.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoEditorPopUp.h"
#include "platform/Culture.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTunerWeekController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoThermoWeek::kplRuvoThermoWeek() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

std::string kplRuvoThermoWeek::kpl_OnFormatSliderValue(float value) {
    // The current culture sets the decimal sign, so 21.46 reads "21.5" or "21,5".
    return platform::FormatNumber(static_cast<double>(value), "F1", platform::Culture::Current());
}

void kplRuvoThermoWeek::on_created() {
    // Connected before the tuner is made; kpl_OnSaveCurrentState returns while there is none. The
    // connections capture a bare this, so m_own keeps them and ends them with the widget.
    if (kplIGui3dMesh* mesh = host_mesh())
        m_own.push_back(
            mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh* m, int id) { kpl_OnSaveCurrentState(m, id); }));
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dTunerWeek();
    auto* week = dynamic_cast<::kplIGui3dTunerWeekController*>(made.controller);
    if (!week || !week->item()) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) +
                                ": no classic weekly tuner to edit the program");
        // Frames are still read into _program after this, but a tap opens nothing and nothing is
        // sent.
        return;
    }
    _tunerWeek = kplControllerRef<::kplIGui3dTunerWeekController>(week, made.component);
    kplIGui3dItem* item = week->item();
    item->transform()->SetParent(&transform(), false);
    item->transform()->set_localPosition({0, 0, kplGui3dSystem::mainCameraDepth() + 1});
    show_title();
    week->SetParameters(5, 40, 0.5f, "", &kplRuvoThermoWeek::kpl_OnFormatSliderValue);
    // Until a program arrives the tuner counts as manual, so state_index gives look 0.
    week->set_manual(true);
    week->set_edit(false);
    m_own.push_back(week->onModeChangeCallback().Connect([this](int state) { kpl_onModeChange(state); }));
    week->Update();
    item->set_isActive(false);
}

int kplRuvoThermoWeek::state_index() const {
    const ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    // Look 1 needs a tuner that is not manual; without a tuner the look is 0.
    return week && !week->manual() ? 1 : 0;
}

void kplRuvoThermoWeek::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    // Read even without a tuner, so that _program stays current.
    const kplRuvoWeekProgram::ERead read = _program.Read(frame, name() + ": week program");
    ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    if (read != kplRuvoWeekProgram::ERead::Refused && week) {
        // Any frame that is not refused sets the mode, but only a whole program replaces the
        // hours; after other accepted frames the sliders stay as the user left them.
        week->set_manual(!_program.running());
        if (read == kplRuvoWeekProgram::ERead::Program) {
            week->SetData(_program.values());
            show_title();
        }
    }
    refresh_status();
}

void kplRuvoThermoWeek::show_title() {
    ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    kplIGui3dMeshText* title = week ? week->text() : nullptr;
    if (!title) return;
    // until a whole program has come the tuner holds defaults, and closing sends nothing
    title->set_text(!_program.hasValues() ? std::string("Waiting data...")
                                          : (sceneObject() ? sceneObject()->name() : std::string()));
    title->Update();
}

void kplRuvoThermoWeek::kpl_onModeChange(int) {
    // the host's look follows the mode at once (state_index reads the tuner's manual
    // flag, which the buttons set before they raise this); nothing is sent here
    refresh_gui();
}

void kplRuvoThermoWeek::kpl_OnSaveCurrentState(kplIGui3dMesh* mesh, int id) {
    ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    // The range test must precede the lookup, as id indexes the five buttons below: look 2 dresses
    // the copy button, and look 5 is ignored.
    if (!week || !mesh || id < 0 || id > 4) return;
    kplIGui3dButtonController* const buttons[] = {week->btnOff(), week->btnOn(), week->btnCopy(), week->btnPaste(),
                                                  week->btnEdit()};
    const kplGui3dMeshGraphicState* look = mesh->GetGraphicState(id);
    if (!look || !buttons[id]) return;
    // the icon replaces the caption, which would be drawn across it
    if (kplIGui3dMeshText* text = buttons[id]->text()) {
        text->set_text("");
        text->Update();
    }
    kplRuvoEditorPopUp::CopyLook(*look, buttons[id]);
}

void kplRuvoThermoWeek::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    // A read-only component does not open the editor at all, so it never gets as far as sending.
    if (!week || _componentGui.readOnly()) return;
    const kplERuvoConponentGuiViewMode mode = view_mode();
    if (mode != kplERuvoConponentGuiViewMode::Classic && mode != kplERuvoConponentGuiViewMode::Modal &&
        mode != kplERuvoConponentGuiViewMode::Hidden)
        return;
    kplIGui3dItem* item = week->item();
    item->set_isActive(true);
    // The tuner is a child of the host and would take on its scale, so that is evened out before
    // the size is set.
    kplRuvoEditorPopUp::ScaleToWorldOne(*item);
    item->set_size({kplGui3dSystem::viewDelta().x - 0.1f, 1.5f, 0});
    kplRuvoEditorPopUp::CentreOnScreen(*item);
    kplRuvoEditorPopUp::InFrontOfTheDock(*item);
    week->Update();
    week->SelectToday();
    // The region's callback may come after the widget is gone; the handle then gives null and
    // nothing is closed or sent.
    engine::Handle<kplRuvoThermoWeek> self(this);
    kplGui3dSystem::ShowModalRegionUnder(*item, true, false, [self] {
        if (kplRuvoThermoWeek* w = self.get()) w->kpl_OnLostFocus();
    });
    kplGui3dSystem::SetBlurredBackground(*item);
}

void kplRuvoThermoWeek::kpl_OnLostFocus() {
    if (::kplIGui3dTunerWeekController* week = _tunerWeek.get()) {
        week->set_edit(false);
        week->item()->set_isActive(false);
    }
    // The only place that sends. It comes after the tuner has left edit mode and before the host's
    // look is drawn again.
    send_all_data();
    refresh_gui();
}

bool kplRuvoThermoWeek::is_data_equal() {
    ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    // Without a tuner there is nothing the user could have changed, so the data counts as equal.
    if (!week) return true;
    // The flags are opposites, so equal values mean a changed mode: manual true while the received
    // program is running, or both false.
    if (week->manual() == _program.running()) return false;
    const auto& shown = week->hoursWeekValues();
    const auto& received = _program.values();
    // One differing hour is enough; the values are compared exactly, without a tolerance.
    for (std::size_t i = 0; i < kplRuvoWeekProgram::kHours; ++i)
        if (shown[i] != received[i]) return false;
    return true;
}

void kplRuvoThermoWeek::send_all_data() {
    ::kplIGui3dTunerWeekController* week = _tunerWeek.get();
    // nothing received yet: the editor holds defaults, not the server's program
    if (!week || !_program.hasValues() || is_data_equal()) return;
    // The mode goes out as running, the reverse of the tuner's manual flag, together with all the
    // hours, even if only one changed.
    const std::vector<std::uint8_t> bytes = kplRuvoWeekProgram::ToBytes(!week->manual(), week->hoursWeekValues());
    // Sending leaves _program as it was; it changes only when a frame is read.
    _ruvoController.SendValue(std::span<const std::uint8_t>(bytes));
    refresh_status();
}
