/*
 * Wires a list together: the item receives the pointer, size, layer and transparency events, and
 * small handlers pass them to the list engine or on to the parts it carries. OnCreate builds item,
 * driver and cursor before it calls Init and onAwake, since those two receive what the earlier
 * steps made. Pointer records of rows arrive at the driver's selectable, are parsed again by the
 * item's callbacks and come out as the engine's onDown, onDrag and onUp calls.
 */
#include "toolkit/panels/kplGui3dList.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;
using SD = kplSelectionManager::SelectionDataPtr;

kplGui3dList::kplGui3dList()
    : m_gui3d(std::make_unique<kplGui3dItem>()), m_controller(std::make_unique<kplGui3dListController>()),
      m_controllerPro(std::make_unique<kplGui3dListProController>()) {
    m_gui3d->set_eVisualStyle(kplGui3dItem::EVisualStyle::RowStyle);
}

kplGui3dList::~kplGui3dList() = default;

kplIGui3dItem* kplGui3dList::item() const { return m_gui3d.get(); }

void kplGui3dList::OnCreate() {
    engine::SceneObject* obj = sceneObject();
    if (!obj) return;
    kplGui3dListController* list = m_controller.get();
    m_gui3d->Init(obj, kplGui3dPanelParts::Collider(*obj), list, 0);

    // The handlers hold the engine's raw pointer; m_controller owns the engine for the whole life
    // of this component, so they must not be called once the component is gone.
    m_gui3d->onScreenChangedCallback() += [list](float w, float h) { list->onScreenChanged(w, h); };
    m_gui3d->onSizeChangedCallback() += [list](kplIGui3dItem*, Vector3, Vector3) { list->onSizeChanged(); };
    // The layer is read from the object, not from the argument, and given to label, cursor, driver
    // and rows alike; a crop camera draws a single layer, so a part left behind would vanish from
    // it.
    m_gui3d->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        const int layer = o->layer();
        if (kplIGui3dMeshText* t = m_controller->text()) kplGui3dPanelParts::MoveToLayer(t->gameObject(), layer);
        kplGui3dPanelParts::MoveToLayer(m_controller->cursor(), layer);
        kplGui3dPanelParts::MoveToLayer(m_driver.get(), layer);
        for (kplIGui3dBaseController* c : m_controller->children()) kplGui3dPanelParts::MoveToLayer(c->item(), layer);
    };
    m_gui3d->onTransparencyCallback() += [this](float t) {
        if (kplIGui3dItem* c = m_controller->cursor()) c->set_transparency(t);
        for (kplIGui3dBaseController* c : m_controller->children())
            if (kplIGui3dItem* i = c->item()) i->set_transparency(t);
    };
    if (kplSelectionCallbacks* cb = m_gui3d->selectionCallbacks()) {
        cb->onDownCallback() += [list](const SD& d) { list->onDown(d); };
        cb->onUpCallback() += [list](const SD& d) { list->onUp(d); };
        cb->onDragStartCallback() += [list](const SD& d) { list->onDragStart(d); };
        cb->onDragCallback() += [list](const SD& d) { list->onDrag(d); };
        cb->onDragEndCallback() += [list](const SD& d) { list->onDragEnd(d); };
        cb->onDragHoldCallback() += [list](const SD&) { list->onDragHold(); };
    }

    auto* driver = engine::SceneObject::Create("_driver");
    driver->set_layer(obj->layer());
    driver->transform().SetParent(&obj->transform(), false);
    auto* selectable = driver->AddComponent<kplSelectable>();
    selectable->set_parentNotify(true);
    selectable->onChildrenNotify() += [this](const SD& d) {
        if (kplSelectionCallbacks* cb = m_gui3d->selectionCallbacks()) cb->Parse(d, sceneObject());
    };
    m_driver = driver;

    m_cursor = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dItem* cursorItem = nullptr;
    if (kplIGui3dButtonProController* cursor = m_cursor.get()) {
        cursorItem = cursor->item();
        cursor->set_label("");
        // Assigning an empty event drops any handlers the button came with; the one added instead
        // ignores state changes, so the selection colour set below stays.
        cursor->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        cursor->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (cursorItem) {
            cursorItem->set_name("_cursor");
            cursorItem->transform()->SetParent(&driver->transform(), false);
            cursorItem->set_layer(obj->layer());
            kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
            if (kplIGui3dMesh* mesh = cursorItem->mesh(); mesh && skin) {
                mesh->set_color(skin->selectionColor());
                mesh->set_texture(skin->listCursorTexture());
            }
        }
    }

    // A missing cursor is allowed: cursorItem is then null and Init leaves the cursor steps out.
    list->Init(m_gui3d.get(), driver, cursorItem);
    m_controllerPro->onAwake(this, m_gui3d.get(), list);
}

void kplGui3dList::OnActivate() {
    // Enabling counts as a screen change: an attached align camera places the list again, and the
    // crop camera's rectangle is marked for refitting.
    m_controller->onScreenChanged(static_cast<float>(kpl::Stage::kplSystem::width()),
                                  static_cast<float>(kpl::Stage::kplSystem::height()));
}

void kplGui3dList::OnUpdate() { m_controller->Update(); }

void kplGui3dList::OnAfterUpdate() { m_controller->late_update(); }

void kplGui3dList::OnDestroy() {
    m_gui3d->Term();
    m_controller->Term();
    m_controllerPro->onDestroy();
}
