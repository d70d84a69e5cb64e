/*
 * Drives the favourites row: opening its pop-up builds an entry for each favourite that can be
 * shown, removing an entry marks its reference as dropped, and closing the pop-up or ending the
 * recording mode writes the list back to the node. While the pop-up is open, the entry records,
 * the child controllers and the opened references with their kept marks belong together. A save
 * merges the kept references with the node's stored text, so it has to come before Clean, which
 * discards the marks.
 */
#include "controllers/containers/favoritesMVController.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dFavoriteEventSummaryProController.h"
#include "widgets/page/kplIGui3dTavFavoritesRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// The row's own edit-mode table (after_edit_mode) and the interface editor in EditUI.
constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::NotFollowed,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

void AppendEntry(kpl::JsonWriter& writer, const std::string& reference) {
    writer.BeginObject().Member("id", reference).EndObject();
}

// References a and b give an array of {"id":"a"} and {"id":"b"} in that order; no references give
// an empty array.
std::string ListText(const std::vector<std::string>& references) {
    kpl::JsonWriter writer;
    writer.BeginArray();
    for (const std::string& reference : references) AppendEntry(writer, reference);
    writer.EndArray();
    return writer.Take();
}

// One favourite of the node's stored text: its reference, and whether this user's
// project holds the node it names.
struct Stored {
    std::string reference;
    bool held = false;
};

// The favourites of the node's stored text in order (an empty text: none); no list when
// the text does not read in full: no array, or an element other than {"id": text}.
std::optional<std::vector<Stored>> StoredFavourites(const SG::Favorites& node) {
    std::vector<Stored> out;
    if (node.value().empty()) return out;
    const kpl::JsonArrayPtr list = kpl::kplJson::ParseAsArray(node.value());
    if (!list) return std::nullopt;
    for (const kpl::JsonValue& element : *list) {
        // A null element is passed over, so [null, {"id":"a"}] reads as one favourite, while other
        // unexpected elements reject the whole list.
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr entry = element.asObject();
        const kpl::JsonValue* id = entry ? entry->find("id") : nullptr;
        const std::optional<std::string> reference = id ? id->TextForm() : std::nullopt;
        // An extra member rejects the list as well, because ListText writes nothing but the id and
        // a save would lose the rest.
        if (!reference || entry->size() != 1) return std::nullopt;
        out.push_back({*reference, node.scene() && node.scene()->GetComponentByReference(*reference)});
    }
    return out;
}

// The text of `now` with the favourites this user's project does not hold kept where the
// node's `stored` list has them: another user of the server keeps them. Logged as
// "Saved: " + text.
std::string SavedText(std::vector<std::string> now, const std::optional<std::vector<Stored>>& stored) {
    // With a, x, b stored, x not held, and b, c in `now`, the result is x, b, c: a was removed, x
    // keeps its place, and c is new and goes to the end.
    std::vector<std::string> references;
    if (stored) {
        // Each reference of `now` is used once, so duplicates are matched one to one: a stored
        // twice and kept once is written once.
        std::vector<bool> placed(now.size(), false);
        for (const Stored& favourite : *stored) {
            if (!favourite.held) {
                references.push_back(favourite.reference);
                continue;
            }
            for (std::size_t i = 0; i < now.size(); ++i)
                if (!placed[i] && now[i] == favourite.reference) {
                    placed[i] = true;
                    references.push_back(now[i]);
                    break;
                }
        }
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!placed[i]) references.push_back(now[i]);
    } else {
        references = std::move(now);
    }
    std::string text = ListText(references);
    kpl::Console::WriteLine("Saved: " + text);
    return text;
}

} // namespace

