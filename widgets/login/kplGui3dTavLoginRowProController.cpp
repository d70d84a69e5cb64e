#include "widgets/login/kplGui3dTavLoginRowProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/StringCompare.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

constexpr float kSlideSeconds = 0.05f;

bool IsDunaLoft(const kplIGui3dSkinPro* skin) { return skin && skin->eSkin() == kplEGui3dSkinPro::dunaLoft; }

kplIGui3dMesh* MeshOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = c ? c->item() : nullptr;
    return item ? item->mesh() : nullptr;
}

void Corners(kplIGui3dMesh* mesh, int mask, float radius, int resolution) {
    if (!mesh) return;
    mesh->set_cornerMask(mask);
    mesh->set_cornerRadius(radius);
    mesh->set_cornerResolution(resolution);
}

void UpdateMesh(kplIGui3dMesh* mesh) {
    if (mesh) mesh->Update();
}

// A panel button under `parent`, on its layer, with an empty label.
kplControllerRef<kplIGui3dButtonProController> ChildButton(kplIGui3dItem& parent, const char* name) {
    auto button = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dItem* item = button ? button->item() : nullptr) {
        item->transform()->SetParent(parent.transform(), false);
        item->set_name(name);
        item->set_layer(parent.layer());
        button->set_label("");
    }
    return button;
}

void SetLocal(kplIGui3dBaseController* c, const Vector3& p) {
    if (kplIGui3dItem* item = c ? c->item() : nullptr) item->transform()->set_localPosition(p);
}

Vector3 LocalOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = c ? c->item() : nullptr;
    return item ? item->transform()->localPosition() : Vector3{};
}

Vector3 SizeOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = c ? c->item() : nullptr;
    return item ? item->size() : Vector3{};
}

} // namespace

kplGui3dTavLoginRowProController::kplGui3dTavLoginRowProController() : m_shade(std::make_unique<kplGui3dMesh>(0)) {}

kplGui3dTavLoginRowProController::~kplGui3dTavLoginRowProController() = default;

void kplGui3dTavLoginRowProController::onAwake(engine::Component* component) {
    m_baseItem.onAwake(component);
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer = [this](int layer) { onLayerChanged(layer); },
                                      .transparency = [this](float t) { onTransparencyChanged(t); }});
    m_baseItem.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const bool duna = IsDunaLoft(skin);
    row->transform()->set_localPosition({0, 0, 0});
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        engine::Transform* t = label->transform();
        const Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, p.z - 0.001f});
    }
    m_baseItem.set_label("");
    if (kplIGui3dMesh* mesh = row->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(duna ? engine::Color::clear() : engine::Color::black());
        mesh->Update();
    }
    if (kplIGui3dMeshText* label = m_baseItem.text()) label->Update();

    // the face
    m_slideItem = ChildButton(*row, "_slideItem");
    if (kplIGui3dButtonProController* face = m_slideItem.get()) {
        face->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dItem* item = face->item()) {
            item->set_isGesturable(true);
            item->onGestureCallback() += [this](kplGestureCallbacks*, kplGestureCallbacks::EGesture g) {
                if (g == kplGestureCallbacks::EGesture::Right && !m_isHide) Hide();
                if (g == kplGestureCallbacks::EGesture::Left && m_isHide) Show();
            };
        }
        face->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onLogin(this); };
    }

    // the shade under the face
    if (kplIGui3dItem* faceItem = m_slideItem ? m_slideItem->item() : nullptr) {
        engine::SceneObject* obj = engine::SceneObject::Create("_shade");
        obj->transform().SetParent(faceItem->transform(), false);
        obj->transform().set_localPosition({0, 0, 0});
        obj->set_layer(faceItem->layer());
        m_shade->Init(obj);
        if (skin) m_shade->set_texture(skin->shadowCircleTexture());
        m_shade->set_color(duna ? engine::Color::clear() : engine::Color::black());
        m_shade->set_size(row->size());
        m_shade->Update();

        m_star = ChildButton(*faceItem, "_star");
        if (kplIGui3dButtonProController* star = m_star.get()) {
            star->onClickedCallback() +=
                [this](kplIGui3dButtonProController* s) { m_onFavoriteClick(this, s ? s->selected() : false); };
            star->onGfxStateCallback() +=
                [this](kplIGui3dButtonProController* s, EGfxState state) { onStarGfxState(s, state); };
            star->set_toggle(true);
        }
    }

    // the edit button
    m_editButton = ChildButton(*row, "_editButton");
    if (kplIGui3dButtonProController* edit = m_editButton.get()) {
        edit->set_label(platform::ToUpperInvariant(vnUtility::Translate("Edit")));
        edit->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = MeshOf(edit)) {
            mesh->set_texture(nullptr);
            if (skin) mesh->set_color(skin->tavRedDravio());
        }
        edit->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onEditClicked(this); };
    }
    m_zHeight = 0;
}

