#pragma once
// kplGui3dTavEventSummaryProController: one event line of a device's week timer. From the
// left: the device row copy in its cell "_component" (0.3 W), the time in the rounded box
// "_lineBorder" (0.2 W from 0.3 W), the day letters "_textDays" from 0.525 W, Monday
// first, the event's days in the skin's text colour and the others in its disabled text
// colour, the mode drop-down "_modeSelector" (a 0.075 W square, shown with isModeEnable)
// and the enable switch "_itemDisable" at the right (0.3 W, or 0.15 W beside the mode
// drop-down); a thin line "_lines" runs along the bottom.
//
// A tap on the cell opens the kind's editor (kplGui3dTavEmbeddedEditor): a black veil over
// the app area holding a centred editing copy, closed by a tap on the veil, or the colour
// pop-up of a colour light. Both are objects of their own: the line destroys an open one
// when it goes, their handlers cleared first.
//
// Built by onAwake from its shell (kplGui3dTavEventSummaryPro); laid out on Update, on
// isModeEnable, AddComponent and on size and screen changes. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/events/kplGui3dTavEmbeddedEditor.h"
#include "widgets/events/kplGui3dTavEmbeddedRows.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"

#include "engine/Vector3.h"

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
class kplGui3dMeshChart;
class kplIGui3dButtonProController;
class kplIGui3dDropDownProController;
class kplIGui3dLineBorderProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRGBProController;

class kplGui3dTavEventSummaryProController final : public kplIGui3dTavEventSummaryProController {
public:
    kplGui3dTavEventSummaryProController();
    ~kplGui3dTavEventSummaryProController() override;
    kplGui3dTavEventSummaryProController(const kplGui3dTavEventSummaryProController&) = delete;
    kplGui3dTavEventSummaryProController& operator=(const kplGui3dTavEventSummaryProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open edit overlay and colour pop-up (handlers cleared first, the pop-up
    // layer hidden), then terminates the separator, the texts and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override;

    std::uint8_t maskDays() const override { return m_maskDays; }
    void set_maskDays(std::uint8_t mask) override;
    int hours() const override { return m_hours; }
    void set_hours(int hours) override;
    int minutes() const override { return m_minutes; }
    void set_minutes(int minutes) override;
    bool disable() const override { return m_disable; }
    void set_disable(bool disable) override;
    std::uint8_t mode() const override { return m_mode; }
    void set_mode(std::uint8_t mode) override;
    bool isModeEnable() const override { return m_isModeEnable; }
    void set_isModeEnable(bool enable) override;
    engine::Color32 lineColor() const override { return m_lineColor; }
    void set_lineColor(const engine::Color32& color) override;
    kplGui3dTavEventSummaryProControllerEvent& onEditTimeCallback() override { return m_onEditTimeCallback; }
    kplGui3dTavEventSummaryProControllerEvent& onEditValueCallback() override { return m_onEditValueCallback; }
    kplGui3dTavEventSummaryProControllerEvent& onStateCallback() override { return m_onStateCallback; }
    kplGui3dTavEventSummaryProControllerEvent& onModeCallback() override { return m_onModeCallback; }
    std::string GetValue() const override { return m_actualValue; }
    void CloseEditMode() override;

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

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* cell() const { return m_component.get(); }
    kplIGui3dButtonProController* enableSwitch() const { return m_itemDisable.get(); }
    kplIGui3dLineBorderProController* timeBox() const { return m_lineBorder.get(); }
    kplIGui3dDropDownProController* modeSelector() const { return m_modeSelector.get(); }
    kplIGui3dMeshText* daysText() const;
    kplIGui3dBaseController* embedded() const { return m_embedded ? m_embedded->row : nullptr; }
    // The open edit overlay and the copy on it, the open colour pop-up and its picker.
    kplIGui3dButtonProController* editOverlay() const { return m_editor.veil(); }
    kplIGui3dBaseController* editCopy() const { return m_editor.copy(); }
    kplIGui3dTavPopUpProController* colourPopUp() const { return m_editor.popUp(); }
    kplIGui3dTavRGBProController* colourPicker() const { return m_editor.picker(); }

private:
    void embed(kplGui3dTavEmbeddedKind kind);
    void open_editor();
    void on_mode_change();
    void on_disable_selection();
    void update_gfx_time();
    void update_gfx_days();
    void update_gfx_state();
    void update_presentation();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void raise(kplGui3dTavEventSummaryProControllerEvent& callback);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMeshText> m_textDays;
    kplControllerRef<kplIGui3dButtonProController> m_component;
    kplControllerRef<kplIGui3dButtonProController> m_itemDisable;
    kplControllerRef<kplIGui3dLineBorderProController> m_lineBorder;
    std::optional<kplGui3dTavEmbeddedKind> m_embedded;
    kplGui3dTavEmbeddedEditor m_editor{"event line", [this](const std::string& value) { m_actualValue = value; },
                                       [this] { raise(m_onEditValueCallback); }};
    std::string m_popUpTitle;
    kplControllerRef<kplIGui3dDropDownProController> m_modeSelector;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::string m_editRichTextColor = "#FFFFFFFF";
    std::string m_daysNames;
    std::string m_actualValue;
    engine::Color32 m_lineColor{128, 128, 128, 255};
    std::uint8_t m_maskDays = 0;
    std::uint8_t m_hours = 0;
    std::uint8_t m_minutes = 0;
    bool m_disable = false;
    std::uint8_t m_mode = 0;
    bool m_isModeEnable = false;
    kplGui3dTavEventSummaryProControllerEvent m_onEditTimeCallback;
    kplGui3dTavEventSummaryProControllerEvent m_onEditValueCallback;
    kplGui3dTavEventSummaryProControllerEvent m_onStateCallback;
    kplGui3dTavEventSummaryProControllerEvent m_onModeCallback;
    std::vector<kpl::ScopedConnection> m_connections;
    // the embedded row's own subscriptions (its screen handler, the live kind's value)
    std::vector<kpl::ScopedConnection> m_embeddedConnections;
};
