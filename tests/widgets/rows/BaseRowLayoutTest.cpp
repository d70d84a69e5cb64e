// The base row's structure and layout on a started GUI system with the real skin and the
// app's sizes: the parts it builds, the row, icon and summary styles, the bars, the label
// region, the option icons beside the row, a resize by the owner, and the hidden and
// disabled looks.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/render/Mesh.h"
#include "services/vnUtility.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "widgets/rows/kplGui3dTavRowPro.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Tolerance for positions and sizes computed in float. Checks with no arithmetic behind them
// compare exactly, and the separator and the click region use wider limits of their own.
constexpr float kEps = 1e-5f;

// Fixture for one laid-out row per case. H is the unit most expected sizes are built from, so the
// checks hold for whatever row height the app's sizes give.
class BaseRowLayoutTest : public WidgetsTest {
protected:
    // H is read again on every call, after the panels have started. Table-driven tests also call
    // this themselves, following TearDown, to give the next case a fresh system.
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        H = RowH();
    }
    // The style, place and label go in before Update, so the first layout already sees all of
    // them. A test that changes a flag afterwards calls Update again unless it checks that the
    // setter acts at once.
    kplGui3dTavRowProController& NewRow(EStyle style = EStyle::RowStyle, float w = 1.2f) {
        auto& row = Make<kplGui3dTavRowPro>("row");
        row.item()->set_eVisualStyle(style);
        Place(*row.item(), -0.6f, 0.5f, w, H);
        row.set_label("Kitchen light");
        row.Update();
        return row;
    }
    static Vector3 Local(const kplGui3dMesh* m) { return m->gameObject()->transform().localPosition(); }
    // A null object counts as inactive, so a false result alone does not prove that the part
    // exists; tests that need it assert the pointer first.
    static bool Active(const engine::SceneObject* o) { return o && o->active(); }
    // The selected colour is the same for every icon while the tint can vary, which lets a test
    // tell which of the two ends up on the option's background and which on its image.
    static IconModel Icon(EEditMode mode, engine::Color32 tint = {255, 255, 255, 255}) {
        IconModel icon;
        icon.set_editMode(mode);
        icon.set_IconTextureColor(tint);
        icon.set_IconSelectedTextureColor({200, 30, 30, 255});
        return icon;
    }
    // The separator's drawn vertices in the row's local coordinates.
    static std::vector<Vector3> SeparatorPoints(const kplGui3dTavRowProController& row) {
        // Goes from the chart's own space to world space and then into the row's, so the expected
        // values do not depend on where Place put the row. The result is empty if the mesh has no
        // vertices.
        std::vector<Vector3> out;
        const kplGui3dMeshChart* lines = row.lines();
        const engine::Matrix4x4 toWorld = lines->transform()->localToWorldMatrix();
        for (const Vector3& v : lines->mesh()->vertices())
            out.push_back(row.item()->transform()->InverseTransformPoint(toWorld.MultiplyPoint3x4(v)));
        return out;
    }
    // Row height; 0 until SetUp has run.
    float H = 0;
};

} // namespace

