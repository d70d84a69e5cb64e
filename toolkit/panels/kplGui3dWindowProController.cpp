/*
 * Builds a window from a background item, a label and a title bar, and keeps a list of child items
 * that follow its layer and transparency. Children are held as raw pointers in m_children, with a
 * handle to each one's object at the same index in m_childObjects; the handle tells when a child
 * has been destroyed. Code that is about to use the children therefore calls
 * drop_destroyed_children first. A layout sizes the label and the bar, then hands the children to
 * the resize handlers, which do any arranging.
 */
#include "toolkit/panels/kplGui3dWindowProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using engine::Vector3;

kplGui3dWindowProController::kplGui3dWindowProController() = default;
kplGui3dWindowProController::~kplGui3dWindowProController() = default;

void kplGui3dWindowProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer =
                                                     [this](int layer) {
                                                         kplGui3dPanelParts::MoveToLayer(title_bar_item(), layer);
                                                         // A child can be destroyed without RemoveChild, so
                                                         // the list is pruned before its pointers are
                                                         // followed.
                                                         drop_destroyed_children();
                                                         for (kplIGui3dItem* child : m_children)
                                                             kplGui3dPanelParts::MoveToLayer(child, layer);
                                                     },
                                                 .transparency =
                                                     [this](float t) {
                                                         if (kplIGui3dItem* bar = title_bar_item())
                                                             bar->set_transparency(t);
                                                         drop_destroyed_children();
                                                         for (kplIGui3dItem* child : m_children)
                                                             child->set_transparency(t);
                                                     }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    // The window also works without a title bar: title_bar_item then returns null, which its
    // callers test for.
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get()) {
        bar->set_label("Window");
        if (kplIGui3dItem* item = bar->item()) {
            item->set_name("_titleBar");
            engine::Transform* t = item->transform();
            t->SetParent(&obj->transform(), false);
            t->set_localPosition({0, 0, -0.002f});
            item->set_layer(obj->layer());
        }
    }
    // The depth given to children, in front of the label at -0.001 and the title bar at -0.002.
    m_zHeight = -0.003f;
}

void kplGui3dWindowProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dWindowProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dWindowProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dWindowProController::title_bar_item() const {
    kplIGui3dTitleBarProController* bar = m_titleBar.get();
    return bar ? bar->item() : nullptr;
}

void kplGui3dWindowProController::drop_destroyed_children() {
    // the resize handlers get the list itself and may have changed it
    m_childObjects.resize(std::min(m_childObjects.size(), m_children.size()));
    // An entry a handler appended gets its handle here, so its pointer must still be valid. A null
    // entry gets an empty handle and is removed by the loop below.
    while (m_childObjects.size() < m_children.size()) {
        kplIGui3dItem* child = m_children[m_childObjects.size()];
        m_childObjects.emplace_back(child ? child->gameObject() : nullptr);
    }
    // Runs from the end so that an erase shifts only entries already checked: of three, removing
    // index 1 moves the old index 2 down, and index 0 is next.
    for (std::size_t i = m_children.size(); i-- > 0;) {
        if (m_childObjects[i]) continue;
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i));
        m_childObjects.erase(m_childObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void kplGui3dWindowProController::AddChild(kplIGui3dItem* child) {
    // Pruning first keeps a new child that reuses a destroyed one's address from being taken for a
    // duplicate. Null and repeated children are ignored.
    drop_destroyed_children();
    if (!child || !m_baseItem || std::find(m_children.begin(), m_children.end(), child) != m_children.end()) return;
    engine::Transform* t = child->transform();
    engine::SceneObject* obj = m_baseItem->gameObject();
    if (!t || !obj) return;
    t->SetParent(&obj->transform(), false);
    const kplIGui3dItem* bar = title_bar_item();
    // The child starts right below the bar: a bar 0.15 high gives y -0.15. This is set once; a
    // later layout here does not move it.
    t->set_localPosition({0, bar ? -bar->size().y : 0, m_zHeight});
    child->set_layer(m_baseItem->layer());
    // Takes over the current state, as the item's hooks pass on only later changes.
    child->set_transparency(m_baseItem->transparency());
    m_children.push_back(child);
    m_childObjects.emplace_back(child->gameObject());
}

void kplGui3dWindowProController::RemoveChild(kplIGui3dItem* child) {
    drop_destroyed_children();
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // The child outlives its membership: it goes back under the GUI root, on the main layer and
    // fully opaque, whatever transparency it had before it was added.
    if (engine::Transform* t = child->transform()) t->SetParent(kpl::Stage::Gui::System::transform(), false);
    child->set_layer(kpl::Stage::Gui::System::mainLayerID());
    child->set_transparency(0);
    // The handle goes first because its index comes from `it`, which erasing from m_children makes
    // invalid.
    m_childObjects.erase(m_childObjects.begin() + (it - m_children.begin()));
    m_children.erase(it);
}

void kplGui3dWindowProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dItem* bar = title_bar_item()) {
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        // The bar spans the window's width; without a skin its height is 0.15.
        bar->set_size({size.x, skin ? skin->titelBarHeight() : 0.15f, size.z});
        engine::Transform* t = bar->transform();
        t->set_localPosition(t->localPosition());
    }
    drop_destroyed_children();
    // Comes last, so that handlers see the bar at its new size and a list without destroyed
    // children.
    m_onResizeCallback(this, m_children);
}
