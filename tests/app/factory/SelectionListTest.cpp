// The selection list made by the widget factory: the size that gives its rows a height,
// the single choice and its reports (clicks on the rows' radio buttons), which fields can
// be edited for each kind of row and place, the rows' share of the height and their
// colours, and the reports of confirmed texts.
#include "tests/app/factory/EntryTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/entry/kplGui3dTavSelectionListProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowRadiusButtonProController.h"

#include <string>
#include <utility>
#include <vector>

using namespace entry_test;
using engine::Vector3;
using Kind = ESelectionRowItemType;
using Row = kplGui3dTavRowRadiusButtonProController;

namespace {

// Builds one factory-made list at a time and watches it from outside through its two events.
// NewList starts the scene on its first call, holds the controller reference in m_list and hooks
// both events, so reports gather in selections and texts in the order they are raised. RowOf,
// ClickRadio and Selected then reach the rows through the list's own rows(), so items must be
// added before a row is used. The recorders are not cleared along the way: expected counts run on
// from the start of a test.
class SelectionListTest : public EntryTest {
protected:
    // The desktop flag matters only on a test's first call, since m_started skips Begin
    // afterwards. A second call puts another list into the same running scene and replaces the
    // reference in m_list.
    kplGui3dTavSelectionListProController& NewList(bool desktop = true) {
        if (!m_started) Begin(desktop);
        m_started = true;
        m_list = vnFactory::CreateSelectionList();
        auto* list = dynamic_cast<kplGui3dTavSelectionListProController*>(m_list.get());
        list->onSelectionChange() += [this](kplIGui3dTavSelectionListProController* sender, int index) {
            selections.emplace_back(sender, index);
        };
        list->onTextChange() += [this](kplIGui3dTavSelectionListProController*, const std::string& text, int index) {
            // Row and text are joined by a blank, so "hall" confirmed in row 1 is recorded as "1
            // hall".
            texts.push_back(std::to_string(index) + " " + text);
        };
        return *list;
    }
    static Row& RowOf(const kplGui3dTavSelectionListProController& list, std::size_t i) {
        return *dynamic_cast<Row*>(list.rows().at(i));
    }
    void ClickRadio(const kplGui3dTavSelectionListProController& list, std::size_t i) {
        Tap(*RowOf(list, i).radius()->item());
    }
    // One letter per row in list order, x for chosen and o for not, so a single comparison proves
    // both which row is chosen and that no other is: "oxo" is the middle one of three.
    static std::string Selected(const kplGui3dTavSelectionListProController& list) {
        std::string marks;
        for (kplIGui3dTavRowRadiusButtonProController* row : list.rows()) marks += row->radiusValue() ? 'x' : 'o';
        return marks;
    }

    bool m_started = false;
    kplControllerRef<kplIGui3dTavSelectionListProController> m_list;
    std::vector<std::pair<kplIGui3dTavSelectionListProController*, int>> selections;
    std::vector<std::string> texts;
};

} // namespace

TEST_F(SelectionListTest, TheListSizeThatGivesEveryRowAHeight) {
    auto& list = NewList();
    list.item()->set_size({2, 1, 0});
    // Without rows there is nothing to multiply the row height by, and the answer is the unit
    // vector instead of a height of 0.
    EXPECT_EQ((Vector3{1, 1, 1}), list.baseItemSizeFromItemSize(0.2f)) << "no rows";
    for (const char* label : {"a", "b", "c"}) list.addItem(label, Kind::RadiusOnly, "");
    // Three rows of 0.2 need a height of 0.6. The width of 2 is taken over from the list, while
    // its present height of 1 plays no part.
    const Vector3 size = list.baseItemSizeFromItemSize(0.2f);
    EXPECT_FLOAT_EQ(2, size.x);
    EXPECT_NEAR(0.6f, size.y, 1e-6);
    EXPECT_FLOAT_EQ(0, size.z);
}

TEST_F(SelectionListTest, AClickSelectsThatRowAloneAndOnlyAChangeIsReported) {
    auto& list = NewList();
    for (const char* label : {"Living room", "Kitchen", "Garage"}) list.addItem(label, Kind::RadiusOnly, "");
    EXPECT_EQ("ooo", Selected(list));
    EXPECT_EQ("_radiusButton_Kitchen", RowOf(list, 1).item()->name());

    ClickRadio(list, 1);
    ASSERT_EQ(1u, selections.size());
    // The cast gives make_pair the interface pointer type held in selections; with the concrete
    // type it would be a different kind of pair.
    EXPECT_EQ(std::make_pair(static_cast<kplIGui3dTavSelectionListProController*>(&list), 1), selections[0]);
    EXPECT_EQ("oxo", Selected(list));
    EXPECT_EQ(Skin().radiusSelectedTexture(), RowOf(list, 1).radius()->item()->mesh()->texture());

    ClickRadio(list, 1);
    EXPECT_EQ(1u, selections.size()) << "the selected row again: nothing";
    EXPECT_EQ("oxo", Selected(list)) << "and it stays selected";

    ClickRadio(list, 0);
    // Moving the choice from row 1 to row 0 adds one report, for the row that gains it. The row
    // that loses it raises none, so the count is 2 and not 3.
    ASSERT_EQ(2u, selections.size());
    EXPECT_EQ(0, selections[1].second);
    EXPECT_EQ("xoo", Selected(list));
    EXPECT_EQ(Skin().radiusTexture(), RowOf(list, 1).radius()->item()->mesh()->texture());
}

