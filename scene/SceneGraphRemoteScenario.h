#pragma once
// The recorded scenario: a scenario that the server's logic engine replays from a
// recording the user made in the app. The node holds the state the app and the server
// agree on (ESceneRecorderState), prepares the logic command that the connection
// controller sends for it, drives the scene's recorder while the user records, and
// keeps the steps of the last list the server sent.
//
// Its value goes out as a logic command, never as a parameter write: in the states
// Stop, Play and StopAndSave the controller sends `logicCommand()` on the logic channel.
#include "core/kplJson.h"
#include "platform/Delegate.h"
#include "scene/ISceneRecorder.h"
#include "scene/SceneGraphKinds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kpl::Ruvo {

// The logic message a recorded scenario wants sent: the command, its arguments as JSON
// text and whether a return is awaited.
class SceneGraph::LogicCommand {
public:
    void Init() {
        wantsReturn = false;
        command.clear();
        args.clear();
    }
    // "[LogicCommand] wantsReturn=<True|False>,command=<command>,args=<args>"
    std::string ToString() const;

    bool wantsReturn = false;
    std::string command;
    std::string args;
};

// One step of a recorded scenario: a copy of a node holding the recorded value, and the
// milliseconds to the next step. The step owns its copy; copies are not registered in
// the scene.
//
// A step read from the server's list also keeps the value text it came with, and a save
// writes that text back while the step is carried over unedited (a copy's value may not
// give the same text again: a slider's is stored normalised into its range).
//
// A step this app cannot show (its component is not in this user's project, cannot be
// copied, or its value does not read for its kind) is kept as it came instead: no
// component, the server's reference and value text, written back unchanged on a save.
class SceneGraph::RemoteScenarioSummary {
public:
    RemoteScenarioSummary() = default;
    RemoteScenarioSummary(std::shared_ptr<Base> component, std::int32_t duration)
        : m_duration(duration), m_component(std::move(component)) {}
    // A step kept as it came.
    RemoteScenarioSummary(std::string reference, std::string value, std::int32_t duration)
        : m_duration(duration), m_keptReference(std::move(reference)), m_keptValue(std::move(value)), m_isKept(true) {}

    std::int32_t duration() const { return m_duration; }
    void set_duration(std::int32_t v) { m_duration = v; }
    Base* component() const { return m_component.get(); }
    const std::shared_ptr<Base>& componentPtr() const { return m_component; }
    void set_component(std::shared_ptr<Base> v) { m_component = std::move(v); }
    // A step kept as it came: no component, its reference and value text as the server sent them.
    bool isKept() const { return m_isKept; }
    const std::string& keptReference() const { return m_keptReference; }
    const std::string& keptValue() const { return m_keptValue; }
    // The value text the server sent for this step; none for a step made in the app.
    const std::optional<std::string>& recordedValue() const { return m_recordedValue; }
    void set_recordedValue(std::string v) { m_recordedValue = std::move(v); }

private:
    std::int32_t m_duration = 0;
    std::shared_ptr<Base> m_component;
    std::string m_keptReference;
    std::string m_keptValue;
    bool m_isKept = false;
    std::optional<std::string> m_recordedValue;
};

class SceneGraph::RemoteScenario : public SceneGraph::Base {
public:
    using SummaryList = std::vector<std::shared_ptr<RemoteScenarioSummary>>;

    using Base::Base;
    ~RemoteScenario() override;
    TAV_SCENE_KIND_IDENTITY(RemoteScenario)
    // A logic component in state Unknown with an empty command; listens to the scene
    // recorder's state (an aborted recording of this node sets it to Stop).
    void Init() override;
    std::string ValueToString() const override { return std::to_string(static_cast<std::int32_t>(m_value)); }

    using Base::SetValue;
    // The app's state change: prepares the logic command, drives the recorder, and
    // (for a new state) stores it and raises Model; leaving or entering Recording is
    // answered at once with Tav, since the server does not answer it.
    void SetValue(ESceneRecorderState eState);
    // A return or command of the logic engine for this node. False when the base took
    // it as a week-timer message; otherwise true (the state is stored and Tav raised,
    // also when nothing changed).
    bool SetValue(IRuvoLogicParser* sender, const std::shared_ptr<IRuvoLogicFrame>& source,
                  const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                  const std::string& strCommandType, const JsonObjectPtr& jsonArgs) override;
    // Saves an edited list of steps: the command becomes "remotescenario_set" with the
    // steps and their durations (a kept step as it came), the state StopAndSave (always:
    // the caller decides whether the list changed, see RecordedListText).
    void UpdateRecordedList(const SummaryList& list);
    // The arguments UpdateRecordedList would send for `list` with the current play mode.
    std::string RecordedListText(const SummaryList& list) const;
    // Applies a recorded value text to a node's copy with its kind's typed setter. False,
    // with the copied value left, for a text that does not parse or a kind without such a
    // setter.
    static bool ApplyRecordedValue(Base& node, const std::string& text);

    ESceneRecorderState value() const { return m_value; }
    bool isListReady() const { return m_isListReady; }
    // Whether the last list the server sent was read in full: every element was a step
    // (read or kept as it came) or the play mode, with a duration that reads. A list read
    // only in part must never be saved over the server's.
    bool isListComplete() const { return m_isListComplete; }
    const LogicCommand& logicCommand() const { return m_logicCommand; }
    ESceneRecorderPlayMode playMode() const { return m_playMode; }
    // Stores the mode and gives it to the scene's recorder.
    void set_playMode(ESceneRecorderPlayMode value);

    // The steps of the last list the server sent.
    SummaryList components;

protected:
    void onRecorderStateChange(ESceneRecorderState state);
    // Stores `state`, sets waiting and raises Model; when `old` or the state after the
    // callback is Recording, clears waiting and raises Tav.
    void StoreByModel(ESceneRecorderState old, ESceneRecorderState state);
    void ReadStepList(const JsonObject& args);
    void DetachRecorder();

    bool m_isListReady = false;
    bool m_isListComplete = false;
    LogicCommand m_logicCommand;
    ESceneRecorderState m_value = ESceneRecorderState::Unknown;
    ESceneRecorderPlayMode m_playMode = ESceneRecorderPlayMode::Unknown;

private:
    // The recorder may outlive its nodes (a step's copy is dropped while the scene lives)
    // or go first (the scene's teardown): the connection removes the node's handler when
    // the node goes and does nothing once the recorder is gone; `m_alive` keeps a handler
    // that is still being raised while its node goes inert.
    std::shared_ptr<RemoteScenario*> m_alive;
    kpl::ScopedConnection m_recorderConnection;
};

} // namespace kpl::Ruvo
