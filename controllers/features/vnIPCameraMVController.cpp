/*
 * Shows a camera node as a tile on the page and opens a pop-up view when the tile is tapped.
 * construct wires the events and gives the tile either a stream or the node's icon, depending on
 * the view mode. OpenPopUp builds the pop-up, a zoomable area and a second tile, which gets a
 * stream in either case. A set m_popUp blocks a second opening. The pop-up ends by its own close
 * event (on_closed) or is closed from here on reload and teardown (close_popup); both paths
 * restore the orientation and drop the three references.
 */
#include "controllers/features/vnIPCameraMVController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "platform/UrlUserInfo.h"
#include "scene/SceneGraphAll.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"

#include <exception>
#include <stdexcept>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// Favorites turns timer mode on for a camera, but an option event there adds nothing, because
// EditOnly acts only in EditUI.
constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// Without enableColors the result is opaque white, whatever colour the icon stores.
engine::Color32 IconColor(const SG::Icon& icon) {
    return icon.enableColors ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                             : engine::Color32(255, 255, 255, 255);
}

void Blacken(kplIGui3dTavIPCameraProController& tile) {
    if (kplIGui3dItem* item = tile.item())
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(engine::Color::black());
}

// A null node is allowed and gets a shared blank icon, static because a reference to it is
// returned.
const SG::Icon& FirstIcon(const SG::Base* node) {
    if (node && node->icons.empty()) throw std::out_of_range("the camera node \"" + node->name + "\" has no icon");
    static const SG::Icon none;
    return node ? node->icons.front() : none;
}

} // namespace

vnIPCameraMVController::vnIPCameraMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                               kplIGui3dTavIPCameraProController* tile,
                                               kpl::Stage::ResourcesManager* resources,
                                               vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, node, tav, tile, sceneController), m_tile(tile), m_resources(resources),
      m_iconPopUp(FirstIcon(node)) {}

// The base destructor does not call Destroy, so it is done here, while this class's on_destroy and
// close_popup can still run. An on_destroy override in a further derived class is no longer
// reached from this point.
vnIPCameraMVController::~vnIPCameraMVController() { Destroy(); }

// To be called from the concrete class's constructor or later, since start_stream reaches the pure
// virtual add_streaming. Edit mode and reload are followed even without a node or widget;
// everything after the check needs both.
void vnIPCameraMVController::construct() {
    follow_edit_mode();
    follow_reload([this] { close_popup(); });
    if (!has_node_and_widget()) return;
    follow_behaviour();
    // Connected directly instead of through follow_value, so server values are not held for an
    // out-of-view row, and the feedback bar and after_value are not involved. This member hides a
    // private one of the same name in the base, which is why on_destroy has to reset it.
    m_valueConnection =
        m_node->onValueChangeCallback().Connect([this](Node* sender, EChanger changer) { on_value(sender, changer); });
    if (!is_classic()) {
        const SG::Icon& icon = m_iconPopUp;
        IconModel model;
        const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        // Neither resources nor skin is required: without them the model gets no texture and a
        // white selection colour.
        model.Init(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr,
                   {icon.textureTransform.size[0], icon.textureTransform.size[1], 0},
                   {icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0}, IconColor(icon), nullptr,
                   {0, 0, 0}, {0, 0, 0}, engine::Color32(skin ? skin->selectionColor() : engine::Color::white()), "",
                   false, false, -1, EEditMode::Normal);
        m_tile->setIcon(model);
    } else {
        start_stream(*m_tile);
    }
    m_clickConnection = m_tile->onClickCamera().Connect([this](kplIGui3dTavIPCameraProController*) { OpenPopUp(); });
    if (m_node->scene() && m_node->scene()->isGuiMapStyle && is_classic()) m_tile->set_isInteractive(false);
    m_tile->Update();
    follow_options(m_tile->onClickComponentCallback());
    // Comes last, when the behaviour handler is connected and the tile already has its icon or
    // stream.
    compute_behaviour();
}

bool vnIPCameraMVController::is_classic() const {
    return m_node && m_node->viewMode == SG::EComponentGuiViewMode::Classic;
}

bool vnIPCameraMVController::is_modal() const { return m_node && m_node->viewMode == SG::EComponentGuiViewMode::Modal; }

void vnIPCameraMVController::start_stream(kplIGui3dTavIPCameraProController& tile) {
    add_streaming(tile);
    Blacken(tile);
}

kplIGui3dTavPopUpProController* vnIPCameraMVController::popUp() const { return m_popUp.get(); }
kplIGui3dTavIPCameraProController* vnIPCameraMVController::popUpTile() const { return m_popUpTile.get(); }
kplIGui3dTavZoomableButtonProController* vnIPCameraMVController::zoomable() const { return m_zoomable.get(); }

void vnIPCameraMVController::on_value(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    if (changer == EChanger::Tav) {
        on_server_value();
    } else if (changer == EChanger::Model) {
        // A value withheld by dispatches_app_value is not kept here for sending later.
        if (dispatches_app_value()) m_tav->DispatchNodeValue(sender);
    }
}

void vnIPCameraMVController::restore_orientation() {
    // OpenPopUp leaves a forced orientation unchanged, so there is nothing to undo.
    if (vnScreen::IsForced()) return;
    vnScreen::SetOrientation(EVnScreenOrientation::Portrait);
    vnScreen::SetOrientation(EVnScreenOrientation::Tav);
}

