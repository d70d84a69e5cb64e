// The saved-connection row: the slide of its face over the edit button and its end
// states, the edit button of a narrow row, the picture shown for a connection with and
// without one, the two row styles, and taps and swipes scripted on the fake clock.
#include "tests/widgets/login/LoginTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/LoginDataModel.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/login/kplGui3dTavLoginRowPro.h"

#include <string>
#include <vector>

using namespace widgets_test;
using namespace login_test;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// The row's left edge, top edge and width in world units. It spans x from -0.5 to 0.5 and hangs
// down from y 0.5.
constexpr float kLeft = -0.5f, kTop = 0.5f, kWidth = 1.0f;

// Rows are built by NewRow, and Record turns their callbacks into strings, so that a test compares
// both which events came and their order.
class LoginRowTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        H = 2 * RowH();
        // Restart runs SetUp again on the same fixture object, so events of the previous round
        // must be dropped here.
        events.clear();
    }
    // Makes a laid-out row. A height of 0 stands for H, two rows high. The null picture makes the
    // face show the skin's default, and the four flags at the end of setData are favourite,
    // notifications, editable and automatic IP resolving. Update comes last, after the place,
    // style and data are set.
    kplGui3dTavLoginRowProController& NewRow(float w = kWidth, float h = 0, bool favourite = false,
                                             ELoginRowStyle style = ELoginRowStyle::Normal) {
        auto& row = Make<kplGui3dTavLoginRowPro>("row");
        Place(*row.item(), kLeft, kTop, w, h > 0 ? h : H);
        row.set_rowStyle(style);
        row.setData("Home", "192.168.1.10", "admin", "secret", nullptr, {255, 255, 255, 255}, {10, 20, 30, 255},
                    favourite, true, true, false);
        row.Update();
        return row;
    }
    // Called after NewRow, so that only what the test itself causes is listed. The listeners
    // capture the fixture and write to its events.
    void Record(kplGui3dTavLoginRowProController& row) {
        row.onShowAnimation() += [this](kplIGui3dTavLoginRowProController*) { events.push_back("show"); };
        row.onHideAnimation() += [this](kplIGui3dTavLoginRowProController*) { events.push_back("hide"); };
        row.onEditClicked() += [this](kplIGui3dTavLoginRowProController*) { events.push_back("edit"); };
        row.onLogin() += [this](kplIGui3dTavLoginRowProController*) { events.push_back("login"); };
        // The star's colour is read inside the callback, so the string also tells whether the star
        // had already changed its look when the event was raised. The cast holds because the rows
        // here are made by NewRow.
        row.onFavoriteClick() += [this](kplIGui3dTavLoginRowProController* r, bool value) {
            auto& c = static_cast<kplGui3dTavLoginRowProController&>(*r);
            const bool selectedLook = c.star()->item()->mesh()->color() == Skin().tavSelectionColor();
            events.push_back(std::string("favourite ") + (value ? "true" : "false") +
                             (selectedLook ? " (selected star)" : " (plain star)"));
        };
    }
    // The face's x relative to the row: 0 when it covers the edit button, minus the edit button's
    // width when it has slid left to show it.
    static float FaceX(const kplGui3dTavLoginRowProController& row) {
        return row.slideItem()->item()->transform()->localPosition().x;
    }
    static float EditW(const kplGui3dTavLoginRowProController& row) { return row.editButton()->item()->size().x; }
    // Transparency runs opposite to opacity: 1 is invisible, 0 fully visible.
    static float EditT(const kplGui3dTavLoginRowProController& row) { return row.editButton()->item()->transparency(); }
    // Gives the next round of a loop a fresh world within one test. The calls stay paired: the
    // framework's own TearDown ends the last SetUp. A row reference taken before this call must
    // not be used after it.
    void Restart() {
        TearDown();
        SetUp();
    }

    float H = 0;
    Strings events;
};

} // namespace

