/*
 * Keeps a scenario's value in step with the logic engine and drives the recorder. A value leaves
 * through set_value and send, and answers come back through on_command, which calls set_value
 * again without notifying. _waitingState, raised by each request and cleared by an answer with a
 * value, decides in refresh_status which look is drawn. Recording is separate: the shared recorder
 * holds the running recording and the id it belongs to, while _isRecording only says that this
 * widget started it and shows red.
 */
#include "floorplan/widgets/kplRuvoRemoteScenario.h"

#include "core/Console.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplSelectionCallbacks.h"

namespace {

void Log(const std::string& widget, const std::exception& e) {
    kpl::Console::WriteLine("[floor-plan] " + widget + ": " + e.what());
}

constexpr engine::Color kRecording{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

} // namespace

kplRuvoRemoteScenario::kplRuvoRemoteScenario()
    : kplRuvoScenarioFrame(Steps{EHostInput::Clicks, true, ERefresh::Status, ERefresh::Status, false}),
      _ruvoLogicGeneralCallbacks(std::make_shared<kpl::Ruvo::RuvoLogicGeneralCallback>()) {}

void kplRuvoRemoteScenario::on_created() {
    kpl::Ruvo::RuvoLogicGeneralCallback& holder = *_ruvoLogicGeneralCallbacks;
    // The callback holder is shared and can outlive the widget, while these lambdas hold a bare
    // this; the connections in m_handlers are what ties them to the widget's life.
    m_handlers.push_back(holder.onReadCallback().Connect([this](std::uint32_t p, std::uint32_t r) {
        try {
            on_read(p, r);
        } catch (const std::exception& e) {
            Log(name(), e);
        }
    }));
    m_handlers.push_back(holder.onCommandCallback().Connect(
        [this](const kpl::Ruvo::IRuvoLogicFramePtr&, const std::string&, std::uint32_t, std::uint32_t,
               const std::string& type, const kpl::JsonObjectPtr& args) {
            try {
                on_command(type, args);
            } catch (const std::exception& e) {
                Log(name(), e);
            }
        }));
    kplIGui3dItem* item = _btn->item();
    if (kplSelectionCallbacks* callbacks = item->selectionCallbacks())
        m_handlers.push_back(callbacks->onLongDownCallback().Connect(
            [this](const kplSelectionManager::SelectionDataPtr&) { kpl_OnLongDown(); }));
    m_handlers.push_back(create_choice_box());
    // The record end callback belongs to the concrete scene class, hence the cast; without such a
    // scene the widget is simply not told.
    if (auto* scene = dynamic_cast<kplRuvoScenePlantController*>(kplRuvoScenePlantController::currentInstance()))
        m_handlers.push_back(scene->onRecordEndCallback().Connect([this] { recording_ended(); }));
}

void kplRuvoRemoteScenario::on_first_frame() {
    _btnBox.FitAndClose();
    refresh_status();
}

void kplRuvoRemoteScenario::send(std::uint32_t id, const std::string& command, const std::string& args,
                                 const std::string& tag) {
    kplIRuvoClientController* client = _ruvoController.ruvoDriver();
    // Without a client the message is dropped silently, and a waiting flag raised by the caller
    // stays up.
    if (!client) return;
    client->driver().logic().SendMessage(id, command, args, true, tag, 0);
}

void kplRuvoRemoteScenario::on_read(std::uint32_t parameterID, std::uint32_t referenceID) {
    kpl::Console::WriteLine("[Read][" + std::to_string(parameterID) + "][" + std::to_string(referenceID) + "]");
    _waitingState = true;
    // The value is asked for explicitly here; the answer arrives in on_command.
    send(parameterID, "remotescenario_value_get", "{}", "get");
}

std::optional<std::uint8_t> kplRuvoRemoteScenario::ScenarioValue(const kpl::JsonObject& args) {
    const kpl::JsonValue* v = args.find("value");
    if (!v) return std::nullopt;
    std::int64_t n = -1;
    const std::string text = v->TextForm().value_or("");
    // Parsing into 64 bits before the range check makes "256" or "-1" give none instead of
    // wrapping into a byte, while "255" gives 255. The invariant culture keeps the result
    // independent of the device's language.
    if (!platform::TryParseInt64(text, n, platform::Culture::Invariant()) || n < 0 || n > 255) return std::nullopt;
    return static_cast<std::uint8_t>(n);
}

void kplRuvoRemoteScenario::on_command(const std::string& type, const kpl::JsonObjectPtr& args) {
    if (type != "remotescenario_value_set" && type != "remotescenario_value_get") return;
    // An answer without a value says nothing about the scenario, so the widget goes on waiting.
    if (!args || !args->find("value")) return;
    // Cleared before set_value, whose refresh would otherwise draw the waiting look again.
    _waitingState = false;
    if (const std::optional<std::uint8_t> v = ScenarioValue(*args))
        set_value(*v, false);
    else
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) +
                                ": a scenario value that is no byte");
}