TEST_F(SelectionListTest, WhichFieldsCanBeEditedForEachKindAndPlace) {
    auto& list = NewList();
    list.addItem("Living room", Kind::RadiusOnly, "");
    list.addItem("Other", Kind::RadiusAndInput, "Garage");
    list.addItem("Note", Kind::InputOnly, "first floor");

    // kinds: the parts shown and the starting text
    EXPECT_FALSE(RowOf(list, 0).inputEnabled());
    EXPECT_TRUE(RowOf(list, 0).radiusEnabled());
    EXPECT_TRUE(RowOf(list, 1).inputEnabled());
    EXPECT_TRUE(RowOf(list, 1).radiusEnabled());
    EXPECT_EQ("Garage", RowOf(list, 1).textValue());
    EXPECT_TRUE(RowOf(list, 2).inputEnabled());
    EXPECT_FALSE(RowOf(list, 2).radiusEnabled());
    EXPECT_EQ("first floor", RowOf(list, 2).textValue());

    // a field beside a radio button is editable only while its row is selected
    EXPECT_FALSE(RowOf(list, 1).input()->editable());
    ClickRadio(list, 1);
    EXPECT_TRUE(RowOf(list, 1).input()->editable());
    // Choosing row 0 takes the choice from row 1, and that alone locks row 1's field again.
    ClickRadio(list, 0);
    EXPECT_FALSE(RowOf(list, 1).input()->editable());

    // a field without a radio button is always editable, first or after another row
    EXPECT_TRUE(RowOf(list, 2).input()->editable()) << "added after other rows";
    ClickRadio(list, 1);
    EXPECT_TRUE(RowOf(list, 2).input()->editable());
    // The reference named list must not be used after this: its scene object is destroyed, and the
    // next NewList call replaces the controller reference.
    list.item()->gameObject()->Destroy();
    Frames(1);
    auto& first = NewList();
    first.addItem("Name", Kind::InputOnly, "");
    first.addItem("Other", Kind::RadiusAndInput, "");
    EXPECT_TRUE(RowOf(first, 0).input()->editable());
    EXPECT_FALSE(RowOf(first, 1).input()->editable());
}

TEST_F(SelectionListTest, RowsShareTheHeightFromTheTopInAlternatingOrOneColour) {
    auto& list = NewList();
    list.item()->set_size({1.2f, 1, 0});
    list.addItem("a", Kind::RadiusOnly, "");
    list.addItem("b", Kind::RadiusOnly, "");
    EXPECT_NEAR(0.5f, RowOf(list, 1).item()->size().y, 1e-6);
    // The third row changes the share of the first two as well, from 1/2 to 1/3 of the height. No
    // Update is called in between, so addItem itself has to lay out all rows again.
    list.addItem("c", Kind::RadiusAndInput, "");
    for (std::size_t i = 0; i < 3; ++i) {
        const kplIGui3dItem* item = RowOf(list, i).item();
        EXPECT_NEAR(1.2f, item->size().x, 1e-6) << i;
        EXPECT_NEAR(1.0f / 3, item->size().y, 1e-6) << i;
        const Vector3 p = item->transform()->localPosition();
        EXPECT_NEAR(0, p.x, 1e-6);
        EXPECT_NEAR(-static_cast<float>(i) / 3, p.y, 1e-6) << "row " << i << " from the top";
        EXPECT_NEAR(-0.001f, p.z, 1e-6);
        // The expected font size is worked out from the row's own box, so it uses the height of
        // 1/3 reached after the last addItem.
        EXPECT_NEAR(vnUtility::CalculateFontSize({1.2f, 1.0f / 3}, vnUtility::EFontSize::large, 1),
                    RowOf(list, i).baseItemRow()->text()->fontSize(), 1e-6);
    }
    const engine::Color A = Skin().tavBackgroundColorA(), B = Skin().tavBackgroundColorB();
    EXPECT_EQ(A, RowOf(list, 0).item()->mesh()->color());
    EXPECT_EQ(B, RowOf(list, 1).item()->mesh()->color());
    EXPECT_EQ(A, RowOf(list, 2).item()->mesh()->color());

    const engine::Color32 own(20, 120, 60, 255);
    list.set_itemsBackgroundColor(own);
    list.set_tavListStyle(false);
    // Neither setter repaints: row 1 keeps colour B until Update runs the layout. With the
    // alternating style off, even and odd rows then take the same colour.
    EXPECT_EQ(B, RowOf(list, 1).item()->mesh()->color()) << "shown at the next layout";
    list.Update();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(engine::Color(own), RowOf(list, i).item()->mesh()->color()) << i;
}

TEST_F(SelectionListTest, AConfirmedTextIsReportedOnceWithItsRow) {
    auto keyboards = tavtest::FakeTouchScreenKeyboard::Install();
    auto& list = NewList(/*desktop*/ false);
    list.addItem("Room", Kind::RadiusOnly, "");
    list.addItem("Note", Kind::InputOnly, "hall");
    // The frame after typing lets the field pick up the text before it is confirmed, and the two
    // after that let the report arrive. A failed ASSERT_TRUE leaves only this lambda, not the
    // test.
    auto confirm = [&](const std::string& typed) {
        Tap(*RowOf(list, 1).input()->item());
        ASSERT_TRUE(keyboards->last());
        keyboards->last()->Type(typed);
        Frames(1);
        keyboards->last()->PressDone();
        Frames(2);
    };
    confirm("");
    EXPECT_EQ((std::vector<std::string>{"1 hall"}), texts) << "the starting text, confirmed the first time";
    // Typed text is added to what the field holds, so "way" turns "hall" into "hallway"; the empty
    // confirmation after it changes nothing and adds no third report.
    confirm("way");
    confirm("");
    EXPECT_EQ((std::vector<std::string>{"1 hall", "1 hallway"}), texts) << "the same text again: once";
    tavtest::FakeTouchScreenKeyboard::Uninstall();
}
