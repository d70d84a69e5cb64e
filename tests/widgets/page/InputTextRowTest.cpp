// The text-input row: commits on the keyboard's Done (once per changed text), SetValue
// without an event, the password look, the edit opened from a floor-plan tile's icon and
// every way it ends (the tile comes back whole also when a layout ends the edit), a tile
// at the screen's edge opening inward, the list row's field on the right half, the text's
// place and size, timer mode, and the disabled and hidden looks.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Transform.h"
#include "platform/Utf8.h"
#include "services/vnUtility.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplGui3dTavInputTextPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <memory>
#include <string>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using kpl::Stage::Gui::System;
using Row = kplGui3dTavInputTextProController;

namespace {

class InputTextRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        keyboards = tavtest::FakeTouchScreenKeyboard::Install();
        StartPanels(/*desktop*/ false);
    }
    void TearDown() override {
        tavtest::FakeTouchScreenKeyboard::Uninstall();
        CommandRowFixture::TearDown();
    }
    Row& NewRow(EStyle style = EStyle::RowStyle, float W = 1.2f, float H = 0.25f, float x = -0.6f, float y = 0.5f) {
        Row& row = MakeRow<kplGui3dTavInputTextPro>("input", W, H, style, x, y).controller();
        row.onValueChange() += [this](kplIGui3dTavInputTextProController* r) {
            ++changes;
            committed = r->GetValue();
        };
        row.onClickComponentCallback() += [this] { ++componentTaps; };
        return row;
    }
    static kplIGui3dItem& Field(Row& row) { return *row.inputText()->item(); }
    static kplIGui3dItem& Icon(Row& row) { return *row.icon()->item(); }
    void Tap(const kplIGui3dItem& item) {
        Script(At(1) + " tap " + Px(item) + "\n");
        Frames(3);
    }
    // Types `text` on the open keyboard and confirms it.
    void TypeAndDone(const std::string& text) {
        ASSERT_TRUE(KeyboardOpen());
        keyboards->last()->set_text(text);
        Frames(1);
        keyboards->last()->PressDone();
        Frames(2);
    }
    bool KeyboardOpen() const { return keyboards->last() && keyboards->last()->active(); }
    static IconModel Picture() {
        IconModel icon;
        icon.set_IconTextureSize({0.5f, 0.5f, 0});
        icon.set_IconTextureColor(engine::Color32(200, 0, 0, 255));
        return icon;
    }

    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboards;
    int changes = 0;
    int componentTaps = 0;
    std::string committed;
};

} // namespace

TEST_F(InputTextRowTest, DoneCommitsAChangedTextOnceAndSetValueRaisesNothing) {
    Row& row = NewRow();
    Tap(Field(row));
    TypeAndDone("abc");
    EXPECT_EQ(1, changes);
    EXPECT_EQ("abc", committed);
    EXPECT_EQ("abc", row.GetValue());
    // the same text again
    Tap(Field(row));
    TypeAndDone("abc");
    EXPECT_EQ(1, changes);
    // the owner's value, then a Done that leaves it
    row.SetValue("x");
    EXPECT_EQ("x", row.inputText()->textValue());
    Tap(Field(row));
    TypeAndDone("x");
    EXPECT_EQ(1, changes);
    EXPECT_EQ("x", row.GetValue());
    // Cancel commits nothing
    Tap(Field(row));
    keyboards->last()->set_text("y");
    keyboards->last()->PressCancel();
    Frames(2);
    EXPECT_EQ(1, changes);
    EXPECT_EQ("x", row.GetValue());
}

TEST_F(InputTextRowTest, APasswordFieldShowsMasksButGivesTheText) {
    Row& row = NewRow();
    row.set_isPassword(true);
    Tap(Field(row));
    EXPECT_TRUE(keyboards->last()->options().secure);
    TypeAndDone("abc");
    EXPECT_EQ("abc", row.GetValue());
    auto* text = dynamic_cast<kplGui3dMeshText*>(row.inputText()->text());
    ASSERT_NE(text, nullptr);
    std::string masks;
    const char32_t mask = static_cast<char32_t>(System::skin()->fontPasswordChar());
    for (int i = 0; i < 3; ++i) {
        if (i > 0) masks += "\xE2\x80\x89"; // a thin space keeps the marks apart
        platform::AppendUtf8(masks, mask);
    }
    EXPECT_EQ(masks, text->shownText());
}

