// Headless screens of the media player panel made by the widget factory, upright and on a
// landscape screen: the panel with a browse list and a track in the now-playing bar, the
// players overlay with three players (also over the blurred screen), and the player view
// with an album picture.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace widgets_test;
using Panel = kplGui3dTavRemotePlayerProController;
using platform::TimeSpan;

namespace {

class ScreenshotRemotePlayerTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    bool Start(int width, int height, int fx = 0) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true, fx);
        vnUtility::set_useFX(fx != 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    Panel& NewPanel() {
        auto* p = dynamic_cast<Panel*>(vnFactory::CreateRemotePlayer("player").get());
        p->SetTrackInfo("Blue in Green", "The Quartet");
        p->SetPositionAndDuration(TimeSpan(75 * TimeSpan::TicksPerSecond), TimeSpan(337 * TimeSpan::TicksPerSecond));
        return *p;
    }
    void LayBrowseList() {
        Panel& p = NewPanel();
        p.CreateBrowseList();
        p.AddItemInBrowseList("Living room server", ERemotePlayerItemType::Device, true);
        p.AddItemInBrowseList("Albums", ERemotePlayerItemType::Folder, true);
        p.AddItemInBrowseList("Internet radio", ERemotePlayerItemType::Service, true);
        p.AddItemInBrowseList("Blue in Green.flac", ERemotePlayerItemType::File, false);
        p.AddItemInBrowseList("So What.flac", ERemotePlayerItemType::File, false);
        Frames(12);
    }
    void LayPlayerList() {
        Panel& p = NewPanel();
        p.CreateBrowseList();
        p.AddItemInBrowseList("Albums", ERemotePlayerItemType::Folder, true);
        p.CreatePlayerList();
        p.AddItemInPlayerList("Kitchen", true);
        p.AddItemInPlayerList("Living room", false);
        p.AddItemInPlayerList("Terrace", true);
        Frames(12);
    }
    // A picture of its own for the current page, wider than high and drawn like an album
    // cover: night blue turning green towards the bottom, a pale moon in the upper right,
    // three green strokes low on the left. Its edges differ in colour (blue above, green
    // below), so a picture that wrapped round would show a seam there.
    static std::shared_ptr<engine::Texture2D> Cover() {
        constexpr int W = 320, H = 240;
        auto t = engine::Texture2D::Create(W, H);
        const engine::Color top(0.05f, 0.09f, 0.28f, 1), bottom(0.04f, 0.36f, 0.32f, 1);
        const engine::Color moon(0.96f, 0.88f, 0.66f, 1), stroke(0.56f, 0.86f, 0.62f, 1);
        auto mix = [](const engine::Color& a, const engine::Color& b, float f) {
            f = std::clamp(f, 0.0f, 1.0f);
            return engine::Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1);
        };
        for (int row = 0; row < H; ++row)
            for (int x = 0; x < W; ++x) {
                const int y = H - 1 - row; // from the top (a texture's first row is its bottom)
                engine::Color c = mix(top, bottom, static_cast<float>(y) / (H - 1));
                const float d = std::hypot(x + 0.5f - 220.0f, y + 0.5f - 88.0f);
                c = mix(c, moon, 57.5f - d);
                if (x >= 32 && x < 184 && y >= 164 && y < 220 && (y - 164) % 20 < 6) c = stroke;
                t->SetPixel(x, row, c);
            }
        t->Apply();
        return t;
    }
    void LayPlayerView() {
        Panel& p = NewPanel();
        p.OpenPlayer();
        p.AddItemsInMediaControlList({"Blue in Green", "So What", "Freddie Freeloader"}, 0, {});
        p.SetTrackInfo("Blue in Green", "The Quartet");
        p.SetPositionAndDuration(TimeSpan(75 * TimeSpan::TicksPerSecond), TimeSpan(337 * TimeSpan::TicksPerSecond));
        p.SetVolume(45);
        p.SetPlayerState(ERemotePlayerCurrentState::Play);
        p.SetPlayerMode(ERemotePlayerCurrentMode::ShuffleRepeat);
        p.setImagesToMediaControlList({Cover(), nullptr, nullptr});
        Frames(12);
    }
};

#define START(w, h, fx) \
    if (!Start(w, h, fx)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason

} // namespace

TEST_F(ScreenshotRemotePlayerTest, BrowseListUpright) {
    START(1080, 1920, 0);
    LayBrowseList();
    Check("media_player_panel_1080x1920.png");
}

TEST_F(ScreenshotRemotePlayerTest, BrowseListLandscape) {
    START(1280, 720, 0);
    LayBrowseList();
    Check("media_player_panel_1280x720.png");
}

TEST_F(ScreenshotRemotePlayerTest, PlayerListUpright) {
    START(1080, 1920, 0);
    LayPlayerList();
    Check("media_player_list_1080x1920.png");
}

TEST_F(ScreenshotRemotePlayerTest, PlayerListLandscape) {
    START(1280, 720, 0);
    LayPlayerList();
    Check("media_player_list_1280x720.png");
}

TEST_F(ScreenshotRemotePlayerTest, PlayerViewUpright) {
    START(1080, 1920, 0);
    LayPlayerView();
    Check("media_player_view_1080x1920.png");
}

TEST_F(ScreenshotRemotePlayerTest, PlayerViewLandscape) {
    START(1280, 720, 0);
    LayPlayerView();
    Check("media_player_view_1280x720.png");
}

// With the effects on the overlay's backdrop is the blurred screen behind it (the player
// view's pop-up is opaque and looks the same either way).
TEST_F(ScreenshotRemotePlayerTest, PlayerListOverTheBlurredScreenUpright) {
    START(1080, 1920, 1);
    LayPlayerList();
    Frames(2);
    Check("media_player_list_fx_1080x1920.png");
}
