/*
 * Lays a second button, the picture, over a base button and keeps it at the base's size, layer and
 * transparency. onAwake builds both and hooks the handlers; set_icon can put another picture in
 * place later. The rest of the code asks icon() for the picture and never uses m_icon directly,
 * since icon() gives null once m_iconObject no longer holds.
 */
#include "toolkit/panels/kplGui3dTavCustomButtonProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;

kplGui3dTavCustomButtonProController::kplGui3dTavCustomButtonProController() = default;
kplGui3dTavCustomButtonProController::~kplGui3dTavCustomButtonProController() = default;

void kplGui3dTavCustomButtonProController::onAwake(engine::Component* behaviour) {
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* button = m_baseItem.item();
    if (!button) return;

    // The handlers call icon() each time they run, so they act on the picture set at that moment
    // and do nothing to it when there is none.
    kplGui3dPanelParts::Follow(*button, {.layout = [this] { update_presentation(); },
                                         .layer =
                                             [this](int layer) {
                                                 if (kplIGui3dItem* b = m_baseItem.item()) b->set_layer(layer);
                                                 if (kplIGui3dButtonProController* i = icon())
                                                     kplGui3dPanelParts::MoveToLayer(i->item(), layer);
                                             },
                                         .transparency =
                                             [this](float t) {
                                                 if (kplIGui3dItem* b = m_baseItem.item()) b->set_transparency(t);
                                                 if (kplIGui3dButtonProController* i = icon())
                                                     if (kplIGui3dItem* item = i->item()) item->set_transparency(t);
                                             }});

    engine::Transform* t = button->transform();
    t->set_localPosition({0, 0, 0});
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        if (engine::Transform* lt = label->transform()) {
            const Vector3 p = lt->localPosition();
            // Moves the label forward from the depth the base gave it, keeping its x and y.
            lt->set_localPosition({p.x, p.y, p.z - 0.001f});
        }
        label->set_text("test");
        label->Update();
    }

    kplControllerRef<kplIGui3dButtonProController> picture =
        kplGui3dPanelParts::CreatePicture(*button->gameObject(), "_icon", -0.001f);
    set_icon(picture.get());
    // Read back through icon(), so a picture that was not made, or has no item, skips the styling.
    // The item needs no test below, because set_icon accepts no picture without one.
    if (kplIGui3dButtonProController* i = icon()) {
        if (kplIGui3dMesh* mesh = i->item()->mesh()) {
            mesh->set_texture(nullptr);
            // With alpha 0 and no texture the picture stays invisible until it is given a look of
            // its own.
            mesh->set_color({0, 0, 0, 0});
        }
        if (kplIGui3dMeshText* label = i->text()) label->Update();
    }
    m_zHeight = 0;
}

kplIGui3dButtonProController* kplGui3dTavCustomButtonProController::icon() const {
    return m_iconObject ? m_icon : nullptr;
}

// Both fields change together, and a controller without an item counts as none. The replaced
// picture is neither hidden nor ended, only no longer followed. No layout is run here: the new
// picture gets its size and place at the next pass.
void kplGui3dTavCustomButtonProController::set_icon(kplIGui3dButtonProController* icon) {
    kplIGui3dItem* item = icon ? icon->item() : nullptr;
    m_icon = item ? icon : nullptr;
    m_iconObject = item ? item->gameObject() : nullptr;
}

void kplGui3dTavCustomButtonProController::update_presentation() {
    kplIGui3dItem* button = m_baseItem.item();
    kplIGui3dButtonProController* picture = icon();
    kplIGui3dItem* pictureItem = picture ? picture->item() : nullptr;
    if (!button || !pictureItem) return;
    pictureItem->set_size(button->size());
    const float z = button->transform()->localPosition().z;
    // The depth is derived from the button's own local depth on each pass: 0 gives -0.001, the
    // depth the picture was created with, and -0.01 gives -0.011.
    pictureItem->transform()->set_localPosition({0, 0, z - 0.001f});
}
