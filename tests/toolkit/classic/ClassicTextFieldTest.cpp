// The classic text field on a started GUI system with the classic widgets installed,
// edited through the fake on-screen keyboard (touch road) and through typed keys
// (desktop road): the edit callbacks and the text for each report, the shared cursor's
// place, layer and colour, the keyboard's options, the blink on the fake clock, the
// edit ending when another object takes the press, and the main GUI camera sliding the
// field above the keyboard and back.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "toolkit/classic/kplGui3dText.h"
#include "toolkit/classic/kplGui3dTextController.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;
using kpl::Stage::kplSystem;
using Action = kplSystem::EKeybordAction;
using Strings = std::vector<std::string>;

namespace {

class ClassicTextFieldTest : public ClassicTest {
protected:
    ClassicTextFieldTest() {
        startInSetUp = false;
        desktop = false;
    }
    void SetUp() override {
        ClassicTest::SetUp();
        keyboards = tavtest::FakeTouchScreenKeyboard::Install();
        StartPanels(desktop);
    }
    // An editable field 0.8 x 0.15 with its top-left corner at (x, y).
    kplGui3dTextController& NewField(float y, const std::string& text = "", float x = -0.4f) {
        auto& f = ControllerOf<kplGui3dTextController>(kplGui3dSystem::Create3dText());
        Place(*f.item(), x, y, 0.8f, 0.15f);
        f.text()->set_editable(true);
        f.text()->set_text(text);
        f.text()->set_textPlaceholder("Host");
        f.Update();
        return f;
    }
    static void Record(kplIGui3dTextController& f, Strings& log) {
        auto add = [&log](const char* what) {
            return [&log, what](kplIGui3dTextController* t) {
                log.push_back(std::string(what) + " " + t->text()->text());
            };
        };
        f.onEditBeginCallback() += add("begin");
        f.onEditChangeCallback() += add("change");
        f.onEditEndCallback() += add("end");
        f.onEditCancelCallback() += add("cancel");
    }
    static kplIGui3dItem& Cursor() { return *kplGui3dTextController::cursor()->item(); }
    static bool CursorShown() { return Cursor().gameObject()->active(); }
    static float Space(kplGui3dTextController& f) { return dynamic_cast<kplGui3dMeshText*>(f.text())->MeasureSpace(); }
    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboards;
};

} // namespace

TEST_F(ClassicTextFieldTest, AFieldThatIsNotEditableOpensNothing) {
    auto& f = NewField(0.5f, "fixed");
    f.text()->set_editable(false);
    Strings log;
    Record(f, log);
    Click(*f.item());
    EXPECT_TRUE(keyboards->opened.empty());
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
    EXPECT_FALSE(CursorShown());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(nullptr, kplGui3dTextController::currentCursorTextObject());
}

TEST_F(ClassicTextFieldTest, TypingOnTheKeyboardThenDone) {
    auto& f = NewField(0.5f);
    EXPECT_EQ("kplGui3dText", f.item()->name());
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), f.item()->mesh()->color());
    EXPECT_EQ(engine::TextAnchor::MiddleLeft, f.text()->anchor());
    EXPECT_EQ("text_cursor", Cursor().name());
    EXPECT_FALSE(CursorShown());
    Strings log;
    Record(f, log);
    f.set_keyboadType(engine::TouchScreenKeyboardType::URL);
    f.set_keyboadAutoCorrection(true);

    Click(*f.item());
    ASSERT_EQ(1u, keyboards->opened.size());
    auto k = keyboards->last();
    EXPECT_EQ(engine::TouchScreenKeyboardType::URL, k->options().type);
    EXPECT_TRUE(k->options().autocorrection);
    EXPECT_FALSE(k->options().secure);
    EXPECT_FALSE(k->options().multiline);
    EXPECT_EQ("Host", k->options().placeholder);
    EXPECT_EQ(&f, kplGui3dTextController::currentCursorTextObject());
    EXPECT_TRUE(CursorShown());
    EXPECT_EQ((Strings{"begin "}), log);
    // an empty text: the cursor at the text mesh's own place, a block as wide as the font
    // size and as tall as the field, from the field's top edge
    EXPECT_NEAR(f.text()->transform()->position().x, Cursor().transform()->position().x, 1e-5f);
    EXPECT_NEAR(f.text()->fontSize(), Cursor().size().x, 1e-6f);
    EXPECT_NEAR(0.15f, Cursor().size().y, 1e-6f);
    EXPECT_NEAR(f.item()->transform()->position().y, Cursor().transform()->position().y, 1e-6f);

    k->Type("ab ");
    Frames(1);
    EXPECT_EQ((Strings{"begin ", "change ab "}), log);
    EXPECT_EQ("ab ", f.text()->text());
    // one space width past the text's right edge
    EXPECT_NEAR(f.text()->textBounds().max().x + Space(f), Cursor().transform()->position().x, 1e-5f);
    EXPECT_GT(Space(f), 0);
    k->PressDone();
    Frames(1);
    EXPECT_EQ((Strings{"begin ", "change ab ", "end ab "}), log);
    EXPECT_FALSE(CursorShown());
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
}

