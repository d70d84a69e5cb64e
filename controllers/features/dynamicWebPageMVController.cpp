#include "controllers/features/dynamicWebPageMVController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/WebView.h"
#include "engine/render/Camera.h"
#include "platform/SystemBrowser.h"
#include "platform/UrlUserInfo.h"
#include "scene/SceneGraphAll.h"
#include "services/WebPageManager.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "services/vnWebLoader.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dList.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

using DynamicWebPage = kpl::Ruvo::SceneGraph::DynamicWebPage;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::NotFollowed,
                                                  vnDisplayMVController::EOptionsVariant::None};

std::atomic<platform::IClock*>& ProbeClock() {
    static std::atomic<platform::IClock*> clock{nullptr};
    return clock;
}

// Loads a page the way every dynamic page does; only http and https addresses.
void LoadPage(WebPageManager* manager, const std::string& url) {
    if (!manager) return;
    if (!platform::SystemBrowser::IsWebAddress(url)) {
        kpl::Console::WriteLine("DynamicWebPage: not loaded, only http and https addresses are: \"" +
                                platform::RemoveUserInfo(url) + "\"");
        return;
    }
    manager->Load(url, engine::Color::white(), true);
}

} // namespace

void dynamicWebPageMVController::PageQueue::Enqueue(std::string page) {
    std::lock_guard lock(mutex);
    pages.push_back(std::move(page));
}

std::optional<std::string> dynamicWebPageMVController::PageQueue::Dequeue() {
    std::lock_guard lock(mutex);
    if (pages.empty()) return std::nullopt;
    std::string page = std::move(pages.front());
    pages.pop_front();
    return page;
}

void dynamicWebPageMVController::set_probeClock(platform::IClock* clock) { ProbeClock() = clock; }

dynamicWebPageMVController::dynamicWebPageMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                                       kplIGui3dTavRowProController* baseGfx,
                                                       vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<DynamicWebPage*>(node), tav, baseGfx, sceneController),
      m_row(baseGfx), m_webManager(vnUtility::WebPageManager()), m_webPageQueue(std::make_shared<PageQueue>()) {
    if (WebPageManager* manager = m_webManager.get())
        m_updateConnection = manager->onUpdate().Connect([this] { onUpdate(); });
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { Destroy(); });
    if (!has_node_and_widget()) return;
    const DynamicWebPage& page = *DynamicNode();
    m_row->set_boldText(page.boldText);
    // Without a web view the page never shows: the row says so instead of staying empty.
    if (!engine::WebView::Available())
        if (auto* row = dynamic_cast<kplGui3dTavRowProController*>(m_row)) {
            row->set_notice(vnUtility::Translate("Web pages cannot be shown on this device"));
            row->Update();
        }
    follow_behaviour();
    apply_behaviour(page);
    if (page.urls().empty()) throw std::out_of_range("the dynamic web page \"" + page.name + "\" has no address");
    if (WebPageManager* manager = m_webManager.get()) {
        m_insetsConnection = manager->onScreenChange().Connect([this] { CalculateInsets(); });
        // A page that cannot be shown: the row says so with the reason, until a page loads again.
        m_failedConnection =
            manager->onLoadFailed().Connect([this](const std::string& reason) { show_failure(reason); });
        LoadPage(manager, page.urls().front());
        place_page(*manager, PageArea());
    }
    m_web =
        std::make_unique<vnWebLoader>(page.urls(), page.forceReload(), page.reloadTime() * 1000, ProbeClock().load());
    // On the probe's worker: only the queue (shared, so the handler never reaches a
    // controller that is gone) and a copy of the list.
    m_web->OnReloadCurrentPage() += [queue = m_webPageQueue, urls = page.urls()](int index) {
        queue->Enqueue(index >= 0 && index < static_cast<int>(urls.size()) ? urls[static_cast<std::size_t>(index)]
                                                                           : std::string());
    };
    m_web->Start();
}

dynamicWebPageMVController::~dynamicWebPageMVController() { Destroy(); }

DynamicWebPage* dynamicWebPageMVController::DynamicNode() const { return static_cast<DynamicWebPage*>(m_node); }

void dynamicWebPageMVController::onUpdate() {
    if (!m_webPageQueue) return;
    // the page follows its row (a list scrolled, a plan zoomed or panned)
    if (WebPageManager* manager = m_webManager.get(); manager && manager->webPage())
        if (const engine::Rect area = PageArea(); !(area == m_area)) place_page(*manager, area);
    const std::optional<std::string> page = m_webPageQueue->Dequeue();
    if (!page || page->empty()) return;
    if (m_failed) show_failure({});
    LoadPage(m_webManager.get(), *page);
    // a load shows the view: it stays hidden while the row has no place on the screen
    m_pageHidden = false;
    if (WebPageManager* manager = m_webManager.get()) place_page(*manager, PageArea());
}

