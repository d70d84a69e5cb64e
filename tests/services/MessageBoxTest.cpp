// The app's message box on a started GUI system with the real skin: the buttons of each
// kind, its size for short and long texts, alignment, one box at a time, closing by a
// tap on the backdrop or from a button's handler, re-layout on rotation and the
// backdrop with and without effects.
#include "engine/Time.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/toolkit/PanelsTestSupport.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;
using LogType = vnUtility::EMessaggeBoxLogType;
using ButtonType = vnUtility::EMessaggeBoxButtonType;

namespace {

// Drives the app's message box through its public calls and reads the result back from the live
// GUI items. A test starts the app with StartApp, opens a box with Show, then inspects the box
// that vnUtility holds as its one current message box. That box, the language and the screen
// layout are static state shared between tests, so the fixture resets them on both sides of each
// test. Input and rotation take effect only as frames run, so tests step frames before checking
// their outcome.
class AppMessageBoxTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
    }
    // Undoes what StartApp installed. The hooks and the features reader are static and would
    // outlive the test, so they are cleared before the base class takes the GUI down.
    void TearDown() override {
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kplIGui3dAppUtility::Install(nullptr);
        IconModel::InstallFeaturesReader({});
        PanelsTest::TearDown();
    }
    // The GUI system (fxMask 1: with a blur camera), the app's hooks and its screen
    // manager after the first screen change.
    void StartApp(bool useFX = false, int fxMask = 0) {
        // The effects setting goes in before the GUI starts, so that the start and every box
        // opened later see the same value.
        vnUtility::set_useFX(useFX);
        StartPanels(true, fxMask);
        vnUtility::InstallToolkitHooks();
        vnScreen::Init(EVnScreenOrientation::Portrait, false, false);
        Frames(1);
    }
    // Gives an empty optional when no box was opened. A box without buttons still gives a value,
    // holding an empty map, so callers test the optional first and the map size after it.
    static std::optional<vnUtility::MessageBoxButtons>
    Show(const std::string& message, LogType type, std::optional<std::vector<std::string>> texts = std::nullopt,
         bool fullScreen = false) {
        return vnUtility::showGfxMessage(message, type, texts, engine::TextAlignment::Center, fullScreen);
    }
    // The engine frame `n` frames from now, for a script.
    static std::string At(int n) { return std::to_string(engine::Time::frameCount() + n); }
    // Needs an open box, since it dereferences the current one. It looks the box up on each call,
    // so the reference must not be kept across a close.
    static kplIGui3dItem& BoxItem() { return *vnUtility::oMessageBox()->item(); }
    static float Row() { return vnUtility::CalculateHeightRow(0); }
    // Unused buttons stay in the box as inactive items, so the count goes by the active flag of
    // the four slots and not by whether a button exists.
    static int ShownButtons() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += vnUtility::oMessageBox()->GetButton(i)->item()->isActive() ? 1 : 0;
        return n;
    }
};

} // namespace

