#pragma once
// kplGui3dRowGardenProController: the irrigation zone row (see
// kplIGui3dRowGardenProController) on its base row, whose label stays empty. Its parts
// under the row item, left to right: the zone drop-down "_zoneSelector", the duration
// "_time" over the seven day letters "_textDays" (set days in white, the others in the
// skin's disabled text colour), a gap, the manual button "_manualEnable" (a toggle showing
// the skin's hand icon, tinted in the selection colour while on), the enable switch
// "_itemDisable" (a toggle showing the skin's switch icons) and the delete button
// "_removeButton" (red while pressed).
//
// A tap on the duration or the day letters opens the date-time picker
// "_dateTimePicker" in OnlyTimeOffset mode with the days selector, over the app area at
// depth -2; its Ok writes the picked minutes, seconds and days into the row, Cancel
// nothing, and either closes it. At most one picker is open; it goes with the row.
// While the base row is hidden none of the parts takes taps. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "platform/TimeSpan.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/events/kplIGui3dRowGardenProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dRowGardenProController final : public kplIGui3dRowGardenProController {
public:
    kplGui3dRowGardenProController();
    ~kplGui3dRowGardenProController() override;
    kplGui3dRowGardenProController(const kplGui3dRowGardenProController&) = delete;
    kplGui3dRowGardenProController& operator=(const kplGui3dRowGardenProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open picker, then ends the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_baseItem.zHeight() + m_zHeight; }
    // The base row's Update, then the layout.
    void Update() override;

    kplGui3dRowGardenProControllerEvent& onManualStateStateChange() override { return m_onManualStateStateChange; }
    kplGui3dRowGardenProControllerEvent& onZoneChange() override { return m_onZoneChange; }
    kplGui3dRowGardenProControllerEvent& onDeleteClicked() override { return m_onDeleteClicked; }
    const kplGui3dRowGardenZones& zones() const override { return m_zones; }
    void set_zones(const kplGui3dRowGardenZones& zones) override;
    int selectedZone() const override;
    bool manualState() const override { return m_manualState; }
    void set_manualState(bool value) override;
    void SetManualState(bool value) { set_manualState(value); }
    GardenModel GetData() const override;
    void SetData(const GardenModel& data, bool firstCreation, bool useMinutes) override;

    // "{minutes}:{seconds:00}" of a duration's whole minutes and its seconds.
    static std::string DurationText(platform::TimeSpan duration);

    kplGui3dTavRowProController* baseItemRow() { return &m_baseItem; }
    // The parts, for tests.
    kplIGui3dDropDownProController* zoneSelector() const { return m_zoneSelector.get(); }
    kplIGui3dTavDateTimePickerProController* picker() const { return m_dateTimePicker.get(); }
    kplIGui3dTextProController* timeText() const { return m_time.get(); }
    kplIGui3dTextProController* daysText() const { return m_textDays.get(); }
    kplIGui3dButtonProController* enableSwitch() const { return m_itemDisable.get(); }
    kplIGui3dButtonProController* manualButton() const { return m_manualEnable.get(); }
    kplIGui3dButtonProController* removeButton() const { return m_removeButton.get(); }
    void update_presentation();

private:
    void update_gfx_days(int maskDays);
    void show_duration(const std::string& text);
    void open_time_picker();
    void on_picker_ok();
    void close_picker();
    void place_picker();
    void raise(kplGui3dRowGardenProControllerEvent& event);

    kplGui3dTavRowProController m_baseItem;
    kplControllerRef<kplIGui3dDropDownProController> m_zoneSelector;
    kplControllerRef<kplIGui3dTavDateTimePickerProController> m_dateTimePicker;
    kplControllerRef<kplIGui3dTextProController> m_time;
    kplControllerRef<kplIGui3dTextProController> m_textDays;
    kplControllerRef<kplIGui3dButtonProController> m_itemDisable;
    kplControllerRef<kplIGui3dButtonProController> m_manualEnable;
    kplControllerRef<kplIGui3dButtonProController> m_removeButton;
    std::array<std::string, 7> m_daysNames{};
    std::string m_editRichTextColor = "#FFFFFFFF";
    platform::TimeSpan m_currentOffset{};
    int m_currentDaysMask = 0;
    float m_zHeight = 0;
    kplGui3dRowGardenProControllerEvent m_onDeleteClicked;
    kplGui3dRowGardenProControllerEvent m_onManualStateStateChange;
    kplGui3dRowGardenProControllerEvent m_onZoneChange;
    kplGui3dRowGardenZones m_zones;
    bool m_manualState = false;
    std::vector<kpl::ScopedConnection> m_pickerConnections;
};
