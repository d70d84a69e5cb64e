// The launcher rows (list view, form, timer editor, week-timer calendar, browser, chart,
// check-in, climate, and the page's event-list view and irrigation rows) on a started GUI
// system with the real skin and the app's
// sizes: where each puts its button in summary style, the button in row style and its
// depth, the picture before any icon, taps in and outside timer mode, and hidden and
// disabled rows (check-in included).
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/render/Texture2D.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/time/kplGui3dTimingSchedulerPro.h"
#include "widgets/page/kplGui3dTavEventListViewPro.h"
#include "widgets/page/kplGui3dTavIrrigationRowPro.h"
#include "widgets/rows/kplGui3dTavListViewRowPro.h"
#include "widgets/rows/kplGui3dTavRowBrowserPro.h"
#include "widgets/rows/kplGui3dTavRowChartPro.h"
#include "widgets/rows/kplGui3dTavRowCheckInPro.h"
#include "widgets/rows/kplGui3dTavRowClimaPro.h"
#include "widgets/rows/kplGui3dTavRowFormPro.h"
#include "widgets/rows/kplGui3dTavRowTimerEditorPro.h"
#include "widgets/rows/kplGui3dTavRowWeekTimerCalendarPro.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Runs one table of row kinds through six tests, each looping over that table, so a difference
// between kinds is stated as data in the table and not as a separate test. NewRow calls the
// entry's maker, which builds the engine component, hooks the launch counter and wraps the
// controller's setters; it then styles, places and lays out the row. The fixture holds one current
// row with its two counters, and the next NewRow overwrites them. Each row is destroyed at the end
// of its pass, and a frame runs before the next kind is made.
constexpr float kEps = 1e-5f;

// What a switch from row to summary style does to the button: Cover gives it the tile's full size,
// Component sizes it afresh at the right end, Keep leaves the row-style size and place untouched.
enum class ESummary { Cover, Component, Keep };

// A row made, with its own setters.
struct Made {
    // Not owned: the row belongs to its scene object. The closures below hold it by reference, so
    // neither they nor this pointer may be used after Drop.
    kplGui3dTavRowLauncherBase* row;
    std::function<void(bool)> setDisable, setHide;
    std::function<void(std::optional<IconModel>)> setIcon;
};

// One member: how to make it (counting its launcher event in `launches`) and what differs.
struct Member {
    const char* name;
    std::function<Made(int& launches)> make;
    ESummary summary;
    // The row item's own depth is added to the button's local depth; otherwise the button keeps
    // its fixed local depth.
    bool depthFromRow;
    // Before an icon is set, the button shows the skin's remote texture in white.
    bool remoteIcon;
    const char* buttonName;         // the object a scripted user finds
    bool keepsRecordOnNone = false; // SetIcon(none) keeps the stored record
};

// A new object under the GUI system's root with a 1 x 1 collider and component `Shell`.
template <class Shell>
Shell& NewShell(const char* name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    return *obj->AddComponent<Shell>();
}

// A row made the factory's way, its launcher event counted.
template <class Shell, class Controller, class Event>
Made MakeLauncher(int& launches, Event& (Controller::*event)()) {
    // The handler and the setters capture by reference, so `launches` must outlive the row; the
    // fixture passes its own field.
    Controller& row = NewShell<Shell>("launcher").controller();
    row.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    (row.*event)() += [&launches](auto*) { ++launches; };
    // The controllers spell these setters in two ways, and the spelling is picked at compile time.
    // This works because `row` has a template-dependent type: the branch not taken is never
    // instantiated. A controller with set_IsDisable must also have set_IsHide.
    if constexpr (requires { row.set_IsDisable(true); })
        return {&row, [&row](bool v) { row.set_IsDisable(v); }, [&row](bool v) { row.set_IsHide(v); },
                [&row](std::optional<IconModel> icon) { row.SetIcon(std::move(icon)); }};
    else
        return {&row, [&row](bool v) { row.set_isDisable(v); }, [&row](bool v) { row.set_isHide(v); },
                [&row](std::optional<IconModel> icon) { row.SetIcon(std::move(icon)); }};
}

#define LAUNCHER(Shell, Controller, event) \
    [](int& launches) -> Made { return MakeLauncher<Shell, Controller>(launches, &Controller::event); }

