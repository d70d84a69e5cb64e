// The edit-mode chooser: the band and matrix sizes by the number of options (and on a
// chooser too narrow for them), what a tap on an option or beside the options reports,
// the selected colour while an option is pressed, a second option list with fewer
// icons, and the Morlanda band colour.
#include "tests/controllers/editing/EditingTestSupport.h"

#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "widgets/editing/kplGui3dTavEditModeProController.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace editing_test;

namespace {

constexpr EEditMode kModes[] = {EEditMode::Timer,  EEditMode::Zwave, EEditMode::ForceTimer, EEditMode::TimerCalendar,
                                EEditMode::EditUI, EEditMode::Info,  EEditMode::Favorites,  EEditMode::Recording};

// `n` options with their own colours: normal (10 i, 0, 0), selected (0, 10 i, 0).
std::vector<IconModel> Options(int n) {
    std::vector<IconModel> icons;
    for (int i = 0; i < n; ++i) {
        IconModel icon;
        const auto c = static_cast<std::uint8_t>(10 * (i + 1));
        icon.set_IconTextureColor({c, 0, 0, 255});
        icon.set_IconSelectedTextureColor({0, c, 0, 255});
        icon.set_IconTextureSize({1, 1, 0});
        icon.set_editMode(kModes[i % 8]);
        icons.push_back(icon);
    }
    return icons;
}

class EditModeChooserTest : public EditingTest {
protected:
    kplGui3dTavEditModeProController* Make(int n) {
        auto* chooser = dynamic_cast<kplGui3dTavEditModeProController*>(vnFactory::CreateEditMode().get());
        EXPECT_NE(chooser, nullptr);
        if (!chooser) return nullptr;
        chooser->setOptions(Options(n));
        chooser->onCloseCallback() +=
            [this](kplIGui3dTavEditModeProController*, EEditMode mode) { reported.push_back(mode); };
        chooser->Update();
        Frames(1);
        return chooser;
    }
    static kplIGui3dTavButtonPresetProController* Option(kplGui3dTavEditModeProController& c, int i) {
        return c.buttonMatrix()->GetButton(i);
    }
    static engine::Color Shade(kplIGui3dTavButtonPresetProController& b) { return b.secondImage()->color(); }

