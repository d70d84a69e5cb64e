// The timing scheduler on a started GUI system with the real skin: what a new panel
// shows, the list's room with and without the days, the banded rows, the options cycle
// through the pointer with its callback order, out-of-range options, the option-bar and
// command icons, removing rows, filling the list, and fading.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimingSchedulerPro.h"

#include <memory>
#include <string>
#include <vector>

using namespace toolkit_test;

namespace {

// Each test lays out a panel by hand and then drives it through its setters or scripted pointer
// clicks. The results are read back from the scene items as mesh offsets, colours, sizes and
// positions, or from counters in the callbacks. Icons share one atlas texture, so a button's icon
// is recognised by its texture offset. Some changes act at once and others wait for the next
// layout, so where a test calls Update is part of what it checks.
class TimingSchedulerTest : public TimeControlsTest {
protected:
    // A panel over the 1.125 x 2 view, laid out.
    kplGui3dTimingSchedulerProController& NewPanel() {
        // The top left corner is at half the width and half the height, (-0.5625, 1), which
        // centres the panel on the origin. The Update makes sizes and positions readable before
        // any frame has run.
        auto& panel = Make<kplGui3dTimingSchedulerPro>("_timingScheduler");
        Place(*panel.item(), -0.5625f, 1, 1.125f, 2);
        panel.Update();
        return panel;
    }
    // A row of the panel's width, 0.2 high: a button whose look stays as it is given.
    static kplIGui3dButtonProController* Row(const char* name) {
        kplIGui3dButtonProController* row = kpl::Stage::Gui::System::CreateButton();
        // The handler is attached before the row joins a panel, so the colours read back later are
        // those the panel or the test wrote.
        row->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        row->item()->set_name(name);
        row->item()->set_size({1.125f, 0.2f, 0});
        return row;
    }
    // Builds both looks from one atlas cell: x and y of the cell are its size, z and w its offset.
    // The looks differ in texture and in colour, white or red, so a test can tell pressed from
    // released although the offset stays the same.
    static IconModel Icon(const char* cell) {
        IconModel icon;
        const engine::Vector4 c = Skin().icons()->Get(cell);
        icon.set_Icon(Skin().icons()->texture());
        icon.set_IconTextureSize({c.x, c.y, 0});
        icon.set_IconTextureOffset({c.z, c.w, 0});
        icon.set_IconTextureColor({255, 255, 255, 255});
        icon.set_IconSelected(Skin().iconsSelected()->texture());
        icon.set_IconSelectedTextureSize({c.x, c.y, 0});
        icon.set_IconSelectedTextureOffset({c.z, c.w, 0});
        icon.set_IconSelectedTextureColor({255, 0, 0, 255});
        return icon;
    }
    static engine::Vector2 Offset(const kplIGui3dButtonProController* button) {
        return button->item()->mesh()->textureOffset();
    }
    // The expected side of an icon check, taken from the same cell data that Icon uses.
    static engine::Vector2 OffsetOf(const char* cell) {
        const engine::Vector4 c = Skin().icons()->Get(cell);
        return {c.z, c.w};
    }
};

} // namespace

TEST_F(TimingSchedulerTest, ANewPanelShowsItsTitleBackAndAddButtonsAndToday) {
    auto& panel = NewPanel();
    kplIGui3dTitleBarProController* bar = panel.titleBar();
    EXPECT_EQ("TIMING SCHEDULER", panel.label());
    EXPECT_EQ("_titleBar", bar->item()->name());
    EXPECT_TRUE(bar->buttonLeft()->item()->isActive());
    EXPECT_EQ(OffsetOf("arrow_left"), Offset(bar->buttonLeft()));
    EXPECT_TRUE(bar->buttonRight()->item()->isActive());
    EXPECT_EQ(OffsetOf("add"), Offset(bar->buttonRight()));
    EXPECT_FALSE(bar->buttonOption()->item()->isActive());
    EXPECT_FALSE(bar->buttonCommand()->item()->isActive());
    EXPECT_TRUE(panel.enableDays());
    // The mask has one bit per day with Monday as bit 0, so Wednesday is 1 << 2 = 4.
    EXPECT_EQ(4, panel.days()->maskDays()); // 15 May 2024 is a Wednesday
    EXPECT_TRUE(panel.GetItems().empty());
    EXPECT_EQ(0, panel.optionsSelected());

    int backs = 0, adds = 0;
    panel.onBackCallback() += [&](kplIGui3dTimingSchedulerProController*) { ++backs; };
    panel.onOptionBarButtonClickedCallback() += [&](kplIGui3dTimingSchedulerProController*) { ++adds; };
    // The last item is the panel itself. The exact counts below also show that neither button
    // reports twice.
    Click({bar->buttonLeft()->item(), bar->buttonRight()->item(), panel.item()});
    EXPECT_EQ(1, backs);
    EXPECT_EQ(1, adds);
}

