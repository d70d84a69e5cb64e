#include "toolkit/panels/kplGui3dMenuProController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dList.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <cstdint>
#include <functional>

using engine::Vector3;

namespace {

// A part made by a classic creator, parented to `parent` at (0, 0, z) on its layer and
// named; none with a log line when the creator has no widget.
kplGui3dSystem::Widget CreatePart(const char* what, const std::function<kplGui3dSystem::Widget()>& create,
                                  engine::SceneObject& parent, const char* name, float z) {
    kplGui3dSystem::Widget w;
    try {
        w = create();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dMenuPro: no ") + what + ": " + e.what());
        return {};
    }
    kplIGui3dItem* item = w.controller ? w.controller->item() : nullptr;
    if (!item) return w;
    item->set_name(name);
    engine::Transform* t = item->transform();
    t->SetParent(&parent.transform(), false);
    t->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
    return w;
}

// The layer a camera draws (its lowest culling-mask bit), or -1.
int LayerOf(const engine::Camera& camera) {
    const auto mask = static_cast<std::uint32_t>(camera.cullingMask());
    for (int layer = 0; layer < 32; ++layer)
        if ((mask >> layer) & 1u) return layer;
    return -1;
}

} // namespace

kplGui3dMenuProController::kplGui3dMenuProController() = default;
kplGui3dMenuProController::~kplGui3dMenuProController() = default;

void kplGui3dMenuProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, this,
                                       {.layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                kplGui3dPanelParts::MoveToLayer(list_item(), layer);
                                                kplGui3dPanelParts::MoveToLayer(title_bar_item(), layer);
                                                if (m_textItem)
                                                    kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                if (kplIGui3dItem* list = list_item()) list->set_transparency(t);
                                                if (kplIGui3dItem* bar = title_bar_item()) bar->set_transparency(t);
                                                if (m_textItem) m_textItem->set_transparency(t);
                                            }});

    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    const kplGui3dSystem::Widget list = CreatePart(
        "list", [] { return kplGui3dSystem::Create3dList(false); }, *obj, "_list", -0.002f);
    if (auto* shell = dynamic_cast<kplGui3dList*>(list.component)) {
        m_list = kplControllerRef<kplIGui3dListProController>(shell->kplController(), shell);
        if (kplIGui3dListProController* l = m_list.get()) {
            if (kplIGui3dItem* item = l->item(); item && item->mesh()) {
                item->mesh()->set_isEmpty(true);
                item->mesh()->Update();
            }
            l->set_horizontal(false);
        }
    }

    const kplGui3dSystem::Widget bar = CreatePart(
        "title bar", [] { return kplGui3dSystem::Create3dTitleBarPro(); }, *obj, "_titleBar", -0.002f);
    if (auto* b = dynamic_cast<kplIGui3dTitleBarProController*>(bar.controller)) {
        m_titleBar = kplControllerRef<kplIGui3dTitleBarProController>(b, bar.component);
        b->set_label("Menu");
    }
    m_zHeight = -0.003f;
    m_titleBarZ = -0.003f;
}

void kplGui3dMenuProController::onDestroy() {
    if (kplIGui3dListProController* list = m_list.get()) list->onSelectionChangedCallback().Clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dMenuProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dMenuProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dMenuProController::list_item() const {
    kplIGui3dListProController* list = m_list.get();
    return list ? list->item() : nullptr;
}

kplIGui3dItem* kplGui3dMenuProController::title_bar_item() const {
    kplIGui3dTitleBarProController* bar = m_titleBar.get();
    return bar ? bar->item() : nullptr;
}

void kplGui3dMenuProController::Update() {
    update_presentation();
    if (kplIGui3dListProController* list = m_list.get()) {
        list->Reorder(false);
        list->Update();
    }
}

std::string kplGui3dMenuProController::label() const {
    kplIGui3dTitleBarProController* bar = m_titleBar.get();
    return bar ? bar->label() : std::string();
}

void kplGui3dMenuProController::set_label(const std::string& label) {
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get()) bar->set_label(label);
}

