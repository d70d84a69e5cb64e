// The logic channel against the test server's logic engine on loopback, over a real
// session (command and monitor connection tied by the relation frame).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "core/kplJson.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/TcpClientTav.h"
#include "protocol/logic/RuvoLogic.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using kpl::Ruvo::IFramePtr;
using kpl::Ruvo::IRuvoLogicFramePtr;
using kpl::Ruvo::IRuvoLogicParser;
using kpl::Ruvo::RuvoLogic;
using kpl::Ruvo::TcpClientTav;
using namespace std::chrono_literals;

// Runs a real client session against the test server in one process and checks what both ends see
// of each logic message. The session's callback only queues received frames under a mutex;
// PumpUntil takes them out and parses them on the test's thread, where the channel's callbacks
// record acknowledgements and commands as Delivered entries. What happens on the engine's side is
// waited for with the server's WaitFor instead. The source name has to match the login user, and
// the responder is given its timer and scenario before the session starts.
struct Delivered {
    IRuvoLogicFramePtr source;
    std::uint32_t id;
    std::int32_t mid;
    std::string command;
    kpl::JsonObjectPtr args;
};

class LogicEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is shared by the whole process, so it is saved here and put back in TearDown;
        // otherwise it would leak into tests that run later.
        m_savedName = kpl::Ruvo::RuvoLogicProtocol::name();
        kpl::Ruvo::RuvoLogicProtocol::set_name("user@tavremote");
        ASSERT_TRUE(server.Start());
        responder.Serve(700);
        responder.Serve(900);
        responder.SetTimer(
            700,
            R"({"tid":"700","name":"Morning","enable":"1","pid":"31","events":[{"time":"07300001","value":"1","mode":"0"}]})");
        // The play mode is passed apart from the steps, but a client that asks for the scenario
        // gets it as a last element of the list.
        responder.SetScenario(900, R"([{"pid":"31","value":"1","ms_duration":"1500"}])", "1");
        responder.SetScenarioValue(900, "1");

        session.onFrameCallback() += [this](TcpClientTav&, const IFramePtr& f) {
            std::lock_guard l(m_mutex);
            m_frames.push_back(f);
            m_cv.notify_all();
        };
        // Nothing is stored here; the call only wakes the wait below so that it looks at isReady
        // again. Taking the lock keeps the wake-up from falling between the waiter's check and its
        // sleep.
        session.onCompletedCallback() += [this](TcpClientTav&, TcpClientTav::EState, const TcpClientTav::Info&) {
            std::lock_guard l(m_mutex);
            m_cv.notify_all();
        };
        session.Start("127.0.0.1", server.port(), "user", "password");
        {
            std::unique_lock l(m_mutex);
            m_cv.wait_for(l, 10s, [&] { return session.isReady(); });
        }
        ASSERT_TRUE(session.isReady());

        logic.AddReference(700);
        logic.AddReference(900);
        logic.onAckCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, std::uint32_t id, std::int32_t) {
                // An acknowledgement entry carries just its frame and ID; mid is set to 0 and the
                // command and arguments stay empty, so tests must not read those from acks.
                acks.push_back({f, id, 0, {}, {}});
            };
        logic.onCommandCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, const std::string&, std::uint32_t id,
                   std::int32_t mid, const std::string& c, const kpl::JsonObjectPtr& a) {
                delivered.push_back({f, id, mid, c, a});
            };
    }

    void TearDown() override {
        // Texts the engine refused for their source name: none but those sent so on purpose.
        EXPECT_EQ(responder.refusals(), expectedRefusals);
        // The session is stopped explicitly because the mutex and queue its callbacks use are
        // declared after it and are therefore destroyed before it.
        session.Stop();
        server.Stop();
        kpl::Ruvo::RuvoLogicProtocol::set_name(m_savedName);
    }

    // The per-frame pump: received frames go to the channel on this thread until
    // `done` holds or ten seconds passed.
    template <class Pred>
    bool PumpUntil(Pred done) {
        // One deadline covers the whole call, so a steady flow of frames that never satisfies the
        // condition cannot extend the wait.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            std::deque<IFramePtr> batch;
            {
                std::unique_lock l(m_mutex);
                // On a timeout the condition is tried once more, since it may depend on something
                // that changed without a frame arriving.
                if (!m_cv.wait_until(l, deadline, [&] { return !m_frames.empty(); })) return done();
                // The queue is emptied under the lock but parsed outside it, so the session's
                // callback can go on adding frames meanwhile.
                batch.swap(m_frames);
            }
            // The condition is tested again only after a whole batch, so more entries may be
            // recorded than were asked for. This is why callers wait for a size of at least 2 or
            // 3, not an exact one.
            for (const auto& f : batch) logic.Parse(*f);
        }
        return true;
    }

    // Declaration order matters: the responder refers to the server, and the channel holds
    // pointers to the session and the clock, so each must be built after what it uses and
    // destroyed before it.
    tavtest::TestServer server;
    tavtest::LogicResponder responder{server};
    TcpClientTav session{false, true};
    platform::FakeClock clock;
    RuvoLogic logic{&session, &clock};
    // Filled while PumpUntil parses on the test's thread, so the tests read them without a lock.
    std::vector<Delivered> acks, delivered;
    std::size_t expectedRefusals = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<IFramePtr> m_frames;
    std::string m_savedName;
};

