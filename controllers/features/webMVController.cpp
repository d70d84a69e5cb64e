/*
 * Opens a node's web address from a tap on its row, either in the system browser or, on a handheld
 * device, in the shared web view that the page manager drives. The constructor wires only the row
 * and the scene reload; the manager's events are connected in open(), which builds the frame,
 * connects both sides and loads last. The frame reference doubles as the "page is open" flag. A
 * close can start from the back arrow, from the manager's destroy event or from Destroy(), and
 * destroy_frame() takes down whatever frame still stands.
 */
#include "controllers/features/webMVController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/WebView.h"
#include "platform/SystemBrowser.h"
#include "platform/UrlUserInfo.h"
#include "scene/SceneGraphAll.h"
#include "services/WebPageManager.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/containers/kplIGui3dTavWebPageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"

#include <exception>

namespace {

using Web = kpl::Ruvo::SceneGraph::Web;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::Marking,
                                                  vnDisplayMVController::EOptionsVariant::FavouriteAndEdit};

// The chain stops at the first null of widget, item and scene object, so destroy_frame() may run
// with no frame at all.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace

// A node of another type turns into null in the dynamic_cast, and the set-up then ends at
// has_node_and_widget() with the row left unwired.
webMVController::webMVController(Node* webNode, kpl::Ruvo::ITavClientController* tav,
                                 kplIGui3dTavRowBrowserProController* webGfx, vnISceneController* sceneController,
                                 bool isInListView)
    : vnDisplayMVController(kVariant, dynamic_cast<Web*>(webNode), tav, webGfx, sceneController), m_row(webGfx),
      m_webPageManager(vnUtility::WebPageManager()), m_isInListView(isInListView) {
    follow_edit_mode();
    // Connected ahead of the check below, so a controller without a node or row is also destroyed
    // by a scene reload.
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { Destroy(); });
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    m_openConnection =
        m_row->onOpenBrowserCallback().Connect([this](kplIGui3dTavRowBrowserProController* sender) { open(sender); });
    follow_options(m_row->onClickComponentCallback());
    follow_behaviour();
    compute_behaviour();
}

// Called here and not left to a base destructor, where a virtual call would no longer reach this
// class's on_destroy().
webMVController::~webMVController() { Destroy(); }

// The static cast relies on the constructor's dynamic_cast: the node handed to the base is a Web
// or null, and null stays null.
Web* webMVController::WebNode() const { return static_cast<Web*>(m_node); }

// The row height is in world units and the result in pixels. With a view 10 units high on a 2000
// pixel screen, k is 0.005, so a row of 0.5 units gives r = 100. A safe area 1900 high then yields
// a top of 100 + 50 = 150 and a height of 1800.
engine::Rect webMVController::Insets() {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    // Without a camera or a screen height k is 0, and r below becomes 0 instead of a division by
    // zero.
    const float k = camera && screenHeight > 0 ? camera->worldViewDelta().y / screenHeight : 0;
    const float r = k > 0 ? vnUtility::CalculateHeightRow(0) / k : 0;
    const engine::Rect safe = engine::Screen::safeArea();
    return {0, r + (screenHeight - safe.height) * 0.5f, safe.width, safe.height - r};
}

