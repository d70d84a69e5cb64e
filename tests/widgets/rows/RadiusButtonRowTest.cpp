// The radius-button row: a tap flips and reports its value while the picture follows
// the radiusValue setter only (three rows driven the way their single-choice list drives
// them), the text field's editable state and colour, the text reports of the keyboard's
// Done and Cancel, textValue of an inactive field, the layout and the depth.
#include "tests/widgets/WidgetsTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSystem.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowRadiusButtonPro.h"

#include <string>
#include <utility>
#include <vector>

using namespace widgets_test;
using kpl::Stage::Gui::System;
using Row = kplGui3dTavRowRadiusButtonProController;

namespace {

class RadiusButtonRowTest : public WidgetsTest {
protected:
    // A row of width 0.9 and height 0.2 with its top-left corner at (-0.45, y).
    Row& NewRow(const char* label, float y) {
        auto& row = Make<kplGui3dTavRowRadiusButtonPro>(label);
        Place(*row.item(), -0.45f, y, 0.9f, 0.2f);
        row.baseItemRow()->set_label(label);
        row.set_inputEnabled(true);
        row.set_radiusEnabled(true);
        row.Update();
        return row;
    }
    // What the single-choice list does on a selection: the sender selected, every other
    // row not.
    static void DriveAsList(std::vector<Row*>& rows) {
        for (Row* r : rows)
            r->onSelectionChange() += [&rows](kplIGui3dTavRowRadiusButtonProController* sender, bool) {
                for (Row* other : rows) other->set_radiusValue(other == sender);
            };
    }
    static std::shared_ptr<engine::Texture2D> Picture(const Row& row) {
        return row.radius()->item()->mesh()->texture();
    }
    void Tap(const kplIGui3dItem& item) {
        engine::InputSystem::Detach(*world);
        // a touch on the touch-screen road, the mouse's left button on the desktop
        const char* tap = kpl::Stage::kplSystem::isTouch() ? " tap " : " click ";
        Script(std::to_string(world->time().frameCount + 1) + tap + Px(item) + "\n");
        Frames(4);
    }
};

} // namespace

TEST_F(RadiusButtonRowTest, ATapReportsTheFlippedValueAndThePictureFollowsTheSetterOnly) {
    StartPanels();
    Row& a = NewRow("a", 0.6f);
    Row& b = NewRow("b", 0.3f);
    Row& c = NewRow("c", 0.0f);
    std::vector<std::pair<kplIGui3dTavRowRadiusButtonProController*, bool>> log;
    std::vector<Row*> rows{&a, &b, &c};
    for (Row* r : rows)
        r->onSelectionChange() +=
            [&log](kplIGui3dTavRowRadiusButtonProController* s, bool v) { log.emplace_back(s, v); };
    DriveAsList(rows);
    a.set_radiusValue(true);

    Tap(*b.radius()->item());
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(&b, log[0].first);
    EXPECT_TRUE(log[0].second);
    EXPECT_EQ(Skin().radiusTexture(), Picture(a));
    EXPECT_EQ(Skin().radiusSelectedTexture(), Picture(b));
    EXPECT_EQ(Skin().radiusTexture(), Picture(c));
    EXPECT_FALSE(a.radiusValue());

    // a tap on the selected row reports false, and the list keeps it selected
    Tap(*b.radius()->item());
    ASSERT_EQ(2u, log.size());
    EXPECT_FALSE(log[1].second);
    EXPECT_TRUE(b.radiusValue());
    EXPECT_EQ(Skin().radiusSelectedTexture(), Picture(b));

    // outside a list a tap toggles and reports, but the picture waits for the setter
    Row& alone = NewRow("alone", -0.3f);
    bool reported = false;
    alone.onSelectionChange() += [&reported](kplIGui3dTavRowRadiusButtonProController*, bool v) { reported = v; };
    Tap(*alone.radius()->item());
    EXPECT_TRUE(reported);
    EXPECT_TRUE(alone.radiusValue());
    EXPECT_EQ(Skin().radiusTexture(), Picture(alone));
    alone.set_radiusValue(true);
    EXPECT_EQ(Skin().radiusSelectedTexture(), Picture(alone));
}

