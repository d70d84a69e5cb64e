#include "toolkit/classic/kplGui3dTextController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <algorithm>
#include <optional>

using engine::Vector3;
using kpl::Stage::kplSystem;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

kplIGui3dItem* CursorItem() { return kplGui3dClassicParts::ItemOf(kplGui3dSystem::textCursor()); }

// The top edge of the field being edited, which the keyboard's camera move shows.
std::optional<float> EditedFieldTop() {
    kplIGui3dTextController* field = kplGui3dTextController::currentCursorTextObject();
    kplIGui3dItem* item = field ? field->item() : nullptr;
    if (!item || !item->gameObject()) return std::nullopt;
    return item->bounds().max().y;
}

} // namespace

kplGui3dTextController::kplGui3dTextController() : m_self(std::make_shared<kplGui3dTextController*>(this)) {}
kplGui3dTextController::~kplGui3dTextController() = default;

kplIGui3dTextController* kplGui3dTextController::currentCursorTextObject() {
    return kplGui3dSystem::fields().m_currentCursorTextObject.get();
}

kplIGui3dBackgroundController* kplGui3dTextController::cursor() { return kplGui3dSystem::textCursor(); }

void kplGui3dTextController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    m_baseItem->onScreenChangedCallback() += [this](float, float) { layout(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (o && m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { layout(); };
    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks()) {
        callbacks->onClickedCallback() += [this](const SD&) { begin_edit(); };
        callbacks->onLostClickCallback() += [this](const SD&) { close_keyboard(); };
        callbacks->onLostFocusCallback() += [this](const SD&) { close_keyboard(); };
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);

    if (!cursor() && kplGui3dSystem::BuildTextCursor()) {
        cursor_show();
        cursor_hide();
    }
}

void kplGui3dTextController::onDestroy() {
    // reports still on their way reach nothing
    m_self.reset();
    if (m_editing) {
        m_editing = false;
        kplSystem::CloseTouchScreenKeyboard(true);
        cursor_hide();
    }
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTextController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTextController::text() const { return m_textItem.get(); }

bool kplGui3dTextController::keyboadSecure() const { return m_textItem && m_textItem->password(); }
void kplGui3dTextController::set_keyboadSecure(bool value) {
    if (m_textItem) m_textItem->set_password(value);
}

void kplGui3dTextController::Update() {
    layout();
    cursor_placement();
}

void kplGui3dTextController::layout() {
    if (!m_textItem || !m_baseItem) return;
    m_textItem->set_containerSize(m_baseItem->size());
    m_textItem->Update();
}

void kplGui3dTextController::begin_edit() {
    if (!m_textItem || !m_textItem->editable()) return;
    kplGui3dSystem::fields().m_currentCursorTextObject =
        kplControllerRef<kplIGui3dTextController>(this, m_behaviour.get());
    kplSystem::SetEditedFieldTopHook(&EditedFieldTop);
    std::weak_ptr<kplGui3dTextController*> self = m_self;
    m_editing = true;
    kplSystem::OpenTouchScreenKeyboard(
        [self](kplSystem::EKeybordAction action, const std::string& text) {
            if (auto field = self.lock()) (*field)->OnKeyboard(action, text);
        },
        m_textItem->text(), m_textItem->textPlaceholder(), m_keyboadType, m_textItem->password(), m_keyboadAlert, false,
        m_keyboadAutoCorrection);
    cursor_show();
    cursor_placement();
    m_onEditBeginCallback(this);
}

void kplGui3dTextController::close_keyboard() {
    kplSystem::CloseTouchScreenKeyboard(true);
    cursor_hide();
}

void kplGui3dTextController::OnKeyboard(kplSystem::EKeybordAction eAction, const std::string& strText) {
    using E = kplSystem::EKeybordAction;
    if (!m_textItem) return;
    switch (eAction) {
    case E::Done:
    case E::DoneWithoutConfirm:
        m_editing = false;
        m_textItem->set_text(strText);
        m_textItem->Update();
        cursor_hide();
        m_onEditEndCallback(this);
        break;
    case E::Cancel:
        m_editing = false;
        m_textItem->set_text(strText);
        m_textItem->Update();
        cursor_hide();
        m_onEditCancelCallback(this);
        break;
    case E::Active:
        m_textItem->set_text(strText);
        m_textItem->Update();
        cursor_placement();
        m_onEditChangeCallback(this);
        break;
    case E::Init: break;
    }
}

void kplGui3dTextController::cursor_show() {
    kplIGui3dItem* c = CursorItem();
    if (!c || !c->gameObject()) return;
    c->gameObject()->set_active(true);
    if (m_baseItem) c->set_layer(m_baseItem->layer());
    if (kplIGui3dMesh* mesh = c->mesh(); mesh && m_textItem) mesh->set_color(m_textItem->color());
}

void kplGui3dTextController::cursor_hide() {
    kplIGui3dItem* c = CursorItem();
    if (c && c->gameObject()) c->gameObject()->set_active(false);
}

void kplGui3dTextController::cursor_placement() {
    kplIGui3dItem* c = CursorItem();
    if (!c || !c->gameObject() || !c->gameObject()->active() || !m_textItem || !m_baseItem) return;
    engine::Transform* field = m_baseItem->transform();
    engine::Transform* textObject = m_textItem->transform();
    if (!field || !textObject || !c->transform()) return;
    const std::string text = m_textItem->text();
    // the text's bounds end at its last visible character: trailing spaces count by hand
    // (a masked text shows a mark for each of them)
    std::size_t spaces = 0;
    if (!m_textItem->password())
        while (spaces < text.size() && text[text.size() - 1 - spaces] == ' ') ++spaces;
    const engine::Bounds bounds = m_textItem->textBounds();
    const float space = spaces > 0 ? m_textItem->MeasureSpace() : 0.0f;
    float x, z;
    if (!text.empty()) {
        x = bounds.max().x + static_cast<float>(spaces) * space;
        z = bounds.max().z;
    } else {
        x = textObject->position().x;
        z = textObject->position().z;
    }
    // a block as wide as the font size and as tall as the field, from the field's top edge
    // (the cursor is no child of the field: its size is in world units)
    const Vector3 scale = field->lossyScale();
    c->set_size({m_textItem->fontSize() * scale.x, m_baseItem->size().y * scale.y, 0});
    c->transform()->set_position({x, field->position().y, z});
}

engine::Routine kplGui3dTextController::co_update_cursor(float speed) {
    while (true) {
        kplIGui3dItem* c = CursorItem();
        kplIGui3dMesh* mesh = c ? c->mesh() : nullptr;
        if (!mesh) co_return;
        engine::Color color = mesh->color();
        float a = color.a;
        float step = speed * engine::Time::deltaTime();
        if (a >= 1) {
            m_bSwap = true;
            a = 1;
            step = -step;
        } else if (a <= 0) {
            m_bSwap = false;
            a = 0;
        } else if (m_bSwap) {
            step = -step;
        }
        color.a = a + step;
        mesh->set_color(color);
        co_await engine::NextFrame{};
    }
}
