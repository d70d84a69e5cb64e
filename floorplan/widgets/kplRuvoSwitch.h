#pragma once
// kplRuvoSwitch: the floor-plan switch ("switch"). Its parameter holds an unsigned 8-bit
// state, drawn with the component's icon of that number. Classic and Hidden taps toggle
// (1 from 0, 0 from any other state); a Modal tap opens the option box in the middle of
// the screen, one button per icon, with the current state marked (marking writes and
// records nothing); a button chosen there writes its state. Writes go through the
// changed-value setter: a state already held is not sent again, but is recorded while
// the scene records.
//
// Week timers (when the floor plan has some): the switch keeps its own copy of all of
// them (pid its own parameter) and a long press edits them in the shared weekly timer
// panel. The first long press asks the logic engine for each timer ("timer_get", tag
// "read") under the shared loader's "Waiting data..."; the first answer (or any engine
// command for this switch) makes the switch ready and, while a press waits, opens the
// panel with that answer already applied; later presses open it at once. Back sends every timer ("timer_set", tag
// "save") under "Save..." (shown only after 1.5 s) until the last save is acknowledged.
// Reads and saves are counted apart, so an acknowledgement of a read never ends (or
// spoils) a save. No answer in 7 s shows "Timeout!" in the skin's warning colour for
// 2 s, then hides loader and panel; the time-out ends the wait, so a late answer only
// updates the copy.
//
// An event's value is a state in decimal digits ("0" to "255"); a row whose value is
// not one (a timer that drives something else) shows its value button off, and its
// value is written back as it was unless the user toggles that button. Main thread only.
#include "floorplan/widgets/kplRuvoButtonsBox.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "scene/kplTimerWeekCollection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kpl::Ruvo {
class IRuvoLogicCommandsCallback;
class IRuvoLogicController;
class IRuvoLogicFrame;
class RuvoLogicTimersCallback;
} // namespace kpl::Ruvo
class kplIGui3dEventSummaryProController;
class kplIGui3dTimerProController;
class kplIGui3dButtonProController;

class kplRuvoSwitch final : public kplRuvoWidgetFrame {
public:
    kplRuvoSwitch();
    ~kplRuvoSwitch() override;

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::shared_ptr<kpl::Ruvo::IRuvoLogicCommandsCallback> logicTimersCallbacks() const;
    // The switch's own copy of the timers (none: the floor plan has none).
    void set_kplTimerWeekCollection(std::unique_ptr<kpl::kplTimerWeekCollection> timers) {
        _timers = std::move(timers);
    }
    const kpl::kplTimerWeekCollection* timers() const { return _timers.get(); }
    std::uint8_t value() const { return _value; }
    kplRuvoButtonsBox& optionBox() { return _btnBox; }
    bool readyForTimers() const { return _readyForTimers; }
    bool waitingRead() const { return _waitingRead; }
    int pendingSaves() const { return _callCounter; }
    int pendingReads() const { return m_readCounter; }

    // The factory's timer step, for a floor plan with at least one timer: the long
    // press on, the copy of `timers` with the switch's parameter id, and the switch's
    // holder referenced under every timer's id on `logic`. Nothing without timers.
    static void SetUpTimers(kplRuvoSwitch& sw, const kpl::kplTimerWeekCollection& timers,
                            kpl::Ruvo::IRuvoLogicController* logic);
    // An event value as a switch state: decimal digits from 0 to 255, else none.
    static std::optional<std::uint8_t> StateOf(const std::string& value);

    // The loader's times: the wait before "Timeout!", and how long it shows.
    static constexpr float kTimeoutSeconds = 7.0f;
    static constexpr float kTimeoutShownSeconds = 2.0f;
    static constexpr float kSaveLoaderDelay = 1.5f;

    void kpl_OnLongDown();
    void show_timers();

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void on_first_frame() override;
    int state_index() const override { return _value; }

private:
    void set_value(std::uint8_t v) { set_value_changed(_ruvoController, _value, v); }
    void kpl_OnLostFocus();
    void on_read(std::uint32_t tid, std::uint32_t referenceID);
    void on_command(const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source, std::uint32_t tid,
                    const kpl::JsonObjectPtr& args);
    void on_ack(const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source);
    void apply(std::uint32_t tid, const kpl::JsonObjectPtr& args);
    void show_loader(const std::string& info, float showDelay);
    void on_timeout();
    void on_timeout_shown();
    void hide_loader_now();
    void close_panel_handlers(kplIGui3dTimerProController& panel);
    kpl::kplTimerWeek* current_timer(const kplIGui3dTimerProController& panel) const;
    void paint_value(kplIGui3dButtonProController& button, std::optional<std::uint8_t> state);
    void on_back(kplIGui3dTimerProController& panel);
    kpl::Ruvo::IRuvoLogicController* logic() const;

    kplRuvoParameterController _ruvoController;
    bool _readyForTimers = false;
    bool _waitingRead = false;
    int _callCounter = 0;  // saves not yet acknowledged
    int m_readCounter = 0; // reads not yet acknowledged
    bool m_saving = false;
    std::shared_ptr<kpl::Ruvo::RuvoLogicTimersCallback> _ruvoLogicTimersCallbacks;
    std::unique_ptr<kpl::kplTimerWeekCollection> _timers;
    kplRuvoButtonsBox _btnBox;
    std::uint8_t _value = 0;
    std::vector<kpl::ScopedConnection> m_holder;
    kpl::ScopedConnection m_longDown, m_saved, m_panelRemove;
    bool m_panelOwned = false; // the shared panel's handlers are this switch's
};