// Summary behaviour and depth are separate facts: the browser keeps its button like the form, yet
// takes no depth from the row. Irrigation stands last; its tap opens a panel over the row, while
// the loops destroy only the row's own object, so check that panel before adding an entry after
// it.
std::vector<Member> Members() {
    return {
        {"list view", LAUNCHER(kplGui3dTavListViewRowPro, kplGui3dTavRowListViewProController, onListViewPopUpClick),
         ESummary::Cover, false, true, "_listViewButton"},
        {"form", LAUNCHER(kplGui3dTavRowFormPro, kplGui3dTavRowFormProController, onFormPopUpClick), ESummary::Keep,
         true, false, "_formButton"},
        {"timer editor",
         LAUNCHER(kplGui3dTavRowTimerEditorPro, kplGui3dTavRowTimerEditorProController, onTimerButtonClick),
         ESummary::Keep, true, false, "_timerEditorButton"},
        {"week-timer calendar",
         LAUNCHER(kplGui3dTavRowWeekTimerCalendarPro, kplGui3dTavRowWeekTimerCalendarProController,
                  onYearTimerCalendarPopUpClick),
         ESummary::Component, false, false, "_weekButton"},
        {"browser", LAUNCHER(kplGui3dTavRowBrowserPro, kplGui3dTavRowBrowserProController, onOpenBrowserCallback),
         ESummary::Keep, false, false, "_browser"},
        {"chart", LAUNCHER(kplGui3dTavRowChartPro, kplGui3dTavRowChartProController, onChartPopUpClick), ESummary::Keep,
         true, false, "_chartButton"},
        {"check-in", LAUNCHER(kplGui3dTavRowCheckInPro, kplGui3dTavRowCheckInProController, onCheckInPopUpClick),
         ESummary::Cover, false, true, "_checkInButton"},
        {"climate", LAUNCHER(kplGui3dTavRowClimaPro, kplGui3dTavRowClimaProController, onClimaPopUpClick),
         ESummary::Cover, false, true, "_climaButton"},
        {"event-list view",
         LAUNCHER(kplGui3dTavEventListViewPro, kplGui3dTavEventListViewProController, onListViewPopUpClick),
         ESummary::Cover, false, true, "_listViewButton"},
        {"irrigation",
         LAUNCHER(kplGui3dTavIrrigationRowPro, kplGui3dTavIrrigationRowProController, onIrrigationPopUpClick),
         ESummary::Component, false, true, "_irrigationButton", true},
    };
}

class LauncherRowsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        // Read once the panels are started; the tests express sizes as multiples of this row
        // height.
        R = RowH();
        // the irrigation row's tap opens its panel, then raises its event
        vnFactory::InstallCreateTimingScheduler([](const std::string&) {
            // The argument is ignored: each request builds a new panel, and the returned reference
            // pairs its controller with the component that carries it.
            auto& shell = NewShell<kplGui3dTimingSchedulerPro>("_timingScheduler");
            return kplControllerRef<kplIGui3dTimingSchedulerProController>(shell.kplController(), &shell);
        });
    }
    void TearDown() override {
        // The maker was installed through a static call and would outlast this fixture, so an
        // empty function replaces it before the base tears down.
        vnFactory::InstallCreateTimingScheduler({});
        WidgetsTest::TearDown();
    }
    // Counters are cleared before the maker hooks them up, and style and size are set before
    // Update, so the first explicit layout already sees both.
    kplGui3dTavRowLauncherBase& NewRow(const Member& m, EStyle style, float W, float H) {
        launches = 0;
        components = 0;
        made = m.make(launches);
        kplGui3dTavRowLauncherBase& row = *made.row;
        row.onClickComponentCallback() += [this] { ++components; };
        row.item()->set_eVisualStyle(style);
        Place(*row.item(), -0.5f, 0.5f, W, H);
        row.Update();
        return row;
    }
    static kplIGui3dItem& Button(kplGui3dTavRowLauncherBase& row) { return *row.button()->item(); }
    static Vector3 Local(kplIGui3dItem& item) { return item.transform()->localPosition(); }
    void Tap(kplGui3dTavRowLauncherBase& row) {
        Frames(1);
        // The script names an absolute frame, so the click is set for the next one: at frame 40 it
        // is written for 41, and the three frames below run 41 to 43. The button's position is
        // read here, so the row must not move afterwards.
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(Button(row)) + "\n");
        Frames(3);
    }
    static void Drop(kplGui3dTavRowLauncherBase& row) { row.item()->gameObject()->Destroy(); }

    float R = 0;
    int launches = 0, components = 0;
    Made made;
};

} // namespace

