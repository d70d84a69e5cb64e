#pragma once
// kplGui3dRemoteScenarioEventSummaryProController: the recorded-item row (see
// kplIGui3dRemoteScenarioEventSummaryProController) on its base row, whose label stays
// empty. Its parts under the row item, left to right: the component name
// "_componentName" (0.4 W), the device cell "_component" (0.2 W, a transparent button
// holding the embedded device row), the delay "_time" (0.2 W, in the lower half), an
// empty strip and the option icon "_optionsArrow" (an image widget, 0.1 W, flush right).
//
// A tap on the delay opens the date-time picker "_dateTimePicker" in OnlyTimeOffset mode
// over the app area at depth -2: Ok takes its minutes and seconds, Cancel nothing, both
// close it; at most one is open. A tap on the cell opens the embedded kind's editor
// (kplGui3dTavEmbeddedEditor): a veil over the app area with an editing copy, or the
// colour pop-up of a colour light. Picker, veil and pop-up are objects of their own:
// the row destroys an open one when it goes, their handlers cleared first.
//
// Built by onAwake from its shell; laid out on Update, on the item's size and screen
// changes, after setOptionIcon and when the picker opens. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/events/kplGui3dTavEmbeddedEditor.h"
#include "widgets/events/kplGui3dTavEmbeddedRows.h"
#include "widgets/events/kplIGui3dRemoteScenarioEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplIGui3dButtonProController;
class kplIGui3dTavDateTimePickerProController;
class kplIGui3dTavImageProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTextProController;

class kplGui3dRemoteScenarioEventSummaryProController final : public kplIGui3dRemoteScenarioEventSummaryProController {
public:
    kplGui3dRemoteScenarioEventSummaryProController();
    ~kplGui3dRemoteScenarioEventSummaryProController() override;
    kplGui3dRemoteScenarioEventSummaryProController(const kplGui3dRemoteScenarioEventSummaryProController&) = delete;
    kplGui3dRemoteScenarioEventSummaryProController&
    operator=(const kplGui3dRemoteScenarioEventSummaryProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open picker, edit overlay and colour pop-up (handlers first, the pop-up
    // layer hidden), then ends the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    // The base row's Update, then the layout.
    void Update() override;

    kplGui3dRemoteScenarioEventSummaryProControllerEvent& onOptionClicked() override { return m_onOptionClicked; }
    kplGui3dRemoteScenarioEventSummaryProControllerEvent& onEditValueCallback() override {
        return m_onEditValueCallback;
    }
    void setOptionIcon(std::optional<IconModel> icon) override;
    void AddComponent(kplIGui3dTavRowSwitchProController* component) override;
    void AddComponent(kplIGui3dTavRowChronothermostatProController* component) override;
    void AddComponent(kplIGui3dTavRowRemoteScenarioProController* component) override;
    void AddComponent(kplIGui3dTavRowRGBProController* component, const std::vector<engine::Color32>& presets,
                      const std::string& title) override;
    void AddComponent(kplIGui3dTavRowLockProController* component) override;
    void AddComponent(kplIGui3dTavRowPulseProController* component) override;
    void AddComponent(kplIGui3dTavRowDropDownProController* component) override;
    void AddComponent(kplIGui3dTavRowScenarioProController* component) override;
    void AddComponent(kplIGui3dTavRowSeekerProController* component) override;
    void AddComponent(kplIGui3dTavRowShutterProController* component) override;
    void AddComponent(kplIGui3dTavRowSliderProController* component) override;
    void AddComponent(kplIGui3dTavRowTunerProController* component) override;
    std::string id() const override { return m_id; }
    void set_id(const std::string& id) override { m_id = id; }
    std::string componentLabel() const override;
    void set_componentLabel(const std::string& label) override;
    std::string GetValue() const override { return m_actualValue; }
    void setOffset(platform::TimeSpan offset) override;
    platform::TimeSpan getOffset() const override { return m_currentOffset; }

    // "mm:ss": every whole minute of `offset` (at least two digits), then its seconds;
    // "00:00" for a negative length.
    static std::string OffsetText(platform::TimeSpan offset);

    // The parts, for the library's own code and tests.
    kplGui3dTavRowProController* baseItemRow() { return &m_base; }
    kplIGui3dButtonProController* cell() const { return m_component.get(); }
    kplIGui3dTextProController* timeText() const { return m_time.get(); }
    kplIGui3dTextProController* nameText() const { return m_componentName.get(); }
    kplIGui3dTavImageProController* optionIcon() const { return m_optionsArrow.get(); }
    kplIGui3dBaseController* embedded() const { return m_embedded ? m_embedded->row : nullptr; }
    kplIGui3dTavDateTimePickerProController* picker() const { return m_dateTimePicker.get(); }
    kplIGui3dButtonProController* editOverlay() const { return m_editor.veil(); }
    kplIGui3dTavPopUpProController* colourPopUp() const { return m_editor.popUp(); }
    // Why the row could not be built whole (its option icon); empty when it was.
    const std::string& buildError() const { return m_buildError; }
    // Opens the offset picker, as a tap on the delay does.
    void OpenOffsetPicker();

private:
    void embed(kplGui3dTavEmbeddedKind kind);
    void open_editor();
    void on_picker_ok();
    void close_picker();
    void place_picker();
    void update_presentation();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void raise(kplGui3dRemoteScenarioEventSummaryProControllerEvent& event);

    kplGui3dTavRowProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_component;
    std::optional<kplGui3dTavEmbeddedKind> m_embedded;
    kplGui3dTavEmbeddedEditor m_editor{"recorded-item row", [this](const std::string& value) { m_actualValue = value; },
                                       [this] { raise(m_onEditValueCallback); }};
    std::string m_popUpTitle;
    kplControllerRef<kplIGui3dTavDateTimePickerProController> m_dateTimePicker;
    kplControllerRef<kplIGui3dTextProController> m_time;
    kplControllerRef<kplIGui3dTextProController> m_componentName;
    kplControllerRef<kplIGui3dTavImageProController> m_optionsArrow;
    std::string m_actualValue;
    std::string m_id;
    std::string m_buildError;
    // no delay yet: the smallest length there is
    platform::TimeSpan m_currentOffset{std::numeric_limits<std::int64_t>::min()};
    float m_zHeight = 0;
    kplGui3dRemoteScenarioEventSummaryProControllerEvent m_onOptionClicked;
    kplGui3dRemoteScenarioEventSummaryProControllerEvent m_onEditValueCallback;
    std::vector<kpl::ScopedConnection> m_connections;
    std::vector<kpl::ScopedConnection> m_pickerConnections;
    std::vector<kpl::ScopedConnection> m_embeddedConnections;
};
