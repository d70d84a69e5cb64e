// Headless screens of the recorded-scenario row on a started GUI system with the real Tav
// skin, compared with their reviewed references: rows stopped (white star), playing
// halfway through the fade and recording (red star).
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Color32.h"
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
    kplGui3dTavRowRemoteScenarioProController& NewRow(int row, const std::string& label, EState state) {
        auto& r = Make<kplGui3dTavRowRemoteScenarioPro>("scenario");
        r.item()->transform()->SetParent(&list->transform(), false);
        r.item()->transform()->set_localPosition({0, -H * static_cast<float>(row), 0});
        r.item()->set_size({W, H, 0});
        r.baseItemRow()->set_label(label);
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
    NewRow(0, "Evening (stopped)", EState::Stop);
    auto& playing = NewRow(1, "Holiday lights (playing)", EState::Play);
    NewRow(2, "Morning (recording)", EState::Recording);
    // halfway through the fade: the first step and 12 more, one a frame
    Frames(12, 0.05);
    ASSERT_EQ(125, engine::Color32(playing.remoteScenarioMesh()->color()).a);
    Check("rows_remote_scenario.png");
}