favoritesMVController::favoritesMVController(SG::Favorites* favoritesNode, kpl::Ruvo::ITavClientController* tav,
                                             kplIGui3dTavFavoritesRowProController* favoritesGfx, Resources* resources,
                                             std::optional<Icon> tmpIcon, vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, favoritesNode, tav, favoritesGfx, sceneController), m_row(favoritesGfx),
      m_resources(resources), m_tmpIcon(std::move(tmpIcon)) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(favoritesNode->boldText);
    follow_behaviour();
    follow_value();
    compute_behaviour();
    using Sender = kplIGui3dTavFavoritesRowProController*;
    follow_options(m_row->onClickComponentCallback());
    m_rowConnections.push_back(m_row->onFavoritesPopUpClose().Connect([this](Sender) { onPopUpClosed(); }));
    m_rowConnections.push_back(m_row->onFavoritesPopUpClick().Connect([this](Sender) { onPopUpOpened(); }));
    m_rowConnections.push_back(m_row->onStartRecordingModeClick().Connect([this](Sender) { onStartRecordingMode(); }));
    m_rowConnections.push_back(m_row->onEndRecordingModeClick().Connect([this](Sender) { onEndRecordingMode(); }));
    const bool waiting = favoritesNode->isWaitingResponse();
    // Waiting for an answer disables the row whatever the node's own rule says, the same rule that
    // apply_behaviour follows later.
    m_row->set_isDisable(waiting || favoritesNode->isDisable);
    m_row->set_isFeedbackBarVisible(waiting);
}

favoritesMVController::~favoritesMVController() { Destroy(); }

// The cast holds because the constructor takes nothing but a Favorites node; a null m_node gives
// null.
SG::Favorites* favoritesMVController::FavoritesNode() const { return static_cast<SG::Favorites*>(m_node); }

// ---- the pop-up

void favoritesMVController::onPopUpOpened() {
    SG::Favorites* node = m_node ? FavoritesNode() : nullptr;
    if (!node || !m_row) return;
    // A pop-up opened again without a close starts afresh, and marks set before are dropped
    // unsaved.
    Clean();
    m_opened.emplace();
    // A copy: building an entry never changes the list, but a child controller's
    // construction must not be able to invalidate the loop.
    const std::vector<Node*> listed = node->favoriteList;
    for (Node* favourite : listed) {
        if (!favourite) continue;
        // Noted before the entry is built, so a favourite whose entry cannot be made is still kept
        // by the next save.
        m_opened->push_back({favourite->reference, true});
        const std::size_t before = m_entries.size();
        kplIGui3dFavoriteEventSummaryProController* entry = CreateGfxComponent(favourite, m_resources);
        if (!entry) continue;
        // Ties the record to its position, so the third reference noted has index 2. Removal by
        // index stays exact even when a reference is listed twice.
        if (m_entries.size() > before) m_entries.back()->listed = m_opened->size() - 1;
        entry->set_id(favourite->reference);
        m_row->addItemToList(entry);
    }
}

void favoritesMVController::onPopUpClosed() {
    // Saving comes first: after Clean, kept_references would fall back to the node's full list and
    // the removals would be lost.
    save("Error in onFavoritesPopUpClose: ");
    Clean();
}

void favoritesMVController::save(const char* where) {
    SG::Favorites* node = m_node ? FavoritesNode() : nullptr;
    if (!node) return;
    // the text replaces the server's whole list: never written from a list that had not
    // arrived, that did not read in full, or that is unchanged
    if (node->value().empty() && node->isWaitingResponse()) {
        kpl::Console::WriteLine("favourites: the list has not arrived; nothing is saved");
        return;
    }
    const std::optional<std::vector<Stored>> stored = StoredFavourites(*node);
    if (!stored) {
        kpl::Console::WriteLine("favourites: the list was read only in part; nothing is saved");
        return;
    }
    try {
        // the stored list read once, for the text and for the comparison
        const std::string text = SavedText(kept_references(), stored);
        // The stored list is written again by ListText instead of comparing the raw text, so
        // differences in spacing or skipped null elements do not count as a change.
        std::vector<std::string> before;
        for (const Stored& favourite : *stored) before.push_back(favourite.reference);
        if (text == ListText(before)) {
            kpl::Console::WriteLine("favourites: the list is unchanged; nothing is saved");
            return;
        }
        node->SetValue(text);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string(where) + e.what());
    }
}

std::string favoritesMVController::SaveData() {
    SG::Favorites* node = m_node ? FavoritesNode() : nullptr;
    // Unlike save, this sends nothing and goes on when the stored list cannot be read; the text
    // then holds the kept references alone.
    return SavedText(kept_references(), node ? StoredFavourites(*node) : std::nullopt);
}

std::vector<std::string> favoritesMVController::kept_references() const {
    std::vector<std::string> now;
    // The marks count while the pop-up is open, even when all are dropped and the result is empty.
    // Otherwise the node's own list is used.
    if (m_opened) {
        for (const Listed& listed : *m_opened)
            if (listed.kept) now.push_back(listed.reference);
    } else if (m_node) {
        for (const Node* favourite : FavoritesNode()->favoriteList)
            if (favourite) now.push_back(favourite->reference);
    }
    return now;
}