void kplGui3dTavLoginRowProController::onDestroy() {
    // a slide still running goes with the row's object; it must not call back into the row
    if (kplAnimationClipBehaviour* clip = m_clip.get()) {
        kplIAnimationClip* c = clip->kplAnimationClip();
        c->Stop();
        c->onStartCallback().Clear();
        c->onUpdateCallback().Clear();
        c->onEndCallback().Clear();
    }
    m_clip = nullptr;
    if (m_shade) m_shade->Term();
    m_baseItem.onDestroy();
}

void kplGui3dTavLoginRowProController::onStarGfxState(kplIGui3dButtonProController* star, EGfxState state) {
    if (!star || (state != EGfxState::Selected && state != EGfxState::NotSelected)) return;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = MeshOf(star);
    if (!skin || !mesh) return;
    // A favourite's star is the white sheet's star in the selection colour: the selected
    // sheet is drawn black for light backgrounds, and a black star on the row's picture
    // would read as "off".
    const std::shared_ptr<kplGui3dAtlas> icons = skin->icons();
    if (icons) {
        mesh->set_texture(icons->texture());
        const engine::Vector4 cell = icons->Get("starred");
        mesh->set_textureSize({cell.x, cell.y});
        mesh->set_textureOffset({cell.z, cell.w});
    }
    mesh->set_color(state == EGfxState::Selected ? skin->tavSelectionColor() : skin->tavDefaultIconColor());
    mesh->Update();
}

void kplGui3dTavLoginRowProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    kplIGui3dButtonProController* face = m_slideItem.get();
    kplIGui3dButtonProController* edit = m_editButton.get();
    kplIGui3dButtonProController* star = m_star.get();
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;
    const float rowZ = row->transform()->localPosition().z;
    if (!m_isOnAnimation) {
        if (edit && edit->item()) edit->item()->set_transparency(m_isHide ? 1.0f : 0.0f);
        UpdateMesh(row->mesh());
        if (face && face->item()) {
            face->item()->set_size({W, H, 0});
            if (kplIGui3dMeshText* label = face->text()) {
                label->set_fontSize(0.3f * vnUtility::CalculateHeightRow(0));
                label->set_anchor(engine::TextAnchor::MiddleCenter);
                label->set_containerSize({W, H, 0});
            }
            UpdateMesh(MeshOf(face));
        }
        m_shade->set_size({W, H, 0});
        m_shade->Update();
        const float faceH = SizeOf(face).y;
        if (star && star->item()) star->item()->set_size({faceH / 3, faceH / 3, 0});
        if (edit && edit->item()) {
            edit->item()->set_size({std::min(W, H), H, 0});
            UpdateMesh(MeshOf(edit));
        }
        const float editW = SizeOf(edit).x;
        SetLocal(face, {m_isHide ? 0.0f : -editW, 0, rowZ - 0.004f});
        const float faceZ = LocalOf(face).z;
        // between the face's picture and its name, so that the shade never dims the name
        if (engine::SceneObject* o = m_shade->gameObject()) o->transform().set_localPosition({0, 0, -0.0005f});
        const Vector3 starSize = SizeOf(star);
        SetLocal(star, {SizeOf(face).x - starSize.x, -0.5f * (H - starSize.y), faceZ - 0.002f});
        SetLocal(edit, {W - editW, 0, rowZ - 0.001f});
    }
    m_zHeight = LocalOf(face).z;
    if (edit) {
        if (kplIGui3dMeshText* label = edit->text()) {
            const Vector3 s = SizeOf(edit);
            label->set_fontSize(vnUtility::CalculateFontSize({s.x, s.y}, vnUtility::EFontSize::small, 1));
            label->Update();
        }
    }
}

void kplGui3dTavLoginRowProController::set_rowStyle(ELoginRowStyle style) {
    m_rowStyle = style;
    setRowStyle();
}

void kplGui3dTavLoginRowProController::setRowStyle() {
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* rowMesh = m_baseItem.item() ? m_baseItem.item()->mesh() : nullptr;
    kplIGui3dMesh* faceMesh = MeshOf(m_slideItem.get());
    kplIGui3dMesh* editMesh = MeshOf(m_editButton.get());
    const bool small = m_rowStyle == ELoginRowStyle::Small;
    if (rowMesh) rowMesh->set_color(small || IsDunaLoft(skin) ? engine::Color::clear() : engine::Color::black());
    if (faceMesh && skin) faceMesh->set_color(skin->tavItemLoginRow());
    if (small) {
        Corners(rowMesh, 15, 0.02f, 10);
        Corners(faceMesh, 15, 0.02f, 10);
        Corners(editMesh, 6, 0.02f, 10);
    } else {
        Corners(rowMesh, 0, 0, 0);
        Corners(faceMesh, 0, 0, 0);
        Corners(editMesh, 0, 0, 0);
    }
    if (engine::SceneObject* shade = m_shade->gameObject()) shade->set_active(!small);
    UpdateMesh(rowMesh);
    UpdateMesh(faceMesh);
    UpdateMesh(editMesh);
    update_presentation();
}

