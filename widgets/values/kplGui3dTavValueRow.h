#pragma once
// kplGui3dTavValueRow: what every value row (tuner, slider, shutter and the rows built
// like them) shares on top of its base row. A row controller owns one beside its base
// row and calls these steps from its own onAwake, layout, setters and handlers.
//
// - Awake: the base row builds itself on the row's component, and the row follows its
//   item: a screen change runs the row's screen step (when it has one) and then its
//   layout, a size change its layout, a layer change moves the row's own parts and an
//   open numeric pad to the item's layer, a transparency change gives the parts their
//   part transparency.
// - Hidden, disabled, timer mode: the setters store a changed value here and in the base
//   row and report the change (the row then lays itself out). FinishLayout, the last
//   step of every layout: a hidden row's parts are not drawn (renderer off, transparency
//   1) and take no taps, so nothing invisible sends a value; a disabled row's parts take
//   no taps and the transparency 1 - (1 - t) x disableFactor, t being the row item's (a
//   faded-out row stays faded out); otherwise they take t and taps. DisableAllInteraction
//   (true) keeps the parts' interaction off whatever the layouts say. Then the base row
//   takes the disabled flag, the item its own style again, and the base row is laid out.
// - Numeric pad: at most one, made by vnFactory::CreateTavNumericPad("_numPad") over the
//   app area on the row item's layer, placed by every layout at the row's pad depth. Its
//   close handler destroys it; its save handler runs the row's save step first. A row
//   that goes destroys its open pad (its handlers cleared first), so a pad never reaches
//   a destroyed row.
// - Overlay strip (map tiles): OpenStrip widens the tile `factor` times around its centre,
//   0.1 nearer, on the overlay layer with the overlay camera and its close-on-click
//   region, unclipped by the area it stood in (kplGui3dPanelParts::Unclip). A strip that
//   would run past the main camera's view on one side moves in until it meets that edge
//   (a strip wider than the view stays centred); CloseStrip gives the tile back its size,
//   place, layer and clip.
// - Slider strip and pad (the rows over a toolkit slider): OpenSliderStrip opens the strip
//   and lays the row out; a tap outside closes it (not in timer mode, and only while the
//   tile is in summary style) and lays the row out again; a row's layout in summary style
//   closes an open strip itself with CloseSliderStrip; Destroy hides the overlay camera of
//   an open strip. OpenSliderPad opens the pad showing the value rounded to `digits`,
//   hands its save step the typed number (none when the entry is not one) and lays the
//   row out around the pad's first update.
//
// Main thread only.
#include "engine/Handle.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dTavRowProController;
class kplIGui3dBaseController;
class kplIGui3dItem;
class kplIGui3dTavNumericPadProController;

class kplGui3dTavValueRow {
public:
    // The pad's scene object name.
    static constexpr const char* kNumericPadName = "_numPad";

    // `baseItem` is the row's base row; it outlives this object.
    explicit kplGui3dTavValueRow(kplGui3dTavRowProController& baseItem);
    ~kplGui3dTavValueRow();
    kplGui3dTavValueRow(const kplGui3dTavValueRow&) = delete;
    kplGui3dTavValueRow& operator=(const kplGui3dTavValueRow&) = delete;

    // ---- building and ending
    void Awake(engine::Component* behaviour, std::function<void()> layout, std::function<void()> screenChanged = {});
    // One of the row's own parts, given by a getter that reads none once it is gone;
    // `takesTaps` false: a part that never takes taps (only its looks follow the row).
    void AddPart(std::function<kplIGui3dBaseController*()> part, bool takesTaps = true);
    // Hides an open slider strip's overlay camera, closes an open pad and ends the base
    // row; harmless twice.
    void Destroy();

    engine::Component* behaviour() const { return m_behaviour.get(); }
    // The base row's item, none before Awake.
    kplIGui3dItem* rowItem() const;

