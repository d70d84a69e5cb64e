/*
 * Drives one HUE row from up to three parts of a node, with a single protected constructor doing
 * the work for both a group and a lamp. Taps and slider moves on the row write a part, or send a
 * request when there is no power part. A part's callback then splits by changer: Model values go
 * out through dispatch, Tav values are queued in m_outOfView, which runs the matching show step on
 * the row. Those steps read the parts again when they run, so they need no stored copy of the
 * value. Destroy clears the pointers, which is why handlers and steps test isValid or the pointers
 * first.
 */
#include "controllers/setpoints/hueGroupMVController.h"
#include "controllers/setpoints/hueLightMVController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "link/ITavClientController.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "scene/SceneGraphAll.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplIGui3dTavRowHUEProController.h"

#include <exception>
#include <memory>
#include <utility>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using Changer = SG::EChanger;

namespace {

// Works for both node types because it needs nothing but members with these three names. The
// result is an unnamed struct since the controller's own Parts is protected and cannot be named
// out here; the constructors copy the pointers over. A null node gives three null pointers, which
// the rest of the code treats as parts that are absent.
template <class Node>
auto PartsOf(Node* node) {
    struct {
        SG::Switch* virtualPower = nullptr;
        SG::Slider* intensity = nullptr;
        SG::RGBLight* color = nullptr;
    } parts;
    if (node) {
        parts.virtualPower = node->virtualPower;
        parts.intensity = node->intensity;
        parts.color = node->color;
    }
    return parts;
}

// Hue and saturation come from the packed colour, brightness from the second argument when there
// is one. Full red with a brightness of 0.5 becomes half-bright red; without a brightness the
// colour keeps its own.
engine::Color ComposedColor(std::uint32_t packed, std::optional<float> brightness) {
    HSBColor hsb(vnColorPopUp::ColorOf(packed));
    if (brightness) hsb.b = *brightness;
    return hsb.ToColor();
}

} // namespace

hueGroupMVController::hueGroupMVController(SG::HUEGroup* hueGroupNode, R::ITavClientController* tav,
                                           kplIGui3dTavRowHUEProController* hueLightGfx,
                                           const kpl::Stage::ResourcesManager* resources,
                                           std::optional<SG::Icon> iconPopUp, bool isListViewCmp,
                                           vnISceneController* vnSceneController)
    : hueGroupMVController(
          hueGroupNode,
          [&] {
              const auto p = PartsOf(hueGroupNode);
              return Parts{p.virtualPower, p.intensity, p.color};
          }(),
          false, tav, hueLightGfx, resources, std::move(iconPopUp), isListViewCmp, vnSceneController) {}

hueGroupMVController::hueGroupMVController(SG::Base* node, Parts parts, bool whiteLamp, R::ITavClientController* tav,
                                           kplIGui3dTavRowHUEProController* gfx,
                                           const kpl::Stage::ResourcesManager* resources, std::optional<SG::Icon> icon,
                                           bool isListViewCmp, vnISceneController* sceneController)
    : m_node(node), m_parts(parts), m_tav(tav), m_gfx(gfx), m_resources(resources), m_iconPopUp(std::move(icon)),
      m_isListViewCmp(isListViewCmp), m_options(*this, node, tav, sceneController), m_popUp(tav, [] {}) {
    // Runs in the constructor body, when the options, the pop-up and the out-of-view helper exist,
    // because the handlers connected there use them through this.
    construct(whiteLamp);
}

hueGroupMVController::~hueGroupMVController() { Destroy(); }

