/*
 * Shows a state byte as an icon and lets the user change it, by a direct toggle or from a box of
 * buttons, depending on the view mode. Received data sets `_value` and refreshes the status; taps
 * and box choices go through set_value. A second path serves timers: SetUpTimers stores a
 * collection and registers the shared callback object with the logic controller, whose
 * acknowledgements, reads and commands then arrive at the handlers connected in on_created.
 */
#include "floorplan/widgets/kplRuvoSwitch.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "protocol/logic/RuvoLogicTimersCallback.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <charconv>

kplRuvoSwitch::kplRuvoSwitch()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Status, ERefresh::Status, true}),
      _ruvoLogicTimersCallbacks(std::make_shared<kpl::Ruvo::RuvoLogicTimersCallback>()) {
    bind_link(_ruvoController);
}

kplRuvoSwitch::~kplRuvoSwitch() {
    // The timer panel is shared, so only the switch that owns it at the moment may take its
    // handlers off.
    if (!m_panelOwned) return;
    if (kplIGui3dTimerProController* panel = kplGui3dSystem::sharedTimerPro()) close_panel_handlers(*panel);
}

std::shared_ptr<kpl::Ruvo::IRuvoLogicCommandsCallback> kplRuvoSwitch::logicTimersCallbacks() const {
    return _ruvoLogicTimersCallbacks;
}

std::optional<std::uint8_t> kplRuvoSwitch::StateOf(const std::string& value) {
    // At most three digits are accepted, so the number cannot exceed 999 before the range test.
    // "7" and "007" give 7 and "255" gives 255; "256", "-1", "1a", "0001" and an empty text give
    // none.
    if (value.empty() || value.size() > 3) return std::nullopt;
    unsigned n = 0;
    const char* end = value.data() + value.size();
    const auto [at, ec] = std::from_chars(value.data(), end, n);
    if (ec != std::errc() || at != end || n > 255) return std::nullopt;
    return static_cast<std::uint8_t>(n);
}

void kplRuvoSwitch::SetUpTimers(kplRuvoSwitch& sw, const kpl::kplTimerWeekCollection& timers,
                                kpl::Ruvo::IRuvoLogicController* logic) {
    // Without timers the switch is left untouched, so this function does not enable the long press
    // for it either.
    if (timers.TimerWeekCount() == 0) return;
    if (kplIGui3dButtonController* b = sw.button(); b && b->item())
        if (kplSelectionCallbacks* callbacks = b->item()->selectionCallbacks()) {
            callbacks->set_enableLongDown(true);
            callbacks->set_downThresholdTime(kplGui3dSystem::downThresholdTime());
        }
    const std::uint32_t uid = sw._ruvoController.uid();
    // The parameter id is written into a copy, which the switch then owns; the caller's collection
    // stays unchanged.
    auto copy = std::make_unique<kpl::kplTimerWeekCollection>(timers);
    copy->SetParameterID(uid);
    sw.set_kplTimerWeekCollection(std::move(copy));
    // The collection is kept even without a logic controller; only the registration of the timer
    // ids is left out.
    if (!logic) return;
    for (std::uint32_t tid : timers.GetAllTimersWeekIDs()) logic->AddReference(tid, uid, sw._ruvoLogicTimersCallbacks);
}

kpl::Ruvo::IRuvoLogicController* kplRuvoSwitch::logic() const {
    kplIRuvoClientController* client = _ruvoController.ruvoDriver();
    // Null while the parameter has no client, so callers have to test the result.
    return client ? &client->driver().logic() : nullptr;
}

// ---------------------------------------------------------------- the switch

void kplRuvoSwitch::on_created() {
    kpl::Ruvo::RuvoLogicTimersCallback& holder = *_ruvoLogicTimersCallbacks;
    // The three connections are kept in `m_holder` because they capture `this`, while the callback
    // object is shared and also handed to the logic controller.
    m_holder.push_back(holder.onAckCallback().Connect([this](const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source,
                                                             std::uint32_t, std::uint32_t, const std::string&,
                                                             const kpl::JsonObjectPtr&) { on_ack(source); }));
    m_holder.push_back(
        holder.onReadCallback().Connect([this](std::uint32_t tid, std::uint32_t ref) { on_read(tid, ref); }));
    m_holder.push_back(holder.onCommandCallback().Connect(
        [this](const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source, const std::string&, std::uint32_t tid,
               std::uint32_t, const std::string&, const kpl::JsonObjectPtr& args) { on_command(source, tid, args); }));
    kplIGui3dItem* item = _btn->item();
    if (kplSelectionCallbacks* callbacks = item->selectionCallbacks())
        m_longDown = callbacks->onLongDownCallback().Connect([this](const kplSelectionManager::SelectionDataPtr&) {
            // A failure in the long press is logged here with the widget's name, so that a
            // standard exception does not travel on into the toolkit's callback code.
            try {
                kpl_OnLongDown();
            } catch (const std::exception& e) {
                kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": " + e.what());
            }
        });
    if (kplIGui3dMesh* mesh = host_mesh())
        m_saved = mesh->onGraphicStateSaved().Connect(
            [this](kplIGui3dMesh*, int) { _btnBox.AddButtonLike(host_mesh(), host_text()); });
    engine::Handle<kplRuvoSwitch> self(this);
    _btnBox.Create(transform(), sceneObject()->name(), item->layer(), [self](kplIGui3dButtonController*, int index) {
        // The button's index is itself the state, with no offset: button 0 sets 0 and button 1
        // sets 1.
        if (kplRuvoSwitch* s = self.get()) s->set_value(static_cast<std::uint8_t>(index));
    });
}

void kplRuvoSwitch::on_first_frame() {
    _btnBox.FitAndClose();
    // Draws the icon for the initial `_value` without waiting for data.
    refresh_gui();
}

void kplRuvoSwitch::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoSwitch::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    const kplERuvoConponentGuiViewMode mode = view_mode();
    if (mode == kplERuvoConponentGuiViewMode::Classic || mode == kplERuvoConponentGuiViewMode::Hidden) {
        // Any state other than 0 goes to 0, so a tap on state 5 switches off and the next one
        // gives 1.
        set_value(_value == 0 ? 1 : 0);
    } else if (mode == kplERuvoConponentGuiViewMode::Modal && _btnBox.item()) {
        engine::Handle<kplRuvoSwitch> self(this);
        _btnBox.item()->set_isActive(true);
        _btnBox.Mark(_value); // shows the state held: nothing is written or recorded
        _btnBox.OpenCentred(sceneObject()->name(), {}, [self] {
            if (kplRuvoSwitch* s = self.get()) s->kpl_OnLostFocus();
        });
        return; // the opening gave the blurred look
    }
    // Reached after a toggle, in the modes that open nothing, and in Modal if the box has no item.
    _btnBox.Blur();
}

void kplRuvoSwitch::kpl_OnLostFocus() {
    _btnBox.Close();
    refresh_gui();
}
