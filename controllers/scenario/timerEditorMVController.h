#pragma once
// timerEditorMVController: binds a TimerEditor node to its timer-editor row. The row's
// button writes a fresh random identifier to the node (the server may take every tap as
// a trigger) and opens the week-timer panel of the node's controlled node
// (`componentToEdit`), titled with that node's name. The panel's event lines show the
// controlled device inline: a summary copy built from the controlled node's own
// description (CloneComponent…), set to the event's value. The editing itself (listing,
// every edit sent at once as the whole timer, the calendar days through the logic data
// tunnel) is vnActuatorEditOptions with this controller's answers.
//
// A controlled node of a refused kind (isValidTimerNode), a missing one or a panel
// already open opens nothing: in a project with week timers the tap then toggles the
// app between Timer and Normal mode. In the editing modes the button raises the
// component click instead: EditUI opens the interface editor of the TimerEditor node
// itself, Timer returns the app to Normal.
//
// Event values that do not read for the controlled node's kind leave the copy as built
// (the node's current value) with one log line; a node with fewer icons than its copy
// uses gets empty records for the missing ones. A copy of a lock carries the digest of
// the lock code, never the code.
//
// The node's rules reach the row, or, while its list keeps the row out of view, when it
// comes into view (vnRowOutOfView).
//
// Destroy releases every handler it added (both nodes, the row, the edit mode, the
// tunnel), closes the open panel, never throws and may run twice. Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>

class kplIGui3dTavRowChronothermostatProController;
class kplIGui3dTavRowDropDownProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowRemoteScenarioProController;
class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRowScenarioProController;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowTimerEditorProController;
class kplIGui3dTavRowTunerProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class timerEditorMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using SG = kpl::Ruvo::SceneGraph;

    timerEditorMVController(kpl::Ruvo::SceneGraph::TimerEditor* timerEditorNode, kpl::Ruvo::ITavClientController* tav,
                            kplIGui3dTavRowTimerEditorProController* timerEditorGfx, Resources* resources,
                            vnISceneController* sceneController);
    ~timerEditorMVController() override;
    timerEditorMVController(const timerEditorMVController&) = delete;
    timerEditorMVController& operator=(const timerEditorMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::TimerEditor* FormNode() const { return m_node; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowTimerEditorProController* FormGfx() const { return m_gfx; }
    bool isValid() const { return m_node && m_tav && m_gfx; }

    // The kinds whose week timers a timer editor edits.
    static bool isValidTimerNode(const kpl::Ruvo::SceneGraph::Base* node);
    // Opens the controlled node's week-timer panel, or toggles Timer and Normal mode
    // when it cannot (see above).
    void OpenComponentTimer();
    // The row's component click (editing modes).
    void onBuildOptions();
    // The row's button outside the editing modes.
    void onTimerButtonClick();

    vnActuatorEditOptions& options() { return m_options; }

    // A random identifier of RFC 4122 version 4: 36 lower-case characters, 8-4-4-4-12.
    static std::string NewUuid();

    // ---- summary copies of a controlled node, made under the node's name; the holder
    // destroys them. `resources` may be none (no textures).
    static kplIGui3dTavRowSwitchProController* CloneComponentSwitch(const SG::Switch& node, const Resources* resources);
    static kplIGui3dTavRowChronothermostatProController* CloneComponentChronothermostat(const SG::TimedThermostat& node,
                                                                                        const Resources* resources);
    static kplIGui3dTavRowRemoteScenarioProController* CloneComponentRemoteScenario(const SG::RemoteScenario& node,
                                                                                    const Resources* resources);
    static kplIGui3dTavRowRGBProController* CloneComponentRGB(const SG::RGBLight& node, const Resources* resources);
    static kplIGui3dTavRowLockProController* CloneComponentLock(const SG::Lock& node, const Resources* resources);
    static kplIGui3dTavRowPulseProController* CloneComponentPulse(const SG::Pulse& node, const Resources* resources);
    static kplIGui3dTavRowDropDownProController* CloneComponentDropDown(const SG::Combo& node,
                                                                        const Resources* resources);
    static kplIGui3dTavRowScenarioProController* CloneComponentScenario(const SG::Scenario& node,
                                                                        const Resources* resources);
    static kplIGui3dTavRowSeekerProController* CloneComponentSeeker(const SG::Seeker& node, const Resources* resources);
    static kplIGui3dTavRowShutterProController* CloneComponentShutter(const SG::Shutter& node,
                                                                      const Resources* resources);
    static kplIGui3dTavRowSliderProController* CloneComponentSlider(const SG::Slider& node);
    static kplIGui3dTavRowTunerProController* CloneComponentTuner(const SG::Tuner& node);

    // Event value texts: a decimal byte, a decimal unsigned 32-bit number, a decimal
    // number in the invariant culture; none for anything else.
    static std::optional<std::uint8_t> ReadByte(const std::string& text);
    static std::optional<std::uint32_t> ReadUInt32(const std::string& text);
    static std::optional<double> ReadNumber(const std::string& text);

    // Puts the summary copy of `controlled` showing the event value `value` into `line`;
    // a value that does not read leaves the copy as built and logs one line. A refused
    // kind adds nothing.
    static void FillLine(kplIGui3dTavEventSummaryProController& line, SG::Base& controlled, const std::string& value,
                         const Resources* resources);
    // The kinds FillLine makes a copy of.
    static bool FillsLineOf(SG::EType kind);

private:
    void onChangeEditMode(EEditMode mode);
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void toggle_timer_mode();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;
    std::string PanelTitle() const override;
    bool ShowsTimedIcon() const override { return false; }

    kpl::Ruvo::SceneGraph::TimerEditor* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowTimerEditorProController* m_gfx = nullptr;
    vnISceneController* m_sceneController = nullptr;
    Resources* m_resources = nullptr;
    // The node whose timers the panel edits (the node's componentToEdit at construction).
    kpl::Ruvo::SceneGraph::Base* m_controlled = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_buttonConnection;
    kpl::ScopedConnection m_componentConnection;
};
