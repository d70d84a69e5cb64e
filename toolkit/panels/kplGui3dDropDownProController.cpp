#include "toolkit/panels/kplGui3dDropDownProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using SD = kplSelectionManager::SelectionDataPtr;
using kpl::Stage::Gui::System;

namespace {

// The em, in screen pixels, under which the open list's names no longer tell apart.
constexpr float kLegibleEmPixels = 10;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }
kplIGui3dMesh* MeshOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = ItemOf(c);
    return item ? item->mesh() : nullptr;
}

// Whether the GUI system's shared list is showing.
bool SharedListOpen() {
    kplIGui3dItem* item = ItemOf(System::fields().m_dropdownList.get());
    return item && item->isActive();
}

engine::Color TextColor() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? skin->textColor() : engine::Color::white();
}

} // namespace

kplGui3dDropDownProController::kplGui3dDropDownProController()
    : m_self(std::make_shared<kplGui3dDropDownProController*>(this)) {}

kplGui3dDropDownProController::~kplGui3dDropDownProController() = default;

void kplGui3dDropDownProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // a screen change closes the open list first
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layer =
                                                     [this](int layer) {
                                                         kplGui3dPanelParts::MoveToLayer(ItemOf(m_icon.get()), layer);
                                                         kplGui3dPanelParts::MoveToLayer(ItemOf(m_arrow.get()), layer);
                                                     },
                                                 .transparency =
                                                     [this](float t) {
                                                         if (kplIGui3dItem* i = ItemOf(m_icon.get()))
                                                             i->set_transparency(t);
                                                         if (kplIGui3dItem* i = ItemOf(m_arrow.get()))
                                                             i->set_transparency(t);
                                                     }});
    m_baseItem->onScreenChangedCallback() += [this](float, float) {
        System::HideDropDown();
        update_presentation();
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks();
    callbacks->onDownCallback() += [this](const SD&) { onDown(); };
    callbacks->onUpCallback() += [this](const SD&) { onRelease(true); };
    callbacks->onClickedCallback() += [this](const SD&) { onClicked(); };
    callbacks->onLostClickCallback() += [this](const SD&) { onRelease(false); };
    callbacks->onLostFocusCallback() += [this](const SD&) { onRelease(false); };

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->tavDropDownColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "...", -0.001f);
    m_textItem->set_overflow(false);
    m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);

    m_icon = kplGui3dPanelParts::CreatePicture(*obj, "_icon", -0.001f);
    if (kplIGui3dButtonProController* icon = m_icon.get()) {
        icon->item()->set_isActive(false);
        if (kplIGui3dMesh* mesh = icon->item()->mesh()) mesh->set_color(engine::Color::white());
        icon->Update();
    }

    m_arrow = kplGui3dPanelParts::CreatePicture(*obj, "_arrow", -0.002f);
    if (kplIGui3dButtonProController* arrow = m_arrow.get()) {
        light_arrow(false);
        arrow->Update();
    }
    m_zHeight = -0.002f;
}

