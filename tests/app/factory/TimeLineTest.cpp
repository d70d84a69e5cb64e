// The time line made by the widget factory: the handles at the ends after creation and
// after a size change, snapping to half hours with its times, clamping, continuous
// following without a step, the bar carrying both handles, crossed handles, and the
// numeric pad a handle opens (one at a time, gone with the strip).
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "platform/DateTime.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/entry/kplGui3dTavNumericPadProController.h"
#include "widgets/timers/kplGui3dTavTimeLineProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace weektimer_test;
using engine::Vector3;
using Line = kplGui3dTavTimeLineProController;

namespace {

class TimeLineTest : public WeekTimerTest {
protected:
    // a 24-hour text locale, whose times the line writes as "h:mm"
    void SetUp() override {
        WeekTimerTest::SetUp();
        m_locale = kplGui3dMeshText::localeName();
        kplGui3dMeshText::set_locale("en-GB");
    }
    void TearDown() override {
        kplGui3dMeshText::set_locale(m_locale);
        WeekTimerTest::TearDown();
    }
    std::string m_locale;
    Line& NewLine() { return *dynamic_cast<Line*>(vnFactory::CreateTimeLine().get()); }
    static float X(kplIGui3dButtonProController* b) { return b->item()->transform()->localPosition().x; }
    static void SetX(kplIGui3dButtonProController* b, float x) {
        Vector3 p = b->item()->transform()->localPosition();
        p.x = x;
        b->item()->transform()->set_localPosition(p);
    }
    // What the toolkit does on a drag move: the part stands at `x` and reports the move.
    static void DragTo(Line& l, kplIGui3dButtonProController* b, float x) {
        SetX(b, x);
        if (b == l.bar())
            l.onTimeLineContainerDrag();
        else if (b == l.minResizer())
            l.onMinResizerDrag();
        else
            l.onMaxResizerDrag();
    }
    // A handle dropped at `x`; a second report of the still pointer shows its snapped time.
    static void Drop(Line& l, kplIGui3dButtonProController* b, float x) {
        DragTo(l, b, x);
        DragTo(l, b, X(b));
    }
    static float Range(Line& l, kplIGui3dButtonProController* b) { return l.item()->size().x - b->item()->size().x; }
    int Count(const char* name) const {
        int n = 0;
        for (engine::SceneObject* o : world->objects())
            if (o->name() == name && !o->isDestroyRequested()) ++n;
        return n;
    }
};

} // namespace

// The hours cut toward zero, the minutes 59 times the rest of the hour cut toward zero,
// whatever the text locale.
TEST_F(TimeLineTest, TheTimesAreHoursAndFiftyNinthsOfTheDay) {
    struct Case {
        double minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0:00"},       {720, "12:00"},  {750, "12:29"}, {390, "6:29"},   {59.5, "0:58"},
        {1439.9, "23:58"}, {1440, "24:00"}, {-30, "0:00"},  {2000, "24:00"}, {1110, "18:29"},
    };
    for (const char* locale : {"en-GB", "en-US", "it-IT"}) {
        kplGui3dMeshText::set_locale(locale);
        for (const Case& c : cases) EXPECT_EQ(Line::TimeText(c.minutes / 1440), c.text) << locale << " " << c.minutes;
    }
}

