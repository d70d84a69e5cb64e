// What the build of the sample puts on screen: where the dock, the cross button, the
// tab list and the maps go in each layout, the navigator's moves and reports, the maps'
// icons, pictures, backgrounds and widgets, and the cross button's panel.
#include "tests/floorplan/ScenePlantTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTabListController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAnimator.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using namespace floorplan_test;
using engine::Vector3;

using ScenePlantViewTest = ScenePlantSampleTest;

// The position in the world, which can be compared between items with different parents. Places
// inside a map or a dock are read with localPosition instead.
Vector3 Pos(const kplIGui3dItem* item) { return item->transform()->position(); }

// Goes from the current tab list to its selected tab and from there to the page that belongs to
// the tab. Null if there is no current tab list.
kplIGui3dBaseController* ShownMap(kplRuvoScenePlantController& s) {
    kplIGui3dTabListController* tabs = s.currentTab();
    return tabs ? tabs->Get3dItemTab(tabs->tabsList()->selectedItem()) : nullptr;
}

// The expected places are worked out from the dock's width W and the strip's height T, with the
// view running from -1 to 1 in height. An item's position is its upper left corner, so x means a
// left edge and y a top edge.
TEST_F(ScenePlantViewTest, DockCrossButtonAndTabListInEachLayout) {
    struct Case {
        const char* what;
        const char* user;
        int leftBar, topBar; // -1: as the sample says
        bool dockRight, stripBottom, dockShown, stripShown;
    } cases[] = {
        {"default", "anna", -1, -1, false, false, true, true},
        {"flipped", "carl", -1, -1, true, true, true, true},
        {"hidden dock", "anna", 0, -1, false, false, false, true},
        {"hidden strip at the bottom", "carl", -1, 0, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a scene of its own, so the fixture is taken down and set up by hand. The
        // first TearDown ends the scene the framework made, and the last scene is left for the
        // framework to end.
        TearDown();
        SetUp();
        BuildSample(c.user, [&](kpl::JsonObject& fp) {
            kpl::JsonObject& u = SampleUser(fp, c.user);
            if (c.leftBar >= 0) u.set("leftBar", c.leftBar);
            if (c.topBar >= 0) u.set("topBar", c.topBar);
        });
        kplRuvoScenePlantController& s = scene();
        const Vector3 vmin = kplGui3dSystem::viewMin(), vmax = kplGui3dSystem::viewMax();
        const float W = s.mainDockSize().x, T = s.tabsSize().y, H = 2 - T;
        // The left edge of the dock as it stands when shown; the cross button is measured from
        // here even if the dock is hidden.
        const float B = c.dockRight ? vmax.x - W : vmin.x;
        const Vector3 dock = Pos(s.mainDock()->item()), cross = Pos(s.crossButton()->item());
        // every entry starts at the dock's left edge
        for (kplIGui3dBaseController* entry : s.mainDock()->children())
            EXPECT_NEAR(entry->item()->transform()->localPosition().x, 0, 1e-4f) << entry->item()->name();
        // A hidden dock is not removed but moved out by its own width: a left one to the left of
        // the view, a right one to begin exactly at the view's right edge.
        const float dockX = c.dockShown ? B : B + (c.dockRight ? W : -W);
        EXPECT_NEAR(dock.x, dockX, 1e-4f);
        EXPECT_NEAR(dock.y, c.stripBottom ? 1 : 1 - T, 1e-4f);
        // the corner cell is the dock's width, with the dock hidden too
        const float crossW = W;
        EXPECT_NEAR(cross.x, B, 1e-4f);
        // The cross button stands in the strip's row. With the strip at the bottom its top is 1 -
        // H, which equals T - 1, the same height as the strip's top.
        EXPECT_NEAR(cross.y, c.stripBottom ? 1 - H : 1, 1e-4f);
        EXPECT_TRUE(s.crossButton()->item()->isActive());
        EXPECT_NEAR(s.crossButton()->item()->size().x, crossW, 1e-4f);
        EXPECT_NEAR(s.crossButton()->item()->size().y, T, 1e-4f);
        ASSERT_NE(s.currentTab(), nullptr);
        const Vector3 tab = Pos(s.currentTab()->item());
        // With the dock on the right or hidden, the tab list begins at the view's left edge; with
        // the dock shown on the left, it begins where the dock ends.
        EXPECT_NEAR(tab.x, c.dockRight || !c.dockShown ? vmin.x : dockX + W, 1e-4f);
        float tabY = c.stripBottom ? T - 1 : 1;
        // A hidden strip is moved out by its own height. At the bottom its top goes from T - 1 to
        // -1, at the top from 1 to 1 + T, so in both cases it just touches the edge of the view
        // from outside.
        if (!c.stripShown) tabY += c.stripBottom ? -T : T;
        EXPECT_NEAR(tab.y, tabY, 1e-4f);
        if (!c.stripShown) { // the strip lies outside the view
            const float top = Pos(s.currentTab()->tabsList()->item()).y;
            EXPECT_TRUE(c.stripBottom ? top <= -1 + 1e-4f : top - T >= 1 - 1e-4f) << top;
        }
        const float F = c.dockShown ? kplGui3dSystem::viewDelta().x - W : kplGui3dSystem::viewDelta().x;
        EXPECT_NEAR(s.currentTab()->size().x, F, 1e-4f);
        // the strip leaves the cross button's corner free
        kplIGui3dItem* strip = s.currentTab()->tabsList()->item();
        const float stripLeft = Pos(strip).x, stripRight = stripLeft + strip->size().x;
        // The strip may lie on either side of the corner, depending on where the dock is; it must
        // not overlap it.
        EXPECT_TRUE(stripRight <= cross.x + 1e-4f || stripLeft >= cross.x + crossW - 1e-4f)
            << stripLeft << " .. " << stripRight;
        // the maps show the canvas at the view's full height, less the strip (a free area
        // relatively wider than the canvas) or the dock (a narrower one), whatever the
        // screen: what lies outside the view is panned to
        const engine::Vector2 C = s.canvasTabContent(), P = s.canvasPixelSize();
        const float aspect = P.x / P.y;
        // The canvas at full height is 2 high and 2 * aspect wide. With the dock hidden, the free
        // area is relatively wider than the canvas and the strip sets the scale: k = 1 - T / 2.
        // With the strip hidden, it is relatively narrower and the dock sets it: k = 1 - W / (2 *
        // aspect). With both shown, the comparison of the two ratios decides.
        const float freeW = 2 * aspect - (c.dockShown ? W : 0), freeH = c.stripShown ? 2 - T : 2;
        float k = 1;
        if (freeW / freeH >= aspect && c.stripShown)
            k = 1 - T / 2;
        else if (freeW / freeH < aspect && c.dockShown)
            k = 1 - W / (2 * aspect);
        EXPECT_NEAR(C.x, 2 * aspect * k, 1e-4f);
        EXPECT_NEAR(C.y, 2 * k, 1e-4f);
    }
}

TEST_F(ScenePlantViewTest, AMapWiderThanTheFreeWidthLiesAgainstTheDock) {
    for (const char* user : {"anna", "carl"}) { // dock on the left, then on the right
        SCOPED_TRACE(user);
        TearDown();
        SetUp();
        BuildSample(user);
        kplIGui3dBaseController* map = ShownMap(scene());
        ASSERT_NE(map, nullptr);
        map->item()->animator()->kplIAnimatorPosition()->Stop(); // where the slide ends
        const float F = kplGui3dSystem::viewDelta().x - scene().mainDockSize().x;
        // The extra width of 0.4 makes d equal to (F - (F + 0.4)) / 2 = -0.2, so centring the map
        // would push it under the dock by 0.2.
        map->item()->set_size({F + 0.4f, 1, 0}); // wider than the room beside the dock
        scene().scene_center_tab_content_onselect(map);
        const float d = (F - map->item()->size().x) / 2;
        ASSERT_LT(d, 0);
        // With the dock on the left, the map's left edge stays at 0. With the dock on the right,
        // the map is moved by 2 * d = -0.4, which puts its right edge at F, against the dock. The
        // part that does not fit hangs out on the side away from the dock.
        EXPECT_NEAR(map->item()->transform()->localPosition().x, std::string(user) == "carl" ? 2 * d : 0, 1e-4f);
    }
}

TEST_F(ScenePlantViewTest, EveryTabStandsInItsStripsHeightAtItsOwnSizeUprightAndAcross) {
    BuildSample("anna"); // upright: three tabs at their own size are wider than the strip
    // The same scene goes through both screen sizes, so the second round also shows that the tabs
    // recover from the upright layout.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        Frames(2);
        kplIGui3dListController* strip = scene().currentTab()->tabsList();
        ASSERT_EQ(strip->children().size(), 3u);
        const engine::Bounds room = strip->item()->bounds();
        for (kplIGui3dBaseController* tab : strip->children()) {
            const engine::Bounds b = tab->item()->bounds();
            EXPECT_GE(b.min().y, room.min().y - 1e-4f) << tab->item()->name();
            EXPECT_LE(b.max().y, room.max().y + 1e-4f) << tab->item()->name();
            // the caption under the face stays in the strip too
            auto* button = dynamic_cast<kplIGui3dButtonController*>(tab);
            ASSERT_TRUE(button && button->text());
            const engine::Bounds caption = button->text()->textBounds();
            EXPECT_GE(caption.min().y, room.min().y - 1e-3f) << tab->item()->name();
        }
        // never drawn smaller: what the strip cannot hold is scrolled to
        EXPECT_EQ(strip->driver()->transform().localScale().x, 1.0f);
        EXPECT_EQ(strip->driver()->transform().localScale().y, 1.0f);
        EXPECT_TRUE(strip->scrollHorizontal());
    }
}

