// kplRuvoSwitch: the week-timer editing (see kplRuvoSwitch.h).
#include "floorplan/widgets/kplRuvoSwitch.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "protocol/logic/IRuvoLogicController.h"
#include "protocol/logic/IRuvoLogicFrame.h"
#include "protocol/logic/RuvoLogicTimersCallback.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"

#include <any>
#include <charconv>

namespace {

using Line = kplIGui3dEventSummaryProController;
using EventPtr = kpl::kplTimerWeek::EventPtr;
// Bit 7 of an event's day mask says whether the event is enabled; the low seven bits are its days.
// A mask of 0x83 is thus an enabled event on days 0x03, and 0x03 is the same event switched off.
constexpr std::uint8_t kEnabled = 0x80;

void Log(const std::string& text) { kpl::Console::WriteLine("[floor-plan] switch: " + text); }

// Finds the event that SetEventUserData stored on a row. The pointer form of any_cast gives null
// instead of throwing when the row holds nothing or another type, so callers need only test the
// result. The stored type must be exactly EventPtr, or the row is treated as having no event.
EventPtr EventOf(const kplIGui3dTimerProController& panel, Line* line) {
    if (!line) return nullptr;
    const std::any data = panel.GetEventUserData(line);
    const auto* event = std::any_cast<EventPtr>(&data);
    return event ? *event : nullptr;
}

// A line's days with the enabled bit it shows.
std::uint8_t MaskOf(int days, const Line& line) {
    // The cut to seven bits drops an enabled bit already in days, so the row's present state alone
    // decides it: days 0x85 on a disabled row gives 0x05, on an enabled one 0x85.
    return static_cast<std::uint8_t>((days & 0x7F) | (line.disable() ? 0 : kEnabled));
}

// May be null, so callers test it before they take a colour.
kplIGui3dSkinPro* Skin() { return kplGui3dSystem::skin(); }

// The loader and the weekly timer panel (with the event editor it opens one unit in
// front of itself) stand in front of the floor plan's dock and tab strip, which lie on
// the layer without blur, as the scene's own pop-ups do.
constexpr float kPanelZ = -8.0f, kLoaderZ = -9.0f;

// Changes only the layer and the depth. Callers centre the item first, and the x and y found then
// are kept.
void ToTheFront(kplIGui3dItem& item, float z) {
    item.set_layer(kplGui3dSystem::layerNoBlurID());
    const engine::Vector3 p = item.transform()->position();
    item.transform()->set_position({p.x, p.y, z});
}

} // namespace

// ---------------------------------------------------------------- logic messages

void kplRuvoSwitch::kpl_OnLongDown() {
    // Once one command has come for this switch, its copy is taken as good enough to edit and no
    // further read is sent from here.
    if (_readyForTimers) {
        show_timers();
        return;
    }
    if (!_timers) return;
    // on_command opens the panel only if it finds this flag set, so it is raised before the
    // requests go out. Another long press before the first answer asks for all the timers again
    // and starts the loader afresh.
    _waitingRead = true;
    const std::uint32_t uid = _ruvoController.uid();
    for (std::uint32_t tid : _timers->GetAllTimersWeekIDs()) _ruvoLogicTimersCallbacks->CallbackRead(tid, uid);
    show_loader("Waiting data...", 0);
}

void kplRuvoSwitch::on_read(std::uint32_t tid, std::uint32_t referenceID) {
    if (!_timers) return;
    kpl::Ruvo::IRuvoLogicController* channel = logic();
    if (!channel) return;
    // Counted only once there is a channel to send on, and before the send, so that on_ack finds
    // the read already counted. A referenceID of 42 goes out as {"pid":"42"}.
    ++m_readCounter;
    channel->SendMessage(tid, "timer_get", "{\"pid\":\"" + std::to_string(referenceID) + "\"}", true, "read", 0);
}

