#include "controllers/actuators/seekerMVController.h"

#include "controllers/actuators/vnActuatorValueText.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"

#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;
using ESeekerValue = kpl::Ruvo::SceneGraph::ESeekerValue;

seekerMVController::seekerMVController(R::SceneGraph::Seeker* seekerNode, R::ITavClientController* tav,
                                       kplIGui3dTavRowSeekerProController* seekerGfx,
                                       vnISceneController* sceneController)
    : m_seekerNode(seekerNode), m_tav(tav), m_seekerGfx(seekerGfx), m_options(*this, seekerNode, tav, sceneController) {
    m_options.SubscribeEditMode();
    if (!m_seekerNode || !m_seekerGfx) return;
    kplGui3dTavRowProController* base = m_seekerGfx->baseItemRow();
    if (base) base->set_boldText(m_seekerNode->boldText);
    m_guiConnection = m_seekerNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_seekerNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    if (base) base->set_isTimed(m_seekerNode->isTimed);
    m_rowValueConnection = m_seekerGfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowSeekerProController* row, ESeekerValue value) { on_row_value(row, value); });
    m_rowComponentConnection = m_seekerGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    m_options.SubscribeTimerChange();
    m_seekerGfx->SetValue(m_seekerNode->value());
    m_outOfView.Bind(m_seekerGfx, vnRowOutOfView::RowSteps(m_seekerGfx, m_seekerNode,
                                                           [this] { m_seekerGfx->SetValue(m_seekerNode->value()); }));
    m_seekerNode->ComputeGuiBehaviour();
}

seekerMVController::~seekerMVController() { Destroy(); }

void seekerMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowValueConnection.Reset();
    m_rowComponentConnection.Reset();
    m_seekerNode = nullptr;
    m_tav = nullptr;
    m_seekerGfx = nullptr;
}

void seekerMVController::UpdatePresentation() {
    if (m_seekerGfx) m_seekerGfx->Update();
}

std::string seekerMVController::referenceID() const { return m_seekerNode ? m_seekerNode->reference : "-1"; }

kplIGui3dBaseController* seekerMVController::baseGfx() const { return m_seekerGfx; }

R::SceneGraph::Base* seekerMVController::nodeBase() const { return m_seekerNode; }

std::optional<ESeekerValue> seekerMVController::StoredValue(const std::string& text) {
    const std::optional<std::uint8_t> byte = vnActuatorValueText::DecimalByte(text);
    if (!byte || *byte > static_cast<std::uint8_t>(ESeekerValue::NextStop)) return std::nullopt;
    return static_cast<ESeekerValue>(*byte);
}

void seekerMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_seekerNode);
        m_seekerGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void seekerMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

void seekerMVController::on_row_value(kplIGui3dTavRowSeekerProController*, ESeekerValue value) {
    if (m_seekerNode) m_seekerNode->SetValue(value);
}

kplIGui3dTavRowSeekerProController* seekerMVController::CloneComponent() const {
    if (!m_seekerGfx) return nullptr;
    kplGui3dTavRowProController* base = m_seekerGfx->baseItemRow();
    kplIGui3dTavRowSeekerProController* copy = vnFactory::CreateSeeker(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    copy->SetIcon(m_seekerGfx->prevIcon(), m_seekerGfx->nextIcon());
    copy->SetValue(m_seekerGfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    copy->set_interactionMode(ESeekerInteractionMode::Selection);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    return copy;
}

kplIGui3dTavRowSeekerProController* seekerMVController::copy_showing(const std::string* text, const char* where) const {
    kplIGui3dTavRowSeekerProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("seeker: no row copy for the ") + where + ": " + e.what());
    }
    if (!copy) return nullptr;
    if (!text) {
        if (m_seekerNode) copy->SetValue(m_seekerNode->value());
        return copy;
    }
    if (const std::optional<ESeekerValue> value = StoredValue(*text))
        copy->SetValue(*value);
    else
        kpl::Console::WriteLine(std::string("seeker: a stored value that is no seeker state shows the row's: ") +
                                *text);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* seekerMVController::baseRow() const {
    return m_seekerGfx ? m_seekerGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* seekerMVController::rowGfx() const { return m_seekerGfx; }

void seekerMVController::set_rowTimerMode(bool on) {
    if (m_seekerGfx) m_seekerGfx->set_isTimerMode(on);
}

void seekerMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    if (kplIGui3dTavRowSeekerProController* copy = copy_showing(&value, "event line")) line.AddComponent(copy);
}

std::optional<std::string> seekerMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    const std::string text = line.GetValue();
    if (StoredValue(text)) return text;
    kpl::Console::WriteLine("seeker: an event value that is no seeker state is not stored: " + text);
    return std::nullopt;
}

void seekerMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    // Without an entry the copy shows the node's current value.
    if (kplIGui3dTavRowSeekerProController* copy = copy_showing(entryValue, "forced-timer row")) row.AddComponent(copy);
}
