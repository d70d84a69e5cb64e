/*
 * Keeps a slider node and its row in step and supplies the slider's part of the edit panels. A
 * release of the handle passes through ToNode into the node's SetValue; the node then reports a
 * Model change, and that report is what sends the value and shows the feedback bar. A Tav change
 * takes the other way, through m_outOfView to show_node_value and ToRow. Edit-mode clicks go to
 * m_options, which calls back through the IHost methods for row copies and value texts. The node,
 * row and connection members are shared by these paths until Destroy cuts the connections and
 * clears the pointers.
 */
#include "controllers/actuators/sliderMVController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "link/ITavClientController.h"
#include "platform/Culture.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "services/vnFactory.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

// Reads in the invariant culture, so "0.5" means one half whatever the device's locale is. Text
// that does not parse, and text that parses to NaN or infinity, gives nullopt, so callers need no
// check of their own before using the number.
std::optional<float> ReadFloat(const std::string& text) {
    double value = 0;
    if (!platform::TryParseDouble(text, value, platform::Culture::Invariant()) || !std::isfinite(value))
        return std::nullopt;
    return static_cast<float>(value);
}

// Without a resources manager the texture is null, but size, offset and colour still come from the
// node's icon.
IconModel IconOf(const R::SceneGraph::Icon& icon, const kpl::Stage::ResourcesManager* resources) {
    IconModel model;
    model.Init(resources ? resources->GetTexture2D(icon.srcId) : nullptr,
               {icon.textureTransform.size[0], icon.textureTransform.size[1], 0},
               {icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0},
               {icon.color.r, icon.color.g, icon.color.b, icon.color.a}, nullptr, {1, 1, 0}, {0, 0, 0}, {0, 0, 0, 0},
               EEditMode::Normal);
    return model;
}

} // namespace

// With min 10 and max 30, a fraction of 0.25 gives 15 and 1.5 gives 30. The finite test has to
// come before the clamp, because std::clamp hands NaN straight back; NaN and both infinities
// therefore end at min.
float sliderMVController::ToRow(float fraction, float min, float max) {
    const float t = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    return min + (max - min) * t;
}