// An Alert takes its labels from the caller only when there are at least two texts: one text falls
// back to both defaults, and a third is ignored. An Error uses just the first text, or the default
// Ok for an empty list. Normal and Input show no button, even when texts are passed.
TEST_F(AppMessageBoxTest, EachKindShowsItsButtons) {
    StartApp();
    struct Case {
        LogType type;
        std::optional<std::vector<std::string>> texts;
        const char* language;
        std::vector<std::string> labels; // Ok, then Cancel
    } cases[] = {
        {LogType::Alert, std::nullopt, "en", {"Ok", "Cancel"}},
        {LogType::Alert, std::vector<std::string>{"Yes"}, "en", {"Ok", "Cancel"}}, // one text is not enough
        {LogType::Alert, std::vector<std::string>{"Yes", "No", "Later"}, "en", {"Yes", "No"}},
        {LogType::Alert, std::nullopt, "it", {"Ok", "Annulla"}}, // the defaults are translated
        {LogType::Error, std::vector<std::string>{}, "en", {"Ok"}},
        {LogType::Error, std::vector<std::string>{"Retry", "x"}, "en", {"Retry"}},
        {LogType::Normal, std::vector<std::string>{"Yes", "No"}, "en", {}},
        {LogType::Input, std::nullopt, "en", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " " + std::to_string(c.texts ? c.texts->size() : 0) + " " + c.language);
        // Set before the box is shown, because the default labels are expected in the current
        // language.
        vnUtility::set_Language(c.language);
        const auto buttons = Show("Sure ?", c.type, c.texts);
        ASSERT_TRUE(buttons);
        ASSERT_NE(nullptr, vnUtility::oMessageBox());
        EXPECT_EQ("Sure ?", vnUtility::oMessageBox()->message());
        ASSERT_EQ(c.labels.size(), buttons->size());
        EXPECT_EQ(static_cast<int>(c.labels.size()), ShownButtons());
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            // Label 0 belongs to Ok and label 1 to Cancel, and the box's own button slots follow
            // the same order, so the map entry and the slot must be the same object.
            kplIGui3dButtonProController* b = buttons->at(i == 0 ? ButtonType::Ok : ButtonType::Cancel);
            EXPECT_EQ(vnUtility::oMessageBox()->GetButton(static_cast<int>(i)), b);
            EXPECT_EQ(c.labels[i], b->label());
            EXPECT_EQ(nullptr, b->item()->mesh()->texture());
            EXPECT_EQ(Skin().tavBackgroundColorC(), b->item()->mesh()->color());
        }
        vnUtility::CloseMessageBox();
        EXPECT_EQ(nullptr, vnUtility::oMessageBox());
        // The current box is already null right after the close; the frame lets its scene object
        // go before the next case opens another.
        Frames(1);
    }
}

TEST_F(AppMessageBoxTest, TheBoxGrowsWithItsTextUpToTheAppHeight) {
    StartApp();
    // The box takes 80% of the app width whatever the text, so only the height varies between the
    // cases.
    const float width = 0.8f * vnScreen::AppWidth();
    std::string page;
    // 80 words of five characters make 400 characters, enough to pass the app height once wrapped.
    for (int i = 0; i < 80; ++i) page += "word ";
    struct Case {
        std::string message;
        LogType type;
        float buttons;
        bool capped;
    } cases[] = {
        {"Short", LogType::Alert, 0.2f, false},
        {"Short", LogType::Normal, 0, false},
        {page, LogType::Error, 0.2f, true},
        {page, LogType::Normal, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type) + (c.capped ? " long" : " short"));
        ASSERT_TRUE(Show(c.message, c.type));
        const Vector3 size = BoxItem().size();
        EXPECT_NEAR(width, size.x, 1e-4);
        // The text part is never lower than two rows nor higher than the app. The buttons row is
        // added after that limit, so a long Error box measures the app height plus 0.2, and a
        // short Alert two rows plus 0.2.
        const float rows = c.capped ? vnScreen::AppHeight() : 2 * Row();
        EXPECT_NEAR(rows + c.buttons, size.y, 1e-4);
        if (c.buttons > 0) {
            EXPECT_NEAR(c.buttons, vnUtility::oMessageBox()->GetButton(0)->item()->size().y, 1e-5);
        }
        vnUtility::CloseMessageBox();
        Frames(1);
    }
    // A text of a few lines: its own height, between the two.
    std::string lines;
    for (int i = 0; i < 14; ++i) lines += "word ";
    ASSERT_TRUE(Show(lines, LogType::Normal));
    kplIGui3dMeshText* text = vnUtility::oMessageBox()->text();
    // The text's own height plus one line, measured on a single letter, as margin. The two checks
    // that follow make sure this sample falls strictly between the minimum and the cap, so neither
    // limit hides the result.
    const float expected = text->textBounds().size().y + text->MeasureText("I").y;
    EXPECT_GT(expected, 2 * Row());
    EXPECT_LT(expected, vnScreen::AppHeight());
    EXPECT_NEAR(vnUtility::calculateMessageBoxSize(text, 0, false).y, BoxItem().size().y, 1e-4);
}

