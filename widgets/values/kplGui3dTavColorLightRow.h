#pragma once
// kplGui3dTavColorLightRow: what the RGB colour-light row and the HUE light row share on
// top of their base row: the colour button "_color" (a preset button with a shade), the
// on/off switch "_switch", the brightness slider "oSlider" (0..100), the brightness
// number "_intensityValue", the numeric pad the handle's long press opens, their layout
// in the three visual styles, the hidden and disabled looks, timer mode,
// DisableAllInteraction and the taps. A row controller owns one beside its base row and
// gives it the hooks that differ between the two rows.
//
// Row style: the switch an R square in the top-right corner, the colour button left of
// it, the number ending at the colour button's left edge, the label on the left of the
// upper band, the slider over the full width of the lower band. Icon and summary style:
// only the colour button, a square of the row height in the middle. The layout never
// changes the colour button's active flag (a white-only HUE light keeps it off).
//
// Taps: the switch flips the state and raises `switchTapped`; the colour button raises
// `colorPopUp` (in icon style it flips the state like the switch, and a long press raises
// `colorPopUp`); the handle's release raises `brightnessSet`; in timer mode a tap on the
// switch or the colour button raises only `clickComponent` and the handle takes no
// drags. The handle's long press in row style opens the numeric pad through
// vnFactory::CreateTavNumericPad("_numPad") over the app area; its save key hands the
// entry to `padSaved`, then the pad closes like with its close key. The pad goes with
// the row: destroying the row ends an open pad with its handlers.
//
// Hidden: the controls' meshes are not drawn and none takes taps. Disabled: the colour
// button and the switch take the transparency 1 - (1 - t) x disableFactor (t the row
// item's, so a faded-out row stays faded out) and no taps, the slider takes no drags and
// is dimmed (by its fill's alpha 0.5, or as a whole). DisableAllInteraction(true) keeps
// the row item, the switch, the colour button, the slider and its handle from taking
// touches until it is called with false, whatever later layouts say.
//
// The value-row steps (kplGui3dTavValueRow) carry the row's following of its item, the
// hidden, disabled and timer flags, the colour button's and the switch's looks (and the
// whole slider's, for a row that dims it as a whole) and the numeric pad.
//
// Main thread only.
#include "engine/Handle.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
}

class kplGui3dMeshText;
class kplGui3dTavRowProController;
class kplIGui3dItem;
class kplIGui3dTavNumericPadProController;

class kplGui3dTavColorLightRow {
public:
    // How a disabled row dims its slider.
    enum class DisabledSlider { FillAlpha, WholeSlider };

    struct Hooks {
        // The slider moved (a drag, or a SetValue that changed it).
        std::function<void()> sliderChanged;
        std::function<void()> switchTapped;
        std::function<void()> colorPopUp;
        std::function<void()> brightnessSet;
        std::function<void()> clickComponent;
        // The pad's set key: the entry and whether it is a number.
        std::function<void(double value, bool valid)> padSaved;
    };

    // `baseItem` is the row's base row; it outlives this object.
    kplGui3dTavColorLightRow(kplGui3dTavRowProController& baseItem, DisabledSlider disabledSlider);
    ~kplGui3dTavColorLightRow();
    kplGui3dTavColorLightRow(const kplGui3dTavColorLightRow&) = delete;
    kplGui3dTavColorLightRow& operator=(const kplGui3dTavColorLightRow&) = delete;

    // Builds the row on the component's object (the base row first) with the number's
    // first text.
    void Awake(engine::Component* behaviour, Hooks hooks, const std::string& firstNumber);
    // Ends an open pad (its handlers first), the number and the base row; calling it
    // twice is harmless.
    void Destroy();

    // The layout and the state looks (see above), then the base row's layout.
    void Layout();

    // ---- parts (none before Awake or once gone)
    kplIGui3dTavButtonPresetProController* color() const { return m_color.get(); }
    kplIGui3dButtonProController* switchButton() const { return m_switch.get(); }
    kplIGui3dSliderProController* slider() const { return m_slider.get(); }
    kplGui3dMeshText* number() const { return m_intensityValue.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_valueRow.numericPad(); }
    kplIGui3dItem* rowItem() const;

    // The number's text, rebuilt.
    void SetNumber(const std::string& text);

    // ---- state
    bool switchState() const { return m_switchState; }
    // Stores the state and shows its look (while an icon record is stored).
    void SetSwitchState(bool value);
    const std::optional<IconModel>& icon() const { return m_iconSwitch; }
    void SetIcon(std::optional<IconModel> icon);
    bool IsHide() const { return m_valueRow.IsHide(); }
    // Stores a changed value here and in the base row and lays out; nothing for the value held.
    void set_IsHide(bool value);
    bool IsDisable() const { return m_valueRow.IsDisable(); }
    void set_IsDisable(bool value);
    bool isTimerMode() const { return m_valueRow.isTimerMode(); }
    void set_isTimerMode(bool value);
    void DisableAllInteraction(bool value);
    bool disableAllInteraction() const { return m_valueRow.disableAllInteraction(); }
    float zHeigthNumericPad() const { return m_zHeigthNumericPad; }
    void set_zHeigthNumericPad(float z);

private:
    void onColorTap();
    void onColorLongPress();
    void onSwitchTap();
    void onHandleLongPress();
    void show_switch_look();
    // The parts the value-row steps do not follow, for a row item at transparency t: the
    // number (dimmed while disabled) and the slider of a row that dims only its fill.
    void move_own_parts_to_layer(int layer);
    void set_own_parts_transparency(float t);
    // The slider's hidden and disabled looks and the interactivity of the slider and its
    // handle.
    void apply_slider_state();

    kplGui3dTavRowProController& m_baseItem;
    kplGui3dTavValueRow m_valueRow;
    DisabledSlider m_disabledSlider;
    Hooks m_hooks;
    engine::Handle<engine::Component> m_behaviour;
    kplControllerRef<kplIGui3dTavButtonPresetProController> m_color;
    kplControllerRef<kplIGui3dButtonProController> m_switch;
    kplControllerRef<kplIGui3dSliderProController> m_slider;
    std::unique_ptr<kplGui3dMeshText> m_intensityValue;
    std::optional<IconModel> m_iconSwitch;
    bool m_switchState = false;
    float m_zHeigthNumericPad = -0.2f;
};
