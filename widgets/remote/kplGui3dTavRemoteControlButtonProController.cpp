/*
 * Runs one source button: a composed base button supplies background, label and pointer events,
 * and an image child supplies the icon. onAwake has to run first, since it wires the base's click,
 * press and release to the private handlers and creates the icon. Those handlers swap the icon's
 * look through show_second and show_first before they pass the event to the owner's callbacks.
 * update_presentation then fits the icon, the label and the item's width together, both from
 * Update and from the layout hook given to Follow.
 */
#include "widgets/remote/kplGui3dTavRemoteControlButtonProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/TextTypes.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using kpl::Stage::Gui::System;

namespace {

// Room right of the text.
constexpr float kTextMargin = 0.05f;

} // namespace

kplGui3dTavRemoteControlButtonProController::kplGui3dTavRemoteControlButtonProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavRemoteControlButtonProController::~kplGui3dTavRemoteControlButtonProController() = default;

void kplGui3dTavRemoteControlButtonProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMeshText* label = m_base->text()) {
        label->set_text("text");
        label->Update();
    }
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
        }
        mesh->Update();
    }
    m_base->onClickedCallback() += [this](kplIGui3dButtonProController*) { onClick(); };
    m_base->onDownCallback() += [this](kplIGui3dButtonProController*) { onPress(); };
    m_base->onUpCallback() += [this](kplIGui3dButtonProController*) { onRelease(); };
    // The hooks are registered before m_icon exists and may run while it is empty, so the layer
    // and transparency ones test it; update_presentation does the same through its icon pointer.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (m_icon) kplGui3dPanelParts::MoveToLayer(m_icon->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (m_icon && m_icon->item()) m_icon->item()->set_transparency(t);
                                           }});
    const float d = m_base->zHeight();

    m_icon = System::CreateImageRef();
    if (kplIGui3dImageProController* icon = m_icon.get(); icon && icon->item()) {
        kplIGui3dItem* item = icon->item();
        item->transform()->SetParent(body->transform(), false);
        item->set_name("_icon");
        item->set_layer(body->layer());
        if (kplIGui3dMeshText* t = icon->text()) {
            t->set_text("");
            t->set_fontSize(0.3f * kplGui3dPanelParts::RowHeight());
            t->Update();
        }
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        // With a skin texture set here the icon counts as present, so the label starts to its
        // right until an owner sets another image; a null image brings back the centred label at
        // the next layout.
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) icon->set_image(skin->itemBackgroundTexture());
        icon->set_letterBox(true);
        item->set_isInteractive(false);
        item->selectionCallbacks()->onClickedCallback() +=
            [this](const kplSelectionManager::SelectionDataPtr&) { m_onClickedCallback(this); };
    }
    m_zHeight = d - 0.001f;
}

void kplGui3dTavRemoteControlButtonProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavRemoteControlButtonProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavRemoteControlButtonProController::text() const { return m_base->text(); }
float kplGui3dTavRemoteControlButtonProController::zHeight() const { return m_base->zHeight() + m_zHeight; }
kplIGui3dButtonProController* kplGui3dTavRemoteControlButtonProController::button() const { return m_base.get(); }

void kplGui3dTavRemoteControlButtonProController::Update() {
    m_base->Update();
    update_presentation();
}

engine::Vector3 kplGui3dTavRemoteControlButtonProController::iconTextureSize() const {
    return m_icon ? m_icon->imageTextureSize() : engine::Vector3{};
}

void kplGui3dTavRemoteControlButtonProController::set_iconTextureSize(const engine::Vector3& size) {
    m_iconTextureSize = size;
    if (m_icon) m_icon->set_imageTextureSize(size);
}

engine::Vector3 kplGui3dTavRemoteControlButtonProController::iconTextureOffset() const {
    return m_icon ? m_icon->imageTextureOffset() : engine::Vector3{};
}

void kplGui3dTavRemoteControlButtonProController::set_iconTextureOffset(const engine::Vector3& offset) {
    m_iconTextureOffset = offset;
    if (m_icon) m_icon->set_imageTextureOffset(offset);
}

