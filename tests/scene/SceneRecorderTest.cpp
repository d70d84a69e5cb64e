/*
 * Checks the text two recorders build from noted value changes, and how SceneMath compares two
 * values. A fake clock drives the recorders: Start opens a recording, Add notes a node's value
 * with the time since the previous note, and the JSON text shows the outcome, so the measured
 * durations follow from the AdvanceMs calls. SceneRecorder also tells listeners of its state
 * changes and closes its text with a play mode entry, which kplRecorder's text does not have.
 */
#include "scene/SceneRecorder.h"
#include "scene/SceneMath.h"
#include "scene/kplRecorder.h"

#include "core/kplJson.h"
#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kpl::Ruvo::ESceneRecorderPlayMode;
using kpl::Ruvo::ESceneRecorderState;
using kpl::Ruvo::SceneMath;
using kpl::Ruvo::SceneRecorder;

TEST(SceneRecorder, RecordsDurationsAndWritesTheLogicText) {
    platform::FakeClock clock;
    SceneRecorder r(clock);
    EXPECT_EQ(r.ToLogicString(true), R"({"records":[{"playMode":"-1"}]})");
    r.Add("1", "ignored", false, -1); // not recording

    r.Start("900");
    EXPECT_TRUE(r.isRecording());
    EXPECT_EQ(r.pid(), "900");
    EXPECT_EQ(r.ToLogicString(true), R"({"records":[{"playMode":"-1"}]})");
    clock.AdvanceMs(1500);
    r.Add("345", "1", false, -1);
    clock.AdvanceMs(250);
    // The 250 ms before this overwrite go into no record: 345 keeps the 1500 counted from Start,
    // and 346 gets 400, not 650, because the interval began again here.
    r.Add("345", "0", true, -1); // overwrites, keeps 1500, restarts the interval
    clock.AdvanceMs(400);
    r.Add("346", "say \"hi\"", true, -1); // another node: appended
    r.Add("347", "5", false, 70);         // a given duration
    clock.AdvanceMs(10);
    r.Add("347", "6", false, -1); // no overwriting: a second record
    r.set_playMode(ESceneRecorderPlayMode::Normal);

    EXPECT_EQ(r.ToLogicString(true), R"({"records":[{"pid":"345","value":"0","ms_duration":"1500"},)"
                                     R"({"pid":"346","value":"say \"hi\"","ms_duration":"400"},)"
                                     R"({"pid":"347","value":"5","ms_duration":"70"},)"
                                     R"({"pid":"347","value":"6","ms_duration":"10"},{"playMode":"1"}]})");
    // With false each duration is written as 0, while values, order and play mode stay the same.
    EXPECT_EQ(r.ToLogicString(false), R"({"records":[{"pid":"345","value":"0","ms_duration":"0"},)"
                                      R"({"pid":"346","value":"say \"hi\"","ms_duration":"0"},)"
                                      R"({"pid":"347","value":"5","ms_duration":"0"},)"
                                      R"({"pid":"347","value":"6","ms_duration":"0"},{"playMode":"1"}]})");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(r.ToString().rfind(R"({"pid":"900","records":[{"pid":"345",)", 0), 0u);

    auto parsed = kpl::kplJson::Parse(r.ToLogicString(true));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->find("records")->asArray()->size(), 5u);

    r.Stop();
    EXPECT_FALSE(r.isRecording());
    EXPECT_EQ(r.pid(), "");
    EXPECT_NE(r.ToLogicString(true).find("345"), std::string::npos); // the records stay
    r.Clear();
    // Clear drops the records but not the play mode, which is still the Normal set above.
    EXPECT_EQ(r.ToLogicString(true), R"({"records":[{"playMode":"1"}]})");
}

TEST(SceneRecorder, IntervalsIgnoreWallClockChanges) {
    platform::FakeClock clock;
    SceneRecorder r(clock);
    r.Start("1");
    clock.AdvanceMs(300);
    // An interval taken from wall time would come out near minus two hours here; 300 shows that
    // the recorder measures with a clock this change does not touch.
    clock.SetWall(clock.WallNow() - std::chrono::hours(2)); // the wall clock is set back
    r.Add("2", "1", false, -1);
    EXPECT_EQ(r.ToLogicString(true), R"({"records":[{"pid":"2","value":"1","ms_duration":"300"},{"playMode":"-1"}]})");
}