TEST_F(LauncherRowsTest, SummaryStyleCoversTheTileUsesTheRowLayoutOrKeepsTheButtonByMember) {
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        // laid out once in row style, then switched to summary style and laid out again
        kplGui3dTavRowLauncherBase& row = NewRow(m, EStyle::RowStyle, 1.0f, R);
        Place(*row.item(), -0.5f, 0.5f, 0.9f, 2 * R);
        // Taken after the resize, so Keep compares only across the style change and its Update,
        // not across the new size.
        const Vector3 before = Button(row).size(), at = Local(Button(row));
        row.item()->set_eVisualStyle(EStyle::SummaryStyle);
        row.Update();
        kplIGui3dItem& b = Button(row);
        switch (m.summary) {
        case ESummary::Cover:
            EXPECT_EQ(row.item()->size(), b.size());
            EXPECT_NEAR(0, Local(b).x, kEps);
            break;
        case ESummary::Component:
            // A sixth of the width, capped at one row height: 0.9 / 6 = 0.15, or R if that is
            // smaller.
            EXPECT_NEAR(std::min(0.9f / 6, R), b.size().x, kEps);
            EXPECT_NEAR(0.9f, Local(b).x + b.size().x, kEps);
            // Local y is the button's top edge, counted downwards as negative. The tile is 2R high
            // with its middle at -R, so a button of height R starts at -R/2 and ends at -3R/2,
            // centred.
            EXPECT_NEAR(b.size().y * 0.5f - R, Local(b).y, kEps);
            break;
        case ESummary::Keep:
            EXPECT_EQ(before, b.size());
            EXPECT_NEAR(at.x, Local(b).x, kEps);
            EXPECT_NEAR(at.y, Local(b).y, kEps);
            break;
        }
        Drop(row);
        Frames(1);
    }
}

TEST_F(LauncherRowsTest, RowStyleButtonIsOneRowSquareAtTheRightEndOrASixthOfANarrowRow) {
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        // The exact limit, a wide row and a narrow one. At 6R both rules give R; at 3R the button
        // is R/2 wide but still R high.
        for (float W : {6 * R, 8 * R, 3 * R}) {
            SCOPED_TRACE(W / R);
            kplGui3dTavRowLauncherBase& row = NewRow(m, EStyle::RowStyle, W, R);
            kplIGui3dItem& b = Button(row);
            const float w = W >= 6 * R ? R : W / 6;
            EXPECT_NEAR(w, b.size().x, kEps);
            EXPECT_NEAR(R, b.size().y, kEps);
            EXPECT_NEAR(W, Local(b).x + b.size().x, kEps);
            EXPECT_NEAR(0, Local(b).y, kEps);
            // The share of the row's width left to the text after its offset and the button. With
            // W = 8R, w = R and an offset of 0.5R it is 1 - 1.5/8 = 0.8125.
            EXPECT_NEAR(1 - (row.baseItemRow()->text()->offset().x + w) / W, row.baseItemRow()->overflowScale().x,
                        kEps);
            Drop(row);
        }
        Frames(1);
    }
}

TEST_F(LauncherRowsTest, FormTimerEditorAndChartButtonsStandInFrontOfTheRowItemsDepth) {
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        kplGui3dTavRowLauncherBase& row = NewRow(m, EStyle::RowStyle, 1.0f, R);
        engine::Transform& t = *row.item()->transform();
        // A depth other than zero is needed to tell the two kinds apart: -0.001 from the row plus
        // the button's own -0.001 gives -0.002, against a plain -0.001. The second Update makes
        // the layout take it in.
        t.set_localPosition({t.localPosition().x, t.localPosition().y, -0.001f});
        row.Update();
        EXPECT_NEAR(m.depthFromRow ? -0.002f : -0.001f, Local(Button(row)).z, kEps);
        EXPECT_FLOAT_EQ(-0.001f, row.zHeight());
        Drop(row);
        Frames(1);
    }
}

