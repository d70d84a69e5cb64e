#pragma once
// kplGui3dTavCommandRow: what the command rows (pulse, scenario, lock and the rows built
// like them) share on top of their base row: the command button, the icon looks, the
// hidden and disabled looks, DisableAllInteraction, timer mode and the node-driven blink.
// A row controller owns one beside its base row and calls these steps from its own
// onAwake, update_presentation, setters and handlers; later rows add steps, never change
// these.
//
// The command button is a toolkit button (System::CreateButton) under the row item, at
// local depth -0.001, with an empty label and toggle off; its look is left to the row (a
// graphic-state handler that does nothing unless the row sets its own). Parts that follow
// the button (the lock row's code field) take its layer, transparency, renderer and
// interactivity.
//
// Hidden and disabled: a hidden row switches the button's renderer off and its button
// takes no taps, so nothing invisible sends a command; a disabled row's button takes no
// taps and the transparency 1 - (1 - t) x disableFactor, t being the row item's (so a
// faded-out row stays faded out). DisableAllInteraction(true) makes the row item and the
// button non-interactive for good: later layouts leave their interactivity and the base
// row's IsDisable alone.
//
// Blink: the blink manager (co_Manager) stops every timed routine of the row's component
// and, while the row blinks, is neither hidden nor disabled and its item is active, starts
// the component's "coBlink". The blink reads the wall clock of the component's world
// (platform::IClock::WallNow): at each whole second the blinking element (the button in
// row style, the whole row item in the other styles) turns invisible for an odd second
// and visible for an even one, so every blinking row on the screen changes together.
// Stopping the blink shows the element at once: the row item at transparency 0 and, in
// row style, the button at the transparency the row gives it.
//
// Main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "platform/Clock.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dTavRowProController;
class kplIGui3dItem;
class kplIGui3dMesh;

class kplGui3dTavCommandRow {
public:
    // The name the state blink runs under on the row's component.
    static constexpr const char* kBlinkRoutine = "coBlink";

    // `baseItem` is the row's base row; it outlives this object.
    explicit kplGui3dTavCommandRow(kplGui3dTavRowProController& baseItem);
    kplGui3dTavCommandRow(const kplGui3dTavCommandRow&) = delete;
    kplGui3dTavCommandRow& operator=(const kplGui3dTavCommandRow&) = delete;

    // ---- building (the row's onAwake)
    // Stores the component, runs the base row's onAwake with it and adds the row's
    // handlers to the row item: a screen or size change runs `layout` (the row's
    // update_presentation), a layer change moves the button and its followers to the
    // row object's layer, a transparency change gives them the row's part transparency.
    void Awake(engine::Component* behaviour, std::function<void()> layout);
    // Creates the command button (see above); none, with a log line, while no button is
    // installed in the GUI system.
    kplIGui3dButtonProController* CreateButton();
    // A part that follows the button (layer, transparency, renderer, interactivity),
    // given by a getter that reads none once the part is gone.
    void AddFollower(std::function<kplIGui3dBaseController*()> part);

    engine::Component* behaviour() const { return m_behaviour.get(); }
    kplIGui3dButtonProController* button() const { return m_button.get(); }
    kplIGui3dItem* buttonItem() const;
    kplIGui3dMesh* buttonMesh() const;
    // The base row's item, none before Awake.
    kplIGui3dItem* rowItem() const;

    // ---- icon looks
    // Stores the record (none: no record is kept and no look can be shown) and shows its
    // normal look, whatever the value.
    void SetIcon(std::optional<IconModel> icon);
    // The stored record, none when none is stored.
    const std::optional<IconModel>& GetIcon() const { return m_icon; }
    // Shows the record's selected or normal look on the button; nothing without a record.
    void ShowLook(bool selected);
    // A look of `icon` on `mesh`: texture, texture size and offset (x and y) and colour,
    // then the mesh is updated.
    static void ShowLook(kplIGui3dMesh& mesh, const IconModel& icon, bool selected);