TEST_F(LoginRowTest, ShowAndHideSlideTheFaceOverTheEditButtonAndRaiseOneEventEach) {
    auto& row = NewRow();
    Record(row);
    // The slide's distance is the edit button's width, so the later checks against -EditW mean
    // something only if that width is right.
    ASSERT_NEAR(H, EditW(row), 1e-5f);
    EXPECT_NEAR(0, FaceX(row), 1e-6f);
    EXPECT_FLOAT_EQ(1, EditT(row)) << "a hidden edit button is invisible";

    row.Show();
    // Both states change within Show itself, before a frame has run: isHide tells where the row is
    // heading, isOnAnimation whether it is still on its way.
    EXPECT_TRUE(row.isOnAnimation());
    EXPECT_FALSE(row.isHide());
    EXPECT_EQ(9, row.slideItem()->item()->mesh()->cornerMask()) << "the face meets the edit button flush";
    // Eight steps of 0.01, 0.08 in all, are enough for the slide to end.
    Frames(8, 0.01);
    EXPECT_FALSE(row.isOnAnimation());
    EXPECT_NEAR(-EditW(row), FaceX(row), 1e-5f);
    EXPECT_FLOAT_EQ(0, EditT(row));
    row.Update();
    EXPECT_NEAR(-EditW(row), FaceX(row), 1e-5f) << "the layout keeps the shown state";
    EXPECT_FLOAT_EQ(0, EditT(row));

    // The frames after the repeated call give a second slide time to raise its event, which would
    // then appear in the list.
    row.Show(); // shown already
    Frames(8, 0.01);
    EXPECT_EQ(Strings{"show"}, events);

    row.Hide();
    // Hide sets all four corner bits as soon as it starts, as Show set its mask of 9, although
    // this row is of the Normal style with a corner radius of 0.
    EXPECT_EQ(15, row.slideItem()->item()->mesh()->cornerMask());
    Frames(8, 0.01);
    EXPECT_FALSE(row.isOnAnimation());
    EXPECT_NEAR(0, FaceX(row), 1e-5f);
    EXPECT_FLOAT_EQ(1, EditT(row));
    row.Hide(); // hidden already
    Frames(8, 0.01);
    EXPECT_EQ((Strings{"show", "hide"}), events);
}

TEST_F(LoginRowTest, TheEditButtonIsSquareUnlessTheRowIsNarrowerThanHigh) {
    struct Case {
        float w, h, editW;
    };
    // The edit button's width is the smaller of the row's width and height. At 1.0 x 0.3 it is 0.3
    // wide and starts at x 0.7; at 0.1 x 0.3 it is 0.1 wide and starts at 0, filling the row.
    for (const Case& c : {Case{1.0f, 0.3f, 0.3f}, Case{0.3f, 0.3f, 0.3f}, Case{0.1f, 0.3f, 0.1f}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto& row = NewRow(c.w, c.h);
        EXPECT_NEAR(c.editW, EditW(row), 1e-6f);
        EXPECT_NEAR(c.h, row.editButton()->item()->size().y, 1e-6f);
        EXPECT_NEAR(c.w - c.editW, row.editButton()->item()->transform()->localPosition().x, 1e-6f);
        // the star: a third of the height, flush right and centred on the face
        const kplIGui3dItem& star = *row.star()->item();
        // For the 1.0 x 0.3 row the star is 0.1 wide and starts at x 0.9, y -0.1, which leaves a
        // third of the height above it and a third below.
        EXPECT_NEAR(c.h / 3, star.size().x, 1e-6f);
        EXPECT_NEAR(c.w - c.h / 3, star.transform()->localPosition().x, 1e-6f);
        EXPECT_NEAR(-c.h / 3, star.transform()->localPosition().y, 1e-6f);
        Restart();
    }
}

TEST_F(LoginRowTest, AConnectionWithoutPictureShowsTheSkinsRowPictureInItsPictureColour) {
    const auto picture = engine::Texture2D::Decode(PngOf(engine::Color::red()));
    ASSERT_TRUE(picture);
    // Without this, a skin lacking the picture would let the texture comparison below pass with
    // null on both sides.
    ASSERT_TRUE(Skin().tavBackgroundgButtonLogin()) << "the skin draws the default row picture";
    for (const auto& given : {std::shared_ptr<engine::Texture2D>{}, picture}) {
        SCOPED_TRACE(given ? "with a picture" : "without a picture");
        auto& row = NewRow();
        // This replaces the "Home" data that NewRow set. The checks follow without another Update,
        // so setData alone must bring the face, label, star and record up to date.
        row.setData("Office", "office.example", "op", "pw", given, {0, 0, 0, 255}, {200, 100, 50, 255}, true, false,
                    false, true);
        const kplIGui3dMesh& face = *row.slideItem()->item()->mesh();
        EXPECT_EQ(given ? given : Skin().tavBackgroundgButtonLogin(), face.texture());
        // The picture colour tints the face in both rounds, with a given picture as well as with
        // the default one.
        EXPECT_EQ(engine::Color(engine::Color32(200, 100, 50, 255)), face.color());
        EXPECT_EQ("Office", row.slideItem()->label());
        EXPECT_EQ(engine::Color(engine::Color32(0, 0, 0, 255)), row.slideItem()->text()->color());
        ASSERT_NE(nullptr, row.data());
        const LoginDataModel& data = *row.data();
        EXPECT_EQ(given, data.image()) << "the default picture is not put into the record";
        EXPECT_EQ("Office", data.name());
        EXPECT_EQ("office.example", data.host());
        EXPECT_EQ("op", data.username());
        EXPECT_EQ("pw", data.password());
        EXPECT_TRUE(data.isFavorite());
        EXPECT_FALSE(data.notificationEnabled());
        EXPECT_FALSE(data.isEditable());
        EXPECT_TRUE(data.autoResolveIP());
        // The row's ID is the connection's name, not its host.
        EXPECT_EQ("Office", row.ID());
        EXPECT_TRUE(row.star()->selected());
        Restart();
    }
}

TEST_F(LoginRowTest, SmallRowsHaveRoundedCornersAndNoShadeNormalRowsSquareOnes) {
    struct Case {
        ELoginRowStyle style;
        float radius;
        // A mask of 15 has all four corner bits set. The small row's edit button has 6, exactly
        // the bits missing from the 9 that the face takes on in Show.
        int rowMask, faceMask, editMask;
        bool shade;
        engine::Color rowColor;
    };
    const Case cases[] = {
        {ELoginRowStyle::Small, 0.02f, 15, 15, 6, false, engine::Color::clear()},
        {ELoginRowStyle::Normal, 0, 0, 0, 0, true, engine::Color::black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.style));
        auto& row = NewRow(kWidth, 0, false, c.style);
        const kplIGui3dMesh& rowMesh = *row.item()->mesh();
        const kplIGui3dMesh& face = *row.slideItem()->item()->mesh();
        const kplIGui3dMesh& edit = *row.editButton()->item()->mesh();
        EXPECT_EQ(c.rowMask, rowMesh.cornerMask());
        EXPECT_EQ(c.faceMask, face.cornerMask());
        EXPECT_EQ(c.editMask, edit.cornerMask());
        for (const kplIGui3dMesh* m : {&rowMesh, &face, &edit}) EXPECT_FLOAT_EQ(c.radius, m->cornerRadius());
        EXPECT_EQ(c.shade, row.shade()->gameObject()->active());
        EXPECT_EQ(c.rowColor, rowMesh.color());
        EXPECT_EQ(Skin().tavRedDravio(), edit.color());
        EXPECT_EQ(c.style, row.rowStyle());
        Restart();
    }
}