// Upright the last tab reaches past the strip's right edge: a drag of the strip to the
// left brings it in whole, and a tap on it then shows its map. Across, every tab shows
// whole as the strip lays them.
TEST_F(ScenePlantViewTest, ATabPastTheStripsEdgeIsReachedByADragOfTheStrip) {
    BuildSample("anna");
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        Frames(2);
        kplIGui3dListController* strip = scene().currentTab()->tabsList();
        ASSERT_EQ(strip->children().size(), 3u);
        // A known starting point for both screens: the second round would otherwise begin with the
        // last tab chosen by the first.
        strip->SelectItemByIndex(0);
        Frames(12); // the slide ends
        const engine::Bounds room = strip->item()->bounds();
        kplIGui3dBaseController* last = strip->children().back();
        // Measures the tab afresh at each call, because the tab moves with the strip's content.
        // The strip's own bounds stay where they are and are read once.
        const auto whole = [&] {
            const engine::Bounds b = last->item()->bounds();
            return b.min().x >= room.min().x - 1e-3f && b.max().x <= room.max().x + 1e-3f;
        };
        // Upright the tab must stick out and across it must not. Without the first half the drag
        // below could be skipped unnoticed.
        ASSERT_EQ(whole(), width != 1080) << last->item()->bounds().max().x << " past " << room.max().x;
        if (!whole()) {
            // a press near the strip's right end, moved along it to its left end, released
            const float y = room.center().y, z = room.center().z;
            // Kept 0.02 inside both ends, so that the press and the release both land on the
            // strip.
            const float from = room.max().x - 0.02f, to = room.min().x + 0.02f;
            std::string script =
                "1 mouse move " + Px(Vector3{from, y, z}) + "\n2 mouse down 0 " + Px(Vector3{from, y, z}) + "\n";
            // Six equal steps in frames 3 to 8, the last one ending exactly at `to`. Frame 9 has
            // no event, so the pointer rests for a moment before the release in frame 10.
            for (int i = 1; i <= 6; ++i)
                script += std::to_string(2 + i) + " mouse move " + Px(Vector3{from + (to - from) * i / 6, y, z}) + "\n";
            script += "10 mouse up 0 " + Px(Vector3{to, y, z}) + "\n";
            Play(script, 10);
            EXPECT_EQ(strip->selectedIndex(), 0) << "a drag chooses no tab";
            // Waits until the tab is whole, for at most 120 frames. The 30 frames after that would
            // reveal a strip that springs back once it is let go.
            for (int i = 0; i < 120 && !whole(); ++i) Frames(1); // the strip comes to rest
            ASSERT_TRUE(whole()) << last->item()->bounds().max().x << " past " << room.max().x;
            Frames(30); // and stays there
            ASSERT_TRUE(whole()) << last->item()->bounds().max().x << " past " << room.max().x;
        }
        // The tab can be clicked at its new place, and index 2 is the last of the three.
        Click(*last->item());
        EXPECT_EQ(strip->selectedIndex(), 2);
        EXPECT_EQ(ShownMap(scene()), scene().currentTab()->Get3dItemTab(last));
    }
}