void hueGroupMVController::construct(bool whiteLamp) {
    // These two subscriptions come before the null test, so a controller without node, row or
    // resources still has them. The tav is not part of that test; the value handlers check it
    // through isValid.
    m_options.SubscribeEditMode();
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { m_popUp.Reload(); });
    if (!m_node || !m_gfx || !m_resources) return;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    if (base) base->set_boldText(m_node->boldText);
    if (base) base->set_label(m_node->name);
    // The parts' values read before the page was built: the colour at the intensity's
    // brightness, as their server values show them.
    if (m_parts.color)
        show_color();
    else if (m_parts.intensity)
        show_intensity();
    if (SG::Switch* power = m_parts.virtualPower) {
        m_connections.push_back(power->onValueChangeCallback().Connect(
            [this](SG::Base* sender, Changer changer) { onSwitchColorChange(sender, changer); }));
        m_gfx->SetSwitchState(power->value() != 0);
    }
    // The row's own handlers are connected after the first colour and switch state were written,
    // so nothing those writes raise can come back as a user's action and be sent to the server.
    m_connections.push_back(
        m_gfx->onSwitchChangeValue().Connect([this](kplIGui3dTavRowHUEProController*) { on_switch(); }));
    m_connections.push_back(
        m_gfx->onColorPopUpClick().Connect([this](kplIGui3dTavRowHUEProController*) { open_pop_up(); }));
    m_connections.push_back(
        m_gfx->onBrightnessValueChange().Connect([this](kplIGui3dTavRowHUEProController*) { on_brightness(); }));
    m_connections.push_back(m_gfx->onClickComponentCallback().Connect([this] { onBuildOptions(); }));
    if (base) base->set_isTimed(m_node->isTimed);
    m_gfx->set_lightType(whiteLamp ? HueLightType::White : HueLightType::RGB);
    // RowSteps supplies the general steps and the three below add one for each part. They must be
    // bound before the callbacks that follow, since those do nothing but ask m_outOfView to show a
    // step.
    vnRowOutOfView::Steps steps = vnRowOutOfView::RowSteps(m_gfx, m_node);
    steps.power = [this] { show_power(); };
    steps.value = [this] { show_color_answer(); };
    steps.brightness = [this] { show_intensity_answer(); };
    m_outOfView.Bind(m_gfx, std::move(steps));
    m_connections.push_back(m_node->onGuiBehaviourChangeCallback().Connect(
        [this](SG::Base* sender) { onGuiBehaviourChangeCallback(sender); }));
    if (m_parts.color)
        m_connections.push_back(m_parts.color->onValueChangeCallback().Connect(
            [this](SG::Base* sender, Changer changer) { onColorValueChangeCallback(sender, changer); }));
    if (m_parts.intensity)
        m_connections.push_back(m_parts.intensity->onValueChangeCallback().Connect(
            [this](SG::Base* sender, Changer changer) { onBrightnessChange(sender, changer); }));
    // Comes last so that a rules callback raised by this call finds its handler connected and the
    // row steps bound.
    m_node->ComputeGuiBehaviour();
}

// The handlers go first, so closing the pop-up and clearing the pointers cannot run one of them on
// a half-released controller. The pop-up loses its tav after Close, not before. A second call,
// such as the destructor's after an explicit Destroy, finds empty connections and null pointers.
void hueGroupMVController::Destroy() {
    m_options.Destroy();
    m_outOfView.Reset();
    m_reloadConnection.Reset();
    m_connections.clear();
    try {
        m_popUp.Close();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("HUE light: the pop-up did not close: ") + e.what());
    }
    m_popUp.set_tav(nullptr);
    m_parts = {};
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
}

void hueGroupMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
    if (kplIGui3dTavRGBProController* picker = m_popUp.picker()) picker->Update();
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.popUp()) popUp->Update();
}

// The text "-1" stands for a controller that was built without a node or has been destroyed.
std::string hueGroupMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* hueGroupMVController::baseGfx() const { return m_gfx; }

SG::Base* hueGroupMVController::nodeBase() const { return m_node; }

SG::HUEGroup* hueGroupMVController::HUEGroupNode() const { return dynamic_cast<SG::HUEGroup*>(m_node); }

// ---- values of the parts

