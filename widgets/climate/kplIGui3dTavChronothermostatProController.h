#pragma once
// The week chronothermostat panel's interface: the program of a timed thermostat, 168
// hourly set-points (index day x 24 + hour, day 0 Monday ... 6 Sunday) and an on/off
// state, shown one day at a time: the week-day selector at the top, the 24 hour sliders
// of the shown day in a scrolling list, and a bottom bar with the on/off switch in the
// middle and the edit, copy and paste buttons at the right end.
//
// The panel keeps its own copy of the week (seven days of zeros until the first
// SetValue), never talks to the server, and reports through its three events:
//   - the week event after every SetValue(week): the caller's own, a paste, and the end
//     of a multi-day edit. A caller that writes the week back to its node from this
//     event receives it for its own SetValue too, and must not send a week that came
//     from the server back to the server;
//   - the hour event (panel, shown day, hour, new set-point) when an hour slider is
//     released or its numeric pad confirmed;
//   - the state event when the switch is tapped; the handler reads GetStateValue, which
//     already holds the new state.
// The delegate properties return the delegate itself: Set (or the setter) replaces the
// handler, as the owners do; `+=` adds one.
//
// The copy button copies the whole week into the app's copy buffer
// (vnUtility::chronotermostatCopy), which outlives the panel; the paste button gives the
// buffer to SetValue (an empty buffer does nothing). The edit button starts a multi-day
// edit (the selector's edit mode): days tapped meanwhile are chosen; the second tap
// copies the 24 values on screen into every chosen day, raises the week event and shows
// the shown day alone again.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/climate/kplGui3dTavChronothermostatProEvent.h"

#include <optional>
#include <vector>

class kplIGui3dTavChronothermostatProController : public virtual kplIGui3dBaseController {
public:
    // The range and step of every hour slider. Writing one stores it and gives all three
    // again to the sliders, minimum first; the sliders' values are not touched.
    virtual float valueMin() const = 0;
    virtual void set_valueMin(float value) = 0;
    virtual float valueMax() const = 0;
    virtual void set_valueMax(float value) = 0;
    virtual float valueStep() const = 0;
    virtual void set_valueStep(float value) = 0;
    // Replaces the week: the values fill it from index 0, as given (not clamped, not
    // snapped); what they leave is 0; past 168 they are ignored (with a log line). The
    // shown day's sliders that received a value show it clamped and snapped. Raises the
    // week event. The array is not kept.
    virtual void SetValue(const std::vector<float>& values) = 0;
    // Sets the on/off state and its look (the switch's selected or normal look, the
    // sliders' filled parts tavSelectionColor or grey); raises nothing.
    virtual void SetValue(bool newState) = 0;
    // A new array of the 168 set-points, day after day.
    virtual std::vector<float> GetTemperaturesValue() const = 0;
    virtual bool GetStateValue() const = 0;
    virtual kplGui3dTavChronothermostatTemperaturesChangeProEvent& onTemperaturesChangeCallback() = 0;
    virtual void
    set_onTemperaturesChangeCallback(const kplGui3dTavChronothermostatTemperaturesChangeProEvent& handler) = 0;
    virtual kplGui3dTavChronothermostatTemperatureChangeProEvent& onTemperatureChangeCallback() = 0;
    virtual void
    set_onTemperatureChangeCallback(const kplGui3dTavChronothermostatTemperatureChangeProEvent& handler) = 0;
    virtual kplGui3dTavChronothermostatStateChangeProEvent& onStateChangeCallback() = 0;
    virtual void set_onStateChangeCallback(const kplGui3dTavChronothermostatStateChangeProEvent& handler) = 0;
    // Stores the four records (none replaces the stored one too) and shows the normal
    // look of each one given on its button; the switch gets its off look whatever the
    // state (callers call SetValue(bool) after). A button whose record is none keeps the
    // look it has.
    virtual void SetIcon(std::optional<IconModel> iconEdit, std::optional<IconModel> iconCopy,
                         std::optional<IconModel> iconPaste, std::optional<IconModel> iconSwitch) = 0;
    // The waiting look, for an owner whose programme has not come from the server yet:
    // the day selector and the hour list give way to the text "Waiting data...", and the
    // copy, paste and edit buttons are hidden and do nothing (the week held is no
    // programme, and an edit could not be shown). The week and the switch are kept as
    // they are; false shows them all again. Off when the panel is made.
    virtual bool isWaiting() const = 0;
    virtual void set_isWaiting(bool waiting) = 0;
};
