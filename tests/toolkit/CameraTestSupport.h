/*
 * Gives camera tests a fixture with a known screen size and an image widget whose state they can
 * read directly. A test calls InstallImage, after which the factory's creator adds a TestImagePro
 * to the object it is given and returns that component with its controller. The component binds
 * the controller's item to the object on creation and ends it on destruction. Turn plays a screen
 * rotation to whatever has subscribed to the global callback.
 */
#pragma once
// Pieces of the camera tests: an image widget component that stands in for the
// image widget of the panels (an item on its object with the object's collider),
// installed as the factory's "CreateImage" creator.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplSystem.h"

namespace toolkit_test {

class TestImageController final : public kplIGui3dImageProController {
public:
    // The collider is looked up once, when the component's OnCreate runs, so it has to be on the
    // object by then to reach the item.
    void Build(engine::SceneObject* obj) { m_item.Init(obj, obj->GetComponent<engine::BoxCollider>(), this, 0); }
    // The interface's getter is const but hands out a mutable item, hence the cast.
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    // Nothing is laid out; the count lets a test tell whether the code it drives asked for an
    // update.
    void Update() override { ++updates; }
    // The rest only keeps what it is given.
    bool letterBox() const override { return box; }
    void set_letterBox(bool v) override { box = v; }
    engine::Color backgroundColor() const override { return background; }
    void set_backgroundColor(const engine::Color& c) override { background = c; }
    engine::Color imageColor() const override { return tint; }
    void set_imageColor(const engine::Color& c) override { tint = c; }
    engine::Vector3 imageScale() const override { return scale; }
    void set_imageScale(const engine::Vector3& v) override { scale = v; }
    float imageRotation() const override { return rotation; }
    void set_imageRotation(float v) override { rotation = v; }
    std::shared_ptr<engine::Texture2D> image() const override { return texture; }
    void set_image(std::shared_ptr<engine::Texture2D> t) override { texture = std::move(t); }
    std::shared_ptr<engine::DeviceCameraTexture> imageWebCam() const override { return camera; }
    void set_imageWebCam(std::shared_ptr<engine::DeviceCameraTexture> t) override { camera = std::move(t); }
    engine::Vector3 imageTextureOffset() const override { return offset; }
    void set_imageTextureOffset(const engine::Vector3& v) override { offset = v; }
    engine::Vector3 imageTextureSize() const override { return cell; }
    void set_imageTextureSize(const engine::Vector3& v) override { cell = v; }
    // Not a stored value like its neighbours: it follows the item, so resizing the item changes
    // the answer at once.
    engine::Vector3 imageLetterBoxSize() const override { return m_item.size(); }
    engine::Transform* imageTrasform() const override { return m_item.transform(); }
    EImageLetterBoxAnchor letterBoxAnchor() const override { return anchor; }
    void set_letterBoxAnchor(EImageLetterBoxAnchor a) override { anchor = a; }
    // There is no separate picture object: the letter box image is the widget's own item, so
    // moving or sizing one does the same to the other.
    kplIGui3dItem* letterBoxImage() const override { return item(); }
    engine::Vector2 letterBoxContentSize() const override { return content; }
    void set_letterBoxContentSize(const engine::Vector2& v) override { content = v; }
    kplGui3dItem& it() { return m_item; }

    int updates = 0;
    bool box = false;
    engine::Color background{0, 0, 0, 0}, tint{1, 1, 1, 1};
    engine::Vector3 scale{1, 1, 1}, offset, cell;
    float rotation = 0;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::DeviceCameraTexture> camera;
    EImageLetterBoxAnchor anchor = EImageLetterBoxAnchor::MiddleCenter;
    engine::Vector2 content{0, 0};

private:
    kplGui3dItem m_item;
};

class TestImagePro final : public engine::Component {
public:
    // Held by value, so the controller pointer in the widget AddTestImage returns is valid only
    // while this component lives.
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
    // Creators are static and outlast a test, so they are emptied here as well as in TearDown.
    // InstallImage therefore has to be called after this has run.
    void SetUp() override {
        ToolkitTest::SetUp();
        kpl::Stage::Factory::ClearCreators();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        kpl::Stage::Factory::ClearCreators();
        // A subscriber left over from this test would otherwise be called by the next test's Turn.
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
        engine::Screen::Reset();
    }
    static void InstallImage() { kpl::Stage::Factory::InstallCreator("CreateImage", AddTestImage); }
    // The screen turns: the new size, then the global screen event.
    static void Turn(int w, int h) {
        // The size changes before the event goes out, so a handler reading the screen sees the new
        // one: after Turn(1920, 1080) from the starting 1080 by 1920 it finds a landscape screen.
        engine::Screen::SetSize(w, h);
        kpl::Stage::kplSystem::onScreenChangedCallback()();
    }
};

} // namespace toolkit_test