TEST_F(ClassicTextFieldTest, ReportsAsTheKeyboardGivesThem) {
    auto& f = NewField(0.5f, "old");
    Strings log;
    Record(f, log);
    Click(*f.item());
    auto k = keyboards->last();
    ASSERT_TRUE(k);
    // Cancel keeps the text typed so far and reports it
    k->Type("er");
    Frames(1);
    k->PressCancel();
    Frames(1);
    // (the system's first look at the keyboard reports its text once)
    EXPECT_EQ((Strings{"begin old", "change old", "change older", "cancel older"}), log);
    EXPECT_EQ("older", f.text()->text());
    EXPECT_FALSE(CursorShown());

    // the reports the keyboard road never gives, straight to the field's handler (once
    // the camera is back from the keyboard's move)
    Frames(10);
    log.clear();
    Click(*f.item());
    // (as at the first open, the system's first look at the keyboard reports its text)
    log.erase(std::remove(log.begin(), log.end(), "change older"), log.end());
    for (Action a : {Action::Init, static_cast<Action>(5)}) f.OnKeyboard(a, "nothing");
    EXPECT_EQ((Strings{"begin older"}), log);
    EXPECT_EQ("older", f.text()->text());
    EXPECT_TRUE(CursorShown());
    f.OnKeyboard(Action::DoneWithoutConfirm, "done");
    EXPECT_EQ((Strings{"begin older", "end done"}), log);
    EXPECT_FALSE(CursorShown());
}

TEST_F(ClassicTextFieldTest, TheSharedCursorFollowsTheUpdatedFieldInTheEditedFieldsLook) {
    auto& a = NewField(0.6f, "first");
    auto& b = NewField(0.2f, "second");
    a.text()->set_color({0.1f, 0.2f, 0.8f, 1});
    b.item()->set_layer(22);
    Click(*a.item());
    Frames(10); // the camera's move to the field is over
    ASSERT_TRUE(CursorShown());
    EXPECT_EQ(30, Cursor().layer());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.8f, 1),
              Color(Cursor().mesh()->color().r, Cursor().mesh()->color().g, Cursor().mesh()->color().b, 1));
    EXPECT_NEAR(a.text()->textBounds().max().x, Cursor().transform()->position().x, 1e-5f);
    b.Update();
    EXPECT_NEAR(b.text()->textBounds().max().x, Cursor().transform()->position().x, 1e-5f);
    // from b's top edge
    EXPECT_NEAR(b.item()->transform()->position().y, Cursor().transform()->position().y, 1e-6f);
    EXPECT_EQ(30, Cursor().layer()); // a's, not b's 22
    EXPECT_EQ(0.8f, Cursor().mesh()->color().b);
    b.item()->set_layer(30);

    // a press on another object ends the edit as cancelled and hides the cursor
    Strings log;
    Record(a, log);
    // a tap on b while a is edited: a's edit is cancelled at the press (the camera then
    // moves back, so this tap ends away from b); the next tap edits b
    Click(*b.item());
    EXPECT_EQ((Strings{"cancel first"}), log);
    Frames(10);
    Click(*b.item());
    EXPECT_EQ(&b, kplGui3dTextController::currentCursorTextObject());
    EXPECT_TRUE(CursorShown());
    EXPECT_EQ(kplGui3dSystem::fontColor().b, Cursor().mesh()->color().b); // b's text colour now

    // the field being edited goes: the keyboard closes, nothing is raised
    Strings blog;
    Record(b, blog);
    b.item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
    EXPECT_FALSE(CursorShown());
    EXPECT_TRUE(blog.empty());
    EXPECT_EQ(nullptr, kplGui3dTextController::currentCursorTextObject());
    Frames(2);
}

