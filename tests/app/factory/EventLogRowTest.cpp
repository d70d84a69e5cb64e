// The event-log row made by the widget factory: its icon's blink on the shared seconds of
// the fake wall clock (started at any moment, stopped, restarted when the row is enabled
// again, overridden by SetIcon until the next step), the top line's boxes, and bad icon
// texts and pictures that show the shared blank icon with one log line instead of reaching the
// owner that fills a list.
#include "tests/app/factory/WeekTimerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "core/kplException.h"
#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/events/kplGui3dRowEventListPro.h"
#include "widgets/events/kplGui3dRowEventListProController.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using namespace weektimer_test;
using engine::Vector3;
using Row = kplGui3dRowEventListProController;

namespace {

// The Base64 text of a PNG of `w` x `h` opaque pixels.
std::string Png(int w, int h) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 255);
    const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(pixels.data(), w, h, 4);
    return platform::Base64Encode(png.data(), png.size());
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A well-formed PNG whose header claims `side` x `side` pixels, with a valid header CRC.
std::string PngClaiming(std::uint32_t side) {
    std::vector<std::uint8_t> png = platform::Base64Decode(Png(1, 1)).value();
    // signature (8), length (4), "IHDR" (4), then width and height big-endian
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
    }
    const std::uint32_t crc = Crc32(png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return platform::Base64Encode(png.data(), png.size());
}

class EventLogRowTest : public WeekTimerTest {
protected:
    Row& NewRow(const std::string& name = "row_0") {
        auto* row = dynamic_cast<Row*>(vnFactory::CreateRowEventList(name).get());
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        row->SetIcon(Png(4, 4));
        return *row;
    }
    static int Alpha(const Row& row) { return engine::Color32(row.Icon()->imageColor()).a; }
    long WallMs() const {
        return static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(clock.WallNow().time_since_epoch()).count());
    }
    // Steps frames of 50 ms until `ms` milliseconds into the current minute have passed.
    void StepToMs(long ms) {
        while (WallMs() % 60000 < ms) Frames(1, 0.05);
    }
    static float R() { return vnUtility::CalculateHeightRow(0); }
};

} // namespace

TEST_F(EventLogRowTest, RowsStartedAtDifferentMomentsBlinkOnTheSameSeconds) {
    Row& a = NewRow("row_0");
    Row& b = NewRow("row_1");
    StepToMs(300);
    a.set_Blink(true);
    StepToMs(1700);
    b.set_Blink(true);
    Frames(1, 0.05);
    int checked = 0;
    for (int i = 0; i < 80; ++i) {
        Frames(1, 0.05);
        const long inSecond = WallMs() % 1000;
        if (inSecond < 100 || inSecond > 900) continue; // leave the step itself alone
        const bool odd = (WallMs() / 1000) % 2 == 1;
        EXPECT_EQ(Alpha(a), Alpha(b)) << WallMs();
        EXPECT_EQ(Alpha(a), odd ? 255 : 0) << "opaque in the odd seconds, at " << WallMs();
        ++checked;
    }
    EXPECT_GT(checked, 40);

    // off in a transparent second: opaque at once, keeping the icon's own colour
    while (Alpha(a) != 0) Frames(1, 0.05);
    a.set_Blink(false);
    EXPECT_EQ(Alpha(a), 255);
    EXPECT_FALSE(a.Blink());
    Frames(30, 0.05);
    EXPECT_EQ(Alpha(a), 255) << "no routine left running";
}

TEST_F(EventLogRowTest, SetIconDuringABlinkIsOpaqueWhiteUntilTheNextStepThenTheCapturedColourBlinks) {
    Row& row = NewRow();
    row.Icon()->set_imageColor(engine::Color(engine::Color32(10, 20, 30, 255)));
    StepToMs(200);
    row.set_Blink(true);
    StepToMs(1200); // an odd second has begun... or an even one: wait for a transparent one
    while (Alpha(row) != 0) Frames(1, 0.05);
    row.SetIcon(Png(2, 2));
    EXPECT_EQ(engine::Color32(row.Icon()->imageColor()), engine::Color32(255, 255, 255, 255));
    const long second = WallMs() / 1000;
    while (WallMs() / 1000 == second) Frames(1, 0.05);
    Frames(1, 0.05);
    const engine::Color32 c(row.Icon()->imageColor());
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 30);
    EXPECT_EQ(c.a, 255) << "the odd second after a transparent even one";
}

