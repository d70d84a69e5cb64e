#pragma once
// kplGui3dTavRowSchedulerProController: one time window of an access schedule on a row.
// On the left two lines, each a calendar button and a date text: the start
// ("_startButton", "_startDateText") above the end ("_endButton", "_endDateText"), in the
// app's "tav" date pattern of the text locale. On the right the seven day letters
// "_textDays" (Monday first, upper-cased; set days in "#FFFFFFFF", the others in the
// disabled text colour) with the daily-interval toggle "_dailyIntervalButton" under them
// (the repeat sign, white while the flag is on, in the disabled text colour while off),
// the option button "_optionButton" in the top-right corner and the delete button
// "_deleteButton" in the bottom-right corner. Two thin lines "_lines": between the two
// date lines and along the bottom.
//
// A tap on a calendar button or a date text opens the date-time picker (with its week-days
// selector on the row's mask) over the app area, in front of the row; one picker at a
// time. Its Ok takes the picked date-time by the start and end rules
// (kplGui3dTavPeriodRules) and the picked days, then raises the date-time callback, also
// when no date changed; Cancel changes nothing. The picker is an object of its own: the
// row destroys an open one when it goes, its handlers cleared first.
//
// Built by onAwake from its shell (kplGui3dTavRowSchedulerPro); laid out on Update, when
// a picker opens and on size and screen changes. Main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/timers/kplGui3dTavPeriodParts.h"
#include "widgets/timers/kplIGui3dTavRowSchedulerProController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dButtonProController;
class kplIGui3dTextProController;
class kplIGui3dTavDateTimePickerProController;

class kplGui3dTavRowSchedulerProController final : public kplIGui3dTavRowSchedulerProController {
public:
    kplGui3dTavRowSchedulerProController();
    ~kplGui3dTavRowSchedulerProController() override;
    kplGui3dTavRowSchedulerProController(const kplGui3dTavRowSchedulerProController&) = delete;
    kplGui3dTavRowSchedulerProController& operator=(const kplGui3dTavRowSchedulerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open picker (handlers cleared first), then terminates the lines, the
    // label and the item; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    kplGui3dTavRowSchedulerProEvent& onDeleteCallback() override { return m_onDeleteCallback; }
    kplGui3dTavRowSchedulerProEvent& onOptionButtonCallback() override { return m_onOptionButtonCallback; }
    kplGui3dTavRowSchedulerProEvent& onDailyIntervalValueChangeCallback() override {
        return m_onDailyIntervalValueChangeCallback;
    }
    kplGui3dTavRowSchedulerProEvent& onDateTimeValueChangeCallback() override {
        return m_onDateTimeValueChangeCallback;
    }
    platform::DateTime startDateTime() const override { return m_start; }
    void set_startDateTime(platform::DateTime value) override;
    platform::DateTime endDateTime() const override { return m_end; }
    void set_endDateTime(platform::DateTime value) override;
    int dayMask() const override { return m_currentDaysMask; }
    void set_dayMask(int mask) override { update_gfx_days(mask); }
    std::string ID() const override { return m_id; }
    void set_ID(const std::string& id) override { m_id = id; }
    void SetOptionIcon(std::shared_ptr<const IconModel> icon) override;
    bool isDailyInterval() const override;
    void set_isDailyInterval(bool value) override;

    // Stored only; the row never raises it.
    kplGui3dTavRowSchedulerProEvent& onEditValueCallback() { return m_onEditValueCallback; }
    // Always empty: the row holds no value text.
    std::string componentValue() const { return m_actualValue; }

    // The date text of `value` in the text locale's culture.
    static std::string DateText(const platform::DateTime& value);
    // The seven day letters of the text locale, Monday first, upper-cased.
    static std::array<std::string, 7> DayLetters();
    // The rich text of the day letters for `mask`: a set day's letter in `setColor`, each
    // letter followed by one space.
    static std::string DaysText(const std::array<std::string, 7>& letters, int mask, const std::string& setColor);

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* startButton() const { return m_parts.startButton(); }
    kplIGui3dButtonProController* endButton() const { return m_parts.endButton(); }
    kplIGui3dButtonProController* deleteButton() const { return m_parts.deleteButton(); }
    kplIGui3dButtonProController* optionButton() const { return m_optionButton.get(); }
    kplIGui3dButtonProController* dailyIntervalButton() const { return m_dailyIntervalButton.get(); }
    kplIGui3dTextProController* startText() const { return m_parts.startText(); }
    kplIGui3dTextProController* endText() const { return m_parts.endText(); }
    kplIGui3dTextProController* daysText() const { return m_textDays.get(); }
    kplIGui3dTavDateTimePickerProController* picker() const { return m_parts.picker(); }
    // Whether the open picker edits the start.
    bool pickerEditsStart() const { return m_parts.pickerEditsStart(); }
    const std::array<engine::Vector3, 4>& linesPoints() const { return m_parts.linesPoints(); }

private:
    void update_gfx_days(int maskDays);
    void show_daily_interval();
    void update_presentation();
    void open_date_time_picker(bool isStart);
    void on_picker_ok();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void raise(kplGui3dTavRowSchedulerProEvent& callback);
    std::vector<kplIGui3dBaseController*> parts() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    // the date lines, the lines, the delete button and the date-time picker
    kplGui3dTavPeriodParts m_parts{"schedule row"};
    kplControllerRef<kplIGui3dButtonProController> m_optionButton;
    kplControllerRef<kplIGui3dButtonProController> m_dailyIntervalButton;
    kplControllerRef<kplIGui3dTextProController> m_textDays;
    std::array<std::string, 7> m_daysNames;
    std::string m_editRichTextColor = "#FFFFFFFF";
    int m_currentDaysMask = 0;
    std::string m_id;
    std::string m_actualValue;
    kplGui3dTavRowSchedulerProEvent m_onEditValueCallback;
    kplGui3dTavRowSchedulerProEvent m_onDeleteCallback;
    kplGui3dTavRowSchedulerProEvent m_onOptionButtonCallback;
    kplGui3dTavRowSchedulerProEvent m_onDailyIntervalValueChangeCallback;
    kplGui3dTavRowSchedulerProEvent m_onDateTimeValueChangeCallback;
    platform::DateTime m_start;
    platform::DateTime m_end{platform::DateTime::MaxTicks};
    float m_baseDepth = 0;
    float m_zHeight = 0;
    std::vector<kpl::ScopedConnection> m_connections;
};