TEST_F(AppMessageBoxTest, AFullScreenBoxIsCentredWhileItsBackdropKeepsTheAlignment) {
    StartApp();
    // Top alignment separates the two behaviours: a box that followed it could not also be
    // centred.
    vnScreen::set_AlignmentMode(kplAlignUtility::EMode::Top);
    const Vector3 view = System::mainCamera()->worldViewDelta();
    const Vector3 viewMin = System::mainCamera()->worldViewMin();

    ASSERT_TRUE(Show("Centred", LogType::Alert, std::nullopt, true));
    // Full screen measures against the whole camera view, not the app area used by the other
    // boxes.
    EXPECT_NEAR(0.8f * view.x, BoxItem().size().x, 1e-4);
    EXPECT_NEAR(viewMin.x + view.x / 2, BoxItem().bounds().center().x, 1e-3);
    EXPECT_NEAR(viewMin.y + view.y / 2, BoxItem().bounds().center().y, 1e-3);
    EXPECT_EQ(kplAlignUtility::EMode::Top, vnUtility::oMessageBox()->selectionAreaAlignment());
    EXPECT_NEAR(view.x, vnUtility::oMessageBox()->selectionAreaSize()->x, 1e-5);
    EXPECT_NEAR(view.y, vnUtility::oMessageBox()->selectionAreaSize()->y, 1e-5);
    EXPECT_NEAR(-0.001f, BoxItem().transform()->localPosition().z, 1e-6);
    vnUtility::CloseMessageBox();
    Frames(1);

    // Not full screen: the box and its backdrop (the app area) both follow the alignment.
    ASSERT_TRUE(Show("At the top", LogType::Alert));
    // The top edge of the box must touch the top of the view: the view's minimum plus its full
    // height.
    EXPECT_NEAR(viewMin.y + view.y, BoxItem().bounds().max().y, 1e-3);
    EXPECT_NEAR(vnScreen::AppWidth(), vnUtility::oMessageBox()->selectionAreaSize()->x, 1e-5);
    EXPECT_NEAR(vnScreen::AppHeight(), vnUtility::oMessageBox()->selectionAreaSize()->y, 1e-5);
}

TEST_F(AppMessageBoxTest, OneBoxAtATimeAndClosingWithoutOne) {
    StartApp();
    vnUtility::CloseMessageBox(); // nothing open: nothing happens
    EXPECT_EQ(nullptr, vnUtility::oMessageBox());
    Frames(1);

    ASSERT_TRUE(Show("First", LogType::Error));
    kplIGui3dMessageBoxProController* first = vnUtility::oMessageBox();
    const Vector3 size = BoxItem().size();
    // A second request while a box is open is refused with an empty optional. The texts, kinds and
    // lengths differ on purpose: had the request leaked through, the message, the single Error
    // button or the size would have changed.
    EXPECT_FALSE(Show("Second, and much longer than the first one", LogType::Alert));
    EXPECT_EQ(first, vnUtility::oMessageBox());
    EXPECT_EQ("First", first->message());
    EXPECT_EQ(1, ShownButtons());
    EXPECT_EQ(size, BoxItem().size());

    engine::SceneObject* object = first->item()->gameObject();
    // The handle is taken while the object is alive and turns false once it is destroyed, which
    // the raw pointer could not tell.
    const engine::Handle<engine::SceneObject> handle(object);
    vnUtility::CloseMessageBox();
    Frames(1);
    EXPECT_FALSE(handle); // destroyed
    ASSERT_TRUE(Show("Third", LogType::Normal));
    EXPECT_EQ("Third", vnUtility::oMessageBox()->message());
}

TEST_F(AppMessageBoxTest, ATapOnTheBackdropClosesTheBoxAndAButtonLeavesItToItsHandler) {
    StartApp();
    auto buttons = Show("Sure ?", LogType::Alert);
    ASSERT_TRUE(buttons);
    int oks = 0;
    buttons->at(ButtonType::Ok)->onClickedCallback() += [&](kplIGui3dButtonProController*) { ++oks; };
    // A point 0.2 units under the box's lower edge, horizontally centred, so the tap misses the
    // box and lands on the backdrop.
    const Vector3 below{BoxItem().bounds().center().x, BoxItem().bounds().min().y - 0.2f, 0};
    // Both taps are scripted at once, with pixel positions computed while the box is open: Ok one
    // frame from now, the backdrop four frames from now. The checks between the two frame runs see
    // the effect of the first tap alone.
    Script(At(1) + " click " + Px(*buttons->at(ButtonType::Ok)->item()) + "\n" + At(4) + " click " + Px(below) + "\n");
    Frames(4);
    EXPECT_EQ(1, oks);
    ASSERT_NE(nullptr, vnUtility::oMessageBox()); // the box stays until its owner closes it
    Frames(4);
    EXPECT_EQ(nullptr, vnUtility::oMessageBox());

    // A handler that closes the box from its button.
    buttons = Show("Time out. Try again ?", LogType::Alert);
    ASSERT_TRUE(buttons);
    // Here the box is closed while its own button is still calling the handler, so the close has
    // to work from inside that call.
    buttons->at(ButtonType::Cancel)->onClickedCallback() +=
        [](kplIGui3dButtonProController*) { vnUtility::CloseMessageBox(); };
    Script(At(1) + " click " + Px(*buttons->at(ButtonType::Cancel)->item()) + "\n");
    Frames(4);
    EXPECT_EQ(nullptr, vnUtility::oMessageBox());
}

