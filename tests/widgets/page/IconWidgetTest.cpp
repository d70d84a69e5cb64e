// The icon widget: the layout of its box, caption, timer icon and edit button by style
// and kind, the blink on the test clock, taps (scenario, timer mode, edit button,
// selection looks), setIconState on an unselectable icon, and the hidden and disabled
// looks (the disabled transparency kept apart from the holder's).
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/render/Texture2D.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplGui3dTavIconPro.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Color32;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class IconWidgetTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture<WidgetsTest>::SetUp();
        StartPanels();
        PinRowHeight(0.25f);
    }
    kplGui3dTavIconProController& NewIcon(float W, float H, EStyle style, const std::string& caption = "Kitchen") {
        auto& shell = MakeRow<kplGui3dTavIconPro>("icon", W, H, style, -0.5f, 0.9f);
        m_shell = &shell;
        auto& icon = shell.controller();
        icon.set_icon(Record());
        icon.text()->set_text(caption);
        icon.text()->set_fontSize(0.1f);
        icon.Update();
        icon.onValueChange() += [this](kplIGui3dTavIconProController*) { ++valueChanges; };
        icon.onClickComponentCallback() += [this] { ++componentTaps; };
        return icon;
    }
    // Normal look at offset (0, 0.5), selected look at (0.5, 0.5), both red.
    static std::shared_ptr<IconModel> Record() {
        auto record = std::make_shared<IconModel>();
        record->set_Icon(std::make_shared<engine::Texture2D>(2, 2));
        record->set_IconSelected(std::make_shared<engine::Texture2D>(2, 2));
        record->set_IconTextureSize({0.5f, 0.5f, 0});
        record->set_IconTextureOffset({0, 0.5f, 0});
        record->set_IconTextureColor(Color32(200, 0, 0, 255));
        record->set_IconSelectedTextureSize({0.5f, 0.5f, 0});
        record->set_IconSelectedTextureOffset({0.5f, 0.5f, 0});
        record->set_IconSelectedTextureColor(Color32(200, 0, 0, 255));
        return record;
    }
    static bool Selected(kplGui3dTavIconProController& icon) { return icon.iconMesh()->textureOffset().x == 0.5f; }
    static kplIGui3dItem& Box(kplGui3dTavIconProController& icon) { return *icon.content()->item(); }
    static Vector3 Local(kplIGui3dItem& item) { return item.transform()->localPosition(); }
    static int Alpha(kplGui3dTavIconProController& icon) { return Color32(icon.iconMesh()->color()).a; }
    bool Blinking() const { return m_shell->IsRoutineRunning(kplGui3dTavIconProController::kBlinkRoutine); }
    void Tap(kplIGui3dItem& item) {
        Script(At(1) + " click " + Px(item) + "\n");
        Frames(3);
    }

    kplGui3dTavIconPro* m_shell = nullptr;
    int valueChanges = 0;
    int componentTaps = 0;
};

} // namespace