// Looks at the row straight after Make, with no Update, so these are the values it starts with
// before any layout.
TEST_F(BaseRowLayoutTest, OnAwakeBuildsThePartsUnderTheRowItem) {
    auto& row = Make<kplGui3dTavRowPro>("row");
    const kplIGui3dSkinPro& skin = Skin();
    EXPECT_EQ("test", row.label());
    EXPECT_FLOAT_EQ(-0.007f, row.zHeight());
    EXPECT_FLOAT_EQ(50, row.PercentualAreaRegion());
    EXPECT_TRUE(row.isHide());
    EXPECT_FALSE(row.enableLongDown());
    EXPECT_TRUE(row.item()->isGesturable());
    EXPECT_EQ(skin.tavBackgroundColorB(), row.item()->mesh()->color());
    EXPECT_EQ(skin.tavBackgroundTexture(), row.item()->mesh()->texture());
    EXPECT_EQ(engine::Color32(skin.itemBackgroundColor()), row.backgroundColor());

    struct Part {
        const char* name;
        const kplGui3dMesh* mesh;
        engine::Color color;
    };
    // The clock takes the skin's icon colour with its alpha replaced by one half; the other three
    // parts use their skin colour unchanged.
    engine::Color timer = skin.tavDefaultIconColor();
    timer.a = 0.5f;
    // Reading the accessors here is what creates the four parts, so the table also checks that a
    // part made on request starts inactive.
    const Part parts[] = {{"_feedbackBar", row.feedbackBar(), skin.tavFeedbackColor()},
                          {"_confirmActionBar", row.confirmActionBar(), skin.tavConfirmActionColor()},
                          {"_arrowSubMenu", row.arrowSubMenu(), skin.textColor()},
                          {"_timerIcon", row.timerIcon(), timer}};
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(nullptr, p.mesh);
        EXPECT_EQ(p.name, p.mesh->gameObject()->name());
        EXPECT_EQ(row.item()->transform(), p.mesh->gameObject()->transform().parent());
        EXPECT_EQ(Vector3(0, 0, -0.007f), Local(p.mesh));
        EXPECT_FALSE(Active(p.mesh->gameObject())) << "starts hidden";
        EXPECT_EQ(p.color, p.mesh->color());
    }
    EXPECT_EQ(skin.tavTimerTexture(), row.timerIcon()->texture());
    EXPECT_EQ("_textItem", row.textItem()->gameObject()->name());
    EXPECT_EQ(engine::TextAnchor::MiddleLeft, row.textItem()->anchor());
    EXPECT_EQ(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak, row.textItem()->eOverflow());
    EXPECT_EQ("_lines", row.lines()->gameObject()->name());
    // Both parts exist by now, because the table asked for them; existing is not the same as being
    // shown.
    EXPECT_FALSE(row.isTimed());
    EXPECT_FALSE(row.isFeedbackBarVisible());
}