TEST_F(TimeLineTest, HandlesSnapToHalfHoursAndStayInTheStrip) {
    Line& line = NewLine();
    EXPECT_EQ(line.item()->gameObject()->name(), "_timeline");
    EXPECT_NEAR(line.item()->size().x, vnScreen::AppWidth(), 1e-4f);
    EXPECT_NEAR(line.item()->bounds().center().x, 0, 1e-4f) << "centred";
    kplIGui3dButtonProController* min = line.minResizer();
    kplIGui3dButtonProController* max = line.maxResizer();
    const float range = Range(line, min);
    EXPECT_NEAR(X(min), 0, 1e-5f);
    EXPECT_NEAR(X(max), range, 1e-5f);
    EXPECT_EQ(line.rangeText(), "from: 0:00 to: 24:00");
    EXPECT_NEAR(line.bar()->item()->size().x, range, 1e-5f);
    // the day's strip in colour B under the bar in colour A
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    EXPECT_EQ(skin.tavBackgroundColorB(), line.item()->mesh()->color());
    EXPECT_EQ(skin.tavBackgroundColorA(), line.bar()->item()->mesh()->color());

    struct Case {
        const char* what;
        float step;
        float dropAt; // a fraction of the range
        float wantValue;
        const char* wantStart;
    };
    const Case cases[] = {
        {"near the middle", 30, 0.49f, 720, "12:00"},      {"half past twelve", 30, 750.f / 1440, 750, "12:29"},
        {"just past a quarter", 30, 0.26f, 360, "6:00"},   {"beyond the left end", 30, -0.3f, 0, "0:00"},
        {"beyond the right end", 30, 1.4f, 1440, "24:00"}, {"without a step", 0, 0.3f, 432, "7:11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        line.set_step(c.step);
        Drop(line, min, c.dropAt * range);
        EXPECT_NEAR(line.value(), c.wantValue, 1e-2f);
        const float want = std::clamp(c.dropAt, 0.f, 1.f) * range;
        EXPECT_NEAR(X(min), c.step ? c.wantValue / 1440 * range : want, 1e-4f);
        EXPECT_EQ(line.rangeText(), std::string("from: ") + c.wantStart + " to: 24:00");
    }

    // a real drag of the start handle: it follows the pointer along x only and snaps
    line.set_step(30);
    Drop(line, min, 0);
    Frames(1);
    const Vector3 from = min->item()->bounds().center();
    const Vector3 to = from + Vector3{0.49f * range, 0.3f, 0};
    // the first moves start the drag, the last one carries the handle
    Script(At() + " mouse move " + Px(from) + "\n" + At(2) + " mouse down 0 " + Px(from) + "\n" + At(3) +
           " mouse move " + Px(from + Vector3{0.05f, 0, 0}) + "\n" + At(4) + " mouse move " +
           Px(from + Vector3{0.1f, 0, 0}) + "\n" + At(5) + " mouse move " + Px(to) + "\n" + At(6) + " mouse up 0 " +
           Px(to) + "\n");
    Frames(7);
    EXPECT_GT(line.value(), 360);
    EXPECT_NEAR(std::fmod(line.value(), 30.f), 0, 1e-3f) << line.value();
    EXPECT_NEAR(X(min), line.value() / 1440 * range, 1e-4f);
    EXPECT_NEAR(min->item()->transform()->localPosition().y, 0, 1e-5f) << "x only";

    // the end handle snaps as well; the bar spans from handle middle to handle middle
    line.set_step(30);
    Drop(line, min, 0.25f * range);
    Drop(line, max, 0.74f * range);
    EXPECT_EQ(line.rangeText(), "from: 6:00 to: 18:00");
    EXPECT_NEAR(line.bar()->item()->size().x, X(max) - X(min), 1e-5f);
    EXPECT_NEAR(X(line.bar()), X(min) + 0.5f * min->item()->size().x, 1e-5f);

    // a size change puts both handles back at the ends, the text with them
    line.item()->set_size({0.8f * vnScreen::AppWidth(), line.item()->size().y, 0});
    EXPECT_NEAR(X(min), 0, 1e-5f);
    EXPECT_NEAR(X(max), Range(line, max), 1e-5f);
    EXPECT_EQ(line.rangeText(), "from: 0:00 to: 24:00");
}

TEST_F(TimeLineTest, TheBarCarriesBothHandlesWithoutSnappingAndCrossedHandlesLeaveNoBar) {
    Line& line = NewLine();
    kplIGui3dButtonProController* min = line.minResizer();
    kplIGui3dButtonProController* max = line.maxResizer();
    const float range = Range(line, min);
    Drop(line, min, 0.25f * range);
    Drop(line, max, 0.5f * range);
    const float width = line.bar()->item()->size().x;
    const float shift = 0.013f * range; // not a whole step
    DragTo(line, line.bar(), X(line.bar()) + shift);
    EXPECT_NEAR(X(min), 0.25f * range + shift, 1e-4f);
    EXPECT_NEAR(X(max), 0.5f * range + shift, 1e-4f);
    EXPECT_NEAR(line.bar()->item()->size().x, width, 1e-5f);
    EXPECT_NE(line.rangeText(), "from: 6:00 to: 12:00");

    // the start handle past the end: the bar has no width, never a negative one
    Drop(line, max, 0.25f * range);
    Drop(line, min, 0.75f * range);
    EXPECT_GT(X(min), X(max));
    EXPECT_FLOAT_EQ(line.bar()->item()->size().x, 0);
}

TEST_F(TimeLineTest, TheRangeTextStaysBetweenTheHandles) {
    // a text on a range too narrow for it takes a smaller size, back to the bar's own when
    // the range is wide again; the white handles would hide what runs over them
    Line& line = NewLine();
    kplIGui3dButtonProController* min = line.minResizer();
    kplIGui3dButtonProController* max = line.maxResizer();
    const float range = Range(line, min);
    kplIGui3dMeshText* text = line.bar()->text();
    ASSERT_NE(text, nullptr);
    const float full = text->fontSize();
    auto inside = [&] {
        const float room = line.bar()->item()->size().x - min->item()->size().x;
        return text->MeasureText(text->text()).x <= room + 1e-4f;
    };
    Drop(line, min, 0.3f * range);
    Drop(line, max, 0.7f * range);
    EXPECT_EQ(line.rangeText(), "from: 7:00 to: 17:00");
    EXPECT_LT(text->fontSize(), full);
    EXPECT_TRUE(inside()) << text->MeasureText(text->text()).x;
    Drop(line, min, 0);
    Drop(line, max, range);
    EXPECT_FLOAT_EQ(text->fontSize(), full);
    EXPECT_TRUE(inside());
}

TEST_F(TimeLineTest, AHandleTapOpensOnePadThatGoesWithTheStrip) {
    Line& line = NewLine();
    Tap(*line.minResizer()->item());
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(line.numericPad());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->textValue(), "0");
    EXPECT_NEAR(pad->item()->transform()->localPosition().z, -0.2f, 1e-6f);
    EXPECT_NEAR(pad->item()->size().x, vnScreen::AppWidth(), 1e-4f);
    // (the pad covers the strip: the handle's click comes straight)
    line.maxResizer()->onClickedCallback()(line.maxResizer());
    EXPECT_EQ(line.numericPad(), pad) << "a second tap opens nothing";

    // saving reads the entry and closes the pad; the range stays
    pad->SetText(600);
    pad->onSaveNumericPad()(pad);
    EXPECT_EQ(line.numericPad(), nullptr);
    EXPECT_EQ(line.rangeText(), "from: 0:00 to: 24:00");
    Frames(2);
    EXPECT_EQ(Count("_numPad"), 0);

    // the strip goes with its pad open: the pad goes too, its handlers cleared first
    line.maxResizer()->onClickedCallback()(line.maxResizer());
    pad = dynamic_cast<kplGui3dTavNumericPadProController*>(line.numericPad());
    ASSERT_NE(pad, nullptr);
    const engine::Handle<engine::SceneObject> padObject(pad->item()->gameObject());
    line.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(padObject.get(), nullptr);
}
