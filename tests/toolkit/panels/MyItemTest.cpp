// The sample row on a started GUI system with the panels and the real skin: its parts'
// layout, the drop-down's entries from the skin's two icon sets, a look that presses do
// not change, the feedback bar shown by a choice, the drop-down's list look switched by
// each click on it, and a clean destruction.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/MyItem.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;
using Style = kplGui3dDropDownProControllerEVisualItemsStyle;

namespace {

// Each test starts with a laid-out row of 1.5 x 0.15 whose top-left corner is at (-0.75, 0.5); the
// positions used below follow from these numbers.
class MyItemTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        row = &Make<MyItem>("row");
        row->set_label("Tav Row");
        Place(*row->item(), -0.75f, 0.5f, 1.5f, 0.15f);
        row->Update();
    }
    // Script lines carry absolute frame numbers, so the offset is added to the current frame: at
    // frame 12, an offset of 1 gives a line starting with 13. The closing line break lets several
    // results be joined into one script.
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    // Plays the click in the next frame and runs on long enough for its effects to be there on
    // return.
    void Click(const kplIGui3dItem& item) {
        Script(At(1, "click " + Px(item)));
        Frames(3);
    }
    // A list that does not exist counts as closed, so the pointer is tested before it is followed.
    static bool ListOpen() { return F().m_dropdownList.get() && F().m_dropdownList->item()->isActive(); }

    // Not owned by the fixture: the row goes with its scene object, and the pointer must not be
    // used once that is destroyed.
    MyItemController* row = nullptr;
};

} // namespace

