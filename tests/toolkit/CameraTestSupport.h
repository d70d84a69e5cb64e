#pragma once
// Pieces of the camera tests: an image widget component that stands in for the
// image widget of the panels (an item on its object with the object's collider),
// installed as the factory's "CreateImage" creator.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplSystem.h"

namespace toolkit_test {

class TestImageController final : public kplIGui3dImageProController {
public:
    void Build(engine::SceneObject* obj) { m_item.Init(obj, obj->GetComponent<engine::BoxCollider>(), this, 0); }
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    void set_backgroundColor(const engine::Color&) override {}
    void set_imageColor(const engine::Color&) override {}
    void set_image(std::shared_ptr<engine::Texture>) override {}
    kplGui3dItem& it() { return m_item; }
    int updates = 0;

private:
    kplGui3dItem m_item;
};

class TestImagePro final : public engine::Component {
public:
    TestImageController m_controller;

protected:
    void OnCreate() override { m_controller.Build(sceneObject()); }
    void OnDestroy() override { m_controller.it().Term(); }
};

inline kpl::Stage::Factory::Widget AddTestImage(engine::SceneObject& obj) {
    auto* c = obj.AddComponent<TestImagePro>();
    return {c, &c->m_controller};
}

// A world with the test skin, a screen of the given size, and a fresh factory.
class CameraTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        kpl::Stage::Factory::ClearCreators();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        kpl::Stage::Factory::ClearCreators();
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
        engine::Screen::Reset();
    }
    static void InstallImage() { kpl::Stage::Factory::InstallCreator("CreateImage", AddTestImage); }
    // The screen turns: the new size, then the global screen event.
    static void Turn(int w, int h) {
        engine::Screen::SetSize(w, h);
        kpl::Stage::kplSystem::onScreenChangedCallback()();
    }
};

} // namespace toolkit_test
