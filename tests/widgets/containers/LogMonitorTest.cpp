// The log monitor: row names and alternating colours, the 100-row limit, CLEAR, the
// pause toggle's two events, the line kinds and long lines, and the layout at a new size.
#include "tests/widgets/containers/ChromeTestSupport.h"

#include "widgets/containers/kplGui3dTavMonitorPro.h"

#include <string>
#include <vector>

using namespace containers_test;

namespace {

// Drives a log monitor as wide and high as the view and checks the rows it builds. The fixture
// places the monitor, adds lines through addLogToList and reads the rows back from the monitor's
// list on each call, so a result always shows the list as it stands. Buttons are worked by
// scripted taps that step frames, while added lines and new sizes are checked without stepping
// any. Row height r comes from the base fixture's metrics, and the expected sizes are multiples of
// it.
class LogMonitorTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        monitor = &MakeWidget<kplGui3dTavMonitorPro>("monitor");
        const engine::Vector3 min = ViewMin(), max = ViewMax();
        // The monitor spans the view from its top left corner, with content running down in
        // negative y, so Tap finds its buttons on screen.
        monitor->item()->set_size({max.x - min.x, max.y - min.y, 0});
        monitor->item()->transform()->set_position({min.x, max.y, 0});
        monitor->Update();
    }
    void Lines(int n) {
        for (int i = 0; i < n; ++i) monitor->addLogToList("line " + std::to_string(i), ELogType::Info);
    }
    // Borrowed pointers, null for a child that is not a user row. Fetch them again after a clear
    // or a trim, which takes rows out of the list.
    std::vector<kplIGui3dTavRowUserProController*> Rows() const { return UserRows(*monitor->list()); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* row : Rows()) names.push_back(row->item()->name());
        return names;
    }
    // Compares neighbours, so it holds whichever colour comes first. With fewer than two rows it
    // checks nothing, so assert the row count before calling it.
    void ExpectAlternating() const {
        const auto rows = Rows();
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_NE(MeshColor(*rows[i]), MeshColor(*rows[i - 1])) << rows[i]->item()->name();
    }

    kplGui3dTavMonitorProController* monitor = nullptr;
};

} // namespace

TEST_F(LogMonitorTest, LinesBecomeNumberedRowsInAlternatingColours) {
    Lines(2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"logRow_0", "logRow_1"}));
    EXPECT_EQ(MeshColor(*Rows()[0]), SkinA());
    EXPECT_EQ(MeshColor(*Rows()[1]), SkinB());
    EXPECT_EQ(Rows()[0]->baseItemRow()->label(), "line 0");
    const float r = RowH();
    EXPECT_NEAR(Rows()[1]->item()->size().y, 1.5f * r, 1e-5);
    // Rows stack downwards from y = 0: with r = 0.5 each is 0.75 high and the second starts at
    // -0.75.
    EXPECT_NEAR(Rows()[1]->item()->transform()->localPosition().y, -1.5f * r, 1e-5);
}

TEST_F(LogMonitorTest, The101stLineDropsTheTenOldestRows) {
    Lines(101);
    const auto names = Names();
    // 101 rows less the ten oldest leaves 91, logRow_10 to logRow_100.
    ASSERT_EQ(names.size(), 91u);
    EXPECT_EQ(names.front(), "logRow_10");
    EXPECT_EQ(names.back(), "logRow_100");
    ExpectAlternating();
    // The survivors move up: logRow_10 would otherwise stay ten rows down, at -15r.
    EXPECT_NEAR(Rows()[0]->item()->transform()->localPosition().y, 0, 1e-5);
}

TEST_F(LogMonitorTest, ClearEmptiesTheListAndNumberingAndColoursGoOn) {
    Lines(5);
    Tap(*monitor->clearButton()->item());
    EXPECT_TRUE(Rows().empty());
    Lines(1);
    ASSERT_EQ(Names(), (std::vector<std::string>{"logRow_5"}));
    // The colour goes by the running number, even for A and odd for B, so row 5 is B although it
    // is now first in the list.
    EXPECT_EQ(MeshColor(*Rows()[0]), SkinB());
}

