#pragma once
// kplGui3dTimeShell: the set-up steps the time controls (days selector, event editor,
// time picker, year calendar) share: the panel item with its background and label, the
// title bar with two icon buttons, the square cell pictures and the day buttons' looks,
// and the time under digit entry.
#include "engine/Vector3.h"
#include "engine/text/TextTypes.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/time/kplGui3dTimeParts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTimeShell {
public:
    kplGui3dTimeShell() = delete;

    // Panel: the skin's backgroundColor and backgroundTexture; Tav: tavBackgroundTexture
    // and tavBackgroundColorB, the mesh updated.
    enum class EBackground { Panel, Tav };
    // The control's item on `obj` (kplGui3dPanelParts::CreateItem with `label` as its
    // label and the three triggers) in the skin's `background`, and `label` made empty
    // 0.001 in front.
    static std::unique_ptr<kplGui3dItem> Create(engine::SceneObject& obj, kplIGui3dBaseController* controller,
                                                std::unique_ptr<kplGui3dMeshText>& label, std::function<void()> layout,
                                                std::function<void(int)> layer, std::function<void(float)> transparency,
                                                EBackground background);
    // The label filling an item of `size`; returns its depth (-0.001 without one).
    static float LayOutLabel(kplGui3dMeshText* label, const engine::Vector3& size);

    // A title-bar button: its icon, its look and what a click does.
    struct TitleButton {
        const char* icon;
        void (*look)(kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState);
        std::function<void()> onClick;
    };
    // The title bar "_titleBar" under `obj` with `label`, black and without texture, its
    // left and right buttons shown as `left` and `right` (the click subscriptions go into
    // `connections`).
    static kplControllerRef<kplIGui3dTitleBarProController>
    CreateTitleBar(engine::SceneObject& obj, const std::string& label, TitleButton left, TitleButton right,
                   std::vector<kpl::ScopedConnection>& connections);

    // The mesh scale that keeps a cell's picture square in a w x h cell.
    static engine::Vector3 CellScale(float w, float h);
    // A day button's look in `state`: selected (skin background and text selected
    // colours), not selected (transparent, background and text colours), long down (both
    // at half), disabled; `today` gives the label the alert colour (made to read on the
    // face where it does not) when selected or not selected, `style` its font style.
    // Other states change nothing.
    static void DayLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state,
                        bool today = false, std::optional<engine::FontStyle> style = std::nullopt);

    // The time a control shows under digit entry.
    struct Entry {
        std::uint8_t hours = 0;
        std::uint8_t minutes = 0;
        int position = 1; // the digit typed next, 1 to 4
        std::string color = "#FFFFFFFF";

        // Both false, changing nothing, for the value already held; else the hours (held to
        // `hoursMax`) or the minutes (held to 59) take it.
        bool SetHours(std::uint8_t value, std::uint8_t hoursMax);
        bool SetMinutes(std::uint8_t value);
        // kplGui3dTimeParts::EnterDigit at the position.
        bool Type(int digit, const kplGui3dTimeParts::DigitRules& rules);
        // The time with the digit typed next highlighted in the colour.
        std::string Text() const;
    };
};
