/*
 * Builds the panel, body text and three buttons in onAwake, then works from callbacks. The layout
 * reads the button mask, shows or hides each button and moves the text to suit, while the
 * highlight is painted separately by select_button. A click goes through clicked, which highlights
 * first and notifies second. onAwake does not call the layout itself; a size change or Update
 * does.
 */
#include "toolkit/classic/kplGui3dMessageBoxController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dMessageBox";
constexpr float kButtonHeight = 0.15f;

} // namespace

kplGui3dMessageBoxController::kplGui3dMessageBoxController() = default;
kplGui3dMessageBoxController::~kplGui3dMessageBoxController() = default;

void kplGui3dMessageBoxController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // m_textItem is still empty here. The owning pointer itself is passed, which lets the helper
    // reach the text that is created further down.
    kplGui3dClassicParts::CaptionFollowsScreen(*m_baseItem, m_textItem);
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (auto* b : {&m_buttonRight, &m_buttonCenter, &m_buttonLeft})
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(b->get()), o->layer());
        // The text is tested because this handler is registered before the text is made.
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };

    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color(kplGui3dSystem::backgroundColor());
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    m_textItem->set_text("");
    m_textItem->Update();

    const struct {
        kplControllerRef<kplIGui3dButtonController>* button;
        const char* name;
        std::uint8_t id;
        // These bits differ from those of enableButtonsMask: here 8 is the left button's bottom
        // corner and 4 the right button's, whereas there the left button is 1 and the right is 4.
        int cornerMask; // 0: square corners
    } buttons[] = {{&m_buttonLeft, "_buttonLeft", 0, 8},
                   {&m_buttonCenter, "_buttonCenter", 1, 0},
                   {&m_buttonRight, "_buttonRight", 2, 4}};
    for (const auto& b : buttons) {
        *b.button = kplGui3dClassicParts::CreateButton(*obj, b.name, -0.01f, kOwner);
        kplIGui3dButtonController* button = b.button->get();
        if (!button) continue;
        if (kplIGui3dMeshText* caption = button->text()) caption->set_color(kplGui3dSystem::fontColor());
        // The id is copied into the handler because the table is local to onAwake. Its values
        // match the array order in select_button, so the two must change together.
        button->onClickedCallback() += [this, id = b.id](kplIGui3dButtonController*) { clicked(id); };
        kplIGui3dMesh* mesh = button->item() ? button->item()->mesh() : nullptr;
        // The centre button has mask 0 and skips the corner setup altogether.
        if (mesh && b.cornerMask != 0) {
            mesh->set_cornerMask(b.cornerMask);
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->Update();
        }
    }
}

void kplGui3dMessageBoxController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dMessageBoxController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dMessageBoxController::text() const { return m_textItem.get(); }

void kplGui3dMessageBoxController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    // Without a mesh the radius counts as 0, so the row fills the full width and touches the
    // bottom edge.
    const float r = mesh ? mesh->cornerRadius() : 0;
    const float c = r / 2;
    const float w = (size.x - r) / 3;
    // For a box 3.2 x 2 with radius 0.2, c is 0.1, w is 1 and y is -1.75. The buttons start at x =
    // 0.1, 1.1 and 2.1, and the row ends at 3.1 across and -1.9 down, 0.1 inside both edges.
    const float y = -(size.y - (c + kButtonHeight));
    const struct {
        kplIGui3dButtonController* button;
        int bit;
        float x;
    } row[] = {{m_buttonLeft.get(), 1, c}, {m_buttonCenter.get(), 2, c + w}, {m_buttonRight.get(), 4, c + 2 * w}};
    for (const auto& b : row) {
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(b.button);
        if (!item || !item->gameObject()) continue;
        // A mask of 5 shows left and right only. A hidden button is not resized or moved; it
        // catches up at the first layout that shows it.
        if ((m_buttonsMask & b.bit) == 0) {
            item->gameObject()->set_active(false);
            continue;
        }
        item->gameObject()->set_active(true);
        item->set_size({w, kButtonHeight, 0});
        // Only x and y are laid out; the depth the button already has is kept.
        const float z = item->transform()->localPosition().z;
        item->transform()->set_localPosition({b.x, y, z});
    }
    if (m_textItem) {
        // Tests the whole mask, not the three known bits: 8 shows no button yet still hangs the
        // text from the top.
        if (m_buttonsMask != 0) {
            m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
            m_textItem->set_offset({0, -c, 0});
        } else {
            m_textItem->set_anchor(engine::TextAnchor::MiddleCenter);
            m_textItem->set_offset({0, 0, 0});
        }
        // The anchor and offset were changed after the first Update, so the text needs another.
        m_textItem->Update();
    }
}

void kplGui3dMessageBoxController::select_button(std::uint8_t id) {
    // Ids above 2 are clamped, so 7 selects the right button and selectedButton returns 2. The
    // callback is not raised from here.
    m_selectedButton = id >= 2 ? 2 : id;
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    kplIGui3dButtonController* buttons[] = {m_buttonLeft.get(), m_buttonCenter.get(), m_buttonRight.get()};
    for (int i = 0; i < 3; ++i) {
        kplIGui3dButtonController* b = buttons[i];
        if (!b) continue;
        const bool chosen = i == m_selectedButton;
        kplIGui3dMesh* mesh = b->item() ? b->item()->mesh() : nullptr;
        // Without a skin the chosen button keeps the background colour, and only its caption
        // colour marks it.
        if (mesh) mesh->set_color(chosen && skin ? skin->selectionColor() : kplGui3dSystem::backgroundColor());
        if (kplIGui3dMeshText* caption = b->text())
            caption->set_color(chosen ? kplGui3dSystem::selectionFontColor() : kplGui3dSystem::fontColor());
    }
    for (kplIGui3dButtonController* b : buttons)
        if (b && b->text()) b->text()->Update();
}

void kplGui3dMessageBoxController::clicked(std::uint8_t id) {
    // Highlighting comes first so that a listener reading selectedButton already gets the clicked
    // id.
    select_button(id);
    m_onButtonCallback(id);
}