void kplRuvoSwitch::on_command(const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>&, std::uint32_t tid,
                               const kpl::JsonObjectPtr& args) {
    if (!_timers) return;
    _readyForTimers = true;
    // Remembered in a local because the flag is lowered before the answer is applied, while the
    // panel must open after it.
    const bool open = _waitingRead;
    if (open) {
        // Also drops the loader's time-out callback; otherwise the wait could still end in
        // "Timeout!" over the open panel.
        hide_loader_now();
        _waitingRead = false;
    }
    // Must come before show_timers, whose rows are filled from the copy. With three timers, the
    // first answer opens the panel; the other two find open false and change only the copy.
    apply(tid, args);
    if (open) show_timers(); // on the first answer, which the editor then shows
}

void kplRuvoSwitch::apply(std::uint32_t tid, const kpl::JsonObjectPtr& args) {
    kpl::kplTimerWeek* timer = _timers ? _timers->GetTimerWeekByID(tid) : nullptr;
    if (!timer || !args) return;
    // The state changes only if the whole text is a number: "1" enables and "0" disables, while
    // "", "1x" or a missing key leave the timer as it was.
    if (const kpl::JsonValue* enable = args->find("enable")) {
        int n = 0;
        const std::string text = enable->TextForm().value_or("");
        const auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec == std::errc() && at == text.data() + text.size()) timer->set_enable(n > 0);
    }
    // A missing key leaves the events alone. A key that holds something other than an array still
    // reaches the builder, as a null array.
    if (const kpl::JsonValue* events = args->find("events")) {
        if (kpl::JsonArrayPtr list = events->asArray())
            timer->BuildEventsFromJson(list);
        else
            timer->BuildEventsFromJson(static_cast<const kpl::JsonArray*>(nullptr));
    }
}

void kplRuvoSwitch::on_ack(const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source) {
    if (!_timers || !source) return;
    // reads and saves are counted apart: a late acknowledgement of a read neither ends
    // nor spoils a save
    if (source->tag() == "read") {
        // The test keeps the count from falling below zero when more acknowledgements come than
        // reads were counted.
        if (m_readCounter > 0) --m_readCounter;
        return;
    }
    // Other tags, and a save acknowledgement with none outstanding, are ignored, so the count
    // cannot go negative.
    if (source->tag() != "save" || _callCounter == 0) return;
    // Three saves count 3, 2, 1, 0 and the third acknowledgement hides the loader. After a
    // time-out m_saving is already false: late acknowledgements still bring the count down but
    // leave the loader alone.
    if (--_callCounter == 0 && m_saving) {
        m_saving = false;
        hide_loader_now();
    }
}

// ---------------------------------------------------------------- the loader

void kplRuvoSwitch::show_loader(const std::string& info, float showDelay) {
    // The loader is shared, so each use sets its size, colour, callback and message again. Without
    // a loader nothing is shown and no time-out is started, but the requests themselves still go
    // out.
    kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
    if (!loader || !loader->item()) return;
    kplIGui3dItem* item = loader->item();
    item->set_size({0.5f, 0.5f, 0});
    // Set on each showing because on_timeout leaves the loader in the warning colour.
    if (kplIGui3dSkinPro* skin = Skin()) loader->set_color(skin->alertColor());
    // The shared loader does not belong to this switch and may call back after the switch is gone;
    // the handle then gives null and the call does nothing.
    engine::Handle<kplRuvoSwitch> self(this);
    loader->onTimeoutCallback().Set([self](kplIGui3dLoaderProController*) {
        if (kplRuvoSwitch* s = self.get()) s->on_timeout();
    });
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    ToTheFront(*item, kLoaderZ);
    loader->set_message(info);
    loader->Update();
    item->Show(true, true, showDelay, false);
    loader->SetTimeout(kTimeoutSeconds);
}

