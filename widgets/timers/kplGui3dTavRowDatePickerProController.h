#pragma once
// kplGui3dTavRowDatePickerProController: the date-picker row (see
// kplIGui3dTavRowDatePickerProController) on its base row, with the value button of
// kplGui3dTavPickerRow. A tap on the button (not in timer mode) opens the date-time picker
// "_dateTimePicker" on the pop-up layer over the app area, on the row's value, any day
// allowed, the calendar alone with dateOnly; one picker at a time. Its Ok takes the
// picked day with the picker's hour and minute (seconds 0), closes the picker and raises
// onValueChange; Cancel closes it. The picker is an object of its own: the row destroys
// an open one when it goes, its handlers cleared first, raising nothing.
//
// Built by onAwake from its shell (kplGui3dTavRowDatePickerPro); laid out on Update, on
// a change of the hidden or disabled flag and on size and screen changes. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavPickerRow.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/values/kplGui3dTavSharedValueText.h"

#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dButtonProController;
class kplIGui3dTavDateTimePickerProController;

class kplGui3dTavRowDatePickerProController final : public kplIGui3dTavRowDatePickerProController,
                                                    public kplGui3dTavSharedValueText {
public:
    kplGui3dTavRowDatePickerProController();
    ~kplGui3dTavRowDatePickerProController() override;
    kplGui3dTavRowDatePickerProController(const kplGui3dTavRowDatePickerProController&) = delete;
    kplGui3dTavRowDatePickerProController& operator=(const kplGui3dTavRowDatePickerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open picker (raising nothing), then ends the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowDatePickerProEvent& onValueChange() override { return m_onValueChange; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    bool IsHide() const override { return m_row.row().IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.row().IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.row().isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.row().set_isTimerMode(value); }
    bool dateOnly() const override { return m_dateOnly; }
    void set_dateOnly(bool value) override { m_dateOnly = value; }
    platform::DateTime Value() const override { return m_value; }
    void set_Value(const platform::DateTime& value) override;

    // The value text: "dd/MM/yyyy", or "dd/MM/yyyy HH:mm" when `dateOnly` is false, in
    // the text locale's culture (its own date separator).
    static std::string ValueText(const platform::DateTime& value, bool dateOnly);

    // The parts, for the library's own code and tests.
    float ownValueTextSize() const override { return m_row.ownValueTextSize(); }
    void set_valueTextCeiling(float size) override { m_row.set_valueTextCeiling(size); }

    kplIGui3dButtonProController* valueButton() const { return m_row.valueButton(); }
    kplIGui3dTavDateTimePickerProController* picker() const { return m_dateTimePicker.get(); }
    // How many layouts ran (tests).
    int layouts() const { return m_layouts; }
    void update_presentation();

private:
    void open_date_time_picker();
    void on_picker_ok();
    void close_picker();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavPickerRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dTavDateTimePickerProController> m_dateTimePicker;
    std::vector<kpl::ScopedConnection> m_pickerConnections;
    float m_zHeight = 0;
    kplGui3dTavRowDatePickerProEvent m_onValueChange;
    platform::DateTime m_value;
    bool m_dateOnly = false;
    int m_layouts = 0;
};