TEST_F(RadiusButtonRowTest, TheFieldIsEditableOnlyWhileSelectedUnlessToldOtherwise) {
    StartPanels();
    Row& row = NewRow("choice", 0.3f);
    kplIGui3dTextProController& field = *row.input();
    const engine::Color black = engine::Color::black();
    EXPECT_FALSE(field.editable());

    row.set_radiusValue(true);
    EXPECT_TRUE(field.editable());
    EXPECT_EQ(Skin().backgroundColor(), field.backgroundColor());
    Tap(*row.radius()->item()); // unselects (no list here)
    EXPECT_FALSE(field.editable());
    EXPECT_EQ(black, field.backgroundColor());

    // without the switch the field is always editable and its colour left alone
    field.set_backgroundColor(engine::Color::red());
    row.set_enableTextChangeOnRadioSelected(false);
    EXPECT_TRUE(field.editable());
    row.set_radiusValue(false);
    Tap(*row.radius()->item());
    Tap(*row.radius()->item());
    EXPECT_TRUE(field.editable());
    EXPECT_EQ(engine::Color::red(), field.backgroundColor());
}

TEST_F(RadiusButtonRowTest, OnlyAConfirmedNewTextIsReportedAndOnlyOnce) {
    auto keyboards = tavtest::FakeTouchScreenKeyboard::Install();
    StartPanels(/*desktop*/ false);
    Row& row = NewRow("other", 0.3f);
    row.set_radiusValue(true);
    std::vector<std::string> log;
    row.onTextChange() += [&log](kplIGui3dTavRowRadiusButtonProController*, const std::string& t) { log.push_back(t); };
    auto edit = [&](const std::string& typed, bool done) {
        Tap(*row.input()->item());
        ASSERT_TRUE(keyboards->last());
        keyboards->last()->Type(typed);
        Frames(1);
        if (done)
            keyboards->last()->PressDone();
        else
            keyboards->last()->PressCancel();
        Frames(2);
    };

    edit("", true); // unchanged
    EXPECT_TRUE(log.empty());
    edit("garage", true);
    EXPECT_EQ((std::vector<std::string>{"garage"}), log);
    edit("", true); // the same text again
    edit("X", false);
    EXPECT_EQ("garage", row.input()->textValue());
    EXPECT_EQ((std::vector<std::string>{"garage"}), log);

    // a text the list put into the field is not reported by a cancelled edit either
    row.set_textValue("preset");
    edit("Y", false);
    EXPECT_EQ("preset", row.input()->textValue());
    EXPECT_EQ((std::vector<std::string>{"garage"}), log);
}

TEST_F(RadiusButtonRowTest, LayoutDepthAndTheTextOfAnInactiveField) {
    StartPanels();
    Row& row = NewRow("choice", 0.3f);
    const float w = 0.9f, h = 0.2f;
    const float unit = vnUtility::CalculateHeightRow(0);
    const engine::Vector2 c = vnUtility::CalculateComponentSize(w, 1);
    const float bw = c.x * h / unit;

    kplIGui3dItem& radius = *row.radius()->item();
    kplIGui3dItem& field = *row.input()->item();
    EXPECT_NEAR(bw, radius.size().x, 1e-5);
    EXPECT_NEAR(h, radius.size().y, 1e-5);
    EXPECT_NEAR(w - bw, radius.transform()->localPosition().x, 1e-5);
    EXPECT_NEAR(w * 0.5f - bw, field.size().x, 1e-5);
    EXPECT_NEAR(w * 0.5f, field.transform()->localPosition().x, 1e-5); // ends where the button begins
    EXPECT_NEAR(-0.005f, field.transform()->localPosition().z, 1e-6);

    // a text-only choice: the field takes the right half at the row's height
    row.set_radiusEnabled(false);
    row.Update();
    EXPECT_NEAR(w * 0.5f, field.size().x, 1e-5);
    EXPECT_NEAR(h, field.size().y, 1e-5);
    EXPECT_NEAR(w * 0.5f, field.transform()->localPosition().x, 1e-5);

    row.set_textValue("kept");
    EXPECT_EQ("kept", row.textValue());
    row.set_inputEnabled(false);
    EXPECT_EQ("", row.textValue());
    EXPECT_EQ("kept", row.input()->textValue());

    EXPECT_NEAR(-0.007f, row.baseItemRow()->zHeight(), 1e-6);
    EXPECT_NEAR(-0.015f, row.zHeight(), 1e-6);
}
