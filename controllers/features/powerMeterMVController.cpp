#include "controllers/features/powerMeterMVController.h"

#include "core/Console.h"
#include "link/ITavClientController.h"
#include "link/LogicDataTunnelManager.h"
#include "platform/NumberFormat.h"
#include "scene/SceneGraphAll.h"
#include "services/vnUtility.h"
#include "widgets/entry/kplIGui3dTavPowerMeterProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <exception>

namespace {

using SG = kpl::Ruvo::SceneGraph;
namespace R = kpl::Ruvo;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

SG::PowerMeter* AsMeter(vnDisplayMVController::Node* node) { return dynamic_cast<SG::PowerMeter*>(node); }

std::unique_ptr<vnChartPopUp> ChartOf(SG::Chart* chart, R::ITavClientController* tav,
                                      kpl::Stage::ResourcesManager* resources) {
    return chart ? std::make_unique<vnChartPopUp>(chart, tav, resources) : nullptr;
}

const std::vector<SG::TextFormat>* FormatsOf(const SG::Base* node) {
    if (!node) return nullptr;
    if (node->eType() == SG::EType::Info) return &static_cast<const SG::Info*>(node)->TextFormat();
    if (node->eType() == SG::EType::Tuner) return &static_cast<const SG::Tuner*>(node)->TextFormat();
    return nullptr;
}

std::string Formatted(const std::string& text, const SG::Base* node) {
    const std::vector<SG::TextFormat>* formats = FormatsOf(node);
    if (!formats || formats->empty()) return text;
    return vnUtility::AsTextFormatString(text, vnUtility::AsVNTextFormat(*formats));
}

bool IsPowerKind(const SG::Base& node) { return node.eType() == SG::EType::Info || node.eType() == SG::EType::Tuner; }

} // namespace

std::string powerMeterMVController::PowerText(const Node& node) {
    if (node.eType() == SG::EType::Info) return Formatted(static_cast<const SG::Info&>(node).value(), &node);
    if (node.eType() == SG::EType::Tuner)
        return Formatted(
            platform::FormatNumber(static_cast<const SG::Tuner&>(node).value(), "", platform::Culture::Invariant()),
            &node);
    return {};
}

float powerMeterMVController::PowerValue(const Node& node) {
    if (node.eType() == SG::EType::Tuner) return static_cast<const SG::Tuner&>(node).value();
    if (node.eType() != SG::EType::Info) return 0;
    double value = 0;
    if (!platform::TryParseDouble(static_cast<const SG::Info&>(node).value(), value, platform::Culture::Invariant()))
        return 0;
    return static_cast<float>(value);
}

powerMeterMVController::powerMeterMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                               kplIGui3dTavPowerMeterProController* baseGfx,
                                               kpl::Stage::ResourcesManager* resources,
                                               vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, node, tav, baseGfx, sceneController), m_row(baseGfx),
      m_power(ChartOf(AsMeter(node) ? AsMeter(node)->powerChart : nullptr, tav, resources)),
      m_energy(ChartOf(AsMeter(node) ? AsMeter(node)->energyChart : nullptr, tav, resources)) {
    follow_edit_mode();
    follow_reload([this] { reload(); });
    SG::PowerMeter* meter = PowerMeterNode();
    if (!meter || !m_row) return;
    kplGui3dTavRowProController* base = m_row->baseItemRow();
    if (base) base->set_boldText(meter->boldText);
    follow_behaviour();
    if (base) base->set_overflowScale({0.8f, 1, 0});
    m_row->set_maxValue(meter->maxPower);
    if (R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager())
        m_tunnelConnection = manager->onLogicDataProtocolMessageReceive().Connect(
            [this](const R::LogicDataTunnelProtocolPtr& message) { onLogicDataMessage(message); });
    if (meter->activePower) {
        if (IsPowerKind(*meter->activePower)) show_power(*meter->activePower);
        m_powerConnection = meter->activePower->onValueChangeCallback().Connect(
            [this](Node* sender, EChanger changer) { onActivePowerValueChangeCallback(sender, changer); });
    }
    for (vnChartPopUp* chart : {m_power.get(), m_energy.get()}) {
        if (!chart) continue;
        chart->FollowValue();
        chart->FollowPulse();
        chart->FollowSelectors();
    }
    if (m_power)
        m_powerClick = m_row->onPowerChartClick().Connect([this] {
            if (m_power) m_power->OpenPopUp();
        });
    if (m_energy)
        m_energyClick = m_row->onEnergyChartClick().Connect([this] {
            if (m_energy) m_energy->OpenPopUp();
        });
    m_row->setChartButtons(meter->powerChart != nullptr, meter->energyChart != nullptr);
    follow_options(m_row->onClickComponentCallback());
    compute_behaviour();
}

powerMeterMVController::~powerMeterMVController() { Destroy(); }

SG::PowerMeter* powerMeterMVController::PowerMeterNode() const { return AsMeter(m_node); }

void powerMeterMVController::show_power(const Node& node) {
    if (!m_row) return;
    m_row->setPowerValue(PowerText(node));
    m_row->setPowerValue(PowerValue(node));
}

void powerMeterMVController::onActivePowerValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender || !IsPowerKind(*sender)) return;
    if (changer == EChanger::Tav)
        show_power(*sender);
    else if (changer == EChanger::Model)
        m_tav->DispatchNodeValue(sender);
}

void powerMeterMVController::onLogicDataMessage(const R::LogicDataTunnelProtocolPtr& message) {
    SG::PowerMeter* meter = PowerMeterNode();
    if (!message || !meter || !m_row) return;
    // the power-meter plug-in's readings come from the server's logic only
    if (message->senderID() != R::LogicDataTunnelProtocol::TAVLogicID() ||
        message->componentReference() != meter->reference ||
        message->plugin() != R::ELogicDataTunnelPluginType::PowerMeter)
        return;
    const std::string* encoded = message->FindParameter("energyValue");
    if (!encoded) return;
    std::string text;
    try {
        text = R::LogicDataTunnelProtocol::DecodeBase64(*encoded);
    } catch (const std::exception&) {
        return;
    }
    m_row->setEnergyValue(Formatted(text, meter->activeEnergy));
}

void powerMeterMVController::reload() {
    vnChartPopUp::RestoreOrientation();
    for (vnChartPopUp* chart : {m_power.get(), m_energy.get()})
        if (chart) chart->ClosePopUp();
    for (vnChartPopUp* chart : {m_power.get(), m_energy.get()})
        if (chart) chart->SetPulse(0);
    for (vnChartPopUp* chart : {m_power.get(), m_energy.get()})
        if (chart) chart->StopTimer();
}

void powerMeterMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void powerMeterMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void powerMeterMVController::on_destroy() {
    m_powerClick.Reset();
    m_energyClick.Reset();
    m_powerConnection.Reset();
    m_tunnelConnection.Reset();
    for (vnChartPopUp* chart : {m_power.get(), m_energy.get()})
        if (chart) chart->Release();
    m_row = nullptr;
}