void favoritesMVController::Clean() {
    // The entries' handlers first, so no removal reaches a controller being destroyed.
    std::vector<std::unique_ptr<Entry>> entries = std::move(m_entries);
    m_entries.clear();
    entries.clear();
    std::vector<std::unique_ptr<IBaseMVController>> controllers = std::move(m_mvcList);
    m_mvcList.clear();
    // Destroy runs on all the controllers while their objects still exist; they are freed when the
    // local list ends.
    for (auto& controller : controllers)
        if (controller) controller->Destroy();
    m_retired.clear();
    m_opened.reset();
}

void favoritesMVController::remove_entry(kplIGui3dFavoriteEventSummaryProController* entry) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const std::unique_ptr<Entry>& e) { return e && e->entry == entry; });
    if (it == m_entries.end()) return;
    // Taken out before the erase because its controller and list position are still needed below.
    std::unique_ptr<Entry> record = std::move(*it);
    m_entries.erase(it);
    if (IBaseMVController* controller = record->controller) {
        controller->Destroy();
        const auto owned =
            std::find_if(m_mvcList.begin(), m_mvcList.end(),
                         [&](const std::unique_ptr<IBaseMVController>& c) { return c.get() == controller; });
        if (owned != m_mvcList.end()) {
            // Its row's event is still being raised: freed at the next Clean.
            m_retired.push_back(std::move(*owned));
            m_mvcList.erase(owned);
        }
    }
    // Marked instead of erased, so the positions held by the other records stay valid. The node is
    // not written until the next save.
    if (m_opened && record->listed < m_opened->size()) (*m_opened)[record->listed].kept = false;
    if (m_row) m_row->removeItemToList(entry);
}

// ---- the Favorites edit mode

void favoritesMVController::onStartRecordingMode() {
    if (!m_sceneController || !m_node) return;
    // Set before the mode changes, because after_edit_mode reads it to tell the edited favourites
    // row from the others.
    m_sceneController->set_currentFavoriteNode(FavoritesNode());
    vnUtility::SetHomeState(EEditMode::Favorites);
    vnUtility::set_editMode(EEditMode::Favorites);
}

void favoritesMVController::onEndRecordingMode() {
    if (!m_sceneController || !m_node) return;
    vnUtility::SetHomeState(EEditMode::Normal);
    vnUtility::set_editMode(EEditMode::Normal);
    m_sceneController->set_currentFavoriteNode(nullptr);
    save("Error in onEndRecordingModeClick: ");
}

void favoritesMVController::after_edit_mode(EEditMode mode) {
    if (!m_row) return;
    switch (mode) {
    case EEditMode::Timer:
    case EEditMode::EditUI:
    case EEditMode::ForceTimer:
    case EEditMode::TimerCalendar: m_row->set_isTimerMode(true); break;
    case EEditMode::Info:
    case EEditMode::Normal:
    case EEditMode::Recording: m_row->set_isTimerMode(false); break;
    case EEditMode::Favorites: {
        const SG::Favorites* edited = m_sceneController ? m_sceneController->currentFavoriteNode() : nullptr;
        // Rows of other favourites nodes go to timer mode; the row being edited keeps its state,
        // as does this row when no edited node is known.
        if (edited && m_node && edited->reference != m_node->reference) m_row->set_isTimerMode(true);
        break;
    }
    case EEditMode::Zwave: break;
    }
}

// ---- the node

void favoritesMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_isHide(sender.isHide);
    m_row->set_isDisable(sender.isWaitingResponse() ? true : sender.isDisable);
}

void favoritesMVController::set_feedback_bar(bool on) {
    if (m_row) m_row->set_isFeedbackBarVisible(on);
}

void favoritesMVController::after_value(EChanger) {
    // A node disabled by its own rule is left alone; otherwise an arriving answer would enable its
    // row.
    if (m_row && m_node && !m_node->isDisable) m_row->set_isDisable(m_node->isWaitingResponse());
}

void favoritesMVController::on_destroy() {
    // The row's handlers go first, so a pop-up event cannot start a save or rebuild entries during
    // the cleanup; the row pointer is cleared last.
    m_rowConnections.clear();
    Clean();
    m_row = nullptr;
}
