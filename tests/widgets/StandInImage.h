#pragma once
// A stand-in image-button widget for vnFactory's CreateImage slot, for the tests that
// want a fake: a frame item with the toolkit's image inside it, whose tap raises the
// widget's click with its ID. The selected look, the switch and the flags are only
// stored; it has no inner picture button.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <memory>

namespace widgets_test {

class StandInImage final : public kplIGui3dTavImageProController {
public:
    void Build(engine::SceneObject* obj) {
        m_item.Init(obj, obj->GetComponent<engine::BoxCollider>(), this, 0);
        m_image = kpl::Stage::Gui::System::CreateImageRef();
        if (kplIGui3dImageProController* image = m_image.get()) {
            engine::Transform* t = image->item()->transform();
            t->SetParent(&obj->transform(), false);
            t->set_localPosition({0, 0, -0.001f});
            image->item()->set_isInteractive(false);
            image->set_backgroundColor(engine::Color::clear());
        }
        m_item.selectionCallbacks()->onClickedCallback() +=
            [this](const kplSelectionManager::SelectionDataPtr&) { m_onClicked(this, m_id); };
        m_item.onSizeChangedCallback() += [this](kplIGui3dItem*, engine::Vector3, engine::Vector3) { Update(); };
    }
    void Term() { m_item.Term(); }

    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    // The inner image's label.
    kplIGui3dMeshText* text() const override { return m_image ? m_image->text() : nullptr; }
    float zHeight() const override { return -0.001f; }
    void Update() override {
        ++updates;
        if (kplIGui3dImageProController* image = m_image.get()) {
            image->item()->set_size(m_item.size());
            image->item()->set_layer(m_item.layer());
            image->Update();
        }
    }
    int ID() const override { return m_id; }
    void set_ID(int id) override { m_id = id; }
    kplIGui3dButtonProController* imageItem() const override { return nullptr; }
    // The toolkit image inside.
    kplIGui3dImageProController* innerImage() const { return m_image.get(); }
    std::shared_ptr<engine::Texture2D> image() const override { return m_image ? m_image->image() : nullptr; }
    void set_image(std::shared_ptr<engine::Texture2D> t) override {
        if (m_image) m_image->set_image(std::move(t));
    }
    engine::Color imageColor() const override { return m_image ? m_image->imageColor() : engine::Color{}; }
    void set_imageColor(const engine::Color& c) override {
        if (m_image) m_image->set_imageColor(c);
    }
    engine::Vector3 imageTextureSize() const override {
        return m_image ? m_image->imageTextureSize() : engine::Vector3{};
    }
    void set_imageTextureSize(const engine::Vector3& s) override {
        if (m_image) m_image->set_imageTextureSize(s);
    }
    engine::Vector3 imageTextureOffset() const override {
        return m_image ? m_image->imageTextureOffset() : engine::Vector3{};
    }
    void set_imageTextureOffset(const engine::Vector3& o) override {
        if (m_image) m_image->set_imageTextureOffset(o);
    }
    engine::Vector3 imageScale() const override { return m_scale; }
    void set_imageScale(const engine::Vector3& s) override {
        m_scale = s;
        if (m_image) m_image->set_imageScale(s);
    }
    bool letterBox() const override { return m_image && m_image->letterBox(); }
    void set_letterBox(bool v) override {
        if (m_image) m_image->set_letterBox(v);
    }
    kplGui3dImageProEvent& onClickedCallback() override { return m_onClicked; }
    engine::Color backgroundColor() const override { return m_image ? m_image->backgroundColor() : engine::Color{}; }
    void set_backgroundColor(const engine::Color& c) override {
        if (m_image) m_image->set_backgroundColor(c);
    }
    engine::Color imageSelectedColor() const override { return m_selectedColor; }
    void set_imageSelectedColor(const engine::Color& c) override { m_selectedColor = c; }
    engine::Vector3 imageSelectedScale() const override { return m_selectedScale; }
    void set_imageSelectedScale(const engine::Vector3& s) override { m_selectedScale = s; }
    std::shared_ptr<engine::Texture2D> imageSelected() const override { return m_selected; }
    void set_imageSelected(std::shared_ptr<engine::Texture2D> t) override { m_selected = std::move(t); }
    engine::Vector3 imageSelectedTextureOffset() const override { return m_selectedOffset; }
    void set_imageSelectedTextureOffset(const engine::Vector3& o) override { m_selectedOffset = o; }
    engine::Vector3 imageSelectedTextureSize() const override { return m_selectedSize; }
    void set_imageSelectedTextureSize(const engine::Vector3& s) override { m_selectedSize = s; }
    bool isSwitch() const override { return m_isSwitch; }
    void set_isSwitch(bool v) override { m_isSwitch = v; }
    void SetSwitchState(bool) override {}
    kplGui3dImageProEvent& onDownCallback() override { return m_onDown; }
    kplGui3dImageProEvent& onLongDownCallback() override { return m_onLongDown; }
    kplGui3dImageProEvent& onLostClickCallback() override { return m_onLostClick; }
    kplGui3dImageProEvent& onUpCallback() override { return m_onUp; }
    kplGui3dImageProEvent& onSelectCallback() override { return m_onSelect; }
    kplGui3dImageProEvent& onDisableCallback() override { return m_onDisable; }
    kplGui3dImageProGfxEvent& onGfxStateCallback() override { return m_onGfxState; }
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool v) override { m_isHide = v; }
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool v) override { m_isDisable = v; }
    bool isBlinking() const override { return m_isBlinking; }
    void set_isBlinking(bool v) override { m_isBlinking = v; }

    int updates = 0;

private:
    kplGui3dItem m_item;
    kplControllerRef<kplIGui3dImageProController> m_image;
    engine::Vector3 m_scale{1, 1, 0};
    int m_id = 0;
    kplGui3dImageProEvent m_onClicked, m_onDown, m_onLongDown, m_onLostClick, m_onUp, m_onSelect, m_onDisable;
    kplGui3dImageProGfxEvent m_onGfxState;
    engine::Color m_selectedColor{};
    engine::Vector3 m_selectedScale{}, m_selectedOffset{}, m_selectedSize{1, 1, 1};
    std::shared_ptr<engine::Texture2D> m_selected;
    bool m_isSwitch = false, m_isHide = false, m_isDisable = false, m_isBlinking = false;
};

class StandInImageComponent final : public engine::Component {
public:
    StandInImage m_controller;

protected:
    void OnCreate() override { m_controller.Build(sceneObject()); }
    void OnDestroy() override { m_controller.Term(); }
};

// What the factory's creator does: an object with a 1 x 1 box collider under the GUI
// system's root, the widget built on it, its item on the main layer.
inline kplControllerRef<kplIGui3dTavImageProController> CreateStandInImage() {
    auto* obj = engine::SceneObject::Create("kpl.Stage.Image");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* c = obj->AddComponent<StandInImageComponent>();
    c->m_controller.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    return {&c->m_controller, c};
}

} // namespace widgets_test
