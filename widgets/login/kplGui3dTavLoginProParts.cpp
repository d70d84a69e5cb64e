#include "widgets/login/kplGui3dTavLoginProParts.h"

#include "core/Console.h"
#include "core/storage/kplAccounts.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "services/LoginDataModel.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"

using engine::Vector3;
using E = kplEGui3dSkinPro;

namespace {

kplIGui3dMesh* MeshOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = c ? c->item() : nullptr;
    return item ? item->mesh() : nullptr;
}

// A bar button of the screen: a panel button under `parent` whose look never changes,
// with an empty label.
kplControllerRef<kplIGui3dButtonProController> BarButton(kplIGui3dItem& parent, const char* name) {
    auto button = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dItem* item = button ? button->item() : nullptr) {
        item->transform()->SetParent(parent.transform(), false);
        item->set_layer(parent.layer());
        item->set_name(name);
        button->set_label("");
        button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    }
    return button;
}

Vector3 IconScale() { return kplGui3dTavLoginProParts::Small() ? Vector3{0.75f, 0.75f, 1} : Vector3{1, 1, 1}; }

} // namespace

bool kplGui3dTavLoginProParts::Small() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin && skin->loginStyle() == ELoginRowStyle::Small;
}

bool kplGui3dTavLoginProParts::Morlandas() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const E edition = skin ? skin->eSkin() : E::Unknown;
    return edition == E::Morlanda || edition == E::Morlanda_Quintel;
}

void kplGui3dTavLoginProParts::PrepareBase(kplGui3dButtonProController& baseItem) {
    kplIGui3dItem* base = baseItem.item();
    if (!base) return;
    base->transform()->set_localPosition({0, 0, 0});
    if (kplIGui3dMeshText* label = baseItem.text()) {
        engine::Transform* t = label->transform();
        const Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, p.z - 0.001f});
    }
    baseItem.set_label("");
    if (kplIGui3dMesh* mesh = base->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
        mesh->Update();
    }
    if (kplIGui3dMeshText* label = baseItem.text()) label->Update();
}

kplControllerRef<kplIGui3dButtonProController> kplGui3dTavLoginProParts::CreateBar(kplIGui3dItem& base) {
    auto ref = BarButton(base, "_bar");
    kplIGui3dItem* bar = ref ? ref->item() : nullptr;
    if (!bar) return ref;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = bar->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(Morlandas() && skin ? skin->backgroundSceneColor() : engine::Color::black());
        mesh->Update();
    }
    bar->set_isInteractive(false);
    if (skin) bar->set_transparency(skin->tavLoginBarTransparency());
    return ref;
}

kplControllerRef<kplIGui3dButtonProController> kplGui3dTavLoginProParts::CreateAddButton(kplIGui3dItem& bar) {
    auto ref = BarButton(bar, "_editButton");
    if (kplIGui3dMesh* mesh = MeshOf(ref.get())) {
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            mesh->set_texture(skin->tavProfileTexture());
            mesh->set_color(skin->tavDefaultIconColor());
        }
        mesh->set_scale(IconScale());
        mesh->Update();
    }
    return ref;
}

kplControllerRef<kplIGui3dButtonProController> kplGui3dTavLoginProParts::CreateSettingButton(kplIGui3dItem& bar) {
    auto ref = BarButton(bar, "_settingButton");
    if (kplIGui3dMesh* mesh = MeshOf(ref.get())) {
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            if (const std::shared_ptr<kplGui3dAtlas> icons = skin->icons()) {
                mesh->set_texture(icons->texture());
                const engine::Vector4 cell = icons->Get("setting");
                mesh->set_textureSize({cell.x, cell.y});
                mesh->set_textureOffset({cell.z, cell.w});
            }
            mesh->set_color(skin->tavDefaultIconColor());
        }
        mesh->set_scale(IconScale());
        mesh->Update();
    }
    return ref;
}

kplControllerRef<kplIGui3dListProController> kplGui3dTavLoginProParts::CreateList(kplIGui3dItem& base) {
    auto ref = kpl::Stage::Gui::System::CreateListRef();
    kplIGui3dListProController* list = ref.get();
    kplIGui3dItem* item = list ? list->item() : nullptr;
    if (!item) return ref;
    const bool small = Small();
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_isEmpty(false);
        mesh->set_texture(nullptr);
        mesh->set_color(small ? engine::Color::clear() : engine::Color(engine::Color32(0, 0, 0, 100)));
    }
    list->set_horizontal(false);
    item->AlignToScreen(vnScreen::AlignmentMode());
    list->set_outline(false);
    item->set_name("_list");
    item->transform()->SetParent(base.transform(), false);
    item->set_layer(base.layer());
    item->transform()->set_localPosition({0, 0, -0.001f});
    list->Update();
    // Small rows hang from the list's top; the list would centre them at every update.
    list->set_centerItems(!small);
    if (kplIGui3dScrollBarProController* scroll = list->scrollBar(); scroll && scroll->item())
        scroll->item()->set_isActive(false);
    return ref;
}

