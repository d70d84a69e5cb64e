#include "toolkit/classic/kplGui3dTabListController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

using engine::Vector3;
using EMode = kplAlignUtility::EMode;

namespace {

constexpr const char* kNotImplemented = "kplGui3dTabList: MUST BE IMPLEMENTED";

// A chosen tab is marked the way every chosen classic button is: the skin's selection
// colour laid over its mesh; transparent black takes the mark off.
void MarkTab(kplIGui3dBaseController* tab, bool chosen) {
    kplIGui3dItem* item = tab ? tab->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    mesh->set_alphaColor(chosen && skin ? skin->selectionColor() : engine::Color{0, 0, 0, 0});
}

void SetActive(kplIGui3dBaseController* c, bool active) {
    if (kplIGui3dItem* item = c ? c->item() : nullptr)
        if (engine::SceneObject* obj = item->gameObject()) obj->set_active(active);
}

} // namespace

kplGui3dTabListController::kplGui3dTabListController() = default;
kplGui3dTabListController::~kplGui3dTabListController() = default;

void kplGui3dTabListController::Init(kplIGui3dItem* oTabList, engine::SceneObject* oDriver,
                                     kplIGui3dListController* oTabs) {
    m_tab3dList = oTabList;
    m_driver = oDriver;
    m_list = oTabs;
    m_textItem = std::make_unique<kplGui3dMeshText>(0);
    m_textItem->Init();
    m_textItem->set_color(kplGui3dSystem::fontColor());
    if (engine::SceneObject* t = m_textItem->gameObject(); t && oTabList && oTabList->transform()) {
        t->transform().SetParent(oTabList->transform(), false);
        t->transform().set_localPosition({0, 0, -0.01f});
        t->set_layer(oTabList->layer());
    }
}

void kplGui3dTabListController::Term() {
    if (m_textItem) m_textItem->Term();
}

kplIGui3dMeshText* kplGui3dTabListController::text() const { return m_textItem.get(); }

Vector3 kplGui3dTabListController::driverPosition() const {
    engine::SceneObject* d = m_driver.get();
    return d ? d->transform().position() : Vector3{};
}
void kplGui3dTabListController::set_driverPosition(const Vector3& value) {
    if (engine::SceneObject* d = m_driver.get()) d->transform().set_position(value);
}
Vector3 kplGui3dTabListController::driverLocalPosition() const {
    engine::SceneObject* d = m_driver.get();
    return d ? d->transform().localPosition() : Vector3{};
}
void kplGui3dTabListController::set_driverLocalPosition(const Vector3& value) {
    if (engine::SceneObject* d = m_driver.get()) d->transform().set_localPosition(value);
}

Vector3 kplGui3dTabListController::size() const { return m_tab3dList ? m_tab3dList->size() : Vector3{}; }
void kplGui3dTabListController::set_size(const Vector3& value) {
    if (m_tab3dList) m_tab3dList->set_size(value);
}

void kplGui3dTabListController::ForceUpdate() {
    if (!m_list) return;
    float width = m_listSize.x;
    if (m_listAlignMode == EMode::TopLeft)
        width = size().x;
    else
        engine::Log::Error(kNotImplemented);
    m_list->set_size({width, m_listSize.y, 0});
}

void kplGui3dTabListController::AddGui3dItem(kplIGui3dBaseController* oItem, float scaleY) {
    kplIGui3dItem* item = oItem ? oItem->item() : nullptr;
    if (!item || !m_list) return;
    const Vector3 s = item->size() * (m_listSize.y * scaleY);
    item->set_size(s);
    m_list->AddGui3dItem(oItem, {m_list->driverSize().x, 0, 0}, s, false);
}

void kplGui3dTabListController::AddGui3dItem(kplIGui3dBaseController* oItem, const Vector3& offset, float scaleY) {
    kplIGui3dItem* item = oItem ? oItem->item() : nullptr;
    if (!item || !m_list) return;
    const float w = offset.x;
    const float h0 = item->size().y;
    item->set_size(item->size() * (m_listSize.y * scaleY));
    const float wi = item->size().x;
    m_list->AddGui3dItem(oItem, {m_list->driverSize().x + (w - wi) / 2, 0, 0}, {(w + wi) / 2, h0 * m_listSize.y, 0},
                         false);
}

void kplGui3dTabListController::AddGui3dItemToTab(kplIGui3dBaseController* oItem, kplIGui3dBaseController* oTab) {
    kplIGui3dItem* item = oItem ? oItem->item() : nullptr;
    engine::SceneObject* driver = m_driver.get();
    if (!item || !item->transform() || !driver) return;
    item->transform()->SetParent(&driver->transform(), false);
    item->transform()->set_localPosition({0, 0, -0.1f});
    if (!oTab || m_tabLinks.count(oTab)) return; // a tab keeps its first content
    m_tabLinks[oTab] = oItem;
    SetActive(oItem, false);
}

kplIGui3dBaseController* kplGui3dTabListController::Get3dItemTab(kplIGui3dBaseController* oTab) const {
    auto it = oTab ? m_tabLinks.find(oTab) : m_tabLinks.end();
    return it == m_tabLinks.end() ? nullptr : it->second;
}

void kplGui3dTabListController::OnTabChanged(kplIGui3dBaseController* selected, kplIGui3dBaseController* lost) {
    kplIGui3dBaseController* lostContent = Get3dItemTab(lost);
    kplIGui3dBaseController* content = Get3dItemTab(selected);
    if (lost != selected) MarkTab(lost, false);
    MarkTab(selected, true);
    if (lostContent) SetActive(lostContent, false);
    if (content) {
        SetActive(content, true);
        Vector3 s;
        if (m_tabContentCanvas.x != 0 && m_tabContentCanvas.y != 0)
            s = {m_tabContentCanvas.x, m_tabContentCanvas.y, 0};
        else
            s = {size().x, size().y - m_listSize.y, 0};
        if (kplIGui3dItem* item = content->item()) item->set_size(s);
    }
    m_onTabChangeCallback(this, content, lostContent);
}

void kplGui3dTabListController::AttachAlignCamera(engine::Camera* oCamera, EMode eMode, bool extend) {
    m_alignCamera = oCamera;
    m_eAlignMode = eMode;
    m_alignCameraExend = extend;
    if (oCamera) Realign();
}

engine::Camera* kplGui3dTabListController::DetachAlignCamera() {
    engine::Camera* cam = m_alignCamera.get();
    m_alignCamera.reset();
    return cam;
}

void kplGui3dTabListController::Realign() {
    engine::Camera* cam = m_alignCamera.get();
    if (!cam || !m_tab3dList || !m_tab3dList->transform()) return;
    engine::Transform* t = m_tab3dList->transform();
    t->set_position(kplAlignUtility::ObjectBoundsToScreen(m_eAlignMode, *cam, t->position(), m_tab3dList->bounds()));
    if (!m_alignCameraExend) return;
    const float height = cam->ViewportToWorldPoint({1, 1, 0}).y - cam->ViewportToWorldPoint({0, 0, 0}).y;
    if (m_eAlignMode != EMode::TopLeft) {
        engine::Log::Error(kNotImplemented);
        return;
    }
    kplIGui3dMesh* mesh = m_tab3dList->mesh();
    const Vector3 s = mesh ? mesh->size() : m_tab3dList->size();
    m_tab3dList->set_size({s.x, height, s.z});
    if (mesh) mesh->Update();
}
