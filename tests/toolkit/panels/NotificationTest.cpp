// The notification card and viewer on a started GUI system with the real skin, scripted
// on the fake clock: the card's drag, fade, slides and events, its icon; the viewer's
// limits, cards, dismissals and backgrounds.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Handle.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dNotificationItemPro.h"
#include "toolkit/panels/kplGui3dNotificationViewerPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include "toolkit/core/kplSelectionCallbacks.h"
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

class NotificationTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    std::string At(int k) const { return std::to_string(static_cast<long>(world->time().frameCount) + k); }

    // A card 1 x 0.4 under the GUI host, its top-left corner at (-0.5, 0.5), resting there.
    kplGui3dNotificationItemProController& NewCard() {
        kplIGui3dNotificationItemProController* card = kplGui3dAppCreators::CreateNotificationItem("card").get();
        EXPECT_NE(nullptr, card);
        card->item()->set_size({1, 0.4f, 0});
        card->item()->transform()->set_localPosition({-0.5f, 0.5f, 0});
        card->set_initPosition({-0.5f, 0.5f, 0});
        card->set_title("Title");
        card->set_message("The message");
        card->onEndMoveItem() += [this](kplIGui3dNotificationItemProController*) { log.push_back("end move"); };
        card->onDeleteItem() += [this](kplIGui3dNotificationItemProController*) { log.push_back("delete"); };
        card->onStartMoveItem() += [this](kplIGui3dNotificationItemProController*) { log.push_back("start move"); };
        return static_cast<kplGui3dNotificationItemProController&>(*card);
    }
    static kplGui3dNotificationItemPro& ShellOf(kplIGui3dNotificationItemProController& card) {
        return *card.item()->gameObject()->GetComponent<kplGui3dNotificationItemPro>();
    }
    static float X(const kplIGui3dNotificationItemProController& card) {
        return card.item()->transform()->localPosition().x;
    }
    // A press and release where the card is now, without moving.
    void TapCard(const kplIGui3dNotificationItemProController& card) {
        Script(At(1) + " click " + Px(*card.item()) + "\n");
        Frames(2, 0.01);
    }

    Strings log;
};

} // namespace

