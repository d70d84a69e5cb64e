/*
 * Rebuilds a drop-down from a list document held in a node's value and writes the chosen entry's
 * identifier into another node. parseJson fills one of two lists and the row in the same order, so
 * the row's selected position is also the index of the identifier in on_selection. The selection
 * made after a rebuild takes the same path as a user's pick. The destination's change handler,
 * connected only for a form list, passes the written text to the server.
 */
#include "controllers/features/dynamicMVController.h"

#include "link/ITavClientController.h"
#include "platform/NumberFormat.h"
#include "scene/SceneGraphAll.h"
#include "services/ListDataDocument.h"
#include "services/vnIconRecipe.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/page/kplIGui3dTavDynamicProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// "defaultIndex" read from its text form; 0 when absent or no 32-bit integer.
std::int32_t DefaultIndex(const kpl::JsonObject& root) {
    // Without the key there is no text and no parse is tried; with "abc" the parse fails and 0 is
    // returned whatever index then holds. The text "3" gives 3.
    const kpl::JsonValue* value = root.find("defaultIndex");
    const std::optional<std::string> text = value ? value->TextForm() : std::nullopt;
    std::int32_t index = 0;
    if (!text || !platform::TryParseInt32(*text, index, platform::Culture::Invariant())) return 0;
    return index;
}

// Works for both entry models, as each has id() and name(). The order must be kept, because
// on_selection uses the row's position as index into the source list.
template <class Entry>
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<Entry>& list) {
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(list.size());
    for (const Entry& e : list) pairs.emplace_back(e.id(), e.name());
    return pairs;
}

} // namespace

dynamicMVController::dynamicMVController(Node* dynamicNode, kpl::Ruvo::ITavClientController* tav,
                                         kplIGui3dTavDynamicProController* dynamicGfx,
                                         kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<SG::Dynamic*>(dynamicNode), tav, dynamicGfx, sceneController),
      m_row(dynamicGfx), m_resources(resources) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(DynamicNode()->boldText);
    follow_behaviour();
    follow_value();
    // Connected before parseJson runs below, so the selection made by the first fill already
    // reaches on_selection.
    m_selectionConnection =
        m_row->onSelectionChangedCallback().Connect([this](kplIGui3dTavDynamicProController*) { on_selection(); });
    compute_behaviour();
    follow_options(m_row->onClickComponentCallback());
    parseJson(DynamicNode()->value());
}

dynamicMVController::~dynamicMVController() { Destroy(); }

SG::Dynamic* dynamicMVController::DynamicNode() const { return static_cast<SG::Dynamic*>(m_node); }

// Only the name (second) goes to the row; the identifier stays in m_stringList or m_formList,
// where on_selection looks it up.
void dynamicMVController::add_items(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (!m_resources || !m_row) return;
    const SG::Base* node = m_node;
    if (!node || node->icons.empty()) {
        for (const auto& entry : entries) m_row->AddItem(entry.second);
        return;
    }
    // every entry shows the node's first icon in its own colour bytes
    const SG::Icon& icon = node->icons.front();
    const engine::Color color(engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a));
    // Texture and transform are looked up once and shared by the entries.
    const std::shared_ptr<engine::Texture2D> texture = m_resources->GetTexture2D(icon.srcId);
    const engine::Vector4 transform =
        vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset);
    for (const auto& entry : entries) m_row->AddItem(entry.second, color, texture, transform);
}

void dynamicMVController::parseJson(const std::string& value) {
    if (!m_row || !m_node) return;
    if (value.empty()) {
        m_row->ClearAllItems();
        return;
    }
    // Both are emptied before parsing, so afterwards at most one holds entries, and a pick on
    // items that stay shown cannot write an identifier of the previous document.
    m_stringList.clear();
    m_formList.clear();
    const std::optional<ListDataDocument> doc = ListDataDocument::Parse(value);
    if (!doc) return;
    m_row->ClearAllItems();
    if (doc->type() == "stringlist") {
        m_stringList = doc->stringList();
        add_items(Pairs(m_stringList));
        // Selected after m_stringList is filled, since the selection handler reads the identifier
        // from it.
        m_row->set_selectedItem(0);
    } else if (doc->type() == "formlist") {
        m_destinationConnection.Reset();
        const std::int32_t defaultIndex = DefaultIndex(doc->root());
        const kpl::JsonValue* id = doc->root().find("destinationComponentID");
        const std::optional<std::string> reference = id ? id->TextForm() : std::nullopt;
        if (reference && !reference->empty()) {
            SG::Scene* scene = m_node->scene();
            SG::Base* target = scene ? scene->GetComponentByReference(*reference) : nullptr;
            // The type is checked before the static cast. A reference to a node of another type,
            // or to no node, gives null, and on_selection then writes nothing.
            m_destinationComponentID =
                target && target->eType() == SG::EType::Info ? static_cast<SG::Info*>(target) : nullptr;
            if (m_destinationComponentID)
                m_destinationConnection =
                    m_destinationComponentID->onValueChangeCallback().Connect([this](Node* sender, EChanger changer) {
                        onDestinationComponentIDValueChangeCallback(sender, changer);
                    });
        }
        m_formList = doc->formList();
        add_items(Pairs(m_formList));
        // Destination and m_formList must be set by now: with defaultIndex 1 and the identifiers
        // "a" and "b", the selection handler writes "b" into the destination.
        m_row->set_selectedItem(defaultIndex);
    } else {
        return;
    }
    m_row->Update();
}

void dynamicMVController::on_selection() {
    if (!m_destinationComponentID || !m_row) return;
    const int s = m_row->selectedItem();
    // A negative position is dropped before the cast, which would turn -1 into a huge index. A
    // position past the end, such as 4 with 3 entries, finds no identifier and writes nothing.
    if (s < 0) return;
    const std::size_t index = static_cast<std::size_t>(s);
    const std::string* id = nullptr;
    // The order of the two tests does not matter, as parseJson leaves at most one list filled.
    if (index < m_formList.size())
        id = &m_formList[index].id();
    else if (index < m_stringList.size())
        id = &m_stringList[index].id();
    // the destination sends only a text that differs from its own
    if (id) m_destinationComponentID->SetValue(*id);
}

void dynamicMVController::onDestinationComponentIDValueChangeCallback(Node* sender, EChanger changer) {
    // Only a change by Model is sent on, and isValid() is tested before m_tav is used.
    if (isValid() && sender && changer == EChanger::Model) m_tav->DispatchNodeValue(sender);
}

void dynamicMVController::show_value() {
    if (SG::Dynamic* node = DynamicNode()) parseJson(node->value());
}

void dynamicMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void dynamicMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

// Both connections go before m_row is cleared, so no callback arrives half-way; afterwards
// parseJson, add_items and on_selection return at their m_row test.
void dynamicMVController::on_destroy() {
    m_destinationConnection.Reset();
    m_selectionConnection.Reset();
    m_row = nullptr;
}