TEST_F(ScenePlantViewTest, AChosenTabOverTheCursorKeepsItsIconsOwnColours) {
    BuildSample("paul"); // its sheets have no chosen variant: the cursor marks the choice
    kplIGui3dListController* strip = scene().currentTab()->tabsList();
    // With the cursor on, the choice is already marked. A selection colour on top would tint the
    // icon, so its alpha has to be 0.
    ASSERT_TRUE(strip->cursorEnabled());
    kplIGui3dBaseController* chosen = strip->selectedItem();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->item()->mesh()->alphaColor().a, 0) << "no selection colour laid over the icon";
}

TEST_F(ScenePlantViewTest, ChoosingTheSameTabAgainSlidesInFromTheRightExceptTheFirst) {
    BuildSample("anna");
    kplIGui3dListController* strip = scene().currentTab()->tabsList();
    const Vector3 vmin = kplGui3dSystem::viewMin(), vmax = kplGui3dSystem::viewMax();
    // The first choice of index 1 is an ordinary change; the second one, of a tab already shown,
    // is the one examined. Index 0 then goes through the same two steps.
    for (int index : {1, 0}) {
        strip->SelectItemByIndex(index);
        Frames(12); // the slide ends
        strip->SelectItemByIndex(index);
        kplIGui3dBaseController* map = ShownMap(scene());
        // Index 1 starts at the view's right edge. Index 0 starts one map width left of the view,
        // so its right edge just touches the view's left edge. Reading the animation's start value
        // shows the side without having to catch the map on its way.
        const float start = index >= 1 ? vmax.x : vmin.x - map->item()->size().x;
        EXPECT_NEAR(map->item()->animator()->kplIAnimatorPosition()->start().x, start, 1e-4f) << index;
    }
}

