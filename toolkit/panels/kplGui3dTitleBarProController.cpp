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

// Whether the title shown is `text` cut with "..." (a text that ends with it is not).
bool Cut(const std::string& text, const std::string& shown) {
    auto dotted = [](const std::string& t) { return t.size() >= 3 && t.compare(t.size() - 3, 3, "...") == 0; };
    return dotted(shown) && !dotted(text);
}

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
    // the buttons' side follows the title's width
    if (m_laidOut) update_presentation();
}

float kplGui3dTitleBarProController::title_width() {
    if (!m_textItem || m_textItem->text().empty()) return 0;
    // the font size an owner set since the last build is taken first
    m_textItem->Update();
    const float width = m_textItem->MeasureText(m_textItem->text()).x;
    const engine::Transform* t = m_textItem->transform();
    const float scale = t ? t->lossyScale().x : 1.0f;
    return scale > 0 ? width / scale : width;
}

void kplGui3dTitleBarProController::update_presentation() {
    if (!m_baseItem) return;
    m_laidOut = true;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y;
    kplIGui3dItem* left = ItemOf(m_btnLeft);
    kplIGui3dItem* right = ItemOf(m_btnRight);
    kplIGui3dItem* option = ItemOf(m_btnOption);
    kplIGui3dItem* command = ItemOf(m_btnCommand);
    const bool withOption = Shown(option), withCommand = Shown(command);

    // The left and right places are always kept (the title stays centred on the bar), the
    // option and command places only while shown. The buttons are squares as high as the
    // bar; when the title does not fit between them they shrink (never below kMinSide of
    // the bar's height, centred on its middle line) until it does.
    const float places = 2.0f + (withOption ? 1.0f : 0.0f) + (withCommand ? 1.0f : 0.0f);
    float side = h;
    if (m_textItem) {
        const float font =
            m_fittedFont > 0 && m_textItem->fontSize() == m_fittedFont ? m_titleFont : m_textItem->fontSize();
        m_titleFont = font;
        m_fittedFont = 0;
        m_textItem->set_fontSize(font);
    }
    // the title's width and a hair more, so that the measured title is never just over its room
    const float title = title_width();
    const float need = title > 0 ? title + 0.01f * h : 0.0f;
    if (need > 0 && w - places * h < need) side = std::clamp((w - need) / places, kMinSide * h, h);
    for (kplIGui3dItem* b : {left, right, option, command})
        if (b) b->set_size({side, side, 0});

    const float z = left ? left->transform()->localPosition().z : -0.001f;
    const float y = -(h - side) * 0.5f;
    if (left) left->transform()->set_localPosition({0, y, z});
    if (right) right->transform()->set_localPosition({w - side, y, z});
    if (option) option->transform()->set_localPosition({w - 2 * side, y, z});
    // packed to the right: without the option button the command button takes its place
    if (command) command->transform()->set_localPosition({w - (withOption ? 3 : 2) * side, y, z});

    const float area = std::max(0.0f, w - places * side);
    if (m_textItem) {
        // The text's room is its container less its offset, and a centred text sits at half
        // its container plus its offset: container A + 2L/3 with offset 2L/3 centres the
        // title on the area right of the left button (L wide) with all of A as its room.
        const float lead = side * 2.0f / 3.0f;
        m_textItem->set_containerSize({area + lead, h, 0});
        m_textItem->set_offset({lead, 0, 0});
        m_textItem->Update();
        // still cut between the smallest buttons: a smaller font, down to a floor, before a cut
        if (need > area && area > 0 && Cut(m_textItem->text(), m_textItem->shownText())) {
            m_fittedFont = std::max(m_titleFont * area / need, kMinTitleFont * m_titleFont);
            m_textItem->set_fontSize(m_fittedFont);
            m_textItem->Update();
        }
    }
}
