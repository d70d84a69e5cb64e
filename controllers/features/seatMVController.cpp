/*
 * Binds a seat node to its row widget and passes values both ways between them. The constructor
 * hooks the callbacks up and reads the list the node already holds; after that, a list change from
 * the server goes through parseJson, which rebuilds the row's entries, and a user's pick goes
 * through on_selection, which writes to the sub-nodes. Those writes come back as Model changes and
 * are then dispatched to the server. m_stringList links the two directions, since the row reports
 * a pick only as an index into it.
 */
#include "controllers/features/seatMVController.h"

#include "core/kplException.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/ListDataDocument.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

namespace {

using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// A null node or a node of another kind gives null without a throw; only a seat without icons
// throws. The constructor calls this while it builds the base class's arguments, so the throw
// comes before any member or connection of this class exists.
SG::Seat* AsSeat(vnDisplayMVController::Node* node) {
    auto* seat = dynamic_cast<SG::Seat*>(node);
    // the row's icon and every entry's come from the node's first icon
    if (seat && seat->icons.empty())
        throw kpl::kplException(kpl::EError::OutOfRange, "the seat node " + seat->reference + " has no icon");
    return seat;
}

engine::Color32 ColorOf(const SG::Icon& icon) {
    return engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a);
}

} // namespace

seatMVController::seatMVController(Node* seatNode, kpl::Ruvo::ITavClientController* tav,
                                   kplIGui3dTavSeatProController* seatGfx, kpl::Stage::ResourcesManager* resources,
                                   vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, AsSeat(seatNode), tav, seatGfx, sceneController), m_row(seatGfx),
      m_resources(resources) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    SG::Seat& node = *SeatNode();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(node.boldText);
    follow_behaviour();
    follow_value();
    compute_behaviour();
    m_selectionConnection =
        m_row->onSelectionChangedCallback().Connect([this](kplIGui3dTavSeatProController*) { on_selection(); });
    follow_options(m_row->onClickComponentCallback());
    if (node.dynamic) {
        // The changer tells the direction: Tav is a list coming in and is parsed, Model is a local
        // write going out and is dispatched. The seat is fetched again inside the handler, because
        // the node can be gone by the time it runs.
        m_dynamicConnection = node.dynamic->onValueChangeCallback().Connect([this](Node* sender, EChanger changer) {
            if (!isValid() || !sender) return;
            if (changer == EChanger::Tav) {
                if (SG::Seat* seat = SeatNode(); seat && seat->dynamic) parseJson(seat->dynamic->value());
            } else if (changer == EChanger::Model) {
                m_tav->DispatchNodeValue(sender);
            }
        });
        // The text the node holds already is parsed here; the handler above serves the changes
        // that follow.
        parseJson(node.dynamic->value());
    }
    if (node.seatID)
        m_seatIDConnection = node.seatID->onValueChangeCallback().Connect(
            [this](Node* sender, EChanger changer) { on_sub_node_value(sender, changer); });
    if (node.seatName)
        m_seatNameConnection = node.seatName->onValueChangeCallback().Connect(
            [this](Node* sender, EChanger changer) { on_sub_node_value(sender, changer); });
    // Without a dynamic sub-node parseJson has not run, and this is the call that gives the row
    // its icon.
    SetIcon();
}

// Destroy is called here because virtual calls made from a base destructor no longer reach
// overrides of this class such as on_destroy.
seatMVController::~seatMVController() { Destroy(); }

SG::Seat* seatMVController::SeatNode() const { return static_cast<SG::Seat*>(m_node); }

void seatMVController::parseJson(const std::string& value) {
    if (!m_row || !m_node) return;
    const std::optional<ListDataDocument> doc = ListDataDocument::Parse(value);
    if (!doc) return;
    // The old entries go only after the text has parsed, so a text that cannot be read returns
    // above with the drop-down untouched.
    m_row->ClearAllItems();
    if (doc->type() != "stringlist") return;
    m_stringList = doc->stringList();
    // Without resources no entry is added, but m_stringList is filled already and stringList()
    // still reports the seats.
    if (m_resources && !m_node->icons.empty()) {
        const SG::Icon& icon = m_node->icons.front();
        const std::shared_ptr<engine::Texture2D> texture = m_resources->GetTexture2D(icon.srcId);
        const engine::Vector4 transform =
            vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset);
        // Entries are added in list order, so item i of the row is m_stringList[i]. on_selection
        // depends on this; skipping or sorting entries here would make it write the wrong seat.
        for (const StringListDataModel& entry : m_stringList)
            m_row->AddItem(entry.name(), engine::Color(ColorOf(icon)), texture, transform);
    }
    SetIcon();
}

void seatMVController::SetIcon() {
    if (!m_row || !m_node || m_node->icons.empty()) return;
    const SG::Icon& icon = m_node->icons.front();
    IconModel model;
    model.set_Icon(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
    model.set_IconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1], 0});
    model.set_IconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0});
    model.set_IconTextureColor(ColorOf(icon));
    m_row->SetIcon(model);
}

void seatMVController::on_selection() {
    SG::Seat* node = SeatNode();
    if (!m_row || !node) return;
    const int index = m_row->selectedItem();
    // With three seats the indexes 0 to 2 pass, while -1 and 3 return without a write.
    if (index < 0 || static_cast<std::size_t>(index) >= m_stringList.size()) return;
    // The entry is copied, not referenced: a handler run by the first SetValue could replace
    // m_stringList, and the name is still needed for the second.
    const StringListDataModel entry = m_stringList[static_cast<std::size_t>(index)];
    // each sends only a text that differs from the node's own
    if (node->seatID) node->seatID->SetValue(entry.id());
    if (node->seatName) node->seatName->SetValue(entry.name());
}

// Serves both the identifier and the name sub-node; the sender says which of them is dispatched.
void seatMVController::on_sub_node_value(Node* sender, EChanger changer) {
    // the server's seat identifier or name does not move the selection
    if (isValid() && sender && changer == EChanger::Model) m_tav->DispatchNodeValue(sender);
}

void seatMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void seatMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

// The handlers capture this, so they are dropped before the row pointer is cleared. With m_row
// null, parseJson, SetIcon and the behaviour overrides return early.
void seatMVController::on_destroy() {
    m_selectionConnection.Reset();
    m_dynamicConnection.Reset();
    m_seatIDConnection.Reset();
    m_seatNameConnection.Reset();
    m_row = nullptr;
}