// The slide's ease never reaches its end by itself, and how near it comes follows the
// frames' durations: whatever they were, the map comes to rest exactly at its place.
TEST_F(ScenePlantViewTest, AChosenMapComesToRestExactlyAtItsPlaceWhateverTheFrameDurations) {
    BuildSample("anna");
    kplIGui3dListController* strip = scene().currentTab()->tabsList();
    std::vector<float> rests;
    // The longer the frame, the larger the ease's steps. Three very different durations would
    // leave three slightly different remainders if the end were not set outright.
    for (double dt : {0.125, 0.3, 0.45}) {
        SCOPED_TRACE(dt);
        strip->SelectItemByIndex(1);
        kplIGui3dBaseController* map = ShownMap(scene());
        ASSERT_NE(map, nullptr);
        Frames(12, dt); // the slide ends
        // Compared exactly and not within a tolerance: a map that stops a hair short is the very
        // case to be caught.
        EXPECT_EQ(Pos(map->item()).x, map->item()->animator()->kplIAnimatorPosition()->end().x);
        rests.push_back(Pos(map->item()).x);
        // Back to the first tab, so that the next round slides the map in again instead of finding
        // it at rest.
        strip->SelectItemByIndex(0);
        Frames(12, dt);
    }
    EXPECT_EQ(rests[0], rests[1]);
    EXPECT_EQ(rests[0], rests[2]);
}

// There are two channels with different rules: the callback fires when the position changes, while
// the report to the server can also go out for an unchanged one.
TEST_F(ScenePlantViewTest, TheNavigatorMovesWithinTheDockAndReportsEveryCall) {
    client.SetReady(true);
    BuildSample("anna");
    std::vector<std::string> changes;
    scene().onNavigatorChangeCallback() += [&](kplIRuvoScenePlantController&, bool user, int x, int y) {
        changes.push_back(std::string(user ? "user " : "set ") + std::to_string(x) + "," + std::to_string(y));
    };
    // Counts the reports sent so far; the checks compare with an earlier count, because the build
    // has already sent some.
    auto reports = [&] {
        int n = 0;
        for (const auto& s : client.session->commands.sent) n += s.text.find("navigator_change") != std::string::npos;
        return n;
    };
    // three children: two entries and the logout item
    ASSERT_EQ(scene().mainDock()->children().size(), 3u);
    // x is the map and y the entry, and both are cut to their range. 99 becomes entry 1, since the
    // logout item at index 2 is no entry. 5 becomes map 1, the last of that entry's two; by the
    // first entry's three maps it would have become 2, so the limit for x must be taken from the
    // new entry.
    scene().scene_set_navigator(5, 99);
    EXPECT_EQ(scene().navigatorPosition().x, 1); // the last map of the last entry before the logout item
    EXPECT_EQ(scene().navigatorPosition().y, 1);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), "set 1,1");
    const std::size_t seen = changes.size();
    const int sent = reports();
    // Setting the position already shown returns without a callback or a report, so a caller may
    // repeat itself without causing traffic.
    scene().scene_set_navigator(1, 1); // the position shown: nothing at all
    EXPECT_EQ(changes.size(), seen);
    EXPECT_EQ(reports(), sent);
    scene().scene_update_navigator(true); // unchanged: reported, no callback
    EXPECT_EQ(changes.size(), seen);
    EXPECT_EQ(reports(), sent + 1);
    // Negative values are cut to 0 in both directions, and the move is announced with the
    // corrected position, not with the one asked for.
    scene().scene_set_navigator(-3, -1);
    EXPECT_EQ(scene().navigatorPosition().x, 0);
    EXPECT_EQ(scene().navigatorPosition().y, 0);
    EXPECT_EQ(changes.back(), "set 0,0");
}