TEST_F(InputTextRowTest, TheIconOfAFloorPlanTileOpensAWideEditThatComesBackHoweverItEnds) {
    struct Case {
        const char* name;
        int end; // 0 Done, 1 a tap beside the tile, 2 a screen change, 3 the owner's Update
        bool commits;
    } cases[] = {
        {"Done", 0, true}, {"tap outside", 1, true}, {"screen change", 2, false}, {"owner's Update", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        changes = 0;
        Row& row = NewRow(EStyle::IconStyle, 0.4f, 0.4f, -0.2f, 0.2f);
        row.baseItemRow()->set_isMapStyle(true);
        row.SetIcon(Picture());
        row.Update();
        kplIGui3dItem& tile = *row.item();
        for (int round = 0; round < 2; ++round) { // a second edit works like the first
            SCOPED_TRACE(round);
            Tap(Icon(row));
            ASSERT_TRUE(row.editMode());
            EXPECT_NEAR(1.2f, tile.size().x, 1e-5);
            EXPECT_EQ(Vector3(-0.6f, 0.2f, -0.1f), tile.transform()->position()); // same centre, nearer
            EXPECT_EQ(EStyle::SummaryStyle, tile.eVisualStyle());
            EXPECT_EQ(System::overlayLayerID(), tile.layer());
            EXPECT_EQ(System::overlayLayerID(), Field(row).layer());
            EXPECT_TRUE(Field(row).isActive());
            EXPECT_FALSE(Icon(row).isActive());
            ASSERT_TRUE(KeyboardOpen());
            const std::string typed = "t" + std::to_string(round);
            keyboards->last()->set_text(typed);
            Frames(1);
            switch (c.end) {
            case 0:
                keyboards->last()->PressDone();
                Frames(2);
                break;
            case 1:
                Script(At(1) + " tap " + Px(Vector3{0, -0.8f, 0}) + "\n");
                Frames(3);
                break;
            case 2: tile.onScreenChangedCallback()(1080, 1920); break;
            case 3: row.Update(); break;
            }
            EXPECT_FALSE(row.editMode());
            EXPECT_NEAR(0.4f, tile.size().x, 1e-5);
            EXPECT_EQ(Vector3(-0.2f, 0.2f, 0), tile.transform()->position());
            EXPECT_EQ(EStyle::IconStyle, tile.eVisualStyle());
            EXPECT_EQ(System::mainLayerID(), tile.layer());
            EXPECT_TRUE(Icon(row).isActive());
            EXPECT_FALSE(Field(row).isActive());
            EXPECT_NE(row.inputText(), System::fields().m_keboardManager->textController()) << "the edit is over";
            engine::Camera* overlay = System::fields().m_overlayCamera.get();
            EXPECT_FALSE(overlay && overlay->sceneObject()->activeInHierarchy());
            EXPECT_EQ(c.commits ? round + 1 : 0, changes);
            EXPECT_EQ(c.commits ? typed : std::string(), row.GetValue());
            // a layout's end shows the committed text again, not what was typed
            if (!c.commits) {
                EXPECT_EQ("", row.inputText()->textValue());
            }
        }
    }
}

TEST_F(InputTextRowTest, ATileAtTheScreensEdgeOpensItsEditInwardAndComesBackToItsPlace) {
    const kplIGui3dOrthogonalCameraProController& camera = *System::mainCamera();
    const float minX = camera.worldViewMin().x, maxX = camera.worldViewMax().x;
    ASSERT_GT(maxX - minX, 0.9f) << "the strip of a 0.3-wide tile fits the view";
    const struct {
        const char* name;
        float x;    // the tile's left edge
        float edge; // the edge the strip meets
        bool right;
    } cases[] = {{"right edge", maxX - 0.3f, maxX, true}, {"left edge", minX, minX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Row& row = NewRow(EStyle::IconStyle, 0.3f, 0.3f, c.x, 0.2f);
        row.baseItemRow()->set_isMapStyle(true);
        row.SetIcon(Picture());
        row.Update();
        kplIGui3dItem& tile = *row.item();
        Tap(Icon(row));
        ASSERT_TRUE(row.editMode());
        ASSERT_NEAR(0.9f, tile.size().x, 1e-5);
        const float left = tile.transform()->position().x;
        EXPECT_GE(left, minX - 1e-5f);
        EXPECT_LE(left + 0.9f, maxX + 1e-5f);
        EXPECT_NEAR(c.edge, c.right ? left + 0.9f : left, 1e-5) << "the strip meets the edge it would have crossed";
        keyboards->last()->PressDone();
        Frames(2);
        EXPECT_FALSE(row.editMode());
        EXPECT_NEAR(0.3f, tile.size().x, 1e-5);
        EXPECT_EQ(Vector3(c.x, 0.2f, 0), tile.transform()->position()) << "the tile is back where it stood";
    }
}

TEST_F(InputTextRowTest, OnlyAFloorPlanIconOpensAnEditAndTimerModeRaisesTheComponentEvent) {
    // an icon tile not in map style ignores the icon
    Row& tile = NewRow(EStyle::IconStyle, 0.4f, 0.4f, -0.2f, 0.2f);
    tile.SetIcon(Picture());
    tile.Update();
    Tap(Icon(tile));
    EXPECT_FALSE(tile.editMode());
    EXPECT_NEAR(0.4f, tile.item()->size().x, 1e-5);
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_EQ(0, componentTaps);
    tile.item()->gameObject()->Destroy();
    Frames(1);

    // an always-open field: timer mode turns a tap into the component event
    Row& open = NewRow(EStyle::IconStyle, 0.8f, 0.3f, -0.4f, 0.2f);
    open.baseItemRow()->set_isMapStyle(true);
    open.set_isAlwaysOpen(true);
    open.Update();
    EXPECT_EQ(EStyle::SummaryStyle, open.item()->eVisualStyle());
    EXPECT_NEAR(0.8f, Field(open).size().x, 1e-5);
    EXPECT_FALSE(Icon(open).isActive());
    open.set_isTimerMode(true);
    open.Update();
    Tap(Field(open));
    EXPECT_EQ(1, componentTaps);
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_FALSE(open.editMode());
    // out of timer mode the field is edited in place
    open.set_isTimerMode(false);
    open.Update();
    Tap(Field(open));
    EXPECT_EQ(1, componentTaps);
    TypeAndDone("21");
    EXPECT_EQ(1, changes);
    EXPECT_NEAR(0.8f, open.item()->size().x, 1e-5);
}

// In a list the field takes the row's right half less four pixels, four pixels from the
// row's right edge, half the row high and centred; the label yields its room.
TEST_F(InputTextRowTest, AListRowsFieldTakesTheRightHalfFourPixelsFromTheEdge) {
    Row& row = NewRow(EStyle::RowStyle, 4, 1, -2, 0.9f);
    row.SetValue("Hello");
    row.Update();
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    ASSERT_NE(camera, nullptr);
    const float px = camera->pixelSize().x;
    ASSERT_GT(px, 0);
    const kplIGui3dItem& field = Field(row);
    EXPECT_NEAR(2 - 4 * px, field.size().x, 1e-5);
    EXPECT_NEAR(0.5f, field.size().y, 1e-5);
    const engine::Vector3 at = field.transform()->localPosition();
    EXPECT_NEAR(4 - 4 * px, at.x + field.size().x, 1e-5) << "four pixels from the right edge";
    EXPECT_NEAR(-0.25f, at.y, 1e-5); // centred
    EXPECT_TRUE(field.isActive());
    EXPECT_FALSE(Icon(row).isActive());
    // the label yields the field's room
    EXPECT_LT(row.baseItemRow()->overflowScale().x, 0.55f);
}

// The text stands at the field's left, 0.04 row heights in (0.1 on a row kept open), at the
// large font for the field, in every look.
TEST_F(InputTextRowTest, TheTextStandsAtTheFieldsLeftASmallIndentIn) {
    struct Case {
        EStyle style;
        bool alwaysOpen;
        float indent;
    };
    const Case cases[] = {{EStyle::RowStyle, false, 0.04f},
                          {EStyle::IconStyle, false, 0.04f},
                          {EStyle::SummaryStyle, false, 0.04f},
                          {EStyle::RowStyle, true, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style) * 2 + c.alwaysOpen);
        Row& row = NewRow(c.style);
        row.set_isAlwaysOpen(c.alwaysOpen);
        row.SetValue("21");
        row.Update();
        kplIGui3dMeshText* text = row.inputText()->text();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(engine::TextAnchor::MiddleLeft, text->anchor());
        EXPECT_NEAR(c.indent * vnUtility::CalculateHeightRow(0), text->offset().x, 1e-6f);
        const engine::Vector3 f = Field(row).size();
        EXPECT_NEAR(vnUtility::CalculateFontSize({f.x, f.y}, vnUtility::EFontSize::large, 1.7f), text->fontSize(),
                    1e-6f);
    }
}

TEST_F(InputTextRowTest, ADisabledRowsFieldIsDimmedAndTakesNoTapsAndAHiddenOneIsNotDrawn) {
    Row& row = NewRow();
    ASSERT_FLOAT_EQ(0, row.item()->transparency());
    row.set_IsDisable(true);
    const float factor = System::skin()->disableFactor();
    EXPECT_NEAR(1 - factor, Field(row).transparency(), 1e-5);
    EXPECT_FALSE(Field(row).isInteractive());
    Tap(Field(row));
    EXPECT_FALSE(KeyboardOpen());
    row.set_IsDisable(false);
    EXPECT_TRUE(Field(row).isInteractive());
    row.set_IsHide(true);
    EXPECT_TRUE(Field(row).mesh()->isTrasparent());
    EXPECT_FALSE(Field(row).isInteractive());
    Tap(Field(row));
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_EQ(0, changes);
}
