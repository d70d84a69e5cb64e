#pragma once
// Shared pieces of the toolkit tests: a world on a fake clock, a skin that loads the
// toolkit's built-in materials, and a widget controller that owns one item.
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "platform/Clock.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dTextProController.h"

#include <gtest/gtest.h>

#include <memory>

namespace toolkit_test {

// A skin with nothing loaded but the toolkit's built-in surface materials.
class TestSkin final : public kplGui3dSkinPro {
public:
    TestSkin()
        : m_plain(engine::Material::Load("kpl/materials/kpl_cg_rgba_uv")),
          m_stencil(engine::Material::Load("kpl/materials/stencil/kpl_cg_rgba_uv_layer_1")),
          m_mask(engine::Material::Load("kpl/materials/stencil/kpl_cg_mask_layer_1")) {}
    std::shared_ptr<engine::Material> rgbaUvMaterial() const override { return m_plain; }
    std::shared_ptr<engine::Material> rgbaUvStencil1Material() const override { return m_stencil; }
    std::shared_ptr<engine::Material> maskStencil1Material() const override { return m_mask; }
    float showFadeTime() const override { return 0.25f; }

private:
    std::shared_ptr<engine::Material> m_plain, m_stencil, m_mask;
};

// A widget controller that owns one item on its own object.
class TestWidget final : public kplIGui3dBaseController {
public:
    explicit TestWidget(const char* name = "widget", engine::Vector3 colliderSize = {1, 1, 0}) {
        obj = engine::SceneObject::Create(name);
        collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_size(colliderSize);
        m_item.Init(obj, collider, this, 0);
    }
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dItem& it() { return m_item; }

    engine::SceneObject* obj = nullptr;
    engine::BoxCollider* collider = nullptr;

private:
    kplGui3dItem m_item;
};

// What a stand-in Pro text field keeps of its settings without showing them; editable
// unless told otherwise.
class TextFieldSettings : public kplIGui3dTextProController {
public:
    engine::Color backgroundColor() const override { return background; }
    void set_backgroundColor(const engine::Color& c) override { background = c; }
    engine::Color textColor() const override { return foreground; }
    void set_textColor(const engine::Color& c) override { foreground = c; }
    engine::Color placeholderColor() const override { return placeholderTint; }
    void set_placeholderColor(const engine::Color& c) override { placeholderTint = c; }
    std::string placeholderValue() const override { return placeholder; }
    void set_placeholderValue(const std::string& t) override { placeholder = t; }
    bool editable() const override { return isEditable; }
    void set_editable(bool e) override { isEditable = e; }

    bool isEditable = true;
    std::string placeholder;
    engine::Color background{0, 0, 0, 0}, foreground{0, 0, 0, 0}, placeholderTint{0, 0, 0, 0};
};

// A world on a fake clock with the test skin installed as the GUI system's skin.
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        kpl::Stage::Gui::System::ResetFields();
        world = std::make_unique<engine::World>(&clock);
        kpl::Stage::Gui::System::fields().m_skin = std::make_shared<TestSkin>();
    }
    void TearDown() override {
        world.reset();
        kpl::Stage::Gui::System::ResetFields();
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
};

} // namespace toolkit_test