TEST_F(LogicEndToEnd, TimerGetAllIsAcknowledgedAndTheEngineSendsTheTimers) {
    auto m = logic.SendMessage(700, "timer_getall", "{}", false, "", 0);
    ASSERT_TRUE(m);
    // Waits for both, so the test does not depend on whether the acknowledgement or the timer
    // comes first.
    ASSERT_TRUE(PumpUntil([&] { return !acks.empty() && !delivered.empty(); }));
    EXPECT_EQ(acks[0].source, m);
    EXPECT_EQ(m->statusFlags(), 2 | 4 | 8); // echoed by the server, acknowledged, ended
    EXPECT_EQ(logic.framesCount(), 0);
    const auto& d = delivered[0];
    EXPECT_EQ(d.command, "timer_set");
    EXPECT_EQ(d.id, 700u);
    ASSERT_TRUE(d.args);
    EXPECT_EQ(*(*d.args)["pid"].asString(), "31");
    EXPECT_TRUE((*d.args)["events"].isArray());
    // our acknowledgement of the engine's command reaches the engine
    EXPECT_TRUE(server.WaitFor([&] { return !responder.Acknowledgements().empty(); }));
}

TEST_F(LogicEndToEnd, ATimerSetIsAnsweredByItsAcknowledgementAloneWhichATestCanHoldBack) {
    // Has to come before the message is sent, or the engine could answer before the hold is in
    // place.
    responder.HoldAnswers("timer_set");
    const std::string timer = R"({"tid":"700","name":"Morning","enable":"0","pid":"31","events":[]})";
    auto m = logic.SendMessage(700, "timer_set", timer, false, "", 0);
    ASSERT_TRUE(m);
    // Stored and echoed at once; the acknowledgement waits.
    ASSERT_TRUE(PumpUntil([&] { return (m->statusFlags() & 2) != 0; }));
    EXPECT_TRUE(server.WaitFor([&] { return responder.heldAnswers() == 1; }));
    EXPECT_TRUE(acks.empty());
    // The message still counts as open without its acknowledgement; the count drops to 0 after the
    // release.
    EXPECT_EQ(logic.framesCount(), 1);
    const auto stored = kpl::kplJson::Parse(responder.Timer(700).value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["enable"].TextForm().value_or(""), "0");

    responder.ReleaseAnswers();
    ASSERT_TRUE(PumpUntil([&] { return !acks.empty(); }));
    EXPECT_EQ(acks[0].source, m);
    EXPECT_EQ(m->statusFlags(), 2 | 4 | 8); // echoed, acknowledged, ended: no return follows
    EXPECT_EQ(logic.framesCount(), 0);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(responder.heldAnswers(), 0u);
}