TEST_F(TimingSchedulerTest, HidingTheDaysGivesTheListTheirRow) {
    auto& panel = NewPanel();
    // The title bar and the days strip take one row each above the list. With a row of 0.2 the
    // list starts at -0.4 and is 1.6 high; once the days are hidden it starts at -0.2 and is 1.8
    // high.
    const float r = kplGui3dPanelParts::RowHeight();
    kplIGui3dItem* list = panel.list()->item();
    const float shownHeight = list->size().y;
    EXPECT_NEAR(-2 * r, list->transform()->localPosition().y, 1e-5);
    EXPECT_NEAR(2 - 2 * r, shownHeight, 1e-5);

    panel.set_enableDays(false);
    EXPECT_FALSE(panel.days()->item()->isActive()); // at once
    EXPECT_NEAR(shownHeight, list->size().y, 1e-6); // the list follows at the next layout
    panel.Update();
    EXPECT_NEAR(shownHeight + r, list->size().y, 1e-5);
    EXPECT_NEAR(-r, list->transform()->localPosition().y, 1e-5); // right under the title bar
}

TEST_F(TimingSchedulerTest, RowsAreBandedAndRemovingOneClosesTheList) {
    auto& panel = NewPanel();
    kplIGui3dButtonProController* rows[] = {Row("a"), Row("b"), Row("c")};
    for (auto* row : rows) panel.addItem(row);
    ASSERT_EQ(3u, panel.GetItems().size());
    // The band follows the row's index: even rows take colour A and odd rows colour C.
    const engine::Color bands[] = {Skin().tavBackgroundColorA(), Skin().tavBackgroundColorC(),
                                   Skin().tavBackgroundColorA()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bands[i], rows[i]->item()->mesh()->color()) << i;
        EXPECT_EQ(kplGui3dItemEVisualStyle::RowStyle, rows[i]->item()->eVisualStyle());
    }
    const float yB = rows[1]->item()->transform()->localPosition().y;

    // The scene object is fetched while the row is still in the list, because the controller
    // should not be used once its row is removed.
    engine::SceneObject* first = rows[0]->item()->gameObject();
    panel.removeItem(rows[0]);
    Frames(1);
    EXPECT_TRUE(first == nullptr || engine::SceneObject::Find("a") == nullptr);
    ASSERT_EQ(2u, panel.GetItems().size());
    // Local y grows upward, so a larger y is a higher place.
    EXPECT_GT(rows[1]->item()->transform()->localPosition().y, yB); // moved up into the room
    // Row b had index 1 and colour C. It now has index 0 and must be repainted in A, so the band
    // belongs to the place and not to the row.
    EXPECT_EQ(Skin().tavBackgroundColorA(), rows[1]->item()->mesh()->color());

    // without the bands the rows keep their own colours
    panel.set_useCustomRowStyle(false);
    // Red is written after the bands are switched off and before the layout. A layout that still
    // banded would paint this first row in colour A again.
    rows[1]->item()->mesh()->set_color(engine::Color::red());
    panel.Update();
    EXPECT_EQ(engine::Color::red(), rows[1]->item()->mesh()->color());

    panel.removeItems();
    EXPECT_TRUE(panel.GetItems().empty());
}

