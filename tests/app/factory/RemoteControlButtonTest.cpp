// The remote-control panel's source button and key grid, made by the widget factory:
// the button's width from its content, its second icon on press, release and click, and
// the grid's cells, counts and layout.
#include "tests/app/factory/RemoteControlTestSupport.h"

#include "tests/support/testing/MonoFont.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/remote/kplGui3dTavRemoteControlButtonProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonMatrixProController.h"

#include <gtest/gtest.h>

using namespace remote_test;

namespace {

// A tiny picture of one colour. Each call makes a new texture object, so the tests can tell two
// pictures apart by pointer, and the red value only makes them differ to the eye. The pixels are
// set first and handed over by Apply() at the end.
std::shared_ptr<engine::Texture2D> Plain(float r) {
    auto t = engine::Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, {r, 0.5f, 0.2f, 1});
    t->Apply();
    return t;
}

// The fixture owns the font in mono and lends a raw pointer to each button's text mesh. As a
// member it lives until after TearDown(), so it outlasts the work the widgets do during the test.
class RemoteControlButtonTest : public RemoteTest {
protected:
    void SetUp() override {
        RemoteTest::SetUp();
        mono = tavtest::MonoFont();
        // A fatal failure in SetUp() makes gtest skip the test body, so NewButton() never lends
        // out a null font.
        ASSERT_TRUE(mono) << "DejaVu Sans Mono (fonts-dejavu-core) is needed";
    }
    // A factory-made button, one unit high, with the fixed-advance font.
    kplGui3dTavRemoteControlButtonProController& NewButton() {
        auto* b =
            dynamic_cast<kplGui3dTavRemoteControlButtonProController*>(vnFactory::CreateRemoteControlButton().get());
        EXPECT_NE(b, nullptr);
        dynamic_cast<kplGui3dMeshText*>(b->text())->textMesh()->set_font(mono.get());
        // With a height of 1 the square icon is also 1 wide, which is why the width formulas below
        // use H as the icon's share. The width of 3 is a starting value that Update() replaces in
        // the width test.
        b->item()->set_size({3, 1, 0});
        return *b;
    }
    std::unique_ptr<engine::Font> mono;
};

// The width is the larger of the content's width and the minimum. Text adds a margin of 0.05, and
// an icon adds the height H. With neither text nor margin the icon is centred in whatever width
// results.
TEST_F(RemoteControlButtonTest, WidthFollowsTextIconAndMinimum) {
    struct Case {
        const char* text;
        bool icon;
        float minWidth;
    };
    const Case cases[] = {
        {"Living room", true, 0}, {"TV", true, 4},     {"", true, 0},
        {"", true, 2.5f},         {"Radio", false, 0}, {"Radio", false, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.icon ? " with icon" : " without icon") + ", min " +
                     std::to_string(c.minWidth));
        // A new button for each case, so that no width, anchor or offset left by the previous case
        // can make the next one pass.
        auto& b = NewButton();
        b.text()->set_text(c.text);
        b.icon()->set_image(c.icon ? Plain(0.9f) : nullptr);
        b.set_minWidth(c.minWidth);
        // The setters come first and Update() last, since size, anchor and icon place are read
        // straight afterwards.
        b.Update();
        const float H = 1;
        // The text is measured by the button's own text object, so the expected width follows the
        // font in use instead of a fixed number.
        const float T = b.text()->MeasureText(c.text).x;
        const engine::Vector3 size = b.item()->size();
        EXPECT_FLOAT_EQ(size.y, H);
        const engine::Vector3 iconAt = b.icon()->item()->transform()->localPosition();
        if (std::string(c.text).empty()) {
            // No 0.05 margin here. When the minimum of 2.5 decides the width, the icon's left edge
            // stands at (2.5 - 1) / 2 = 0.75.
            const float width = std::max(H + T, c.minWidth);
            EXPECT_NEAR(size.x, width, 1e-4f);
            EXPECT_NEAR(iconAt.x, (width - H) / 2, 1e-4f); // the icon centred
        } else if (c.icon) {
            EXPECT_NEAR(size.x, std::max(H + T + 0.05f, c.minWidth), 1e-4f);
            EXPECT_EQ(b.text()->anchor(), engine::TextAnchor::MiddleLeft); // the text starts at H
            EXPECT_FLOAT_EQ(b.text()->offset().x, H);
            EXPECT_FLOAT_EQ(iconAt.x, 0);
        } else {
            // Without a picture the text has the whole button: it is centred, has no offset, and H
            // does not enter the width. The icon's colour is clear, so the empty picture is not
            // seen.
            EXPECT_NEAR(size.x, std::max(T + 0.05f, c.minWidth), 1e-4f);
            EXPECT_EQ(b.text()->anchor(), engine::TextAnchor::MiddleCenter);
            EXPECT_FLOAT_EQ(b.text()->offset().x, 0);
            EXPECT_EQ(b.icon()->imageColor(), engine::Color::clear());
        }
    }
    auto& fresh = NewButton();
    EXPECT_FLOAT_EQ(fresh.zHeight(), -0.003f);
    EXPECT_EQ(fresh.ID(), -1);
}

