#pragma once
// kplGui3dTavTimeIntervalPickerProController: the time-interval picker on a panel button.
// Six value buttons ("_yearsButton" ... "_secondsButton", each showing its number with
// at least two digits) in two rows of three, each with its unit name under it
// ("_yearsText" ... "_secondsText"), centred on the panel's middle; the reset button
// "_resetButton" above the right column, as far below the top edge as the column is from
// the right edge; Ok "_okButton" and Cancel "_cancelButton" side by side along the bottom.
//
// A tap on a value button opens the numeric pad "_numPad" over the app area, in front of
// the panel, showing 0 (nothing while a pad is open). Its save takes the entry for that
// unit, cut toward zero and held to 0 .. the unit's limit (years 99, months 11, days 31,
// hours 23, minutes and seconds 59; an entry that is not a number gives 0); its close
// keeps the unit. Reset sets all six to 0. Neither raises anything. The pad is an object
// of its own: the picker destroys an open one when it goes, its handlers cleared first.
//
// Built by onAwake from its shell (kplGui3dTavTimeIntervalPickerPro); laid out on Update,
// on size and screen changes, when a pad opens and when the pad depth is set. Main
// thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/timers/kplIGui3dTavTimeIntervalPickerProController.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplIGui3dButtonProController;
class kplIGui3dTextProController;
class kplIGui3dTavNumericPadProController;

class kplGui3dTavTimeIntervalPickerProController final : public kplIGui3dTavTimeIntervalPickerProController {
public:
    // The units in the order of the model.
    enum class EUnit { Years, Months, Days, Hours, Minutes, Seconds };
    static constexpr int kUnits = 6;

    kplGui3dTavTimeIntervalPickerProController();
    ~kplGui3dTavTimeIntervalPickerProController() override;
    kplGui3dTavTimeIntervalPickerProController(const kplGui3dTavTimeIntervalPickerProController&) = delete;
    kplGui3dTavTimeIntervalPickerProController& operator=(const kplGui3dTavTimeIntervalPickerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open numeric pad (its handlers cleared first), then ends the panel.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    TimeIntervalModel Value() const override;
    void set_Value(const TimeIntervalModel& value) override;
    kplGui3dTavTimeIntervalPickerProEvent& onCancelCallback() override { return m_onCancelCallback; }
    kplGui3dTavTimeIntervalPickerProEvent& onOkCallback() override { return m_onOkCallback; }

    // The local depth of an open pad; setting it lays the picker out at once.
    float zHeigthNumericPad() const { return m_zHeigthNumericPad; }
    void set_zHeigthNumericPad(float z);
    // The panel's own label (empty; shows at the next Update).
    std::string label() const { return m_base.label(); }
    void set_label(const std::string& text) { m_base.set_label(text); }

    // The largest number the pad gives a unit.
    static int Maximum(EUnit unit);
    // What a pad entry `v` gives a unit: 0 below 0, the maximum above it, else cut
    // toward zero.
    static int FromPad(EUnit unit, double v);
    // `value` with at least two digits ("07", "150", "-03").
    static std::string Digits(int value);

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* valueButton(EUnit unit) const { return m_valueButtons[index(unit)].get(); }
    kplIGui3dTextProController* unitLabel(EUnit unit) const { return m_unitLabels[index(unit)].get(); }
    kplIGui3dButtonProController* okButton() const { return m_okButton.get(); }
    kplIGui3dButtonProController* cancelButton() const { return m_cancelButton.get(); }
    kplIGui3dButtonProController* resetButton() const { return m_resetButton.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_numericPad.get(); }
    void update_presentation();

private:
    static std::size_t index(EUnit unit) { return static_cast<std::size_t>(unit); }
    void show_values();
    void fit_value(kplIGui3dButtonProController* button);
    void open_numeric_pad(EUnit unit);
    void close_numeric_pad();
    void save_numeric_pad(EUnit unit);
    void raise(kplGui3dTavTimeIntervalPickerProEvent& callback);
    std::vector<kplIGui3dBaseController*> parts() const;

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_okButton;
    kplControllerRef<kplIGui3dButtonProController> m_cancelButton;
    std::array<kplControllerRef<kplIGui3dButtonProController>, kUnits> m_valueButtons;
    std::array<kplControllerRef<kplIGui3dTextProController>, kUnits> m_unitLabels;
    kplControllerRef<kplIGui3dButtonProController> m_resetButton;
    kplControllerRef<kplIGui3dTavNumericPadProController> m_numericPad;
    kplGui3dTavTimeIntervalPickerProEvent m_onCancelCallback;
    kplGui3dTavTimeIntervalPickerProEvent m_onOkCallback;
    std::array<std::int32_t, kUnits> m_values{};
    float m_zHeight = 0;
    float m_zHeigthNumericPad = -0.2f;
    std::vector<kpl::ScopedConnection> m_connections;
};
