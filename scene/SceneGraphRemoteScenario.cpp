/*
 * Turns state changes of a recorded scenario into logic commands, and the server's messages back
 * into state and steps. Changes made in the app enter through the one-argument SetValue or
 * UpdateRecordedlist's saving path; both complete m_logicCommand before StoreByModel raises Model,
 * so a listener finds the command ready. Messages from the server enter through the longer
 * SetValue, which passes a list to ReadStepList and raises Tav last. Live recording uses the
 * scene's shared recorder, while saving or comparing an edited list uses a local one.
 */
#include "scene/SceneGraphRemoteScenario.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "protocol/logic/IRuvoLogicFrame.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"
#include "scene/SceneRecorder.h"

#include <exception>
#include <limits>

namespace kpl::Ruvo {

namespace sj = scenejson;
using G = SceneGraph;

namespace {

// Rejects what does not fit a byte instead of letting the cast wrap it: "300" gives none, not 44,
// and "-1" gives none.
std::optional<std::uint8_t> TryByte(const std::string& text) {
    auto n = sj::TryInt32(text);
    if (!n || *n < 0 || *n > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;
    return static_cast<std::uint8_t>(*n);
}

// The text of a member, or none when it is absent or has no text form.
std::optional<std::string> MemberText(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.find(key);
    if (!v) return std::nullopt;
    return v->TextForm();
}

} // namespace

// ---- RemoteScenario: a step's recorded value ----

bool G::RemoteScenario::ApplyRecordedValue(G::Base& node, const std::string& text) {
    using EType = G::EType;
    // The kinds are grouped by the type their text is read as: byte, float or unsigned 32-bit
    // number. Parsing comes before any setter, so a text that does not read leaves the node
    // untouched. The static casts rely on eType() matching the node's real class.
    switch (node.eType()) {
    case EType::Switch:
    case EType::Pulse:
    case EType::Lock:
    case EType::Shutter:
    case EType::TimedThermostat:
    case EType::Combo:
    case EType::Seeker:
    case EType::Scenario: {
        const auto b = TryByte(text);
        if (!b) return false;
        switch (node.eType()) {
        case EType::Switch: static_cast<G::Switch&>(node).SetValue(*b); break;
        case EType::Pulse: static_cast<G::Pulse&>(node).SetValue(*b); break;
        case EType::Lock: static_cast<G::Lock&>(node).SetValue(*b); break;
        case EType::Shutter: static_cast<G::Shutter&>(node).SetValue(static_cast<G::EShutterValue>(*b)); break;
        case EType::TimedThermostat: static_cast<G::TimedThermostat&>(node).SetValue(*b); break;
        case EType::Combo: static_cast<G::Combo&>(node).SetValue(*b); break;
        case EType::Seeker: static_cast<G::Seeker&>(node).SetValue(static_cast<G::ESeekerValue>(*b)); break;
        // Only Scenario can arrive here, since the outer case labels admit no other kind than
        // those listed above.
        default: static_cast<G::Scenario&>(node).SetValue(*b); break;
        }
        return true;
    }
    case EType::Slider:
    case EType::Tuner:
    case EType::Thermostat: {
        const auto f = sj::TryFloat(text);
        if (!f) return false;
        if (node.eType() == EType::Slider)
            static_cast<G::Slider&>(node).SetValue(*f);
        else if (node.eType() == EType::Tuner)
            static_cast<G::Tuner&>(node).SetValue(*f);
        else
            static_cast<G::Thermostat&>(node).SetValue(*f);
        return true;
    }
    case EType::RGBLight:
    case EType::ColorPreset: {
        // Colours are read as unsigned, so a value with the top bit set, such as 4278190080, still
        // fits.
        const auto u = sj::TryUInt32(text);
        if (!u) return false;
        if (node.eType() == EType::RGBLight)
            static_cast<G::RGBLight&>(node).SetValue(*u);
        else
            static_cast<G::ColorPreset&>(node).SetValue(*u);
        return true;
    }
    // For a kind without a typed setter the answer false makes ReadStepList keep the step as text.
    default: return false;
    }
}

// ---- LogicCommand ----

std::string G::LogicCommand::ToString() const {
    return std::string("[LogicCommand] wantsReturn=") + (wantsReturn ? "True" : "False") + ",command=" + command +
           ",args=" + args;
}

// ---- RemoteScenario ----

G::RemoteScenario::~RemoteScenario() { DetachRecorder(); }

// Called from the destructor and from Init, so a node that is initialised again does not listen
// twice.
void G::RemoteScenario::DetachRecorder() { m_recorderConnection.Reset(); }

void G::RemoteScenario::Init() {
    Base::Init();
    set_isLogicComponent(true);
    m_value = ESceneRecorderState::Unknown;
    m_logicCommand.Init();
    DetachRecorder();
    // A node without a scene has no recorder to listen to; its state and command are already reset
    // at this point.
    if (!scene()) return;
    m_alive = std::make_shared<RemoteScenario*>(this);
    // The handler captures a weak pointer, not the node. A shared one would keep the marker alive
    // inside the connection, and the lock would succeed even after the node is gone.
    std::weak_ptr<RemoteScenario*> alive = m_alive;
    m_recorderConnection =
        scene()->sceneRecorder().onRecordingStateChange().Connect([alive](ESceneRecorderState state) {
            if (auto self = alive.lock()) (*self)->onRecorderStateChange(state);
        });
}

void G::RemoteScenario::onRecorderStateChange(ESceneRecorderState state) {
    // The recorder reports Stop only when a recording is aborted.
    if (state != ESceneRecorderState::Stop || m_value != ESceneRecorderState::Recording) return;
    Console::WriteLine("SET VALUE STOP ON RECORDING STATE CHANGE OF: " + platform::EscapeLogText(reference));
    SetValue(ESceneRecorderState::Stop);
}

void G::RemoteScenario::set_playMode(ESceneRecorderPlayMode value) {
    m_playMode = value;
    if (scene()) scene()->sceneRecorder().set_playMode(value);
}

void G::RemoteScenario::StoreByModel(ESceneRecorderState old, ESceneRecorderState state) {
    // The state is stored and the waiting flag set before the callback, so a Model listener reads
    // the new value. From Stop to Play the node stays waiting until a server message reaches the
    // longer SetValue; from Recording to StopAndSave the wait ends here and Tav follows at once.
    m_value = state;
    set_isWaitingResponse(true);
    RaiseValueChange(EChanger::Model);
    if (old == ESceneRecorderState::Recording || m_value == ESceneRecorderState::Recording) {
        // The server does not answer a change into or out of recording.
        Console::WriteLine("Tav response Recording for forward compatibilities");
        set_isWaitingResponse(false);
        RaiseValueChange(EChanger::Tav);
    }
}

void G::RemoteScenario::SetValue(ESceneRecorderState eState) {
    using S = ESceneRecorderState;
    // Without a scene there is no recorder, yet the command is still prepared and the state still
    // stored.
    ISceneRecorder* recorder = scene() ? &scene()->sceneRecorder() : nullptr;

    // 1. Stopping or recording while another node records stops that node first.
    if ((eState == S::Stop || eState == S::Recording) && recorder && recorder->isRecording() &&
        recorder->pid() != reference) {
        // The pid is copied because the calls below act on the recorder that supplies it.
        const std::string recordingPid = recorder->pid();
        if (Scene::NodeList* nodes = scene()->GetComponentsByReference(recordingPid)) {
            // Stopping a node raises callbacks, which could change the registered list during the
            // walk; the loop therefore runs over a copy.
            const Scene::NodeList snapshot = *nodes;
            for (Base* node : snapshot) {
                auto* other = dynamic_cast<RemoteScenario*>(node);
                if (!other || other == this) continue;
                Console::WriteLine("SET VALUE STOP BEACUSE IS IN RECORDING OF: " + platform::EscapeLogText(reference));
                other->SetValue(S::Stop);
            }
        }
        // The recorder is stopped after the nodes. They have left Recording by then, so
        // onRecorderStateChange ignores a Stop reported by this call. It also runs when no node
        // was found for the pid.
        recorder->Stop();
    }

    // 2. The logic command of the new state.
    auto prepare = [&](const char* logText, bool wantsReturn, const char* command, std::string args) {
        Console::WriteLine(logText + platform::EscapeLogText(reference));
        m_logicCommand.wantsReturn = wantsReturn;
        m_logicCommand.command = command;
        m_logicCommand.args = std::move(args);
    };
    // The command is prepared before the comparison with m_value, so asking for the current state
    // again refreshes the command but raises nothing.
    switch (eState) {
    case S::Stop: prepare("STOP: ", false, "remotescenario_value_set", "{\"value\":\"0\"}"); break;
    case S::Play: prepare("PLAY: ", false, "remotescenario_value_set", "{\"value\":\"1\"}"); break;
    case S::Recording:
        // Entering Recording fills in the same command and arguments as Stop, value 0, before the
        // recorder starts.
        prepare("RECORDING: ", false, "remotescenario_value_set", "{\"value\":\"0\"}");
        // Start receives this node's reference, the same value that part 1 compares with the
        // recorder's pid().
        if (recorder) recorder->Start(reference);
        break;
    case S::StopAndSave:
        // The recorded steps are turned into text before Stop() is called, so the arguments do not
        // depend on what stopping leaves in the recorder. This is the one state here that asks for
        // a return.
        prepare("STOP AND SAVE: ", true, "remotescenario_set",
                recorder ? recorder->ToLogicString(false) : std::string());
        if (recorder) recorder->Stop();
        break;
    // Any other state, such as Unknown, leaves the previous command in place but is still stored
    // and signalled below.
    default: break;
    }

    // 3.-5. A new state is stored and signalled.
    if (eState == m_value) return;
    // The old state is saved because StoreByModel overwrites m_value and needs to know whether
    // Recording was left.
    const S old = m_value;
    Console::WriteLine("Model send " + Ruvo::ToString(eState) + " before was " + Ruvo::ToString(old));
    StoreByModel(old, eState);
}

namespace {

// Writes the steps to `recorder` in order: a kept step as it came, a step read from the
// server with the value text it came with, any other with its component's value text (a
// slider's normalised into its range).
void AddSteps(SceneRecorder& recorder, const G::RemoteScenario::SummaryList& list, bool log) {
    for (const auto& step : list) {
        if (!step) continue;
        // Kept steps must be tested first: they have no component, and the check below would drop
        // them from the saved list.
        if (step->isKept()) {
            recorder.Add(step->keptReference(), step->keptValue(), false, step->duration());
            continue;
        }
        if (!step->component()) continue;
        const G::Base& component = *step->component();
        if (log) Console::WriteLine("UPDATE RECORDED LIST --> ADD CMP " + platform::EscapeLogText(component.reference));
        // The server's own text takes precedence over the copy's value, so an unedited step goes
        // back exactly as it came.
        std::string text;
        if (step->recordedValue())
            text = *step->recordedValue();
        else if (const auto* slider = dynamic_cast<const G::Slider*>(&component))
            text = scenekinds::FloatText(slider->GetValueNormalized());
        else
            text = component.ValueToString();
        recorder.Add(component.reference, text, false, step->duration());
    }
}

} // namespace

// Builds the text with a recorder of its own, leaving the scene's recorder and this node
// unchanged. It must follow the same steps as UpdateRecordedList, or comparing the texts of two
// lists would no longer tell whether a save changes anything.
std::string G::RemoteScenario::RecordedListText(const SummaryList& list) const {
    SceneRecorder recorder;
    recorder.Start(reference);
    AddSteps(recorder, list, false);
    recorder.set_playMode(m_playMode);
    std::string text = recorder.ToLogicString(true);
    recorder.Stop();
    return text;
}

void G::RemoteScenario::UpdateRecordedList(const SummaryList& list) {
    SceneRecorder recorder;
    recorder.Start(reference);
    AddSteps(recorder, list, true);
    // The play mode is set before the text is made, since it is part of what the recorder writes
    // out.
    recorder.set_playMode(m_playMode);
    m_logicCommand.wantsReturn = true;
    m_logicCommand.command = "remotescenario_set";
    m_logicCommand.args = recorder.ToLogicString(true);
    recorder.Stop();
    // what was sent is the list now: an editor opened before the server's next list
    // shows it, not the one it replaced
    components = list;
    m_isListComplete = true;
    // Goes straight to StoreByModel: SetValue(StopAndSave) would replace the command with the text
    // of the scene's recorder, and would raise nothing if the state were already StopAndSave.
    StoreByModel(m_value, ESceneRecorderState::StopAndSave);
}

bool G::RemoteScenario::SetValue(IRuvoLogicParser* sender, const std::shared_ptr<IRuvoLogicFrame>& source,
                                 const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                                 const std::string& strCommandType, const JsonObjectPtr& jsonArgs) {
    Console::WriteLine(platform::EscapeLogText("[" + name + "][" + strCommandType + "][" +
                                               (source ? source->ToString() : std::string()) + "]"));
    if (Base::SetValue(sender, source, senderCommand, parameterID, mid, strCommandType, jsonArgs)) return false;

    using S = ESceneRecorderState;
    // Starts from the current state, so an unrecognised command or a value that does not read
    // keeps it, while the wait still ends and Tav is still raised.
    S state = m_value;
    if (strCommandType == "remotescenario_set") {
        // A save message carries no list that is read here; the list counts as ready again only
        // after a remotescenario_get.
        m_isListReady = false;
        state = S::StopAndSave;
    } else if (strCommandType == "remotescenario_value_set" || strCommandType == "remotescenario_value_get") {
        if (jsonArgs) {
            if (auto text = MemberText(*jsonArgs, "value")) {
                // Any non-zero number means Play: "1" and "2" both play, "0" stops.
                if (auto number = sj::TryInt32(*text)) state = *number != 0 ? S::Play : S::Stop;
            }
        }
    } else if (strCommandType == "remotescenario_get") {
        // Ready means that an answer arrived, even one without arguments; whether the steps were
        // read in full is told by m_isListComplete.
        m_isListReady = true;
        if (jsonArgs) ReadStepList(*jsonArgs);
    }
    // Stored directly, because SetValue(state) would prepare a new command and raise Model for a
    // change that came from the server.
    m_value = state;
    set_isWaitingResponse(false);
    RaiseValueChange(EChanger::Tav);
    return true;
}

void G::RemoteScenario::ReadStepList(const JsonObject& args) {
    // The flag stays false while reading; the result is stored only at the end.
    m_isListComplete = false;
    bool complete = true;
    std::vector<std::string> kept;
    try {
        const JsonArrayPtr steps = sj::Array(args, "scenario");
        // The old steps are dropped only once the array has been obtained, so an exception from
        // sj::Array leaves them in place, marked incomplete.
        components = {};
        for (const JsonValue& element : *steps) {
            const JsonObjectPtr step = element.asObject();
            if (!step) {
                Console::WriteLine("remote scenario " + platform::EscapeLogText(reference) +
                                   ": an element of the server's list is no object; the list is not saved over");
                complete = false;
                continue;
            }
            // A step needs all three members. The play mode is looked at separately, so one
            // element may supply both.
            const bool isStep = step->contains("pid") && step->contains("value") && step->contains("ms_duration");
            const std::optional<std::string> mode = MemberText(*step, "playMode");
            if (!isStep && !mode) {
                Console::WriteLine("remote scenario " + platform::EscapeLogText(reference) +
                                   ": an element of the server's list is neither a step nor the play mode; the "
                                   "list is not saved over");
                complete = false;
            }
            if (isStep) {
                const std::string pid = sj::Text(*step, "pid");
                const std::string value = sj::Text(*step, "value");
                const std::optional<std::int32_t> duration = sj::TryInt32(sj::Text(*step, "ms_duration"));
                if (!duration) {
                    Console::WriteLine("remote scenario " + platform::EscapeLogText(reference) +
                                       ": the delay of the step of " + platform::EscapeLogText(pid) +
                                       " does not read; the list is not saved over");
                    // The step is still listed, with a duration of 0, but the list is marked
                    // incomplete so that this 0 is not saved over the server's delay.
                    complete = false;
                }
                Base* original = scene() ? scene()->GetComponentByReference(pid) : nullptr;
                std::shared_ptr<Base> copy;
                if (original) {
                    try {
                        // The recorded value is applied to a clone, so reading a list does not
                        // alter the live component. If cloning throws, the pointer stays null and
                        // the step is kept as text.
                        copy = std::shared_ptr<Base>(original->Clone());
                    } catch (const std::exception& e) {
                        Console::WriteLine("remote scenario " + platform::EscapeLogText(reference) +
                                           ": the component " + platform::EscapeLogText(pid) +
                                           " cannot be copied: " + platform::EscapeLogText(e.what()));
                    }
                }
                // A copy that refused the text still holds the live component's value; it is
                // dropped so that this is not shown as the recorded one.
                if (copy && !ApplyRecordedValue(*copy, value)) copy.reset();
                if (copy) {
                    auto read = std::make_shared<RemoteScenarioSummary>(std::move(copy), duration.value_or(0));
                    read->set_recordedValue(value);
                    components.push_back(std::move(read));
                } else {
                    // A kept step does not make the list incomplete, since AddSteps can write its
                    // reference and value back unchanged.
                    kept.push_back(pid);
                    components.push_back(std::make_shared<RemoteScenarioSummary>(pid, value, duration.value_or(0)));
                }
            }
            if (mode) {
                // set_playMode also passes the mode to the scene's recorder, so reading a list
                // changes the mode of later recordings.
                if (*mode == "0")
                    set_playMode(ESceneRecorderPlayMode::Cicle);
                else if (*mode == "1")
                    set_playMode(ESceneRecorderPlayMode::Normal);
                else
                    set_playMode(ESceneRecorderPlayMode::Unknown);
            }
        }
    } catch (const std::exception& e) {
        Console::WriteLine("ex on reading remotescenario_get json");
        Console::WriteLine(platform::EscapeLogText(e.what()));
        // Steps read before the exception remain in the list, which is why it must be marked
        // incomplete.
        complete = false;
    }
    if (!kept.empty()) {
        std::string references;
        for (const std::string& pid : kept) references += (references.empty() ? "" : ", ") + pid;
        Console::WriteLine("remote scenario " + platform::EscapeLogText(reference) + ": " +
                           std::to_string(kept.size()) +
                           (kept.size() == 1 ? " step this project cannot show, kept as it came (component "
                                             : " steps this project cannot show, kept as they came (components ") +
                           platform::EscapeLogText(references) + ")");
    }
    m_isListComplete = complete;
}

} // namespace kpl::Ruvo
