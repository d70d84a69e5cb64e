#include "controllers/actuators/pulseMVController.h"

#include "core/Console.h"
#include "link/ITavClientController.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

// The one value a pulse stores in its week timers and forced timers: the press.
constexpr const char* kPressed = "1";

} // namespace

pulseMVController::pulseMVController(R::SceneGraph::Pulse* pulseNode, R::ITavClientController* tav,
                                     kplIGui3dTavRowPulseProController* pulseGfx, vnISceneController* sceneController)
    : m_pulseNode(pulseNode), m_tav(tav), m_pulseGfx(pulseGfx), m_options(*this, pulseNode, tav, sceneController) {
    m_options.SubscribeEditMode();
    if (!m_pulseNode || !m_pulseGfx) return;
    kplGui3dTavRowProController* base = m_pulseGfx->baseItemRow();
    if (base) {
        base->set_boldText(m_pulseNode->boldText);
        base->set_overflowScale({0.8f, 1, 0});
    }
    m_pulseGfx->set_isFeedbackBarVisible(m_pulseNode->isWaitingResponse());
    if (base) base->set_isTimed(m_pulseNode->isTimed);
    m_guiConnection = m_pulseNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_pulseNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    show_node_value();
    m_rowValueConnection = m_pulseGfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowPulseProController* row) { on_row_value(row); });
    m_rowComponentConnection = m_pulseGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    m_options.SubscribeTimerChange();
    m_outOfView.Bind(m_pulseGfx, vnRowOutOfView::RowSteps(m_pulseGfx, m_pulseNode, [this] { show_node_value(); }));
    m_pulseNode->ComputeGuiBehaviour();
}

pulseMVController::~pulseMVController() { Destroy(); }

void pulseMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowValueConnection.Reset();
    m_rowComponentConnection.Reset();
    m_pulseNode = nullptr;
    m_tav = nullptr;
    m_pulseGfx = nullptr;
}

void pulseMVController::UpdatePresentation() {
    if (m_pulseGfx) m_pulseGfx->Update();
}

std::string pulseMVController::referenceID() const { return m_pulseNode ? m_pulseNode->reference : "-1"; }

kplIGui3dBaseController* pulseMVController::baseGfx() const { return m_pulseGfx; }

R::SceneGraph::Base* pulseMVController::nodeBase() const { return m_pulseNode; }

void pulseMVController::show_node_value() {
    const std::uint8_t value = m_pulseNode->value();
    if (value == 0 || value == 1) m_pulseGfx->SetValue(value == 1);
}

void pulseMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_pulseNode);
        m_pulseGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void pulseMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

void pulseMVController::on_row_value(kplIGui3dTavRowPulseProController* row) {
    if (!m_pulseNode || !row) return;
    m_pulseNode->SetValue(static_cast<std::uint8_t>(row->GetValue() ? 1 : 0));
}

kplIGui3dTavRowPulseProController* pulseMVController::CloneComponent() const {
    if (!m_pulseGfx) return nullptr;
    kplGui3dTavRowProController* base = m_pulseGfx->baseItemRow();
    kplIGui3dTavRowPulseProController* copy = vnFactory::CreatePulse(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    copy->SetIcon(m_pulseGfx->GetIcon());
    copy->SetValue(m_pulseGfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

kplIGui3dTavRowPulseProController* pulseMVController::safe_clone(bool pressed, const char* where) const {
    kplIGui3dTavRowPulseProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("pulse: no row copy for the ") + where + ": " + e.what());
    }
    if (copy) copy->SetValue(pressed);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* pulseMVController::baseRow() const {
    return m_pulseGfx ? m_pulseGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* pulseMVController::rowGfx() const { return m_pulseGfx; }

void pulseMVController::set_rowTimerMode(bool on) {
    if (m_pulseGfx) m_pulseGfx->set_isTimerMode(on);
}

void pulseMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string&) {
    // Every event of a pulse is the press: the copy shows the button released.
    if (kplIGui3dTavRowPulseProController* copy = safe_clone(false, "event line")) line.AddComponent(copy);
}

std::optional<std::string> pulseMVController::EventValueText(const kplIGui3dTavEventSummaryProController&) {
    return std::string(kPressed);
}

std::string pulseMVController::NewEventValue() const { return kPressed; }

std::string pulseMVController::KeptEventValue(const std::string&) const { return kPressed; }

void pulseMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    // An entry added to the forced timers shows the node's state at the tap; a received
    // one, and every timer-calendar entry, the released button.
    const bool pressed = !entryValue && m_options.forcePanelKind() == vnActuatorEditOptions::EForcePanel::ForceTimer &&
                         m_pulseNode && m_pulseNode->value() == 1;
    if (kplIGui3dTavRowPulseProController* copy = safe_clone(pressed, "forced-timer row")) row.AddComponent(copy);
}
