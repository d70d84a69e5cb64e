#include "controllers/scenario/scenarioMVController.h"

#include "core/Console.h"
#include "link/ITavClientController.h"
#include "services/vnFactory.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

// The one value a scenario stores in its week timers and forced timers: run.
constexpr const char* kRun = "1";

// Whether the server's value shows: 0 idle, 1 and 2 active, anything else not at all.
std::optional<bool> Shown(std::uint8_t value) {
    if (value == 0) return false;
    if (value == 1 || value == 2) return true;
    return std::nullopt;
}

} // namespace

scenarioMVController::scenarioMVController(R::SceneGraph::Scenario* scenarioNode, R::ITavClientController* tav,
                                           kplIGui3dTavRowScenarioProController* scenarioGfx,
                                           kplIGui3dTavIconProController* scenarioGfxIcon,
                                           vnISceneController* sceneController)
    : m_scenarioNode(scenarioNode), m_tav(tav), m_scenarioGfx(scenarioGfx), m_scenarioGfxIcon(scenarioGfxIcon),
      m_isIcon(!scenarioGfx && scenarioGfxIcon), m_options(*this, scenarioNode, tav, sceneController) {
    m_options.SubscribeEditMode();
    if (!m_scenarioNode) return;
    m_outOfView.Bind(baseGfx(), {.value = [this] { show_answer(); }, .rules = [this] { show_rules(); }});
    if (m_scenarioGfx) {
        kplGui3dTavRowProController* base = m_scenarioGfx->baseItemRow();
        if (base) {
            base->set_boldText(m_scenarioNode->boldText);
            base->set_overflowScale({0.8f, 1, 0});
        }
        m_scenarioGfx->set_isFeedbackBarVisible(m_scenarioNode->isWaitingResponse());
        if (base) base->set_isTimed(m_scenarioNode->isTimed);
        m_guiConnection = m_scenarioNode->onGuiBehaviourChangeCallback().Connect(
            [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
        m_valueConnection = m_scenarioNode->onValueChangeCallback().Connect(
            [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
        m_tapConnection = m_scenarioGfx->onValueChangeCallback().Connect(
            [this](kplIGui3dTavRowScenarioProController* row) { on_row_tap(row); });
        m_componentConnection =
            m_scenarioGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
        m_options.SubscribeTimerChange();
        show_node_value();
        m_scenarioNode->ComputeGuiBehaviour();
    } else if (m_scenarioGfxIcon) {
        m_valueConnection = m_scenarioNode->onValueChangeCallback().Connect(
            [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
        m_scenarioGfxIcon->set_boldText(m_scenarioNode->boldText);
        m_scenarioGfxIcon->set_isFeedbackBarVisible(m_scenarioNode->isWaitingResponse());
        m_tapConnection =
            m_scenarioGfxIcon->onValueChange().Connect([this](kplIGui3dTavIconProController*) { on_icon_tap(); });
        m_componentConnection =
            m_scenarioGfxIcon->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
        m_options.SubscribeTimerChange();
        m_guiConnection = m_scenarioNode->onGuiBehaviourChangeCallback().Connect(
            [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
        show_node_value();
        m_scenarioNode->ComputeGuiBehaviour();
    }
}

scenarioMVController::~scenarioMVController() { Destroy(); }

void scenarioMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_tapConnection.Reset();
    m_componentConnection.Reset();
    m_scenarioNode = nullptr;
    m_tav = nullptr;
    m_scenarioGfx = nullptr;
    m_scenarioGfxIcon = nullptr;
}

void scenarioMVController::UpdatePresentation() {
    if (m_scenarioGfx) m_scenarioGfx->Update();
    if (m_scenarioGfxIcon) m_scenarioGfxIcon->Update();
}

std::string scenarioMVController::referenceID() const { return m_scenarioNode ? m_scenarioNode->reference : "-1"; }

kplIGui3dBaseController* scenarioMVController::baseGfx() const {
    if (m_scenarioGfx) return m_scenarioGfx;
    return m_scenarioGfxIcon;
}

R::SceneGraph::Base* scenarioMVController::nodeBase() const { return m_scenarioNode; }

bool scenarioMVController::isValid() const {
    if (!m_scenarioNode || !m_tav) return false;
    return m_isIcon ? m_scenarioGfxIcon != nullptr : m_scenarioGfx != nullptr;
}

// ---- node and widget

void scenarioMVController::show_node_value() {
    if (!m_scenarioNode) return;
    const std::optional<bool> shown = Shown(m_scenarioNode->value());
    if (!shown) return;
    if (m_isIcon) {
        if (m_scenarioGfxIcon) m_scenarioGfxIcon->SetValue(*shown);
    } else if (m_scenarioGfx) {
        m_scenarioGfx->SetValue(*shown);
    }
}

void scenarioMVController::set_feedback_bar(bool on) {
    if (m_isIcon) {
        if (m_scenarioGfxIcon) m_scenarioGfxIcon->set_isFeedbackBarVisible(on);
    } else if (m_scenarioGfx) {
        m_scenarioGfx->set_isFeedbackBarVisible(on);
    }
}

void scenarioMVController::onValueChangeCallback(R::SceneGraph::Base* sender, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(sender ? sender : m_scenarioNode);
        set_feedback_bar(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void scenarioMVController::show_answer() {
    if (!isValid()) return;
    set_feedback_bar(m_scenarioNode->isWaitingResponse());
    show_node_value();
}

void scenarioMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base* sender) {
    // the node raises its own rules: the sender is the node
    if (sender && sender == m_scenarioNode)
        m_outOfView.Show(vnRowOutOfView::Rules);
    else
        apply_rules(sender);
}

void scenarioMVController::show_rules() { apply_rules(m_scenarioNode); }

void scenarioMVController::apply_rules(const R::SceneGraph::Base* sender) {
    if (!sender) return;
    if (m_isIcon) {
        if (!m_scenarioGfxIcon) return;
        m_scenarioGfxIcon->set_IsHide(sender->isHide);
        m_scenarioGfxIcon->set_IsDisable(sender->isDisable);
    } else if (m_scenarioGfx) {
        m_scenarioGfx->set_IsHide(sender->isHide);
        m_scenarioGfx->set_IsDisable(sender->isDisable);
    }
}

void scenarioMVController::on_row_tap(kplIGui3dTavRowScenarioProController* row) {
    // The row toggled itself before raising its event: it now shows what to write.
    if (!m_scenarioNode || !row) return;
    m_scenarioNode->SetValue(static_cast<std::uint8_t>(row->GetValue() ? 1 : 0));
}

void scenarioMVController::on_icon_tap() {
    // The icon does not toggle itself: the tap asks for the opposite of what it shows.
    if (!m_scenarioNode || !m_scenarioGfxIcon) return;
    m_scenarioNode->SetValue(static_cast<std::uint8_t>(m_scenarioGfxIcon->GetValue() ? 0 : 1));
}

// ---- row copies

kplIGui3dTavRowScenarioProController* scenarioMVController::CloneComponent() const {
    const std::string name = m_scenarioNode ? m_scenarioNode->name : std::string();
    kplIGui3dTavRowScenarioProController* copy = vnFactory::CreateScenario(name).get();
    if (!copy) return nullptr;
    if (m_scenarioGfx) {
        copy->SetIcon(m_scenarioGfx->GetIcon());
        copy->SetValue(m_scenarioGfx->GetValue());
    } else if (m_scenarioGfxIcon) {
        const std::shared_ptr<IconModel> icon = m_scenarioGfxIcon->icon();
        copy->SetIcon(icon ? std::optional<IconModel>(*icon) : std::nullopt);
        copy->SetValue(m_scenarioGfxIcon->GetValue());
    } else {
        return copy;
    }
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

kplIGui3dTavRowScenarioProController* scenarioMVController::idle_clone(const char* where) const {
    kplIGui3dTavRowScenarioProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("scenario: no row copy for the ") + where + ": " + e.what());
    }
    if (copy) copy->SetValue(false);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* scenarioMVController::baseRow() const {
    return m_scenarioGfx ? m_scenarioGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* scenarioMVController::rowGfx() const { return baseGfx(); }

void scenarioMVController::set_rowTimerMode(bool on) {
    if (m_scenarioGfx)
        m_scenarioGfx->set_isTimerMode(on);
    else if (m_scenarioGfxIcon)
        m_scenarioGfxIcon->set_isTimerMode(on);
}

void scenarioMVController::set_confirmActionBarVisible(bool on) {
    if (kplGui3dTavRowProController* base = baseRow()) base->set_isConfirmActionBarVisible(on);
    if (m_scenarioGfxIcon) m_scenarioGfxIcon->set_isConfirmActionBarVisible(on);
}

void scenarioMVController::set_timedIcon(bool on) {
    if (m_isIcon) {
        if (m_scenarioGfxIcon) m_scenarioGfxIcon->set_isTimed(on);
    } else if (kplGui3dTavRowProController* base = baseRow()) {
        base->set_isTimed(on);
    }
}

kplIGui3dItem* scenarioMVController::layerItem() const {
    if (!m_isIcon) return IHost::layerItem();
    return m_scenarioGfxIcon ? m_scenarioGfxIcon->item() : nullptr;
}

std::string scenarioMVController::PanelTitle() const {
    if (m_isIcon) return m_scenarioNode ? m_scenarioNode->name : std::string();
    kplGui3dTavRowProController* base = baseRow();
    return base ? base->label() : std::string();
}

void scenarioMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string&) {
    // Every event of a scenario runs it: the copy shows the scenario idle.
    if (kplIGui3dTavRowScenarioProController* copy = idle_clone("event line")) line.AddComponent(copy);
}

std::optional<std::string> scenarioMVController::EventValueText(const kplIGui3dTavEventSummaryProController&) {
    return std::string(kRun);
}

std::string scenarioMVController::NewEventValue() const { return kRun; }

std::string scenarioMVController::KeptEventValue(const std::string&) const { return kRun; }

void scenarioMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string*) {
    if (kplIGui3dTavRowScenarioProController* copy = idle_clone("forced-timer row")) row.AddComponent(copy);
}
