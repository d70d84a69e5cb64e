// The lock controller on a real lock row: which digest the row gets (the node's code,
// a dynamic code from the server and the edition's default while it is empty), the code
// mode, codes typed on the desktop's keys, the values its stored events and entries
// carry, and no code, digest or typed text in the log.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/lockMVController.h"
#include "services/ForceTimerModel.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/rows/kplGui3dTavRowLockPro.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Request = kpl::Ruvo::SceneGraph::ELockPasswordRequest;

namespace {

// The info node carries this number as its reference text and the server frames carry it as a
// number; the two must agree for a frame to belong to that node.
constexpr std::uint32_t kCodeParameter = 77;

// The row keeps a digest and not the typed code, so expected codes are hashed before they are
// compared.
std::string Md5(const std::string& text) { return vnUtility::CalculateMD5Hash(text); }

class LockControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "11";
        node.name = "Front door";
        // Links the entry to the info node, so a dynamic code is read from whatever info last
        // received. Tests choose it by pointing node.dynamicPassword at entry.
        entry.set_infoValue(&info);
        info.reference = std::to_string(kCodeParameter);
        NewRow();
    }
    void TearDown() override {
        // The controller goes first, while the row and client it was given are still there.
        controller.reset();
        ActuatorTest::TearDown();
    }
    void NewRow() {
        shell = &MakeRow<kplGui3dTavRowLockPro>("lock", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle);
        row = shell->kplController();
        row->baseItemRow()->set_label("Front door");
        row->Update();
        Frames(1);
    }
    // The assignment builds the new controller before it deletes the old one. Tests that build
    // several on the same row call controller.reset() first, so that two controllers do not drive
    // one row.
    lockMVController& Make() {
        controller = std::make_unique<lockMVController>(&node, &tav, row, &sceneController);
        return *controller;
    }
    // Sends the digest as a Response frame, which is what marks it as coming from the server. A
    // plain SetValue with a string counts as a change made by the app.
    void ServerCode(const std::string& digest) {
        info.SetValue(scene_test::MakeTextFrame(kCodeParameter, Scope::Response, digest));
    }
    // A click on the lock button, `typed` on the desktop's keys, Return.
    void Enter(const std::string& typed) {
        // The button's position is worked out before the script is written. The steps are spaced
        // at 1, 4 and 6 so that the click can take effect before the text arrives, and the eight
        // frames run past the Return key.
        const std::string on = Px(*row->component()->item());
        Frames(1);
        Script(At(1) + " click " + on + "\n" + At(4) + " text " + typed + "\n" + At(6) + " key press Return\n");
        Frames(8);
    }

    SG::Lock node{&scene};
    SG::TextEntry entry{&scene};
    SG::Info info{&scene};
    // The concrete row is kept beside its controller interface because the blink routine is
    // queried on the row itself.
    kplGui3dTavRowLockPro* shell = nullptr;
    kplIGui3dTavRowLockProController* row = nullptr;
    std::unique_ptr<lockMVController> controller;
};

} // namespace

