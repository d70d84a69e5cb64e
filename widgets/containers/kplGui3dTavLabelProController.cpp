#include "widgets/containers/kplGui3dTavLabelProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTemplateText.h"

#include <algorithm>

namespace {

// The map height the font size of a page label is given for.
constexpr float kDesignMapHeight = 768;

} // namespace

kplGui3dTavLabelProController::kplGui3dTavLabelProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavLabelProController::~kplGui3dTavLabelProController() = default;

void kplGui3dTavLabelProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); }});
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
        mesh->set_isEmpty(true);
    }
    body->set_isInteractive(false);
    m_base->Update();
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::UpperLeft);
        text->Update();
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavLabelProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavLabelProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavLabelProController::text() const { return m_base->text(); }
float kplGui3dTavLabelProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavLabelProController::Update() {
    m_base->Update();
    update_presentation();
}

void kplGui3dTavLabelProController::set_textScaleFactor(float scale) {
    m_textScaleFactor = scale;
    update_presentation();
}

std::string kplGui3dTavLabelProController::label() const { return m_base->label(); }
void kplGui3dTavLabelProController::set_label(const std::string& label) {
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

void kplGui3dTavLabelProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dMeshText* text = m_base->text();
    if (!body || !text) return;
    if (m_isInMapTemplate) {
        // the box the template's canvas scales sizes the text
        text->set_isV2(false);
        text->set_fontSize(
            kplGui3dTemplateText::FontSize(*text, m_textScaleFactor, body->size(), kplGui3dTemplateText::kLabelShare));
    } else if (m_mapHSize > 0 && m_textScaleFactor > 0) {
        const float f = kplGui3dSystem::fontSize();
        // The project's size (a scale of 1 on a canvas of the designed height gives 0.02
        // units). The map scales the label with its plan: a size drawn there below the
        // readable em is raised toward it as far as the label's box holds the text.
        const float font = std::max(m_textScaleFactor, 1.0f) * (f / 2.5f) / (m_mapHSize / kDesignMapHeight);
        vnUtility::RaiseToReadable(*text, text->text(), font, {body->size().x, body->size().y});
    } else {
        text->set_fontSize(1);
    }
    text->Update();
    body->set_isInteractive(false);
    text->set_transparency(m_isHide ? 1.0f : m_isDisable ? 0.5f : 0.0f);
}