void kplGui3dTavLoginProParts::Place(kplIGui3dBaseController* c, const Vector3& size, float x, float y, float z) {
    kplIGui3dItem* item = c ? c->item() : nullptr;
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

void kplGui3dTavLoginProParts::PlaceBarButton(kplIGui3dBaseController* button, float B, float x, float y) {
    Place(button, {B, B, 0}, x, y, -0.001f);
    if (kplIGui3dMesh* mesh = MeshOf(button)) {
        mesh->set_scale(vnUtility::CalculateScale({B, B, 0}, kBarIconScale));
        mesh->Update();
    }
}

void kplGui3dTavLoginProParts::LayoutRows(kplIGui3dListProController& list,
                                          const std::vector<kplIGui3dTavLoginRowProController*>& rows,
                                          float rowHeight) {
    const bool small = Small();
    const float R = vnUtility::CalculateHeightRow(0);
    const kplIGui3dItem* listItem = list.item();
    const float listW = listItem ? listItem->size().x : 0;
    float y = 0;
    bool first = true;
    for (kplIGui3dTavLoginRowProController* row : rows) {
        kplIGui3dItem* item = row->item();
        if (!item) continue;
        if (small) {
            item->set_size({listW / 1.3f, rowHeight, 0});
            const Vector3 rs = item->size();
            if (!first) y -= 0.2f * R + rs.y;
            first = false;
            item->transform()->set_localPosition({(listW - rs.x) * 0.5f, y, item->transform()->localPosition().z});
        } else {
            item->set_size({listW, rowHeight, 0});
        }
        row->Update();
    }
    list.Update();
    if (small)
        list.ReorderFromContentSize();
    else
        list.Reorder(false);
}

std::vector<kplIGui3dTavLoginRowProController*> kplGui3dTavLoginProParts::Rows(const kplIGui3dListProController* list) {
    std::vector<kplIGui3dTavLoginRowProController*> out;
    if (!list) return out;
    for (kplIGui3dBaseController* c : list->children())
        if (auto* row = dynamic_cast<kplIGui3dTavLoginRowProController*>(c)) out.push_back(row);
    return out;
}

engine::Color32 kplGui3dTavLoginProParts::HexColor(const std::string& text) {
    return engine::Color32(kplMathUtility::ColorFromHex(text));
}

kplIGui3dTavLoginRowProController* kplGui3dTavLoginProParts::AddRow(
    kplIGui3dListProController& list, std::string_view owner, kpl::kplAccounts& accounts, RowHandlers handlers,
    const std::string& name, const std::string& ip, const std::string& username, const std::string& password,
    std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor, engine::Color32 imageColor, bool isFavourite,
    bool isNotificationEnabled, bool isEditable, bool autoResolveIP) {
    kplControllerRef<kplIGui3dTavLoginRowProController> made;
    try {
        made = vnFactory::CreateLoginItem(name);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string(owner) + ": no row for a saved connection (" + e.what() + ")");
        return nullptr;
    }
    kplIGui3dTavLoginRowProController* row = made.get();
    if (!row) return nullptr;
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) row->set_rowStyle(skin->loginStyle());
    row->setData(name, ip, username, password, std::move(image), nameColor, imageColor, isFavourite,
                 isNotificationEnabled, isEditable, autoResolveIP);
    list.AddItem(row, kpl::Value{}, false);
    list.Update();
    row->onShowAnimation() += [shown = std::move(handlers.shown)](kplIGui3dTavLoginRowProController* r) {
        if (shown) shown(r);
    };
    row->onFavoriteClick() += [&accounts](kplIGui3dTavLoginRowProController* r, bool value) {
        if (r) accounts.SetFavoriteStorage(r->ID(), value);
    };
    row->onEditClicked() += [edit = std::move(handlers.edit)](kplIGui3dTavLoginRowProController* r) {
        const LoginDataModel* data = r ? r->data() : nullptr;
        if (!data || !edit) return;
        const LoginDataModel record = *data;
        edit(record);
    };
    row->onLogin() += [login = std::move(handlers.login)](kplIGui3dTavLoginRowProController* r) {
        const LoginDataModel* data = r ? r->data() : nullptr;
        if (!data || !login) return;
        const LoginDataModel record = *data;
        login(record);
    };
    return row;
}

void kplGui3dTavLoginProParts::HideOtherRows(const std::vector<kplIGui3dTavLoginRowProController*>& rows,
                                             const kplIGui3dTavLoginRowProController* shown) {
    if (!shown) return;
    const std::string id = shown->ID();
    for (kplIGui3dTavLoginRowProController* row : rows)
        if (row->ID() != id) row->Hide();
}
