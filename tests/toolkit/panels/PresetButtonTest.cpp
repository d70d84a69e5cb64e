// The preset button and the preset button matrix on a started GUI system with the real
// skin: the button's defaults, shade, depths, looks and events and a replaced shade; the
// matrix's cells made through the app's creator, kept, laid out and destroyed.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dTavButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dTavButtonPresetPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using State = kplGui3dTavButtonPresetProControllerEGfxState;
using Strings = std::vector<std::string>;

namespace {

class PresetButtonTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    kplIGui3dTavButtonPresetProController& NewButton() {
        kplIGui3dTavButtonPresetProController* b = kplGui3dAppCreators::CreateButtonPreset().get();
        EXPECT_NE(nullptr, b);
        return *b;
    }
    // Frame numbers of a script, counted from the next frame.
    std::string At(int k) const { return std::to_string(static_cast<long>(world->time().frameCount) + k); }
    static float LocalZ(engine::SceneObject* obj) { return obj->transform().localPosition().z; }
};

} // namespace

TEST_F(PresetButtonTest, ANewButtonItsShadeAndItsDepths) {
    kplIGui3dTavButtonPresetProController& b = NewButton();
    const float row = kplGui3dPanelParts::RowHeight();
    EXPECT_EQ("TavPresetButton", b.item()->name());
    EXPECT_EQ(Vector3(row, row, 0), b.item()->size());
    EXPECT_EQ("Button", b.label());
    EXPECT_EQ("", b.ID());
    EXPECT_TRUE(b.useShade());
    EXPECT_FLOAT_EQ(1, b.shadeAlpha());
    EXPECT_FLOAT_EQ(-0.001f, b.zHeight());
    kplGui3dMesh* shade = b.secondImage();
    ASSERT_NE(nullptr, shade);
    EXPECT_EQ("_shade", shade->gameObject()->name());
    EXPECT_EQ(Skin().tavPresetShadeTexture(), shade->texture());
    EXPECT_EQ(b.item()->size(), shade->size());

    b.set_shadeAlpha(0.3f); // at once, without a layout
    EXPECT_EQ(engine::Color(1, 1, 1, 0.3f), shade->color());
    EXPECT_FLOAT_EQ(0.3f, b.shadeAlpha());
    b.set_useShade(false);
    EXPECT_TRUE(shade->isEmpty());
    b.set_useShade(true);
    EXPECT_FALSE(shade->isEmpty());

    // deeper in its parent: face, shade, label in that order in front of it
    b.item()->transform()->set_localPosition({0, 0, -0.002f});
    b.item()->mesh()->set_scale({0.5f, 1, 1});
    b.Update();
    EXPECT_FLOAT_EQ(-0.003f, LocalZ(shade->gameObject()));
    EXPECT_FLOAT_EQ(-0.004f, LocalZ(b.text()->gameObject()));
    EXPECT_EQ(Vector3(0.5f, 1, 1), shade->scale());

    // layer and transparency reach the label and the shade
    b.item()->set_layer(27);
    EXPECT_EQ(27, shade->gameObject()->layer());
    EXPECT_EQ(27, b.text()->gameObject()->layer());
    b.item()->set_transparency(0.6f);
    EXPECT_FLOAT_EQ(0.6f, shade->transparency());
    EXPECT_FLOAT_EQ(0.6f, b.text()->transparency());
}

TEST_F(PresetButtonTest, EventsInThePanelButtonsOrderAndAGraphicStateHandlerKeepsTheColours) {
    kplIGui3dTavButtonPresetProController& b = NewButton();
    Strings log;
    auto add = [&log](const char* what) {
        return [&log, what](kplIGui3dTavButtonPresetProController*) { log.push_back(what); };
    };
    b.onDownCallback() += add("down");
    b.onUpCallback() += add("up");
    b.onSelectCallback() += add("select");
    b.onClickedCallback() += add("clicked");
    b.onLongDownCallback() += add("long down");
    b.onLostClickCallback() += add("lost click");
    b.set_toggle(true);
    Frames(1);
    const std::string on = Px(*b.item());
    Script(At(1) + " click " + on + "\n");
    Frames(3);
    EXPECT_EQ((Strings{"down", "up", "select", "clicked"}), log);
    EXPECT_TRUE(b.selected());
    EXPECT_EQ(State::Selected, static_cast<kplGui3dTavButtonPresetProController&>(b).eGfxState());
    log.clear();
    b.set_selected(true); // unchanged: nothing
    EXPECT_TRUE(log.empty());

    // with a handler: told the derived look on every Update and twice on a long down,
    // while no colour of face or label changes
    b.set_toggle(false);
    b.set_selected(false);
    b.set_longDown(true);
    log.clear();
    const engine::Color face = b.item()->mesh()->color(), label = b.text()->color();
    Strings looks;
    b.onGfxStateCallback() += [&](kplIGui3dTavButtonPresetProController* sender, State s) {
        EXPECT_EQ(&b, sender);
        looks.push_back(ToString(s));
    };
    b.Update();
    EXPECT_EQ((Strings{"NotSelected"}), looks);
    looks.clear();
    Script(At(1) + " mouse down 0 " + on + "\n" + At(10) + " mouse up 0 " + on + "\n");
    Frames(11);
    EXPECT_EQ((Strings{"down", "long down", "up"}), log);
    EXPECT_EQ((Strings{"Selected", "NotSelected", "LongDown", "NotSelected"}), looks);
    EXPECT_EQ(face, b.item()->mesh()->color());
    EXPECT_EQ(label, b.text()->color());
}

