#pragma once
// tavtest::LogicResponder: the server's logic engine, as far as the link tests need it.
// Plugged into a TestServer for the logic parameters it serves, it answers the logic
// texts written to them like the engine does:
//   - the written text is echoed to every monitor (as the server repeats writes);
//   - every command is acknowledged with {"src":"TAV_Logic","fid":F};
//   - "timer_getall" is answered with one "timer_set" command per stored timer, on the
//     timer's own parameter id, carrying the timer's JSON;
//   - "timer_get" {"pid":R} gets a return with "pid", "enable" and "events" of the stored
//     timer of R on that parameter;
//   - "timer_set" stores the timer (by its "tid", else the parameter id); its answer is
//     the acknowledgement alone, as the engine's: the command asks for no return, and the
//     client takes the timer it sent as the server's once it is acknowledged;
//   - "remotescenario_get" gets a return {"scenario":[steps..., {"playMode"}]};
//   - "remotescenario_set" stores the "records" of the recorder's text and gets an empty
//     return; "remotescenario_value_get" gets a return {"value":V};
//     "remotescenario_value_set" stores V;
//   - acknowledgements from the client are recorded.
// A text whose "src" is not the writing connection's user followed by "@tavremote"
// is refused as the engine refuses it: logged, counted (refusals()) and not answered.
// Answers go to the monitor that belongs with the writing command connection; a test can
// hold them back (HoldAnswers) to see the client waiting, then let them go in order.
// Safe from any thread; the handlers run on the server's thread.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestServer.h"

namespace tavtest {

class LogicResponder {
public:
    static constexpr const char* EngineName = "TAV_Logic";

    struct Message {
        std::uint32_t parameterId = 0;
        std::string text;
        std::string command; // empty for an acknowledgement
        std::int32_t fid = 0;
        std::int32_t mid = 0;
    };

    explicit LogicResponder(TestServer& server);

    // Answers logic texts written to `parameterId`.
    void Serve(std::uint32_t parameterId);
    void set_echo(bool echo);
    // From now on the answers to `command` (its acknowledgement and return; every
    // command's when empty) wait until ReleaseAnswers; echoes still go at once.
    void HoldAnswers(const std::string& command = {});
    // Sends the answers held back, in order, and answers at once again.
    void ReleaseAnswers();
    std::size_t heldAnswers() const;

    // Stored state. A timer is its JSON text ("tid", "name", "enable", "pid", "events").
    void SetTimer(std::uint32_t tid, const std::string& timerJson);
    std::optional<std::string> Timer(std::uint32_t tid) const;
    // A scenario's steps as a JSON array text of {"pid","value","ms_duration"} objects.
    void SetScenario(std::uint32_t parameterId, const std::string& stepsJson, const std::string& playMode);
    std::optional<std::string> ScenarioSteps(std::uint32_t parameterId) const;
    void SetScenarioValue(std::uint32_t parameterId, const std::string& value);
    std::optional<std::string> ScenarioValue(std::uint32_t parameterId) const;

    // A command of the engine's own, to every monitor.
    Message SendCommand(std::uint32_t parameterId, const std::string& command, const std::string& argsJson);

    // What the client wrote to served parameters, in order.
    std::vector<Message> Received() const;
    // The client's acknowledgements of engine commands.
    std::vector<Message> Acknowledgements() const;
    // Texts refused for a wrong source name.
    std::size_t refusals() const;

    // The engine's texts.
    static std::string CommandText(std::int32_t fid, std::int32_t mid, const std::string& command,
                                   const std::string& argsJson);
    static std::string AckText(std::int32_t fid);

private:
    struct State;
    static bool Handle(State& state, TestServer& server, const ConnectionInfo& from, const kpl::Ruvo::Frame& frame);

    TestServer& m_server;
    std::shared_ptr<State> m_state;
};

} // namespace tavtest