TEST_F(LoginRowTest, TapsAndSwipesOnTheFaceTheStarAndTheEditButton) {
    // The row starts as a favourite, so the first tap on the star turns it off and reports false.
    auto& row = NewRow(kWidth, 0, true);
    Record(row);
    // a favourite's star: the white sheet's star in the selection colour, never black
    EXPECT_EQ(Skin().icons()->texture(), row.star()->item()->mesh()->texture()) << "a favourite's star";
    EXPECT_EQ(Skin().tavSelectionColor(), row.star()->item()->mesh()->color()) << "a favourite's star";
    // A point at 0.3 of the width and half the height, well left of the star at the right end, so
    // that a tap here counts as one on the face.
    const std::string face = Px(Vector3{kLeft + 0.3f * kWidth, kTop - H / 2, 0});

    Script(FromNow("2 click " + face + "\n4 click " + Px(*row.star()->item()) + "\n"));
    Frames(8);
    // The tap on the star adds no second "login": the star takes it and the face does not.
    EXPECT_EQ((Strings{"login", "favourite false (plain star)"}), events);
    EXPECT_FALSE(row.star()->selected());
    // The texture is the same as before the tap; only the colour tells a favourite's star from a
    // plain one.
    EXPECT_EQ(Skin().icons()->texture(), row.star()->item()->mesh()->texture());
    EXPECT_EQ(Skin().tavDefaultIconColor(), row.star()->item()->mesh()->color());

    events.clear();
    // A negative distance swipes left and uncovers the edit button, a positive one swipes back.
    // The swipe starts where the earlier tap logged in, yet no "login" is raised.
    Script(FromNow(Swipe(2, face, -25)));
    Frames(20, 0.01);
    EXPECT_EQ(Strings{"show"}, events);
    EXPECT_FALSE(row.isHide());
    // This position can be tapped only now that the face has moved away. The events are not
    // cleared from here on, so each list repeats the earlier entries.
    Script(FromNow("2 click " + Px(*row.editButton()->item()) + "\n"));
    Frames(5, 0.01);
    EXPECT_EQ((Strings{"show", "edit"}), events);
    // The start is taken from the face's present place, which has moved left by the edit button's
    // width. The tap on the edit button did not close the row; this swipe does.
    Script(FromNow(Swipe(2, Px(*row.slideItem()->item()), 25)));
    Frames(20, 0.01);
    EXPECT_EQ((Strings{"show", "edit", "hide"}), events);
    EXPECT_TRUE(row.isHide());
}

TEST_F(LoginRowTest, ARowDestroyedWhileItSlidesLeavesNothingBehind) {
    auto& row = NewRow();
    Record(row);
    row.Show();
    ASSERT_TRUE(row.isOnAnimation());
    // The row goes before any frame of the slide has run, so "show" does not wait for the slide's
    // end. The frames that follow cover the slide's whole length and must add no event.
    row.item()->gameObject()->Destroy();
    Frames(8, 0.01);
    EXPECT_EQ(Strings{"show"}, events);
}
