#pragma once
// kplRuvoRemoteScenario: a scenario kept by the server's logic engine ("remoteScenario"):
// a recorded sequence of parameter values with their timing. Its value travels over the
// logic channel, not as a parameter value: the link only gives the parameter id and the
// connection. The widget waits (icon alpha 0.25) from its creation, each read of the
// scene's refresh ("remotescenario_value_get") and each value it sends
// ("remotescenario_value_set" {"value":"N"}, tag "value"), until a command or return
// of either type carries "value". The value's icon state is shown; while it is 1 the icon
// pulses.
//
// A click in Classic or Hidden view mode toggles the value, or, while any recording
// runs, aborts that recording and sends nothing; Modal opens the choice box, where any
// choice toggles and the chosen button's highlight fades. A long press starts the
// scene's recorder for this scenario (scene in record mode, icon red); the widgets that
// hold the recorder add what they set; a second long press here sends the records
// ("remotescenario_set", tag "save") and returns to normal mode; a long press on another
// remote scenario aborts it. A read-only widget ignores clicks and long presses.
//
// Mends: the pulse runs once however often the value 1 is refreshed, and a refresh at 0
// stops it; every remote scenario of the scene drops its red recording look whenever the
// scene leaves record mode (a recording that another widget aborted no longer leaves a
// red icon); destroying the widget whose recording runs stops the recorder and ends
// record mode, so no widget records into an orphan recording.
#include "floorplan/widgets/kplRuvoScenarioFrame.h"
#include "protocol/logic/RuvoLogicGeneralCallback.h"

#include <memory>
#include <optional>

class kplRuvoRemoteScenario final : public kplRuvoScenarioFrame {
public:
    kplRuvoRemoteScenario();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    std::shared_ptr<kpl::Ruvo::IRuvoLogicCommandsCallback> logicGeneralCallbacks() const {
        return _ruvoLogicGeneralCallbacks;
    }
    std::uint8_t value() const { return _value; }
    bool waitingState() const { return _waitingState; }
    bool isRecording() const { return _isRecording; }
    kplIGui3dButtonsBoxController* choiceBox() const { return _btnBox.box(); }

    // The scenario value that the arguments of an engine's command or return carry: the
    // member "value" as a whole number from 0 to 255 (text or number); none without one
    // or for anything else.
    static std::optional<std::uint8_t> ScenarioValue(const kpl::JsonObject& args);

protected:
    void on_created() override;
    void on_first_frame() override;
    void refresh_status() override;
    void waiting_state() override;
    void refresh_gui() override;
    void OnDestroy() override;

private:
    void on_read(std::uint32_t parameterID, std::uint32_t referenceID);
    void on_command(const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs);
    void kpl_OnLongDown();
    void set_value(std::uint8_t v, bool bNotifyLogic);
    void send(std::uint32_t id, const std::string& command, const std::string& args, const std::string& tag);
    void onStartRecording();
    void onStopRecording();
    void onAbortRecording() { onStopRecording(); }
    // The recording look gone, without a word to the scene (it told us).
    void recording_ended();
    std::uint8_t toggled() const { return _value == 0 ? 1 : 0; }
    kplRuvoButtonsBox& choice_box() override { return _btnBox; }
    void activate() override { set_value(toggled(), true); }
    // While any recording runs, the click aborts it and sends nothing.
    void click_action() override;

    kplRuvoParameterController _ruvoController;
    bool _waitingState = true;
    std::shared_ptr<kpl::Ruvo::RuvoLogicGeneralCallback> _ruvoLogicGeneralCallbacks;
    kplRuvoButtonsBox _btnBox;
    std::uint8_t _value = 0;
    bool _isRecording = false;
    std::vector<kpl::ScopedConnection> m_handlers;
};
