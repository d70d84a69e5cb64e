#pragma once
// kplGui3dTunerWeekController: the classic weekly tuner. On its rounded background
// (the skin's background colour and texture) it shows a title (the text mesh, top
// centre), a row of five buttons "_off", "_on" (left) and "_copy", "_paste", "_edit"
// (right), 24 upright hour sliders "00" .. "23" with their hour labels, and seven day
// buttons "Mon" .. "Sun" along the bottom edge.
//
// The sliders show the current day; a slider moved by the user writes its slot of
// that day. Showing a day writes nothing into the week: the sliders' changed
// callbacks are off while a day is loaded, so a stored value outside the range is
// shown clamped and is stored only once the user moves that slider.
//
// The on and off buttons set the mode (bit 0 of the state word) and raise the mode
// callback with the whole word. In the edit mode (bit 2) the day buttons pick days, the
// sliders ignore their own touches and a finger swept across the columns sets each
// one it passes; leaving the edit mode writes the sliders into every picked day.
//
// Copy and paste move the whole week from one weekly tuner to another after a question
// in the shared message box; the copy source is one for all weekly tuners and is
// forgotten when it is destroyed, after which a paste asks nothing and changes
// nothing.
//
// Layout: the five buttons stand below the title and shrink to share a widget narrower
// than their designed 0.225 each needs; the hour labels and the value texts are sized
// to fit their columns, and a column too narrow for an upright value text carries it
// along its length.
//
// Built by onAwake (from its shell, kplGui3dTunerWeek); main thread only.
#include "platform/Delegate.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerWeekController.h"
#include "toolkit/core/kplControllerRef.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Component;
struct RaycastHit;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTunerWeekController final : public kplIGui3dTunerWeekController {
public:
    kplGui3dTunerWeekController();
    ~kplGui3dTunerWeekController() override;
    kplGui3dTunerWeekController(const kplGui3dTunerWeekController&) = delete;
    kplGui3dTunerWeekController& operator=(const kplGui3dTunerWeekController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the item and the texts and, when this widget is the copy source,
    // forgets it.
    void onDestroy();

    kplIGui3dButtonController* btnOn() const override { return m_on.get(); }
    kplIGui3dButtonController* btnOff() const override { return m_off.get(); }
    kplIGui3dButtonController* btnPaste() const override { return m_paste.get(); }
    kplIGui3dButtonController* btnCopy() const override { return m_copy.get(); }
    kplIGui3dButtonController* btnEdit() const override { return m_edit.get(); }
    WeekHours& hoursWeekValues() override { return m_weekHours; }
    bool manual() const override { return (m_state & 1) != 0; }
    void set_manual(bool value) override { select_button(value ? 0 : 1); }
    bool edit() const override { return (m_state & 4) != 0; }
    void set_edit(bool value) override { edit_mode(value); }
    kplTunerWeekOnModeChangeCallback& onModeChangeCallback() override { return m_onModeChangeCallback; }
    kplIGui3dButtonController* GetDay(std::uint8_t id) override;
    void SelectDay(std::uint8_t id) override;
    void SelectToday() override;
    void SetParameters(float min, float max, float snap, const std::string& suffix,
                       const kplSliderFormatInfoCallback& onFormatCallBack) override;
    void SetData(std::span<const float> hoursWeek) override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    void update_presentation();

    // For tests and the library's own code.
    int state() const { return m_state; }
    std::uint8_t currentDay() const { return m_currentDay; }
    std::uint8_t multiDays() const { return m_multiDays; }
    kplIGui3dSliderController* hour(int j) const { return m_hours[static_cast<std::size_t>(j)].get(); }
    kplGui3dMeshText* hourText(int j) const { return m_textHours[static_cast<std::size_t>(j)].get(); }
    kplGui3dMeshText* textInteract() const { return m_textInteract.get(); }
    static kplGui3dTunerWeekController* sourceCopy() { return s_sourceCopy; }
    // The handlers the widget's buttons and the main selection manager call.
    void on_copy_messagebox(std::uint8_t id);
    void on_paste_messagebox(std::uint8_t id);
    void on_selection_manager(const engine::RaycastHit& hit);

private:
    void select_button(std::uint8_t id);
    void edit_mode(bool bEdit);
    void enable_hours_edit(bool bEnable);
    void copy_Clicked();
    void paste_Clicked();
    void on_slider_change(int hour, float value);
    void onSliderAnyChange(const std::string& strValue);
    void place_label();
    void paint_day(int day, bool selected);
    void set_highlight(kplIGui3dButtonController* button, bool on);
    kplIGui3dSliderController* hour_under(const engine::RaycastHit& hit) const;

    static kplGui3dTunerWeekController* s_sourceCopy;

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonController> m_on;
    kplControllerRef<kplIGui3dButtonController> m_off;
    kplControllerRef<kplIGui3dButtonController> m_paste;
    kplControllerRef<kplIGui3dButtonController> m_copy;
    kplControllerRef<kplIGui3dButtonController> m_edit;
    std::unique_ptr<kplGui3dMeshText> m_textInteract;
    std::array<std::unique_ptr<kplGui3dMeshText>, 24> m_textHours;
    std::array<kplControllerRef<kplIGui3dSliderController>, 24> m_hours;
    std::array<kplControllerRef<kplIGui3dButtonController>, 7> m_days;
    WeekHours m_weekHours{};
    std::uint8_t m_currentDay = 0;
    std::uint8_t m_multiDays = 0;
    int m_state = 1;
    bool m_loading = false;                // a day is being loaded into the sliders
    kpl::ScopedConnection m_hitConnection; // the main selection manager's hits, while editing
    kplTunerWeekOnModeChangeCallback m_onModeChangeCallback;
};
