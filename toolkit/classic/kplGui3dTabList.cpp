#include "toolkit/classic/kplGui3dTabList.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dList.h"

#include <exception>

kplGui3dTabList::kplGui3dTabList()
    : m_gui3d(std::make_unique<kplGui3dItem>()), m_controller(std::make_unique<kplGui3dTabListController>()) {}
kplGui3dTabList::~kplGui3dTabList() = default;

kplIGui3dItem* kplGui3dTabList::item() const { return m_gui3d.get(); }

void kplGui3dTabList::OnCreate() {
    engine::SceneObject* obj = sceneObject();
    auto* collider = obj->GetComponent<engine::BoxCollider>();
    if (!collider) {
        collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_size({1, 1, 0});
    }
    m_gui3d->Init(obj, collider, m_controller.get(), 0);
    m_gui3d->onScreenChangedCallback() += [this](float, float) { m_controller->Realign(); };
    m_gui3d->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        if (engine::SceneObject* tabs = m_tabs.get())
            if (auto* list = tabs->GetComponent<kplGui3dList>())
                if (kplIGui3dItem* item = list->item()) item->set_layer(o->layer());
        if (engine::SceneObject* driver = m_driver.get()) driver->set_layer(o->layer());
        if (kplIGui3dMeshText* text = m_controller->text())
            if (engine::SceneObject* t = text->gameObject()) t->set_layer(o->layer());
    };

    auto* driver = engine::SceneObject::Create("kplGui3dDriver", obj);
    driver->set_layer(obj->layer());
    m_driver = driver;

    kplIGui3dListController* strip = nullptr;
    try {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dList(false);
        auto* list = w.component ? dynamic_cast<kplGui3dList*>(w.component) : nullptr;
        if (list) {
            list->kplController()->set_horizontal(true);
            list->kplController()->set_outline(false);
            engine::SceneObject* tabs = list->sceneObject();
            tabs->set_name("tabs");
            tabs->transform().SetParent(&obj->transform(), false);
            tabs->transform().set_localPosition({0, 0, 0});
            if (kplIGui3dItem* item = list->item()) item->set_layer(obj->layer());
            m_tabs = tabs;
            strip = list->listController();
            m_selection = strip->onSelectionChangeCallback().Connect(
                [this](kplIGui3dListController*, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost) {
                    m_controller->OnTabChanged(selected, lost);
                });
        } else if (w.component) {
            kpl::Console::WriteLine("kplGui3dTabList: going without the tab strip: the list is not a kplGui3dList");
            w.component->sceneObject()->Destroy();
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTabList: going without the tab strip: ") + e.what());
    }

    m_controller->Init(m_gui3d.get(), driver, strip);
    m_controller->set_tabsSize({1, 0.1f, 0});
    m_controller->ForceUpdate();
}

void kplGui3dTabList::OnActivate() { m_controller->Realign(); }

void kplGui3dTabList::OnDestroy() {
    m_selection.Disconnect();
    m_controller->Term();
    m_gui3d->Term();
}
