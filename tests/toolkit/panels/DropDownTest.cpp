// The drop-down field on a started GUI system whose shared list is the real bordered
// list with the real rows: the clamped choice and its event, clearing, the text's place
// and what stays without a choice, the widest text, the icon, the arrow's look through
// presses, releases, the open list and a screen turn, a row chosen by a tap, and a field
// destroyed while its list is open.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dDropDownItemPro.h"
#include "toolkit/panels/kplGui3dDropDownPro.h"

#include <cmath>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

class DropDownTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // the panels' own list and rows make the shared list, no stand-ins
        kplGui3dPanels::InstallCreators();
        Start(0, false, true);
    }
    kplGui3dDropDownProController& NewField(int items, float x = -0.4f, float y = 0.5f) {
        auto& d = Make<kplGui3dDropDownPro>("field");
        Place(*d.item(), x, y, 0.8f, 0.1f);
        for (int i = 0; i < items; ++i) d.AddItem("Choice " + std::to_string(i));
        d.Update();
        return d;
    }
    // An input script line at `offset` frames from now.
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    static kplIGui3dListProController& SharedList() { return *F().m_dropdownList.get(); }
    static bool ListOpen() { return SharedList().item()->isActive(); }
    static engine::Color ArrowColor(kplGui3dDropDownProController& d) { return d.Arrow()->item()->mesh()->color(); }
    void ExpectArrowResting(kplGui3dDropDownProController& d) {
        EXPECT_FALSE(d.arrowLit());
        EXPECT_EQ(Skin().textColor(), ArrowColor(d));
        EXPECT_EQ(Skin().icons()->texture(), d.Arrow()->item()->mesh()->texture());
    }
    void ExpectArrowLit(kplGui3dDropDownProController& d) {
        EXPECT_TRUE(d.arrowLit());
        EXPECT_EQ(Skin().tavSelectionColor(), ArrowColor(d));
        // the white sheet, so the selection colour shows (the selected sheet is black)
        EXPECT_EQ(Skin().icons()->texture(), d.Arrow()->item()->mesh()->texture());
    }
};

} // namespace

TEST_F(DropDownTest, TheChoiceIsClampedAndAnUnchangedChoiceRaisesNothing) {
    auto& d = NewField(3);
    std::vector<int> events;
    d.onSelectionChangedCallback() += [&](kplIGui3dDropDownProController* s) { events.push_back(s->selectedItem()); };
    struct Case {
        int set, expected;
        bool raised;
    } cases[] = {{7, 2, true}, {2, 2, false}, {-3, -1, true}, {-1, -1, false}, {1, 1, true}, {1, 1, false}};
    for (const Case& c : cases) {
        const std::size_t before = events.size();
        d.set_selectedItem(c.set);
        EXPECT_EQ(c.expected, d.selectedItem()) << c.set;
        EXPECT_EQ(c.raised, events.size() == before + 1) << c.set;
    }
    EXPECT_EQ("Choice 1", d.GetItem(1).name);
    EXPECT_EQ("", d.GetItem(3).name); // outside the items: an empty one
    EXPECT_EQ(nullptr, d.GetItem(-1).texture);

    auto& empty = NewField(0, -0.4f, 0.2f);
    int raised = 0;
    empty.onSelectionChangedCallback() += [&](kplIGui3dDropDownProController*) { ++raised; };
    empty.set_selectedItem(0);
    EXPECT_EQ(-1, empty.selectedItem());
    EXPECT_EQ(0, raised);
}