    // ---- hidden, disabled, timer mode
    bool IsHide() const { return m_isHide; }
    bool set_IsHide(bool value);
    bool IsDisable() const { return m_isDisable; }
    bool set_IsDisable(bool value);
    bool isTimerMode() const { return m_isTimerMode; }
    void set_isTimerMode(bool value) { m_isTimerMode = value; }
    bool disableAllInteraction() const { return m_disableAllInteraction; }
    // Stores the flag and makes the parts take taps exactly when it is false (the
    // hidden and disabled rules still hold at the next layout).
    void DisableAllInteraction(bool value);
    // The parts' transparency for a row item at transparency t.
    float PartTransparency(float t) const;
    // Whether the parts take taps now: neither hidden, disabled nor switched off.
    bool PartsTakeTaps() const { return !m_isHide && !m_isDisable && !m_disableAllInteraction; }
    // The last step of every layout (see above); `touchParts` false leaves the parts'
    // looks and interaction alone (the shutter's embedded copies).
    void FinishLayout(bool touchParts = true);
    // Only the parts' looks and interaction of FinishLayout.
    void ApplyHideDisable();

    // ---- numeric pad
    kplIGui3dTavNumericPadProController* numericPad() const { return m_numericPad.get(); }
    // Opens the pad showing `value` (nothing while one is open; false, with a log line,
    // when none could be made). `onSave` runs on the save key before the pad is closed.
    bool OpenNumericPad(double value, std::function<void(kplIGui3dTavNumericPadProController&)> onSave);
    // The pad over the app area, aligned as the app aligns full-screen panels, at local
    // depth `z`; nothing without a pad.
    void PlaceNumericPad(float z);
    // Clears the pad's handlers and destroys it; nothing without a pad.
    void CloseNumericPad();

    // ---- numbers shown by value rows
    // `value` rounded to `digits` decimals, halves to even; digits outside 0..15 count as
    // the nearest end, and a value the rounding cannot hold stays as it is.
    static double RoundToDigits(double value, int digits);
    // The rounded value in the general form with "." (no exponent below 1e15), then the
    // suffix.
    static std::string NumberText(double value, int digits, const std::string& suffix);

    // ---- overlay strip
    // `factor` times as wide, centred on the tile, 0.1 nearer, summary style, overlay
    // layer, overlay camera with its close-on-click region raising `onClose`.
    void OpenStrip(float factor, OverlayLayerEvent onClose);
    // Back to the tile (1 / factor of the strip's width, centred, 0.1 farther), icon
    // style, main layer, overlay camera hidden.
    void CloseStrip(float factor);

    // ---- slider strip and pad
    // OpenStrip, then the row's layout, then the strip counts as open; `onClosed` runs
    // each time the strip has given the tile back.
    void OpenSliderStrip(float factor, std::function<void()> onClosed = {});
    bool sliderStripOpen() const { return m_sliderStripOpen; }
    // CloseStrip with the open strip's factor, then `onClosed`; no layout.
    void CloseSliderStrip();
    // Nothing while a pad is open; false when none could be made.
    bool OpenSliderPad(double value, int digits, std::function<void(std::optional<double> typed)> onSave);

private:
    void move_parts_to_layer(int layer);
    void on_slider_strip_tap_outside();
    void set_parts_transparency(float t);
    template <class F>
    void each_part_item(F&& f) const;

    kplGui3dTavRowProController& m_baseItem;
    engine::Handle<engine::Component> m_behaviour;
    std::function<void()> m_layout;
    struct Part {
        std::function<kplIGui3dBaseController*()> get;
        bool takesTaps = true;
    };
    std::vector<Part> m_parts;
    kplControllerRef<kplIGui3dTavNumericPadProController> m_numericPad;
    bool m_isHide = false;
    bool m_isDisable = false;
    bool m_isTimerMode = false;
    bool m_disableAllInteraction = false;
    bool m_sliderStripOpen = false;
    float m_sliderStripFactor = 1;
    // how far the open strip was moved in from the screen's edge (world units)
    float m_stripShift = 0;
    std::function<void()> m_onSliderStripClosed;
    OverlayLayerEvent m_onSliderStripTapOutside;
};
