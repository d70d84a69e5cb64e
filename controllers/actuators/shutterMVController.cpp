#include "controllers/actuators/shutterMVController.h"

#include "core/Console.h"
#include "link/ITavClientController.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"

#include <charconv>
#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

bool IsCommand(int v) { return v >= 1 && v <= 3; }

// A decimal number from 0 to 255, digits only.
std::optional<int> DecimalByte(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 255) return std::nullopt;
    return static_cast<int>(value);
}

template <class Clone>
kplIGui3dTavRowShutterProController* SafeClone(Clone clone, const char* where) {
    try {
        return clone();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("shutter: no row copy for the ") + where + ": " + e.what());
    }
    return nullptr;
}

} // namespace

shutterMVController::shutterMVController(R::SceneGraph::Shutter* shutterNode, R::ITavClientController* tav,
                                         kplIGui3dTavRowShutterProController* shutterGfx,
                                         vnISceneController* sceneController)
    : m_shutterNode(shutterNode), m_tav(tav), m_shutterGfx(shutterGfx),
      m_options(*this, shutterNode, tav, sceneController) {
    m_options.SubscribeEditMode();
    if (!m_shutterNode || !m_shutterGfx) return;
    kplGui3dTavRowProController* base = m_shutterGfx->baseItemRow();
    if (base) base->set_boldText(m_shutterNode->boldText);
    m_shutterGfx->set_isFeedbackBarVisible(m_shutterNode->isWaitingResponse());
    m_guiConnection = m_shutterNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_shutterNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    if (base) base->set_isTimed(m_shutterNode->isTimed);
    show_node_value();
    m_rowValueConnection = m_shutterGfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowShutterProController* row) { on_button(row); });
    m_rowComponentConnection = m_shutterGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    m_options.SubscribeTimerChange();
    m_outOfView.Bind(m_shutterGfx,
                     vnRowOutOfView::RowSteps(m_shutterGfx, m_shutterNode, [this] { show_node_value(); }));
    m_shutterNode->ComputeGuiBehaviour();
}

shutterMVController::~shutterMVController() { Destroy(); }

void shutterMVController::Destroy() {
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowValueConnection.Reset();
    m_rowComponentConnection.Reset();
    m_shutterNode = nullptr;
    m_tav = nullptr;
    m_shutterGfx = nullptr;
}

void shutterMVController::UpdatePresentation() {
    if (m_shutterGfx) m_shutterGfx->Update();
}

std::string shutterMVController::referenceID() const { return m_shutterNode ? m_shutterNode->reference : "-1"; }

kplIGui3dBaseController* shutterMVController::baseGfx() const { return m_shutterGfx; }

R::SceneGraph::Base* shutterMVController::nodeBase() const { return m_shutterNode; }

void shutterMVController::show_node_value() {
    const int value = static_cast<int>(m_shutterNode->value());
    if (IsCommand(value)) m_shutterGfx->SetValue(value);
}

void shutterMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_shutterNode);
        m_shutterGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void shutterMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) {
    m_outOfView.Show(vnRowOutOfView::Rules);
}

void shutterMVController::on_button(kplIGui3dTavRowShutterProController* row) {
    if (!m_shutterNode || !row) return;
    const int value = row->GetValue();
    if (IsCommand(value)) m_shutterNode->SetValue(static_cast<R::SceneGraph::EShutterValue>(value));
}

kplIGui3dTavRowShutterProController* shutterMVController::CloneComponent() const {
    if (!m_shutterGfx) return nullptr;
    kplGui3dTavRowProController* base = m_shutterGfx->baseItemRow();
    const std::string label = base ? base->label() : std::string();
    kplIGui3dTavRowShutterProController* copy = vnFactory::CreateShutter(label).get();
    if (!copy) return nullptr;
    copy->SetIcons(m_shutterGfx->arrowLeftIcon(), m_shutterGfx->handIcon(), m_shutterGfx->arrowRightIcon(),
                   m_shutterGfx->GetValueAsEnum());
    copy->SetValue(m_shutterGfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) {
        copyBase->set_label(label);
        copyBase->set_withoutBackground(true);
    }
    copy->set_isTimerRow(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* shutterMVController::baseRow() const {
    return m_shutterGfx ? m_shutterGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* shutterMVController::rowGfx() const { return m_shutterGfx; }

void shutterMVController::set_rowTimerMode(bool on) {
    if (m_shutterGfx) m_shutterGfx->set_isTimerMode(on);
}

float shutterMVController::EventEditorWidth() const {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->worldViewDelta().x : vnScreen::AppWidth();
}

void shutterMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    const std::optional<int> byte = DecimalByte(value);
    if (!byte) {
        kpl::Console::WriteLine("shutter: an event value that is no decimal byte is not shown: " + value);
        return;
    }
    kplIGui3dTavRowShutterProController* copy = SafeClone([this] { return CloneComponent(); }, "event line");
    if (!copy) return;
    if (IsCommand(*byte)) copy->SetValue(*byte);
    line.AddComponent(copy);
}

std::optional<std::string> shutterMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    return line.GetValue();
}

void shutterMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row,
                                            const std::string* entryValue) {
    kplIGui3dTavRowShutterProController* copy = SafeClone([this] { return CloneComponent(); }, "forced-timer row");
    if (!copy) return;
    if (entryValue) {
        std::int32_t v = 0;
        if (platform::TryParseInt32(*entryValue, v, platform::Culture::Invariant())) copy->SetValue(v);
    } else if (m_shutterNode) {
        const int value = static_cast<int>(m_shutterNode->value());
        if (IsCommand(value)) copy->SetValue(value);
    }
    row.AddComponent(copy);
}