// The bar keeps a fixed width of 0.005 and takes the row's full height. The drop-down takes half
// the width and 0.9 of the height, and its margin of 0.05 of the height is used on both axes.
TEST_F(MyItemTest, TheBarAndTheDropDownFollowTheRowsSize) {
    struct Case {
        float w, h;
    } cases[] = {{1.5f, 0.15f}, {1, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        row->item()->set_size({c.w, c.h, 0}); // a size change lays the row out
        EXPECT_NEAR(0.005f, row->feedbackBar()->size().x, 1e-6f);
        EXPECT_NEAR(c.h, row->feedbackBar()->size().y, 1e-6f);
        const kplIGui3dItem* field = row->dropdown()->item();
        EXPECT_NEAR(0.5f * c.w, field->size().x, 1e-6f);
        EXPECT_NEAR(0.9f * c.h, field->size().y, 1e-6f);
        const Vector3 p = field->transform()->localPosition();
        // For the 1 x 0.4 row the margin is 0.02: the field starts at x = 0.48, is 0.5 wide and
        // ends at 0.98, so the same 0.02 remains on the right. Its height of 0.36 leaves 0.02
        // above and below.
        EXPECT_NEAR(0.5f * c.w - 0.05f * c.h, p.x, 1e-6f);
        EXPECT_NEAR(-0.05f * c.h, p.y, 1e-6f);
    }
    // Going back to the first size must give the first layout again, here as plain numbers: the
    // margin is 0.0075, so x = 0.75 - 0.0075 = 0.7425.
    row->item()->set_size({1.5f, 0.15f, 0});
    const Vector3 p = row->dropdown()->item()->transform()->localPosition();
    EXPECT_NEAR(0.7425f, p.x, 1e-6f);
    EXPECT_NEAR(-0.0075f, p.y, 1e-6f);
    EXPECT_NEAR(0.75f, row->dropdown()->item()->size().x, 1e-6f);
    EXPECT_NEAR(0.135f, row->dropdown()->item()->size().y, 1e-6f);
    // the label on the left, the parts in front of the button, on its layer
    EXPECT_EQ(engine::TextAnchor::MiddleLeft, row->text()->anchor());
    EXPECT_NEAR(0.01f, row->text()->offset().x, 1e-6f);
    EXPECT_EQ("Tav Row", row->label());
    EXPECT_LT(row->zHeight(), row->button().zHeight());
    // Set on the row's item only; the parts have to follow without an Update.
    row->item()->set_layer(System::overlayLayerID());
    EXPECT_EQ(System::overlayLayerID(), row->feedbackBar()->gameObject()->layer());
    EXPECT_EQ(System::overlayLayerID(), row->dropdown()->item()->layer());
}

// The list is one fixed entry, the skin's icons, the app's icons and one more fixed entry. With 3
// and 2 icons that makes 7 entries: icons at 1 to 3, app icons at 4 and 5, the last at 6.
TEST_F(MyItemTest, TheDropDownListsBothIconSetsBetweenTheFirstAndTheLastEntry) {
    const kplIGui3dDropDownProController& d = *row->dropdown();
    const auto& icons = Skin().iconsNames();
    const auto& app = Skin().tavIconsNames();
    // These stop the test on an empty set, as front() and back() on an empty vector are undefined.
    ASSERT_FALSE(icons.empty());
    ASSERT_FALSE(app.empty());
    ASSERT_EQ(static_cast<int>(icons.size() + app.size() + 2), d.countItems());
    EXPECT_EQ("...", d.GetItem(0).name);
    EXPECT_EQ(engine::Color::gray(), d.GetItem(0).color);
    EXPECT_EQ(nullptr, d.GetItem(0).texture);
    const auto last = d.GetItem(d.countItems() - 1);
    EXPECT_EQ("dravio building automation system", last.name);
    EXPECT_EQ(engine::Color::white(), last.color);
    // each set in the skin's order, with its atlas' texture and cell
    const auto first = d.GetItem(1);
    EXPECT_EQ(icons.front(), first.name);
    EXPECT_EQ(Skin().icons()->texture(), first.texture);
    EXPECT_EQ(Skin().icons()->Get(icons.front()), first.textureTransform);
    const auto firstApp = d.GetItem(static_cast<int>(icons.size()) + 1);
    EXPECT_EQ(app.front(), firstApp.name);
    EXPECT_EQ(Skin().tavIcons()->texture(), firstApp.texture);
    EXPECT_EQ(Skin().tavIcons()->Get(app.front()), firstApp.textureTransform);
    EXPECT_EQ(app.back(), d.GetItem(d.countItems() - 2).name);
    // the drop-down's face in the skin's background colour
    EXPECT_EQ(Skin().backgroundColor(), row->dropdown()->item()->mesh()->color());
}

// Replays the random draws to tell which colours the row kept and which it changed. This works
// only while building a row makes one draw per icon entry, in list order; another draw from the
// same generator in between would shift all later ones.
TEST_F(MyItemTest, EntryColoursAreRandomAndMovedOnlyWhereTheyWouldNotReadOnTheList) {
    kplMathUtility::SetRandomSeed(7);
    // The fixture's row took its colours before the seed was set, so a new row is needed.
    MyItemController& fresh = Make<MyItem>("fresh");
    const kplIGui3dDropDownProController& d = *fresh.dropdown();
    // A colour has to read on each of these three faces, so the poorest contrast among them
    // decides.
    const std::vector<engine::Color> faces = {Skin().backgroundColor(), Skin().tavBackgroundColorA(),
                                              Skin().tavBackgroundColorB()};
    // Blends a translucent colour over the face, since contrast is a matter of what is seen: 1.0
    // at alpha 0.5 over 0.2 gives 0.2 + 0.8 * 0.5 = 0.6.
    const auto drawnOn = [](const engine::Color& c, const engine::Color& face) {
        return engine::Color(face.r + (c.r - face.r) * c.a, face.g + (c.g - face.g) * c.a,
                             face.b + (c.b - face.b) * c.a, 1);
    };
    // the same draws again: each entry's colour is its draw, or that draw moved to read
    kplMathUtility::SetRandomSeed(7);
    int kept = 0, moved = 0;
    // The first and last entries have fixed colours and are left out; drawing for them here would
    // put the replay out of step.
    for (int i = 1; i < d.countItems() - 1; ++i) {
        SCOPED_TRACE(d.GetItem(i).name);
        const engine::Color drawn = kplMathUtility::CreateRandomColor(false);
        const engine::Color c = d.GetItem(i).color;
        // 21 is the highest contrast ratio there is, black on white, so the minimum can start from
        // it.
        float poorest = 21;
        for (const engine::Color& face : faces)
            poorest = std::min(poorest, kplContrast::Ratio(drawnOn(drawn, face), face));
        if (poorest >= kplContrast::kText) {
            EXPECT_EQ(drawn, c);
            ++kept;
            continue;
        }
        ++moved;
        // A moved colour is opaque, which is why its ratio below needs no blending.
        EXPECT_EQ(1, c.a);
        float least = 21;
        for (const engine::Color& face : faces) least = std::min(least, kplContrast::Ratio(c, face));
        // The poorest contrast has to land in a narrow band: at the limit, less a little for
        // rounding, and under 0.2 above it.
        EXPECT_GE(least, kplContrast::kText - 1e-3f);
        EXPECT_LT(least, kplContrast::kText + 0.2f) << "moved no further than it takes";
    }
    // Both kinds must occur with this seed, or one of the two branches above would go unchecked.
    EXPECT_GT(kept, 0);
    EXPECT_GT(moved, 0);
}

TEST_F(MyItemTest, PressingTheRowKeepsItsLook) {
    kplIGui3dMesh* face = row->item()->mesh();
    const engine::Color color = face->color();
    const auto texture = face->texture();
    const engine::Color text = row->text()->color();
    // The row's lower-left corner is (-0.75, 0.35), so the spot is (-0.55, 0.425): halfway up and
    // 0.2 from the left, well short of the drop-down at 0.7425.
    const Vector3 spot = row->item()->bounds().min() + Vector3{0.2f, 0.075f, 0}; // left of the drop-down
    // Press and release are scripted apart, so that the look can be checked while the button is
    // held.
    Script(At(1, "mouse down 0 " + Px(spot)));
    Frames(2);
    EXPECT_EQ(color, face->color());
    EXPECT_EQ(texture, face->texture());
    Script(At(1, "mouse up 0 " + Px(spot)));
    Frames(2);
    row->button().set_disable(true);
    row->Update();
    EXPECT_EQ(color, face->color());
    EXPECT_EQ(texture, face->texture());
    EXPECT_EQ(text, row->text()->color());
}

// Selecting an entry in code is enough to show the bar; no click is needed. Hiding lasts until the
// next choice, and layouts do not undo it.
TEST_F(MyItemTest, AChoiceShowsTheFeedbackBarAgainAfterItWasHidden) {
    EXPECT_FALSE(row->isFeedbackBarVisible());
    row->dropdown()->set_selectedItem(2);
    EXPECT_TRUE(row->isFeedbackBarVisible());
    EXPECT_EQ(Skin().warningColor(), row->feedbackBar()->color());
    row->set_isFeedbackBarVisible(false);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    row->Update(); // a layout leaves it hidden
    EXPECT_FALSE(row->isFeedbackBarVisible());
    // Another entry than before, so the selection really changes.
    row->dropdown()->set_selectedItem(3);
    EXPECT_TRUE(row->isFeedbackBarVisible());
}

// TavClassic turns into Normal, and every other look tried here turns into TavClassic. The look
// stays with the drop-down when its list closes, so each click goes on from the one before.
TEST_F(MyItemTest, EachClickOnTheDropDownSwitchesItsListLook) {
    kplIGui3dDropDownProController& d = *row->dropdown();
    // the field's own look to begin with; each click then opens the list and switches it
    ASSERT_EQ(Style::Normal, d.eVisualItemsStyle());
    for (Style expected : {Style::TavClassic, Style::Normal, Style::TavClassic}) {
        Click(*d.item());
        EXPECT_TRUE(ListOpen());
        EXPECT_EQ(expected, d.eVisualItemsStyle());
        // Closed before the next round, so that ListOpen reports the opening by the next click and
        // not a list left over.
        System::HideDropDown();
        Frames(1);
    }
    // any other look becomes TavClassic
    d.set_eVisualItemsStyle(Style::Auto);
    Click(*d.item());
    EXPECT_EQ(Style::TavClassic, d.eVisualItemsStyle());
    System::HideDropDown();
}

TEST_F(MyItemTest, DestroyingTheRowTakesItsParts) {
    // Handles turn false when their object is gone, where a plain pointer would dangle. They are
    // taken before the destruction because the row cannot be asked for its parts afterwards.
    engine::Handle<engine::SceneObject> bar(row->feedbackBar()->gameObject());
    engine::Handle<engine::SceneObject> field(row->dropdown()->item()->gameObject());
    row->item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(field);
}