TEST_F(IconWidgetTest, TheBoxIsASquareAtTheTopSizedByStyleAndShape) {
    struct Case {
        const char* name;
        float W, H;
        EStyle style;
        bool tabBarMap;
        bool captionHeight; // the side is H minus the caption's height
        float side;         // otherwise
    };
    const Case cases[] = {
        {"icon style, taller than wide", 2, 3, EStyle::IconStyle, false, false, 2},
        {"icon style, wider than tall", 3, 2, EStyle::IconStyle, false, false, 2},
        {"row style, wider than tall", 3, 2, EStyle::RowStyle, false, true, 0},
        {"row style, taller than wide", 2, 3, EStyle::RowStyle, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& icon = NewIcon(c.W, c.H, c.style);
        const float s = c.captionHeight ? c.H - icon.text()->textBounds().size().y : c.side;
        EXPECT_NEAR(s, Box(icon).size().x, 1e-5f);
        EXPECT_NEAR(s, Box(icon).size().y, 1e-5f);
        const Vector3 at = Local(Box(icon));
        EXPECT_NEAR((c.W - s) / 2, at.x, 1e-5f);
        EXPECT_NEAR(0, at.y, 1e-5f);
        EXPECT_NEAR(-0.001f, at.z, 1e-6f);
        EXPECT_EQ(c.style == EStyle::IconStyle ? "" : "Kitchen", icon.text()->text());

        // the picture fills the middle 70 %, also after a holder's own scale
        icon.set_iconScale({0.75f, 0.75f});
        EXPECT_FLOAT_EQ(0.75f, icon.iconScale().x);
        icon.Update();
        EXPECT_FLOAT_EQ(0.7f, icon.iconScale().x);
        EXPECT_FLOAT_EQ(0.7f, icon.iconScale().y);
        m_shell->sceneObject()->Destroy();
    }
}

// The timer icon, 0.15 of the square, centred at the square's bottom edge, raised only
// where it would lie over the caption's letters (then it ends where they begin); the edit
// button over the square's top-left quarter, in front of it, its pencil half its side.
TEST_F(IconWidgetTest, TheTimerIconSitsAtTheSquaresBottomAndTheEditButtonOverItsTopLeftQuarter) {
    struct Case {
        const char* name;
        float W, H;
        EStyle style;
        bool caption;
    };
    const Case cases[] = {
        {"icon style", 2, 3, EStyle::IconStyle, false},
        {"row style without a caption", 2, 2.4f, EStyle::RowStyle, false},
        {"row style, higher than wide", 2, 2.4f, EStyle::RowStyle, true},
        {"row style, wider than high", 3, 2, EStyle::RowStyle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& icon = NewIcon(c.W, c.H, c.style);
        icon.set_withoutText(c.style == EStyle::RowStyle && !c.caption);
        icon.set_isTimed(true);
        icon.set_isEditable(true);
        icon.Update();
        const float s = Box(icon).size().x;
        const Vector3 box = Local(Box(icon));
        // the timer icon is a child of the icon square, which stands at the tile's top
        const float t = 0.15f * s;
        EXPECT_NEAR(t, icon.timerIcon()->size().x, 1e-5f);
        const Vector3 timerAt = icon.timerIcon()->gameObject()->transform().localPosition();
        EXPECT_NEAR((s - t) / 2, timerAt.x, 1e-5f);
        if (c.caption) {
            const engine::Transform& tile = *icon.item()->transform();
            const float letters = (tile.position().y - icon.text()->textBounds().max().y) / tile.lossyScale().y;
            ASSERT_LT(letters, s) << "the caption's letters begin above the square's bottom edge";
            EXPECT_NEAR(-(letters - t), timerAt.y, 1e-4f) << "ending where the letters begin";
        } else {
            EXPECT_NEAR(-(s - t), timerAt.y, 1e-5f);
        }
        EXPECT_NEAR(-0.001f, timerAt.z, 1e-6f);
        kplIGui3dItem& edit = *icon.editButton()->item();
        EXPECT_NEAR(0.5f * s, edit.size().x, 1e-5f);
        EXPECT_NEAR(0.5f * s, edit.size().y, 1e-5f);
        EXPECT_NEAR(box.x, Local(edit).x, 1e-5f);
        EXPECT_NEAR(0, Local(edit).y, 1e-5f);
        EXPECT_NEAR(box.z - 0.001f, Local(edit).z, 1e-6f);
        EXPECT_NEAR(0.5f, icon.editButton()->imageScale().x, 1e-5f);
        EXPECT_NEAR(0.75f, edit.mesh()->scale().x, 1e-5f);
        m_shell->sceneObject()->Destroy();
    }
}

TEST_F(IconWidgetTest, MapIconsGrowToHoldTheirCaption) {
    const std::string caption = "A very long caption for a tab";
    auto& tab = NewIcon(0.5f, 2, EStyle::RowStyle, caption);
    tab.set_isTabBarMapIcon(true);
    tab.Update();
    const float width = tab.text()->textBounds().size().x + tab.text()->MeasureText("A").x;
    EXPECT_NEAR(width, tab.item()->size().x, 1e-4f);
    EXPECT_NEAR(2, tab.item()->size().y, 1e-5f);

    auto& quiet = NewIcon(0.5f, 2, EStyle::RowStyle, caption);
    quiet.set_isTabBarMapIcon(true);
    quiet.set_withoutText(true);
    quiet.Update();
    EXPECT_NEAR(0.5f, quiet.item()->size().x, 1e-5f);

    auto& bar = NewIcon(1, 3, EStyle::RowStyle, "Home");
    bar.set_isMainBarMapIcon(true);
    bar.Update();
    const float s = Box(bar).size().x;
    EXPECT_NEAR(1, s, 1e-5f);
    EXPECT_NEAR(s + bar.text()->textBounds().size().y + bar.text()->MeasureText("A").y, bar.item()->size().y, 1e-4f);
    EXPECT_NEAR(1, bar.item()->size().x, 1e-5f);
}

// The tab bar's captions stand on one line: one with descenders ("Energy") has the same square
// and starts at the same height as its neighbours without them.
TEST_F(IconWidgetTest, TabBarCaptionsShareOneLineWhateverTheirLetters) {
    struct Tab {
        float box, caption;
    };
    std::vector<Tab> tabs;
    for (const char* caption : {"Plan", "Energy", "Access"}) {
        SCOPED_TRACE(caption);
        auto& tab = NewIcon(1, 2, EStyle::RowStyle, caption);
        tab.set_isTabBarMapIcon(true);
        tab.Update();
        ASSERT_NEAR(1, tab.item()->size().x, 1e-5f) << "the caption fits its tile";
        tabs.push_back({Box(tab).size().x, tab.text()->offset().y});
        m_shell->sceneObject()->Destroy();
    }
    for (const Tab& t : tabs) {
        EXPECT_NEAR(tabs[0].box, t.box, 1e-5f);
        EXPECT_NEAR(tabs[0].caption, t.caption, 1e-5f);
    }
}

// The raise every caption takes: a size below the readable em rises toward it only as far
// as the text stays in its room, and never draws below the size it was given.
TEST_F(IconWidgetTest, TheReadableRaiseStopsWhereTheTextLeavesItsRoomAndNeverGoesBelowTheGivenSize) {
    const float floor = vnUtility::ReadableFontSize();
    ASSERT_GT(floor, 0);
    engine::SceneObject* obj = kpl::Stage::Gui::System::CreateObject();
    ASSERT_NE(nullptr, obj);
    const std::string text = "Wednesday Thursday";
    std::unique_ptr<kplGui3dMeshText> label = kplGui3dPanelParts::CreateLabel(*obj, text, -0.001f);
    label->set_fontSize(floor);
    label->Update();
    const float atFloor = label->MeasureText(text).x; // unscaled: the room is in the same units
    ASSERT_GT(atFloor, 0);
    const struct Case {
        const char* what;
        float given;   // x the floor
        float room;    // x the text's width at the floor; 0: no room given
        float height;  // x the floor; 0: none given
        float low, up; // the size expected, x the floor
    } cases[] = {
        {"above the floor: as given", 1.5f, 0.25f, 0, 1.5f, 1.5f},
        {"below it with room: the floor", 0.5f, 1.2f, 0, 1, 1},
        {"below it, no room given: the floor", 0.5f, 0, 0, 1, 1},
        {"below it, room for three quarters: as far as it fits", 0.5f, 0.75f, 0, 0.7f, 0.75f},
        {"below it, a room narrower than at the size given: the size given", 0.5f, 0.25f, 0, 0.5f, 0.5f},
        {"below it, a height under the size given: the size given", 0.5f, 0, 0.4f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float size =
            vnUtility::RaiseToReadable(*label, text, c.given * floor, {c.room * atFloor, c.height * floor});
        EXPECT_EQ(size, label->fontSize()) << "the label left at the size returned";
        EXPECT_GE(size, c.low * floor * 0.999f);
        EXPECT_LE(size, c.up * floor * 1.001f);
        label->Update();
        if (c.room > 0 && size > c.given * floor) {
            EXPECT_LE(label->MeasureText(text).x, c.room * atFloor * 1.001f);
        }
    }
    label->Term();
    obj->Destroy();
}

TEST_F(IconWidgetTest, SmallCaptionsRiseToTheReadableSizeAndWrapBetweenWords) {
    const float floor = vnUtility::ReadableFontSize();
    ASSERT_GT(floor, 0);
    const std::string caption = "Living room lights";
    for (const float W : {0.35f, 1.5f}) {
        SCOPED_TRACE(W);
        auto& icon = NewIcon(W, 2, EStyle::RowStyle, caption);
        icon.text()->set_fontSize(0.001f);
        icon.Update();
        kplIGui3dMeshText& label = *icon.text();
        const float sx = std::fabs(label.transform()->lossyScale().x);
        const float sy = std::fabs(label.transform()->lossyScale().y);
        // above the old size; at the floor unless the widest word needs less to fit the
        // tile less its margins
        EXPECT_GT(label.fontSize(), 0.001f);
        float widest = 0;
        for (const char* word : {"Living", "room", "lights"}) widest = std::max(widest, label.MeasureText(word).x);
        EXPECT_LE(widest, W * sx * 0.91f);
        if (widest < W * sx * 0.8f) {
            EXPECT_NEAR(floor, label.fontSize() * sy, floor * 0.01f);
        }
        // every line whole words, nothing cut
        std::string joined = label.OverflowText();
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(caption, joined);
    }
}

// A caption raised under a small scale (a folded list's) comes back to its own size when
// the scale does, and is raised from that size again, not from the one raised before.
TEST_F(IconWidgetTest, ARaisedCaptionKeepsItsOwnSizeForTheNextScale) {
    const float floor = vnUtility::ReadableFontSize();
    ASSERT_GT(floor, 0);
    auto& icon = NewIcon(1.5f, 2, EStyle::RowStyle, "Hall");
    const float own = floor * 1.5f;
    icon.text()->set_fontSize(own);
    icon.Update();
    EXPECT_NEAR(own, icon.text()->fontSize(), own * 1e-4f);
    engine::Transform* t = icon.item()->transform();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        t->set_localScale({0.25f, 0.25f, 1});
        icon.Update();
        EXPECT_NEAR(floor, icon.text()->fontSize() * 0.25f, floor * 0.01f);
        icon.Update();
        EXPECT_NEAR(floor, icon.text()->fontSize() * 0.25f, floor * 0.01f);
        t->set_localScale({1, 1, 1});
        icon.Update();
        EXPECT_NEAR(own, icon.text()->fontSize(), own * 1e-4f);
    }
}

TEST_F(IconWidgetTest, TheBlinkFadesByTenEveryStepAndStopsOpaqueOrWhereItStands) {
    auto& icon = NewIcon(1, 1.2f, EStyle::IconStyle);
    Frames(1);
    icon.iconMesh()->set_color(engine::Color(Color32(10, 20, 30, 255)));
    icon.SetValue(true);
    std::vector<int> alphas{Alpha(icon)};
    for (int i = 1; i < 27; ++i) {
        Frames(1, 0.04);
        alphas.push_back(Alpha(icon));
    }
    std::vector<int> expected;
    for (int a = 245; a >= 5; a -= 10) expected.push_back(a);
    expected.push_back(251);
    expected.push_back(241);
    EXPECT_EQ(expected, alphas);
    EXPECT_EQ(0, valueChanges);

    icon.SetValue(false);
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(Color32(10, 20, 30, 255), Color32(icon.iconMesh()->color()));

    // in timer mode the value true stops a running blink where it stands
    icon.SetValue(true);
    Frames(3, 0.04);
    const int standing = Alpha(icon);
    icon.set_isTimerMode(true);
    icon.SetValue(true);
    EXPECT_FALSE(Blinking());
    Frames(3, 0.04);
    EXPECT_EQ(standing, Alpha(icon));

    // an icon tinted clear starts at 245
    icon.set_isTimerMode(false);
    icon.iconMesh()->set_color(engine::Color(Color32(10, 20, 30, 0)));
    icon.SetValue(true);
    EXPECT_EQ(245, Alpha(icon));
}

TEST_F(IconWidgetTest, TapsOperateScenariosAndOnlyPickInTimerMode) {
    auto& icon = NewIcon(1, 1.2f, EStyle::IconStyle);
    icon.set_isScenario(true);
    Frames(1);
    Tap(*icon.item());
    EXPECT_EQ(1, valueChanges);
    EXPECT_EQ(0, componentTaps);
    EXPECT_FALSE(icon.GetValue()) << "the holder sets the value";

    icon.set_isTimerMode(true);
    Tap(*icon.item());
    EXPECT_EQ(1, valueChanges);
    EXPECT_EQ(1, componentTaps);

    // the edit button of a scenario icon raises nothing; of another icon in timer mode
    // it raises the component event
    icon.set_isEditable(true);
    icon.Update();
    Tap(*icon.editButton()->item());
    EXPECT_EQ(1, componentTaps);
    m_shell->sceneObject()->Destroy();
    auto& plain = NewIcon(1, 1.2f, EStyle::IconStyle);
    plain.set_isTimerMode(true);
    plain.set_isEditable(true);
    plain.Update();
    Frames(1);
    Tap(*plain.editButton()->item());
    EXPECT_EQ(2, componentTaps);
    EXPECT_EQ(1, valueChanges);

    // the add tile is a scenario icon
    m_shell->sceneObject()->Destroy();
    auto& add = NewIcon(1, 1.2f, EStyle::IconStyle);
    add.set_isAddButton(true);
    EXPECT_TRUE(add.isScenario());
    Frames(1);
    Tap(*add.item());
    EXPECT_EQ(2, valueChanges);
}

TEST_F(IconWidgetTest, PressLooksReturnToNormalUnlessSelected) {
    auto& icon = NewIcon(1, 1.2f, EStyle::IconStyle);
    Frames(1);
    const std::string on = Px(*icon.item());
    // pressed and released elsewhere: back to normal
    Script(At(1) + " mouse down 0 " + on + "\n");
    Frames(2);
    EXPECT_TRUE(Selected(icon));
    Script(At(1) + " mouse up 0 5 5\n");
    Frames(2);
    EXPECT_FALSE(Selected(icon));
    // a tap selects the icon without its selected look; the holder's setIconState shows
    // it and a later press and release keep it
    Tap(*icon.item());
    EXPECT_FALSE(Selected(icon));
    icon.setIconState(true);
    EXPECT_TRUE(Selected(icon));
    Tap(*icon.item());
    EXPECT_TRUE(Selected(icon));

    // not selectable: setIconState changes nothing but lays the box out again
    auto& fixed = NewIcon(1, 1.2f, EStyle::IconStyle);
    fixed.set_isSelectable(false);
    fixed.content()->text()->set_containerSize({9, 9, 0});
    fixed.setIconState(true);
    EXPECT_FALSE(Selected(fixed));
    EXPECT_EQ(Box(fixed).size(), fixed.content()->text()->containerSize());
}

TEST_F(IconWidgetTest, DisabledIconsAreHalfTransparentWhateverTheLayoutsAndHiddenOnesDrawNothing) {
    auto& icon = NewIcon(1, 1.2f, EStyle::IconStyle);
    icon.set_isTimed(true);
    icon.set_IsDisable(true);
    auto drawn = [&] {
        return std::vector<float>{icon.item()->transparency(), Box(icon).transparency(),
                                  icon.timerIcon()->transparency()};
    };
    EXPECT_EQ((std::vector<float>{0.5f, 0.5f, 0.5f}), drawn());
    EXPECT_FALSE(icon.item()->isInteractive());
    for (auto size : {std::pair{1280, 720}, std::pair{1080, 1920}}) {
        engine::Screen::SetSize(size.first, size.second);
        Frames(1);
    }
    EXPECT_EQ((std::vector<float>{0.5f, 0.5f, 0.5f}), drawn());
    EXPECT_FLOAT_EQ(0, icon.holderTransparency());

    icon.set_IsDisable(false);
    EXPECT_EQ((std::vector<float>{0, 0, 0}), drawn());
    EXPECT_TRUE(icon.item()->isInteractive());

    // an invisible tile stays invisible when disabled
    icon.item()->set_transparency(1);
    icon.set_IsDisable(true);
    EXPECT_EQ((std::vector<float>{1, 1, 1}), drawn());

    // hidden: tile, box and timer icon draw nothing; the caption stays, touches stay
    auto& hidden = NewIcon(1, 1.2f, EStyle::RowStyle);
    hidden.set_isTimed(true);
    hidden.set_IsHide(true);
    EXPECT_TRUE(hidden.item()->mesh()->isTrasparent());
    EXPECT_TRUE(Box(hidden).mesh()->isTrasparent());
    EXPECT_TRUE(hidden.timerIcon()->isTrasparent());
    EXPECT_TRUE(hidden.text()->gameObject()->active());
    EXPECT_TRUE(hidden.item()->isInteractive());
    hidden.set_IsHide(false);
    EXPECT_FALSE(Box(hidden).mesh()->isTrasparent());
}

// The selected look is the selected picture alone: the caption keeps its colour.
TEST_F(IconWidgetTest, TheSelectedLookIsTheSelectedPictureAlone) {
    auto& icon = NewIcon(1, 1.2f, EStyle::RowStyle);
    const engine::Color own(0.9f, 0.8f, 0.1f, 1);
    icon.text()->set_color(own);
    icon.setIconState(true);
    EXPECT_TRUE(Selected(icon));
    EXPECT_EQ(own, icon.text()->color());
    icon.setIconState(false);
    EXPECT_FALSE(Selected(icon));
    EXPECT_EQ(own, icon.text()->color());
}

// A feedback or confirmation bar covers the tile in a light colour: while it shows, the
// white caption, picture and timer badge take colours that read on it; hidden, they get
// theirs back.
TEST_F(IconWidgetTest, UnderAFeedbackOrConfirmationBarTheCaptionAndPictureRead) {
    auto& icon = NewIcon(1, 1.2f, EStyle::IconStyle);
    icon.set_isTimed(true);
    const engine::Color caption = icon.text()->color(), picture = icon.iconMesh()->color();
    const engine::Color timer = icon.timerIcon()->color();
    struct Case {
        const char* what;
        void (kplGui3dTavIconProController::*show)(bool);
        engine::Color bar;
    } cases[] = {
        {"feedback", &kplGui3dTavIconProController::set_isFeedbackBarVisible, Skin().tavFeedbackColor()},
        {"confirmation", &kplGui3dTavIconProController::set_isConfirmActionBarVisible, Skin().tavConfirmActionColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (icon.*c.show)(true);
        EXPECT_GE(kplContrast::Ratio(Color32(icon.text()->color()), Color32(c.bar)), kplContrast::kText);
        EXPECT_GE(kplContrast::Ratio(Color32(icon.iconMesh()->color()), Color32(c.bar)), kplContrast::kShape);
        EXPECT_GE(kplContrast::Ratio(Color32(icon.timerIcon()->color()), Color32(c.bar)), kplContrast::kShape);
        (icon.*c.show)(false);
        EXPECT_EQ(caption, icon.text()->color());
        EXPECT_EQ(picture, icon.iconMesh()->color());
        EXPECT_EQ(timer, icon.timerIcon()->color());
    }
}
