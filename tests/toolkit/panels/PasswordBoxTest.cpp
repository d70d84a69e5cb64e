// The password box on a started GUI system: the confirm event on a backdrop tap, on
// Done and on Cancel (the typed text kept), the backdrop with effects off, on without a
// blur camera and on with one, the frame, field and border layout, the layer line, and
// no typed password in the log.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplKeyboardManager.h"
#include "toolkit/panels/kplGui3dPasswordMessageBoxPro.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <memory>
#include <string>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

// The app's answers: a row height of 0.25 and the effects setting the test chooses.
class TestApp final : public kplIGui3dAppUtility {
public:
    float CalculateHeightRow(float) const override { return 0.25f; }
    float CalculateFontSize(engine::Vector2 size, EFontSize, float factor) const override {
        return std::min(size.x, size.y) * 0.2f * factor;
    }
    Vector3 CalculateScale(Vector3, float s) const override { return {s, s, 0}; }
    bool useFX() const override { return fx; }
    bool fx = false;
};

class PasswordBoxTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        kplIGui3dAppUtility::Install(app);
    }
    void TearDown() override {
        kplIGui3dAppUtility::Install(nullptr);
        PanelsTest::TearDown();
    }
    // A box over a 1.2 x 1.6 area centred on the screen, laid out once.
    kplGui3dPasswordMessageBoxProController& NewBox() {
        auto& b = Make<kplGui3dPasswordMessageBoxPro>("password");
        Place(*b.item(), -0.6f, 0.8f, 1.2f, 1.6f);
        b.Update();
        b.onConfirmPassword() +=
            [this](kplIGui3dPasswordMessageBoxProController* s) { confirmed.push_back(s->GetValue()); };
        return b;
    }
    static void ExpectNear(const Vector3& expected, const Vector3& actual) {
        EXPECT_NEAR(expected.x, actual.x, 1e-5);
        EXPECT_NEAR(expected.y, actual.y, 1e-5);
        EXPECT_NEAR(expected.z, actual.z, 1e-5);
    }

    std::shared_ptr<TestApp> app = std::make_shared<TestApp>();
    std::vector<std::string> confirmed;
};

} // namespace

TEST_F(PasswordBoxTest, ABackdropTapConfirmsWithNothingTyped) {
    StartPanels();
    auto& box = NewBox();
    Script("2 click " + Px(Vector3{0, 0.7f, 0}) + "\n4 click " + Px(*box.frame()->item()) + "\n");
    Frames(3);
    EXPECT_EQ((std::vector<std::string>{""}), confirmed);
    Frames(3); // the frame (beside the field) takes the tap and does nothing
    EXPECT_EQ(1u, confirmed.size());
    // neither restyles itself when pressed
    EXPECT_EQ(Skin().tavBackgroundColorC(), box.frame()->item()->mesh()->color());
    EXPECT_EQ(engine::Color(engine::Color32(0, 0, 0, 210)), box.item()->mesh()->color());
}

TEST_F(PasswordBoxTest, DoneAndCancelBothConfirmAndTheTypedTextStays) {
    auto rec = tavtest::FakeTouchScreenKeyboard::Install();
    StartPanels(/*desktop*/ false);
    tavtest::LogCapture log;
    auto& box = NewBox();
    kplIGui3dTextProController* field = box.input();
    Script("2 tap " + Px(*field->item()) + "\n");
    Frames(4);
    ASSERT_TRUE(rec->last());
    EXPECT_TRUE(rec->last()->options().secure);
    EXPECT_EQ("Password", rec->last()->options().placeholder);
    rec->last()->Type("Hunter22");
    Frames(1);
    EXPECT_EQ("Hunter22", box.GetValue());
    EXPECT_TRUE(confirmed.empty()); // text changes confirm nothing
    rec->last()->PressDone();
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"Hunter22"}), confirmed);
    EXPECT_EQ("Hunter22", box.GetValue()); // kept until the owner destroys the box

    // Cancel raises the same event, with the text the edit began with
    System::ShowKeyboard(field, true);
    field->ShowCursor(true);
    rec->last()->Type("Oops");
    Frames(1);
    rec->last()->PressCancel();
    Frames(1);
    // Cancel and the Done that follows it
    EXPECT_EQ((std::vector<std::string>{"Hunter22", "Hunter22", "Hunter22"}), confirmed);
    EXPECT_EQ("Hunter22", box.GetValue());

    box.item()->set_layer(27);
    EXPECT_TRUE(log.Contains("SET LAYER 27 TO PASSWORD MESSAGE BOX"));
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(std::string::npos, line.find("Hunter22")) << line;
        EXPECT_EQ(std::string::npos, line.find("Oops")) << line;
    }
}