TEST_F(ClassicTextFieldTest, SecureEntryAndThePasswordLookAreOneFlag) {
    auto& f = NewField(0.5f, "secret");
    f.set_keyboadSecure(true);
    EXPECT_TRUE(f.text()->password());
    f.text()->set_password(false);
    EXPECT_FALSE(f.keyboadSecure());
    f.text()->set_password(true);
    f.Update();
    EXPECT_NE("secret", dynamic_cast<kplGui3dMeshText*>(f.text())->shownText());
    Click(*f.item());
    ASSERT_TRUE(keyboards->last());
    EXPECT_TRUE(keyboards->last()->options().secure);
    EXPECT_NEAR(f.text()->textBounds().max().x, Cursor().transform()->position().x, 1e-5f);
}

TEST_F(ClassicTextFieldTest, TheBlinkRisesForAHalfClearTextAndFallsForAnOpaqueOne) {
    struct Case {
        float alpha;
        bool rises;
    } cases[] = {{0.5f, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        auto& f = NewField(0.5f, "blink");
        f.text()->set_color({0, 0, 0, c.alpha});
        // the tap: the edit begins on its release and the blink takes its first step
        Play("1 tap " + Px(*f.item()) + "\n", 3);
        ASSERT_TRUE(CursorShown());
        const float first = Cursor().mesh()->color().a;
        if (c.rises)
            EXPECT_GT(first, c.alpha);
        else
            EXPECT_LT(first, c.alpha);
        // 3 alpha per second: 0.375 in a frame of 0.125 s
        EXPECT_NEAR(0.375f, std::fabs(first - c.alpha), 1e-4f);
        EXPECT_EQ(!c.rises, f.swap());
        keyboards->last()->PressDone();
        Frames(1);
        const float stopped = Cursor().mesh()->color().a;
        Frames(2);
        EXPECT_EQ(stopped, Cursor().mesh()->color().a); // stopped with the edit
        f.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ClassicTextFieldTest, TheKeyboardSlidesTheCameraToAFieldNearTheBottomAndBack) {
    engine::Camera& camera = MainCamera();
    const Vector3 start = camera.transform().position();
    auto& f = NewField(-0.8f, "bottom");
    Click(*f.item());
    Frames(10); // past the move's 1 s
    const float top = f.item()->bounds().max().y;
    EXPECT_NEAR(-0.8f, top, 1e-4f);
    const float expected = top - 0.8f * kpl::Stage::Gui::System::mainCamera()->worldViewMax().y;
    EXPECT_NEAR(expected, camera.transform().position().y, 0.01f);
    EXPECT_LT(camera.transform().position().y, start.y); // the view moved down to the field
    EXPECT_NEAR(start.z, camera.transform().position().z, 1e-5f);
    keyboards->last()->PressDone();
    Frames(10);
    EXPECT_NEAR(start.y, camera.transform().position().y, 0.01f);
}

namespace {

class ClassicTextFieldDesktopTest : public ClassicTest {};

} // namespace

TEST_F(ClassicTextFieldDesktopTest, TypedKeysBecomeReports) {
    auto& f = ControllerOf<kplGui3dTextController>(kplGui3dSystem::Create3dText());
    Place(*f.item(), -0.4f, 0.5f, 0.8f, 0.15f);
    f.text()->set_editable(true);
    f.Update();
    Strings log;
    f.onEditChangeCallback() += [&log](kplIGui3dTextController* t) { log.push_back("Active " + t->text()->text()); };
    f.onEditEndCallback() += [&log](kplIGui3dTextController* t) { log.push_back("Done " + t->text()->text()); };
    Play("1 click " + Px(*f.item()) +
             "\n"
             "4 text a\n5 text b\n6 text c\n"
             "7 key press LeftArrow\n7 text x\n" // arrows and Tab are ignored
             "8 key press Backspace\n8 text \\b\n"
             "10 key press Return\n",
         14);
    EXPECT_EQ((Strings{"Active a", "Active ab", "Active abc", "Active ab", "Done ab"}), log);
    EXPECT_EQ("ab", f.text()->text());
    EXPECT_FALSE(kplSystem::hasKeyboardClient());

    // Delete removes too; Escape cancels with the text typed so far
    log.clear();
    f.onEditCancelCallback() += [&log](kplIGui3dTextController* t) { log.push_back("Cancel " + t->text()->text()); };
    Play("1 click " + Px(*f.item()) +
             "\n"
             "4 text xy\n"
             "5 key press Delete\n5 text \b\n"
             "7 key press Escape\n",
         10);
    EXPECT_EQ((Strings{"Active abxy", "Active abx", "Cancel abx"}), log);
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
}