// Checks one full row layout first, then which setters leave the label's place alone, and last
// which of the owner's label settings survive a layout.
TEST_F(BaseRowLayoutTest, RowStylePlacesLabelBarsArrowTimerAndSeparator) {
    auto& row = NewRow();
    row.set_isArrowSubMenuVisible(true);
    row.set_isTimed(true);
    row.set_isFeedbackBarVisible(true);
    row.Update();
    // The margin M is the label's left offset and also the side of the arrow and clock squares.
    // For a row height of 0.2 it is 0.08, and the font size is 0.06.
    const float W = 1.2f, M = 0.4f * H;
    const float font = 0.3f * H;

    kplGui3dMeshText* label = row.textItem();
    EXPECT_NEAR(M, label->offset().x, kEps) << "timed or not, the label starts at the margin";
    EXPECT_NEAR(font, label->fontSize(), kEps);
    EXPECT_EQ(Vector3(W, H, 0), label->containerSize());
    EXPECT_EQ(engine::FontStyle::Normal, label->fontStyle());

    EXPECT_EQ(Vector3(0.005f, H, 0), row.feedbackBar()->size());
    EXPECT_EQ(Vector3(0.005f, H, 0), row.confirmActionBar()->size());
    // The confirm bar starts one bar width to the right of the feedback bar, so the two stand side
    // by side when both are shown.
    EXPECT_NEAR(Local(row.feedbackBar()).x + 0.005f, Local(row.confirmActionBar()).x, kEps);

    // the arrow and the clock are squares of the margin: the arrow at the row's left edge
    // in its middle, the clock in the bottom-left corner
    EXPECT_TRUE(row.isArrowSubMenuVisible());
    EXPECT_EQ(Vector3(M, M, 0), row.arrowSubMenu()->size());
    // the chevron half its square
    EXPECT_EQ(Vector3(0.5f, 0.5f, 0), row.arrowSubMenu()->scale());
    EXPECT_NEAR(0, Local(row.arrowSubMenu()).x, kEps);
    // Local y runs down from the row's top edge as negative values. With H 0.2 and M 0.08 the
    // arrow's top is at -0.06 and its bottom at -0.14, which leaves 0.06 free above and below.
    EXPECT_NEAR(-(H - M) / 2, Local(row.arrowSubMenu()).y, kEps);
    EXPECT_TRUE(row.isTimed());
    EXPECT_EQ(Vector3(M, M, 0), row.timerIcon()->size());
    EXPECT_EQ(Vector3(0.6f, 0.6f, 0), row.timerIcon()->scale());
    EXPECT_NEAR(0, Local(row.timerIcon()).x, kEps);
    // With the same numbers the clock's top is at -0.12, so its bottom meets the row's lower edge
    // at -0.2.
    EXPECT_NEAR(-(H - M), Local(row.timerIcon()).y, kEps);
    // The layout moves the clock in z; before any layout it stands at -0.007 like the other parts.
    EXPECT_NEAR(-0.008f, Local(row.timerIcon()).z, kEps);
    // the label keeps its place with the clock shown or hidden
    row.set_isTimed(false);
    EXPECT_NEAR(M, label->offset().x, kEps);
    row.set_isTimed(true);
    EXPECT_NEAR(M, label->offset().x, kEps);
    row.set_isArrowSubMenuVisible(false);
    EXPECT_NEAR(M, label->offset().x, kEps);
    EXPECT_EQ(Vector3(M, M, 0), row.timerIcon()->size());
    EXPECT_NEAR(-(H - M), Local(row.timerIcon()).y, kEps);
    row.set_isArrowSubMenuVisible(true);

    const std::vector<Vector3> points = SeparatorPoints(row);
    // Must stop the test here, since the next line reads the first point.
    ASSERT_FALSE(points.empty());
    float minX = points[0].x, maxX = points[0].x;
    for (const Vector3& p : points) {
        // The limit of 0.01 leaves room for the thickness of the drawn line, whose vertices need
        // not lie exactly on the edge.
        EXPECT_NEAR(-H, p.y, 0.01f) << "the separator runs along the bottom edge";
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(0, minX, 0.01f);
    EXPECT_NEAR(W, maxX, 0.01f);

    // the owner's own offset and font size: kept with ignoreTextOffset and customFont only
    label->set_offset({0.1f, 0, 0});
    label->set_fontSize(0.05f);
    row.set_boldText(true);
    // With neither flag set, this layout overwrites the 0.1 offset and the 0.05 font size with the
    // margin and the computed size.
    row.Update();
    EXPECT_NEAR(M, label->offset().x, kEps);
    EXPECT_NEAR(font, label->fontSize(), kEps);
    EXPECT_EQ(engine::FontStyle::Bold, label->fontStyle());
    // Both values have to be set again, because the layout above has just replaced them.
    label->set_offset({0.1f, 0, 0});
    label->set_fontSize(0.05f);
    row.set_ignoreTextOffset(true);
    row.set_customFont(true);
    row.Update();
    EXPECT_NEAR(0.1f, label->offset().x, kEps);
    EXPECT_NEAR(0.05f, label->fontSize(), kEps);
    // The arrow's side comes from the label's actual offset, here 0.1, and not from the margin M.
    EXPECT_EQ(Vector3(0.1f, 0.1f, 0), row.arrowSubMenu()->size()) << "the arrow follows the offset";
}

// These styles still keep their options and position them; they only leave them inactive.
TEST_F(BaseRowLayoutTest, IconAndSummaryStylesShowNoLabelArrowOrOptions) {
    for (EStyle style : {EStyle::IconStyle, EStyle::SummaryStyle}) {
        SCOPED_TRACE(ToString(style));
        auto& row = NewRow(style, 0.6f);
        row.SetOptions({Icon(EEditMode::Favorites)});
        row.set_isArrowSubMenuVisible(true);
        row.Update();
        EXPECT_FALSE(row.isArrowSubMenuVisible()) << "the arrow setter acts in row style only";
        EXPECT_FALSE(Active(row.textItem()->gameObject()));
        EXPECT_FALSE(Active(row.lines()->gameObject()));
        ASSERT_EQ(1u, row.options().size());
        EXPECT_FALSE(row.options()[0]->item()->isActive());
        // Even while inactive the option waits at the row's right edge, x = 0.6 for a row 0.6
        // wide.
        EXPECT_NEAR(0.6f, row.options()[0]->item()->transform()->localPosition().x, kEps);
        // In icon style the feedback bar spans the whole width; in summary style it is a strip of
        // 0.01, twice the 0.005 of row style.
        const float barWidth = style == EStyle::IconStyle ? 0.6f : 0.01f;
        EXPECT_NEAR(barWidth, row.feedbackBar()->size().x, kEps);
        // Each pass needs a fresh system. Ending on SetUp keeps the calls paired, as the test
        // framework runs TearDown once more after the body.
        TearDown();
        SetUp();
    }
}

// A required field has no part of its own: the setter shows or hides the feedback bar and
// recolours it, at once and without an Update.
TEST_F(BaseRowLayoutTest, RequiredFieldUsesTheFeedbackBarInRed) {
    auto& row = NewRow();
    const engine::Color feedback = Skin().tavFeedbackColor();
    struct Step {
        bool set;
        bool shown;
        engine::Color color;
    };
    // false restores the skin's colour, also when the bar was not red before
    const Step steps[] = {{false, false, feedback}, {true, true, {1, 0, 0, 1}}, {false, false, feedback}};
    // All steps run on the same row, so the last one starts from the red bar left by the second.
    for (const Step& s : steps) {
        row.set_isRequiredField(s.set);
        EXPECT_EQ(s.shown, row.isRequiredField());
        EXPECT_EQ(s.shown, row.isFeedbackBarVisible());
        EXPECT_EQ(s.color, row.feedbackBar()->color());
    }
}

TEST_F(BaseRowLayoutTest, OverflowScaleShrinksTheLabelAndTheClickRegion) {
    auto& row = NewRow();
    row.set_overflowScale({0.6f, 1, 0});
    // The region is the x scale as a percentage: 0.6 gives 60, replacing the 50 a new row starts
    // with. The limit is wider because the value is a hundred times larger.
    EXPECT_NEAR(60, row.PercentualAreaRegion(), 1e-3f);
    EXPECT_EQ(Vector3(0.6f, 1, 0), row.textItem()->overflowScale());
}

// Follows two options from their icon models to their place, size and colours, then through a
// resize.
TEST_F(BaseRowLayoutTest, OptionsLieRightOfTheRowAndCarryTheirEditMode) {
    auto& row = NewRow();
    const float W = 1.2f;
    row.SetOptions({Icon(EEditMode::Favorites, {10, 20, 30, 255})});
    // A second call appends to the options; it does not replace the first one's icon.
    row.SetOptions({Icon(EEditMode::Timer)});
    const auto options = row.options();
    ASSERT_EQ(2u, options.size());
    EXPECT_EQ(static_cast<int>(EEditMode::Favorites), options[0]->ID());
    EXPECT_EQ(static_cast<int>(EEditMode::Timer), options[1]->ID());
    for (std::size_t i = 0; i < options.size(); ++i) {
        kplIGui3dItem* item = options[i]->item();
        EXPECT_EQ(row.item()->transform(), item->transform()->parent());
        EXPECT_TRUE(item->isActive());
        // Option i starts i row heights past the row's right edge: with W 1.2 and H 0.2 the two
        // stand at 1.2 and 1.4, outside the row until it slides left.
        EXPECT_NEAR(W + H * static_cast<float>(i), item->transform()->localPosition().x, kEps);
        EXPECT_NEAR(-0.001f, item->transform()->localPosition().z, kEps);
        EXPECT_EQ(Vector3(H, H, 0), item->size());
        EXPECT_EQ(row.item()->layer(), item->layer());
        EXPECT_EQ(vnUtility::CalculateScale({H, H, 0}, 0.75f), options[i]->imageScale());
        // The icon's selected colour goes to the option's background mesh; its normal tint goes to
        // the image, checked below for the first option.
        EXPECT_EQ(engine::Color(engine::Color32{200, 30, 30, 255}), item->mesh()->color());
        EXPECT_TRUE(options[i]->letterBox());
    }
    EXPECT_EQ(engine::Color(engine::Color32{10, 20, 30, 255}), options[0]->imageColor());

    // a resize by the owning list lays the row out at once
    row.item()->set_size({1.5f, H, 0});
    // Set through the item alone, with no Update call: the options move to the new right edge and
    // the label's container widens with them.
    EXPECT_NEAR(1.5f, options[0]->item()->transform()->localPosition().x, kEps);
    EXPECT_NEAR(1.5f + H, options[1]->item()->transform()->localPosition().x, kEps);
    EXPECT_EQ(Vector3(1.5f, H, 0), row.textItem()->containerSize());
}

TEST_F(BaseRowLayoutTest, AnUnfilledImageSlotAddsNoOptionAndLogs) {
    auto& row = NewRow();
    // Empties the factory's image slot. This has to come before SetOptions, which is where the
    // option images are created.
    vnFactory::InstallCreateImage({});
    tavtest::LogCapture log;
    row.SetOptions({Icon(EEditMode::Favorites), Icon(EEditMode::Timer)});
    // An option whose image cannot be made is left out altogether, so the list never holds a null
    // entry for it.
    EXPECT_TRUE(row.options().empty());
    EXPECT_TRUE(log.Contains("CreateImage"));
}

// Runs all four combinations of the two flags. Disabling sets half transparency and stops
// interaction, hiding turns the label fully transparent, and only both together switch the
// renderers off.
TEST_F(BaseRowLayoutTest, HiddenAndDisabledLooks) {
    struct Case {
        bool hide, disable;
        float label; // the label's transparency
        float parts; // the bars', arrow's, timer icon's and separator's
        bool drawn;  // renderers on
        bool interactive;
    };
    const Case cases[] = {
        {false, false, 0, 0, true, true},
        {false, true, 0.5f, 0.5f, true, false},
        {true, false, 1, 0, false, true},
        {true, true, 1, 0.5f, false, false}, // a hidden row never shows its label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("hide ") + (c.hide ? "on" : "off") + ", disable " + (c.disable ? "on" : "off"));
        auto& row = NewRow();
        row.set_isConfirmActionBarVisible(true);
        // An unusual value set before the layout, so any write to the confirm bar by the hide or
        // disable code would show up below.
        row.confirmActionBar()->set_transparency(0.25f);
        row.set_IsHide(c.hide);
        row.set_IsDisable(c.disable);
        // The two setters only store their flags; the label changes when Update runs.
        EXPECT_FLOAT_EQ(0, row.textItem()->transparency()) << "shows at the next layout";
        row.Update();
        EXPECT_FLOAT_EQ(c.label, row.textItem()->transparency());
        // These parts are first asked for here, after the layout, so they must pick up the row's
        // current look as they are made.
        for (const kplGui3dMesh* part : {row.feedbackBar(), row.arrowSubMenu(), row.timerIcon()}) {
            EXPECT_FLOAT_EQ(c.parts, part->transparency()) << part->gameObject()->name();
            // This flag tells whether the renderer is off and is separate from the transparency
            // value: the last case has it set at a transparency of 0.5.
            EXPECT_EQ(!c.drawn, part->isTrasparent()) << part->gameObject()->name();
        }
        EXPECT_FLOAT_EQ(c.parts, row.lines()->transparency());
        EXPECT_EQ(!c.drawn, row.item()->mesh()->isTrasparent());
        EXPECT_EQ(c.interactive, row.item()->isInteractive());
        EXPECT_FLOAT_EQ(0.25f, row.confirmActionBar()->transparency()) << "the confirm bar keeps its look";
        EXPECT_FALSE(row.confirmActionBar()->isTrasparent());
        TearDown();
        SetUp();
    }
}

// Setting the layer or transparency on the item is enough to reach the parts and options; no
// Update follows.
TEST_F(BaseRowLayoutTest, LayerAndTransparencyReachEveryPartAndOption) {
    auto& row = NewRow();
    row.SetOptions({Icon(EEditMode::Favorites)});
    row.item()->set_layer(5);
    row.item()->set_transparency(0.3f);
    // The bars, arrow and clock are created by these calls, after the setters, so a part made late
    // has to take the item's layer and transparency as well.
    const std::vector<engine::SceneObject*> parts{
        row.textItem()->gameObject(),     row.feedbackBar()->gameObject(), row.confirmActionBar()->gameObject(),
        row.arrowSubMenu()->gameObject(), row.timerIcon()->gameObject(),   row.lines()->gameObject()};
    for (engine::SceneObject* o : parts) EXPECT_EQ(5, o->layer()) << o->name();
    EXPECT_EQ(5, row.options()[0]->item()->layer());
    EXPECT_FLOAT_EQ(0.3f, row.textItem()->transparency());
    // The confirm bar is included here: it follows the item's transparency although the disabled
    // look leaves it alone.
    for (const kplGui3dMesh* m : {row.feedbackBar(), row.confirmActionBar(), row.arrowSubMenu(), row.timerIcon()})
        EXPECT_FLOAT_EQ(0.3f, m->transparency()) << m->gameObject()->name();
    EXPECT_FLOAT_EQ(0.3f, row.lines()->transparency());
    EXPECT_FLOAT_EQ(0.3f, row.options()[0]->item()->transparency());
}

// The bars, the arrow and the timer icon are made when first shown or asked for; a part
// made after the layout stands and looks as one made before it, in each style.
TEST_F(BaseRowLayoutTest, PartsMadeLateMatchPartsMadeEarly) {
    for (EStyle style : {EStyle::RowStyle, EStyle::IconStyle, EStyle::SummaryStyle}) {
        SCOPED_TRACE(ToString(style));
        // Calling this creates the parts, so the moment of the call, before or after the layout,
        // is what separates the early row from the late one. The fixed order lets the two lists be
        // compared by index.
        auto parts = [](const kplGui3dTavRowProController& row) {
            return std::vector<kplGui3dMesh*>{row.feedbackBar(), row.confirmActionBar(), row.arrowSubMenu(),
                                              row.timerIcon()};
        };
        // Disabling the row and using layer 5 give the parts a look and layer other than those
        // they start with, so a late part that missed them would differ.
        auto lay_out = [&](kplGui3dTavRowProController& row) {
            row.item()->set_eVisualStyle(style);
            Place(*row.item(), -0.6f, 0.5f, 1.2f, H);
            row.set_label("Kitchen light");
            row.set_IsDisable(true);
            row.item()->set_layer(5);
            row.Update();
        };
        auto& early = Make<kplGui3dTavRowPro>("early");
        const std::vector<kplGui3dMesh*> made = parts(early);
        lay_out(early);

        auto& late = Make<kplGui3dTavRowPro>("late");
        lay_out(late);
        std::vector<std::string> children;
        const engine::Transform* t = late.item()->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i)->sceneObject().name());
        // The child names are collected before any accessor is called on this row; asking for a
        // part first would create it and defeat the check.
        for (const char* name : {"_feedbackBar", "_confirmActionBar", "_arrowSubMenu", "_timerIcon"})
            EXPECT_EQ(children.end(), std::find(children.begin(), children.end(), name)) << name << " made unasked";
        // Asked while neither part exists yet: a missing part has to read as not shown.
        EXPECT_FALSE(late.isTimed());
        EXPECT_FALSE(late.isFeedbackBarVisible());

        const std::vector<kplGui3dMesh*> asked = parts(late);
        for (std::size_t i = 0; i < made.size(); ++i) {
            ASSERT_NE(nullptr, asked[i]);
            SCOPED_TRACE(asked[i]->gameObject()->name());
            EXPECT_EQ(made[i]->gameObject()->name(), asked[i]->gameObject()->name());
            EXPECT_EQ(made[i]->size(), asked[i]->size());
            EXPECT_EQ(made[i]->scale(), asked[i]->scale());
            EXPECT_EQ(Local(made[i]), Local(asked[i]));
            EXPECT_EQ(made[i]->texture(), asked[i]->texture());
            EXPECT_EQ(made[i]->color(), asked[i]->color());
            EXPECT_FLOAT_EQ(made[i]->transparency(), asked[i]->transparency());
            EXPECT_EQ(made[i]->isTrasparent(), asked[i]->isTrasparent());
            EXPECT_EQ(5, asked[i]->gameObject()->layer());
            EXPECT_FALSE(Active(asked[i]->gameObject()));
        }
        // shown late, the timer icon stands where the layout put the early one
        early.set_isTimed(true);
        // A third row is needed because the late one already has its clock; here set_isTimed
        // itself has to create the icon and put it in place.
        auto& shown = Make<kplGui3dTavRowPro>("shown");
        lay_out(shown);
        shown.set_isTimed(true);
        EXPECT_TRUE(shown.isTimed());
        EXPECT_EQ(Local(early.timerIcon()), Local(shown.timerIcon()));
        TearDown();
        SetUp();
    }
}