// The inverse of ToRow, but without its limit: with min 10 and max 30, a row value of 15 gives
// 0.25 and 40 gives 1.5. The equality test keeps the division from running on a zero range, and
// the finite test catches a NaN or an overflow from the other inputs.
std::optional<float> sliderMVController::ToNode(float rowValue, float min, float max) {
    if (max == min) return std::nullopt;
    const float v = (rowValue - min) / (max - min);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string sliderMVController::FloatText(float value) {
    return platform::FormatNumber(value, "G7", platform::Culture::Invariant());
}

// m_options gets this object as its host while the members are still being initialised. Its
// constructor just stores the reference; the first calls back into the host come from
// SubscribeEditMode in the body, when the row pointer is already set.
sliderMVController::sliderMVController(R::SceneGraph::Slider* sliderNode, R::ITavClientController* tav,
                                       kplIGui3dTavRowSliderProController* sliderGfx,
                                       kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController)
    : m_sliderNode(sliderNode), m_tav(tav), m_sliderGfx(sliderGfx), m_resources(resources),
      m_options(*this, sliderNode, tav, sceneController) {
    // Validated before anything is subscribed, so a failed construction leaves no handler.
    if (m_sliderNode && m_sliderGfx && m_sliderNode->icons.empty())
        throw kpl::kplException(kpl::EError::InvalidArgument, "the slider " + m_sliderNode->reference + " has no icon");

    // Runs before the null check, so a controller without node or row still follows the edit mode.
    // The current mode is applied at once, not at the next change.
    m_options.SubscribeEditMode();
    if (!m_sliderNode || !m_sliderGfx) return;
    kplGui3dTavRowProController* base = m_sliderGfx->baseItemRow();
    if (base) base->set_boldText(m_sliderNode->boldText);
    m_sliderGfx->set_isFeedbackBarVisible(m_sliderNode->isWaitingResponse());
    if (base) base->set_isTimed(m_sliderNode->isTimed);
    m_guiConnection = m_sliderNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_sliderNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    // The range and step go in before show_node_value, so the row already knows its limits when
    // the first value reaches it.
    m_sliderGfx->set_min(m_sliderNode->min);
    m_sliderGfx->set_max(m_sliderNode->max);
    m_sliderGfx->set_step(m_sliderNode->step);
    m_sliderGfx->set_isRightToLeft(m_sliderNode->rightSide);
    show_node_value();
    if (R::SceneGraph::Scene* scene = m_sliderNode->scene(); scene && scene->isGuiMapStyle)
        m_sliderGfx->set_zHeigthNumericPad(-2);
    // front() is valid here because an empty icon list has already thrown above.
    m_sliderGfx->SetIcon(IconOf(m_sliderNode->icons.front(), m_resources));
    if (!m_sliderNode->noLabel) m_sliderGfx->set_suffix(m_sliderNode->suffix);
    m_sliderGfx->set_digits(m_sliderNode->digits);
    // Handlers left on the row from before are dropped first, so one release of the handle is
    // handled by this controller alone.
    m_sliderGfx->onSliderUpCallback().Clear();
    m_rowUpConnection = m_sliderGfx->onSliderUpCallback().Connect(
        [this](kplIGui3dTavRowSliderProController* row) { on_slider_up(row); });
    m_rowComponentConnection = m_sliderGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    m_options.SubscribeTimerChange();
    m_outOfView.Bind(m_sliderGfx, vnRowOutOfView::RowSteps(m_sliderGfx, m_sliderNode, [this] { show_node_value(); }));
    // Comes after Bind, because a behaviour change raised by this call arrives in
    // onGuiBehaviourChangeCallback, which hands it to m_outOfView.
    m_sliderNode->ComputeGuiBehaviour();
}

sliderMVController::~sliderMVController() { Destroy(); }

// May run twice, once by call and again from the destructor; the second run finds the pointers
// already null. m_outOfView is reset before the pointers are cleared, since its steps call
// show_node_value, which does not check them. Node and row are let go here, not deleted.
// Afterwards isValid is false and referenceID gives "-1".
void sliderMVController::Destroy() {
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowUpConnection.Reset();
    m_rowComponentConnection.Reset();
    m_sliderNode = nullptr;
    m_tav = nullptr;
    m_sliderGfx = nullptr;
}

void sliderMVController::UpdatePresentation() {
    if (m_sliderGfx) m_sliderGfx->Update();
}

std::string sliderMVController::referenceID() const { return m_sliderNode ? m_sliderNode->reference : "-1"; }

kplIGui3dBaseController* sliderMVController::baseGfx() const { return m_sliderGfx; }

R::SceneGraph::Base* sliderMVController::nodeBase() const { return m_sliderNode; }

// Needs both node and row. The callers keep to that: the constructor calls it after its null
// check, and the steps in m_outOfView are reset before Destroy clears the pointers.
void sliderMVController::show_node_value() {
    m_sliderGfx->SetValue(ToRow(m_sliderNode->value(), m_sliderNode->min, m_sliderNode->max));
}

// The changer decides the direction. Model means the value was set on this side, so it is sent and
// the feedback bar shows the wait for an answer. Tav means it came from the server, so it is just
// shown; sending it too would echo each server value back. Other changers do nothing.
void sliderMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_sliderNode);
        m_sliderGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void sliderMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

// Stores the fraction in the node and sends nothing itself; the sending follows from the Model
// change. With a range of 0 to 50, a release at 20 sets 0.4.
void sliderMVController::on_slider_up(kplIGui3dTavRowSliderProController* row) {
    if (!m_sliderNode || !row) return;
    const std::optional<float> fraction = ToNode(row->value(), m_sliderNode->min, m_sliderNode->max);
    if (!fraction) {
        kpl::Console::WriteLine("slider " + platform::EscapeLogText(m_sliderNode->reference) +
                                ": the range is empty; nothing is sent");
        return;
    }
    m_sliderNode->SetValue(*fraction);
}