TEST_F(DropDownTest, TheDisplayShowsTheChoiceAndClearingKeepsOrDropsTheText) {
    for (bool keepText : {true, false}) {
        auto& d = NewField(3);
        d.set_keepText(keepText);
        EXPECT_EQ("...", d.text()->text());
        d.set_selectedItem(1);
        EXPECT_EQ("...", d.text()->text()); // the display waits for Update
        d.Update();
        EXPECT_EQ("Choice 1", d.text()->text());
        EXPECT_EQ(Skin().textColor(), d.text()->color());

        int raised = 0;
        d.onSelectionChangedCallback() += [&](kplIGui3dDropDownProController*) { ++raised; };
        d.ClearAllItems();
        EXPECT_EQ(0, raised);
        EXPECT_EQ(-1, d.selectedItem());
        EXPECT_EQ(0, d.countItems());
        EXPECT_FLOAT_EQ(0, d.maxTextLength());
        EXPECT_EQ("Choice 1", d.text()->text());
        d.Update();
        EXPECT_EQ(keepText ? "Choice 1" : "...", d.text()->text()) << keepText;
        d.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(DropDownTest, TheTextStartsAfterTheIconSquareOrAQuarterOfItAndEndsAtTheArrow) {
    auto& d = NewField(1);
    const float w = 0.8f, h = 0.1f;
    // the room the text is cut to: from its start to the arrow, or to the field's end
    // while the arrow is hidden
    auto room = [&d] { return d.text()->overflowScale().x * (d.text()->containerSize().x - d.text()->offset().x); };
    EXPECT_NEAR(h, d.text()->offset().x, 1e-6);
    EXPECT_NEAR(w - 2 * h, room(), 1e-6);
    d.set_keepIcon(false);
    d.Update();
    EXPECT_NEAR(0.25f * h, d.text()->offset().x, 1e-6);
    EXPECT_NEAR(w - 1.25f * h, room(), 1e-6);
    d.Arrow()->item()->set_isActive(false);
    d.Update();
    EXPECT_NEAR(w - 0.25f * h, room(), 1e-6);
    d.Arrow()->item()->set_isActive(true);
    d.Update();
    // the icon square and the arrow at the two ends
    EXPECT_NEAR(h, d.icon()->item()->size().x, 1e-6);
    EXPECT_NEAR(h, d.Arrow()->item()->size().y, 1e-6);
    EXPECT_NEAR(w - h, d.Arrow()->item()->transform()->localPosition().x, 1e-6);
    EXPECT_FLOAT_EQ(-0.002f, d.zHeight());
}

// A centred text stands on the middle of the room between its start and the arrow (the
// field's end while the arrow is hidden), with or without the icon square, and is cut to
// that room; turned off it starts at its inset again.
TEST_F(DropDownTest, ACentredTextStandsOnTheMiddleOfItsRoom) {
    auto& d = NewField(1);
    d.set_selectedItem(0);
    const float w = 0.8f, h = 0.1f;
    struct Case {
        bool keepIcon, arrow;
        float start, end;
    } cases[] = {{true, true, h, w - h}, {false, true, 0.25f * h, w - h}, {false, false, 0.25f * h, w}};
    d.set_centreText(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "icon " << c.keepIcon << " arrow " << c.arrow);
        d.set_keepIcon(c.keepIcon);
        d.Arrow()->item()->set_isActive(c.arrow);
        d.Update();
        kplIGui3dMeshText& t = *d.text();
        EXPECT_EQ(engine::TextAnchor::MiddleCenter, t.anchor());
        // the anchor's point: the container's middle moved by the offset
        EXPECT_NEAR(0.5f * (c.start + c.end), 0.5f * t.containerSize().x + t.offset().x, 1e-6);
        EXPECT_NEAR(c.end - c.start, t.overflowScale().x * (t.containerSize().x - std::fabs(t.offset().x)), 1e-6);
    }
    d.Arrow()->item()->set_isActive(true);
    d.set_centreText(false);
    EXPECT_EQ(engine::TextAnchor::MiddleLeft, d.text()->anchor());
    EXPECT_NEAR(0.25f * h, d.text()->offset().x, 1e-6);
}

TEST_F(DropDownTest, AChosenNameTooWideIsDrawnSmallerThenCutAndNeverRunsUnderTheArrow) {
    // A narrow field: a short name at the owner's size, a longer one smaller, one too long
    // even at the app's small size cut letter by letter; each drawn between the field's start and
    // its arrow. The owner's size stays the field's: the list's rows and the measure of
    // the widest name take it, and a short name gets it back.
    auto& d = Make<kplGui3dDropDownPro>("narrow");
    Place(*d.item(), -0.2f, 0.5f, 0.4f, 0.1f);
    const float given = 0.05f;
    d.text()->set_fontSize(given);
    for (const char* name : {"Beds", "Beds valve", "Beds valve of the west lawn and the long hedge"}) d.AddItem(name);
    struct Case {
        int item;
        bool smaller, cut;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {0, false, false}};
    const float arrowLeft = d.Arrow()->item()->transform()->position().x;
    const float start = d.item()->transform()->position().x + 0.1f; // after the icon square
    const float row = kplGui3dPanelParts::RowHeight();
    const float smallest =
        std::min(given, kplGui3dPanelParts::FontSize({row, row}, kplIGui3dAppUtility::EFontSize::small, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        d.set_selectedItem(c.item);
        d.Update();
        kplIGui3dMeshText& text = *d.text();
        EXPECT_EQ(c.smaller, text.fontSize() < given * 0.999f) << text.fontSize();
        EXPECT_GE(text.fontSize(), smallest * 0.999f);
        // cut only at the smallest size
        if (c.cut) {
            EXPECT_FLOAT_EQ(smallest, text.fontSize());
        }
        const std::string shown = text.OverflowText();
        EXPECT_EQ(c.cut, shown != d.GetItem(c.item).name) << shown;
        if (c.cut) {
            // cut letter by letter: what stays is a start of the name, then "..."
            ASSERT_GT(shown.size(), 3u);
            EXPECT_EQ("...", shown.substr(shown.size() - 3)) << shown;
            const std::string& name = d.GetItem(c.item).name;
            const std::string kept = shown.substr(0, shown.size() - 3);
            EXPECT_EQ(0u, name.rfind(kept, 0)) << shown;
        }
        // the drawn box between the text's start and the arrow (within the glyphs' side
        // bearing, a few hundredths of the field's height)
        const engine::Bounds box = text.textBounds();
        EXPECT_GE(box.min().x, start - 1e-4f) << shown;
        EXPECT_LE(box.max().x, arrowLeft + 0.03f * 0.1f) << shown;
        EXPECT_LE(box.size().x, arrowLeft - start + 1e-4f) << shown;
        EXPECT_FLOAT_EQ(given, d.textSize());
    }
    // a size the owner sets later is followed
    d.text()->set_fontSize(0.03f);
    d.Update();
    EXPECT_FLOAT_EQ(0.03f, d.text()->fontSize());
    d.text()->set_fontSize(given);
    d.set_selectedItem(1);
    d.Update();
    const float drawn = d.text()->fontSize();
    Script(At(1, "click " + Px(*d.item())));
    Frames(3);
    ASSERT_TRUE(ListOpen());
    // the rows take the owner's size, here a little smaller, all alike, for the longest
    // name would not fit the view at it
    const float listFont = SharedList().children().front()->text()->fontSize();
    EXPECT_LT(listFont, given);
    EXPECT_GT(listFont, 0.8f * given);
    for (auto* listRow : SharedList().children()) EXPECT_FLOAT_EQ(listFont, listRow->text()->fontSize());
    EXPECT_FLOAT_EQ(drawn, d.text()->fontSize());
}

TEST_F(DropDownTest, TheWidestTextOnlyGrowsAndIsMeasuredInTheFieldsFont) {
    auto& d = NewField(0);
    d.AddItem("Short");
    const float shortWidth = d.maxTextLength();
    EXPECT_GT(shortWidth, 0);
    d.AddItem("A much longer name");
    const float longWidth = d.maxTextLength();
    EXPECT_GT(longWidth, shortWidth);
    d.AddItem("Tiny");
    EXPECT_FLOAT_EQ(longWidth, d.maxTextLength());
    // measuring leaves the shown text as it was
    EXPECT_EQ("...", d.text()->text());
    EXPECT_FALSE(d.text()->overflow());
}

TEST_F(DropDownTest, AnItemWithoutATextureHidesTheIconAndOneWithATextureShowsIt) {
    auto& d = NewField(0);
    const auto atlas = Skin().icons();
    const engine::Vector4 cell = atlas->Get("arrow_down");
    d.AddItem("Picture", engine::Color(1, 0, 0, 1), atlas->texture(), cell);
    d.AddItem("Plain");
    d.set_selectedItem(0);
    d.Update();
    kplIGui3dItem* icon = d.icon()->item();
    EXPECT_TRUE(icon->isActive());
    EXPECT_EQ(atlas->texture(), icon->mesh()->texture());
    EXPECT_EQ(engine::Color(1, 0, 0, 1), icon->mesh()->color());
    EXPECT_EQ(engine::Color(1, 0, 0, 1), d.text()->color());
    d.set_selectedItem(1);
    d.Update();
    EXPECT_TRUE(d.keepIcon());
    EXPECT_FALSE(icon->isActive());
}

TEST_F(DropDownTest, TheArrowLightsWhilePressedAndReturnsWhenNoListOpens) {
    auto& empty = NewField(0);
    auto& full = NewField(3, -0.4f, 0.1f);
    ExpectArrowResting(empty);

    // no items: lit while pressed, back at the release, no list
    Script(At(1, "mouse down 0 " + Px(*empty.item())) + At(2, "mouse up 0 " + Px(*empty.item())));
    Frames(1);
    ExpectArrowLit(empty);
    Frames(2);
    ExpectArrowResting(empty);
    EXPECT_FALSE(ListOpen());

    // items, but the press ends away from the field: back at the release
    Script(At(1, "mouse down 0 " + Px(*full.item())) + At(2, "mouse move " + Px(Vector3{0, -0.7f, 0})) +
           At(3, "mouse up 0 " + Px(Vector3{0, -0.7f, 0})));
    Frames(2);
    ExpectArrowLit(full);
    Frames(2);
    ExpectArrowResting(full);
    EXPECT_FALSE(ListOpen());
}

TEST_F(DropDownTest, ATappedRowIsChosenAndTheListClosesWithItsRows) {
    auto& d = NewField(3);
    std::vector<int> events;
    d.onSelectionChangedCallback() += [&](kplIGui3dDropDownProController* s) { events.push_back(s->selectedItem()); };
    Script(At(1, "click " + Px(*d.item())));
    Frames(3);
    ASSERT_TRUE(ListOpen());
    ExpectArrowLit(d);
    const auto rows = SharedList().children();
    ASSERT_EQ(3u, rows.size());
    std::vector<engine::Handle<engine::SceneObject>> rowObjects;
    for (auto* r : rows) rowObjects.emplace_back(r->item()->gameObject());
    // the rows stand on the panels' row widget
    auto* row = dynamic_cast<kplGui3dDropDownItemProController*>(rows[2]);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("Choice 2", row->text()->text());

    Script(At(1, "click " + Px(*rows[2]->item())));
    Frames(4);
    EXPECT_EQ((std::vector<int>{2}), events);
    EXPECT_EQ(2, d.selectedItem());
    EXPECT_EQ("Choice 2", d.text()->text()); // Update ran
    EXPECT_FALSE(ListOpen());
    ExpectArrowResting(d);
    for (const auto& o : rowObjects) EXPECT_FALSE(o) << "a row outlived the list";
}

// A field on a scaled tile, or one lower than its text, opens rows at the field's own text
// size (the rows are not scaled) that grow to hold its names: each whole and inside its
// row, descenders included (a text stands on its line's middle, which its glyphs do not
// fill evenly).
TEST_F(DropDownTest, OnAScaledTileTheRowsDrawTheNamesWholeInsideTheirRows) {
    const std::vector<std::string> names = {"Welcome", "Good night everyone", "Front door", "Quay, jetty"};
    struct Case {
        float scale, height;
    } cases[] = {{0.5f, 0.1f}, {1.0f, 0.05f}, {1.5f, 0.04f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        auto& d = Make<kplGui3dDropDownPro>("field");
        Place(*d.item(), -0.4f, 0.5f, 0.4f, c.height);
        d.item()->transform()->set_localScale({c.scale, c.scale, 1});
        for (const auto& n : names) d.AddItem(n);
        d.Update();
        Script(At(1, "click " + Px(*d.item())));
        Frames(3);
        ASSERT_TRUE(ListOpen());
        const auto rows = SharedList().children();
        ASSERT_EQ(names.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* text = dynamic_cast<kplGui3dMeshText*>(rows[i]->text());
            ASSERT_NE(nullptr, text);
            EXPECT_EQ(names[i], text->shownText()) << "cut";
            const engine::Bounds t = text->textBounds();
            const engine::Bounds r = rows[i]->item()->bounds();
            EXPECT_GE(t.min().x, r.min().x - 1e-4f) << names[i];
            EXPECT_LE(t.max().x, r.max().x + 1e-4f) << names[i];
            EXPECT_GE(t.min().y, r.min().y - 1e-4f) << names[i];
            EXPECT_LE(t.max().y, r.max().y + 1e-4f) << names[i];
            // the field's text size, not the size its tile draws it at
            const float em = 10 * kpl::Stage::Gui::System::mainCamera()->pixelSize().y;
            EXPECT_NEAR(std::max(d.textSize(), em), text->fontSize() * std::fabs(text->transform()->lossyScale().y),
                        1e-4f);
        }
        System::HideDropDown();
        d.item()->gameObject()->Destroy();
        Frames(1);
    }
}

// The rows take the field's own size and height, however small, while its names draw at
// a legible em (12 screen pixels here); only a smaller size is raised, to 10 pixels.
TEST_F(DropDownTest, TheRowsTakeTheFieldsSizeAndHeightDownToALegibleEm) {
    const float px = kpl::Stage::Gui::System::mainCamera()->pixelSize().y;
    for (const float pixels : {12.0f, 6.0f}) {
        SCOPED_TRACE(pixels);
        auto& d = Make<kplGui3dDropDownPro>("small");
        Place(*d.item(), -0.4f, 0.5f, 0.6f, 2 * pixels * px);
        d.text()->set_fontSize(pixels * px);
        for (const char* n : {"On", "Off"}) d.AddItem(n);
        d.Update();
        Script(At(1, "click " + Px(*d.item())));
        Frames(3);
        ASSERT_TRUE(ListOpen());
        const auto rows = SharedList().children();
        ASSERT_EQ(2u, rows.size());
        for (kplIGui3dBaseController* row : rows) {
            EXPECT_NEAR(std::max(pixels, 10.0f), row->text()->fontSize() / px, 0.01f);
            if (pixels >= 10) {
                EXPECT_NEAR(2 * pixels * px, row->item()->size().y, 1e-5f) << "the field's height";
            }
        }
        kpl::Stage::Gui::System::HideDropDown();
        d.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(DropDownTest, AScreenTurnWhileOpenClosesTheListAndRestoresTheArrow) {
    auto& d = NewField(3);
    Script(At(1, "click " + Px(*d.item())));
    Frames(3);
    ASSERT_TRUE(ListOpen());
    Turn(1920, 1080);
    EXPECT_FALSE(ListOpen());
    ExpectArrowResting(d);
}

TEST_F(DropDownTest, AFieldDestroyedWhileItsListIsOpenClosesItAndLaterClosesAreClean) {
    auto& d = NewField(3);
    Script(At(1, "click " + Px(*d.item())));
    Frames(3);
    ASSERT_TRUE(ListOpen());
    const std::string rowPixel = Px(*SharedList().children()[1]->item());
    d.item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_FALSE(ListOpen());
    // the close action is run again by a later close; a tap where a row was finds none
    System::HideDropDown();
    Script(At(1, "click " + rowPixel));
    Frames(3);
    EXPECT_FALSE(ListOpen());

    // a second field opens the list as usual
    auto& other = NewField(2, -0.4f, 0.2f);
    Script(At(1, "click " + Px(*other.item())));
    Frames(3);
    EXPECT_TRUE(ListOpen());
    System::HideDropDown();
    ExpectArrowResting(other);
}

TEST_F(DropDownTest, LayerAndTransparencyReachTheParts) {
    auto& d = NewField(1);
    d.item()->set_layer(System::overlayLayerID());
    EXPECT_EQ(System::overlayLayerID(), d.text()->gameObject()->layer());
    EXPECT_EQ(System::overlayLayerID(), d.icon()->item()->layer());
    EXPECT_EQ(System::overlayLayerID(), d.Arrow()->item()->layer());
    d.item()->set_transparency(0.4f);
    EXPECT_FLOAT_EQ(0.4f, d.text()->transparency());
    EXPECT_FLOAT_EQ(0.4f, d.icon()->item()->transparency());
    EXPECT_FLOAT_EQ(0.4f, d.Arrow()->item()->transparency());
}

// The open list draws every row in its style's look, the current choice too: names in
// their entry's colour, and in the TavClassic look faces alternating from
// tavBackgroundColorB.
TEST_F(DropDownTest, TheOpenListDrawsTheCurrentChoiceAsItsOtherRows) {
    using Style = kplGui3dDropDownProControllerEVisualItemsStyle;
    for (const Style style : {Style::Normal, Style::TavClassic, Style::Auto}) {
        SCOPED_TRACE(static_cast<int>(style));
        auto& d = NewField(3);
        d.set_eVisualItemsStyle(style);
        d.set_selectedItem(1);
        d.Update();
        Script(At(1, "click " + Px(*d.item())));
        Frames(3);
        ASSERT_TRUE(ListOpen());
        const auto rows = SharedList().children();
        ASSERT_EQ(3u, rows.size());
        auto face = [](kplIGui3dBaseController* r) { return r->item()->mesh()->color(); };
        for (kplIGui3dBaseController* row : rows) EXPECT_EQ(Skin().textColor(), row->text()->color());
        if (style == Style::TavClassic) {
            EXPECT_EQ(Skin().tavBackgroundColorB(), face(rows[0]));
            EXPECT_EQ(Skin().tavBackgroundColorA(), face(rows[1]));
            EXPECT_EQ(Skin().tavBackgroundColorB(), face(rows[2]));
        } else {
            EXPECT_EQ(face(rows[0]), face(rows[1]));
        }
        System::HideDropDown();
        Frames(2);
        d.item()->gameObject()->set_active(false);
    }
}