bool kplGui3dMenuProController::horizontal() const {
    kplIGui3dListProController* list = m_list.get();
    return list && list->horizontal();
}

void kplGui3dMenuProController::set_horizontal(bool horizontal) {
    if (kplIGui3dListProController* list = m_list.get()) list->set_horizontal(horizontal);
}

int kplGui3dMenuProController::itemsCount() const {
    kplIGui3dListProController* list = m_list.get();
    return list ? list->count() : 0;
}

kplIGui3dScrollBarProController* kplGui3dMenuProController::scrollBar() const {
    kplIGui3dListProController* list = m_list.get();
    return list ? list->scrollBar() : nullptr;
}

void kplGui3dMenuProController::CreateViewPort() {
    kplIGui3dListProController* list = m_list.get();
    if (!list || !m_baseItem || m_viewPort) return; // one crop camera at a time
    engine::Camera* camera = kplGui3dSystem::Create3dOrthographicCamera();
    if (!camera) return; // no free viewport layer; the system has logged it
    engine::SceneObject* cameraObject = camera->sceneObject();
    cameraObject->transform().SetParent(&m_baseItem->gameObject()->transform(), false);
    m_viewPort = cameraObject;
    if (kplIGui3dItem* item = list->item()) item->set_layer(LayerOf(*camera));
    list->AttachCropCamera(camera);
}

void kplGui3dMenuProController::DestroyViewPort() {
    engine::SceneObject* cameraObject = m_viewPort.get();
    if (!cameraObject) return;
    if (kplIGui3dListProController* list = m_list.get()) {
        list->DetachCropCamera();
        // back on the menu's layer, which a camera draws
        if (kplIGui3dItem* item = list->item(); item && m_baseItem) item->set_layer(m_baseItem->layer());
    }
    m_viewPort.reset();
    cameraObject->Destroy();
}

void kplGui3dMenuProController::AddItem(kplIGui3dBaseController* oItem) {
    if (kplIGui3dListProController* list = m_list.get(); list && oItem) list->AddItem(oItem, kpl::Value{}, false);
}

void kplGui3dMenuProController::RemoveAllItems() {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
}

void kplGui3dMenuProController::BestFitFromCount(int count) {
    if (!m_baseItem) return;
    const kplIGui3dItem* bar = title_bar_item();
    const float h = bar && bar->isActive() ? bar->size().y : 0;
    m_baseItem->set_size({m_baseItem->size().x, h + m_itemHeight * static_cast<float>(count), 0});
    if (kplIGui3dListProController* list = m_list.get()) list->Update();
}

void kplGui3dMenuProController::BestFitFromHeight(float height) {
    if (!m_baseItem) return;
    m_baseItem->set_size({m_baseItem->size().x, height, 0});
    if (kplIGui3dListProController* list = m_list.get()) list->Update();
}

kplGui3dListProEvenSelectionChanged& kplGui3dMenuProController::onSelectionChangedCallback() {
    kplIGui3dListProController* list = m_list.get();
    return list ? list->onSelectionChangedCallback() : m_noSelection;
}

void kplGui3dMenuProController::set_onSelectionChangedCallback(const kplGui3dListProEvenSelectionChanged& callback) {
    onSelectionChangedCallback() = callback;
}

void kplGui3dMenuProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* listItem = list ? list->item() : nullptr;
    const float listZ = listItem ? listItem->transform()->localPosition().z : 0;
    kplIGui3dItem* bar = title_bar_item();
    if (bar && bar->isActive()) {
        const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
        const float t = skin ? skin->titelBarHeight() : 0.15f;
        bar->set_size({size.x, t, size.z});
        bar->transform()->set_localPosition({0, 0, m_titleBarZ + (list ? list->zHeight() : 0)});
        if (listItem) {
            listItem->set_size({size.x, size.y - t, size.z});
            listItem->transform()->set_localPosition({0, -t, listZ});
        }
    } else if (listItem) {
        listItem->set_size(size);
        listItem->transform()->set_localPosition({0, 0, listZ});
    }
}