void kplGui3dDropDownProController::onDestroy() {
    // the close actions handed out find nothing from here on
    m_self.reset();
    System::HideDropDown();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dDropDownProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dDropDownProController::text() const { return m_textItem.get(); }

// ---- items and choice

const kplGui3dDropDownProController::Item* kplGui3dDropDownProController::item_at(int index) const {
    if (index < 0 || index >= countItems()) return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

kplGui3dDropDownProController::Item kplGui3dDropDownProController::GetItem(int index) const {
    const Item* found = item_at(index);
    return found ? *found : Item{{}, nullptr, {}, engine::Color::white()};
}

void kplGui3dDropDownProController::set_selectedItem(int index) {
    const int r = index < 0 ? -1 : std::min(index, countItems() - 1);
    if (r == m_selectedItem) return;
    m_selectedItem = r;
    m_onSelectionChangedCallback(this);
}

void kplGui3dDropDownProController::AddItem(const std::string& name) { AddItem(name, TextColor(), nullptr, {}); }

void kplGui3dDropDownProController::AddItem(const std::string& name, const engine::Color& color) {
    AddItem(name, color, nullptr, {});
}

void kplGui3dDropDownProController::AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                                            const engine::Vector4& textureTransform) {
    AddItem(name, TextColor(), std::move(texture), textureTransform);
}

void kplGui3dDropDownProController::AddItem(const std::string& name, const engine::Color& color,
                                            std::shared_ptr<engine::Texture2D> texture,
                                            const engine::Vector4& textureTransform) {
    if (m_textItem) {
        // measured in the field's own font and the size its owner gave it
        const std::string shown = m_textItem->text();
        const bool overflow = m_textItem->overflow();
        const float drawn = m_textItem->fontSize();
        m_textItem->set_text(name);
        m_textItem->set_overflow(true);
        m_textItem->set_fontSize(textSize());
        m_textItem->Update();
        m_maxTextLength = std::max(m_maxTextLength, m_textItem->textBounds().size().x);
        m_textItem->set_text(shown);
        m_textItem->set_overflow(overflow);
        m_textItem->set_fontSize(drawn);
        m_textItem->Update();
    }
    m_items.push_back({name, std::move(texture), textureTransform, color});
}

void kplGui3dDropDownProController::set_centreText(bool centre) {
    if (centre == m_centreText) return;
    m_centreText = centre;
    update_presentation();
}

void kplGui3dDropDownProController::ClearAllItems() {
    m_selectedItem = -1;
    m_maxTextLength = 0;
    m_items.clear();
}

// ---- layout

void kplGui3dDropDownProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y;

    m_textItem->set_containerSize(size);
    const float b = m_keepIcon ? h : 0.25f * h;
    kplIGui3dItem* arrow = ItemOf(m_arrow.get());
    const float arrowWidth = arrow && arrow->isActive() ? h : 0.0f;
    if (m_centreText) {
        // centred on the middle of the room between the inset and the arrow, cut at both
        const float shift = 0.5f * (b - arrowWidth);
        const float across = w - std::fabs(shift);
        m_textItem->set_anchor(engine::TextAnchor::MiddleCenter);
        m_textItem->set_offset({shift, 0, 0});
        m_textItem->set_overflowScale({across > 0 ? std::clamp((w - b - arrowWidth) / across, 0.0f, 1.0f) : 1, 1, 0});
    } else {
        m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);
        m_textItem->set_offset({b, 0, 0});
        m_textItem->set_overflowScale({w > 0 ? 1 - b / w : 1, 1, 0});
    }

    kplIGui3dItem* iconItem = ItemOf(m_icon.get());
    kplIGui3dMesh* iconMesh = MeshOf(m_icon.get());
    if (iconItem) {
        if (iconMesh) iconMesh->set_scale({0.9f, 0.9f, 1});
        iconItem->set_size({h, h, 0});
    }
    if (const Item* chosen = item_at(m_selectedItem)) {
        if (iconItem) iconItem->set_isActive(chosen->texture != nullptr);
        if (iconMesh) {
            iconMesh->set_texture(chosen->texture);
            iconMesh->set_textureSize({chosen->textureTransform.x, chosen->textureTransform.y});
            iconMesh->set_textureOffset({chosen->textureTransform.z, chosen->textureTransform.w});
            iconMesh->set_color(chosen->color);
        }
        m_textItem->set_text(chosen->name);
        m_textItem->set_color(chosen->color);
    } else {
        if (!m_keepText) m_textItem->set_text("...");
        if (!m_keepIcon && iconItem) iconItem->set_isActive(false);
    }
    if (iconMesh) iconMesh->Update();

    if (arrow) {
        arrow->set_size({h, h, 0});
        engine::Transform* t = arrow->transform();
        t->set_localPosition({w - h, 0, t->localPosition().z});
    }
    fit_text(w - b - (arrow && arrow->isActive() ? h : 0));
}

float kplGui3dDropDownProController::textSize() const {
    if (!m_textItem) return 0;
    const float now = m_textItem->fontSize();
    return now == m_drawnSize ? m_textSize : now;
}

// The list's rows draw the field's own size: only a size under a legible em is raised
// (and the rows grow to hold its line).
float kplGui3dDropDownProController::smallestTextSize() const {
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    return camera ? kLegibleEmPixels * camera->pixelSize().y : 0;
}

void kplGui3dDropDownProController::fit_text(float room) {
    m_textSize = textSize();
    kplGui3dPanelParts::FitLabel(*m_textItem, m_textSize, room);
    m_drawnSize = m_textItem->fontSize();
}

// ---- opening and closing

void kplGui3dDropDownProController::light_arrow(bool lit) {
    m_arrowLit = lit;
    kplIGui3dMesh* mesh = MeshOf(m_arrow.get());
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!mesh || !skin) return;
    // the white sheet in both looks: the selected sheet is drawn black for light
    // backgrounds, and tinted with the selection colour it would stay black
    const std::shared_ptr<kplGui3dAtlas> atlas = skin->icons();
    mesh->set_color(lit ? skin->tavSelectionColor() : skin->textColor());
    if (atlas) {
        mesh->set_texture(atlas->texture());
        const engine::Vector4 cell = atlas->Get("arrow_down");
        mesh->set_textureSize({cell.x, cell.y});
        mesh->set_textureOffset({cell.z, cell.w});
    }
    mesh->Update();
}

void kplGui3dDropDownProController::onDown() { light_arrow(true); }

void kplGui3dDropDownProController::onRelease(bool clickFollows) {
    // with items a click after the release opens the list, which keeps the arrow lit
    if (clickFollows && countItems() > 0) return;
    if (m_listOpen) return;
    light_arrow(false);
}

void kplGui3dDropDownProController::onClicked() {
    if (!SharedListOpen()) {
        std::weak_ptr<kplGui3dDropDownProController*> weak = m_self;
        System::ShowDropDown(this, [weak] {
            const std::shared_ptr<kplGui3dDropDownProController*> self = weak.lock();
            if (!self) return;
            (*self)->m_listOpen = false;
            (*self)->light_arrow(false);
        });
        m_listOpen = SharedListOpen();
    }
    // no list opened for this field (none to show, or another field's list is open)
    if (!m_listOpen) light_arrow(false);
}
