// Headless screen of a bordered list on a started GUI system with the real Tav skin at
// 1080 x 1920: twenty striped rows dragged half way down their content, drawn by the
// list's crop camera only inside the list's rectangle, with the scroll bar shown.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/panels/kplGui3dList.h"

using namespace toolkit_test;

namespace {

class ScreenshotListTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
};

} // namespace

TEST_F(ScreenshotListTest, TwentyRowsScrolledHalfWayClippedToTheList) {
    Frames(1, 1.0 / 60);
    // made the factory's way (the system's own creator holds a stand-in here)
    auto* obj = engine::SceneObject::Create("list");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<kplGui3dList>();
    kplIGui3dListProController* list = shell->kplController();
    engine::Camera* crop = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(nullptr, crop);
    kplIGui3dItem* item = list->item();
    item->set_layer(crop->sceneObject()->layer());
    Place(*item, -0.45f, 0.5f, 0.9f, 0.8f);
    list->AttachCropCamera(crop);
    list->scrollBar()->item()->set_isActive(true);
    // a building's devices, as a list of them reads
    static const char* const kNames[20] = {
        "Hall light", "Porch light",   "Kitchen light", "Dining lamp",  "Living room",   "Sofa lamp",    "Reading lamp",
        "Study lamp", "Desk light",    "Bedroom light", "Bedside lamp", "Bathroom",      "Mirror light", "Towel heater",
        "Guest room", "Landing light", "Stairs",        "Garage door",  "Garden lights", "Pond pump"};
    for (int i = 0; i < 20; ++i) {
        auto* row = MakeButton("row", kpl::Stage::Gui::System::transform());
        row->item()->set_size({0.9f, 0.15f, 0});
        row->set_label(kNames[i]);
        RowFace(*row, i);
        list->AddItem(row, {}, false);
    }
    list->Update();
    Frames(30, 1.0 / 60);

    // a finger pulls the content up by half of what it can travel (3.0 - 0.8) and stays
    const long long f = engine::Time::frameCount() + 1;
    const float travel = (3.0f - 0.8f) * 0.5f;
    const int x = 540, y = 700, start = y + 30, end = start + static_cast<int>(std::lround(travel * 960));
    std::string s = std::to_string(f) + " mouse down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 0; i <= 5; ++i)
        s += std::to_string(f + 1 + i) + " mouse move " + std::to_string(x) + " " +
             std::to_string(start + (end - start) * i / 5) + "\n";
    Script(s);
    Frames(8, 1.0 / 60);
    kplIGui3dListController* engine = shell->listController();
    EXPECT_NEAR(travel, engine->driver()->transform().localPosition().y, 2e-3);
    EXPECT_NEAR(0.5f, engine->driverNormalizedPosition().y, 2e-3);
    Check("list_scrolled_half_way.png");
}