bool hueGroupMVController::dispatch(SG::Base* sender, Changer changer) {
    // Returns true when the change was the app's own and has been sent, which tells the caller to
    // stop. A server change or a null sender gives false and the caller goes on. The tav and the
    // row are used untested, so isValid must be checked before the call.
    if (changer != Changer::Model || !sender) return false;
    m_tav->DispatchNodeValue(sender);
    m_gfx->set_isFeedbackBarVisible(true);
    return true;
}

void hueGroupMVController::onSwitchColorChange(SG::Base* sender, Changer changer) {
    // The order of the tests matters: isValid guards the pointers dispatch uses, and dispatch ends
    // the handler for Model changes. A Tav change passes all of them and reaches Show. The two
    // handlers below follow the same chain.
    if (!isValid() || dispatch(sender, changer) || changer != Changer::Tav || !sender) return;
    m_outOfView.Show(vnRowOutOfView::Power);
}

void hueGroupMVController::onColorValueChangeCallback(SG::Base* sender, Changer changer) {
    // The colour part is tested here because composed_color dereferences it.
    if (!isValid() || dispatch(sender, changer) || changer != Changer::Tav || !m_parts.color) return;
    // the open picker is in view; the row waits while its list keeps it out of view
    if (kplIGui3dTavRGBProController* picker = m_popUp.picker()) picker->SetColor(composed_color());
    m_outOfView.Show(vnRowOutOfView::Value);
}

void hueGroupMVController::onBrightnessChange(SG::Base* sender, Changer changer) {
    if (!isValid() || dispatch(sender, changer) || changer != Changer::Tav || !m_parts.intensity) return;
    m_outOfView.Show(vnRowOutOfView::Brightness);
}

void hueGroupMVController::show_power() {
    // May run long after the server value arrived, when the row comes into view, so validity is
    // tested again and the part's present value and waiting state are read. Any value other than 0
    // counts as on.
    if (!isValid() || !m_parts.virtualPower) return;
    m_gfx->set_isFeedbackBarVisible(m_parts.virtualPower->isWaitingResponse());
    m_gfx->SetSwitchState(m_parts.virtualPower->value() != 0);
}

void hueGroupMVController::show_color_answer() {
    if (!isValid() || !m_parts.color) return;
    m_gfx->set_isFeedbackBarVisible(m_parts.color->isWaitingResponse());
    show_color();
}

void hueGroupMVController::show_intensity_answer() {
    if (!isValid() || !m_parts.intensity) return;
    m_gfx->set_isFeedbackBarVisible(m_parts.intensity->isWaitingResponse());
    show_intensity();
}

engine::Color hueGroupMVController::composed_color() const {
    // Needs the colour part; the callers have tested it. A missing intensity leaves the optional
    // empty, and the colour then keeps its own brightness.
    std::optional<float> brightness;
    if (m_parts.intensity) brightness = m_parts.intensity->value();
    return ComposedColor(m_parts.color->value(), brightness);
}

void hueGroupMVController::show_color() { m_gfx->setColor(engine::Color32(composed_color()), false); }

void hueGroupMVController::show_intensity() {
    // Starts from the colour the row shows now and replaces its brightness alone, so it works
    // without a colour part. A row showing full green with an intensity of 0.25 turns to green at
    // a quarter of the brightness.
    HSBColor hsb(static_cast<engine::Color>(m_gfx->GetColor()));
    hsb.b = m_parts.intensity->value();
    m_gfx->setColor(engine::Color32(hsb.ToColor()), true);
}