TEST_F(LogMonitorTest, PauseTappedTwiceRaisesPauseThenResume) {
    EventLog log;
    kplIGui3dItem& pause = *monitor->pauseButton()->item();
    Tap(pause); // no handlers: ignored
    Tap(pause);
    kplGui3dTavMonitorProEvent pauseEvent, resumeEvent;
    // The recorders keep a pointer to log, so log must outlive the last tap that can raise them.
    pauseEvent += log.Recorder("pause");
    resumeEvent += log.Recorder("resume");
    monitor->set_onPause(pauseEvent);
    monitor->set_onResume(resumeEvent);
    Tap(pause);
    EXPECT_EQ(engine::Color32(pause.mesh()->color()), engine::Color32(Skin().tavSelectionColor()));
    Tap(pause);
    EXPECT_EQ(log.events, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(engine::Color32(pause.mesh()->color()), engine::Color32(Skin().tavBackgroundColorC()));
    // lines still arrive while paused
    Tap(pause);
    // The third tap with handlers set has paused the monitor again.
    Lines(1);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(LogMonitorTest, EveryKindGivesTheSameRowAndALongLineWraps) {
    for (ELogType type : {ELogType::Error, ELogType::Info, ELogType::Warning})
        monitor->addLogToList(ToString(type), type);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Rows 0 and 2 share a colour turn, so a difference between them could come only from the kind
    // of line.
    EXPECT_EQ(rows[0]->item()->size(), rows[2]->item()->size());
    EXPECT_EQ(MeshColor(*rows[0]), MeshColor(*rows[2]));
    // A value outside the enum prints as its number.
    EXPECT_EQ(ToString(static_cast<ELogType>(7)), "7");

    // a long line wraps between its words; a word wider than the row is broken across lines,
    // none of it lost
    std::string longLine;
    for (int i = 0; i < 40; ++i) longLine += (i ? " " : "") + std::string("word") + std::to_string(i);
    monitor->addLogToList(longLine, ELogType::Info);
    const std::string shown = Rows().back()->text()->OverflowText();
    EXPECT_NE(shown.find('\n'), std::string::npos);
    std::string joined;
    // A wrap between words puts the newline in place of the space, so turning it back into a space
    // must restore the line exactly.
    for (char c : shown) joined += c == '\n' ? ' ' : c;
    EXPECT_EQ(joined, longLine);

    monitor->addLogToList(std::string(300, 'x'), ELogType::Info);
    const std::string broken = Rows().back()->text()->OverflowText();
    EXPECT_NE(broken.find('\n'), std::string::npos);
    std::string unbroken;
    // A break inside a word adds a newline and replaces nothing, so here newlines are dropped
    // rather than turned into spaces.
    for (char c : broken)
        if (c != '\n') unbroken += c;
    EXPECT_EQ(unbroken, std::string(300, 'x'));
}

TEST_F(LogMonitorTest, ANewSizeKeepsThreeButtonsAcrossAndTheListBelowThem) {
    Lines(3);
    // No Update follows: setting the size must itself lay out the buttons, the list and the rows
    // already in it.
    monitor->item()->set_size({3, 4, 0});
    const float r = RowH();
    kplIGui3dItem* buttons[] = {monitor->pauseButton()->item(), monitor->clearButton()->item(),
                                monitor->autoScrollButton()->item()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(buttons[i]->size().x, 1, 1e-5);
        EXPECT_NEAR(buttons[i]->size().y, r, 1e-5);
        // A width of 3 shared by three buttons puts their left edges at 0, 1 and 2.
        EXPECT_NEAR(buttons[i]->transform()->localPosition().x, static_cast<float>(i), 1e-5);
    }
    kplIGui3dItem& list = *monitor->list()->item();
    EXPECT_NEAR(list.size().x, 3, 1e-5);
    EXPECT_NEAR(list.size().y, 4 - r, 1e-5);
    EXPECT_NEAR(list.transform()->localPosition().y, -r, 1e-5);
    for (auto* row : Rows()) {
        EXPECT_NEAR(row->item()->size().x, 3, 1e-5);
        EXPECT_NEAR(row->item()->size().y, 1.5f * r, 1e-5);
    }
}

// A line that wraps makes its row taller, so its text stays inside the row and the rows
// after it start below it, also when the monitor is laid out again at a narrower width.
TEST_F(LogMonitorTest, AWrappedLineMakesItsRowTallEnoughToHoldIt) {
    std::string payload = "12:00:13 frame 3 from 127.0.0.1 payload";
    // Two-character words, " 00 10 20" and so on, starting over after F0, leave many places to
    // wrap.
    for (int i = 0; i < 24; ++i) payload += " " + std::string(1, "0123456789ABCDEF"[i % 16]) + "0";
    monitor->addLogToList("ok", ELogType::Info);
    monitor->addLogToList(payload, ELogType::Info);
    monitor->addLogToList("ok", ELogType::Info);
    const float r = RowH();
    // Both widths are read before the loop starts, so the second is 0.6 of the original width.
    for (float width : {monitor->item()->size().x, 0.6f * monitor->item()->size().x}) {
        SCOPED_TRACE(width);
        monitor->item()->set_size({width, monitor->item()->size().y, 0});
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NEAR(rows[0]->item()->size().y, 1.5f * r, 1e-5) << "a short line keeps its row height";
        kplIGui3dItem& wrapped = *rows[1]->item();
        // The height checks below mean nothing unless the line really wraps at this width.
        ASSERT_NE(rows[1]->text()->OverflowText().find('\n'), std::string::npos);
        const float text = rows[1]->text()->textBounds().size().y;
        EXPECT_GT(wrapped.size().y, 1.5f * r);
        // The row keeps at least half a row height beyond its text: with r = 0.5, text 0.6 high
        // needs a row of 0.85 or more.
        EXPECT_GE(wrapped.size().y, text + 0.5f * r - 1e-5f);
        EXPECT_NEAR(rows[1]->text()->containerSize().y, wrapped.size().y, 1e-5) << "the text centred in the row";
        // the rows touch without overlapping
        const engine::Bounds row = wrapped.bounds();
        // World y grows upwards, so the lower edge of the row above meets this row's max.
        EXPECT_NEAR(rows[0]->item()->bounds().min().y, row.max().y, 1e-4f);
        EXPECT_NEAR(rows[2]->item()->bounds().max().y, row.min().y, 1e-4f);
    }
}
