/*
 * Puts a bar graph node on its row: the constructor copies the node's settings and present value
 * to the row, then starts following later changes. The static functions turn node fields into what
 * the row draws and need no controller. The private overrides are there for the base class to call
 * when timer mode, behaviour or value changes; those that touch the row test m_row first, because
 * it becomes null on destruction.
 */
#include "controllers/features/barGraphMVController.h"

#include "platform/NumberFormat.h"
#include "scene/SceneGraphAll.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"

namespace {

using BarGraph = kpl::Ruvo::SceneGraph::BarGraph;
using ColorByte = kpl::Ruvo::SceneGraph::ColorByte;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

bool IsMapStyle(const BarGraph& node) { return node.scene() && node.scene()->isGuiMapStyle; }

// A colour the project did not give reads all zero.
engine::Color32 OrDefault(const ColorByte& c, engine::Color32 fallback) {
    // All four bytes must be zero to count as not given: opaque black {0, 0, 0, 255} is kept, and
    // so is {255, 0, 0, 0}. A colour deliberately set to all zero cannot be told apart and gets
    // the fallback.
    if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) return fallback;
    return {c.r, c.g, c.b, c.a};
}

} // namespace

EBarGraphVisual barGraphMVController::Look(int mode) {
    switch (mode) {
    case 2: return EBarGraphVisual::SquareIncrease;
    case 3: return EBarGraphVisual::SquareDecrease;
    case 4: return EBarGraphVisual::Circle;
    default: return EBarGraphVisual::Square;
    }
}

EBarGraphOrientation barGraphMVController::Orientation(const BarGraph& node) {
    // Both conditions are needed for Vertical, so direction 1 on a node without a scene still
    // gives Horizontal.
    return node.direction == 1 && IsMapStyle(node) ? EBarGraphOrientation::Vertical : EBarGraphOrientation::Horizontal;
}

std::array<engine::Color32, 4> barGraphMVController::Colours(const BarGraph& node) {
    return {OrDefault(node.color1, {0, 0, 255, 255}), OrDefault(node.color2, {0, 255, 0, 255}),
            OrDefault(node.color3, {255, 235, 4, 255}), OrDefault(node.color4, {255, 0, 0, 255})};
}

std::string barGraphMVController::ValueText(const BarGraph& node) {
    // The number is written in the invariant culture first, so 21.5 reads "21.5" whatever the
    // device's language; the node's own format is then applied to that text, not to the float.
    const std::string plain = platform::FormatNumber(node.value(), "G7", platform::Culture::Invariant());
    const kpl::Ruvo::SceneGraph::Info* data = node.data();
    if (!data || data->TextFormat().empty()) return plain;
    return vnUtility::AsTextFormatString(plain, vnUtility::AsVNTextFormat(data->TextFormat()));
}

barGraphMVController::barGraphMVController(Node* barGraphNode, kpl::Ruvo::ITavClientController* tav,
                                           kplIGui3dTavRowBarGraphProController* barGraphGfx,
                                           vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<BarGraph*>(barGraphNode), tav, barGraphGfx, sceneController),
      m_row(barGraphGfx) {
    follow_edit_mode();
    // A node of another kind became null in the dynamic_cast above and stops here like a missing
    // one. Everything below dereferences both node and row.
    if (!has_node_and_widget()) return;
    const BarGraph& node = *SwitchNode();
    kplGui3dTavRowProController* base = m_row->baseItemRow();
    const bool map = IsMapStyle(node);
    if (base && map) base->set_withoutBackground(true);
    m_row->set_hideText(node.hide_text);
    if (base) base->set_boldText(node.boldText);
    if (kplIGui3dItem* item = base ? base->item() : nullptr)
        item->set_eVisualStyle(map ? kplGui3dItemEVisualStyle::IconStyle : kplGui3dItemEVisualStyle::RowStyle);
    follow_behaviour();
    if (base) base->set_overflowScale({0.8f, 1, 0});
    // Runs the behaviour handler once by hand, so the node's present hidden and disabled state
    // reaches the row without waiting for a change.
    onGuiBehaviourChangeCallback(m_node);
    m_row->set_min(node.min);
    m_row->set_max(node.max);
    m_row->set_value(node.value());
    m_row->SetTextValue(ValueText(node));
    const std::array<engine::Color32, 4> c = Colours(node);
    m_row->SetMeshBarGraph(Look(node.mode), Orientation(node), node.bars, c[0], c[1], c[2], c[3]);
    if (base) base->set_isTimed(node.isTimed);
    follow_options(m_row->onClickComponentCallback());
    follow_value();
}

// Destroy has to run in this destructor: once the base class's destructor is running, a virtual
// call no longer reaches this class's on_destroy.
barGraphMVController::~barGraphMVController() { Destroy(); }

// A static_cast is enough because the constructor passes on only a BarGraph or null.
BarGraph* barGraphMVController::SwitchNode() const { return static_cast<BarGraph*>(m_node); }

void barGraphMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void barGraphMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_isHide(sender.isHide);
    m_row->set_isDisable(sender.isDisable);
}

void barGraphMVController::show_value() {
    if (!m_row || !m_node) return;
    m_row->set_value(SwitchNode()->value());
    m_row->SetTextValue(ValueText(*SwitchNode()));
}

bool barGraphMVController::is_kind(const Node& node) const { return dynamic_cast<const BarGraph*>(&node) != nullptr; }