TEST(SceneRecorder, NotifiesEveryStateChangeAfterItHappened) {
    platform::FakeClock clock;
    SceneRecorder r(clock);
    std::vector<std::string> seen;
    // isRecording is read inside the handler, so the sign shows the state a listener finds: "+"
    // beside Recording means the recorder had already switched.
    r.onRecordingStateChange() +=
        [&](ESceneRecorderState s) { seen.push_back(kpl::Ruvo::ToString(s) + (r.isRecording() ? "+" : "-")); };
    r.Start("1");
    r.Add("2", "x", false, -1);
    r.Start("3"); // stops first, then empties the records
    EXPECT_EQ(r.ToLogicString(true), R"({"records":[{"playMode":"-1"}]})");
    r.Abort();
    EXPECT_EQ(seen, (std::vector<std::string>{"StopAndSave-", "Recording+", "StopAndSave-", "Recording+", "Stop-"}));

    // Assigning an empty event drops the handler, so the next Start adds no sixth entry.
    r.set_onRecordingStateChange({});
    r.Start("4");
    EXPECT_EQ(seen.size(), 5u);
}

TEST(SceneMath, EqualComparesTextFormsAndOtherOperandsAreNotImplemented) {
    using E = SceneMath::EOperands;
    struct Case {
        kpl::Value a, b;
        bool equal;
    };
    // Values compare as printed text: 0.1f equals 0.1 although the two differ as numbers, 21.5
    // does not equal "21.50", and two empty values are not equal.
    const std::vector<Case> cases = {
        {std::int32_t(1), std::string("1"), true},
        {std::uint8_t(255), std::int64_t(255), true},
        {true, std::string("True"), true},
        {0.5f, std::string("0.5"), true},
        {0.1f, 0.1, true},
        {21.5, std::string("21.50"), false},
        {std::string("a"), std::string("A"), false},
        {std::monostate{}, std::monostate{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SceneMath::SimpleLogic(E::Equal, c.a, c.b), c.equal);

    tavtest::LogCapture log;
    EXPECT_FALSE(SceneMath::SimpleLogic(E::Lower, std::int32_t(1), std::string("1")));
    EXPECT_TRUE(log.Contains("Operand Lower not implemented"));
    EXPECT_FALSE(SceneMath::SimpleLogic(E::EqualGreather, std::int32_t(1), std::int32_t(1)));
    EXPECT_TRUE(log.Contains("Operand EqualGreather not implemented"));
}

TEST(kplRecorder, FoldsRepeatedValuesAndTimesFromThePreviousNote) {
    platform::FakeClock clock;
    kpl::kplRecorder r(clock);
    r.Add(1, "ignored");
    r.Start(500);
    EXPECT_EQ(r.pid(), 500u);
    EXPECT_EQ(r.ToLogicString(), R"({"records":[]})");
    clock.AdvanceMs(1200);
    r.Add(12, "1");
    clock.AdvanceMs(300);
    // The same node twice in a row folds without a flag: the value becomes 0, the 1200 stays, and
    // 13 is timed from this note, 2000 rather than 2300.
    r.Add(12, "0");
    clock.AdvanceMs(2000);
    r.Add(13, "55");
    const char* records =
        R"([{"pid":"12","value":"0","ms_duration":"1200"},{"pid":"13","value":"55","ms_duration":"2000"}])";
    EXPECT_EQ(r.ToLogicString(), std::string(R"({"records":)") + records + "}");
    EXPECT_EQ(r.ToString(), std::string(R"({"pid":"500","records":)") + records + "}");

    r.Stop();
    EXPECT_FALSE(r.isRecording());
    EXPECT_EQ(r.pid(), 0u);
    r.Add(14, "1");
    EXPECT_EQ(r.ToLogicString(), std::string(R"({"records":)") + records + "}");
    r.Start(501);
    EXPECT_EQ(r.ToLogicString(), R"({"records":[]})");
}