// Positions are zero or negative, the shift that brings the icon under its window, and the
// texture's y runs from the bottom. First case: the size is 32 / 256 = 0.125 by 32 / 128 = 0.25, x
// is 64 / 256 = 0.25 and y is 1 - (32 + 32) / 128 = 0.5. In the last case 320 wraps at 256 to 64
// and 160 wraps at 128 to 32, which gives the same rectangle.
TEST_F(ScenePlantViewTest, IconRectanglesInTheirSheet) {
    struct Case {
        float x, y, w, h, W, H, sx, sy, ox, oy;
    } cases[] = {
        {-64, -32, 32, 32, 256, 128, 0.125f, 0.25f, 0.25f, 0.5f},
        {-120, -40, 64, 32, 512, 256, 0.125f, 0.125f, 0.234375f, 0.71875f},
        {0, 0, 64, 64, 256, 128, 0.25f, 0.5f, 0, 0.5f},
        {-320, -160, 32, 32, 256, 128, 0.125f, 0.25f, 0.25f, 0.5f}, // past the sheet: wraps around
    };
    for (const Case& c : cases) {
        engine::Vector2 size, offset;
        kplRuvoScenePlantController::IconTextureRect(c.x, c.y, c.w, c.h, c.W, c.H, size, offset);
        EXPECT_FLOAT_EQ(size.x, c.sx);
        EXPECT_FLOAT_EQ(size.y, c.sy);
        EXPECT_FLOAT_EQ(offset.x, c.ox);
        EXPECT_FLOAT_EQ(offset.y, c.oy);
    }
}