void kplRuvoRemoteScenario::set_value(std::uint8_t v, bool bNotifyLogic) {
    // The new value counts at once, before the engine confirms it, so two quick clicks from 0 send
    // 1 and then 0. The value travels as text, for example {"value":"1"}.
    _value = v;
    if (bNotifyLogic) {
        _waitingState = true;
        send(_ruvoController.uid(), "remotescenario_value_set", "{\"value\":\"" + std::to_string(v) + "\"}", "value");
    }
    refresh_status();
}

void kplRuvoRemoteScenario::click_action() {
    // Asks the recorder and not _isRecording, so a click here also ends a recording that another
    // widget started.
    if (_recorder && _recorder->isRecording()) {
        _recorder->Stop();
        onAbortRecording();
    } else {
        set_value(toggled(), true);
    }
}

void kplRuvoRemoteScenario::kpl_OnLongDown() {
    try {
        if (_componentGui.readOnly() || !_recorder) return;
        // Three cases: an idle recorder starts for this id; a recording with this id is saved and
        // ended; one with another id is dropped unsent.
        if (!_recorder->isRecording()) {
            _recorder->Start(_ruvoController.uid());
            onStartRecording();
        } else if (_recorder->pid() == _ruvoController.uid()) {
            // The records are turned into text before Stop, so the message does not depend on what
            // the recorder keeps afterwards.
            send(_ruvoController.uid(), "remotescenario_set", _recorder->ToLogicString(), "save");
            _recorder->Stop();
            onStopRecording();
        } else {
            _recorder->Stop();
            onAbortRecording();
        }
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoRemoteScenario::onStartRecording() {
    _isRecording = true;
    if (kplIRuvoScenePlantController* scene = kplRuvoScenePlantController::currentInstance())
        scene->SetStateMode("record");
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_color(kRecording);
}

void kplRuvoRemoteScenario::onStopRecording() {
    // Cleared before the scene is told, so that recording_ended finds nothing left to do if the
    // scene calls back during the mode change.
    _isRecording = false;
    if (kplIRuvoScenePlantController* scene = kplRuvoScenePlantController::currentInstance())
        scene->SetStateMode("normal");
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_color(kWhite);
}

void kplRuvoRemoteScenario::recording_ended() {
    // The scene tells every connected scenario; without this test the others would be painted
    // opaque white over their own look.
    if (!_isRecording) return;
    _isRecording = false;
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_color(kWhite);
}

void kplRuvoRemoteScenario::OnDestroy() {
    try {
        if (!_isRecording) return;
        // the recording this widget started ends with it: nothing keeps recording into it
        if (_recorder && _recorder->isRecording() && _recorder->pid() == _ruvoController.uid()) _recorder->Stop();
        // The handlers go before the mode change, so the scene's record end cannot call into a
        // widget that is being destroyed.
        m_handlers.clear();
        _isRecording = false;
        // the icon goes with the widget: only the scene is told
        if (kplIRuvoScenePlantController* scene = kplRuvoScenePlantController::currentInstance())
            scene->SetStateMode("normal");
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoRemoteScenario::refresh_status() {
    if (_waitingState)
        waiting_state();
    else
        refresh_gui();
}

void kplRuvoRemoteScenario::waiting_state() {
    kplRuvoWidgetFrame::waiting_state();
    visibility_refresh();
}

void kplRuvoRemoteScenario::refresh_gui() {
    restore_look();
    icon_refresh(_value);
    opaque_icon();
    // The member itself is passed, because the pulse keeps reading it through a reference.
    refresh_pulse(_value);
    // Painted after the state's look and the opaque step, which would otherwise cover the
    // recording red.
    if (kplIGui3dMesh* mesh = host_mesh(); _isRecording && mesh) mesh->set_color(kRecording);
    visibility_refresh();
}