// The overflow scale is the share of the row the label's text may take (its owner has
// taken the label's margin and its controls off it; a quarter margin stays clear before
// them): a label that fits that share stays on one line, a longer one wraps, and a share
// of the whole row still ends at its edge.
TEST_F(BaseRowLayoutTest, ALabelThatFitsItsShareOfTheRowStaysOnOneLine) {
    auto& row = NewRow(EStyle::RowStyle, 1.2f);
    row.set_label("Living room programme");
    row.Update();
    kplGui3dMeshText& label = *row.textItem();
    // W is the row's width, O the label's left offset and L the width of the text on one line.
    const float W = row.item()->size().x, O = label.offset().x;
    const float L = label.MeasureText("Living room programme").x;
    // These two make sure the cases mean something: there is a margin to reserve, and the text
    // fits the row on one line when nothing else takes space.
    ASSERT_GT(O, 0);
    ASSERT_LT(L + O, W);
    struct Case {
        const char* what;
        float share;
        bool oneLine;
    };
    // The first share reduces to (L + O/4 + 0.01 H) / W. With W 1.2, L 0.6, O 0.08 and H 0.2 that
    // is 0.622 / 1.2, about 0.518, just enough; the second is 0.54 / 1.2 = 0.45, too narrow for
    // the text.
    const Case cases[] = {
        // as a row gives it: the row less the margin and a control that leaves the text its
        // width and the quarter margin kept clear before the control
        {"just wider than the text", 1 - (O + (W - O - L - O / 4 - 0.01f * H)) / W, true},
        {"a tenth short of the text", 0.9f * L / W, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row.set_overflowScale({c.share, 1, 0});
        // A line break in the overflow text is the sign of wrapping. The new scale takes effect
        // without an Update.
        EXPECT_EQ(c.oneLine, label.OverflowText().find('\n') == std::string::npos) << label.OverflowText();
    }

    // the whole row as the share: the text still breaks before the row's edge
    row.set_label("Living room programme Living room programme");
    row.set_overflowScale({1, 1, 0});
    EXPECT_NE(std::string::npos, label.OverflowText().find('\n'));
    // Measures the first line only. The label begins at O, so the room up to the row's edge is W -
    // O even when the share is the full width.
    EXPECT_LE(label.MeasureText(label.OverflowText().substr(0, label.OverflowText().find('\n'))).x, W - O + kEps);
}
