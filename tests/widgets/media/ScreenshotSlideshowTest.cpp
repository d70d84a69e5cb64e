// Headless screen of the media slideshow with the real skin at 1080 x 1920, compared with
// its reviewed reference: four pages with the indicator strip and both arrows on, the
// second page current, and the skin's album picture in the current page's slot as the
// player view puts it.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/media/kplGui3dTavSlideshowPro.h"

using namespace widgets_test;

namespace {

class ScreenshotSlideshowTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
};

} // namespace

TEST_F(ScreenshotSlideshowTest, FourPagesWithStripArrowsAndTheAlbumPicture) {
    auto& show = Make<kplGui3dTavSlideshowPro>("slideshow");
    Place(*show.item(), -0.45f, 0.25f, 0.9f, 0.45f);
    for (int i = 0; i < 4; ++i) show.AddTab("page " + std::to_string(i));
    show.set_isTabsEnabled(true);
    show.set_isArrowEnabled(true);
    show.set_currentID(1);

    auto picture = kplGui3dPanelParts::CreatePicture(*show.item()->gameObject(), "oItem1", -0.005f);
    ASSERT_TRUE(picture);
    kplIGui3dItem* art = picture->item();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    ASSERT_TRUE(skin && skin->tavAlbumTexture());
    const engine::Vector3 visible = show.visibleSize();
    art->set_size(visible);
    picture->Draw();
    if (kplIGui3dMesh* mesh = art->mesh()) {
        mesh->set_texture(skin->tavAlbumTexture());
        mesh->set_color(skin->tavDefaultIconColor());
        const auto t = skin->tavAlbumTexture();
        mesh->set_scale(kplMathUtility::LetterBoxNormalized(
                            visible, {static_cast<float>(t->width()), static_cast<float>(t->height()), 0}) *
                        0.8f);
        mesh->Update();
    }
    show.onInteractStartCallback() +=
        [art](kplIGui3dTavSlideshowProController*, const std::array<int, 2>&, const std::array<float, 2>&,
              const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>&) {
            engine::Vector3 p = art->transform()->position();
            p.x = positions[0];
            art->transform()->set_position(p);
        };
    show.Update();
    CheckControl(*show.item(), "media_slideshow_strip_arrows.png");
}