TEST_F(LauncherRowsTest, BeforeAnIconTheButtonShowsTheRemotePictureOrItsOwnFace) {
    const auto remote = Skin().tavRemoteTexture();
    // A null texture would make the comparisons below meaningless, so the test ends here without
    // one.
    ASSERT_TRUE(remote);
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        kplGui3dTavRowLauncherBase& row = NewRow(m, EStyle::RowStyle, 1.0f, R);
        kplIGui3dMesh& mesh = *Button(row).mesh();
        if (m.remoteIcon) {
            EXPECT_EQ(remote, mesh.texture());
            EXPECT_EQ(engine::Color::white(), mesh.color());
        } else {
            EXPECT_NE(remote, mesh.texture());
        }
        IconModel icon;
        icon.set_Icon(std::make_shared<engine::Texture2D>(4, 4));
        icon.set_IconTextureColor({10, 20, 30, 255});
        made.setIcon(icon);
        EXPECT_EQ(icon.Icon(), mesh.texture());
        made.setIcon(std::nullopt); // keeps the picture, forgets the record or keeps it
        EXPECT_EQ(icon.Icon(), mesh.texture());
        // Only the record differs between kinds after an empty icon; the picture stays on the mesh
        // in both cases.
        EXPECT_EQ(m.keepsRecordOnNone, row.icon().has_value());
        Drop(row);
        Frames(1);
    }
}

TEST_F(LauncherRowsTest, TapsOpenTheScreenOutsideTimerModeAndPickTheComponentInIt) {
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        kplGui3dTavRowLauncherBase& row = NewRow(m, EStyle::RowStyle, 1.0f, R);
        // the button a script taps goes by the row's name for it
        EXPECT_EQ(Button(row).gameObject(), world->Find(m.buttonName));
        // timer mode first: the irrigation row's panel covers the row once open
        row.set_isTimerMode(true);
        Tap(row);
        EXPECT_EQ(0, launches);
        EXPECT_EQ(1, components);
        row.set_isTimerMode(false);
        // The counters run on from the first tap, so one launch with the component count still at
        // 1 shows that this tap raised the launch event alone.
        Tap(row);
        EXPECT_EQ(1, launches);
        EXPECT_EQ(1, components);
        Drop(row);
        Frames(1);
    }
}

TEST_F(LauncherRowsTest, DisabledAndHiddenRowsTakeNoTapsCheckInIncluded) {
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        kplGui3dTavRowLauncherBase& row = NewRow(m, EStyle::RowStyle, 1.0f, R);
        kplIGui3dItem& b = Button(row);
        made.setDisable(true);
        // Transparency runs from 0, opaque, to 1, invisible: a disable factor of 0.3 would give
        // 0.7.
        EXPECT_FLOAT_EQ(1 - Skin().disableFactor(), b.transparency());
        EXPECT_TRUE(row.baseItemRow()->IsDisable());
        Tap(row);
        // The row's transparency still reaches a disabled button and replaces its dimmed value. It
        // goes back to 0 before enabling, so the check after that expects an opaque button.
        row.item()->set_transparency(1);
        EXPECT_FLOAT_EQ(1, b.transparency());
        row.item()->set_transparency(0);
        made.setDisable(false);
        EXPECT_FLOAT_EQ(0, b.transparency());
        made.setHide(true);
        // Hiding is read from the mesh's own flag, not from the transparency value checked above.
        EXPECT_TRUE(b.mesh()->isTrasparent());
        EXPECT_TRUE(row.baseItemRow()->IsHide());
        Tap(row);
        // Covers both taps so far, the disabled and the hidden one, as the counter is not cleared
        // between them.
        EXPECT_EQ(0, launches);
        made.setHide(false);
        EXPECT_FALSE(b.mesh()->isTrasparent());
        // The same tap on the shown row must launch, which proves that the earlier zero came from
        // the flags and not from clicks that missed the button.
        Tap(row);
        EXPECT_EQ(1, launches);
        Drop(row);
        Frames(1);
    }
}