TEST_F(ScenePlantViewTest, IconTintAndFailures) {
    WriteSample(db);
    scene().StartBuild(&client, db, "nobody"); // only for the database path
    const kplRuvoScenePlantController::Resources resources{{"fp", "img/fp-icons.png"}, {"none", ""}};
    auto button = kplGui3dSystem::Create3dButton();
    auto* b = dynamic_cast<kplIGui3dButtonController*>(button.controller);
    ASSERT_NE(b, nullptr);
    // Builds an icon that always carries the colour red; enableColors alone decides whether it is
    // used.
    auto icon = [](const char* srcId, bool colored) {
        return kpl::kplJson::Parse(
            std::string(R"({"srcId":")") + srcId + R"(","position":{"x":-64,"y":0},"size":{"w":64,"h":64},)" +
            R"("color":{"R":255,"G":0,"B":0},"enableColors":)" + (colored ? "true" : "false") + "}");
    };
    bool colored = true;
    // Without enableColors the mesh turns plain white and the flag is written back as false,
    // although it came in as true. The red in the icon has no effect.
    EXPECT_TRUE(scene().scene_set_mesh_from_icon(resources, *icon("fp", false), b, colored));
    EXPECT_FALSE(colored);
    EXPECT_EQ(b->item()->mesh()->color(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(scene().scene_set_mesh_from_icon(resources, *icon("fp", true), b, colored));
    EXPECT_TRUE(colored);
    EXPECT_EQ(b->item()->mesh()->color(), engine::Color(1, 0, 0, 1));
    // The state after the last success. The failing calls below must leave the colour and this
    // size alone, so a button keeps its old look when a sheet cannot be found.
    const auto size = b->item()->mesh()->textureSize();
    tavtest::LogCapture log;
    for (const char* bad : {"unknown", "none"}) {
        EXPECT_FALSE(scene().scene_set_mesh_from_icon(resources, *icon(bad, false), b, colored)) << bad;
        EXPECT_FALSE(colored) << bad; // already set when the sheet is looked up
        EXPECT_EQ(b->item()->mesh()->color(), engine::Color(1, 0, 0, 1)) << bad;
        EXPECT_EQ(b->item()->mesh()->textureSize(), size) << bad;
    }
    EXPECT_TRUE(log.Contains("Can not found resource unknown"));
}

TEST_F(ScenePlantViewTest, PicturesFitTheirMapAndTheCameraShowsTheMapOrTheSceneBackground) {
    BuildSample("anna");
    kplRuvoScenePlantController& s = scene();
    // The entry is the second argument of the navigator, so 0, 1 means the first map of the second
    // entry.
    for (int entry : {0, 1}) { // the Living plan is wide, the Bedroom one tall
        s.scene_set_navigator(0, entry);
        kplIGui3dBaseController* map = ShownMap(s);
        ASSERT_NE(map, nullptr);
        kplIGui3dItem* picture = s.mapPicture(map->item());
        ASSERT_NE(picture, nullptr) << entry;
        const Vector3 mapSize = map->item()->size(), size = picture->size();
        if (entry == 0) {
            EXPECT_NEAR(size.x, mapSize.x, 1e-4f);
            // The wide plan fills the map's width, and the height left over is split evenly above
            // and below. The offset is negative because y runs down from the map's upper edge. The
            // tall plan fills the height and is centred in x in the same manner.
            EXPECT_NEAR(picture->transform()->localPosition().y, -(mapSize.y - size.y) / 2, 1e-4f);
        } else {
            EXPECT_NEAR(size.y, mapSize.y, 1e-4f);
            EXPECT_NEAR(picture->transform()->localPosition().x, (mapSize.x - size.x) / 2, 1e-4f);
        }
    }
    // The background belongs to the camera and is shared by all maps, so it has to be set anew at
    // each change of map. Visiting the garage first and the kitchen second checks that the image
    // is taken away again.
    kplIGui3dImageProController* bg = kpl::Stage::Gui::System::mainCamera()->background();
    s.scene_set_navigator(2, 0); // the garage is transparent: the scene's background shows
    EXPECT_EQ(bg->image(), kplGui3dSystem::skin()->backgroundSceneTexture());
    EXPECT_EQ(bg->backgroundColor(), kplGui3dSystem::skin()->backgroundColor());
    s.scene_set_navigator(1, 0); // the kitchen fills the screen with its colour
    EXPECT_EQ(bg->image(), nullptr);
    EXPECT_EQ(bg->backgroundColor(), ShownMap(s)->item()->mesh()->color());
}

TEST_F(ScenePlantViewTest, AWidgetAtTheCanvasCentreSitsAtTheMapCentre) {
    BuildSample("anna");
    scene().scene_set_navigator(0, 1); // the bedroom's light is at the canvas centre
    kplIGui3dBaseController* map = ShownMap(scene());
    ASSERT_NE(map, nullptr);
    kplIGui3dButtonController* light = nullptr;
    // The stub collects the buttons of all maps in one list, so the widget is looked up by its
    // name.
    for (kplIGui3dButtonController* b : stub.buttons)
        if (b->item()->name() == "Bed light") light = b;
    ASSERT_NE(light, nullptr);
    const engine::Vector2 C = scene().canvasTabContent();
    const Vector3 p = light->item()->transform()->localPosition();
    // Measured from the map's upper left corner, the middle is half the width to the right and
    // half the height down, hence the minus sign for y.
    EXPECT_NEAR(p.x, C.x / 2, 1e-4f);
    EXPECT_NEAR(p.y, -C.y / 2, 1e-4f);
    EXPECT_EQ(p.z, -1);
    // As a child of the map, the widget follows the map's slides, pans and scaling without being
    // placed again.
    EXPECT_EQ(light->item()->transform()->parent(), map->item()->transform());
}

TEST_F(ScenePlantViewTest, AScreenChangeKeepsTheMapsAndPlacesTheShownOneAgain) {
    BuildSample("anna");
    kplRuvoScenePlantController& s = scene();
    // A slide still under way would move the map after the screen change and disturb the check of
    // its final place.
    ShownMap(s)->item()->animator()->kplIAnimatorPosition()->Stop(); // the build's slide
    const engine::Vector2 before = s.canvasTabContent(), P = s.canvasPixelSize();
    std::vector<Vector3> places;
    for (kplIGui3dButtonController* b : stub.buttons) places.push_back(b->item()->transform()->localPosition());
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    // the maps keep their size and their widgets their places
    const engine::Vector2 C = s.canvasTabContent();
    EXPECT_NEAR(C.x, before.x, 1e-5f);
    EXPECT_NEAR(C.y, before.y, 1e-5f);
    for (std::size_t i = 0; i < stub.buttons.size(); ++i) {
        kplIGui3dItem* item = stub.buttons[i]->item();
        const Vector3 p = item->transform()->localPosition();
        EXPECT_NEAR(p.x, places[i].x, 1e-5f) << item->name();
        EXPECT_NEAR(p.y, places[i].y, 1e-5f) << item->name();
        EXPECT_NEAR(item->transform()->localScale().x, 1, 1e-5f) << item->name();
        if (item->name() == "Ceiling light") {
            // 128 pixels of the canvas, converted by the factor C.x / P.x from canvas pixels to
            // view units. The canvas kept its size, so the result is the same as before the
            // change.
            EXPECT_NEAR(item->size().x, C.x * 128 / P.x, 1e-4f);
        }
    }
    // the shown map is centred again for the new view, beside the dock
    kplIGui3dBaseController* living = ShownMap(s);
    ASSERT_NE(living, nullptr);
    EXPECT_NEAR(living->item()->size().x, C.x, 1e-4f);
    const float F = kplGui3dSystem::viewDelta().x - s.mainDockSize().x;
    // Half of the room left beside the dock. If the map is wider than the room, d is negative and
    // the map goes to 0, against this user's dock on the left.
    const float d = (F - C.x) / 2;
    EXPECT_NEAR(living->item()->transform()->localPosition().x, d >= 0 ? d : 0, 1e-4f);
}

TEST_F(ScenePlantViewTest, TheInformationPanelNamesWhatIsKnownAndAClickOutsideClosesIt) {
    BuildSample("anna");
    const std::string text = scene().InformationText();
    std::vector<std::string> lines;
    // Cuts the text at each line break. A last line without a break would be lost, which is why
    // the final character is checked below.
    for (std::size_t b = 0, e; (e = text.find('\n', b)) != std::string::npos; b = e + 1)
        lines.push_back(text.substr(b, e - b));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "TAV Remote:");
    EXPECT_EQ(lines[1], "v.1.5.5 (14/04/2016) 22:10");
    // A value that is not known leaves its label standing alone, so the panel keeps its eight
    // lines.
    EXPECT_EQ(lines[4], "v.");
    EXPECT_EQ(lines[6], "Serial ");
    EXPECT_EQ(text.back(), '\n');

    Click(*scene().crossButton()->item());
    kplIGui3dButtonProController* panel = scene().infoView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), text);
    // in the middle of the screen, in front of the dock and the strip (on their layer)
    const engine::Vector3 middle = (kplGui3dSystem::viewMin() + kplGui3dSystem::viewMax()) * 0.5f;
    EXPECT_NEAR(panel->item()->bounds().center().x, middle.x, 1e-3f);
    EXPECT_NEAR(panel->item()->bounds().center().y, middle.y, 1e-3f);
    EXPECT_EQ(panel->item()->gameObject()->layer(), kplGui3dSystem::layerNoBlurID());
    // Taken while the panel exists; it turns false when the object is destroyed, while the plain
    // pointer would then point to nothing valid.
    engine::Handle<engine::SceneObject> panelObject(panel->item()->gameObject());
    int dockClicks = 0;
    auto* first = dynamic_cast<kplIGui3dButtonController*>(scene().mainDock()->children()[0]);
    // The counter shows whether the click reaches the dock. While the panel is open, the modal
    // region lies over the dock and takes the click: the panel closes and the dock button must
    // hear nothing.
    first->onClickedCallback() += [&](kplIGui3dButtonController*) { ++dockClicks; };
    Click(*first->item()); // lands on the modal region
    Frames(2);
    EXPECT_FALSE(panelObject);
    EXPECT_EQ(dockClicks, 0);
    EXPECT_FALSE(kplGui3dSystem::modalRegion()->item()->isActive());
}

