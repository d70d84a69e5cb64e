#pragma once
// kplGui3dTavRowRemoteScenarioProController: the list row of a recorded-scenario node, a
// command row (kplGui3dTavCommandRow: button, layout, hidden and disabled looks,
// DisableAllInteraction) with the recorder's state.
//
// A tap (outside timer mode) plays a stopped or saved recording and stops a playing one
// or a recording; in Unknown it changes nothing. A long press stops and saves a
// recording (the icon stays red until the owner sets the state) and otherwise opens the
// list panel (vnFactory::CreateTimingScheduler, "_timingScheduler") titled with the
// row's label: its record button moves Stop to Recording, Play to Stop, Recording to
// StopAndSave and StopAndSave to Recording and closes the list; its back button raises
// onCloseListCallback, empties and closes it; its options button (play once, play in a
// loop) raises onPlayModeCallback; its command button onSnapshotClickedCallback. Every
// state the row takes on its own raises onValueChangeCallback. In timer mode a tap
// raises only onClickComponentCallback and a long press does nothing.
//
// The icon: opaque white, opaque red while recording, and while playing the timed
// routine "co_Blink" on the component lowers its alpha by 10 as a byte every 0.04 s
// (255, 245, ..., 5, 251, ...: the byte wraps). The open panel covers the app area, one
// unit in front of the row in row style and at z -90 in the compact styles; it goes
// with the row.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"

#include <array>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dTavRowRemoteScenarioProController final : public kplIGui3dTavRowRemoteScenarioProController {
public:
    // The name the fade runs under on the row's component.
    static constexpr const char* kFadeRoutine = "co_Blink";
    // The name of the list panel's item.
    static constexpr const char* kListName = "_timingScheduler";
    // The name of the row's button (taps and long presses).
    static constexpr const char* kButtonName = "_remoteScenarioButton";

    kplGui3dTavRowRemoteScenarioProController();
    ~kplGui3dTavRowRemoteScenarioProController() override;
    kplGui3dTavRowRemoteScenarioProController(const kplGui3dTavRowRemoteScenarioProController&) = delete;
    kplGui3dTavRowRemoteScenarioProController& operator=(const kplGui3dTavRowRemoteScenarioProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open list panel and ends the base row; calling it twice is harmless.
    void onDestroy();
    // The component was enabled: the fade restarts while the state is Play and the button
    // is active, every routine stops otherwise.
    void onEnable();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    bool isRemoteScenarioGfxActive() const override;
    bool isRemoteScenarioListGfxActive() const override { return panel() != nullptr; }

    kplGui3dTavRowRemoteScenarioProValueEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowRemoteScenarioProEvent& onListButtonClickedCallback() override {
        return m_onListButtonClickedCallback;
    }
    kplGui3dTavRowRemoteScenarioProEvent& onCloseListCallback() override { return m_onCloseListCallback; }
    kplGui3dTavRowRemoteScenarioProModeEvent& onPlayModeCallback() override { return m_onPlayModeCallback; }
    kplGui3dTavRowRemoteScenarioProEvent& onSnapshotClickedCallback() override { return m_onSnapshotClickedCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }

    kpl::Ruvo::ESceneRecorderState GetValue() const override { return m_scenarioState; }
    const std::optional<IconModel>& GetIcon() const override { return m_iconScenario; }
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    void SetValue(kpl::Ruvo::ESceneRecorderState Newvalue) override;
    void SetIcon(std::optional<IconModel> icon) override;
    kplIGui3dMesh* remoteScenarioMesh() const override { return m_row.buttonMesh(); }

    void addItemToList(kplIGui3dBaseController* item) override;
    void removeItemToList(kplIGui3dBaseController* item) override;
    void removeItemsToList() override;
    std::optional<std::vector<kplIGui3dBaseController*>> GetItems() const override;
    void SetPlayMode(kpl::Ruvo::ESceneRecorderPlayMode playMode) override;

    // The play mode the owner set last.
    kpl::Ruvo::ESceneRecorderPlayMode playMode() const { return m_playMode; }
    // The open list panel, none while the list is closed.
    kplIGui3dTimingSchedulerProController* timingScheduler() const { return panel(); }
    // Stored only; the row never raises it.
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }
    kplGui3dTavCommandRow& commandRow() { return m_row; }

    void update_presentation();
    // The icon manager: the fade while playing, else the state's colour.
    void co_Manager();
    // Opens the list panel, closing an open one first.
    void OpenTimingScheduler();
    // The fade routine (see above).
    engine::Routine co_Blink();

private:
    kplIGui3dTimingSchedulerProController* panel() const;
    void close_panel();
    void raise_state(kpl::Ruvo::ESceneRecorderState state);
    void on_tap();
    void on_long_press();
    void on_record();
    void on_back();
    void on_options();
    void on_command();
    void place_panel();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavCommandRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dTimingSchedulerProController> m_timingScheduler;
    engine::Handle<engine::SceneObject> m_timingSchedulerObject;
    std::array<kpl::ScopedConnection, 4> m_timingSchedulerHandlers;
    std::optional<IconModel> m_iconScenario;
    float m_zHeight = 0;
    kpl::Ruvo::ESceneRecorderState m_scenarioState = kpl::Ruvo::ESceneRecorderState::Stop;
    kpl::Ruvo::ESceneRecorderPlayMode m_playMode = kpl::Ruvo::ESceneRecorderPlayMode::Normal;
    kplGui3dTavRowRemoteScenarioProValueEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavRowRemoteScenarioProEvent m_onListButtonClickedCallback;
    kplGui3dTavRowRemoteScenarioProEvent m_onCloseListCallback;
    kplGui3dTavRowRemoteScenarioProModeEvent m_onPlayModeCallback;
    kplGui3dTavRowRemoteScenarioProEvent m_onSnapshotClickedCallback;
    kplGui3dTavRowProEvent m_onClickedCallback;
};
