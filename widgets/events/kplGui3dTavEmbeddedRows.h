#pragma once
// kplGui3dTavEmbeddedRows: the one table of the device-row kinds that summary lines embed
// (the event line of the week-timer panel, and the other lines that show a small device
// row as what an entry does). Per kind it says how the value text is read from the row,
// whether the row is made inert or stays live in its cell, which editor a tap on the
// cell opens (the creator of the editing copy, what is copied into it, its style, the
// copy's event and what its handler writes back) and when the host raises its edit
// event. A host takes the kind's entry, states its own differences by changing fields of
// it, and runs it.
//
// Value texts are invariant-culture numbers: single precision in the general form with
// at most 7 significant digits, double precision with at most 15, packed colours in
// decimal (red in the lowest byte).
//
// Main thread only.
#include "engine/Color32.h"
#include "platform/Delegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class kplIGui3dBaseController;
class kplGui3dTavRowProController;
class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowChronothermostatProController;
class kplIGui3dTavRowRemoteScenarioProController;
class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowDropDownProController;
class kplIGui3dTavRowScenarioProController;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowTunerProController;

// When the host raises its edit event for a kind.
enum class EEmbeddedEditEvent {
    Never,        // pulse, scenario, recorded scenario: nothing to edit
    EditorClosed, // once per opening of the copy editor, changed or not
    PopUpClosed,  // the colour pop-up closed
    EveryChange,  // every value change of the live row
};

struct kplGui3dTavEmbeddedKind {
    // "switch", "slider", ...: for logs and tests.
    std::string kind;
    // The embedded row as a widget and its base row (its label names the editor).
    kplIGui3dBaseController* row = nullptr;
    kplGui3dTavRowProController* base = nullptr;

    // The value text as the row holds it now.
    std::function<std::string()> valueText;
    // Written once after the embedding instead of valueText (the fixed "1" kinds).
    bool fixedValue = false;

    // false: the row's own interaction is switched off in its cell, and again after each
    // screen change; true (tuner): the row keeps its controls and the cell in front of
    // it takes no taps.
    bool live = false;
    std::function<void(bool off)> disableAllInteraction;

    // Run once before the value is read (the drop-down shows its icons without names).
    std::function<void()> prepare;

    // The copy editor; empty for kinds without one. Makes the editing copy named `name`
    // with the kind's creator on `layer`, copies the kind's settings and the current
    // value from the embedded row, sets the copy's style and timer background, and
    // subscribes the copy's event: its handler writes the new value into the embedded
    // row and then calls `changed`. None when the creator fails.
    std::function<kplIGui3dBaseController*(const std::string& name, int layer, std::function<void()> changed)>
        makeEditor;
    // The colour light: a tap opens the colour pop-up instead of a copy.
    kplIGui3dTavRowRGBProController* colourRow = nullptr;
    // Live kinds: subscribes `changed` to the row's own value event (replacing the
    // row's handlers).
    std::function<kpl::ScopedConnection(std::function<void()> changed)> followLive;
    // Called with the host's disabled flag at the embedding and on each change (the
    // drop-down's look follows it).
    std::function<void(bool disabled)> followDisable;

    EEmbeddedEditEvent editEvent = EEmbeddedEditEvent::Never;

    // How many cell heights wide the row would like its cell in the style it has now
    // (empty: a square will do). A host with room to spare may give it that width.
    std::function<float()> cellWidthInHeights;
};

class kplGui3dTavEmbeddedRows {
public:
    kplGui3dTavEmbeddedRows() = delete;

    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowSwitchProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowChronothermostatProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowRemoteScenarioProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowRGBProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowLockProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowPulseProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowDropDownProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowScenarioProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowSeekerProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowShutterProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowSliderProController* row);
    static kplGui3dTavEmbeddedKind Of(kplIGui3dTavRowTunerProController* row);

    // The value texts.
    static std::string FloatText(float value);
    static std::string DoubleText(double value);
    static std::string ColorText(const engine::Color32& color);
};
