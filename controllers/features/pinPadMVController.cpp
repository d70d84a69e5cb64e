#include "controllers/features/pinPadMVController.h"

#include "core/Console.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavPinPadProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"

#include <exception>
#include <utility>

namespace {

using PinPad = kpl::Ruvo::SceneGraph::PinPad;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::NotFollowed,
                                                  vnDisplayMVController::EOptionsVariant::None};

void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace

pinPadMVController::pinPadMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                       kplIGui3dTavRowPinPadProController* baseGfx,
                                       std::optional<kpl::Ruvo::SceneGraph::Icon> tmpIcon,
                                       const kpl::Stage::ResourcesManager* resourcesManager,
                                       vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<PinPad*>(node), tav, baseGfx, sceneController), m_row(baseGfx),
      m_icon(std::move(tmpIcon)), m_resources(resourcesManager) {
    follow_reload([this] { close(); });
    if (!has_node_and_widget()) return;
    follow_behaviour();
    m_valueConnection = m_node->onValueChangeCallback().Connect(
        [this](Node* sender, EChanger changer) { onComponentValueChangeCallback(sender, changer); });
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    m_openConnection = m_row->onPopUpClick().Connect([this](kplIGui3dTavRowPinPadProController*) { open(); });
    compute_behaviour();
}

pinPadMVController::~pinPadMVController() { Destroy(); }

PinPad* pinPadMVController::PinPadNode() const { return static_cast<PinPad*>(m_node); }
kplIGui3dTavPopUpProController* pinPadMVController::popUp() const { return m_popUp.get(); }
kplIGui3dTavPinPadProController* pinPadMVController::pinPad() const { return m_pad.get(); }

void pinPadMVController::onComponentValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    if (changer == EChanger::Tav) {
        set_feedback_bar(false);
    } else if (changer == EChanger::Model) {
        m_tav->DispatchNodeValue(sender);
        set_feedback_bar(true);
    }
}

void pinPadMVController::open() {
    PinPad* node = m_node ? PinPadNode() : nullptr;
    if (!node || !isValid()) return;
    if (const kpl::Ruvo::SceneGraph::Info* from = node->ValueFrom(); from && !from->value().empty()) {
        node->SetValue(from->value());
        return;
    }
    if (m_popUp) return; // one pad at a time
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        kplIGui3dItem& item = *popUp->item();
        if (m_icon) {
            popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(m_icon->srcId) : nullptr);
            popUp->set_iconColor(m_icon->enableColors ? engine::Color32(m_icon->color.r, m_icon->color.g,
                                                                        m_icon->color.b, m_icon->color.a)
                                                      : engine::Color32(255, 255, 255, 255));
            popUp->set_iconTextureOffset({m_icon->textureTransform.offset[0], m_icon->textureTransform.offset[1]});
            popUp->set_iconTextureSize({m_icon->textureTransform.size[0], m_icon->textureTransform.size[1]});
        } else {
            popUp->set_iconTexture(nullptr);
            popUp->set_iconColor(engine::Color32(0, 0, 0, 0));
        }
        item.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item.AlignToScreen(vnScreen::AlignmentMode());
        const engine::Vector3 at = item.transform()->localPosition();
        item.transform()->set_localPosition({at.x, at.y, -0.05f});
        popUp->set_title(node->name);

        m_pad = vnFactory::CreatePinPad("_pinPadPopUp");
        kplIGui3dTavPinPadProController* pad = m_pad.get();
        if (!pad || !pad->item()) throw std::runtime_error("CreatePinPad gave no pad");
        const float h = vnUtility::CalculateHeightRow(0);
        pad->item()->set_size({item.size().x, item.size().y - h, 0});
        // In world space: once in the pop-up's list the pad no longer shares its parent.
        const engine::Vector3 world = item.transform()->position();
        pad->item()->transform()->set_position({world.x, world.y - h, world.z - 0.001f});
        pad->set_PinDigit(node->Digits());
        m_saveConnection =
            pad->onSavePressed().Connect([this](kplIGui3dTavPinPadProController* sender) { on_save(sender); });
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(pad, kpl::Value{}, false);
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        pad->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("PIN pad: the pad could not be opened: ") + e.what());
        m_saveConnection.Reset();
        DestroyObject(m_pad.get());
        DestroyObject(m_popUp.get());
        m_pad = nullptr;
        m_popUp = nullptr;
    }
}

void pinPadMVController::on_save(kplIGui3dTavPinPadProController* sender) {
    if (!sender || !m_node || !isValid()) return;
    PinPadNode()->SetValue(sender->getPin());
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->ClosePopUp(false);
}

void pinPadMVController::on_closed() {
    m_saveConnection.Reset();
    kpl::Stage::Gui::System::HideLayerPopUp();
    m_popUp = nullptr;
    m_pad = nullptr;
}

void pinPadMVController::close() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    m_saveConnection.Reset();
    m_pad = nullptr;
    m_popUp = nullptr;
    if (!popUp) return;
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    kpl::Stage::Gui::System::HideLayerPopUp();
}

void pinPadMVController::set_feedback_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr) base->set_isFeedbackBarVisible(on);
}

void pinPadMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void pinPadMVController::on_destroy() {
    m_valueConnection.Reset();
    m_openConnection.Reset();
    m_row = nullptr;
}