TEST_F(EventLogRowTest, ARowMadeInactiveAndEnabledAgainRestartsItsBlink) {
    Row& row = NewRow();
    engine::SceneObject* obj = row.item()->gameObject();
    auto running = [obj] {
        auto* c = obj->GetComponent<kplGui3dRowEventListPro>();
        return c && c->IsRoutineRunning(Row::kBlinkRoutine);
    };
    row.set_Blink(true);
    EXPECT_TRUE(running());
    obj->set_active(false);
    EXPECT_FALSE(running());
    row.set_Blink(true); // an inactive row starts it only when next enabled
    EXPECT_FALSE(running());
    obj->set_active(true);
    EXPECT_TRUE(running());
    row.set_Blink(false);
    obj->set_active(false);
    obj->set_active(true);
    EXPECT_FALSE(running()) << "not blinking: nothing restarts";
}

TEST_F(EventLogRowTest, TheTopLineBoxesFollowTheTimeStampsWidthAndTheUserNameEndsInItsBox) {
    Row& row = NewRow();
    row.set_DateTimeLog("2024-05-14 09:41:07");
    row.set_User("Alexandra Montgomery-Smythe");
    kplIGui3dItem& stamp = *row.timestampText()->item();
    kplIGui3dItem& user = *row.userText()->item();
    EXPECT_EQ(row.timestampText()->textValue(), "2024-05-14 09:41:07") << "shown as given";
    const float w = stamp.size().x;
    EXPECT_GT(w, 0);
    EXPECT_NEAR(stamp.size().y, 0.5f * R(), 1e-5f);
    EXPECT_NEAR(user.size().x, w, 1e-5f) << "as wide as the time-stamp box";
    EXPECT_NEAR(user.transform()->localPosition().x, w, 1e-5f) << "right after it";
    // a long name is anchored at its right end and runs on to the left over its box
    kplIGui3dMeshText& name = *row.userText()->text();
    EXPECT_EQ(name.anchor(), engine::TextAnchor::MiddleRight);
    EXPECT_NEAR(name.offset().x, -0.4f * R(), 1e-5f);
    EXPECT_LT(name.textBounds().min().x, user.bounds().min().x);

    // the icon at the right end, the label kept clear of it
    kplIGui3dItem& icon = *row.Icon()->item();
    EXPECT_NEAR(icon.size().x, R(), 1e-5f);
    EXPECT_NEAR(icon.transform()->localPosition().x + R(), row.item()->size().x - 0.4f * R(), 1e-4f);
    EXPECT_NEAR(row.baseItemRow()->overflowScale().x, 1 - 1.8f * R() / row.item()->size().x, 1e-4f);

    row.set_DateTimeLog("");
    EXPECT_EQ(row.timestampText()->item()->size().x, 0);
    EXPECT_EQ(row.userText()->item()->size().x, 0);
}

