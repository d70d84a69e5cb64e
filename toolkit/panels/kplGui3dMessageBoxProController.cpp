#include "toolkit/panels/kplGui3dMessageBoxProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using EGfxState = kplGui3dButtonProControllerEGfxState;
using engine::Vector3;

namespace {

constexpr float kButtonRow = 0.2f;
constexpr float kMargin = 0.1f;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// A part made by the GUI system, named, under the box at local (0, 0, z), on its layer.
void Adopt(kplIGui3dBaseController* part, engine::SceneObject& box, const std::string& name, float z) {
    kplIGui3dItem* item = ItemOf(part);
    if (!item) return;
    item->set_name(name);
    item->transform()->SetParent(&box.transform(), false);
    item->transform()->set_localPosition({0, 0, z});
    item->set_layer(box.layer());
}

} // namespace

kplGui3dMessageBoxProController::kplGui3dMessageBoxProController() = default;
kplGui3dMessageBoxProController::~kplGui3dMessageBoxProController() = default;

void kplGui3dMessageBoxProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = kplGui3dPanelParts::CreateItem(
        *obj, this,
        {.layout = [this] { update_presentation(); },
         .layer =
             [this](int layer) {
                 kplGui3dPanelParts::MoveToLayer(ItemOf(m_border.get()), layer);
                 for (const auto& b : m_buttons) kplGui3dPanelParts::MoveToLayer(ItemOf(b.get()), layer);
                 kplGui3dPanelParts::MoveToLayer(ItemOf(m_itemSelectionArea.get()), layer);
                 if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
             },
         .transparency =
             [this](float t) {
                 if (kplIGui3dItem* i = ItemOf(m_border.get())) i->set_transparency(t);
                 for (const auto& b : m_buttons)
                     if (kplIGui3dItem* i = ItemOf(b.get())) i->set_transparency(t);
                 if (m_textItem) m_textItem->set_transparency(t);
                 if (kplIGui3dItem* i = ItemOf(m_itemSelectionArea.get())) i->set_transparency(t);
             }});

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.01f);

    // the area just behind the box
    m_itemSelectionArea = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* area = m_itemSelectionArea.get()) {
        Adopt(area, *obj, "_itemSelectionArea", 0.001f);
        if (kplIGui3dMesh* mesh = area->item()->mesh()) mesh->set_color({1, 0, 0, 1});
        area->set_label("");
        area->onClickedCallback() += [this](kplIGui3dButtonProController*) { onSelectionArea(); };
        area->onGfxStateCallback().Set(
            [this](kplIGui3dButtonProController*, EGfxState state) { apply_area_look(state); });
    }

    m_border = kpl::Stage::Gui::System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* border = m_border.get()) {
        Adopt(border, *obj, "_border", 0);
        if (skin) border->set_lineColor(engine::Color32(skin->textColor()));
        border->set_radius(0);
        border->item()->set_isActive(false);
    }

    if (skin) m_selectionAreaColor = skin->backgroundSelectedColor();

    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        m_buttons[i] = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* button = m_buttons[i].get();
        if (!button) continue;
        const std::string digit = std::to_string(i);
        Adopt(button, *obj, digit, -0.01f);
        button->set_label(digit);
        button->item()->set_isActive(false);
        button->onClickedCallback() += [this, i](kplIGui3dButtonProController*) { onButton(i); };
    }
}

void kplGui3dMessageBoxProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dMessageBoxProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dMessageBoxProController::text() const { return m_textItem.get(); }

std::string kplGui3dMessageBoxProController::message() const { return m_textItem ? m_textItem->text() : std::string(); }

void kplGui3dMessageBoxProController::set_message(const std::string& message) {
    if (!m_textItem || m_textItem->text() == message) return;
    m_textItem->set_text(message);
    m_textItem->Update();
}

kplIGui3dButtonProController* kplGui3dMessageBoxProController::GetButton(int id) const {
    return m_buttons[static_cast<std::size_t>(std::clamp(id, 0, 3))].get();
}

kplIGui3dMesh* kplGui3dMessageBoxProController::selectionAreaMesh() const {
    kplIGui3dItem* item = ItemOf(m_itemSelectionArea.get());
    return item ? item->mesh() : nullptr;
}

bool kplGui3dMessageBoxProController::enableBorder() const {
    kplIGui3dItem* item = ItemOf(m_border.get());
    return item && item->isActive();
}

void kplGui3dMessageBoxProController::set_enableBorder(bool enable) {
    if (kplIGui3dItem* item = ItemOf(m_border.get())) item->set_isActive(enable);
}