void vnIPCameraMVController::align_popup() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    kplIGui3dItem* item = popUp ? popUp->item() : nullptr;
    if (!item) return;
    item->AlignToScreen(vnScreen::AlignmentMode());
    const engine::Vector3 at = item->transform()->localPosition();
    // Keeps x and y from the alignment and pins z at -0.001, so repeated alignments on screen
    // changes cannot shift the depth.
    item->transform()->set_localPosition({at.x, at.y, -0.001f});
}

void vnIPCameraMVController::OpenPopUp() {
    if (!m_node || !m_tile || m_popUp) return;
    // Changed before anything is built, so the catch block must undo it through
    // restore_orientation.
    if (!vnScreen::IsForced()) vnScreen::SetOrientation(EVnScreenOrientation::AutoRotation);
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        kplIGui3dItem& item = *popUp->item();
        // This is the copy taken at construction, so later changes to the node's icons do not show
        // here, while the title is read from the node at each opening.
        const SG::Icon& icon = m_iconPopUp;
        popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
        align_popup();
        popUp->set_iconColor(IconColor(icon));
        popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
        popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        popUp->set_title(m_node->name);

        m_zoomable = vnFactory::CreateZoomableButton();
        kplIGui3dTavZoomableButtonProController* zoomable = m_zoomable.get();
        if (!zoomable || !zoomable->item()) throw std::runtime_error("CreateZoomableButton gave no zoomable area");
        zoomable->Update();
        // Leaves one row height free for the title. With a pop-up 10 high at y = 5 and h = 1, the
        // area becomes 9 high and sits at y = 4.
        const float h = vnUtility::CalculateHeightRow(0);
        zoomable->item()->set_size({item.size().x, item.size().y - h, 0});
        // In world space: once in the pop-up's list the area no longer shares its parent.
        const engine::Vector3 world = item.transform()->position();
        zoomable->item()->transform()->set_position({world.x, world.y - h, world.z - 0.005f});

        m_popUpTile = vnFactory::CreateIPCamera(m_node->name);
        kplIGui3dTavIPCameraProController* tile = m_popUpTile.get();
        if (!tile || !tile->item()) throw std::runtime_error("CreateIPCamera gave no tile");
        start_stream(*tile);
        zoomable->addChildren(tile);
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(zoomable, kpl::Value{}, false);
        // From here the pop-up's own close runs on_closed; close_popup and the catch block clear
        // this callback first so that it does not run as well.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
        if (realigns_popup())
            m_screenConnection = item.onScreenChangedCallback().Connect([this](float, float) { align_popup(); });
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        popUp->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(
            platform::RemoveUserInfo(std::string("camera: the pop-up could not be opened: ") + e.what()));
        // Any of the three references may still be empty here, which DestroyObject accepts. The
        // contents go before the pop-up that holds them, and clearing m_popUp lets the next tap
        // try again.
        m_screenConnection.Reset();
        DestroyObject(m_popUpTile.get());
        DestroyObject(m_zoomable.get());
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->onClosePopUp().Clear();
        DestroyObject(m_popUp.get());
        m_popUpTile = nullptr;
        m_zoomable = nullptr;
        m_popUp = nullptr;
        restore_orientation();
    }
}

// Runs from the pop-up's own close event, so the references are only let go; nothing is closed
// again.
void vnIPCameraMVController::on_closed() {
    restore_orientation();
    kpl::Stage::Gui::System::HideLayerPopUp();
    m_screenConnection.Reset();
    m_popUpTile = nullptr;
    m_popUp = nullptr;
    m_zoomable = nullptr;
}

void vnIPCameraMVController::close_popup() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    m_screenConnection.Reset();
    // Comes before the null check, so a reload or teardown resets the orientation even when no
    // pop-up was open.
    restore_orientation();
    if (!popUp) {
        m_popUpTile = nullptr;
        m_zoomable = nullptr;
        m_popUp = nullptr;
        return;
    }
    // Cleared first so that ClosePopUp cannot lead into on_closed, which would restore the
    // orientation and hide the layer a second time.
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    kpl::Stage::Gui::System::HideLayerPopUp();
    m_popUpTile = nullptr;
    m_zoomable = nullptr;
    m_popUp = nullptr;
}

void vnIPCameraMVController::UpdatePresentation() {
    if (m_tile) m_tile->Update();
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->Update();
    if (kplIGui3dTavIPCameraProController* tile = m_popUpTile.get()) tile->Update();
    if (kplIGui3dTavZoomableButtonProController* zoomable = m_zoomable.get()) zoomable->Update();
}

void vnIPCameraMVController::set_timer_mode(bool on) {
    if (m_tile) m_tile->set_isTimerMode(on);
}

void vnIPCameraMVController::apply_behaviour(const Node& sender) {
    if (!m_tile) return;
    m_tile->set_IsHide(sender.isHide);
    m_tile->set_IsDisable(sender.isDisable);
}

// Releases the connections this class declares, which the base cannot reach. With m_tile null, a
// later tap or rule change does nothing.
void vnIPCameraMVController::on_destroy() {
    m_valueConnection.Reset();
    m_clickConnection.Reset();
    m_screenConnection.Reset();
    m_tile = nullptr;
}
