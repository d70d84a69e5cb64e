#pragma once
// kplGui3dDaysProController: the week-days selector, a strip of seven day buttons over
// the item (backgroundColor, backgroundTexture), Monday at the left. Each button shows
// the upper-cased one-letter name of its day (System::GetShortDays, entry (i + 1) mod 7
// for day i) and is named by it; the text mesh "_textItem" over the whole strip is left
// for the owner's caption.
//
// Day buttons share one look handler:
//   Selected     picture drawn, backgroundSelectedColor, text textSelectedColor
//   NotSelected  picture not drawn, backgroundColor, text textColor
//   LongDown     backgroundColor and textColor at half of every channel
//   Disable      backgroundDisabledColor, textDisabledColor
// so an unchosen day shows its letter alone and a chosen day its letter on a square.
//
// A tap on day i (whose toggle button has already flipped its own selection): selected,
// the day joins the mask (alone with single selection, the other buttons deselected);
// not selected, it leaves the mask, unless that empties it while alwaysOneSelected is
// on: then the day is selected again and nothing is raised. Every other tap raises
// onChangeCallback.
//
// Layout (on Update, size and screen changes): cells of a seventh of the width, each
// button a cell at (i w, 0) in front of the strip, its picture a centred square with
// nine tenths of the side of the cell's shorter edge (chosen neighbours stay apart). Built by onAwake (from its shell,
// kplGui3dDaysPro); main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dDaysProController final : public kplIGui3dDaysProController {
public:
    kplGui3dDaysProController();
    ~kplGui3dDaysProController() override;
    kplGui3dDaysProController(const kplGui3dDaysProController&) = delete;
    kplGui3dDaysProController& operator=(const kplGui3dDaysProController&) = delete;

    // Builds the item, the caption and the seven day buttons.
    void onAwake(engine::Component* behaviour);
    // Drops the buttons' handlers; terminates the caption and the item (the buttons go
    // with the selector's object).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    int maskDays() const override { return m_maskDays; }
    void set_maskDays(int mask) override;
    bool toggle() const override;
    void set_toggle(bool toggle) override;
    bool multiSelection() const override { return m_multiSelection; }
    void set_multiSelection(bool multiSelection) override { m_multiSelection = multiSelection; }
    bool alwaysOneSelected() const override { return m_alwaysOneSelected; }
    void set_alwaysOneSelected(bool alwaysOneSelected) override { m_alwaysOneSelected = alwaysOneSelected; }
    std::array<kplIGui3dButtonProController*, 7> days() const override;
    kplGui3dDaysProControllerEvent& onChangeCallback() override { return m_onChangeCallback; }

    // The look every day button of every selector shows (its graphic-state handler).
    static void DayLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);

private:
    void update_presentation();
    void on_day(int day);
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 7> m_days;
    int m_maskDays = 0;
    bool m_multiSelection = true;
    bool m_alwaysOneSelected = false;
    kplGui3dDaysProControllerEvent m_onChangeCallback;
    std::array<kpl::ScopedConnection, 7> m_clickConnections;
};