// A row is laid out once for a whole fill (its size, icon, texts and Update), when it is
// drawn, and looks as if it had been laid out after every property; a read through the row
// lays a due layout out first, and a settled row is not laid out again.
TEST_F(EventLogRowTest, AFilledRowIsLaidOutOnceAndAsIfAfterEveryProperty) {
    struct Look {
        Vector3 stamp, user, userAt, iconAt;
        float stampFont = 0, userFont = 0, labelShare = 0;
        std::string label;
    };
    const auto look = [](Row& row) {
        Look l;
        l.stamp = row.timestampText()->item()->size();
        l.user = row.userText()->item()->size();
        l.userAt = row.userText()->item()->transform()->localPosition();
        l.iconAt = row.Icon()->item()->transform()->localPosition();
        l.stampFont = row.timestampText()->text()->fontSize();
        l.userFont = row.userText()->text()->fontSize();
        l.labelShare = row.baseItemRow()->overflowScale().x;
        l.label = row.baseItemRow()->text()->OverflowText();
        return l;
    };
    struct Fill {
        const char* what;
        std::string icon;
    };
    for (const Fill& fill : {Fill{"a picture", Png(4, 4)}, Fill{"the blank icon", Row::kBlankIcon}}) {
        SCOPED_TRACE(fill.what);
        Row& eager = NewRow("row_eager");
        Row& lazy = NewRow("row_lazy");
        const auto fillRow = [&](Row& row, bool readEach) {
            const auto read = [&] {
                if (readEach) row.Icon();
            };
            row.item()->set_size({vnScreen::AppWidth(), 2.5f * R(), 0});
            read();
            row.SetIcon(fill.icon);
            read();
            row.set_Description("Front door opened while the alarm was armed, and the siren sounded");
            read();
            row.set_DateTimeLog("14/05/2024 09:41:07");
            read();
            row.set_User("Alexandra Montgomery-Smythe");
            read();
            row.Update();
            read();
        };
        fillRow(eager, true);
        const int before = lazy.layoutCount();
        fillRow(lazy, false);
        EXPECT_EQ(lazy.layoutCount(), before) << "nothing laid out before it is read or drawn";
        Frames(1);
        EXPECT_EQ(lazy.layoutCount(), before + 1);
        Frames(3);
        EXPECT_EQ(lazy.layoutCount(), before + 1) << "a settled row is not laid out again";

        const Look a = look(eager), b = look(lazy);
        EXPECT_GT(b.stamp.x, 0);
        EXPECT_EQ(a.stamp, b.stamp);
        EXPECT_EQ(a.user, b.user);
        EXPECT_EQ(a.userAt, b.userAt);
        EXPECT_EQ(a.iconAt, b.iconAt);
        EXPECT_EQ(a.stampFont, b.stampFont);
        EXPECT_EQ(a.userFont, b.userFont);
        EXPECT_EQ(a.labelShare, b.labelShare);
        EXPECT_EQ(a.label, b.label);

        lazy.set_User("maria");
        EXPECT_EQ(lazy.userText()->textValue(), "maria");
        EXPECT_EQ(lazy.layoutCount(), before + 2) << "laid out by the read";
        Frames(1);
        EXPECT_EQ(lazy.layoutCount(), before + 2);
    }
}

TEST_F(EventLogRowTest, BadIconsShowTheBlankIconWithOneLogLineAndAListStillFills) {
    Row& row = NewRow();
    ASSERT_EQ(row.Icon()->image()->width(), 4);
    const std::vector<std::pair<const char*, std::string>> bad{
        {"not Base64", "%%%"},
        {"a text file", platform::Base64Encode(std::string_view("just some text\n"))},
        {"a huge picture", PngClaiming(100000)},
        {"over the icon limit", PngClaiming(Row::kMaxIconSide + 1)},
    };
    for (const auto& [what, text] : bad) {
        SCOPED_TRACE(what);
        tavtest::LogCapture log;
        row.SetIcon(Png(3, 3));
        ASSERT_EQ(row.Icon()->image()->width(), 3);
        EXPECT_NO_THROW(row.SetIcon(text));
        ASSERT_NE(row.Icon()->image(), nullptr);
        EXPECT_EQ(row.Icon()->image()->width(), 1);
        EXPECT_EQ(row.Icon()->image()->height(), 1);
        EXPECT_EQ(row.Icon()->image(), Row::BlankIcon()); // the one shared picture
        EXPECT_EQ(log.Count("event-log row:"), 1u);
    }
    // the blank icon's own text is taken without a decode or a log line
    {
        tavtest::LogCapture log;
        row.SetIcon(kplIGui3dRowEventListProController::kBlankIcon);
        EXPECT_EQ(row.Icon()->image(), Row::BlankIcon());
        EXPECT_EQ(Row::BlankIcon()->GetPixel(0, 0).a, 0.0f);
        EXPECT_EQ(log.Count("event-log row:"), 0u);
    }

    // an owner filling ten rows, the fourth with a bad icon, gets all ten
    std::vector<kplIGui3dRowEventListProController*> rows;
    for (int i = 0; i < 10; ++i) {
        try {
            auto* r = vnFactory::CreateRowEventList("row_" + std::to_string(i)).get();
            r->SetIcon(i == 3 ? "%%%" : Png(2, 2));
            r->set_Description("Event " + std::to_string(i));
            rows.push_back(r);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[9]->Description(), "Event 9");
}

TEST_F(EventLogRowTest, WithoutAnImageWidgetTheCreatorThrowsAndLeavesNothingBehind) {
    vnFactory::InstallCreateImage({});
    EXPECT_THROW(vnFactory::CreateRowEventList("row_x"), kpl::kplException);
    Frames(1);
    EXPECT_EQ(engine::SceneObject::Find("row_x"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("_timestampText"), nullptr);
}
