// A bordered list on a started GUI system draws on demand: at rest it draws no frame,
// every frame of a drag, fling and spring-back draws, and once the content and the
// scroll bar's fade have settled it draws nothing again.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Redraw.h"
#include "engine/render/RenderPipeline.h"
#include "toolkit/panels/kplGui3dList.h"

#include <string>

using namespace toolkit_test;

namespace {

class ListRedrawTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        engine::RenderPipeline::Install(*world);
    }
    int Drawn(int frames) {
        const auto before = engine::Redraw::framesDrawn();
        Frames(frames, 1.0 / 60);
        return static_cast<int>(engine::Redraw::framesDrawn() - before);
    }
};

} // namespace

TEST_F(ListRedrawTest, ARestingListDrawsNothingAndAFlingDrawsUntilItSettles) {
    auto* obj = engine::SceneObject::Create("list");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<kplGui3dList>();
    kplIGui3dListProController& list = *shell->kplController();
    shell->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    Place(*shell->item(), -0.5f, 0.5f, 1.0f, 1.0f);
    list.scrollBar()->item()->set_isActive(true);
    for (int i = 0; i < 30; ++i) {
        auto* row = MakeButton("row", kpl::Stage::Gui::System::transform());
        row->item()->set_size({1.0f, 0.2f, 0});
        row->set_label("Row " + std::to_string(i + 1));
        row->Update();
        list.AddItem(row, {}, false);
    }
    list.Update();
    Drawn(240);
    EXPECT_EQ(0, Drawn(30));

    const long long f = world->time().frameCount + 1;
    std::string s = std::to_string(f) + " mouse down 0 540 900\n";
    for (int i = 1; i <= 4; ++i) s += std::to_string(f + i) + " mouse move 540 " + std::to_string(900 + 60 * i) + "\n";
    s += std::to_string(f + 5) + " mouse up 0 540 1140\n";
    Script(s);
    const int moving = Drawn(20);
    EXPECT_GE(moving, 18); // the drag and the slide draw (the press alone shows nothing new)
    EXPECT_TRUE(shell->controller().isSliding());
    Drawn(600);
    EXPECT_FALSE(shell->controller().isSliding());
    EXPECT_EQ(0, Drawn(30));
}
