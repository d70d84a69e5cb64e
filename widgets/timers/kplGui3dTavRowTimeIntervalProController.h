#pragma once
// kplGui3dTavRowTimeIntervalProController: the time-interval row (see
// kplIGui3dTavRowTimeIntervalProController) on its base row, with the value button of
// kplGui3dTavPickerRow. A tap on the button (not in timer mode) opens the time-interval
// picker "_timeIntervalPicker" on the pop-up layer over the app area, on a copy of the
// row's numbers; one picker at a time. Its Ok writes a new model with the picked numbers,
// closes the picker and raises onValueChange; Cancel closes it. The picker is an object
// of its own: the row destroys an open one when it goes, its handlers cleared first,
// raising nothing.
//
// Built by onAwake from its shell (kplGui3dTavRowTimeIntervalPro); laid out on Update, on
// a change of the hidden or disabled flag and on size and screen changes. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "services/TimeIntervalModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavPickerRow.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/values/kplGui3dTavSharedValueText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dButtonProController;
class kplIGui3dTavTimeIntervalPickerProController;

class kplGui3dTavRowTimeIntervalProController final : public kplIGui3dTavRowTimeIntervalProController,
                                                      public kplGui3dTavSharedValueText {
public:
    kplGui3dTavRowTimeIntervalProController();
    ~kplGui3dTavRowTimeIntervalProController() override;
    kplGui3dTavRowTimeIntervalProController(const kplGui3dTavRowTimeIntervalProController&) = delete;
    kplGui3dTavRowTimeIntervalProController& operator=(const kplGui3dTavRowTimeIntervalProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open picker (raising nothing), then ends the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowTimeIntervalProEvent& onValueChange() override { return m_onValueChange; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    bool IsHide() const override { return m_row.row().IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.row().IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.row().isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.row().set_isTimerMode(value); }
    std::shared_ptr<TimeIntervalModel> Value() const override { return m_value; }
    void set_Value(std::shared_ptr<TimeIntervalModel> value) override;

    // "YY/MM/DD hh:mm:ss", each number with at least two digits.
    static std::string IntervalText(const TimeIntervalModel& value);

    // The parts, for the library's own code and tests.
    float ownValueTextSize() const override { return m_row.ownValueTextSize(); }
    void set_valueTextCeiling(float size) override { m_row.set_valueTextCeiling(size); }

    kplIGui3dButtonProController* valueButton() const { return m_row.valueButton(); }
    kplIGui3dTavTimeIntervalPickerProController* picker() const { return m_timeIntervalPicker.get(); }
    // How many layouts ran (tests).
    int layouts() const { return m_layouts; }
    void update_presentation();

private:
    void open_interval_picker();
    void on_picker_ok();
    void close_picker();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavPickerRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dTavTimeIntervalPickerProController> m_timeIntervalPicker;
    std::vector<kpl::ScopedConnection> m_pickerConnections;
    float m_zHeight = 0;
    kplGui3dTavRowTimeIntervalProEvent m_onValueChange;
    std::shared_ptr<TimeIntervalModel> m_value = std::make_shared<TimeIntervalModel>();
    int m_layouts = 0;
};