void kplGui3dMessageBoxProController::SetButtons(bool enable0, const std::string& name0, bool enable1,
                                                 const std::string& name1, bool enable2, const std::string& name2,
                                                 bool enable3, const std::string& name3) {
    const std::pair<bool, const std::string*> wanted[] = {
        {enable0, &name0}, {enable1, &name1}, {enable2, &name2}, {enable3, &name3}};
    m_bntCount = 0;
    for (const auto& [enabled, name] : wanted) {
        if (!enabled) continue;
        kplIGui3dButtonProController* button = m_buttons[static_cast<std::size_t>(m_bntCount)].get();
        ++m_bntCount;
        if (!button) continue;
        button->item()->set_isActive(true);
        button->set_label(*name);
        if (kplIGui3dMeshText* label = button->text()) label->Update();
    }
    for (std::size_t i = static_cast<std::size_t>(m_bntCount); i < m_buttons.size(); ++i)
        if (kplIGui3dItem* item = ItemOf(m_buttons[i].get())) item->set_isActive(false);
}

// ---- looks and layout

void kplGui3dMessageBoxProController::apply_area_look(EGfxState state) {
    kplIGui3dButtonProController* area = m_itemSelectionArea.get();
    kplIGui3dMesh* mesh = selectionAreaMesh();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!area || !mesh) return;
    switch (state) {
    case EGfxState::Selected:
    case EGfxState::NotSelected: mesh->set_color(m_selectionAreaColor); break;
    case EGfxState::LongDown:
        mesh->set_color(m_selectionAreaColor * 0.5f);
        if (kplIGui3dMeshText* label = area->text(); label && skin) {
            label->set_color(kplGui3dPanelParts::HeldTextColor(*skin));
            label->Update();
        }
        break;
    case EGfxState::Disable:
        if (skin) mesh->set_color(skin->backgroundDisabledColor());
        break;
    }
}

void kplGui3dMessageBoxProController::Update() {
    apply_area_look(EGfxState::Selected);
    update_presentation();
}

void kplGui3dMessageBoxProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 size = m_baseItem->size();
    m_textItem->set_containerSize(size);
    // the text wraps inside the border, not on it (still centred on the box)
    m_textItem->set_overflowScale({size.x > kTextMargin ? (size.x - kTextMargin) / size.x : 1.0f, 1, 1});
    m_textItem->Update();

    if (m_bntCount > 0) {
        const float b = size.x / static_cast<float>(m_bntCount);
        const float z = m_textItem->transform()->localPosition().z;
        // each button 0.02 narrower than its cell and at 90 % of the row's height
        const Vector3 scale{b > 0 ? 1 - 0.02f / b : 1.0f, 0.9f, 1};
        for (int i = 0; i < m_bntCount; ++i) {
            kplIGui3dItem* item = ItemOf(m_buttons[static_cast<std::size_t>(i)].get());
            if (!item) continue;
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale(scale);
            item->set_size({b, kButtonRow, size.z});
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->Update();
            item->transform()->set_localPosition({static_cast<float>(i) * b, -(size.y - kButtonRow), z});
        }
    }

    if (kplIGui3dItem* area = ItemOf(m_itemSelectionArea.get())) {
        Vector3 areaSize{0, 0, 0};
        if (m_selectionAreaSize) {
            areaSize = *m_selectionAreaSize;
        } else if (const kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera()) {
            const Vector3 view = main->worldViewDelta();
            areaSize = {view.x, view.y, 0};
        }
        area->set_size(areaSize);
        area->AlignToScreen(m_selectionAreaAlignment.value_or(kplAlignUtility::EMode::Center));
    }

    if (kplIGui3dItem* border = ItemOf(m_border.get())) {
        border->set_size(size);
        border->transform()->set_localPosition({0, 0, -0.001f});
    }
}

engine::Vector3 kplGui3dMessageBoxProController::text_size() {
    if (!m_textItem) return {0, 0, 0};
    m_textItem->Update();
    return m_textItem->textBounds().size();
}

void kplGui3dMessageBoxProController::FitToText() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 t = text_size();
    if (m_bntCount > 0) {
        // the text centred above the button row
        m_textItem->set_offset({0, kMargin, 0});
        m_baseItem->set_size({t.x + kMargin, t.y + kMargin + kButtonRow, t.z});
    } else {
        m_textItem->set_offset({0, 0, 0});
        m_baseItem->set_size({t.x + kMargin, t.y + kMargin, t.z});
    }
}

void kplGui3dMessageBoxProController::ExpandFromText() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 t = text_size();
    const Vector3 box = m_baseItem->size();
    if (t.y > box.y) m_textItem->set_offset(m_bntCount > 0 ? Vector3{0, kMargin, 0} : Vector3{0, 0, 0});
    if (t.x > box.x) m_baseItem->set_size({t.x + kMargin, box.y, box.z});
}

// ---- taps

void kplGui3dMessageBoxProController::onButton(int slot) {
    m_lastButtonID = slot;
    m_onButtonCallback(this);
}

void kplGui3dMessageBoxProController::onSelectionArea() {
    m_lastButtonID = -1;
    m_onSelectionAreaCallback(this);
}
