/*
 * Puts a shade mesh over a button's face and fits the caption to the button's width. onAwake
 * builds the item first, then the shade, then the label. m_shade is the mesh in use, and layout,
 * layer, transparency and alpha all go through it; it starts as the button's own m_ownShade and
 * can be switched to a mesh from outside.
 */
#include "toolkit/panels/kplGui3dTavButtonPresetProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

kplGui3dTavButtonPresetProController::kplGui3dTavButtonPresetProController() = default;
kplGui3dTavButtonPresetProController::~kplGui3dTavButtonPresetProController() = default;

void kplGui3dTavButtonPresetProController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = build_item(behaviour);
    if (!obj) return;

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    engine::SceneObject* shadeObj = engine::SceneObject::Create("_shade");
    shadeObj->transform().SetParent(&obj->transform(), false);
    shadeObj->set_layer(obj->layer());
    m_ownShade = std::make_unique<kplGui3dMesh>(0);
    m_ownShade->Init(shadeObj);
    if (skin) m_ownShade->set_texture(skin->tavPresetShadeTexture());
    m_ownShade->set_color({1, 1, 1, 1});
    m_ownShade->set_size(m_baseItem->size());
    m_ownShade->Update();
    m_shade = m_ownShade.get();

    build_label(*obj);
}

void kplGui3dTavButtonPresetProController::onDestroy() {
    // Ends whichever mesh is in use, including one handed in through set_secondImage.
    if (m_shade) m_shade->Term();
    kplGui3dButtonBaseProController::onDestroy();
}

// ---- shade

float kplGui3dTavButtonPresetProController::shadeAlpha() const { return m_shade ? m_shade->color().a : 0.0f; }

void kplGui3dTavButtonPresetProController::set_shadeAlpha(float alpha) {
    if (!m_shade) return;
    // Writes white along with the alpha, so a tint on the mesh is replaced.
    m_shade->set_color({1, 1, 1, alpha});
    m_shade->Update();
}

void kplGui3dTavButtonPresetProController::set_useShade(bool useShade) {
    m_useShade = useShade;
    update_presentation();
}

void kplGui3dTavButtonPresetProController::set_secondImage(kplGui3dMesh* mesh) {
    // Needed when the button's own shade is passed back in: the code below would destroy it and
    // then keep using it.
    if (mesh == m_shade) return;
    // The button's own shade would otherwise stay drawn over the face with nobody to
    // lay it out or end it.
    if (m_ownShade && m_shade == m_ownShade.get()) {
        // Fetched before Term so that the object can still be destroyed afterwards.
        engine::SceneObject* obj = m_ownShade->gameObject();
        m_ownShade->Term();
        if (obj) engine::Destroy(obj);
    }
    // Null leaves the button without a shade: shadeAlpha then reads 0 and layouts skip it. A new
    // mesh gets its size and place at the next layout.
    m_shade = mesh;
}

// ---- layout

void kplGui3dTavButtonPresetProController::update_presentation() {
    if (!m_baseItem) return;
    const engine::Vector3 size = m_baseItem->size();
    const float zi = m_baseItem->transform()->localPosition().z;
    begin_layout();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        if (engine::SceneObject* o = m_textItem->gameObject()) {
            engine::Vector3 p = o->transform().localPosition();
            p.z = zi - 0.002f;
            o->transform().set_localPosition(p);
        }
        // a size set from outside since the last fit is the caption's own again
        if (m_captionSize < 0 || m_textItem->fontSize() != m_fittedSize) m_captionSize = m_textItem->fontSize();
        if (m_textItem->text().empty()) {
            m_textItem->Update();
        } else {
            // Fits from the caption's own size, not from the last fitted one, so the text can grow
            // back when the button widens.
            kplGui3dPanelParts::FitLabel(*m_textItem, m_captionSize, 0.9f * size.x);
        }
        // Lets the next layout tell its own fit from an outside change: with caption size 10
        // fitted to 6, finding 6 keeps 10 as the base, while finding 8 makes 8 the new base.
        m_fittedSize = m_textItem->fontSize();
    }
    apply_gfx_state(derived_state());
    if (m_shade) {
        m_shade->set_size(size);
        // Read after the state is applied, so the shade covers the face at its current scale.
        if (kplIGui3dMesh* face = m_baseItem->mesh()) m_shade->set_scale(face->scale());
        if (engine::SceneObject* o = m_shade->gameObject()) o->transform().set_localPosition({0, 0, zi - 0.001f});
        m_shade->set_isEmpty(!m_useShade);
        m_shade->Update();
    }
}

// ---- item

void kplGui3dTavButtonPresetProController::on_layer_changed(int layer) {
    kplGui3dButtonBaseProController::on_layer_changed(layer);
    // The shade is known only to this class, so the base call cannot move it.
    if (m_shade) kplGui3dPanelParts::MoveToLayer(m_shade->gameObject(), layer);
}

void kplGui3dTavButtonPresetProController::on_transparency(float value) {
    kplGui3dButtonBaseProController::on_transparency(value);
    if (m_shade) m_shade->set_transparency(value);
}