// Works in a fixed order: size the icon, place the label, measure the text, set the item's width,
// then scale the background to that width. For H 0.2, a text 0.3 wide and a textured icon the
// width is 0.2 + 0.3 + 0.05 = 0.55, or minWidth if that is larger.
void kplGui3dTavRemoteControlButtonProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dMeshText* label = m_base->text();
    kplIGui3dImageProController* icon = m_icon.get();
    if (!body || !label) return;
    const engine::Vector3 size = body->size();
    const float h = size.y;
    float iconWidth = 0;
    if (icon && icon->item()) {
        kplIGui3dItem* iconItem = icon->item();
        iconItem->set_size({h, h, 0});
        // x goes back to 0 on each pass, which undoes the centring that the empty-label branch
        // below may have applied earlier; that branch then works it out again from the new width.
        iconItem->transform()->set_localPosition({0, 0, body->transform()->localPosition().z - 0.001f});
        if (!icon->image()) {
            icon->set_imageColor(engine::Color::clear());
            label->set_offset({0, 0, 0});
            label->set_anchor(engine::TextAnchor::MiddleCenter);
        } else {
            label->set_offset({iconItem->size().x, 0, 0});
            label->set_anchor(engine::TextAnchor::MiddleLeft);
            iconWidth = h;
        }
        icon->Update();
    } else {
        label->set_offset({0, 0, 0});
        label->set_anchor(engine::TextAnchor::MiddleCenter);
    }
    label->Update();

    const float textWidth = label->textBounds().size().x;
    float width = 0;
    if (label->text().empty()) {
        // H is counted even for an untextured icon. With H 0.2, no text and minWidth 0.5 the
        // content is 0.2, the width 0.5 and the icon moves to x = (0.5 - 0.2) / 2 = 0.15.
        const float content = h + textWidth;
        width = content >= m_minWidth ? content : m_minWidth;
        if (icon && icon->item()) {
            engine::Transform* t = icon->item()->transform();
            engine::Vector3 p = t->localPosition();
            p.x = (width - icon->item()->size().x) / 2;
            t->set_localPosition(p);
        }
    } else {
        const float content = iconWidth + textWidth + kTextMargin;
        width = content >= m_minWidth ? content : m_minWidth;
    }
    body->set_size({width, h, 0});

    if (kplIGui3dMesh* mesh = body->mesh()) {
        float px = 0;
        if (kplIGui3dOrthogonalCameraProController* camera = System::mainCamera()) px = camera->pixelSize().x;
        // A zero or negative size is replaced by 1 so that the division stays defined, and without
        // a camera px is 0 and the background keeps its full scale. A pixel of 0.002 on an item
        // 0.4 by 0.1 gives 1 - 0.005 = 0.995 across and 1 - 0.04 = 0.96 down.
        const float w = width > 0 ? width : 1;
        const float hh = h > 0 ? h : 1;
        mesh->set_scale({1 - px / w, 1 - 2 * px / hh, 0});
        mesh->Update();
    }
}

// Keeps the current look only when none is held, so a repeated call while the second icon is shown
// cannot overwrite the first look with the second one.
void kplGui3dTavRemoteControlButtonProController::show_second() {
    kplIGui3dImageProController* icon = m_icon.get();
    if (!icon) return;
    if (!m_firstLook) {
        m_firstLook = std::make_unique<Look>(
            Look{icon->image(), icon->imageColor(), icon->imageTextureOffset(), icon->imageTextureSize()});
    }
    icon->set_image(m_icon2);
    icon->set_imageColor(m_iconColor2);
    icon->set_imageTextureOffset(m_iconTextureOffset2);
    icon->set_imageTextureSize(m_iconTextureSize2);
}

// Moving the look out empties m_firstLook, so the next show_second records the icon afresh; with
// nothing kept the call changes nothing.
void kplGui3dTavRemoteControlButtonProController::show_first() {
    kplIGui3dImageProController* icon = m_icon.get();
    if (!icon || !m_firstLook) return;
    const std::unique_ptr<Look> look = std::move(m_firstLook);
    icon->set_image(look->texture);
    icon->set_imageColor(look->color);
    icon->set_imageTextureOffset(look->offset);
    icon->set_imageTextureSize(look->size);
}

void kplGui3dTavRemoteControlButtonProController::onPress() {
    if (m_isPulse && m_icon2) show_second();
    m_onDownCallback(this);
}

void kplGui3dTavRemoteControlButtonProController::onRelease() {
    if (m_isPulse && m_icon2) show_first();
    m_onUpCallback(this);
}

// A button that is not a pulse one toggles: the first click shows the second icon and sets
// m_switchState, the next brings the first back and clears it. Without a second icon the state
// stays as it is and the click is still reported.
void kplGui3dTavRemoteControlButtonProController::onClick() {
    if (!m_isPulse && m_icon2) {
        if (!m_switchState)
            show_second();
        else
            show_first();
        m_switchState = !m_switchState;
    }
    m_onClickedCallback(this);
}
