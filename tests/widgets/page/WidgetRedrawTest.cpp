// A page widget changed from code draws again in the next frame, only the rectangle it
// changed (no whole frame), and the picture comes out as a whole drawing makes it.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Redraw.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/page/kplGui3dTavIconPro.h"
#include "widgets/page/kplGui3dTavImagePro.h"

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class WidgetRedrawTest : public CommandRowFixture<WidgetsScreenTest> {
protected:
    void SetUp() override {
        CommandRowFixture<WidgetsScreenTest>::SetUp();
        if (!StartScreen(360, 640)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        engine::RenderPipeline::Install(*world);
    }
    int Drawn(int frames) {
        const auto before = engine::Redraw::framesDrawn();
        Frames(frames, 1.0 / 60);
        return static_cast<int>(engine::Redraw::framesDrawn() - before);
    }
    static std::vector<std::uint8_t> Picture() {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(engine::GraphicsDevice::ReadScreenPixels(rgba, w, h));
        return rgba;
    }
    // Pixels in which the screen differs from the same scene drawn whole.
    static std::size_t DifferingFromWholeDrawing() {
        const auto partial = Picture();
        engine::RenderPipeline::RenderFrame();
        const auto whole = Picture();
        if (partial.size() != whole.size()) return whole.size();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); i += 4)
            if (std::memcmp(&partial[i], &whole[i], 4) != 0) ++differing;
        return differing;
    }
};

} // namespace

TEST_F(WidgetRedrawTest, AChangedWidgetDrawsOnlyWhatItChanged) {
    PinRowHeight(0.12f);
    auto& icon = MakeRow<kplGui3dTavIconPro>("icon", 0.3f, 0.36f, EStyle::RowStyle, -0.45f, 0.8f).controller();
    IconModel look = TwoLooks();
    look.set_Icon(std::make_shared<engine::Texture2D>(2, 2));
    look.set_IconSelected(look.Icon());
    icon.set_icon(std::make_shared<IconModel>(look));
    icon.text()->set_text("Hall");
    icon.Update();
    auto& image = MakeRow<kplGui3dTavImagePro>("image", 0.3f, 0.3f, EStyle::IconStyle, 0.1f, 0.8f).controller();
    image.set_image(std::make_shared<engine::Texture2D>(2, 2));
    image.set_imageColor(engine::Color(engine::Color32(200, 0, 0, 255)));
    image.Update();
    // The start-up settles (a tile may keep blinking from state earlier tests of the
    // process left; its frames are partial too).
    for (int i = 0; i < 10 && Drawn(30) > 0; ++i) {}
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the image's picture recoloured", [&] { image.set_imageColor(engine::Color(0, 0.8f, 0, 1)); }},
        {"the image's background recoloured", [&] { image.set_backgroundColor(engine::Color(0.2f, 0.2f, 0.9f, 1)); }},
        {"the icon disabled", [&] { icon.set_IsDisable(true); }},
        {"the icon in the editing look",
         [&] {
             icon.set_isTimerMode(true);
             icon.set_isEditable(true);
             icon.Update();
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_GE(Drawn(2), 1) << what;
        EXPECT_TRUE(engine::RenderPipeline::lastFrame().partial) << what;
        EXPECT_EQ(DifferingFromWholeDrawing(), 0u) << what;
        Drawn(30);
    }
}