TEST_F(PasswordBoxTest, DesktopTypingAndEscapeConfirmWithoutLoggingThePassword) {
    StartPanels();
    tavtest::LogCapture log;
    auto& box = NewBox();
    Script("2 click " + Px(*box.input()->item()) + "\n4 text s3cret\n6 key press Return\n8 click " +
           Px(*box.input()->item()) + "\n10 text xyz\n12 key press Escape\n");
    Frames(14);
    EXPECT_EQ((std::vector<std::string>{"s3cret", "s3cret", "s3cret"}), confirmed);
    EXPECT_EQ("s3cret", box.GetValue());
    for (const std::string& line : log.Lines()) EXPECT_EQ(std::string::npos, line.find("s3cret")) << line;
}

TEST_F(PasswordBoxTest, TheBackdropFollowsTheEffectsSetting) {
    struct Case {
        const char* name;
        bool useFX;
        int fxMask; // the GUI system's effects (1: a blur camera)
        engine::Color colour;
        bool blurred;
        int layer;
    };
    const Case cases[] = {
        {"effects off", false, 1, engine::Color32(0, 0, 0, 210), false, 30},
        {"effects on, no blur camera", true, 0, engine::Color::white(), false, 30},
        {"effects on, blurred", true, 1, engine::Color::white(), true, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        app->fx = c.useFX;
        StartPanels(true, c.fxMask);
        auto& box = NewBox();
        kplIGui3dMesh* mesh = box.item()->mesh();
        EXPECT_EQ(c.colour, mesh->color());
        EXPECT_EQ(c.layer, box.item()->layer());
        if (c.blurred) {
            ASSERT_NE(nullptr, System::fxCamera());
            EXPECT_NE(nullptr, mesh->textureRender());
        } else {
            EXPECT_EQ(nullptr, mesh->textureRender());
        }
        if (!c.useFX) {
            EXPECT_EQ(nullptr, mesh->texture());
        } else if (!c.blurred) {
            EXPECT_EQ(Skin().backgroundTexture(), mesh->texture()); // its own picture
        }
    }
}

TEST_F(PasswordBoxTest, TheFrameIsTwoRowsHighAndTheFieldCoversIt) {
    StartPanels();
    auto& box = NewBox();
    const float W = 1.2f, H = 1.6f, R = 0.25f;
    const Vector3 frameSize{W / 1.1f, 2 * R, 0};
    const Vector3 at{(W - frameSize.x) / 2, -(H - frameSize.y) / 2, 0};
    kplIGui3dItem* frame = box.frame()->item();
    kplIGui3dItem* field = box.input()->item();
    kplIGui3dItem* border = box.border()->item();
    EXPECT_EQ("_message", frame->name());
    EXPECT_EQ("_input", field->name());
    EXPECT_EQ("_border", border->name());
    ExpectNear(frameSize, frame->size());
    ExpectNear(frameSize, field->size());
    ExpectNear(frameSize, border->size());
    ExpectNear({at.x, at.y, -0.001f}, frame->transform()->localPosition());
    ExpectNear({at.x, at.y, -0.005f}, field->transform()->localPosition());
    ExpectNear({at.x, at.y, -0.001f}, border->transform()->localPosition());
    EXPECT_NEAR(2, frame->mesh()->textureSize().y, 1e-5); // the pattern once per row
    EXPECT_EQ(Skin().tavBackgroundTexture(), frame->mesh()->texture());
    EXPECT_EQ(Skin().tavBackgroundColorC(), frame->mesh()->color());
    EXPECT_EQ(engine::Color32(255, 255, 255, 255), box.border()->lineColor());
    EXPECT_EQ("Password", box.input()->placeholderValue());
    EXPECT_TRUE(box.input()->editable());
    EXPECT_TRUE(box.input()->text()->password());
    EXPECT_NEAR(std::min(frameSize.x, frameSize.y) * 0.2f, box.input()->text()->fontSize(), 1e-5);
    // the body's label depth, and its own 0.001 further in front twice over
    EXPECT_NEAR(-0.003f, box.zHeight(), 1e-6);

    // a layer or transparency change reaches the frame, the field and the border
    box.item()->set_layer(27);
    box.item()->set_transparency(0.4f);
    for (kplIGui3dItem* part : {frame, field, border}) {
        SCOPED_TRACE(part->name());
        EXPECT_EQ(27, part->layer());
        EXPECT_FLOAT_EQ(0.4f, part->transparency());
    }
}
