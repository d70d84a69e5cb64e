/*
 * Creates the basic controls of the panel and changes their look. Each Make function gets a
 * controller from System, attaches its item to the parent through Adopt and hands the reference to
 * the caller, who stores it. The reference is returned even if creation yielded no controller or
 * item, so callers check it before use. The other functions take plain pointers, skip missing
 * parts and update the mesh after changing it. Nothing is remembered between calls.
 */
#include "widgets/media/kplGui3dTavRemotePlayerProParts.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using kpl::Stage::Gui::System;

namespace kplGui3dTavRemotePlayerProParts {

namespace {

// The local position is set after the parent, so the depth counts from the parent. The layer is
// copied once; later changes of the parent's layer have to be passed on by the caller.
void Adopt(kplIGui3dItem& part, kplIGui3dItem& parent, const std::string& name, float z) {
    part.set_name(name);
    part.transform()->SetParent(parent.transform(), false);
    part.transform()->set_localPosition({0, 0, z});
    part.set_layer(parent.layer());
}

} // namespace

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* part) { return part ? part->item() : nullptr; }

kplControllerRef<kplIGui3dButtonProController> MakeButton(kplIGui3dItem& parent, const std::string& name, float z) {
    kplControllerRef<kplIGui3dButtonProController> button = System::CreateButtonRef();
    if (kplIGui3dButtonProController* b = button.get(); b && b->item()) {
        Adopt(*b->item(), parent, name, z);
        b->set_label("");
    }
    return button;
}

kplControllerRef<kplIGui3dTextProController> MakeText(kplIGui3dItem& parent, const std::string& name, float z,
                                                      const std::string& value, bool anchorLeft) {
    kplControllerRef<kplIGui3dTextProController> field = System::CreateTextRef();
    kplIGui3dTextProController* f = field.get();
    if (!f || !f->item()) return field;
    Adopt(*f->item(), parent, name, z);
    f->set_editable(false);
    f->set_backgroundColor(engine::Color::clear());
    // Without a skin the text keeps the colour it was created with.
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) f->set_textColor(skin->textColor());
    if (kplIGui3dMesh* mesh = f->item()->mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    if (kplIGui3dMeshText* t = f->text()) {
        t->set_alignment(engine::TextAlignment::Center);
        t->set_anchor(anchorLeft ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
        t->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
        t->set_overflow(false);
    }
    // Comes last because it updates the text mesh, which then takes in the alignment, anchor and
    // overflow set above.
    SetText(f, value);
    return field;
}

kplControllerRef<kplIGui3dSliderProController> MakeSlider(kplIGui3dItem& parent, const std::string& name, float z) {
    kplControllerRef<kplIGui3dSliderProController> slider = System::CreateSliderRef();
    if (kplIGui3dSliderProController* s = slider.get(); s && s->item()) {
        Adopt(*s->item(), parent, name, z);
        if (kplIGui3dMeshText* t = s->text()) {
            t->set_text("");
            t->Update();
        }
    }
    return slider;
}

void SetIcon(kplIGui3dButtonProController* button, const std::string& name, const engine::Color& color,
             bool selectedAtlas) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        // Without a skin or atlas the button keeps its present texture and only the colour below
        // changes.
        if (const std::shared_ptr<kplGui3dAtlas> atlas = selectedAtlas ? skin->iconsSelected() : skin->icons()) {
            // The atlas is one texture shared by many icons: x and y of the cell are the size of
            // the icon's part and z and w its offset.
            const engine::Vector4 cell = atlas->Get(name);
            mesh->set_texture(atlas->texture());
            mesh->set_textureSize({cell.x, cell.y});
            mesh->set_textureOffset({cell.z, cell.w});
        }
    }
    mesh->set_color(color);
    mesh->Update();
}

// Leaves texture and cell alone, so an icon set earlier by SetIcon stays; the shuffle button uses
// this to show its state by colour only.
void SetColor(kplIGui3dButtonProController* button, const engine::Color& color) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_color(color);
    mesh->Update();
}

void SetText(kplIGui3dTextProController* field, const std::string& value) {
    if (!field) return;
    field->set_textValue(value);
    if (kplIGui3dMeshText* t = field->text()) t->Update();
}

void SetLocal(kplIGui3dItem* item, const engine::Vector3& local) {
    if (item && item->transform()) item->transform()->set_localPosition(local);
}

void Show(kplIGui3dBaseController* part, bool show, bool animated) {
    if (kplIGui3dItem* item = ItemOf(part)) item->Show(show, animated, 0, true);
}

void DestroyObject(kplIGui3dBaseController* part) {
    kplIGui3dItem* item = ItemOf(part);
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    // An object whose destruction has already been requested is left alone, so calling this twice
    // for one part requests it only once.
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}

} // namespace kplGui3dTavRemotePlayerProParts