// A row that counts its layouts: a plain button's item under a controller of its own.
class CountedRow final : public kplIGui3dBaseController {
public:
    // The button is borrowed, not owned. Item, text and height all come from it, so the list
    // places the button's own scene item while the wrapper sees the layout calls.
    explicit CountedRow(kplIGui3dButtonProController* button) : m_button(button) {}
    kplIGui3dItem* item() const override { return m_button->item(); }
    kplIGui3dMeshText* text() const override { return m_button->text(); }
    float zHeight() const override { return m_button->zHeight(); }
    // Counts first and then forwards, so the button is still laid out as it would be without the
    // wrapper.
    void Update() override {
        ++updates;
        m_button->Update();
    }
    int updates = 0;

private:
    kplIGui3dButtonProController* m_button;
};

// Each row added is laid out once, not again for every row after it, and the filled list
// stands as a whole layout puts it.
TEST_F(TimingSchedulerTest, FillingTheListLaysEachRowOutOnceWhereAWholeLayoutPutsIt) {
    auto& panel = NewPanel();
    // The panel is handed raw pointers to these wrappers. Holding each through unique_ptr keeps
    // its address fixed when the vector grows, and the vector must outlive the rows' stay in the
    // list.
    std::vector<std::unique_ptr<CountedRow>> rows;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        rows.push_back(std::make_unique<CountedRow>(Row(name)));
        panel.addItem(rows.back().get());
    }
    ASSERT_EQ(5u, panel.GetItems().size());
    struct Place {
        engine::Vector3 at, size;
        engine::Color color;
    };
    std::vector<Place> filled;
    for (const auto& row : rows) {
        // Checked before the whole layout below, which may add to the counts. If every addItem
        // laid out the full list again, row a would stand at 5, b at 4 and so on down to 1 for e.
        EXPECT_EQ(1, row->updates) << row->item()->name();
        filled.push_back(
            {row->item()->transform()->localPosition(), row->item()->size(), row->item()->mesh()->color()});
    }
    // Size, place and colour as left by the additions alone are compared with those after a full
    // Update, so the shorter path taken by addItem may not drift from the whole layout.
    const engine::Vector3 list = panel.list()->item()->size();
    panel.Update();
    EXPECT_EQ(list, panel.list()->item()->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filled[i].at, rows[i]->item()->transform()->localPosition());
        EXPECT_EQ(filled[i].size, rows[i]->item()->size());
        EXPECT_EQ(filled[i].color, rows[i]->item()->mesh()->color());
    }
    EXPECT_GT(filled[0].at.y, filled[4].at.y) << "stacked downward";
    panel.removeItems(); // the rows' objects go before their controllers
    Frames(1);
}

TEST_F(TimingSchedulerTest, TheOptionsButtonCyclesItsIconsAndReportsAfterTheSwitch) {
    auto& panel = NewPanel();
    // Two icons give the indices 0 and 1, starting at 0. Setting them also brings up the option
    // button, which a new panel keeps hidden.
    panel.setOptionsIcon({Icon("switch_on"), Icon("repeat")});
    kplIGui3dButtonProController* options = panel.titleBar()->buttonOption();
    ASSERT_TRUE(options->item()->isActive());
    EXPECT_EQ(OffsetOf("switch_on"), Offset(options));

    std::vector<int> reported;
    // The handler reads the index during the callback. Starting from 0, three taps give 1, 0, 1; a
    // report made before the switch would give 0, 1, 0.
    panel.onOptionsButtonClickedCallback() +=
        [&](kplIGui3dTimingSchedulerProController* p) { reported.push_back(p->optionsSelected()); };
    const engine::Vector2 shown[] = {OffsetOf("repeat"), OffsetOf("switch_on"), OffsetOf("repeat")};
    for (int tap = 0; tap < 3; ++tap) {
        Click(*options->item());
        EXPECT_EQ(shown[tap], Offset(options)) << tap;
    }
    EXPECT_EQ((std::vector<int>{1, 0, 1}), reported);

    // out of range: icon 0 shown and 0 stored
    struct Case {
        int index, stored;
    } cases[] = {{5, 0}, {1, 1}, {-2, 0}, {2, 0}};
    // The taps leave index 1, so the fall to 0 for 5 is visible. The valid 1 in between moves the
    // index off 0 again, so that -2 has something to reset. The last case, 2, is the first index
    // past the two icons.
    for (const Case& c : cases) {
        panel.set_optionsSelected(c.index);
        EXPECT_EQ(c.stored, panel.optionsSelected()) << c.index;
        EXPECT_EQ(c.stored == 0 ? OffsetOf("switch_on") : OffsetOf("repeat"), Offset(options)) << c.index;
    }
}

