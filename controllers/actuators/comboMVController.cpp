/*
 * Keeps a choice-list node and its drop-down row in step, and supplies row copies to the event and
 * timer editors. The constructor fills the row from the node and then connects the handlers, and
 * m_dropDownItemsIndexes translates between item numbers and description indexes from then on. A
 * pick runs from the row through on_selection to the node, whose Model change is dispatched to the
 * server. The server's answer comes back as a Tav change and reaches the row through m_outOfView
 * and show_answer. Destroy cuts these paths and clears the pointers that the other methods test
 * before working.
 */
#include "controllers/actuators/comboMVController.h"

#include "controllers/actuators/vnActuatorValueText.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "platform/EngineLog.h"
#include "platform/LogText.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"

#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;
using ViewMode = kpl::Ruvo::SceneGraph::EComponentGuiViewMode;

// m_options receives *this while this object is still being built. The node, client and row
// pointers are declared before it and so already set, but m_outOfView and the item map do not
// exist yet at that moment.
comboMVController::comboMVController(R::SceneGraph::Combo* comboNode, R::ITavClientController* tav,
                                     kplIGui3dTavRowDropDownProController* comboGfx,
                                     kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController,
                                     bool isInListView)
    : m_comboNode(comboNode), m_tav(tav), m_comboGfx(comboGfx), m_resources(resources), m_isInListView(isInListView),
      m_options(*this, comboNode, tav, sceneController) {
    // Done before the null check, because a controller without node or row must still follow the
    // edit mode.
    m_options.SubscribeEditMode();
    if (!m_comboNode || !m_comboGfx) return;
    kplGui3dTavRowProController* base = m_comboGfx->baseItemRow();
    if (base) base->set_boldText(m_comboNode->boldText);
    m_guiConnection = m_comboNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_comboNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    if (base) base->set_isTimed(m_comboNode->isTimed);
    m_comboGfx->set_isReadOnly(m_comboNode->onlyView);
    m_comboGfx->set_isFeedbackBarVisible(m_comboNode->isWaitingResponse());
    // The items must exist before the value is shown: show_node_value looks the value up in the
    // map that build_items fills, and with an empty map it would select -1.
    build_items();
    show_node_value();
    m_comboGfx->set_isOnlyText(m_comboNode->viewMode == ViewMode::TextOnly);
    m_comboGfx->Update();
    // Subscribed only now, so the selection made above sends nothing.
    m_rowSelectionConnection = m_comboGfx->onSelectionChangedCallback().Connect(
        [this](kplIGui3dTavRowDropDownProController* row) { on_selection(row); });
    m_rowComponentConnection = m_comboGfx->onClickComponentCallback().Connect([this] { on_build_options(); });
    m_options.SubscribeTimerChange();
    // The two steps are bound before the rules are computed below, so a rule change reported by
    // that computation finds show_rules in place.
    m_outOfView.Bind(m_comboGfx, {.value = [this] { show_answer(); }, .rules = [this] { show_rules(); }});
    m_comboNode->ComputeGuiBehaviour();
}

// Destroy may already have run. A second run only resets empty connections and null pointers
// again.
comboMVController::~comboMVController() { Destroy(); }

// The editor options go first, while the host methods below can still reach the row. The pointers
// are cleared last, and from then on isValid is false and each handler returns at its null check.
void comboMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowSelectionConnection.Reset();
    m_rowComponentConnection.Reset();
    m_comboNode = nullptr;
    m_tav = nullptr;
    m_comboGfx = nullptr;
}

void comboMVController::UpdatePresentation() {
    if (m_comboGfx) m_comboGfx->Update();
}

std::string comboMVController::referenceID() const { return m_comboNode ? m_comboNode->reference : "-1"; }

kplIGui3dBaseController* comboMVController::baseGfx() const { return m_comboGfx; }

R::SceneGraph::Base* comboMVController::nodeBase() const { return m_comboNode; }

// Searches by description index, the reverse of ValueOf. With the pairs (0,0) and (1,2), value 2
// gives item 1, while value 1, a description that is not offered, gives -1.
std::int32_t comboMVController::ItemOf(const ItemIndexes& indexes, std::int32_t value) {
    for (const auto& [item, description] : indexes)
        if (description == value) return item;
    return -1;
}

// With the pairs (0,0) and (1,2), item 1 gives description 2. Item -1, an empty selection, is in
// no pair and gives none, which on_selection takes as nothing to send.
std::optional<std::int32_t> comboMVController::ValueOf(const ItemIndexes& indexes, std::int32_t item) {
    for (const auto& [i, description] : indexes)
        if (i == item) return description;
    return std::nullopt;
}