TEST_F(ScenePlantViewTest, TheLogoOfAWideCrossButtonIsASquareOfItsHeight) {
    BuildSample("anna");
    kplIGui3dItem* cross = scene().crossButton()->item();
    cross->set_size({0.4f, 0.2f, 0});
    ASSERT_NE(scene().logo(), nullptr);
    kplIGui3dItem* logo = scene().logo()->item();
    EXPECT_EQ(logo->transform()->parent(), cross->transform());
    // The cross button is 0.4 by 0.2, so the picture is narrowed to 0.2 / 0.4 = 0.5 of the item's
    // width and keeps its full height. What is drawn is then 0.2 by 0.2, although the logo's item
    // is as wide as the button.
    EXPECT_NEAR(logo->mesh()->scale().x, 0.5f, 1e-6f);
    EXPECT_NEAR(logo->mesh()->scale().y, 1.0f, 1e-6f);
    EXPECT_NEAR(logo->mesh()->scale().x * logo->size().x, logo->size().y, 1e-6f);
}

} // namespace

namespace {

using namespace floorplan_test;

// Shared ground for the finger tests. The canvas is replaced by an upright one of 1080 by 1920
// before the build, and the gestures begin only after the map has come to rest.
class ScenePlantGestureTest : public ScenePlantSampleTest {
protected:
    // Set in the constructor because it has to be in place before SetUp runs.
    ScenePlantGestureTest() { desktop = false; } // the touch road: fingers
    // The shown map after the build, its slide finished, and its ceiling light.
    kplIGui3dBaseController* Settle() {
        BuildSample("anna", [](kpl::JsonObject& fp) {
            SampleUser(fp, "anna").set("canvas", kpl::kplJson::Parse(R"({"w":1080,"h":1920})"));
        });
        Frames(16);
        for (kplIGui3dButtonController* b : stub.buttons)
            if (b->item()->name() == "Ceiling light") light = b;
        return ShownMap(scene());
    }
    // Px gives a point as text, ready for a script line. The numbers are read back here so that
    // offsets can be added to them.
    static void PixelOf(const kplIGui3dItem& item, int& x, int& y) {
        std::istringstream in(Px(item));
        in >> x >> y;
    }
    // Stays null until Settle has found it, so a test that uses it has to check it first.
    kplIGui3dButtonController* light = nullptr;
};

TEST_F(ScenePlantGestureTest, ADragThatStartsOnAWidgetPansTheMapWithoutClickingIt) {
    kplIGui3dBaseController* map = Settle();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(light, nullptr);
    int clicks = 0;
    light->onClickedCallback() += [&](kplIGui3dButtonController*) { ++clicks; };
    int x = 0, y = 0;
    PixelOf(*light->item(), x, y);
    const Vector3 before = Pos(map->item());
    // The finger goes down on the light in frame 1, moves 20 pixels to the right in each of the
    // frames 2 to 11 and lifts in frame 12, 200 pixels away. Playing 16 frames leaves four more in
    // which a late click would still be noticed.
    std::string script = "1 touch began 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 1; i <= 10; ++i)
        script +=
            std::to_string(1 + i) + " touch moved 0 " + std::to_string(x + 20 * i) + " " + std::to_string(y) + "\n";
    script += "12 touch ended 0 " + std::to_string(x + 200) + " " + std::to_string(y) + "\n";
    Play(script, 16);
    const Vector3 after = Pos(map->item());
    EXPECT_GT(after.x - before.x, 0.05f); // moved with the pointer, to the right
    EXPECT_NEAR(after.y, before.y, 0.02f);
    EXPECT_EQ(clicks, 0);
}

// The fingers start 100 pixels apart and end 300 apart. Both move by 10 pixels a frame in opposite
// directions, so the point between them stays put and the gesture is a pure pinch without a pan.
TEST_F(ScenePlantGestureTest, APinchScalesTheMap) {
    kplIGui3dBaseController* map = Settle();
    ASSERT_NE(map, nullptr);
    int x = 0, y = 0;
    PixelOf(*map->item(), x, y);
    std::string script = "1 touch began 0 " + std::to_string(x - 50) + " " + std::to_string(y) + "\n1 touch began 1 " +
                         std::to_string(x + 50) + " " + std::to_string(y) + "\n";
    for (int i = 1; i <= 10; ++i) {
        const std::string f = std::to_string(1 + i);
        script += f + " touch moved 0 " + std::to_string(x - 50 - 10 * i) + " " + std::to_string(y) + "\n";
        script += f + " touch moved 1 " + std::to_string(x + 50 + 10 * i) + " " + std::to_string(y) + "\n";
    }
    script += "12 touch ended 0 " + std::to_string(x - 150) + " " + std::to_string(y) + "\n12 touch ended 1 " +
              std::to_string(x + 150) + " " + std::to_string(y) + "\n";
    Play(script, 14);
    // A loose lower limit that does not tie the test to an exact factor. The next check is the
    // strict one: x and y must grow alike, or the plan would be distorted.
    EXPECT_GT(map->item()->transform()->localScale().x, 1.2f);
    EXPECT_NEAR(map->item()->transform()->localScale().x, map->item()->transform()->localScale().y, 1e-3f);
}

} // namespace
