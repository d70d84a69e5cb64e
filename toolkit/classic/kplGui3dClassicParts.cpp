/*
 * Makes the parts that classic widgets are assembled from and places them under their parent at a
 * given depth, on the parent's layer. The creators of buttons, sliders, backgrounds and text
 * fields differ only in creator name and controller type, and CreatePart does their work. It
 * answers a failure with a log line and an empty reference, so callers have to test the reference
 * before they use it.
 */
#include "toolkit/classic/kplGui3dClassicParts.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <exception>

namespace {

// A collider already on the object is returned with its size untouched; only a newly added one
// gets the flat unit size.
engine::BoxCollider* Collider(engine::SceneObject& obj) {
    if (auto* c = obj.GetComponent<engine::BoxCollider>()) return c;
    auto* c = obj.AddComponent<engine::BoxCollider>();
    c->set_size({1, 1, 0});
    return c;
}

// A widget of the classic creator `creator` as `T`, under `parent` at (0, 0, z).
template <class T>
kplControllerRef<T> CreatePart(const char* creator, engine::SceneObject& parent, const char* name, float z,
                               const char* owner) {
    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3d(creator);
    } catch (const std::exception& e) {
        // A creator that throws costs the widget this one part, not its whole construction.
        kpl::Console::WriteLine(std::string(owner) + ": going without a part: " + e.what());
        return {};
    }
    // Create3d is given only a name, so the controller's type is checked at run time. A null
    // controller, a wrong type and a missing item or transform all end in the branch below.
    auto* typed = dynamic_cast<T*>(w.controller);
    kplIGui3dItem* item = typed ? typed->item() : nullptr;
    if (!item || !item->transform()) {
        kpl::Console::WriteLine(std::string(owner) + ": going without a part: the widget of " + creator +
                                " is not the one expected");
        // The rejected widget already has an object of its own, which would stay behind in the
        // scene if it were not destroyed here.
        if (w.component) w.component->sceneObject()->Destroy();
        return {};
    }
    if (name) item->set_name(name);
    item->transform()->SetParent(&parent.transform(), false);
    // Set after the parent, because the position is relative to it: a z of -0.01 puts the part
    // 0.01 from the parent's origin.
    item->transform()->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
    return kplControllerRef<T>(typed, w.component);
}

} // namespace

std::unique_ptr<kplGui3dItem> kplGui3dClassicParts::CreateItem(engine::SceneObject& obj,
                                                               kplIGui3dBaseController* controller) {
    auto item = std::make_unique<kplGui3dItem>();
    item->Init(&obj, Collider(obj), controller, 0);
    return item;
}

void kplGui3dClassicParts::CaptionFollowsScreen(kplGui3dItem& item, const std::unique_ptr<kplGui3dMeshText>& text) {
    kplGui3dItem* owner = &item;
    // The lambda refers to the owner's unique_ptr, not to the mesh inside it, so a caption created
    // or replaced after this call is still found. That pointer must therefore stay at the same
    // address for as long as the callback can run.
    item.onScreenChangedCallback() += [owner, &text](float, float) {
        if (!text) return;
        text->set_containerSize(owner->size());
        text->Update();
    };
}

std::unique_ptr<kplGui3dMeshText> kplGui3dClassicParts::CreateText(engine::SceneObject& parent, float z) {
    auto text = std::make_unique<kplGui3dMeshText>(0);
    text->Init();
    text->set_color(kplGui3dSystem::fontColor());
    if (engine::SceneObject* obj = text->gameObject()) {
        obj->transform().SetParent(&parent.transform(), false);
        obj->transform().set_localPosition({0, 0, z});
        obj->set_layer(parent.layer());
    }
    return text;
}

kplControllerRef<kplIGui3dButtonController>
kplGui3dClassicParts::CreateButton(engine::SceneObject& parent, const char* name, float z, const char* owner) {
    // The template type must match the widget this creator makes, or CreatePart rejects the part.
    return CreatePart<kplIGui3dButtonController>("Create3dButton", parent, name, z, owner);
}

kplControllerRef<kplIGui3dSliderController>
kplGui3dClassicParts::CreateSlider(engine::SceneObject& parent, const char* name, float z, const char* owner) {
    return CreatePart<kplIGui3dSliderController>("Create3dSlider", parent, name, z, owner);
}

kplControllerRef<kplIGui3dBackgroundController>
kplGui3dClassicParts::CreateBackground(engine::SceneObject& parent, const char* name, float z, const char* owner) {
    return CreatePart<kplIGui3dBackgroundController>("Create3dBackground", parent, name, z, owner);
}

kplControllerRef<kplIGui3dTextController>
kplGui3dClassicParts::CreateTextField(engine::SceneObject& parent, const char* name, float z, const char* owner) {
    return CreatePart<kplIGui3dTextController>("Create3dText", parent, name, z, owner);
}

// Only stores the values; the panels call the mesh's Update afterwards.
void kplGui3dClassicParts::SetWidgetCorners(kplIGui3dMesh& mesh) {
    mesh.set_cornerResolution(kplGui3dSystem::cornerResolutionWidget());
    mesh.set_cornerRadius(kplGui3dSystem::cornerRadiusWidget());
}

// Accepts null, so the get() of an empty part reference can be passed straight in, and MoveToLayer
// takes the null that comes out.
kplIGui3dItem* kplGui3dClassicParts::ItemOf(const kplIGui3dBaseController* controller) {
    return controller ? controller->item() : nullptr;
}

void kplGui3dClassicParts::MoveToLayer(engine::SceneObject* obj, int layer) {
    if (obj) obj->set_layer(layer);
}

void kplGui3dClassicParts::MoveToLayer(kplIGui3dItem* item, int layer) {
    if (item) item->set_layer(layer);
}