// In pulse mode the second look lasts as long as the press. The release must bring back all four
// properties of the first look: picture, colour, texture offset and texture size. Each of them
// differs from the second look's value, so one that is forgotten shows up.
TEST_F(RemoteControlButtonTest, PulseShowsTheSecondIconWhileHeldAndRestoresWhatTheOwnerSet) {
    auto& b = NewButton();
    b.text()->set_text("Sat");
    b.item()->transform()->set_position({-0.4f, 0.5f, 0});
    // the owner sets the first icon directly on the icon widget, as the panel does
    const auto first = Plain(0.1f), second = Plain(0.8f);
    b.icon()->set_image(first);
    b.icon()->set_imageColor({0.2f, 0.4f, 0.6f, 1});
    b.icon()->set_imageTextureOffset({0.25f, 0.5f, 0});
    b.icon()->set_imageTextureSize({0.25f, 0.125f, 0});
    b.set_icon2(second);
    // This colour is given in bytes while the icon reports floats, so 255 is expected back as 1
    // below.
    b.set_iconColor2({255, 0, 0, 255});
    b.set_iconTextureOffset2({0, 0, 0});
    b.set_iconTextureSize2({1, 1, 0});
    b.set_isPulse(true);
    b.Update();
    std::vector<std::string> events;
    b.onDownCallback() += [&](auto*) { events.push_back("down"); };
    b.onUpCallback() += [&](auto*) { events.push_back("up"); };
    b.onClickedCallback() += [&](auto*) { events.push_back("click"); };

    Frames(1);
    Script(At() + " mouse down 0 " + Px(*b.item()) + "\n");
    Frames(2);
    EXPECT_EQ(b.icon()->image(), second);
    EXPECT_EQ(b.icon()->imageColor(), engine::Color(1, 0, 0, 1));
    // The pointer leaves before the release: pixel 5 5 lies by the window's corner, far outside
    // the button. That is why the list of events ends with "up" and holds no "click", although the
    // first look still has to return.
    Script(At() + " mouse move 5 5\n" + At(2) + " mouse up 0 5 5\n");
    Frames(4);
    EXPECT_EQ(b.icon()->image(), first);
    EXPECT_EQ(b.icon()->imageColor(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(b.icon()->imageTextureOffset(), engine::Vector3(0.25f, 0.5f, 0));
    EXPECT_EQ(b.icon()->imageTextureSize(), engine::Vector3(0.25f, 0.125f, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

// Without pulse mode each click swaps the pictures, so three clicks end on the second one and
// leave switchState() true.
TEST_F(RemoteControlButtonTest, ClicksAlternateTheIconsAndTheReleaseComesFirst) {
    auto& b = NewButton();
    b.text()->set_text("Sat");
    b.item()->transform()->set_position({-0.4f, 0.5f, 0});
    const auto first = Plain(0.1f), second = Plain(0.8f);
    b.icon()->set_image(first);
    b.set_icon2(second);
    b.Update();
    std::vector<std::string> events;
    b.onUpCallback() += [&](auto*) { events.push_back("up"); };
    // The picture is read inside the callback, not after the tap. This pins the order: the swap is
    // already done when listeners hear of the click.
    b.onClickedCallback() +=
        [&](auto* s) { events.push_back(std::string("click ") + (s->icon()->image() == second ? "second" : "first")); };
    for (int i = 0; i < 3; ++i) Tap(b.item());
    EXPECT_EQ(events, (std::vector<std::string>{"up", "click second", "up", "click first", "up", "click second"}));
    EXPECT_TRUE(b.switchState());
}

// ---------------------------------------------------------------- the key grid

class RemoteKeyGridTest : public RemoteTest {
protected:
    kplIGui3dTavRemoteControlButtonMatrixProController& NewGrid() {
        auto* g = vnFactory::CreateButtonMatrixRemoteControl(kpl::Stage::Gui::System::transform(),
                                                             kpl::Stage::Gui::System::mainLayerID())
                      .get();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Item names in the order of the button list, which lets a test check numbering and order in
    // one comparison.
    static std::vector<std::string> Names(const kplIGui3dTavRemoteControlButtonMatrixProController& g) {
        std::vector<std::string> names;
        for (auto* b : g.buttons()) names.push_back(b->item()->name());
        return names;
    }
    // The end is left out: Range(0, 12) gives "0" to "11".
    static std::vector<std::string> Range(int from, int to) {
        std::vector<std::string> v;
        for (int i = from; i < to; ++i) v.push_back(std::to_string(i));
        return v;
    }
};

// Three columns and four rows: cell i stands in column i % 3 and row i / 3. In a grid of 3 by 4
// units each cell is one unit, so cell 11 is at column 2, row 3, which is (2, -3) because rows run
// downwards.
TEST_F(RemoteKeyGridTest, CellsAreNumberedRowByRowAndKeptWhenTheCountsStay) {
    auto& g = NewGrid();
    EXPECT_EQ(g.count(), 0);
    g.CreateMatrix(3, 4);
    EXPECT_EQ(Names(g), Range(0, 12));
    EXPECT_EQ(g.maxCount(), 4);
    g.item()->set_size({3, 4, 0});
    g.Update();
    auto at = [&](int i) { return g.GetButton(i)->item()->transform()->localPosition(); };
    EXPECT_EQ(at(2), engine::Vector3(2, 0, -0.002f));  // top right
    EXPECT_EQ(at(3), engine::Vector3(0, -1, -0.002f)); // second row, left
    EXPECT_EQ(at(11), engine::Vector3(2, -3, -0.002f));
    EXPECT_EQ(g.GetButton(-1), nullptr);
    EXPECT_EQ(g.GetButton(12), nullptr);

    // The same pointers and the ID of 42 show that a call with unchanged counts keeps the cells
    // themselves and does not build equal ones anew. Settings made on a key therefore survive.
    const auto before = g.buttons();
    g.GetButton(0)->set_ID(42);
    g.CreateMatrix(3, 4);
    EXPECT_EQ(g.buttons(), before);
    EXPECT_EQ(g.GetButton(0)->ID(), 42);
}

TEST_F(RemoteKeyGridTest, NewCountsDestroyOrAppendCells) {
    auto& g = NewGrid();
    g.CreateMatrix(3, 4);
    const auto before = g.buttons();
    g.CreateMatrix(2, 2);
    // Going from 12 cells to 4 keeps the first four objects in their order, even though cell 2 now
    // begins the second row instead of ending the first.
    EXPECT_EQ(g.buttons(), std::vector<kplIGui3dTavImageProController*>(before.begin(), before.begin() + 4));
    // The removed cells are looked at before another frame runs, while their destruction is only
    // requested and the old pointers can still be followed.
    for (std::size_t i = 4; i < 12; ++i) EXPECT_TRUE(before[i]->item()->gameObject()->isDestroyRequested()) << i;
    Frames(1);

    auto& h = NewGrid();
    h.CreateMatrix(3, 4);
    h.CreateMatrix(4, 4);
    EXPECT_EQ(Names(h), Range(0, 16));

    // One count of zero is enough to empty the grid, since 0 * 4 leaves no cells.
    h.CreateMatrix(0, 4);
    EXPECT_EQ(h.count(), 0);
    EXPECT_FLOAT_EQ(h.zHeight(), -0.002f);
}

TEST_F(RemoteKeyGridTest, CellsAreCentredSquaresAndBestFitKeepsTheProportion) {
    auto& g = NewGrid();
    g.CreateMatrix(3, 4);
    g.item()->set_size({6, 4, 0});
    g.Update();
    // A cell is 6 / 3 by 4 / 4, so 2 by 1. The square takes 0.9 of the shorter side, and as a
    // fraction of the cell that is 0.9 / 2 = 0.45 across and 0.9 down.
    for (auto* cell : g.buttons()) {
        EXPECT_EQ(cell->item()->size(), engine::Vector3(2, 1, 0));
        const engine::Vector3 s = cell->item()->mesh()->scale();
        EXPECT_NEAR(s.x, 0.45f, 1e-5f);
        EXPECT_NEAR(s.y, 0.9f, 1e-5f);
        EXPECT_NEAR(s.z, 0.9f, 1e-5f);
    }
    // The expected size is the box scaled by each count over maxCount(): 2 * 3 / 4 = 1.5 wide and
    // 1.6 * 4 / 4 = 1.6 high. The box's depth of 0.5 is not taken over.
    g.BestFit({2, 1.6f, 0.5f});
    EXPECT_NEAR(g.item()->size().x, 1.5f, 1e-5f);
    EXPECT_NEAR(g.item()->size().y, 1.6f, 1e-5f);
    EXPECT_FLOAT_EQ(g.item()->size().z, 0);

    // A grid without cells has no counts to scale by, so BestFit() must leave its size alone.
    auto& empty = NewGrid();
    empty.item()->set_size({0.7f, 0.3f, 0});
    empty.BestFit({2, 2, 0});
    EXPECT_EQ(empty.item()->size(), engine::Vector3(0.7f, 0.3f, 0));
}

} // namespace