TEST_F(PresetButtonTest, ASecondImageReplacesTheShadeAndNoneIsAccepted) {
    kplIGui3dTavButtonPresetProController& b = NewButton();
    kplGui3dMesh* own = b.secondImage();
    ASSERT_NE(nullptr, own);
    ASSERT_NE(nullptr, own->mesh());

    auto* other = engine::SceneObject::Create("other");
    other->transform().SetParent(&b.item()->gameObject()->transform(), false);
    kplGui3dMesh mesh;
    mesh.Init(other);
    b.set_secondImage(&mesh);
    EXPECT_EQ(&mesh, b.secondImage());
    EXPECT_EQ(nullptr, own->mesh()); // the button's own shade is ended, no longer drawn

    b.item()->set_layer(27);
    EXPECT_EQ(27, other->layer());
    b.item()->set_transparency(0.5f);
    EXPECT_FLOAT_EQ(0.5f, mesh.transparency());
    b.item()->set_size({0.7f, 0.4f, 0});
    EXPECT_EQ(Vector3(0.7f, 0.4f, 0), mesh.size());
    b.set_shadeAlpha(0.25f);
    EXPECT_FLOAT_EQ(0.25f, mesh.color().a);

    // the release ends the shade in use
    engine::Destroy(b.item()->gameObject());
    Frames(1);
    EXPECT_EQ(nullptr, mesh.mesh());
}

TEST_F(PresetButtonTest, WithoutAShadeEveryStepStillWorks) {
    kplIGui3dTavButtonPresetProController& b = NewButton();
    b.set_secondImage(nullptr);
    EXPECT_EQ(nullptr, b.secondImage());
    b.set_useShade(false);
    b.set_shadeAlpha(0.5f);
    b.item()->set_layer(27);
    b.item()->set_transparency(0.5f);
    b.item()->set_size({0.5f, 0.5f, 0});
    b.Update();
    EXPECT_FLOAT_EQ(0, b.shadeAlpha());
    engine::Destroy(b.item()->gameObject());
    Frames(1);
}

// ---- the matrix

namespace {

class PresetMatrixTest : public PresetButtonTest {
protected:
    static Strings Names(const kplIGui3dTavButtonMatrixProController& m) {
        Strings out;
        for (kplIGui3dTavButtonPresetProController* b : m.buttons()) out.push_back(b ? b->item()->name() : "none");
        return out;
    }
    // The cells under the control (its label aside) that the engine has not destroyed.
    static int Cells(const kplIGui3dTavButtonMatrixProController& m) {
        const engine::Transform& t = m.item()->gameObject()->transform();
        int n = 0;
        for (std::size_t i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->sceneObject().name() != "_textItem") ++n;
        return n;
    }
};

} // namespace

TEST_F(PresetMatrixTest, CellsAreMadeKeptAndDestroyedAtTheEnd) {
    auto& m = Make<kplGui3dTavButtonMatrixPro>("matrix");
    EXPECT_EQ(0, m.count());
    EXPECT_EQ(0, m.maxCount());
    EXPECT_EQ(nullptr, m.GetButton(0));
    EXPECT_FLOAT_EQ(-0.002f, m.zHeight());

    m.CreateMatrix(6, 2);
    ASSERT_EQ(12, m.count());
    EXPECT_EQ((Strings{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}), Names(m));
    const std::vector<kplIGui3dTavButtonPresetProController*> first = m.buttons();
    EXPECT_EQ(6, m.maxCount());
    EXPECT_FLOAT_EQ(-0.002f + first[11]->item()->zHeight(), m.zHeight());
    int clicks = 0;
    for (int i = 0; i < 12; ++i) {
        kplIGui3dTavButtonPresetProController* b = m.GetButton(i);
        EXPECT_EQ(i, m.GetButtonID(b));
        EXPECT_EQ(&m.item()->gameObject()->transform(), b->item()->gameObject()->transform().parent());
        EXPECT_EQ("Button", b->label());
        EXPECT_TRUE(b->useShade());
        b->set_label("key " + std::to_string(i));
        b->onClickedCallback() += [&clicks](kplIGui3dTavButtonPresetProController*) { ++clicks; };
    }
    m.CreateMatrix(6, 2);
    EXPECT_EQ(first, m.buttons());

    auto& stranger = Make<kplGui3dTavButtonPresetPro>("stranger");
    EXPECT_EQ(-1, m.GetButtonID(&stranger));
    EXPECT_EQ(-1, m.GetButtonID(nullptr));
    EXPECT_EQ(nullptr, m.GetButton(-1));
    EXPECT_EQ(nullptr, m.GetButton(12));

    // 3 x 2 keeps the first six with their faces and handlers
    m.CreateMatrix(3, 2);
    ASSERT_EQ(6, m.count());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(first[static_cast<std::size_t>(i)], m.GetButton(i));
        EXPECT_EQ("key " + std::to_string(i), m.GetButton(i)->label());
    }
    Place(*m.item(), -0.9f, 0.3f, 1.8f, 0.4f);
    Frames(1);
    EXPECT_EQ(6, Cells(m));
    EXPECT_EQ(Vector3(0, -0.2f, -0.002f), m.GetButton(3)->item()->transform()->localPosition());
    m.GetButton(3)->onClickedCallback()(m.GetButton(3));
    EXPECT_EQ(1, clicks);

    // 0 x 4 destroys all
    m.CreateMatrix(0, 4);
    EXPECT_EQ(0, m.count());
    EXPECT_EQ(nullptr, m.GetButton(0));
    EXPECT_FLOAT_EQ(-0.002f, m.zHeight());
    m.Update();
    Frames(1);
    EXPECT_EQ(0, Cells(m));
}