TEST_F(TimingSchedulerTest, OptionsBeforeAnyIconStoreZeroAndEmptyIconListsChangeNothing) {
    auto& panel = NewPanel();
    // With no icons there is no valid index, so 3 is stored as 0, just as an index past the end
    // is.
    panel.set_optionsSelected(3);
    EXPECT_EQ(0, panel.optionsSelected());
    panel.setOptionsIcon({});
    EXPECT_FALSE(panel.titleBar()->buttonOption()->item()->isActive());
    panel.addItem(nullptr); // only lays out
    EXPECT_TRUE(panel.GetItems().empty());
}

TEST_F(TimingSchedulerTest, OptionBarAndCommandIconsTakeTheirLooks) {
    auto& panel = NewPanel();
    kplIGui3dTitleBarProController* bar = panel.titleBar();
    // Despite its name, setOptionIcon dresses the right button, the one that starts with the add
    // icon. The cycling option button is set through setOptionsIcon.
    panel.setOptionIcon(Icon("play"));
    EXPECT_EQ(OffsetOf("play"), Offset(bar->buttonRight()));
    EXPECT_EQ(engine::Color::white(), bar->buttonRight()->item()->mesh()->color());
    panel.setCommandIcon(Icon("stop"));
    EXPECT_TRUE(bar->buttonCommand()->item()->isActive());
    EXPECT_EQ(OffsetOf("stop"), Offset(bar->buttonCommand()));

    int adds = 0, commands = 0;
    panel.onOptionBarButtonClickedCallback() += [&](kplIGui3dTimingSchedulerProController*) { ++adds; };
    panel.onCommandsButtonClickedCallback() += [&](kplIGui3dTimingSchedulerProController*) { ++commands; };
    // pressed: the selected look; released: the normal one, and the click still reported
    const long f = static_cast<long>(world->time().frameCount) + 1;
    // The press is scripted for the next frame and the release two frames later. At frame count 10
    // the press falls on 11 and the release on 13: Frames(1) stops at 11 with the button held, and
    // Frames(3) runs on to 14, past the release.
    Script(std::to_string(f) + " mouse down 0 " + Px(*bar->buttonRight()->item()) + "\n" + std::to_string(f + 2) +
           " mouse up 0 " + Px(*bar->buttonRight()->item()) + "\n");
    Frames(1);
    // Both looks use the same cell, so the offset could not show the change; texture and colour
    // do.
    EXPECT_EQ(Skin().iconsSelected()->texture(), bar->buttonRight()->item()->mesh()->texture());
    EXPECT_EQ(engine::Color::red(), bar->buttonRight()->item()->mesh()->color());
    Frames(3);
    EXPECT_EQ(Skin().icons()->texture(), bar->buttonRight()->item()->mesh()->texture());
    EXPECT_EQ(1, adds);
    Click(*bar->buttonCommand()->item());
    EXPECT_EQ(1, commands);
}

TEST_F(TimingSchedulerTest, FadingReachesTitleBarAndListButNotTheDays) {
    auto& panel = NewPanel();
    panel.item()->set_transparency(0.6f);
    EXPECT_FLOAT_EQ(0.6f, panel.titleBar()->item()->transparency());
    EXPECT_FLOAT_EQ(0.6f, panel.list()->item()->transparency());
    // The days strip stays at 0, so code that fades the panel must not count on the strip
    // following it.
    EXPECT_FLOAT_EQ(0, panel.days()->item()->transparency());
}

TEST_F(TimingSchedulerTest, DestroyingThePanelDestroysItsRows) {
    auto& panel = NewPanel();
    // The row is never taken out by removeItem, so only the panel's own destruction can remove it.
    // The lookup waits one frame for that to finish.
    panel.addItem(Row("kept-row"));
    panel.item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_EQ(nullptr, engine::SceneObject::Find("kept-row"));
}
