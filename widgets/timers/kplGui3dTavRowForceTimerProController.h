#pragma once
// kplGui3dTavRowForceTimerProController: one forced value of a device. The device row copy
// sits in the top-right square "_component" (on a row at least six heights wide as wide
// as the embedded row asks, up to a sixth of the row: a summary shutter's three buttons,
// a tuner's value with its unit) with the delete button "_deleteButton" under it; on the
// left the calendar button "_startButton" and the start date, and in style
// StartEndDate the end's "_endButton" and date on the lower half (in StartDate the start
// is centred and the end hidden). Two thin lines "_lines": under the start date and along
// the bottom.
//
// A tap on a calendar button or a date opens the date-time picker over the app area on
// the row's current date (the earliest day it offers); its Ok writes the picked date-time
// back: a start only before the end (StartDate: always), an end before the start on the
// start's own day moving to the next day (at most the latest representable date-time), an
// end before the start on another day ignored. Dates show in the app's "tav" pattern in
// the text locale. No date change raises anything: the owner reads the row.
//
// A tap on "_component" opens the embedded kind's editor (kplGui3dTavEmbeddedEditor): a
// copy centred on a dimmed veil over the app area, closed by a tap on the veil, or the
// colour pop-up of a colour light. The picker, the veil and the pop-up are objects of
// their own: the row destroys an open one when it goes, its handlers cleared first.
//
// Built by onAwake from its shell (kplGui3dTavRowForceTimerPro); laid out on Update, on
// the style, on AddComponent, when a picker opens and on size and screen changes. Main
// thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/events/kplGui3dTavEmbeddedEditor.h"
#include "widgets/events/kplGui3dTavEmbeddedRows.h"
#include "widgets/timers/kplGui3dTavPeriodParts.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <array>
#include <memory>
#include <optional>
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
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRGBProController;

class kplGui3dTavRowForceTimerProController final : public kplIGui3dTavRowForceTimerProController {
public:
    kplGui3dTavRowForceTimerProController();
    ~kplGui3dTavRowForceTimerProController() override;
    kplGui3dTavRowForceTimerProController(const kplGui3dTavRowForceTimerProController&) = delete;
    kplGui3dTavRowForceTimerProController& operator=(const kplGui3dTavRowForceTimerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open picker, veil and colour pop-up (handlers cleared first, the pop-up
    // layer hidden), then terminates the lines, the label and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    void AddComponent(kplIGui3dTavRowSwitchProController* component) override;
    void AddComponent(kplIGui3dTavRowChronothermostatProController* component) override;
    void AddComponent(kplIGui3dTavRowRemoteScenarioProController* component) override;
    void AddComponent(kplIGui3dTavRowRGBProController* component, const std::vector<engine::Color32>& presetColors,
                      const std::string& title) override;
    void AddComponent(kplIGui3dTavRowLockProController* component) override;
    void AddComponent(kplIGui3dTavRowPulseProController* component) override;
    void AddComponent(kplIGui3dTavRowDropDownProController* component) override;
    void AddComponent(kplIGui3dTavRowScenarioProController* component) override;
    void AddComponent(kplIGui3dTavRowSeekerProController* component) override;
    void AddComponent(kplIGui3dTavRowShutterProController* component) override;
    void AddComponent(kplIGui3dTavRowSliderProController* component) override;
    void AddComponent(kplIGui3dTavRowTunerProController* component) override;
    kplGui3dTavRowForceTimerProEvent& onEditValueCallback() override { return m_onEditValueCallback; }
    kplGui3dTavRowForceTimerProEvent& onDeleteCallback() override { return m_onDeleteCallback; }
    platform::DateTime startDateTime() const override { return m_start; }
    void set_startDateTime(platform::DateTime value) override;
    platform::DateTime endDateTime() const override { return m_end; }
    void set_endDateTime(platform::DateTime value) override;
    std::string componentValue() const override { return m_actualValue; }
    EForceTimerRowStyle uiStyle() const override { return m_uiStyle; }
    void set_uiStyle(EForceTimerRowStyle style) override;

    // The date text of `value` in the text locale's culture.
    static std::string DateText(const platform::DateTime& value);

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* cell() const { return m_component.get(); }
    kplIGui3dButtonProController* startButton() const { return m_parts.startButton(); }
    kplIGui3dButtonProController* endButton() const { return m_parts.endButton(); }
    kplIGui3dButtonProController* deleteButton() const { return m_parts.deleteButton(); }
    kplIGui3dTextProController* startText() const { return m_parts.startText(); }
    kplIGui3dTextProController* endText() const { return m_parts.endText(); }
    kplIGui3dTavDateTimePickerProController* picker() const { return m_parts.picker(); }
    // Whether the open picker edits the start.
    bool pickerEditsStart() const { return m_parts.pickerEditsStart(); }
    kplIGui3dBaseController* embedded() const { return m_embedded ? m_embedded->row : nullptr; }
    kplIGui3dButtonProController* editOverlay() const { return m_editor.veil(); }
    kplIGui3dBaseController* editCopy() const { return m_editor.copy(); }
    kplIGui3dTavPopUpProController* colourPopUp() const { return m_editor.popUp(); }
    kplIGui3dTavRGBProController* colourPicker() const { return m_editor.picker(); }
    const std::array<engine::Vector3, 4>& linesPoints() const { return m_parts.linesPoints(); }

private:
    void embed(kplGui3dTavEmbeddedKind kind);
    void open_editor();
    void open_date_time_picker(bool isStart);
    void on_picker_ok();
    void write_dates();
    void update_presentation();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void raise(kplGui3dTavRowForceTimerProEvent& callback);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_component;
    std::optional<kplGui3dTavEmbeddedKind> m_embedded;
    kplGui3dTavEmbeddedEditor m_editor{"forced-timer row", [this](const std::string& value) { m_actualValue = value; },
                                       [this] { raise(m_onEditValueCallback); }};
    std::string m_popUpTitle;
    // the date lines, the lines, the delete button and the date-time picker
    kplGui3dTavPeriodParts m_parts{"forced-timer row"};
    std::string m_actualValue;
    platform::DateTime m_start;
    platform::DateTime m_end{platform::DateTime::MaxTicks};
    EForceTimerRowStyle m_uiStyle = EForceTimerRowStyle::StartEndDate;
    float m_zHeight = 0;
    kplGui3dTavRowForceTimerProEvent m_onEditValueCallback;
    kplGui3dTavRowForceTimerProEvent m_onDeleteCallback;
    std::vector<kpl::ScopedConnection> m_connections;
    // the embedded row's own subscriptions (its screen handler, the live kind's value)
    std::vector<kpl::ScopedConnection> m_embeddedConnections;
};