TEST_F(NotificationTest, ACardLetGoSlidesBackUpToHalfItsWidthAndOutBeyond) {
    struct Case {
        const char* name;
        float offset; // from its resting place, in card widths
        float endX;   // where it ends
        Strings events;
    };
    const Case cases[] = {
        {"in place", 0, -0.5f, {"end move"}},
        {"half right", 0.5f, -0.5f, {"end move"}},
        {"half left", -0.5f, -0.5f, {"end move"}},
        {"further right", 0.52f, 1 + 2 * -0.5f, {"end move", "delete"}},
        {"further left", -0.52f, -1, {"end move", "delete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartPanels();
        log.clear();
        kplGui3dNotificationItemProController& card = NewCard();
        Frames(1);
        card.item()->transform()->set_localPosition({-0.5f + c.offset, 0.5f, 0});
        TapCard(card);
        Frames(30, 0.01);
        EXPECT_EQ(c.events, log);
        EXPECT_NEAR(c.endX, X(card), 1e-5f);
        EXPECT_FLOAT_EQ(0.5f, card.item()->transform()->localPosition().y);
        TearDown();
    }
}

TEST_F(NotificationTest, ADraggedCardFadesAndReturnsOpaqueInItsTime) {
    kplGui3dNotificationItemProController& card = NewCard();
    Frames(1);
    // press, a move to the left that starts the drag, then 0.4 units to the right of
    // that and a last small step (each drag report tells the way up to the report
    // before), held there
    const Vector3 c = card.item()->bounds().center();
    Script(At(1) + " mouse down 0 " + Px(c) + "\n" + At(2) + " mouse move " + Px(c + Vector3(-0.05f, 0, 0)) + "\n" +
           At(3) + " mouse move " + Px(c + Vector3(0.35f, 0, 0)) + "\n" + At(4) + " mouse move " +
           Px(c + Vector3(0.36f, 0, 0)) + "\n" + At(6) + " mouse up 0 " + Px(c + Vector3(0.36f, 0, 0)) + "\n");
    Frames(4, 0.01);
    const float dx = card.item()->dragInfo()->deltaFromOrigin().x;
    EXPECT_NEAR(0.4f, dx, 0.01f);
    EXPECT_FLOAT_EQ(std::fabs(dx), card.item()->transparency());
    EXPECT_NEAR(-0.5f + dx + 0.01f, X(card), 0.01f);
    Frames(1, 0.01); // still held
    EXPECT_TRUE(log.empty());

    // let go: back in 0.15 s, opaque again
    Frames(1, 0.05);
    EXPECT_EQ(Strings{"end move"}, log);
    Frames(2, 0.05);
    EXPECT_LT(X(card), -0.5f + dx + 0.01f);
    EXPECT_GT(card.item()->transparency(), 0);
    Frames(2, 0.05);
    EXPECT_FLOAT_EQ(-0.5f, X(card));
    EXPECT_FLOAT_EQ(0, card.item()->transparency());
    EXPECT_EQ(Strings{"end move"}, log); // never a start of a move, never a delete

    // dragged a unit or more: invisible
    Script(At(1) + " mouse down 0 " + Px(c + Vector3(-0.48f, 0, 0)) + "\n" + At(2) + " mouse move " +
           Px(c + Vector3(-0.53f, 0, 0)) + "\n" + At(3) + " mouse move " + Px(c + Vector3(0.54f, 0, 0)) + "\n" + At(4) +
           " mouse move " + Px(c + Vector3(0.55f, 0, 0)) + "\n");
    Frames(5, 0.01);
    EXPECT_GE(card.item()->dragInfo()->deltaFromOrigin().x, 1);
    EXPECT_FLOAT_EQ(1, card.item()->transparency());
}

TEST_F(NotificationTest, AReleaseDuringASlideOutChangesNothing) {
    kplGui3dNotificationItemProController& card = NewCard();
    ShellOf(card).vn_exit_time = 1; // slow enough to be tapped on the way
    Frames(1);
    card.item()->transform()->set_localPosition({0.03f, 0.5f, 0});
    TapCard(card);
    EXPECT_EQ(Strings{"end move"}, log);
    Frames(5, 0.05);
    TapCard(card);
    Frames(40, 0.05);
    EXPECT_EQ((Strings{"end move", "delete"}), log);
    EXPECT_NEAR(1 + 2 * -0.5f, X(card), 1e-5f);
    engine::Destroy(card.item()->gameObject());

    // a release during a slide back stops it and starts the next slide from there
    log.clear();
    kplGui3dNotificationItemProController& other = NewCard();
    ShellOf(other).vn_init_pos_time = 1;
    Frames(1, 0.01);
    other.item()->transform()->set_localPosition({-0.3f, 0.5f, 0});
    TapCard(other);
    Frames(5, 0.05);
    const float between = X(other);
    EXPECT_LT(between, -0.3f);
    EXPECT_GT(between, -0.5f);
    TapCard(other);
    Frames(40, 0.05);
    EXPECT_EQ((Strings{"end move", "end move"}), log);
    EXPECT_FLOAT_EQ(-0.5f, X(other));
}

TEST_F(NotificationTest, AnIconTakesTheLeftFifthAndStays) {
    kplGui3dNotificationItemProController& card = NewCard();
    kplIGui3dItem* bar = card.bar()->item();
    kplIGui3dItem* message = card.messageField()->item();
    const float r = kplGui3dPanelParts::RowHeight();
    EXPECT_EQ("_bar", bar->name());
    EXPECT_FALSE(card.image()->item()->isActive());
    EXPECT_EQ(Vector3(0, 0, -0.05f), bar->transform()->localPosition());
    EXPECT_NEAR(1, bar->size().x, 1e-6) << "the texts run to the right edge";
    EXPECT_NEAR(r / 2, bar->size().y, 1e-6);
    EXPECT_NEAR(1, message->size().x, 1e-6);
    EXPECT_EQ(Vector3(0, -r / 2, -0.05f), message->transform()->localPosition());
    EXPECT_EQ("Title", card.title());
    EXPECT_EQ("The message", card.message());
    EXPECT_FLOAT_EQ(-0.004f, card.zHeight());

    const IconModel icon = IconModel::NotificationDefaultIcon();
    card.setIcon(&icon);
    EXPECT_TRUE(card.image()->item()->isActive());
    EXPECT_EQ(Vector3(0.2f, 0, -0.05f), bar->transform()->localPosition());
    EXPECT_NEAR(0.8f, bar->size().x, 1e-6);
    EXPECT_NEAR(0.8f, message->size().x, 1e-6);
    EXPECT_EQ(Vector3(0.2f, -r / 2, -0.05f), message->transform()->localPosition());
    EXPECT_EQ(icon.Icon(), card.image()->item()->mesh()->texture());
    card.setIcon(nullptr);
    EXPECT_TRUE(card.image()->item()->isActive());
    EXPECT_EQ(icon.Icon(), card.image()->item()->mesh()->texture());
    EXPECT_EQ(Vector3(0.2f, 0, -0.05f), bar->transform()->localPosition());

    // a message too long for the card stays inside it
    card.set_message("The lights were switched on at seven o'clock this evening by the schedule");
    card.Update();
    const kplIGui3dItem* whole = card.item();
    const float right = whole->bounds().max().x;
    EXPECT_LE(card.messageField()->text()->textBounds().max().x, right + 1e-5f);
    EXPECT_GT(card.messageField()->text()->textBounds().max().x, right - r) << "and uses the card's width";
    // it wraps between words over the lines the card has room for below the title, the last
    // one cut at a word where more would not fit
    const kplIGui3dMeshText& body = *card.messageField()->text();
    const std::string shown = body.OverflowText();
    EXPECT_NE(std::string::npos, shown.find('\n')) << shown;
    EXPECT_EQ(0u, shown.find("The lights were")) << shown;
    EXPECT_GE(body.textBounds().min().y, whole->bounds().min().y - 1e-5f) << "inside the card";
    card.set_message("Door opened");
    card.Update();
    EXPECT_EQ("Door opened", body.OverflowText()) << "a short message on one line, whole";

    // the texts stay plain
    card.set_title("<b>bold</b>");
    EXPECT_FALSE(card.bar()->text()->richText());
    EXPECT_EQ("<b>bold</b>", card.title());
}

// ---- the viewer

namespace {

// The app's answers: the default row height and the effects setting the test chooses.
class TestApp final : public kplIGui3dAppUtility {
public:
    float CalculateHeightRow(float) const override { return 0.2f; }
    float CalculateFontSize(engine::Vector2 size, EFontSize, float factor) const override {
        return std::min(size.x, size.y) * 0.2f * factor;
    }
    Vector3 CalculateScale(Vector3, float s) const override { return {s, s, 0}; }
    bool useFX() const override { return fx; }
    bool fx = false;
};

class NotificationViewerTest : public NotificationTest {
protected:
    void SetUp() override {
        NotificationTest::SetUp();
        kplIGui3dAppUtility::Install(app);
    }
    void TearDown() override {
        kplIGui3dAppUtility::Install(nullptr);
        NotificationTest::TearDown();
    }
    // A viewer over the main camera's view, laid out, counting its events.
    kplGui3dNotificationViewerProController& NewViewer() {
        auto& v = Make<kplGui3dNotificationViewerPro>("viewer");
        const Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        Place(*v.item(), -view.x / 2, view.y / 2, view.x, view.y);
        v.onReadNotification() += [this](kplIGui3dNotificationViewerProController*, bool all) {
            log.push_back(all ? "read all" : "read one");
        };
        v.Update();
        return v;
    }
    static std::vector<kplIGui3dNotificationItemProController*>
    Cards(const kplGui3dNotificationViewerProController& v) {
        std::vector<kplIGui3dNotificationItemProController*> out;
        for (kplIGui3dBaseController* c : v.list()->children())
            out.push_back(dynamic_cast<kplIGui3dNotificationItemProController*>(c));
        return out;
    }
    // A finger put on a card in the viewer's list, moved sideways by `dx` beyond the step
    // that starts the drag and lifted there; then the time its slide takes.
    void Drag(kplIGui3dNotificationItemProController* card, float dx) {
        const Vector3 c = card->item()->bounds().center();
        Script(At(1) + " mouse down 0 " + Px(c) + "\n" + At(2) + " mouse move " + Px(c + Vector3(-0.05f, 0, 0)) + "\n" +
               At(3) + " mouse move " + Px(c + Vector3(dx / 2, 0, 0)) + "\n" + At(4) + " mouse move " +
               Px(c + Vector3(dx - 0.05f, 0, 0)) + "\n" + At(6) + " mouse up 0 " + Px(c + Vector3(dx - 0.05f, 0, 0)) +
               "\n");
        Frames(6, 0.01);
        Frames(25, 0.01);
    }
    std::shared_ptr<TestApp> app = std::make_shared<TestApp>();
};

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

} // namespace

TEST_F(NotificationViewerTest, TextsAreLimitedInCodePointsAndMissingOnesRefused) {
    kplGui3dNotificationViewerProController& v = NewViewer();
    const std::string han = "\xe6\xb1\x89"; // three bytes
    struct Case {
        const char* name;
        std::optional<std::string> title, message;
        bool added;
    };
    const Case cases[] = {
        {"10000 letters", Repeat("a", 10000), "m", true},
        {"10001 letters", Repeat("a", 10001), "m", false},
        {"10000 han", Repeat(han, 10000), "m", true},
        {"10001 han", Repeat(han, 10001), "m", false},
        {"message 10000 han", "t", Repeat(han, 10000), true},
        {"message 10001 han", "t", Repeat(han, 10001), false},
        {"empty texts", "", "", true},
        {"no title", std::nullopt, "m", false},
        {"no message", "t", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = v.list()->count();
        v.AddNotificationItem(c.title, c.message, nullptr);
        EXPECT_EQ(before + (c.added ? 1 : 0), v.list()->count());
    }
    const auto cards = Cards(v);
    ASSERT_EQ(4u, cards.size());
    EXPECT_EQ(Repeat(han, 10000), cards[1]->title());
    EXPECT_EQ("_notification_item_t", cards[2]->item()->name());
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationViewerTest, AtMost201CardsAreShown) {
    kplGui3dNotificationViewerProController& v = NewViewer();
    for (int i = 0; i < 200; ++i) v.AddNotificationItem(std::to_string(i), "m", nullptr);
    EXPECT_EQ(200, v.list()->count());
    v.AddNotificationItem("200", "m", nullptr);
    EXPECT_EQ(201, v.list()->count());
    v.AddNotificationItem("201", "m", nullptr);
    v.AddNotificationItem("202", "m", nullptr);
    EXPECT_EQ(201, v.list()->count());
    // one card gone: room for one more
    v.list()->RemoveItem(Cards(v).front(), true);
    v.AddNotificationItem("203", "m", nullptr);
    EXPECT_EQ(201, v.list()->count());
    EXPECT_EQ("203", Cards(v).back()->title());
}

TEST_F(NotificationViewerTest, CardsStackAndASwipedCardIsReadAndClosedUp) {
    kplGui3dNotificationViewerProController& v = NewViewer();
    v.Hide();
    v.AddNotificationItem("one", "first", nullptr);
    EXPECT_TRUE(v.item()->isActive()); // shown by the first card
    const IconModel icon = IconModel::NotificationDefaultIcon();
    v.AddNotificationItem("two", "second", &icon);
    v.AddNotificationItem("three", "third", nullptr);
    Frames(1, 0.01);
    auto cards = Cards(v);
    ASSERT_EQ(3u, cards.size());
    const float r = 0.2f, W = v.item()->size().x;
    const Vector3 cardSize{W / 1.5f, 1.5f * r, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        kplIGui3dNotificationItemProController* card = cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(cardSize, card->item()->size());
        const Vector3 slot{(W - cardSize.x) / 2, -(r / 8) * (i + 1) - i * cardSize.y, -0.001f};
        // centred in the viewer, one below the other, the resting place where it stands
        EXPECT_NEAR(v.item()->bounds().center().x, card->item()->bounds().center().x, 1e-5f);
        EXPECT_EQ(card->item()->transform()->localPosition(), card->initPosition());
        const float top = v.item()->bounds().max().y;
        EXPECT_NEAR(top + slot.y, card->item()->bounds().max().y, 1e-4f); // from the top down
    }
    const float secondTop = cards[1]->item()->bounds().max().y;
    const Vector3 firstPlace = cards[0]->initPosition();
    for (kplIGui3dNotificationItemProController* card : cards) {
        // carried by the viewer's list, on its layer
        EXPECT_EQ(v.list()->item()->transform(), card->item()->transform()->parent()->parent());
        EXPECT_EQ(v.list()->item()->layer(), card->item()->layer());
    }

    // a short drag: the card slides back, nothing is read
    Drag(cards[0], 0.2f * cardSize.x);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(firstPlace, cards[0]->item()->transform()->localPosition());
    EXPECT_FLOAT_EQ(0, cards[0]->item()->transparency());

    // the second card swiped out to the right: read, gone, the third moves up (the
    // places are taken in the world: the viewer lets go of a deleted card first)
    const float holder = cards[1]->item()->transform()->parent()->position().x;
    std::vector<float> xs;
    for (auto* event : {&cards[1]->onEndMoveItem(), &cards[1]->onDeleteItem()})
        *event +=
            [&xs](kplIGui3dNotificationItemProController* c) { xs.push_back(c->item()->transform()->position().x); };
    Drag(cards[1], 0.7f * cardSize.x);
    EXPECT_EQ(Strings{"read one"}, log);
    ASSERT_EQ(2u, xs.size());
    EXPECT_GT(xs[0] - holder - firstPlace.x, cardSize.x / 2);          // let go past half its width
    EXPECT_NEAR(holder + cardSize.x + 2 * firstPlace.x, xs[1], 1e-4f); // slid out on the right
    cards = Cards(v);
    ASSERT_EQ(2u, cards.size());
    EXPECT_EQ("three", cards[1]->title());
    EXPECT_NEAR(secondTop, cards[1]->item()->bounds().max().y, 1e-4f); // in the second slot
    EXPECT_EQ(cards[1]->initPosition(), cards[1]->item()->transform()->localPosition());
    EXPECT_TRUE(v.item()->isActive());

    // the others out to the left, the last one hides the viewer
    log.clear();
    Drag(cards[0], -0.7f * cardSize.x);
    EXPECT_EQ(Strings{"read one"}, log);
    ASSERT_EQ(1, v.list()->count());
    EXPECT_EQ("three", Cards(v)[0]->title());
    EXPECT_EQ(firstPlace, Cards(v)[0]->initPosition());
    EXPECT_TRUE(v.item()->isActive());
    Drag(Cards(v)[0], 0.7f * cardSize.x);
    EXPECT_EQ((Strings{"read one", "read one"}), log);
    EXPECT_EQ(0, v.list()->count());
    EXPECT_EQ(0u, v.list()->children().size());
    EXPECT_FALSE(v.item()->isActive()); // hidden with its last card
    Frames(20, 0.01);
    EXPECT_EQ((Strings{"read one", "read one"}), log);
}

TEST_F(NotificationViewerTest, TheTrashButtonDismissesAllOnce) {
    kplGui3dNotificationViewerProController& v = NewViewer();
    for (const char* t : {"one", "two", "three"}) v.AddNotificationItem(t, "m", nullptr);
    int deleted = 0;
    std::vector<engine::Handle<engine::SceneObject>> objects;
    for (kplIGui3dNotificationItemProController* card : Cards(v)) {
        card->onDeleteItem() += [&deleted](kplIGui3dNotificationItemProController*) { ++deleted; };
        objects.push_back(card->item()->gameObject());
    }
    kplIGui3dItem* trash = v.closeButton()->item();
    const float r = 0.2f;
    EXPECT_EQ(Vector3(r / 2, r / 2, 0), trash->size());
    EXPECT_NEAR(1.5f * r / 2 - v.item()->size().y, trash->transform()->localPosition().y, 1e-5f);
    Frames(1, 0.01);
    Script(At(1) + " click " + Px(*trash) + "\n");
    Frames(3, 0.01);
    EXPECT_EQ(Strings{"read all"}, log);
    EXPECT_EQ(0, v.list()->count());
    EXPECT_FALSE(v.item()->isActive());
    Frames(20, 0.01);
    EXPECT_EQ(0, deleted);
    for (const auto& obj : objects) EXPECT_FALSE(obj);
}

TEST_F(NotificationViewerTest, TheBackgroundDimsOrTurnsWhiteWithEffects) {
    kplGui3dNotificationViewerProController& v = NewViewer();
    EXPECT_EQ(engine::Color(0, 0, 0, 0.8f), v.item()->mesh()->color());
    app->fx = true;
    v.Update();
    EXPECT_EQ(engine::Color::white(), v.item()->mesh()->color());
    EXPECT_EQ(engine::Color::black(), v.text()->color());
}
