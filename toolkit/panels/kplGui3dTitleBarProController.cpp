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

#include <algorithm>
#include <string>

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

float kplGui3dTitleBarProController::title_width() {
    if (!m_textItem || m_textItem->text().empty()) return 0;
    m_textItem->Update(); // a font size set since the last build first
    const float width = m_textItem->MeasureText(m_textItem->text()).x;
    const engine::Transform* t = m_textItem->transform();
    const float scale = t ? t->lossyScale().x : 1.0f;
    return scale > 0 ? width / scale : width;
}

void kplGui3dTitleBarProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y;
    kplIGui3dItem* left = ItemOf(m_btnLeft);
    kplIGui3dItem* right = ItemOf(m_btnRight);
    kplIGui3dItem* option = ItemOf(m_btnOption);
    kplIGui3dItem* command = ItemOf(m_btnCommand);
    const bool withOption = Shown(option), withCommand = Shown(command);

    // squares as high as the bar; the left and right places are always kept (the title
    // stays centred on the bar), the option and command places only while shown
    for (kplIGui3dItem* b : {left, right, option, command})
        if (b) b->set_size({h, h, 0});
    const float z = left ? left->transform()->localPosition().z : -0.001f;
    if (left) left->transform()->set_localPosition({0, 0, z});
    if (right) right->transform()->set_localPosition({w - h, 0, z});
    if (option) option->transform()->set_localPosition({w - 2 * h, 0, z});
    // packed to the right: without the option button the command button takes its place
    if (command) command->transform()->set_localPosition({w - (withOption ? 3 : 2) * h, 0, z});

    const float places = 2.0f + (withOption ? 1.0f : 0.0f) + (withCommand ? 1.0f : 0.0f);
    float area = std::max(0.0f, w - places * h), leftPlace = h;
    // A bar too narrow for its title beside two hidden end buttons (a side column's header)
    // would cut it down to its dots: there the hidden places are the title's too.
    if (m_textItem && !Shown(left) && !Shown(right) && title_width() > area) {
        area = std::max(0.0f, w - (places - 2.0f) * h);
        leftPlace = 0;
    }
    if (m_textItem) {
        // The text's room is its container less its offset, and a centred text sits at half
        // its container plus its offset: container A + 2L/3 with offset 2L/3 centres the
        // title on the area right of the left button's place (L wide) with all of A as its
        // room; a title wider than that is cut and ends with "...".
        const float lead = leftPlace * 2.0f / 3.0f;
        m_textItem->set_containerSize({area + lead, h, 0});
        m_textItem->set_offset({lead, 0, 0});
        m_textItem->Update();
    }
}