bool comboMVController::is_map_style() const {
    return m_comboNode && m_comboNode->scene() && m_comboNode->scene()->isGuiMapStyle;
}

// Used for the real row and for editor copies. A false result leaves the row untouched, so the
// caller can add a plain item in its place and keep the numbering.
bool comboMVController::add_item(kplIGui3dTavRowDropDownProController& row, std::size_t index, bool forCopy) const {
    if (index >= m_comboNode->icons.size()) return false;
    const R::SceneGraph::Icon& icon = m_comboNode->icons[index];
    std::shared_ptr<engine::Texture2D> texture = m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr;
    // Colour channels of 0 to 255 are scaled to 0 to 1, so 51 becomes 0.2. With colours disabled,
    // white leaves the picture's own colours as they are.
    const engine::Color color = icon.enableColors ? engine::Color(icon.color.r / 255.0f, icon.color.g / 255.0f,
                                                                  icon.color.b / 255.0f, icon.color.a / 255.0f)
                                                  : engine::Color(1, 1, 1, 1);
    const engine::Vector4 transform =
        vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset);
    // Mixing an element with a temporary makes the conditional produce a new string. Binding it to
    // a const reference keeps that string alive to the end of the method.
    const std::string& description =
        index < m_comboNode->descriptions.size() ? m_comboNode->descriptions[index] : std::string();
    const ViewMode mode = m_comboNode->viewMode;
    std::string text = description;
    // Copies follow the map style alone and ignore the view mode: on a map the text goes and the
    // arrow is disabled, elsewhere the text stays.
    if (forCopy) {
        if (is_map_style()) {
            text.clear();
            row.DisableDropDownArrow(true);
        }
    } else if (m_isInListView) {
        // This branch comes before the map-style test, so a row in a pop-up list keeps its text
        // and arrow even in a map-style scene.
        row.DisableDropDownArrow(false);
    } else if (is_map_style()) {
        // On a map, TextOnly keeps the text without the arrow, ClassicWithText keeps both, and
        // every other mode shows the picture alone.
        if (mode == ViewMode::TextOnly) {
            row.DisableDropDownArrow(true);
        } else if (mode != ViewMode::ClassicWithText) {
            text.clear();
            row.DisableDropDownArrow(true);
        }
    }
    row.AddItem(text, color, std::move(texture), transform);
    return true;
}

// Four descriptions, flags {true, false} and three icons give (0,0) and (1,2): index 1 is
// disabled, index 2 has no flag and so counts as enabled, and index 3 lies past the icons. Item
// numbers stay consecutive because next grows only for an offered description.
comboMVController::ItemIndexes comboMVController::OfferedItems(const std::vector<std::string>& descriptions,
                                                               const std::vector<bool>& enabled,
                                                               std::size_t iconCount) {
    ItemIndexes indexes;
    std::int32_t next = 0;
    for (std::size_t i = 0; i < descriptions.size() && i < iconCount; ++i) {
        if (i < enabled.size() && !enabled[i]) continue;
        indexes.emplace_back(next++, static_cast<std::int32_t>(i));
    }
    return indexes;
}

// Each pair's item number must equal the position its item takes in the row, so the items are
// added in map order to a row expected to be empty.
void comboMVController::build_items() {
    const std::size_t icons = m_comboNode->icons.size();
    // The comparison also protects the unsigned subtraction in the message from wrapping. Five
    // descriptions with three icons report 2.
    if (icons < m_comboNode->descriptions.size())
        kpl::Console::WriteLine("combo " + platform::EscapeLogText(m_comboNode->reference) + ": " +
                                std::to_string(m_comboNode->descriptions.size() - icons) +
                                " descriptions have no icon and are not offered");
    m_dropDownItemsIndexes = OfferedItems(m_comboNode->descriptions, m_comboNode->descriptionsEnabled, icons);
    // The result of add_item can be ignored here, since OfferedItems lists only indexes below the
    // icon count.
    for (const auto& [item, description] : m_dropDownItemsIndexes)
        add_item(*m_comboGfx, static_cast<std::size_t>(description), false);
}

// m_showingValue is raised around the selection so that on_selection ignores the event it may
// cause. Without it, a server value shown on the row could be sent back as if the user had picked
// it.
void comboMVController::show_node_value() {
    // A value no offered item has selects nothing: the row never shows a choice the
    // device is not in.
    m_showingValue = true;
    m_comboGfx->set_selectedItem(ItemOf(m_dropDownItemsIndexes, m_comboNode->value()));
    m_showingValue = false;
}

// Model marks a change made in the app: it is dispatched and the waiting bar appears. Tav marks
// the server's value, which only has to be shown. Any other changer is ignored.
void comboMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_comboNode);
        m_comboGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

