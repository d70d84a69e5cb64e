/*
 * Wraps a panel button into an undrawn tap area with a spinner over it in Reload mode. onAwake
 * builds the button, blanks its mesh, connects the layout and the click, and makes the loader
 * last. m_mode links the parts: the click handler reads it at the tap, update_presentation at the
 * layout. Update lets the button refresh itself first and then applies this class's own look on
 * top.
 */
#include "widgets/containers/kplGui3dTavSafeButtonProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"

using engine::Vector3;
using P = kplGui3dTavContainerParts;

kplGui3dTavSafeButtonProController::kplGui3dTavSafeButtonProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavSafeButtonProController::~kplGui3dTavSafeButtonProController() = default;

void kplGui3dTavSafeButtonProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    clear_body();
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); }});
    // The mode is tested at the tap, so set_mode, which only stores the value, affects taps at
    // once; the loader changes with the next layout.
    m_base->onClickedCallback() += [this](kplIGui3dButtonProController*) {
        if (m_mode == ESafeButtonMode::Reload) m_onLogoutCallback(this);
    };
    if (kplIGui3dMeshText* text = m_base->text()) text->set_anchor(engine::TextAnchor::MiddleCenter);
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();

    m_loader = kpl::Stage::Gui::System::CreateLoaderRef();
    // Without a loader or its item the button still takes taps; only the busy sign is absent.
    if (kplIGui3dLoaderProController* loader = m_loader.get(); loader && loader->item()) {
        P::Adopt(*loader->item(), *body, "_loader", {0, 0, -0.004f});
        loader->set_color(engine::Color::white());
        loader->set_speed(360);
        loader->item()->set_isInteractive(false);
        loader->Update();
        // Starts inactive to agree with m_mode, which is Normal until set_mode is called;
        // update_presentation switches it from then on.
        loader->item()->set_isActive(false);
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavSafeButtonProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavSafeButtonProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavSafeButtonProController::text() const { return m_base->text(); }
float kplGui3dTavSafeButtonProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavSafeButtonProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavSafeButtonProController::label() const { return m_base->label(); }
void kplGui3dTavSafeButtonProController::set_label(const std::string& label) {
    // Writes to the text object directly and not through the button; without a text object the
    // call has no effect.
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

void kplGui3dTavSafeButtonProController::clear_body() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dMesh* mesh = body ? body->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_color(engine::Color::clear());
    mesh->set_texture(nullptr);
    mesh->set_isEmpty(true);
    mesh->Update();
}

void kplGui3dTavSafeButtonProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    if (kplIGui3dItem* loader = P::ItemOf(m_loader.get())) {
        const Vector3 size = body->size();
        const float side = m_mode == ESafeButtonMode::Reload ? P::RowHeight() : 0;
        const Vector3 own =
            m_mode == ESafeButtonMode::Reload ? Vector3{side, side, 0} : Vector3{size.x / 2, size.y / 2, 0};
        // The size is read back after being set, so the centring uses what the loader really has.
        // In Reload mode, with a 1.0 by 0.4 body and a row height of 0.1, the loader goes to x =
        // (1.0 - 0.1) / 2 = 0.45 and y = -(0.4 - 0.1) / 2 = -0.15; y is negative because it runs
        // down from the body's top.
        loader->set_size(own);
        const Vector3 s = loader->size();
        loader->transform()->set_localPosition({(size.x - s.x) / 2, -(size.y - s.y) / 2, -0.002f});
        // busy while a reconnection blocks the taps; hidden while a page change does
        loader->set_isActive(m_mode == ESafeButtonMode::Reload);
        m_loader->Update();
    }
    // Comes last, and also when there is no loader, so a look set on the mesh before this layout
    // does not stay.
    clear_body();
}