TEST_F(AppMessageBoxTest, ARotationLaysTheOpenBoxOutAgainWithTheSameButtonsRow) {
    StartApp();
    ASSERT_TRUE(Show("Restart the app ?", LogType::Alert));
    // Width and buttons row are copied before the rotation, as the later calls return the new
    // layout's values.
    const float portraitWidth = vnScreen::AppWidth();
    const float buttonsRow = vnUtility::oMessageBox()->GetButton(0)->item()->size().y;
    EXPECT_NEAR(0.8f * portraitWidth, BoxItem().size().x, 1e-4);

    engine::Screen::SetSize(1920, 1080);
    Frames(1);
    // Without a real change of width, the next check would pass even if the box had not been laid
    // out again.
    ASSERT_NE(portraitWidth, vnScreen::AppWidth());
    EXPECT_NEAR(0.8f * vnScreen::AppWidth(), BoxItem().size().x, 1e-4);
    // The short text still takes the two-row minimum, with the row height computed afresh for the
    // new layout, while the buttons row keeps its height from before.
    EXPECT_NEAR(2 * Row() + buttonsRow, BoxItem().size().y, 1e-4);
    EXPECT_NEAR(buttonsRow, vnUtility::oMessageBox()->GetButton(0)->item()->size().y, 1e-5);
    EXPECT_NEAR(vnScreen::AppWidth(), vnUtility::oMessageBox()->selectionAreaSize()->x, 1e-5);
    EXPECT_EQ(2, ShownButtons());
    EXPECT_EQ(engine::Color::black(), vnUtility::oMessageBox()->selectionAreaMesh()->color());
    EXPECT_FLOAT_EQ(0.2f, vnUtility::oMessageBox()->selectionAreaMesh()->transparency());
}

// Blur needs both the effects setting and a blur camera. With either one missing, the backdrop
// falls back to plain black at 0.2 transparency and the box stays on the usual message box layer.
TEST_F(AppMessageBoxTest, TheBackdropFollowsTheEffectsSetting) {
    struct Case {
        const char* name;
        bool useFX;
        int fxMask;
        bool blurred;
    } cases[] = {
        {"effects off", false, 1, false},
        {"effects on, no blur camera", true, 0, false},
        {"effects on, blurred", true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a GUI started with its own mask, so the fixture is restarted by hand.
        // The calls stay paired: the teardown here matches the setup before it, and the
        // framework's final teardown matches the last setup.
        TearDown();
        SetUp();
        StartApp(c.useFX, c.fxMask);
        ASSERT_TRUE(Show("Sure ?", LogType::Alert));
        kplIGui3dMessageBoxProController* box = vnUtility::oMessageBox();
        kplIGui3dMesh* backdrop = box->selectionAreaMesh();
        EXPECT_EQ(Skin().tavBackgroundTexture(), box->item()->mesh()->texture());
        EXPECT_EQ(Skin().tavBackgroundColorB(), box->item()->mesh()->color());
        EXPECT_TRUE(box->enableBorder());
        if (c.blurred) {
            // With blur the box moves to layer 31, and the backdrop shows a render texture under a
            // white colour instead of the black one.
            EXPECT_EQ(31, box->item()->layer());
            EXPECT_NE(nullptr, backdrop->textureRender());
            EXPECT_EQ(engine::Color::white(), backdrop->color());
        } else {
            EXPECT_EQ(System::messageBoxLayerID(), box->item()->layer());
            EXPECT_EQ(nullptr, backdrop->texture());
            EXPECT_EQ(nullptr, backdrop->textureRender());
            EXPECT_EQ(engine::Color::black(), backdrop->color());
            EXPECT_FLOAT_EQ(0.2f, backdrop->transparency());
        }
    }
}