// Reads the node when it runs, not when the change arrived, so an answer held back while the row
// was out of view shows the value the node has by then.
void comboMVController::show_answer() {
    if (!isValid()) return;
    try {
        show_node_value();
        m_comboGfx->set_isFeedbackBarVisible(m_comboNode->isWaitingResponse());
        m_comboGfx->Update();
    } catch (const std::exception& e) {
        // The exception may have left show_node_value before it lowered the flag. If the flag
        // stayed up, on_selection would ignore every later pick.
        m_showingValue = false;
        kpl::Console::WriteLine("combo " + platform::EscapeLogText(m_comboNode->reference) +
                                ": the server value cannot be shown: " + e.what());
        m_comboGfx->set_isFeedbackBarVisible(true);
    }
}

void comboMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

void comboMVController::show_rules() {
    if (!m_comboNode || !m_comboGfx) return;
    m_comboGfx->set_IsHide(m_comboNode->isHide);
    m_comboGfx->set_IsDisable(m_comboNode->isDisable);
}

// The item number is translated to a description index before it reaches the node. With
// description 1 disabled, picking the second item (item 1) sets value 2.
void comboMVController::on_selection(kplIGui3dTavRowDropDownProController* row) {
    if (m_showingValue || !m_comboNode || !row) return;
    const std::optional<std::int32_t> value = ValueOf(m_dropDownItemsIndexes, row->selectedItem());
    if (!value) return;
    platform::EngineLog::Write("onSelectionChangedCallback --> " + std::to_string(*value));
    m_comboNode->SetValue(static_cast<std::uint8_t>(*value));
}

void comboMVController::on_build_options() {
    // A read-only node opens no editor either.
    if (m_comboNode && m_comboNode->onlyView) return;
    m_options.onBuildOptions();
}

// Every description gets an item, disabled ones included, so in the copy the item number is the
// node value and no map is needed.
kplIGui3dTavRowDropDownProController* comboMVController::CloneComponent() const {
    if (!m_comboGfx || !m_comboNode) return nullptr;
    kplGui3dTavRowProController* base = m_comboGfx->baseItemRow();
    kplIGui3dTavRowDropDownProController* copy = vnFactory::CreateDropDown(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    copy->Update();
    // A description without an icon entry is added as plain text rather than skipped. Skipping it
    // would shift all later items away from their values.
    for (std::size_t i = 0; i < m_comboNode->descriptions.size(); ++i)
        if (!add_item(*copy, i, true)) copy->AddItem(m_comboNode->descriptions[i]);
    // A value past the list selects nothing: with five items, value 4 selects the last one and
    // value 7 gives -1.
    copy->set_selectedItem(m_comboNode->value() < copy->countItems() ? m_comboNode->value() : -1);
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    copy->Update();
    return copy;
}

// A failure while copying is logged and yields null, so an editor loses one row copy instead of
// being interrupted by an exception. The callers add nothing for a null result.
kplIGui3dTavRowDropDownProController* comboMVController::copy_showing(const std::string* text,
                                                                      const char* where) const {
    kplIGui3dTavRowDropDownProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("combo: no row copy for the ") + where + ": " + e.what());
    }
    if (!copy || !text) return copy;
    // With four items the text "2" selects item 2 and "9" selects nothing. Text that cannot be
    // parsed leaves the node's value selected by CloneComponent.
    if (const std::optional<std::uint8_t> value = vnActuatorValueText::DecimalByte(*text))
        copy->set_selectedItem(*value < copy->countItems() ? *value : -1);
    else
        kpl::Console::WriteLine(std::string("combo: a stored value that is no decimal byte shows the row's: ") + *text);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* comboMVController::baseRow() const {
    return m_comboGfx ? m_comboGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* comboMVController::rowGfx() const { return m_comboGfx; }

void comboMVController::set_rowTimerMode(bool on) {
    if (m_comboGfx) m_comboGfx->set_isTimerMode(on);
}

void comboMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    if (kplIGui3dTavRowDropDownProController* copy = copy_showing(&value, "event line")) line.AddComponent(copy);
}

// The line's text is returned unchanged when it parses as a decimal byte. None tells the caller
// that there is no value to store.
std::optional<std::string> comboMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    const std::string text = line.GetValue();
    if (vnActuatorValueText::DecimalByte(text)) return text;
    kpl::Console::WriteLine("combo: an event value that is no choice is not stored: " + text);
    return std::nullopt;
}

// A null entryValue means a new entry, whose copy then starts at the node's current value.
void comboMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    if (kplIGui3dTavRowDropDownProController* copy = copy_showing(entryValue, "forced-timer row"))
        row.AddComponent(copy);
}