    std::vector<EEditMode> reported;
};

TEST_F(EditModeChooserTest, TheBandAndTheOptionsTakeTheirSizesFromTheNumberOfOptions) {
    const float R = vnUtility::CalculateHeightRow(0);
    // Up to four options 1.5 R each; five to seven share 6 R; eight lie on a band two rows
    // high and share 12 R (or the chooser's width, when that is less).
    const struct {
        int n;
        float matrixWidth, bandHeight;
    } cases[] = {{1, 1.5f * R, R}, {4, 6 * R, R}, {5, 6 * R, R}, {6, 6 * R, R}, {8, 12 * R, 2 * R}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        kplGui3dTavEditModeProController* chooser = Make(c.n);
        ASSERT_NE(chooser, nullptr);
        kplIGui3dItem* matrix = chooser->buttonMatrix()->item();
        kplIGui3dItem* band = chooser->buttonBackground()->item();
        const float W = chooser->item()->size().x;
        const float width = std::min(c.matrixWidth, W);
        EXPECT_NEAR(matrix->size().x, width, 1e-4f);
        EXPECT_NEAR(matrix->size().y, c.bandHeight, 1e-4f);
        EXPECT_NEAR(band->size().y, c.bandHeight, 1e-4f);
        EXPECT_NEAR(band->size().x, W, 1e-4f);
        // The band and the matrix lie across the middle, the matrix centred on the band.
        EXPECT_NEAR(band->bounds().center().y, chooser->item()->bounds().center().y, 1e-4f);
        EXPECT_NEAR(matrix->bounds().center().x, chooser->item()->bounds().center().x, 1e-4f);
        ASSERT_EQ(chooser->buttonMatrix()->count(), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(Option(*chooser, i)->item()->size().x, width / static_cast<float>(c.n), 1e-3f);
            EXPECT_NEAR(Option(*chooser, i)->item()->size().y, c.bandHeight, 1e-3f);
            EXPECT_EQ(Option(*chooser, i)->ID(), std::to_string(i));
        }
        chooser->item()->gameObject()->Destroy();
        Frames(1);
    }
    // A chooser narrower than its options: they share its width and stay on it.
    kplGui3dTavEditModeProController* chooser = Make(5);
    ASSERT_NE(chooser, nullptr);
    chooser->item()->set_size({4 * R, chooser->item()->size().y, 0});
    chooser->Update();
    EXPECT_NEAR(chooser->buttonMatrix()->item()->size().x, 4 * R, 1e-4f);
    EXPECT_NEAR(Option(*chooser, 4)->item()->size().x, 0.8f * R, 1e-3f);
}

TEST_F(EditModeChooserTest, AnOptionReportsItsModeAndATapBesideReportsTheCurrentMode) {
    kplGui3dTavEditModeProController* chooser = Make(2);
    ASSERT_NE(chooser, nullptr);
    vnUtility::set_editMode(EEditMode::Normal);
    kplIGui3dItem* band = chooser->buttonBackground()->item();
    ASSERT_LT(band->bounds().min().x + 0.05f, chooser->buttonMatrix()->item()->bounds().min().x);
    const engine::Vector3 bandLeft{band->bounds().min().x + 0.05f, band->bounds().center().y, 0};
    const engine::Vector3 above{chooser->item()->bounds().center().x, chooser->item()->bounds().max().y - 0.05f, 0};
    Script(At(1) + " tap " + Px(*Option(*chooser, 1)->item()) + "\n" + At(4) + " tap " + Px(bandLeft) + "\n" + At(7) +
           " tap " + Px(above) + "\n" + At(10) + " tap " + Px(*Option(*chooser, 0)->item()) + "\n");
    Frames(12);
    EXPECT_EQ(reported,
              (std::vector<EEditMode>{EEditMode::Zwave, EEditMode::Normal, EEditMode::Normal, EEditMode::Timer}));
    // The chooser never closes itself.
    EXPECT_TRUE(chooser->item()->gameObject()->activeInHierarchy());
}

TEST_F(EditModeChooserTest, APressTintsTheOptionWithItsSelectedColourAndTheReleaseRestoresIt) {
    kplGui3dTavEditModeProController* chooser = Make(3);
    ASSERT_NE(chooser, nullptr);
    kplIGui3dTavButtonPresetProController* option = Option(*chooser, 1);
    EXPECT_EQ(engine::Color32(Shade(*option)), engine::Color32(20, 0, 0, 255));
    const std::string at = Px(*option->item());
    Script(At(1) + " touch began 0 " + at + "\n" + At(3) + " touch ended 0 " + at + "\n");
    Frames(2);
    EXPECT_EQ(engine::Color32(Shade(*option)), engine::Color32(0, 20, 0, 255));
    EXPECT_EQ(engine::Color32(Shade(*Option(*chooser, 0))), engine::Color32(10, 0, 0, 255));
    Frames(2);
    EXPECT_EQ(engine::Color32(Shade(*option)), engine::Color32(20, 0, 0, 255));
    // An identifier that is no number is ignored by both handlers.
    option->set_ID("x");
    reported.clear();
    Script(At(1) + " tap " + at + "\n");
    Frames(3);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(engine::Color32(Shade(*option)), engine::Color32(20, 0, 0, 255));
}

TEST_F(EditModeChooserTest, ASecondListWithFewerIconsRemovesTheSurplusButtons) {
    kplGui3dTavEditModeProController* chooser = Make(6);
    ASSERT_NE(chooser, nullptr);
    std::vector<IconModel> fewer = Options(2);
    fewer[0].set_editMode(EEditMode::Info);
    fewer[1].set_editMode(EEditMode::EditUI);
    chooser->setOptions(fewer);
    chooser->Update();
    Frames(2);
    ASSERT_EQ(chooser->buttonMatrix()->count(), 2);
    const float R = vnUtility::CalculateHeightRow(0);
    EXPECT_NEAR(chooser->buttonMatrix()->item()->size().x, 3 * R, 1e-4f);
    Script(At(1) + " tap " + Px(*Option(*chooser, 1)->item()) + "\n");
    Frames(3);
    EXPECT_EQ(reported, std::vector<EEditMode>{EEditMode::EditUI});
}

TEST_F(EditModeChooserTest, TheBandTakesTheEditionsColour) {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    kplGui3dTavEditModeProController* chooser = Make(4);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->buttonBackground()->item()->mesh()->color(), skin->tavBackgroundColorA());
    chooser->item()->gameObject()->Destroy();
    Frames(1);

    kpl::Stage::Gui::System::Term();
    kpl::Stage::Gui::System::Init(host, 60, false, kplEGui3dSkinPro::Morlanda, 0);
    skin = kpl::Stage::Gui::System::skin();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->eSkin(), kplEGui3dSkinPro::Morlanda);
    ASSERT_NE(skin->tavBackgroundColorC(), skin->tavBackgroundColorA());
    chooser = Make(4);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->buttonBackground()->item()->mesh()->color(), skin->tavBackgroundColorC());
}

} // namespace