void hueGroupMVController::onGuiBehaviourChangeCallback(SG::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

void hueGroupMVController::on_switch() {
    if (!m_node || !m_gfx) return;
    const bool on = m_gfx->SwitchValue();
    // A power part takes the switch as 1 or 0 and the method ends. The request below is for nodes
    // without one; it is addressed by the colour part's reference, so with no colour part or no
    // manager the tap sends nothing.
    if (m_parts.virtualPower) {
        m_parts.virtualPower->SetValue(static_cast<std::uint8_t>(on ? 1 : 0));
        return;
    }
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    if (!m_parts.color || !manager) return;
    auto parameters = std::make_shared<R::LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("switchValue", on ? "True" : "False");
    const R::LogicDataTunnelProtocol message(
        R::ELogicDataTunnelPluginType::RGBLight, R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(),
        R::LogicDataTunnelProtocol::TAVLogicID(), m_parts.color->reference, std::move(parameters));
    manager->SendMessage(&message);
}

void hueGroupMVController::on_brightness() {
    // While the pop-up is open the row's brightness changes are not written to the intensity.
    if (!m_gfx || m_popUp.isOpen() || !m_parts.intensity) return;
    engine::Color32 shown = m_gfx->getBrightness();
    shown.a = 0;
    // HSB brightness is the largest channel, so a shown colour of (51, 0, 0) is stored as 51 / 255
    // = 0.2.
    m_parts.intensity->SetValue(HSBColor(static_cast<engine::Color>(shown)).b);
}

void hueGroupMVController::open_pop_up() {
    if (!m_node || !m_gfx || m_popUp.isOpen()) return;
    vnColorPopUp::Setup setup;
    setup.title = m_node->name;
    setup.icon = m_iconPopUp;
    setup.resources = m_resources;
    setup.isListViewCmp = m_isListViewCmp;
    SG::Scene* scene = m_node->scene();
    // The row's brightness is passed on times 100, so 0.4 becomes 40. Outside map style, or
    // without a scene, the setup keeps its default.
    if (scene && scene->isGuiMapStyle) setup.brightness = 100.0f * m_gfx->Brightness();
    // The colour comes from the part and not from the row, whose colour may still be waiting for
    // the row to come into view. Without a colour part the setup keeps its default colour and Open
    // gets a null part.
    if (m_parts.color) setup.color = vnColorPopUp::ColorOf(m_parts.color->value());
    m_popUp.Open(setup, m_parts.color, scene);
}

void hueGroupMVController::onBuildOptions() {
    // No timer editors: the timer modes only lock the row.
    const EEditMode mode = vnUtility::editMode();
    if (mode == EEditMode::Favorites || mode == EEditMode::EditUI) m_options.onBuildOptions();
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* hueGroupMVController::baseRow() const { return m_gfx ? m_gfx->baseItemRow() : nullptr; }

kplIGui3dBaseController* hueGroupMVController::rowGfx() const { return m_gfx; }

void hueGroupMVController::set_rowTimerMode(bool on) {
    if (m_gfx) m_gfx->set_isTimerMode(on);
}

// ---- lamp

hueLightMVController::hueLightMVController(SG::HUELight* hueLightNode, R::ITavClientController* tav,
                                           kplIGui3dTavRowHUEProController* hueLightGfx,
                                           const kpl::Stage::ResourcesManager* resources,
                                           std::optional<SG::Icon> iconPopUp, bool isListViewCmp,
                                           vnISceneController* vnSceneController)
    : hueGroupMVController(
          hueLightNode,
          [&] {
              // The lambda is inside the class's scope and may therefore name the protected Parts.
              // In the white-lamp flag after it, the null test stands before lightType is read, so
              // a null node counts as not white.
              const auto p = PartsOf(hueLightNode);
              return Parts{p.virtualPower, p.intensity, p.color};
          }(),
          hueLightNode && hueLightNode->lightType == SG::HUELightType::White, tav, hueLightGfx, resources,
          std::move(iconPopUp), isListViewCmp, vnSceneController) {}

// Gives null once Destroy has cleared the node, as a cast of a null pointer stays null.
SG::HUELight* hueLightMVController::HUELightNode() const { return dynamic_cast<SG::HUELight*>(nodeBase()); }
