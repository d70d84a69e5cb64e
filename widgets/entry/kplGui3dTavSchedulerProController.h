#pragma once
// kplGui3dTavSchedulerProController: the week scheduler panel (see
// kplIGui3dTavSchedulerProController). Over a body in tavBackgroundColorB a band
// "_fromToContainer" 2 R high holds two date lines in its left half, from above to, each
// a calendar button ("_fromDateButton", "_toDateButton") followed by its date text
// ("_fromDateText", "_toDateText"); under it seven day rows ("_mondaySchedulerContainer"
// ... "_sundaySchedulerContainer") share the rest of the height, colours A and B
// alternating from Monday, each with a square button showing the day's initial
// ("_mondayButton" ...). Every look is fixed: nothing restyles when touched. The dates
// start as the zero date-time and exist only as texts.
//
// A calendar button opens the date-time picker (vnFactory::CreateDateTimePicker, named
// "_datePicker", OnlyDate) over the app area in front of the panel; Ok writes the picked
// day as the short date ("d") of the culture of the labels' locale ("en-us" when that
// names none) into the line that opened it and closes the picker, Cancel closes it and
// changes nothing. While a picker is open the calendar buttons do nothing. A picker that
// cannot be made is logged in one line and nothing opens. Destroying the panel closes an
// open picker.
//
// Layout: D = (H - 2 R) / 7 is each day row's height and E = min(D, R) the side of the
// calendar buttons and the height of the date texts; no size goes below 0. A day button
// stands at the panel's left edge, level with its row. A date text too wide for its field is drawn smaller rather than
// cut. Built by onAwake (from its shell, kplGui3dTavSchedulerPro); laid out on Update, on size and screen changes and
// when a picker opens; main thread only.
#include "platform/Culture.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/entry/kplIGui3dTavSchedulerProController.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplIGui3dButtonProController;
class kplIGui3dTextProController;
class kplIGui3dMeshText;
class kplIGui3dTavDateTimePickerProController;

class kplGui3dTavSchedulerProController final : public kplIGui3dTavSchedulerProController {
public:
    kplGui3dTavSchedulerProController();
    ~kplGui3dTavSchedulerProController() override;
    kplGui3dTavSchedulerProController(const kplGui3dTavSchedulerProController&) = delete;
    kplGui3dTavSchedulerProController& operator=(const kplGui3dTavSchedulerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open picker (its handlers cleared first) and releases the body button;
    // harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    // The parts, for the library's own code and tests.
    kplIGui3dTavDateTimePickerProController* datePicker() const { return m_datePicker.get(); }
    kplIGui3dTextProController* fromDateText() const { return m_fromDateText.get(); }
    kplIGui3dTextProController* toDateText() const { return m_toDateText.get(); }
    kplIGui3dButtonProController* fromDateButton() const { return m_fromDateButton.get(); }
    kplIGui3dButtonProController* toDateButton() const { return m_toDateButton.get(); }
    kplIGui3dButtonProController* fromToContainer() const { return m_fromToContainer.get(); }
    // Monday 0 ... Sunday 6.
    kplIGui3dButtonProController* dayButton(int day) const;
    kplIGui3dButtonProController* dayRow(int day) const;
    const platform::Culture& culture() const { return *m_culture; }

private:
    kplControllerRef<kplIGui3dButtonProController> make_button(const std::string& name);
    kplControllerRef<kplIGui3dTextProController> make_text(const std::string& name);
    void createDatePicker(bool fromLine);
    void onPickerOk(kplIGui3dTavDateTimePickerProController* picker, bool fromLine);
    void close_picker();
    static void fit_date(kplIGui3dMeshText& text, float fontSize, float width);
    void update_presentation();
    void apply_layer(int layer);
    void apply_transparency(float t);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dTavDateTimePickerProController> m_datePicker;
    kplControllerRef<kplIGui3dTextProController> m_fromDateText;
    kplControllerRef<kplIGui3dTextProController> m_toDateText;
    kplControllerRef<kplIGui3dButtonProController> m_fromDateButton;
    kplControllerRef<kplIGui3dButtonProController> m_toDateButton;
    kplControllerRef<kplIGui3dButtonProController> m_fromToContainer;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 7> m_dayButtons;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 7> m_dayRows;
    const platform::Culture* m_culture = &platform::Culture::GetOr("en-us");
    float m_zHeight = 0;
    bool m_destroyed = false;
};
