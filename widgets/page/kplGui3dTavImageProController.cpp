#include "widgets/page/kplGui3dTavImageProController.h"

#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <chrono>

using engine::Vector3;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

engine::Vector2 XY(const Vector3& v) { return {v.x, v.y}; }
Vector3 XYZ(const engine::Vector2& v) { return {v.x, v.y, 0}; }

} // namespace

kplGui3dTavImageProController::kplGui3dTavImageProController() = default;
kplGui3dTavImageProController::~kplGui3dTavImageProController() = default;

void kplGui3dTavImageProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { on_layer(layer); },
                                                 .transparency = [this](float t) { on_transparency(t); }});
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) mesh->set_color(skin->backgroundColor());
    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks()) {
        callbacks->onDownCallback() += [this](const SD&) { on_down(); };
        callbacks->onUpCallback() += [this](const SD&) { on_up(); };
        callbacks->onClickedCallback() += [this](const SD&) { on_click(); };
    }
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_image = kplGui3dPanelParts::CreatePicture(*obj, "_image", -0.002f);
    if (kplIGui3dItem* picture = m_image ? m_image->item() : nullptr)
        if (kplIGui3dMesh* mesh = picture->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
        }
    m_zHeight = -0.002f;
}

void kplGui3dTavImageProController::onDestroy() {
    if (m_behaviour) m_behaviour->StopAllRoutines();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
    m_onDownCallback.Clear();
    m_onUpCallback.Clear();
    m_onClickedCallback.Clear();
}

kplIGui3dItem* kplGui3dTavImageProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavImageProController::text() const { return m_textItem.get(); }

kplIGui3dMesh* kplGui3dTavImageProController::picture_mesh() const {
    kplIGui3dItem* picture = m_image ? m_image->item() : nullptr;
    return picture ? picture->mesh() : nullptr;
}

// ---- properties

engine::Color kplGui3dTavImageProController::backgroundColor() const {
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    return mesh ? mesh->color() : engine::Color::clear();
}

void kplGui3dTavImageProController::set_backgroundColor(const engine::Color& color) {
    if (kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr) mesh->set_color(color);
    engine::Redraw::MarkSceneChanged();
}

engine::Color kplGui3dTavImageProController::imageColor() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? mesh->color() : m_imageTextureColor;
}

void kplGui3dTavImageProController::set_imageColor(const engine::Color& color) {
    m_imageTextureColor = color;
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_color(color);
    engine::Redraw::MarkSceneChanged();
}

std::shared_ptr<engine::Texture2D> kplGui3dTavImageProController::image() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? mesh->texture() : m_imageTexture;
}

void kplGui3dTavImageProController::set_image(std::shared_ptr<engine::Texture2D> texture) {
    m_imageTexture = texture;
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_texture(std::move(texture));
    engine::Redraw::MarkSceneChanged();
}

Vector3 kplGui3dTavImageProController::imageTextureOffset() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? XYZ(mesh->textureOffset()) : Vector3{m_imageTextureOffset.x, m_imageTextureOffset.y, 0};
}

void kplGui3dTavImageProController::set_imageTextureOffset(const Vector3& offset) {
    m_imageTextureOffset = offset;
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_textureOffset(XY(offset));
}

Vector3 kplGui3dTavImageProController::imageTextureSize() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? XYZ(mesh->textureSize()) : Vector3{m_imageTextureSize.x, m_imageTextureSize.y, 0};
}

void kplGui3dTavImageProController::set_imageTextureSize(const Vector3& size) {
    m_imageTextureSize = size;
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_textureSize(XY(size));
}

void kplGui3dTavImageProController::set_IsHide(bool hide) {
    if (hide == m_isHide) return;
    m_isHide = hide;
    update_presentation();
}

void kplGui3dTavImageProController::set_IsDisable(bool disable) {
    if (disable == m_isDisable) return;
    m_isDisable = disable;
    update_presentation();
}

void kplGui3dTavImageProController::set_isBlinking(bool blinking) {
    m_isBlinking = blinking;
    co_Manager();
}

// ---- layout

float kplGui3dTavImageProController::part_transparency(float t) const {
    if (!m_isDisable) return t;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    // As the other page widgets: an opaque item draws a disabled part at 1 - factor, and
    // a faded-out item stays faded out.
    return 1.0f - (1.0f - t) * factor;
}

