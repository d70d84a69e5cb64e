// The floor-plan driver's parameter-ready handler on arbitrary text: it never raises,
// and it asks for at most one value, never for parameter 0.
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/IDriverTavSession.h"
#include "platform/EngineLog.h"
#include "tests/support/RecordingTavCommands.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Keeps the uid of each value query in call order, so the entry point can judge the handler by
// what it asked for.
class Commands final : public tavtest::RecordingTavCommands {
public:
    std::vector<std::uint32_t> queried;
    void QueryParameterValue(std::uint32_t uid) override { queried.push_back(uid); }
};

// An inert session: it reports itself closed and yields no events, and only commands() leads
// anywhere, to the recorder.
class Session final : public kpl::Ruvo::IDriverTavSession {
public:
    explicit Session(Commands& c) : m_commands(c) {}
    kpl::Ruvo::ITavCommands& commands() override { return m_commands; }
    void Start(const std::string&, std::uint16_t, const std::string&, const std::string&,
               kpl::Ruvo::AddressFamily) override {}
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    kpl::Ruvo::ITavEventPtr DequeueEvent() override { return nullptr; }
    void DeleteAllEvents() override {}
    bool isReady() const override { return false; }
    kpl::Ruvo::tcp_client::EState commandState() const override { return kpl::Ruvo::tcp_client::EState::Closed; }
    kpl::Ruvo::tcp_client::EState monitorState() const override { return kpl::Ruvo::tcp_client::EState::Closed; }
    std::string commandHost() const override { return {}; }
    std::uint16_t commandPort() const override { return 0; }
    std::string commandUser() const override { return {}; }
    std::string commandPassword() const override { return {}; }
    std::string commandRemoteAddress() const override { return {}; }
    std::uint16_t commandRemotePort() const override { return 0; }

private:
    // Not owned: the recorder must outlive the session, which the driver holds.
    Commands& m_commands;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built on the first input and reused by later ones; declared before the driver, so it is also
    // destroyed after it.
    static Commands commands;
    static kpl::Ruvo::DriverTav driver(std::make_unique<Session>(commands));
    // The recorder outlives an input, so queries left from the last one would count towards the
    // limit below.
    commands.queried.clear();
    // The explicit size lets zero bytes inside the input reach the handler. Nothing catches here,
    // so an escaping exception ends the run.
    driver.OnParameterReady(std::string(reinterpret_cast<const char*>(bytes), size));
    // No query or {7} passes; {7, 7} aborts here and {0} on the next line.
    if (commands.queried.size() > 1) std::abort();
    if (!commands.queried.empty() && commands.queried.front() == 0) std::abort();
    return 0;
}