void kplRuvoSwitch::on_timeout() {
    // the wait is over: an answer after this only updates the copy
    _waitingRead = false;
    // With this cleared, a late save acknowledgement that brings the count to zero cannot make
    // on_ack hide the "Timeout!" text.
    m_saving = false;
    kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
    if (!loader) return;
    loader->set_message("Timeout!");
    if (kplIGui3dSkinPro* skin = Skin()) loader->set_color(skin->warningColor());
    engine::Handle<kplRuvoSwitch> self(this);
    // The same loader is timed a second time: this callback takes the place of the one that led
    // here, so the next expiry closes the message instead of repeating it.
    loader->onTimeoutCallback().Set([self](kplIGui3dLoaderProController*) {
        if (kplRuvoSwitch* s = self.get()) s->on_timeout_shown();
    });
    loader->SetTimeout(kTimeoutShownSeconds);
}

void kplRuvoSwitch::on_timeout_shown() {
    kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
    if (loader) {
        // Cleared so that this switch leaves no callback behind on the shared loader.
        loader->onTimeoutCallback().Clear();
        if (loader->item()) loader->item()->Show(false, true, 0, true);
    }
    if (kplIGui3dTimerProController* panel = kplGui3dSystem::sharedTimerPro(); panel && panel->item()) {
        // After a save that timed out, on_back has already removed the handlers and lowered the
        // flag, so this is skipped.
        if (m_panelOwned) close_panel_handlers(*panel);
        panel->item()->Show(false, true, 0, true);
    }
}

void kplRuvoSwitch::hide_loader_now() {
    kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
    if (!loader || !loader->item()) return;
    // Ends the pending time-out along with the display: a 7 s wait that was answered must not
    // reach on_timeout later.
    loader->onTimeoutCallback().Clear();
    loader->item()->Show(false, false, 0, true);
}

// ---------------------------------------------------------------- the editor

kpl::kplTimerWeek* kplRuvoSwitch::current_timer(const kplIGui3dTimerProController& panel) const {
    // The panel knows its timers by position and name only, so the way back to the copy is
    // position, then name, then timer. Gives null without a copy; the handlers test for that.
    return _timers ? _timers->GetTimerWeekByName(panel.GetTimerName(panel.currentTimer())) : nullptr;
}

void kplRuvoSwitch::paint_value(kplIGui3dButtonProController& button, std::optional<std::uint8_t> state) {
    engine::Handle<kplRuvoSwitch> self(this);
    // The look is chosen whenever the button draws its state, not once here. The state is captured
    // by value, so a changed event value needs a new call of paint_value.
    button.onGfxStateCallback().Set(
        [self, state](kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState) {
            kplRuvoSwitch* s = self.get();
            kplIGui3dMesh* mesh = sender && sender->item() ? sender->item()->mesh() : nullptr;
            if (!s || !mesh) return;
            const kplIGui3dMesh* host = s->host_mesh();
            // The icon comes from the host's own looks, under the state as its number: state 2
            // uses look 2. No state, or a state without a look, leaves this null and the button
            // turns grey.
            const kplGui3dMeshGraphicState* look = host && state ? host->GetGraphicState(*state) : nullptr;
            if (look) {
                mesh->set_color(look->color);
                mesh->set_texture(look->texture);
                mesh->set_textureOffset(look->textureOffset);
                mesh->set_textureSize(look->textureSize);
            }
            // a disabled row, and a value that is no switch state, in grey
            if (!look || sender->disable()) mesh->set_color({0.5f, 0.5f, 0.5f, 1});
            mesh->Update();
        });
    button.Draw();
}

// Undoes what show_timers attached. The remove event is a connection held in m_panelRemove and
// needs its own disconnect; the others are slots cleared on the panel.
void kplRuvoSwitch::close_panel_handlers(kplIGui3dTimerProController& panel) {
    panel.onBackCallback().Clear();
    panel.onDayCallback().Clear();
    panel.onDayRebuildCallback().Clear();
    panel.onTimerCallback().Clear();
    panel.onEventAddCallback().Clear();
    panel.onEventStateCallback().Clear();
    panel.onEventEditCallback().Clear();
    panel.onEventEditValueCallback().Clear();
    m_panelRemove.Disconnect();
    m_panelOwned = false;
}

