#include "toolkit/login/kplGui3dLoginParts.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <exception>
#include <string>

kplGui3dSystem::Widget kplGui3dLoginParts::CreateUnder(std::string_view creator, engine::SceneObject& parent,
                                                       const char* name, float z, const char* owner) {
    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3d(creator);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string(owner) + ": going without a part: " + e.what());
        return {};
    }
    kplIGui3dItem* item = w.controller ? w.controller->item() : nullptr;
    if (!item || !item->transform()) return w;
    if (name) item->set_name(name);
    item->transform()->SetParent(&parent.transform(), false);
    item->transform()->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
    return w;
}

void kplGui3dLoginParts::Discard(const kplGui3dSystem::Widget& w, std::string_view creator, const char* owner) {
    if (!w.component) return;
    kpl::Console::WriteLine(std::string(owner) + ": going without a part: the widget of " + std::string(creator) +
                            " is not the one expected");
    w.component->sceneObject()->Destroy();
}

void kplGui3dLoginParts::CreateValueFields(engine::SceneObject& parent, std::initializer_list<ValueField> fields,
                                           const char* owner) {
    for (const ValueField& v : fields) {
        *v.field = kplGui3dClassicParts::CreateTextField(parent, v.name, -0.01f, owner);
        kplIGui3dTextController* field = v.field->get();
        if (!field) continue;
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_text("");
            t->set_offset({0.01f, 0, 0});
            t->set_editable(true);
            t->set_textPlaceholder(v.placeholder);
        }
        field->set_keyboadType(v.type);
        field->set_keyboadAutoCorrection(v.autoCorrection);
        field->set_keyboadAlert(v.alert);
        field->set_keyboadSecure(v.secure);
        field->Update();
    }
}

void kplGui3dLoginParts::UseIcon(kplIGui3dButtonController& button, const char* cell) {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    if (!skin) return;
    if (auto icons = skin->icons()) {
        button.set_texture(icons->texture());
        if (kplIGui3dMesh* mesh = button.item()->mesh()) {
            const engine::Vector4 c = icons->Get(cell);
            mesh->set_textureSize({c.x, c.y});
            mesh->set_textureOffset({c.z, c.w});
        }
    }
    if (auto selected = skin->iconsSelected()) button.set_textureSelected(selected->texture());
}

engine::Color kplGui3dLoginParts::SelectionColor() {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    engine::Color c = skin ? skin->selectionColor() : engine::Color(0, 0, 1, 1);
    c.a = 1;
    return c;
}