TEST_F(LogicEndToEnd, ScenarioReturnsAreMatchedAndStoredStateChanges) {
    auto list = logic.SendMessage(900, "remotescenario_get", "{}", true, "", 0);
    auto value = logic.SendMessage(900, "remotescenario_value_get", "{}", true, "value", 0);
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() >= 2; }));
    // Two requests are open on the same parameter, so each return is matched by the very frame
    // object that SendMessage gave back.
    ASSERT_EQ(delivered[0].source, list);
    auto steps = (*delivered[0].args)["scenario"].asArray();
    ASSERT_TRUE(steps);
    // SetUp stored one step; the second element is the play mode object.
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ(*(*(*steps)[0].asObject())["ms_duration"].asString(), "1500");
    EXPECT_EQ(*(*(*steps)[1].asObject())["playMode"].asString(), "1");
    ASSERT_EQ(delivered[1].source, value);
    EXPECT_EQ(delivered[1].source->tag(), "value");
    EXPECT_EQ(*(*delivered[1].args)["value"].asString(), "1");
    EXPECT_EQ(logic.framesCount(), 0);

    // Sent without asking for a return, so only the remotescenario_set after it takes the
    // delivered count from 2 to 3. By then the engine has handled this earlier message too.
    logic.SendMessage(900, "remotescenario_value_set", R"({"value":"0"})", false, "", 0);
    logic.SendMessage(900, "remotescenario_set",
                      R"({"records":[{"pid":"31","value":"0","ms_duration":"200"},{"playMode":"0"}]})", true, "", 0);
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() >= 3; }));
    EXPECT_EQ(delivered[2].command, "remotescenario_set");
    EXPECT_EQ(responder.ScenarioValue(900), "0");
    // The play mode object is split off when the list is stored, which leaves the single step.
    EXPECT_EQ(responder.ScenarioSteps(900), R"([{"pid":"31","value":"0","ms_duration":"200"}])");
}

TEST_F(LogicEndToEnd, EngineCommandIsAcknowledgedAndRaised) {
    auto sent = responder.SendCommand(900, "remotescenario_value_set", R"({"value":"1"})");
    ASSERT_TRUE(PumpUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered[0].mid, sent.mid);
    EXPECT_EQ(delivered[0].command, "remotescenario_value_set");
    // The acknowledgement still has to travel to the engine after the command was raised here, so
    // it is waited for before being read.
    ASSERT_TRUE(server.WaitFor([&] { return !responder.Acknowledgements().empty(); }));
    EXPECT_EQ(responder.Acknowledgements()[0].fid, sent.fid);
}

// The engine takes texts only from "<user>@tavremote" of the connection that wrote
// them: a text under another source name is refused (counted, logged, not answered).
TEST_F(LogicEndToEnd, ATextUnderAnotherSourceNameIsRefused) {
    kpl::Ruvo::RuvoLogicProtocol::set_name("mallory@tavremote");
    // Created before the message is sent, so that the refusal's log line is captured.
    tavtest::LogCapture log;
    // Sending succeeds even under the wrong name; the refusal shows only on the engine's side.
    ASSERT_TRUE(logic.SendMessage(700, "timer_getall", "{}", false, "", 0));
    ASSERT_TRUE(server.WaitFor([&] { return responder.refusals() == 1; }));
    EXPECT_TRUE(log.Contains("LogicResponder: refused a text on 700 from \"mallory@tavremote\""));
    EXPECT_TRUE(responder.Received().empty());
    // Tells TearDown that this one refusal is intended.
    expectedRefusals = 1;

    // Under the right name the same request is answered.
    kpl::Ruvo::RuvoLogicProtocol::set_name("user@tavremote");
    ASSERT_TRUE(logic.SendMessage(700, "timer_getall", "{}", false, "", 0));
    ASSERT_TRUE(PumpUntil([&] { return !acks.empty(); }));
    // Still 1, so the second request was not refused as well.
    EXPECT_EQ(responder.refusals(), 1u);
}

} // namespace
