#include "toolkit/panels/kplGui3dTitleBarProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/TextTypes.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;

namespace {

kplIGui3dItem* ItemOf(const kplControllerRef<kplIGui3dButtonProController>& button) {
    kplIGui3dButtonProController* b = button.get();
    return b ? b->item() : nullptr;
}

// A hidden button with an empty label under `parent` at (0, 0, -0.001).
kplControllerRef<kplIGui3dButtonProController> CreateBarButton(engine::SceneObject& parent, const char* name) {
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dItem* item = ItemOf(button);
    if (!item) return button;
    item->set_name(name);
    engine::Transform* t = item->transform();
    t->SetParent(&parent.transform(), false);
    t->set_localPosition({0, 0, -0.001f});
    item->set_layer(parent.layer());
    item->set_isActive(false);
    button->set_label("");
    return button;
}

float WidthOf(const kplIGui3dItem* item) { return item ? item->size().x : 0; }
bool Shown(const kplIGui3dItem* item) { return item && item->isActive(); }

} // namespace

kplGui3dTitleBarProController::kplGui3dTitleBarProController() = default;
kplGui3dTitleBarProController::~kplGui3dTitleBarProController() = default;

void kplGui3dTitleBarProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, this,
                                       {.label = &m_textItem,
                                        .layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                for (auto* b : {&m_btnLeft, &m_btnOption, &m_btnCommand, &m_btnRight})
                                                    kplGui3dPanelParts::MoveToLayer(ItemOf(*b), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                for (auto* b : {&m_btnLeft, &m_btnOption, &m_btnCommand, &m_btnRight})
                                                    if (kplIGui3dItem* item = ItemOf(*b)) item->set_transparency(t);
                                            }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "Title", -0.001f);
    m_textItem->set_fontStyle(engine::FontStyle::Bold);
    m_textItem->set_overflow(false);
    m_textItem->Update();

    m_btnLeft = CreateBarButton(*obj, "_btnLeft");
    m_btnOption = CreateBarButton(*obj, "_btnOption");
    m_btnCommand = CreateBarButton(*obj, "_btnCommand");
    m_btnRight = CreateBarButton(*obj, "_btnRight");
}

void kplGui3dTitleBarProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTitleBarProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTitleBarProController::text() const { return m_textItem.get(); }

std::string kplGui3dTitleBarProController::label() const { return m_textItem ? m_textItem->text() : std::string(); }

void kplGui3dTitleBarProController::set_label(const std::string& label) {
    if (!m_textItem || m_textItem->text() == label) return;
    m_textItem->set_text(label);
    m_textItem->Update();
}

void kplGui3dTitleBarProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y;
    kplIGui3dItem* left = ItemOf(m_btnLeft);
    kplIGui3dItem* right = ItemOf(m_btnRight);
    kplIGui3dItem* option = ItemOf(m_btnOption);
    kplIGui3dItem* command = ItemOf(m_btnCommand);
    for (kplIGui3dItem* b : {left, right, option, command})
        if (b) b->set_size({h, h, 0});

    const float z = left ? left->transform()->localPosition().z : -0.001f;
    if (left) left->transform()->set_localPosition({0, 0, z});
    if (right) right->transform()->set_localPosition({w - h, 0, z});
    const float optionX = w - 2 * h;
    if (option) option->transform()->set_localPosition({optionX, 0, z});
    if (command) command->transform()->set_localPosition({optionX - h, 0, z});

    float area = w - WidthOf(left) - WidthOf(right);
    if (Shown(option)) area -= WidthOf(option);
    if (Shown(command)) area -= WidthOf(command);
    if (m_textItem) {
        m_textItem->set_containerSize({area, h, 0});
        m_textItem->set_offset({WidthOf(left), 0, 0});
        m_textItem->Update();
    }
}
