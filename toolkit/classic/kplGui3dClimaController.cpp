/*
 * Builds the climate panel once in onAwake and lays it out in update_presentation. The item comes
 * first, because its callbacks drive the layout and its size is what the layout reads; the title
 * and the classic parts follow under the same object. Screen and size changes lead back to the
 * layout, while a layer change is handed on to the title, label and read-out. A part that could
 * not be created is left out and the rest of the panel still works.
 */
#include "toolkit/classic/kplGui3dClimaController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

using engine::Vector3;

namespace {

// Names this panel in the log line written when a part cannot be created.
constexpr const char* kOwner = "kplGui3dClima";

// Only the part's text shows, and the part takes no taps.
void TextOnly(kplIGui3dBaseController* part) {
    kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(part);
    if (!item) return;
    item->set_isInteractive(false);
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isTrasparent(true);
}

} // namespace

kplGui3dClimaController::kplGui3dClimaController() = default;
kplGui3dClimaController::~kplGui3dClimaController() = default;

void kplGui3dClimaController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // Without an object nothing is built; m_baseItem stays null and later Update calls return at
    // once.
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // The callbacks are registered before the title and parts exist, so the code they reach tests
    // for each one it touches.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_temperature.get()), o->layer());
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_textTemperature.get()), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };

    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color(kplGui3dSystem::backgroundColorWidget());
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);
    m_textItem->set_text("Clima");
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    m_textItem->set_color(kplGui3dSystem::fontColor());
    m_textItem->Update();

    m_background = kplGui3dClassicParts::CreateBackground(*obj, "_background", -0.01f, kOwner);
    // ItemOf gives null when the backdrop was not created, which skips the whole setup.
    if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_background.get())) {
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(kplGui3dSystem::modalRegionColor());
            mesh->Update();
        }
        item->set_size({10, 10, 0});
        // Hidden last, after its colour and size are set, so an owner only has to activate it.
        item->gameObject()->set_active(false);
    }

    m_textTemperature = kplGui3dClassicParts::CreateTextField(*obj, "_textTemperature", -0.01f, kOwner);
    if (kplIGui3dTextController* label = m_textTemperature.get()) {
        TextOnly(label);
        if (kplIGui3dMeshText* text = label->text()) {
            text->set_text("Temperature");
            text->Update();
        }
    }

    m_temperature = kplGui3dClassicParts::CreateButton(*obj, "_temperature", -0.01f, kOwner);
    if (kplIGui3dButtonController* readOut = m_temperature.get()) {
        if (kplIGui3dMeshText* text = readOut->text()) {
            text->set_anchor(engine::TextAnchor::MiddleCenter);
            // Nothing in this class writes a reading later; the text stays until an owner changes
            // it.
            text->set_text("0.0 °C");
            text->Update();
        }
        TextOnly(readOut);
    }

    update_presentation();
}

// Both are tested because onAwake may have returned before creating them.
void kplGui3dClimaController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dClimaController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dClimaController::text() const { return m_textItem.get(); }

void kplGui3dClimaController::update_presentation() {
    if (!m_baseItem) return;
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    if (mesh) mesh->Update();
    const Vector3 size = m_baseItem->size();
    const float c = mesh ? mesh->cornerRadius() : 0;
    // Stays 0 without a title, which puts the label at the panel's top edge.
    float t = 0;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->set_offset({c, -c, 0});
        m_textItem->Update();
        // Measured after Update, so that the bounds reflect the container and offset just set.
        t = m_textItem->textBounds().size().y;
    }
    if (kplIGui3dItem* label = kplGui3dClassicParts::ItemOf(m_textTemperature.get())) {
        // The inset c and the label's width add up to half the panel. With a panel of 2 x 1, c =
        // 0.05 and t = 0.1, the label is 0.95 x 0.1 at (0.05, -0.1).
        label->set_size({0.5f * size.x - c, 0.1f * size.y, 0});
        // Read back and reused, so the layout keeps the depth the label was created with.
        const float z = label->transform()->localPosition().z;
        label->transform()->set_localPosition({c, -t, z});
    }
}