// The page takes its row's place on the screen. A row with none (hidden, failed, or
// scrolled or panned off the screen) hides the page, since the view would draw a page
// without a frame over the whole screen; its place back shows it again.
void dynamicWebPageMVController::place_page(WebPageManager& manager, const engine::Rect& area) {
    m_area = area;
    manager.SetInsets(area);
    engine::WebView* view = manager.webPage();
    if (!view) return;
    const bool none = !(area.width > 0 && area.height > 0);
    if (none && !m_pageHidden) view->Hide(false, engine::WebViewTransitionEdge::None, 0);
    if (!none && m_pageHidden) view->Show(false, engine::WebViewTransitionEdge::None, 0);
    m_pageHidden = none;
}

void dynamicWebPageMVController::show_failure(const std::string& reason) {
    m_failed = !reason.empty();
    auto* row = dynamic_cast<kplGui3dTavRowProController*>(m_row);
    if (!row) return;
    row->set_notice(m_failed ? vnUtility::Translate("The page cannot be shown") + " (" + reason + ")" : std::string());
    row->Update();
}

void dynamicWebPageMVController::CalculateInsets() {
    if (WebPageManager* manager = m_webManager.get()) place_page(*manager, PageArea());
}

engine::Rect dynamicWebPageMVController::PageArea() const {
    kplIGui3dItem* item = m_row ? m_row->item() : nullptr;
    const engine::SceneObject* object = item ? item->gameObject() : nullptr;
    if (!object || !object->activeInHierarchy() || m_failed || (m_node && m_node->isHide)) return {};
    // the camera that draws the row on the screen: the last by depth of those that draw its layer
    const engine::Camera* camera = nullptr;
    for (const engine::Camera* c : engine::Camera::allCameras())
        if (!c->targetTexture() && c->isActiveAndEnabled() && c->DrawsLayer(object->layer())) camera = c;
    if (!camera) return {};
    const engine::Bounds b = item->bounds();
    const engine::Vector3 size = b.size();
    const bool row = item->eVisualStyle() == kplGui3dItemEVisualStyle::RowStyle;
    const float margin = 0.08f * std::min(size.x, size.y);
    // in row style right of the middle and clear of the name by a margin
    float from = b.min().x + margin;
    if (row) {
        from = b.center().x;
        if (const kplIGui3dMeshText* name = m_row->text(); name && !name->text().empty())
            from = std::max(from, name->textBounds().max().x + margin);
    }
    engine::Vector3 low{from, b.min().y + margin, b.center().z};
    engine::Vector3 high{b.max().x - margin, b.max().y - margin, b.center().z};
    // cut to the list the row scrolls in
    for (const engine::Transform* t = object->transform().parent(); t; t = t->parent())
        if (const auto* list = t->sceneObject().GetComponent<kplGui3dList>()) {
            if (const kplIGui3dItem* area = list->item()) {
                const engine::Bounds clip = area->bounds();
                low = {std::max(low.x, clip.min().x), std::max(low.y, clip.min().y), low.z};
                high = {std::min(high.x, clip.max().x), std::min(high.y, clip.max().y), high.z};
            }
            break;
        }
    const engine::Vector3 a = camera->WorldToScreenPoint(low), c = camera->WorldToScreenPoint(high);
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    const float left = std::clamp(std::min(a.x, c.x), 0.0f, W), right = std::clamp(std::max(a.x, c.x), 0.0f, W);
    const float bottom = std::clamp(std::min(a.y, c.y), 0.0f, H), top = std::clamp(std::max(a.y, c.y), 0.0f, H);
    if (right - left < 1 || top - bottom < 1) return {};
    return {left, H - top, right - left, top - bottom};
}

void dynamicWebPageMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void dynamicWebPageMVController::on_destroy() {
    m_reloadConnection.Reset();
    if (m_web) {
        m_web->OnReloadCurrentPage().Clear();
        m_web->Stop();
        m_web.reset();
    }
    m_updateConnection.Reset();
    m_insetsConnection.Reset();
    m_failedConnection.Reset();
    if (WebPageManager* manager = m_webManager.get()) manager->vnDestroy();
    m_row = nullptr;
}
