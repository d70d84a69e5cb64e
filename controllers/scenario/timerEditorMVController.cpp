#include "controllers/scenario/timerEditorMVController.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/vnDisplayMVController.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "platform/Crypto.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnUtility.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"

#include <cmath>
#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;
using EType = kpl::Ruvo::SceneGraph::EType;

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

} // namespace

std::string timerEditorMVController::NewUuid() {
    platform::Bytes b = platform::RandomBytes(16);
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[b[i] >> 4];
        text += kHex[b[i] & 0x0F];
    }
    return text;
}

bool timerEditorMVController::isValidTimerNode(const R::SceneGraph::Base* node) {
    if (!node) return false;
    switch (node->eType()) {
    case EType::Switch:
    case EType::Pulse:
    case EType::Lock:
    case EType::Shutter:
    case EType::Slider:
    case EType::Tuner:
    case EType::TimedThermostat:
    case EType::Combo:
    case EType::RGBLight:
    case EType::RemoteScenario:
    case EType::Scenario:
    case EType::Seeker: return true;
    default: return false;
    }
}

timerEditorMVController::timerEditorMVController(R::SceneGraph::TimerEditor* timerEditorNode,
                                                 R::ITavClientController* tav,
                                                 kplIGui3dTavRowTimerEditorProController* timerEditorGfx,
                                                 Resources* resources, vnISceneController* sceneController)
    : m_node(timerEditorNode), m_tav(tav), m_gfx(timerEditorGfx), m_sceneController(sceneController),
      m_resources(resources), m_controlled(timerEditorNode ? timerEditorNode->componentToEdit : nullptr),
      m_options(*this, m_controlled, tav, sceneController) {
    onChangeEditMode(vnUtility::editMode());
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { onChangeEditMode(mode); });
    if (!m_node || !m_gfx) return;
    if (kplGui3dTavRowProController* base = m_gfx->baseItemRow()) base->set_boldText(m_node->boldText);
    m_outOfView.Bind(m_gfx, vnRowOutOfView::RowSteps(m_gfx, m_node));
    m_guiConnection = m_node->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_node->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    if (m_controlled) m_options.SubscribeTimerChange();
    m_buttonConnection =
        m_gfx->onTimerButtonClick().Connect([this](kplIGui3dTavRowTimerEditorProController*) { onTimerButtonClick(); });
    m_componentConnection = m_gfx->onClickComponentCallback().Connect([this] { onBuildOptions(); });
    m_node->ComputeGuiBehaviour();
}

timerEditorMVController::~timerEditorMVController() { Destroy(); }

void timerEditorMVController::Destroy() {
    // Each release stands alone; none throws.
    m_editModeConnection.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_outOfView.Reset();
    m_buttonConnection.Reset();
    m_componentConnection.Reset();
    m_options.Destroy();
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
    m_controlled = nullptr;
    m_sceneController = nullptr;
}

void timerEditorMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
}

std::string timerEditorMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* timerEditorMVController::baseGfx() const { return m_gfx; }

R::SceneGraph::Base* timerEditorMVController::nodeBase() const { return m_node; }

// ---- edit mode, node, row

void timerEditorMVController::onChangeEditMode(EEditMode mode) {
    if (!m_gfx) return;
    if (const std::optional<bool> on = vnActuatorEditOptions::TimerModeFor(mode)) m_gfx->set_isTimerMode(*on);
}

void timerEditorMVController::onValueChangeCallback(R::SceneGraph::Base* sender, Changer changer) {
    if (!isValid() || changer != Changer::Model) return;
    m_tav->DispatchNodeValue(sender ? sender : m_node);
}

void timerEditorMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) {
    m_outOfView.Show(vnRowOutOfView::Rules);
}

void timerEditorMVController::onTimerButtonClick() {
    if (!m_node) return;
    try {
        m_node->SetValue(NewUuid());
    } catch (const std::exception& e) {
        Log(std::string("timer editor ") + m_node->reference + ": no identifier could be made: " + e.what());
    }
    OpenComponentTimer();
}

void timerEditorMVController::OpenComponentTimer() {
    if (!m_node) return;
    const bool open = m_options.timerPanel() != nullptr;
    if (m_controlled && isValidTimerNode(m_controlled) && !open) {
        if (vnUtility::isTimed()) m_options.OpenTimer();
        return;
    }
    toggle_timer_mode();
}

void timerEditorMVController::toggle_timer_mode() {
    if (!vnUtility::isTimed()) return;
    const EEditMode next = vnUtility::editMode() == EEditMode::Timer ? EEditMode::Normal : EEditMode::Timer;
    vnUtility::set_editMode(next);
    vnUtility::SetHomeState(next);
}

void timerEditorMVController::onBuildOptions() {
    switch (vnUtility::editMode()) {
    case EEditMode::EditUI: vnEditUI::Open(m_node, m_gfx, true, m_sceneController); break;
    case EEditMode::Timer:
        vnUtility::set_editMode(EEditMode::Normal);
        vnUtility::SetHomeState(EEditMode::Normal);
        break;
    default: break;
    }
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* timerEditorMVController::baseRow() const { return m_gfx ? m_gfx->baseItemRow() : nullptr; }

kplIGui3dBaseController* timerEditorMVController::rowGfx() const { return m_gfx; }

void timerEditorMVController::set_rowTimerMode(bool on) {
    if (m_gfx) m_gfx->set_isTimerMode(on);
}

std::string timerEditorMVController::PanelTitle() const { return m_controlled ? m_controlled->name : std::string(); }

void timerEditorMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    if (m_controlled) FillLine(line, *m_controlled, value, m_resources);
}

std::optional<std::string> timerEditorMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    std::string text = line.GetValue();
    auto* slider = dynamic_cast<R::SceneGraph::Slider*>(m_controlled);
    if (!slider) return text;
    // A slider's events hold a fraction of the maximum (the minimum plays no part).
    const std::optional<double> shown = ReadNumber(text);
    const double fraction = shown && slider->max != 0 ? *shown / slider->max : 0;
    if (!shown || slider->max == 0 || !std::isfinite(fraction)) {
        Log("timer editor: the slider event value cannot be stored: " + text);
        return std::nullopt;
    }
    return platform::FormatNumber(fraction, "G7", platform::Culture::Invariant());
}

void timerEditorMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController&, const std::string*) {
    // The timer editor opens no forced-timer panel.
}