    // ---- hidden, disabled, timer mode
    bool IsHide() const { return m_isHide; }
    // Stores a changed value here and in the base row; false (nothing done) when the value
    // is the one held. The row lays itself out after a change.
    bool set_IsHide(bool value);
    bool IsDisable() const { return m_isDisable; }
    bool set_IsDisable(bool value);
    bool isTimerMode() const { return m_isTimerMode; }
    void set_isTimerMode(bool value) { m_isTimerMode = value; }
    bool isBlinking() const { return m_isBlinking; }
    // Stores the value only; the row then runs co_Manager.
    void set_isBlinking(bool value) { m_isBlinking = value; }

    // Stores `value` and makes the row item, the button and its followers interactive
    // exactly when it is false.
    void DisableAllInteraction(bool value);
    bool disableAllInteraction() const { return m_disableAllInteraction; }

    // The transparency of the button and its followers for a row item at transparency t:
    // t, or 1 - (1 - t) x the skin's disableFactor while disabled.
    float PartTransparency(float t) const;
    // The hidden and disabled looks of the button and its followers (renderer off while
    // hidden, transparency from the row item's) and, unless DisableAllInteraction is on,
    // their interactivity (none while hidden or disabled) and the base row's IsDisable.
    void ApplyHideDisable();

    // The base row's layout (its Update); under DisableAllInteraction the row item stays
    // non-interactive afterwards.
    void LayoutBase();

    // ---- layout of the pulse and scenario rows
    // Icon and summary style: the button covers the tile. Row style: the button is
    // vnUtility::CalculateComponentSize(W) at the right end, and the label yields its room
    // (overflowScale from the label's text offset and the button width, label redrawn).
    // Any other style: no placement. The button's mesh is scaled to a square of 0.75.
    void LayoutButton();
    // Sizes the button, scales its mesh to a square of 0.75, puts it at (x, y, its depth)
    // and runs its Update.
    void PlaceButton(engine::Vector3 size, float x, float y);
    // The label's share of the row when `widths` take room at its right:
    // overflowScale = TextOverFlowScale([text offset x, widths...], W), label redrawn.
    void YieldLabel(const std::vector<float>& widths);

    // ---- blink
    // The element the blink acts on: the button's item in row style, the row item else.
    kplIGui3dItem* BlinkTarget() const;
    // The blink manager: stops every timed routine of the component; when the row is not
    // blinking, or hidden, or disabled, shows the blinking element at once; otherwise,
    // when the row item is active, starts `coBlink` (the component's state blink) by name.
    void co_Manager(const std::function<engine::Routine()>& coBlink);
    // The component was enabled (created or activated again): stops the state blink and,
    // while the row blinks and is neither hidden nor disabled, starts `coBlink` again.
    // Other routines are left alone.
    void OnEnabled(const std::function<engine::Routine()>& coBlink);
    // Makes the blinking element visible: the row item at transparency 0, the button at
    // the row's part transparency.
    void ShowBlinkTarget();
    // The state blink of this row (the lock row's component returns it from its own
    // coBlink): endlessly, at each whole second of the wall time of the component's world
    // clock, the blinking element turns invisible (transparency 1) for an odd second and
    // visible (0) for an even one.
    engine::Routine coBlink();
    // The playing fade of the scenario rows' icon: every 0.04 s the button's alpha drops
    // by 10 as a byte (255, 245 … 5, then 251: the wrap is intended), starting again from
    // 255 when it reached 0; ends when the button goes.
    engine::Routine coFade();

private:
    void move_parts_to_layer(int layer);
    void set_parts_transparency(float t);
    bool routine_host_active() const;
    const platform::IClock& wall_clock() const;

    kplGui3dTavRowProController& m_baseItem;
    engine::Handle<engine::Component> m_behaviour;
    kplControllerRef<kplIGui3dButtonProController> m_button;
    std::vector<std::function<kplIGui3dBaseController*()>> m_followers;
    std::optional<IconModel> m_icon;
    bool m_isHide = false;
    bool m_isDisable = false;
    bool m_isTimerMode = false;
    bool m_isBlinking = false;
    bool m_disableAllInteraction = false;
};
