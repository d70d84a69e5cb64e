// Headless screens of the recorded-scenario row on a started GUI system with the real Tav
// skin, compared with their reviewed references: rows with pictures of their own (as the
// scene gives each its node's icon), stopped (white), playing after a whole round of its
// fade and recording (red).
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Color32.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioPro.h"

using namespace widgets_test;
using EState = kpl::Ruvo::ESceneRecorderState;

namespace {

class ScreenshotRemoteScenarioRowTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        if (!StartScreen()) return;
        list = engine::SceneObject::Create("list");
        list->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        H = RowH();
        W = kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x;
        list->transform().set_position({-W / 2, 0.9f, 0});
    }
    // A row of the skin's icon `cell` (its colour is the state's).
    kplGui3dTavRowRemoteScenarioProController& NewRow(int row, const std::string& label, const char* cell,
                                                      EState state) {
        auto& r = Make<kplGui3dTavRowRemoteScenarioPro>("scenario");
        r.item()->transform()->SetParent(&list->transform(), false);
        r.item()->transform()->set_localPosition({0, -H * static_cast<float>(row), 0});
        r.item()->set_size({W, H, 0});
        r.baseItemRow()->set_label(label);
        const auto icons = kpl::Stage::Gui::System::skin()->icons();
        const engine::Vector4 at = icons->Get(cell);
        IconModel icon;
        icon.set_Icon(icons->texture());
        icon.set_IconTextureSize({at.x, at.y, 0});
        icon.set_IconTextureOffset({at.z, at.w, 0});
        r.SetIcon(icon);
        r.Update();
        r.SetValue(state);
        return r;
    }
    engine::SceneObject* list = nullptr;
    float H = 0, W = 0;
};

} // namespace

TEST_F(ScreenshotRemoteScenarioRowTest, StoppedPlayingAndRecording) {
    if (!list) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Frames(1); // the world's first frame
    NewRow(0, "Evening (stopped)", "sunset", EState::Stop);
    auto& playing = NewRow(1, "Party music (playing)", "player", EState::Play);
    NewRow(2, "Morning (recording)", "sunrise", EState::Recording);
    // the playing icon fades out and snaps back, again and again: taken once it has faded
    // all the way (the first step and 25 more, one a frame) and come back at its brightest,
    // where it reads as a live entry like the stopped one; halfway it would look disabled
    Frames(25, 0.05);
    ASSERT_EQ(251, engine::Color32(playing.remoteScenarioMesh()->color()).a);
    Check("rows_remote_scenario.png");
}
