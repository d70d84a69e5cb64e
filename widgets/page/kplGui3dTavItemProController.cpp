/*
 * Builds a tile with a text and two buttons under one scene object and keeps these parts in step
 * with the tile. onAwake makes the parts and hands the tile three callbacks; from then on the
 * tile's layout, layer and transparency changes reach the text and buttons through
 * update_presentation, on_layer and on_transparency. Every part may be missing, so each use checks
 * for it first. InstallCreator registers the function that adds the component to a scene object.
 */
#include "widgets/page/kplGui3dTavItemProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplGui3dTavItemPro.h"

using engine::Vector3;

namespace {

// Makes a button without label as a child of `parent`, at local depth `z`. The layer is copied
// once, here; later changes arrive through on_layer. The reference is returned even when the
// button has no item, so callers must check both.
kplControllerRef<kplIGui3dButtonProController> Button(engine::SceneObject& parent, const char* name, float z) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return ref;
    item->set_name(name);
    button->set_label("");
    item->transform()->SetParent(&parent.transform(), false);
    item->transform()->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
    // Assigning an empty event drops the handlers the button came with, which leaves
    // IgnoreGfxState as the only one.
    button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    return ref;
}

// Moves the button in x and y only and keeps the depth given at creation, so repeated layouts do
// not disturb the front-to-back order.
void SetZ(kplIGui3dButtonProController* button, float x, float y) {
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return;
    item->transform()->set_localPosition({x, y, item->transform()->localPosition().z});
}

} // namespace

void kplGui3dTavItemPro::InstallCreator(bool install) {
    // Stays empty when `install` is false, and installing an empty adder clears the slot.
    kplGui3dSystem::ComponentAdder adder;
    if (install)
        adder = [](engine::SceneObject& obj) -> kplGui3dSystem::Widget {
            auto* shell = obj.AddComponent<kplGui3dTavItemPro>();
            return {shell, shell->kplController()};
        };
    kplGui3dSystem::InstallCreator("Create3dTavItemPro", std::move(adder));
}

kplGui3dTavItemProController::kplGui3dTavItemProController() = default;
kplGui3dTavItemProController::~kplGui3dTavItemProController() = default;

void kplGui3dTavItemProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // Without a scene object nothing is built: item() and text() return none, and layout and
    // onDestroy do nothing.
    if (!obj) return;
    // The callbacks capture this controller, which owns the tile. They tolerate parts that do not
    // exist yet, since the text and the buttons are made only further down.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { on_layer(layer); },
                                                 .transparency = [this](float t) { on_transparency(t); }});
    m_baseItem->set_isInteractive(false);
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->itemBackgroundColor());
        mesh->set_texture(skin->itemBackgroundTexture());
    }
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_mainButton = Button(*obj, "_mainButton", -0.002f);
    // the main button is the tile's touch surface: clear until its owner gives it a look,
    // so that the tile and its text show through it
    if (kplIGui3dMesh* mesh = m_mainButton && m_mainButton->item() ? m_mainButton->item()->mesh() : nullptr)
        mesh->set_color(engine::Color::clear());
    // The corner button must clear the main button's full depth, so that depth is added to its
    // offset. With the fallback -0.001 it lies at -0.002 - 0.001 = -0.003, and m_zHeight below
    // gets the same value.
    const float mainZ = m_mainButton ? m_mainButton->zHeight() : -0.001f;
    m_timerNotificationButton = Button(*obj, "_timerNotificationButton", -0.002f + mainZ);
    if (kplIGui3dItem* corner = m_timerNotificationButton ? m_timerNotificationButton->item() : nullptr) {
        // The corner only shows a mark; it must not take touches over the main button.
        corner->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = corner->mesh()) {
            if (skin) mesh->set_color(skin->selectionColor());
            mesh->set_texture(nullptr);
        }
    }
    m_zHeight = -0.002f + mainZ;
}

void kplGui3dTavItemProController::onDestroy() {
    // The text ends before the tile. Both objects stay held afterwards, so item() and text() keep
    // returning them until the controller itself goes.
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavItemProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavItemProController::text() const { return m_textItem.get(); }

// Fits the parts to the tile's current size; it runs from the tile's layout callback and from
// Update.
void kplGui3dTavItemProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 S = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(S);
        m_textItem->Update();
    }
    if (kplIGui3dItem* main = m_mainButton ? m_mainButton->item() : nullptr) {
        main->set_size(S);
        SetZ(m_mainButton.get(), 0, 0);
    }
    if (kplIGui3dItem* corner = m_timerNotificationButton ? m_timerNotificationButton->item() : nullptr) {
        // The size is set first because the x position is worked out from it. A 4 x 2 tile gives a
        // 1 x 0.5 corner at x = 4 - 1 = 3, so the right edges meet.
        corner->set_size(S * m_relativeNotificationSize);
        SetZ(m_timerNotificationButton.get(), S.x - corner->size().x, 0);
    }
}

// Passes the tile's new layer on to the parts; the tile's own layer is not set here.
void kplGui3dTavItemProController::on_layer(int layer) {
    kplGui3dPanelParts::MoveToLayer(m_timerNotificationButton ? m_timerNotificationButton->item() : nullptr, layer);
    kplGui3dPanelParts::MoveToLayer(m_mainButton ? m_mainButton->item() : nullptr, layer);
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
}

// Each part gets the tile's value unchanged, so the whole item fades evenly.
void kplGui3dTavItemProController::on_transparency(float t) {
    if (kplIGui3dItem* corner = m_timerNotificationButton ? m_timerNotificationButton->item() : nullptr)
        corner->set_transparency(t);
    if (kplIGui3dItem* main = m_mainButton ? m_mainButton->item() : nullptr) main->set_transparency(t);
    if (m_textItem) m_textItem->set_transparency(t);
}