void kplGui3dTavLoginRowProController::setData(const std::string& name, const std::string& ip,
                                               const std::string& username, const std::string& password,
                                               std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor,
                                               engine::Color32 imageColor, bool isFavourite, bool isNotificationEnabled,
                                               bool isEditable, bool autoResolveIP) {
    m_name = name;
    m_ip = ip;
    m_username = username;
    m_password = password;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_image = image ? image : (skin ? skin->tavBackgroundgButtonLogin() : nullptr);
    m_nameColor = nameColor;
    m_imageColor = imageColor;
    if (kplIGui3dButtonProController* face = m_slideItem.get()) {
        face->set_label(name);
        if (kplIGui3dMeshText* label = face->text()) {
            label->set_color(nameColor);
            label->Update();
        }
        if (kplIGui3dMesh* mesh = MeshOf(face)) {
            mesh->set_texture(m_image);
            mesh->set_color(imageColor);
            mesh->Update();
        }
    }
    if (kplIGui3dButtonProController* star = m_star.get()) star->set_selected(isFavourite);
    m_data.emplace(name, ip, password, username, imageColor, nameColor, std::move(image), isFavourite,
                   isNotificationEnabled, isEditable, autoResolveIP);
}

void kplGui3dTavLoginRowProController::Show() {
    if (!m_isHide) return;
    slide(true);
}

void kplGui3dTavLoginRowProController::Hide() {
    if (m_isHide) return;
    slide(false);
}

void kplGui3dTavLoginRowProController::slide(bool show) {
    kplIGui3dItem* row = m_baseItem.item();
    kplIGui3dButtonProController* face = m_slideItem.get();
    if (!row || !face || !face->item()) return;
    m_isOnAnimation = true;
    m_isHide = !show;
    const float editW = SizeOf(m_editButton.get()).x;
    const Vector3 start = LocalOf(face);
    const Vector3 end{start.x + (show ? -editW : editW), start.y, start.z};

    if (kplAnimationClipBehaviour* old = m_clip.get()) old->kplAnimationClip()->Destroy();
    auto* component = row->gameObject()->AddComponent<kplAnimationClipEmpty>();
    m_clip = component;
    kplIAnimationClip* clip = component->kplAnimationClip();
    clip->set_duration(kSlideSeconds);
    clip->set_easeType(kplAnimatorEase::EType::OutExpo);
    clip->set_start(start);
    clip->set_end(end);
    auto step = [this, start, end, show](float p) {
        SetLocal(m_slideItem.get(), start + (end - start) * p);
        if (kplIGui3dItem* edit = m_editButton ? m_editButton->item() : nullptr)
            edit->set_transparency(show ? 1.0f - p : p);
    };
    clip->onStartCallback() += [this, step, show](kplIAnimationClip*, float p) {
        if (show)
            m_onShowAnimation(this);
        else
            m_onHideAnimation(this);
        if (kplIGui3dMesh* mesh = MeshOf(m_slideItem.get())) {
            mesh->set_cornerMask(show ? 9 : 15);
            mesh->Update();
        }
        step(p);
    };
    clip->onUpdateCallback() += [step](kplIAnimationClip*, float p) { step(p); };
    clip->onEndCallback() += [this, step, component](kplIAnimationClip*, float p) {
        step(p);
        if (m_clip.get() == component) {
            m_isOnAnimation = false;
            m_clip = nullptr;
        }
    };
    clip->Start(0);
}

void kplGui3dTavLoginRowProController::onLayerChanged(int layer) {
    if (kplIGui3dItem* row = m_baseItem.item()) {
        kplGui3dPanelParts::MoveToLayer(row, layer);
        kplGui3dPanelParts::MoveToLayer(m_shade->gameObject(), layer);
    }
    kplGui3dPanelParts::MoveToLayer(kplGui3dPanelParts::PartsOf(m_editButton, m_star, m_slideItem), layer);
}

void kplGui3dTavLoginRowProController::onTransparencyChanged(float transparency) {
    if (kplIGui3dItem* row = m_baseItem.item()) row->set_transparency(transparency);
    m_shade->set_transparency(transparency);
    kplGui3dPanelParts::SetTransparency(kplGui3dPanelParts::PartsOf(m_editButton, m_star, m_slideItem), transparency);
}