void webMVController::open(kplIGui3dTavRowBrowserProController*) {
    if (!m_node) return;
    const std::string url = WebNode()->url();
    if (engine::Device::type() != engine::EDeviceType::Handheld) {
        platform::SystemBrowser::Open(url);
        return;
    }
    WebPageManager* manager = m_webPageManager.get();
    if (!platform::SystemBrowser::IsWebAddress(url)) {
        kpl::Console::WriteLine("Web: not opened, only http and https addresses are: \"" +
                                platform::RemoveUserInfo(url) + "\"");
        return;
    }
    if (!manager) {
        kpl::Console::WriteLine("Web: no web page manager runs, the page is not shown");
        return;
    }
    // A frame already stands, so a second tap builds no other one over it.
    if (m_backGfx) return;
    try {
        m_backGfx = vnFactory::CreateWebPage("_backWebPage");
        kplIGui3dTavWebPageProController* frame = m_backGfx.get();
        if (!frame || !frame->item()) throw std::runtime_error("CreateWebPage gave no frame");
        place_frame();
        // Clear comes before Connect; the other way round it would drop this controller's own
        // handler. The same holds for the back arrow below.
        frame->item()->onScreenChangedCallback().Clear();
        m_screenConnection = frame->item()->onScreenChangedCallback().Connect([this](float, float) { place_frame(); });
        kpl::Stage::Gui::System::ShowLayerPopUp(frame);
        frame->onClickBackPopUp().Clear();
        m_backConnection = frame->onClickBackPopUp().Connect([this](kplIGui3dTavWebPageProController*) { on_back(); });
        frame->set_title(m_node->name);
        // destroy_frame() leaves this connection alone, so on a second opening it is still there
        // and is kept.
        if (!m_destroyedConnection)
            m_destroyedConnection = manager->onDestroyWebPage().Connect([this] { on_web_page_destroyed(); });
        m_insetsConnection = manager->onScreenChange().Connect([this] { CalculateInsets(); });
        // The handler looks the frame up when the event comes, since the frame may have been
        // closed while the page was loading.
        m_failedConnection = manager->onLoadFailed().Connect([this](const std::string& reason) {
            if (kplIGui3dTavWebPageProController* shown = m_backGfx.get())
                shown->set_notice(vnUtility::Translate("The page cannot be shown") + " (" + reason + ")");
        });
        manager->set_onPopUp(true); // the frame stands on the pop-up layer
        // The insets go in before the load, so the page starts out below the title bar.
        manager->SetInsets(Insets());
        load(*manager, url);
    } catch (const std::exception& e) {
        // The exception's text may quote the address, so the whole line passes through
        // RemoveUserInfo.
        kpl::Console::WriteLine(
            platform::RemoveUserInfo(std::string("Web: the page could not be opened: ") + e.what()));
        // Leaves the frame reference null again, so the next tap can make a new attempt.
        destroy_frame();
    }
}

void webMVController::place_frame() {
    kplIGui3dTavWebPageProController* frame = m_backGfx.get();
    kplIGui3dItem* item = frame ? frame->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    // Read after AlignToScreen, which settles x and y; only z is replaced.
    const engine::Vector3 at = item->transform()->localPosition();
    item->transform()->set_localPosition({at.x, at.y, m_isInListView ? -1.5f : -0.001f});
}

// The connections go before the object, so nothing the frame raises while it is destroyed comes
// back here. Clearing the reference is what lets open() work again.
void webMVController::destroy_frame() {
    m_failedConnection.Reset();
    m_backConnection.Reset();
    m_screenConnection.Reset();
    DestroyObject(m_backGfx.get());
    m_backGfx = nullptr;
}

void webMVController::on_back() {
    if (WebPageManager* manager = m_webPageManager.get()) manager->Hide();
    if (!m_isInListView) kpl::Stage::Gui::System::HideLayerPopUp();
    destroy_frame();
}

void webMVController::on_web_page_destroyed() {
    if (!m_isInListView) kpl::Stage::Gui::System::HideLayerPopUp();
    // The back arrow may have removed the frame before the manager reports the close.
    if (m_backGfx) destroy_frame();
}

void webMVController::CalculateInsets() {
    WebPageManager* manager = m_webPageManager.get();
    if (!manager || !m_node) return;
    manager->SetInsets(Insets());
    const std::string url = WebNode()->url();
    if (platform::SystemBrowser::IsWebAddress(url)) load(*manager, url);
}

// The page, with the frame's notice taken away while it loads (the notice of a build
// without a web view stays).
void webMVController::load(WebPageManager& manager, const std::string& url) {
    // Cleared ahead of Load(), so a failure reported during the load writes its notice afterwards
    // and is not wiped.
    if (kplIGui3dTavWebPageProController* frame = m_backGfx.get(); frame && engine::WebView::Available())
        frame->set_notice("");
    manager.Load(url, engine::Color::white(), true);
}

void webMVController::UpdatePresentation() {
    if (m_row) m_row->Update();
    if (kplIGui3dTavWebPageProController* frame = m_backGfx.get()) frame->Update();
}

void webMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void webMVController::set_confirm_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr)
        base->set_isConfirmActionBarVisible(on);
}

void webMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsDisable(sender.isDisable);
    m_row->set_IsHide(sender.isHide);
}

// The order around vnDestroy() matters. The insets connection goes first, so a screen change
// during the close cannot load the page again. The destroy connection stays until after the call,
// so that on_web_page_destroyed() can still hide the layer and remove the frame.
void webMVController::on_destroy() {
    m_reloadConnection.Reset();
    m_openConnection.Reset();
    m_row = nullptr;
    if (WebPageManager* manager = m_webPageManager.get()) {
        m_insetsConnection.Reset();
        // One web view for the whole app: it closes whoever opened it.
        manager->vnDestroy();
        m_destroyedConnection.Reset();
    }
    m_insetsConnection.Reset();
    m_destroyedConnection.Reset();
    // Catches a frame that the destroy event did not remove, for instance when the manager is
    // already gone.
    if (m_backGfx) destroy_frame();
}