void kplRuvoSwitch::show_timers() {
    if (!_timers) return;
    kplIGui3dTimerProController* panel = kplGui3dSystem::sharedTimerPro();
    if (!panel || !panel->item()) {
        Log("no weekly timer panel");
        return;
    }
    // The panel is shared and may still list timers from an earlier opening.
    panel->RemoveAllTimers();
    panel->set_label(sceneObject()->name());
    for (const std::string& timerName : _timers->GetAllTimersWeekNames()) panel->AddTimer(timerName);
    // Timer and day are chosen before the handlers are attached; DispatchEvents at the end then
    // runs with both settled.
    panel->set_currentTimer(0);
    panel->SelectToday();
    kplIGui3dItem* item = panel->item();
    item->set_size({kplGui3dSystem::viewDelta().x, 2, 0});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    ToTheFront(*item, kPanelZ);
    if (kplIGui3dEventProController* editor = kplGui3dSystem::sharedEventPro(); editor && editor->item())
        editor->item()->set_layer(kplGui3dSystem::layerNoBlurID());
    panel->Update();
    item->Show(true, true, 0, false);

    engine::Handle<kplRuvoSwitch> self(this);
    // Wraps a handler body for any of the panel's signatures, passing extra arguments through. It
    // drops calls for a switch that is gone or a missing sender, and logs a std::exception so that
    // it does not unwind into the panel's code.
    auto with = [self](auto body) {
        return [self, body](kplIGui3dTimerProController* sender, auto... rest) {
            kplRuvoSwitch* s = self.get();
            if (!s || !sender) return;
            try {
                body(*s, *sender, rest...);
            } catch (const std::exception& e) {
                Log(e.what());
            }
        };
    };
    panel->onBackCallback().Set(with([](kplRuvoSwitch& s, kplIGui3dTimerProController& p) { s.on_back(p); }));
    panel->onDayCallback().Set(with([](kplRuvoSwitch& s, kplIGui3dTimerProController& p) {
        const kpl::kplTimerWeek* timer = s.current_timer(p);
        if (!timer) return;
        // Builds the rows of the chosen day from the copy, so edits made earlier in this session
        // show up again.
        for (const EventPtr& event : timer->GetEventsByDaysMask(static_cast<std::uint8_t>(p.currentDayMask()))) {
            const bool disabled = (event->daysMask() & kEnabled) == 0;
            Line* line = p.AddEvent(event->daysMask(), event->hour(), event->minutes(), disabled);
            if (!line) continue;
            // Ties the row to its event; the remove, state, edit and value handlers find the event
            // through this alone.
            p.SetEventUserData(line, event);
            if (kplIGui3dButtonProController* value = line->valueController()) {
                // "0" gives an unselected button, "3" a selected one with icon 3. A value such as
                // "abc" or "256" is no state: unselected and grey, with the event's text
                // untouched.
                const std::optional<std::uint8_t> state = StateOf(event->value());
                value->set_selected(state.value_or(0) != 0);
                value->set_disable(disabled);
                s.paint_value(*value, state);
            }
        }
    }));
    // Nothing to store on a change of timer, since current_timer asks the panel afresh on each
    // call.
    panel->onTimerCallback().Set([](kplIGui3dTimerProController*) {});
    panel->onEventAddCallback().Set(with([](kplRuvoSwitch& s, kplIGui3dTimerProController& p, Line* line) {
        kpl::kplTimerWeek* timer = s.current_timer(p);
        if (!timer || !line) return;
        // A new event starts with the state the switch holds now: at state 2 its value is "2".
        const EventPtr event = timer->AddEvent(line->hours(), line->minutes(), 0, MaskOf(line->maskDays(), *line),
                                               std::to_string(s._value));
        p.SetEventUserData(line, event);
        if (kplIGui3dButtonProController* value = line->valueController()) {
            value->set_selected(s._value != 0);
            s.paint_value(*value, s._value);
        }
    }));
    m_panelRemove =
        panel->onEventRemoveCallback().Connect(with([](kplRuvoSwitch& s, kplIGui3dTimerProController& p, Line* line) {
            kpl::kplTimerWeek* timer = s.current_timer(p);
            if (const EventPtr event = EventOf(p, line); timer && event) timer->RemoveEvent(event);
        }));
    // the row's event again with new times, days or enabled bit, its value kept
    auto replace = [](kplRuvoSwitch& s, kplIGui3dTimerProController& p, Line* line, std::uint8_t hours,
                      std::uint8_t minutes, int days) {
        kpl::kplTimerWeek* timer = s.current_timer(p);
        const EventPtr event = EventOf(p, line);
        if (!timer || !event) return;
        // Editing means removing the event and adding another. An event at 6:30 with value "2",
        // moved to 7:15 on days 0x03 in an enabled row, becomes a new one at 7:15 with mask 0x83
        // and value "2". The row must then point to the new event, or its next edit would look for
        // the removed one.
        const std::string value = event->value();
        timer->RemoveEvent(event);
        p.SetEventUserData(line, timer->AddEvent(hours, minutes, 0, MaskOf(days, *line), value));
    };
    panel->onEventStateCallback().Set(with([replace](kplRuvoSwitch& s, kplIGui3dTimerProController& p, Line* line) {
        // Only the enabled bit is expected to differ here; MaskOf takes it from the row.
        if (line) replace(s, p, line, line->hours(), line->minutes(), line->maskDays());
    }));
    panel->onEventEditCallback().Set(with(
        [replace](kplRuvoSwitch& s, kplIGui3dTimerProController& p, kplIGui3dEventProController* edit, Line* line) {
            // Times and days come from the editor, the enabled bit still from the row.
            if (line && edit) replace(s, p, line, edit->hours(), edit->minutes(), edit->maskDays());
        }));
    panel->onEventEditValueCallback().Set(with([](kplRuvoSwitch& s, kplIGui3dTimerProController& p, Line* line) {
        if (!line) return;
        kplIGui3dButtonProController* value = line->valueController();
        kpl::kplTimerWeek* timer = s.current_timer(p);
        EventPtr event = EventOf(p, line);
        if (timer && event) {
            // The button knows only on and off, so a toggle turns a value such as "5" into "1" or
            // "0". The day mask is passed on whole, which keeps the enabled bit.
            timer->RemoveEvent(event);
            event = timer->AddEvent(event->hour(), event->minutes(), 0, event->daysMask(),
                                    value && value->selected() ? "1" : "0");
            p.SetEventUserData(line, event);
        }
        // Painted again because the earlier callback holds the old state; without an event the
        // button goes grey.
        if (value) s.paint_value(*value, event ? StateOf(event->value()) : std::nullopt);
    }));
    // Tells on_timeout_shown that there are handlers to remove.
    m_panelOwned = true;
    // Comes last, so that the handlers above are in place for the events it raises.
    panel->DispatchEvents();
}

void kplRuvoSwitch::on_back(kplIGui3dTimerProController& panel) {
    if (panel.item()) panel.item()->Show(false, true, 0, true);
    panel.RemoveAllTimers();
    close_panel_handlers(panel);
    show_loader("Save...", kSaveLoaderDelay);
    _callCounter = 0;
    // Raised before the sends because on_ack hides the loader only while this is set.
    m_saving = true;
    kpl::Ruvo::IRuvoLogicController* channel = logic();
    for (int i = 0; i < _timers->TimerWeekCount(); ++i) {
        const kpl::kplTimerWeek* timer = _timers->GetTimerWeekByIndex(i);
        // A timer that cannot be sent is not counted, as no acknowledgement would ever bring the
        // count back down for it.
        if (!timer || !channel) continue;
        ++_callCounter;
        channel->SendMessage(timer->tid(), "timer_set", timer->ToString(), false, "save", 0);
    }
    if (_callCounter == 0) { // nothing went: nothing to wait for
        m_saving = false;
        // Also drops the time-out that show_loader has just set, so no "Timeout!" follows when
        // there was no channel or no timer.
        hide_loader_now();
    }
}