// Gives null when there is no row or the factory makes none, and may throw, which is why the panel
// methods call it through SafeClone. Digits, suffix, range and step are copied before the value,
// so the copy takes its value with the same limits as the original.
kplIGui3dTavRowSliderProController* sliderMVController::CloneComponent() const {
    if (!m_sliderGfx) return nullptr;
    kplGui3dTavRowProController* base = m_sliderGfx->baseItemRow();
    const std::string label = base ? base->label() : std::string();
    kplIGui3dTavRowSliderProController* copy = vnFactory::CreateSlider(label).get();
    if (!copy) return nullptr;
    copy->set_digits(m_sliderGfx->digits());
    copy->set_suffix(m_sliderGfx->suffix());
    copy->set_max(m_sliderGfx->max());
    copy->set_min(m_sliderGfx->min());
    copy->set_step(m_sliderGfx->step());
    copy->SetValue(m_sliderGfx->value());
    copy->set_zHeigthNumericPad(-2);
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) {
        copyBase->set_label(label);
        copyBase->set_withoutBackground(true);
    }
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* sliderMVController::baseRow() const {
    return m_sliderGfx ? m_sliderGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* sliderMVController::rowGfx() const { return m_sliderGfx; }

void sliderMVController::set_rowTimerMode(bool on) {
    if (m_sliderGfx) m_sliderGfx->set_isTimerMode(on);
}

namespace {

// Turns a std::exception from the copying into a log line and a null result, so one failed copy
// does not end the loop that fills a whole panel. The line or row concerned then stays without a
// value control.
template <class Clone>
kplIGui3dTavRowSliderProController* SafeClone(Clone clone, const char* where) {
    try {
        return clone();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("slider: no row copy for the ") + where + ": " + e.what());
    }
    return nullptr;
}

} // namespace

// Turns the stored event text back into a row value by multiplying with the maximum: "0.4" on a
// row with max 50 shows 20. The text is read before the copy is made, so an unreadable value
// returns with no copy to dispose of.
void sliderMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    const std::optional<float> stored = ReadFloat(value);
    if (!stored) {
        kpl::Console::WriteLine("slider: an event value that is no number is not shown: " + value);
        return;
    }
    kplIGui3dTavRowSliderProController* copy = SafeClone([this] { return CloneComponent(); }, "event line");
    if (!copy) return;
    // The copy arrives with the value the live row shows now; the event's own value has to replace
    // it.
    copy->SetValue(*stored * copy->max());
    line.AddComponent(copy);
}

// The counterpart of FillEventLine: 20 shown with max 50 is stored as "0.4". A nullopt makes
// on_event_value leave the event as it was. The zero test prevents a division by zero, and the
// finite test also rejects a quotient that overflows because max is tiny.
std::optional<std::string> sliderMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    if (!m_sliderNode) return std::nullopt;
    const std::optional<float> shown = ReadFloat(line.GetValue());
    const float max = m_sliderNode->max;
    if (!shown || max == 0 || !std::isfinite(*shown / max)) {
        kpl::Console::WriteLine("slider " + platform::EscapeLogText(m_sliderNode->reference) +
                                ": the event value cannot be stored");
        return std::nullopt;
    }
    return FloatText(*shown / max);
}

// A null entryValue stands for a row the user has just added; it starts at the node's current
// value. An entry's text is already in row units, so it is set without the scaling that
// FillEventLine does. Text that is no number leaves the copy at the value it took from the live
// row.
void sliderMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    kplIGui3dTavRowSliderProController* copy = SafeClone([this] { return CloneComponent(); }, "forced-timer row");
    if (!copy) return;
    if (entryValue) {
        if (const std::optional<float> v = ReadFloat(*entryValue)) copy->SetValue(*v);
    } else if (m_sliderNode) {
        copy->SetValue(ToRow(m_sliderNode->value(), m_sliderNode->min, m_sliderNode->max));
    }
    row.AddComponent(copy);
}
