// The parameter link of a floor-plan widget: its waiting flag through writes and
// answers, the value types of its writes, and its handler order.
#include "floorplan/widgets/kplRuvoParameterController.h"
#include "tests/floorplan/FakeRuvoClient.h"

#include <gtest/gtest.h>

namespace {

using floorplan_test::FakeRuvoClient;
using floorplan_test::TextFrame;
using Scope = kpl::EProtocolDataFrameScope;

// Tests the link without a widget: frames are handed straight to its onDataCallback, and its
// writes are read from a fake client's session. The waiting flag starts raised, falls with a
// Response or Physical frame, and rises again when a value is sent through a client. The link
// keeps a handler of its own in the callback, so further handlers are appended to the existing
// ones and must not replace them.
TEST(kplRuvoParameterController, ANewLinkWaitsWithNothingSet) {
    kplRuvoParameterController link;
    EXPECT_TRUE(link.waitingResponse());
    EXPECT_EQ(link.tag(), "");
    EXPECT_FALSE(link.withoutCache());
    EXPECT_EQ(link.uid(), 0u);
    EXPECT_EQ(link.ruvoDriver(), nullptr);
}

TEST(kplRuvoParameterController, OnlyAnswersClearTheFlagAndBeforeTheWidgetSeesTheFrame) {
    struct Case {
        Scope scope;
        bool waitingAfter;
    } cases[] = {{Scope::Read, true}, {Scope::Write, true}, {Scope::Response, false}, {Scope::Physical, false}};
    for (const Case& c : cases) {
        // A new link already waits, so true after a Read or Write frame means that the frame left
        // the flag alone.
        kplRuvoParameterController link;
        link.set_uid(7);
        std::vector<bool> seen; // the flag as the widget's handler saw it
        // Copy, append and set back keeps the link's own handler, which clears the flag, ahead of
        // the new one. Setting the lambda alone would drop it.
        auto handlers = link.onDataCallback();
        handlers += [&](const kpl::Ruvo::IFrame&) { seen.push_back(link.waitingResponse()); };
        link.set_onDataCallback(handlers);
        link.onDataCallback()(*TextFrame(7, "1", c.scope));
        EXPECT_EQ(link.waitingResponse(), c.waitingAfter) << static_cast<int>(c.scope);
        // Comparing the whole vector also proves that the handler ran exactly once per frame.
        EXPECT_EQ(seen, std::vector<bool>{c.waitingAfter}) << static_cast<int>(c.scope);
    }
}

TEST(kplRuvoParameterController, TwoWidgetsOnOneIdHoldSeparateLinksThatOneAnswerClears) {
    FakeRuvoClient client;
    kplRuvoParameterController a, b;
    for (auto* l : {&a, &b}) {
        l->set_uid(42);
        l->set_ruvoDriver(&client);
    }
    a.SendValue(std::uint8_t{1});
    EXPECT_TRUE(a.waitingResponse());
    const auto answer = TextFrame(42, "1", Scope::Response);
    // The answer is delivered to each link by hand, as neither link knows of the other or passes
    // frames on.
    a.onDataCallback()(*answer);
    b.onDataCallback()(*answer);
    EXPECT_FALSE(a.waitingResponse());
    EXPECT_FALSE(b.waitingResponse());
    a.SendValue(2.5f); // a write raises it again, on that link alone
    EXPECT_TRUE(a.waitingResponse());
    EXPECT_FALSE(b.waitingResponse());
}

TEST(kplRuvoParameterController, EachOverloadWritesTheSameIdInItsValueType) {
    FakeRuvoClient client;
    kplRuvoParameterController link;
    link.set_uid(1234);
    link.set_ruvoDriver(&client);
    // The explicit types pick the overloads. The values would expose a narrower type: 70000 cut to
    // 16 bits is 4464, and 200 read as a signed byte is -56.
    link.SendValue(std::uint32_t{70000});
    link.SendValue(std::uint8_t{200});
    link.SendValue(0.5f);
    link.SendValue("on");
    const std::uint8_t bytes[] = {1, 2, 3};
    link.SendValue(std::span<const std::uint8_t>(bytes));
    const auto& sent = client.session->commands.sent;
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(client.session->commands.Names(), (std::vector<std::string>{"Uint", "Byte", "Float", "String", "Array"}));
    for (const auto& s : sent) {
        EXPECT_EQ(s.uid, 1234u) << s.operation;
        EXPECT_FALSE(s.physical) << s.operation;
    }
    EXPECT_EQ(sent[0].uintValue, 70000u);
    EXPECT_EQ(sent[1].byteValue, 200);
    EXPECT_EQ(sent[2].floatValue, 0.5f);
    EXPECT_EQ(sent[3].text, "on");
    EXPECT_EQ(sent[4].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(kplRuvoParameterController, WithoutAClientNothingIsSentAndTheFlagStays) {
    kplRuvoParameterController link;
    link.set_uid(5);
    // Clears the flag that a new link starts with; only then would a flag raised by an unsent
    // write show.
    link.onDataCallback()(*TextFrame(5, "1", Scope::Response));
    ASSERT_FALSE(link.waitingResponse());
    link.SendValue(std::uint8_t{1});
    link.SendValue("x");
    EXPECT_FALSE(link.waitingResponse());
}

} // namespace