void kplGui3dTavImageProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 S = m_baseItem->size();
    kplIGui3dItem* picture = m_image ? m_image->item() : nullptr;
    kplIGui3dMesh* mesh = picture_mesh();
    if (mesh) mesh->set_scale(m_imageScale);
    if (m_textItem) m_textItem->set_containerSize(S);
    if (picture) picture->set_size(S);
    if (m_textItem) m_textItem->Update();
    if (picture && m_letterBox) {
        Vector3 content{S.x, S.y, 0};
        if (const std::shared_ptr<engine::Texture2D> texture = mesh ? mesh->texture() : nullptr)
            if (texture->width() > 0 && texture->height() > 0)
                content = {static_cast<float>(texture->width()), static_cast<float>(texture->height()), 0};
        const Vector3 fitted = kplMathUtility::LetterBox({S.x, S.y, 0}, content);
        picture->set_size(fitted);
        picture->transform()->set_localPosition({(S.x - fitted.x) * 0.5f, (S.y - fitted.y) * -0.5f, -0.001f});
    }
    if (mesh) {
        mesh->Update();
        mesh->set_isTrasparent(m_isHide);
    }
    on_transparency(m_baseItem->transparency());
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavImageProController::on_transparency(float t) {
    if (m_textItem) m_textItem->set_transparency(part_transparency(t));
    if (kplIGui3dItem* picture = m_image ? m_image->item() : nullptr) picture->set_transparency(part_transparency(t));
}

void kplGui3dTavImageProController::on_layer(int layer) {
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
    kplGui3dPanelParts::MoveToLayer(m_image ? m_image->item() : nullptr, layer);
}

// ---- touches and looks

void kplGui3dTavImageProController::show_look(bool selected) {
    kplIGui3dMesh* mesh = picture_mesh();
    if (!mesh) return;
    if (selected) {
        mesh->set_texture(m_imageSelected);
        mesh->set_textureOffset(XY(m_imageSelectedTextureOffset));
        mesh->set_textureSize(XY(m_imageSelectedTextureSize));
        mesh->set_color(m_imageSelectedColor);
    } else {
        mesh->set_texture(m_imageTexture);
        mesh->set_textureOffset(XY(m_imageTextureOffset));
        mesh->set_textureSize(XY(m_imageTextureSize));
        mesh->set_color(m_imageTextureColor);
    }
    mesh->Update();
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavImageProController::on_down() {
    if (!m_isSwitch && m_imageSelected) show_look(true);
    if (m_onDownCallback) m_onDownCallback(this, m_id);
}

void kplGui3dTavImageProController::on_up() {
    if (!m_isSwitch) show_look(false);
    if (m_onUpCallback) m_onUpCallback(this, m_id);
}

void kplGui3dTavImageProController::on_click() {
    if (m_isSwitch && m_imageSelected) {
        show_look(!m_switchState);
        m_switchState = !m_switchState;
    }
    if (m_onClickedCallback) m_onClickedCallback(this, m_id);
}

void kplGui3dTavImageProController::SetSwitchState(bool state) {
    m_switchState = state;
    if (m_isSwitch && m_imageSelected) show_look(state);
}

// ---- blink

bool kplGui3dTavImageProController::blink_should_run() const { return m_isBlinking && !m_isDisable && !m_isHide; }

void kplGui3dTavImageProController::co_Manager() {
    if (!m_behaviour) return;
    m_behaviour->StopAllRoutines();
    if (!blink_should_run()) {
        if (m_baseItem) m_baseItem->set_transparency(0);
        return;
    }
    if (m_baseItem && m_baseItem->isActiveInHierarchy()) m_behaviour->StartRoutine(kBlinkRoutine, coBlink());
}

void kplGui3dTavImageProController::onEnable() {
    if (!m_behaviour) return;
    m_behaviour->StopAllRoutines();
    if (blink_should_run() && m_baseItem && m_baseItem->isActiveInHierarchy())
        m_behaviour->StartRoutine(kBlinkRoutine, coBlink());
}

const platform::IClock& kplGui3dTavImageProController::wall_clock() const {
    engine::SceneObject* obj = m_behaviour ? m_behaviour->sceneObject() : nullptr;
    return obj ? obj->world().clock() : platform::DefaultClock();
}

engine::Routine kplGui3dTavImageProController::coBlink() {
    using namespace std::chrono;
    for (;;) {
        const auto next = floor<seconds>(wall_clock().WallNow()) + seconds(1);
        const bool odd = next.time_since_epoch().count() % 2 != 0;
        if (m_baseItem) m_baseItem->set_transparency(odd ? 0.0f : 1.0f);
        co_await engine::WaitUntil{[this, next] { return wall_clock().WallNow() >= next; }};
    }
}