TEST_F(LockControllerTest, TheRowHoldsTheDigestOfTheRightCodeAndFollowsTheServersCode) {
    tavtest::LogCapture log;
    // The expected default is read from the settings and not written here, so the test holds for
    // whatever code the edition ships. The assertion guards the dereferences further down.
    const std::optional<std::string> fallback = kplGui3dSkinPro::DefaultLockCodeFromSettings();
    ASSERT_TRUE(fallback) << "the shipped edition settings carry the default lock code";
    const std::string server = Md5("2468");
    // Mind the units: password is plain text, while dynamicAtStart and expected are digests. In
    // the third case the node's own "1234" is ignored and the row gets the digest of "2468".
    struct Case {
        const char* what;
        std::string password;
        bool dynamic;
        std::string dynamicAtStart;
        std::string expected;
    };
    const Case cases[] = {
        {"no code anywhere: the empty entry is right", "", false, "", Md5("")},
        {"the node's code", "1234", false, "", Md5("1234")},
        {"a dynamic code with a digest", "1234", true, server, server},
        {"a dynamic code empty at first", "1234", true, "", Md5(*fallback)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller.reset();
        // Sent after the old controller is gone and before the new one is built, so the
        // constructor itself has to pick up the starting value. It also replaces the value left in
        // info by the previous case.
        ServerCode(c.dynamicAtStart);
        node.password = c.password;
        // The pointer alone selects the source: null means the node's own password, anything else
        // means the dynamic code, even when that is empty.
        node.dynamicPassword = c.dynamic ? &entry : nullptr;
        Make();
        EXPECT_EQ(row->password(), c.expected);
        if (!c.dynamic) continue;
        // Every later change of the server's code is followed; an app change is not.
        ServerCode(Md5("1357"));
        EXPECT_EQ(row->password(), Md5("1357"));
        // Without a Response frame this counts as a local change, so the row must keep the digest
        // of "1357" that the server sent last.
        info.SetValue(std::string(Md5("9999")));
        EXPECT_EQ(row->password(), Md5("1357"));
        // Clearing the server's code brings back the default and not the node's "1234", which is
        // still set in the dynamic cases.
        ServerCode("");
        EXPECT_EQ(row->password(), Md5(*fallback)) << "the default only while the server's code is empty";
    }
    // A dynamic code without a value node uses the default.
    controller.reset();
    SG::TextEntry bare(&scene);
    node.dynamicPassword = &bare;
    Make();
    EXPECT_EQ(row->password(), Md5(*fallback));

    // The capture began before the first controller was built, so the lines cover construction and
    // later code changes. Both the plain codes and their digests are searched for.
    for (const std::string& line : log.Lines())
        for (const std::string& secret : {std::string("1234"), std::string("1357"), std::string("2468"), *fallback,
                                          server, Md5("1234"), Md5("1357"), Md5(*fallback)})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(LockControllerTest, TheCodeModeComesFromTheNodeAndUnknownAsksAlways) {
    const std::pair<Request, ELockRequestPasswordMode> cases[] = {
        {Request::Always, ELockRequestPasswordMode::Always},
        {Request::Activation, ELockRequestPasswordMode::Activation},
        {Request::Deactivation, ELockRequestPasswordMode::Deactivation},
        {Request::Unknown, ELockRequestPasswordMode::Always},
    };
    for (const auto& [request, mode] : cases) {
        controller.reset();
        // The row is first set to a mode other than the expected one, so a match proves that the
        // controller wrote it. For Always it starts at Deactivation, for Deactivation it starts at
        // Always.
        row->set_passwordMode(ELockRequestPasswordMode::Deactivation == mode ? ELockRequestPasswordMode::Always
                                                                             : ELockRequestPasswordMode::Deactivation);
        node.passwordRequest = request;
        Make();
        EXPECT_EQ(row->passwordMode(), mode) << ToString(request);
    }
    // A value outside the named requests has no mode at all, unlike Unknown, which maps to Always.
    EXPECT_EQ(lockMVController::PasswordModeFor(static_cast<Request>(9)), std::nullopt);
    EXPECT_EQ(row->text()->text(), "Front door") << "the row's text is the node's name";
}

TEST_F(LockControllerTest, AWrongCodeSendsNothingAndBlinksARightOneSendsOnce) {
    tavtest::LogCapture log;
    node.password = "5150";
    node.passwordRequest = Request::Always;
    Make();
    // Differs from the right code in the last digit only. The entry must leave the row locked,
    // send nothing and start the error blink.
    Enter("5151");
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_FALSE(row->GetValue());
    EXPECT_TRUE(shell->IsRoutineRunning(kplIGui3dTavRowLockPro::kBlinkErrorRoutine));

    Enter("5150");
    // One message after two entries shows that only the right code was sent. The size is asserted
    // first because the next lines index the list.
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].reference, "11");
    EXPECT_EQ(tav.nodeValues[0].text, "1");
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // The server keeps it locked: the row follows; 2 only moves the bar.
    node.SetValue(scene_test::MakeFrame(11, Scope::Response, 0));
    EXPECT_FALSE(row->GetValue());
    EXPECT_FALSE(row->isFeedbackBarVisible());
    node.SetValue(scene_test::MakeFrame(11, Scope::Response, 2));
    EXPECT_FALSE(row->GetValue());
    // Still the single message from the right code: values arriving from the server are not sent
    // back.
    EXPECT_EQ(tav.nodeValues.size(), 1u);

    for (const std::string& line : log.Lines())
        for (const std::string& secret : {std::string("5150"), std::string("5151"), Md5("5150"), Md5("5151")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(LockControllerTest, EventLinesReadAByteAndForcedTimerEntriesUnlockOnlyForOne) {
    // The node is unlocked before the editors open, so the "0" expected for a new event further
    // down cannot simply be a copy of the node's value.
    node.SetValue(scene_test::MakeFrame(11, Scope::Response, 1));
    node.password = "1234";
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* timer = timers.AddTimerWeek("Night", 5, true);
    // 0x81 is the enabled bit 0x80 plus 0x01 for Monday. The values mix plain bytes, a word and
    // zero-padded numbers to test how each one is read.
    timer->AddEvent(7, 0, 0, 0x81, 0, "0");
    timer->AddEvent(8, 0, 0, 0x81, 0, "open");
    timer->AddEvent(9, 0, 0, 0x81, 0, "2");
    timer->AddEvent(10, 0, 0, 0x81, 0, "01");
    timer->AddEvent(11, 0, 0, 0x81, 0, "00");
    node.SetTimers(&timers);
    Make();

    vnUtility::set_editMode(EEditMode::Timer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    // An event line's stored value is a decimal byte, not 0 for unlocked (a forced-timer
    // entry below reads otherwise).
    const char* shown[] = {"0", "1", "1", "1", "0"};
    ASSERT_EQ(panel->lines.size(), std::size(shown));
    // "00" reads as zero and shows "0", "01" and "2" are non-zero and show "1", and the word
    // "open" also ends up as "1".
    for (std::size_t i = 0; i < std::size(shown); ++i) EXPECT_EQ(panel->lines[i]->GetValue(), shown[i]) << i;
    kplIGui3dTavRowLockProController* copy = panel->lines[0]->copy.lockRow;
    // The copy in an event line needs the same digest as the node's row, or it would judge typed
    // codes differently.
    EXPECT_EQ(copy->password(), Md5("1234"));
    EXPECT_EQ(copy->item()->eVisualStyle(), kplGui3dItemEVisualStyle::SummaryStyle);
    // Day bit 0x04 at 18:00 is stored under the mask 0x84, the enabled bit plus the day, which is
    // why the lookup uses that value.
    panel->NewLine(0x04, 18, 0);
    EXPECT_EQ(tav.timers.back()->GetEvent(18, 0, 0, 0x84, 0).at(0)->value(), "0");
    panel->PressBack();

    vnUtility::set_editMode(EEditMode::TimerCalendar);
    controller->options().onBuildOptions();
    auto* force = dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    ASSERT_NE(force, nullptr);
    const platform::DateTime day = platform::DateTime::FromParts(2024, 3, 1, 8, 0).value();
    std::vector<ForceTimerModel> list;
    for (const char* v : {"1", "0", "yes", "01", "2", "00"}) list.emplace_back(day, day, v, "");
    // The stored list reaches the panel only through this reply, which has to carry the node's
    // reference "11".
    Reply("TimerCalendar", "11", {{"get", ForceTimerModel::ToJSON(list)}});
    // An entry shows unlocked only for "1": "01" and "2" as well as "yes" show locked.
    const char* entries[] = {"1", "0", "0", "0", "0", "0"};
    ASSERT_EQ(force->rows.size(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i)
        EXPECT_EQ(force->rows[i]->componentValue(), entries[i]) << list[i].Value();
    // Saved back after a change, each entry with the value it shows.
    const platform::DateTime later = platform::DateTime::FromParts(2024, 3, 2, 8, 0).value();
    // Only the first entry is changed, yet back sends the whole list.
    force->rows[0]->start = later;
    force->PressBack();
    std::vector<ForceTimerModel> expected;
    // The list is empty only on the first pass, so just the first entry gets the later start. The
    // component id was empty in the reply and comes back as "11", and "yes" comes back as "0".
    for (const char* v : entries) expected.emplace_back(expected.empty() ? later : day, day, v, "11");
    EXPECT_EQ(written.back().plugin, "timercalendar");
    EXPECT_EQ(written.back().parameters,
              (tavtest::TunnelResponder::Parameters{{"set", ForceTimerModel::ToJSON(expected)}}));
}