TEST_F(PresetMatrixTest, LayoutScalesPicturesAndBestFitFollowsTheGrid) {
    auto& m = Make<kplGui3dTavButtonMatrixPro>("matrix");
    m.BestFit({4, 2, 1}); // an empty grid keeps its size
    EXPECT_EQ(Vector3(1, 1, 0), m.item()->size());

    m.CreateMatrix(6, 2);
    m.item()->set_size({6, 1, 0});
    for (kplIGui3dTavButtonPresetProController* b : m.buttons()) {
        EXPECT_EQ(Vector3(1, 0.5f, 0), b->item()->size());
        EXPECT_EQ(Vector3(0.45f, 0.9f, 0.9f), b->item()->mesh()->scale());
        EXPECT_EQ(Vector3(0.45f, 0.9f, 0.9f), b->secondImage()->scale()); // the shade covers the face
    }
    EXPECT_EQ(Vector3(5, -0.5f, -0.002f), m.GetButton(11)->item()->transform()->localPosition());

    m.CreateMatrix(4, 2);
    m.BestFit({4, 2, 1});
    EXPECT_EQ(Vector3(4, 1, 0), m.item()->size());
    EXPECT_EQ(Vector3(1, 0.5f, 0), m.GetButton(0)->item()->size());
}

TEST_F(PresetMatrixTest, WithoutACreatorTheGridStaysEmpty) {
    kplGui3dAppCreators::Install(nullptr, nullptr);
    auto& m = Make<kplGui3dTavButtonMatrixPro>("matrix");
    m.CreateMatrix(2, 2);
    EXPECT_EQ(0, m.count());
    m.Update();
    InstallAppCreatorStandIns();
}

TEST_F(PresetButtonTest, ACaptionWiderThanTheButtonIsDrawnSmallerInsideIt) {
    kplIGui3dTavButtonPresetProController& b = NewButton();
    kplIGui3dMeshText& text = *b.text();
    const float row = kplGui3dPanelParts::RowHeight();
    const float own = 0.5f * row;
    const float smallest = kplGui3dPanelParts::FontSize({row, row}, kplIGui3dAppUtility::EFontSize::small, 1);
    const float room = 0.9f * b.item()->size().x * text.transform()->lossyScale().x;
    auto drawnWidth = [&] { return text.textBounds().size().x; };

    // a short caption keeps its own size
    text.set_fontSize(own);
    text.set_text("On");
    b.Update();
    EXPECT_FLOAT_EQ(own, text.fontSize());
    EXPECT_EQ("On", text.OverflowText());

    // a longer one shrinks until it fits, whole, and not below the smallest size
    text.set_text("Preset");
    b.Update();
    EXPECT_LT(text.fontSize(), own);
    EXPECT_GE(text.fontSize(), smallest);
    EXPECT_LE(drawnWidth(), room + 1e-5f);
    EXPECT_EQ("Preset", text.OverflowText());

    // back to a short caption: the own size again, not the shrunk one
    text.set_text("On");
    b.Update();
    EXPECT_FLOAT_EQ(own, text.fontSize());

    // a size given from outside is the caption's own from then on
    text.set_fontSize(0.5f * own);
    b.Update();
    EXPECT_FLOAT_EQ(0.5f * own, text.fontSize());

    // what does not fit even at the smallest size is cut, inside the button
    text.set_fontSize(own);
    text.set_text("Evening scene of the whole house");
    b.Update();
    EXPECT_FLOAT_EQ(smallest, text.fontSize());
    EXPECT_LE(drawnWidth(), room + 1e-5f);
    const std::string shown = text.OverflowText();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ("...", shown.substr(shown.size() - 3));
}
