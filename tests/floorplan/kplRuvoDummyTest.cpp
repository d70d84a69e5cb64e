// The placeholder: a picture, an unknown type's icon and name, the hide rule and the
// disabled look; it never reacts to taps.
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/render/Texture2D.h"
#include "floorplan/widgets/kplRuvoDummy.h"

namespace {

using namespace floorplan_test;

// Shows placeholders built from different placements and reads back their mesh, circle and text.
// The picture goes through Add, so its texture and colour can be set before a frame is run; the
// others go through Show. Input is limited to one frame for a watched id, which ends a hidden
// start, and one tap, which the button reports while no command is sent.
class Placeholder : public WidgetTest {};

TEST_F(Placeholder, APictureKeepsItsLookWithoutACircleAndWithTheEmptyText) {
    Placement p;
    p.icons = {}; // a picture: no icon looks saved
    auto& w = Add<kplRuvoDummy>(p);
    auto picture = std::make_shared<engine::Texture2D>(4, 4);
    // Set before the frame below, which shows that the widget does not paint a look of its own
    // over the picture.
    Mesh(w).set_texture(picture);
    Mesh(w).set_color({0.5f, 0.5f, 0.5f, 1});
    Frames(1);
    EXPECT_EQ(Mesh(w).texture(), picture);
    ExpectColor(Mesh(w).color(), {0.5f, 0.5f, 0.5f, 1});
    EXPECT_FALSE(CircleShown(w)) << "whatever the circle flag";
    EXPECT_EQ(Text(w).text(), "");
}

TEST_F(Placeholder, AnUnknownTypeShowsItsFirstIconAndTheNameOrThePlainButton) {
    Placement p;
    p.text = "Sprinkler";
    p.textLooks = true;
    // The second icon has a red circle, so a wrong choice of icon would show in the colour.
    p.icons = {Icon{{0, 0.6f, 1, 1}, true, "Sprinkler"}, Icon{{1, 0, 0, 1}, true, "Sprinkler"}};
    auto& icons = Show<kplRuvoDummy>(p);
    EXPECT_EQ(Text(icons).text(), "Sprinkler");
    // Red, green and blue come from the icon, but the alpha comes from ItemBackground() and not
    // from the icon's own 1.
    ExpectColor(CircleColor(icons), {0, 0.6f, 1, ItemBackground().a}, "the first icon's circle");

    Placement bare;
    bare.text = "Sprinkler";
    bare.icons = {};
    auto& plain = Show<kplRuvoDummy>(bare);
    EXPECT_EQ(Text(plain).text(), "Sprinkler");
    EXPECT_FALSE(Mesh(plain).isTrasparent());
    EXPECT_FALSE(CircleShown(plain));
}

TEST_F(Placeholder, TheHideRuleTakesIconCircleAndTextAwayUntilTheNextViewCallback) {
    Placement p;
    p.text = "Pool";
    p.hide = HideMode::Logic;
    p.hideId = 900;
    p.hideValue = kpl::Value(std::string("1"));
    auto& w = Show<kplRuvoDummy>(p);
    // Hidden before a value has arrived. The 0 sent next does not match "1", which brings back all
    // three parts.
    EXPECT_TRUE(Mesh(w).isTrasparent());
    EXPECT_TRUE(w.circle()->item()->mesh()->isTrasparent());
    EXPECT_FLOAT_EQ(Text(w).transparency(), 1.0f);
    Send(900, kpl::Value(std::int32_t{0}));
    EXPECT_FALSE(Mesh(w).isTrasparent());
    EXPECT_TRUE(CircleShown(w));
    EXPECT_FLOAT_EQ(Text(w).transparency(), 0.0f);
}

TEST_F(Placeholder, ALookThatIsNotInteractiveIsDisabledAndTapsNeverDoAnything) {
    Placement p;
    p.text = "Pool";
    p.interactive = InteractiveMode::Never;
    auto& w = Show<kplRuvoDummy>(p);
    ExpectColor(Mesh(w).color(), Disabled());
    ExpectColor(Text(w).color(), Disabled());
    EXPECT_FALSE(Item(w).isInteractive());

    Placement q;
    q.uid = 101;
    auto& tappable = Show<kplRuvoDummy>(q);
    int clicks = 0;
    // The counter proves that the tap reached the button; without it, an empty command list could
    // also mean that the tap had missed.
    auto counting = tappable.button()->onClickedCallback().Connect([&](kplIGui3dButtonController*) { ++clicks; });
    Click(Item(tappable));
    EXPECT_EQ(clicks, 1) << "the host took the tap";
    EXPECT_TRUE(client.session->commands.sent.empty()) << "and the placeholder did nothing with it";
}

} // namespace
