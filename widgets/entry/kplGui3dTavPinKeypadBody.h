#pragma once
// kplGui3dTavPinKeypadBody: what the app's PIN keypad and the scene's PIN pad share: a
// composed panel button as the keypad's item and background (the skin's background
// texture in tavBackgroundColorB, one tile per half row height; a tap on it does
// nothing), a band of PIN indicators at the top and the 3 x 4 key matrix "_numPad"
// below it (1 2 3 / 4 5 6 / 7 8 9 / delete 0 save; the keys' objects are named "_key"
// and their IDs: "_key1", "_keydelete", "_keysave"), and the key handler:
// - a digit key, while fewer than `digits` are typed, fills the next indicator and
//   appends its digit;
// - delete empties every indicator and reports (close: nothing was typed and autoHide
//   is on); the typed digits are cleared only after the report, so its handler still
//   reads them;
// - save with exactly `digits` typed reports; nothing is reset.
// The two keypads differ in their look (Style) and in what they do with the reports.
//
// The typed digits are kept here only: the body never logs them, names nothing after
// them and wipes them when it is cleared or destroyed.
//
// Main thread only; laid out by Layout (the owners' Update), on size and screen changes.
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonPresetProEvent.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dMesh;
class kplIGui3dBaseController;
class kplIGui3dTavButtonMatrixProController;
class kplIGui3dTavButtonPresetProController;

class kplGui3dTavPinKeypadBody {
public:
    static constexpr int kMaxIndicators = 6;

    enum class Style {
        // Four indicators R x R in the middle of the band; each digit in a ring that
        // fills while held; delete and save icons at half the key.
        App,
        // Up to six indicators sharing the middle half of the band; plain digits whose
        // label inverts on a disc in the caption's colour while held; the delete and save
        // icons fill their keys.
        Scene,
    };
    struct Reports {
        std::function<void()> saved;
        std::function<void(bool close)> deleted;
    };

    kplGui3dTavPinKeypadBody(Style style, int indicators, int digits);
    ~kplGui3dTavPinKeypadBody();
    kplGui3dTavPinKeypadBody(const kplGui3dTavPinKeypadBody&) = delete;
    kplGui3dTavPinKeypadBody& operator=(const kplGui3dTavPinKeypadBody&) = delete;

    // Builds the keypad on the shell's object; the reports go to the keypad's controller.
    void onAwake(engine::Component* behaviour, Reports reports);
    // Ends the indicators and the base button and wipes the typed digits; harmless twice.
    void onDestroy();
    void Layout();

    kplGui3dButtonProController& base() { return m_base; }
    const kplGui3dButtonProController& base() const { return m_base; }
    kplIGui3dTavButtonMatrixProController* numPad() const { return m_numPad.get(); }
    // Indicator i (0 to kMaxIndicators - 1 for the scene pad, 0 to 3 for the app's),
    // none outside.
    kplGui3dMesh* indicator(int i) const;
    int indicators() const { return m_indicators; }

    // The number of digits a code has; the caller keeps it in range.
    int digits() const { return m_digits; }
    void set_digits(int digits) { m_digits = digits; }
    bool autoHide() const { return m_autoHide; }
    void set_autoHide(bool value) { m_autoHide = value; }
    const std::string& typed() const { return m_typed; }
    int count() const { return m_count; }

    // The key with that ID ("0" to "9", "delete", "save"), none while there is none.
    kplIGui3dTavButtonPresetProController* Key(const std::string& id) const;
    // A click on the key with that ID (the keys' click handler).
    void Press(const std::string& id);

private:
    void on_key_look(kplIGui3dTavButtonPresetProController* key, kplGui3dTavButtonPresetProControllerEGfxState state);
    void set_indicator(int i, bool filled);
    void rescale_icons();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void wipe();

    const Style m_style;
    const int m_indicators;
    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dTavButtonMatrixProController> m_numPad;
    std::array<std::unique_ptr<kplGui3dMesh>, kMaxIndicators> m_buttons;
    Reports m_reports;
    std::string m_typed;
    int m_count = 0;
    int m_digits;
    bool m_autoHide = false;
};
