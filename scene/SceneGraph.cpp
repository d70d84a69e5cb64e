// The project parse of kpl::Ruvo::SceneGraph: the top-level structure, the user, the
// icon sheets, the scene-wide nodes, the component records, the GUI links, the week
// timers and calendars, and the pictures and sounds.
#include "scene/SceneGraph.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/storage/Ruvo.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"

#include <unordered_set>

namespace kpl::Ruvo {

using Base = SceneGraph::Base;
namespace sj = scenejson;

namespace {

// Ends the current step by exception; ParseFromDb catches it, logs it and puts the message in the
// result.
[[noreturn]] void Fail(const std::string& message) { throw kplException(EError::Failed, message); }

// Gives one part more than there are separators, empty parts included: "a,,b," split at ',' gives
// "a", "", "b" and "". An empty text gives one empty part, so callers that want none must test for
// that themselves.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0xA0;
}

} // namespace

// Only the bare root exists after construction; m_scene stays null until init_members hangs a
// Scene under the root.
SceneGraph::SceneGraph() : m_root(std::make_unique<kpl::Tree>()) {}

SceneGraph::~SceneGraph() {
    // The parse tables hold plain pointers to nodes, so they are emptied before the tree that owns
    // the nodes is taken down.
    destroy_parse_source_data();
    (void)m_root->RemoveAllChildren();
}

// Blanks are dropped inside a level as well as around it, so " Admin, ,Guest 1" gives "admin" and
// "guest1". Order and repeats are kept.
std::vector<std::string> SceneGraph::ParseUserLevels(std::string_view text) {
    std::vector<std::string> levels;
    for (const auto& part : Split(text, ',')) {
        std::string compact;
        for (char c : part) {
            if (!IsBlank(static_cast<unsigned char>(c))) compact += c;
        }
        // An empty entry (",," or a trailing comma) names no level.
        if (!compact.empty()) levels.push_back(platform::ToLowerInvariant(compact));
    }
    return levels;
}

std::vector<std::string> SceneGraph::ParseTags(std::string_view text) {
    // Split would answer an empty text with one empty tag. Empty tags inside a text do stay:
    // "A||b" gives "a", "" and "b".
    if (text.empty()) return {};
    return Split(platform::ToLowerInvariant(text), '|');
}

// ---- state ----

void SceneGraph::init_members() {
    // The scene it points to is destroyed with the root's children below, so the pointer is
    // cleared first and set again once the new scene exists.
    m_scene = nullptr;
    // The limit on linked copies counts per scene, so the count starts again with the new one.
    m_linkedCopies = 0;
    // the tables of links point into the scene that goes now
    m_linkedComponents.clear();
    // The keys of this table are node addresses, which mean nothing once the old scene is gone.
    m_gui_linked_components.clear();
    (void)m_root->RemoveAllChildren();
    auto scene = std::make_unique<Scene>();
    scene->Init();
    // Taken before the move below, which leaves `scene` empty. The tree owns the scene; m_scene
    // only points at it.
    m_scene = scene.get();
    m_root->AddChild(std::move(scene));
}

// Drops what only the parse needs and leaves m_scene and its nodes alone. It runs before a new
// scene is made, after a successful build and after a failed one, so it must work from any
// half-filled state.
void SceneGraph::destroy_parse_source_data() {
    // the parse's tables are given back whole (a cleared table keeps its room)
    m_mapIconsPans = {};
    m_jsonComponents = {};
    m_jsonCurrentUser.reset();
    m_jsonIconsPans.reset();
    m_jsonRoot.reset();
    m_linkedComponents.clear();
    m_gui_linked_components.clear();
    m_parseWeekTimers = {};
    m_parseCalendars = {};
    // The keys are addresses of records in the document released above. An entry left here could
    // match an unrelated record of a later document that happens to get the same address.
    m_parsedIcons = {};
    m_keepParsedIcons = false;
}

// Afterwards scene() is a fresh empty scene rather than null. A standard exception on the way is
// logged and goes no further.
void SceneGraph::Destroy() {
    try {
        destroy_parse_source_data();
        init_members();
    } catch (const std::exception& e) {
        Console::WriteLine("SceneGraph Destroy");
        Console::WriteLine(e);
    }
}

void SceneGraph::InitWithoutParse() {
    init_members();
    // The shell node is already there, made along with the scene in init_members; it only gets its
    // name and reference. The reference must be set before the registration, which files the node
    // under that text.
    m_scene->shell->name = "shell";
    m_scene->shell->reference = "999999";
    scene_update_component_reference(m_scene->shell->reference, m_scene->shell);
}

bool SceneGraph::attach_child(kpl::Tree* parent, Base* child) {
    if (!parent || !child) return false;
    // The walk starts at the parent itself, so it catches both a node placed under itself and one
    // placed under its own descendant. Either would make a loop in the tree.
    for (const kpl::Tree* p = parent; p; p = p->parent()) {
        if (p == child) {
            Console::WriteLine("The node " + platform::EscapeLogText(child->reference) +
                               " cannot be placed under itself");
            return false;
        }
    }
    // A child already under this parent keeps its place among its siblings, and the call counts as
    // a success.
    if (child->parent() == parent) return true;
    // A node not yet placed is owned by the scene, and that ownership passes to the tree here.
    // When the scene does not hold it, the node is handed over by its plain pointer instead.
    if (auto owned = m_scene->ReleaseOwned(child)) return parent->AddChild(std::move(owned)) != nullptr;
    return parent->AddChild(static_cast<kpl::Tree*>(child)) != nullptr;
}

// ---- registration ----

void SceneGraph::scene_update_component_reference(const std::string& reference, Base* node) {
    // Files the node under its reference, under each of its tags and, for a logic component, in
    // the logic table too. Reference and tags must be final by now, as later changes to them do
    // not reach the tables. Nothing filters repeats: a second call lists the node twice.
    if (!node) return;
    m_scene->components[reference].push_back(node);
    if (node->tags) {
        for (const auto& tag : *node->tags) m_scene->componentsTags[tag].push_back(node);
    }
    if (node->isLogicComponent()) m_scene->logicComponents[reference].push_back(node);
}

// Files the node in the logic table alone and without asking isLogicComponent, unlike
// scene_update_component_reference.
void SceneGraph::scene_update_logic_component_reference(const std::string& reference, Base* node) {
    if (node) m_scene->logicComponents[reference].push_back(node);
}

void SceneGraph::scene_update_component_tags_reference(const std::string& tag, Base* node) {
    if (node) m_scene->componentsTags[tag].push_back(node);
}

void SceneGraph::scene_add_reference_image(Base*, const std::string& id, std::shared_ptr<SourceImage> image) {
    // A later picture with the same id replaces the earlier one but keeps its place in the order.
    if (image) m_scene->images.set(id, std::move(image));
}

void SceneGraph::scene_add_reference_audio(Base*, const std::string& id, std::shared_ptr<SourceAudio> audio) {
    if (audio) m_scene->audios.set(id, std::move(audio));
}

// Pictures and sounds are rows of the project database found by their path text (a
// bound parameter); the path is never opened as a file.
void SceneGraph::load_images_from_db(SourceImage& image, kpl::Storage::Data::Ruvo::Reader& reader) {
    // A picture that the scene does not list under its id is passed over without an error.
    if (!m_scene->images.contains(image.id)) return;
    // Follows the path being read, so that the failure text names the selected picture when that
    // is the one that could not be loaded.
    std::string reading = image.path;
    try {
        image.data = reader.LoadImage(image.path, false);
        if (!image.pathSelected.empty()) {
            reading = image.pathSelected;
            image.dataSelected = reader.LoadImage(image.pathSelected, false);
        }
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        Fail("Can not load resource " + reading);
    }
}

void SceneGraph::load_audios_from_db(SourceAudio& audio, kpl::Storage::Data::Ruvo::Reader& reader) {
    try {
        audio.data = reader.LoadAudio(audio.path, false);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        Fail("Can not load resource " + audio.path);
    }
}

// ---- the parse ----

void SceneGraph::parse_server_version(const std::string& serverVersion) {
    // Reset first, so nothing of an earlier server's version survives an empty or shorter text.
    m_serverV0 = m_serverV1 = m_serverV2 = 0;
    m_serverPatch.clear();
    if (serverVersion.empty()) return;
    const auto parts = Split(serverVersion, '.');
    // A part that is not a number counts as 0 and does not stop the parse.
    auto number = [](const std::string& s) { return sj::TryInt32(s).value_or(0); };
    switch (parts.size()) {
    // The last part read is the patch and stays text: "4.7" gives V0 4 and patch "7", with V1 and
    // V2 left at 0.
    case 2:
        m_serverV0 = number(parts[0]);
        m_serverPatch = parts[1];
        break;
    case 3:
        m_serverV0 = number(parts[0]);
        m_serverV1 = number(parts[1]);
        m_serverPatch = parts[2];
        break;
    case 4:
    // "3.2.15.b7" gives 3, 2, 15 and patch "b7"; a fifth part is ignored.
    case 5:
        m_serverV0 = number(parts[0]);
        m_serverV1 = number(parts[1]);
        m_serverV2 = number(parts[2]);
        m_serverPatch = parts[3];
        break;
    // One part alone, or more than five, is kept whole as the patch, and the three numbers stay 0.
    default: m_serverPatch = serverVersion; break;
    }
}

// Runs in a fixed order: check the document, choose the user, make the project's components, build
// the user's interface, then join links and timers and load the data. Later steps read tables that
// earlier ones fill, so the calls cannot be reordered freely.
SceneGraph::ParseResult SceneGraph::ParseFromDb(const std::string& dbPath, const std::string& userName,
                                                const std::string& serverVersion) {
    ParseResult result;
    try {
        parse_server_version(serverVersion);
        // Gives the new empty scene that every step below writes into, and clears what an earlier
        // parse left.
        Destroy();
        m_dbPath = dbPath;
        // Set after Destroy, which switches it off by way of destroy_parse_source_data.
        m_keepParsedIcons = true;
        // One connection for the whole load: the project, then every picture and sound.
        kpl::Storage::Data::Ruvo::Reader reader(dbPath);
        // The text is read from the database's own buffer, which goes before the scene is
        // built from the tree.
        reader.ReadProject(
            [this](std::string_view text) { m_jsonRoot = text.empty() ? nullptr : kplJson::ParseDocument(text); });
        if (!m_jsonRoot) Fail("No root node found");
        const JsonValue* application = m_jsonRoot->find("Application");
        if (!application) Fail("No Application node found");
        auto applicationObject = application->asObject();
        if (!applicationObject || !applicationObject->contains("iconsPans"))
            Fail("No Application -> iconsPans node found");
        m_jsonIconsPans = (*applicationObject)["iconsPans"].asArray();
        if (!m_jsonIconsPans) Fail("No Application -> iconsPans node found");
        // These two checks are what lets choose_user, read_component_records and the beacon search
        // use the arrays without testing them again.
        if (!(*m_jsonRoot)["Components"].asArray()) Fail("No Components node found");
        if (!(*m_jsonRoot)["Users"].asArray()) Fail("No Users node found");

        choose_user(userName);
        parse_icons_pans();
        parse_color_presets();

        m_scene->systemBroadcastMessage->name = "systemBroadcastMessage";
        m_scene->systemBroadcastMessage->reference = "1010022";
        scene_update_component_reference(m_scene->systemBroadcastMessage->reference, m_scene->systemBroadcastMessage);

        // All records are in the table before the first node is made, so a component can refer to
        // another that stands later in the project.
        read_component_records();
        parse_project_components();

        parse_user_ui_style();
        parse_user_root();
        parse_user_ui();

        // Waits until the interface is built, because its nodes may have filed links too and the
        // links are looked up among the registered components.
        link_gui_components();
        wire_week_timers();
        destroy_parse_source_data();
        // Needs only the scene's picture and sound tables, so the document's memory is already
        // free while the data is read. One row that cannot be loaded makes the whole result a
        // failure, though the scene built so far stays.
        load_resources(reader);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        result.succeeded = false;
        result.error = e.what();
        // Only the parse tables go; the partly built scene remains reachable through scene().
        destroy_parse_source_data();
    }
    return result;
}

// Decides whose record the interface is read from. If "tablet" has linkedUserId "7" and "panel"
// has id "7", the interface and the user name are those of "panel", while locale and levels still
// come from "tablet".
void SceneGraph::choose_user(const std::string& userName) {
    OrderedMap<std::string, JsonObjectPtr> users;
    for (const auto& entry : *(*m_jsonRoot)["Users"].asArray()) {
        auto record = entry.asObject();
        if (!record || !record->contains("name")) continue;
        const std::string name = sj::Text(*record, "name");
        // A repeated name would make the choice ambiguous, so it ends the parse. Records without a
        // name are only skipped.
        if (!users.add(name, record)) Fail("Duplicate user name " + name);
    }
    User& user = m_scene->user;
    if (JsonObjectPtr* own = users.find(userName)) {
        const JsonObjectPtr ownRecord = *own;
        m_jsonCurrentUser = ownRecord;
        if (ownRecord->contains("linkedUserId")) {
            user.name = userName;
            user.linkedUserId = sj::Text(*ownRecord, "linkedUserId");
            if (!user.linkedUserId.empty() && user.linkedUserId != user.name) {
                // Walks the users in project order, so the first record with the wanted id wins.
                // When none matches, the user keeps their own name and record.
                for (const auto& [name, record] : users) {
                    if (record->contains("id") && sj::Text(*record, "id") == user.linkedUserId) {
                        user.name = name;
                        break;
                    }
                }
            }
            // The name is either userName, found above, or a key taken from this same table, so
            // the lookup cannot come back null.
            m_jsonCurrentUser = *users.find(user.name);
            const JsonObject& shown = *m_jsonCurrentUser;
            if (shown.contains("linkedUserId")) user.linkedUserId = sj::Text(*ownRecord, "linkedUserId");
            // The locale and the levels are the logged-in user's own.
            if (shown.contains("locale") && ownRecord->contains("locale")) user.locale = sj::Text(*ownRecord, "locale");
            if (shown.contains("userlevel") && ownRecord->contains("userlevel")) {
                const std::string levels = sj::Text(*ownRecord, "userlevel");
                if (!levels.empty()) user.userlevel = ParseUserLevels(levels);
            }
        }
    }
    // Still null only when no user record bears the given name.
    if (!m_jsonCurrentUser) Fail("User " + userName + " node found");
}

void SceneGraph::parse_icons_pans() {
    for (const auto& entry : *m_jsonIconsPans) {
        auto record = entry.asObject();
        if (!record) Fail("Invalid iconsPans entry");
        auto image = std::make_shared<SourceImage>();
        image->id = sj::Text(*record, "id");
        image->path = sj::Text(*record, "path");
        image->pathSelected = sj::Text(*record, "pathSelected");
        // Stored before its sizes are known; the table shares the object, so the values filled in
        // below show there too.
        m_mapIconsPans.set(image->id, image);
        // Without a "Pan" the entry is a plain picture, not an icon sheet, and needs no sizes.
        if (!record->contains("Pan")) continue;
        image->isIcons = true;
        auto pan = (*record)["Pan"].asObject();
        if (!pan || !pan->contains("params")) continue;
        auto params = sj::Object(*pan, "params");
        // Each size is optional, and one that is missing stays 0.
        if (params->contains("imgHeight")) image->imageSize.h = sj::Int32(*params, "imgHeight");
        if (params->contains("imgWidth")) image->imageSize.w = sj::Int32(*params, "imgWidth");
        if (params->contains("iconsHeight")) image->iconsSize.h = sj::Int32(*params, "iconsHeight");
        if (params->contains("iconsWidth")) image->iconsSize.w = sj::Int32(*params, "iconsWidth");
    }
}

void SceneGraph::parse_color_presets() {
    // Servers from 3.2 on number the global presets from 900001.
    const std::int32_t version = (m_serverV0 % 256) * 256 + (m_serverV1 % 256);
    const std::int32_t base = version > 769 ? 900000 : 10000;
    for (int i = 1; i <= 12; ++i) {
        auto* preset = make_node<ColorPreset>();
        preset->name = "Global Color Preset " + std::to_string(i);
        // The references run from 900001 to 900012, or from 10001 to 10012 on older servers.
        preset->reference = std::to_string(base + i);
        m_scene->colorPresets().push_back(preset);
        scene_update_component_reference(preset->reference, preset);
    }
}

void SceneGraph::read_component_records() {
    const JsonArray& records = *(*m_jsonRoot)["Components"].asArray();
    m_jsonComponents.reserve(m_jsonComponents.size() + records.size());
    m_scene->components.reserve(m_scene->components.size() + records.size());
    // Most records carry an icon or a few.
    if (m_keepParsedIcons) m_parsedIcons.reserve(m_parsedIcons.size() + records.size());
    for (const auto& entry : records) {
        auto record = entry.asObject();
        std::optional<std::string> uid;
        if (record && record->contains("UId")) uid = (*record)["UId"].TextForm();
        // A record without a usable UId cannot be referred to, so it is logged and skipped and the
        // rest of the project still loads. "None" counts as missing in any letter case.
        if (!record || !uid || uid->empty() || platform::ToLowerInvariant(*uid) == "none") {
            Console::WriteLine("NONE!!!!!!!!!!!!!!!!");
            continue;
        }
        // The first record with a UId stays and later ones are only logged, whereas
        // AddComponentRecord replaces.
        if (!m_jsonComponents.add(*uid, record)) Console::WriteLine("duplicate " + platform::EscapeLogText(*uid));
    }
}

// Appends to the icons the node already has.
void SceneGraph::parse_icons_of(Base* node, const JsonObject& record) {
    const JsonArray& icons = sj::ArrayAt(record, "icons");
    node->icons.reserve(node->icons.size() + icons.size());
    for (const auto& entry : icons) node->icons.push_back(parse_icon(sj::ObjectIn(entry), node));
}

// Works in two passes. The first makes the nodes and notes each one's parent; the second attaches
// them, since a parent's record may come after its child's.
void SceneGraph::parse_project_components() {
    OrderedMap<std::string, Base*> projectComponents;
    std::vector<std::pair<std::string, std::string>> parents;
    projectComponents.reserve(m_jsonComponents.size());
    parents.reserve(m_jsonComponents.size());
    // Takes the name, the reference and the icons of a node made here.
    auto fill = [&](Base* node, const JsonObject& record) {
        node->name = sj::Text(record, "name");
        node->reference = sj::Text(record, "UId");
        parse_icons_of(node, record);
    };
    // Reads a JSON array held as text: [{"UId":"12"},{"x":1}] gives just "12". Text that gives no
    // array yields an empty list.
    auto uidList = [](const std::string& text) {
        std::vector<std::string> uids;
        if (auto array = kplJson::ParseAsArray(text)) {
            for (const auto& item : *array) {
                auto object = item.asObject();
                if (object && object->contains("UId")) uids.push_back(sj::Text(*object, "UId"));
            }
        }
        return uids;
    };

    for (const auto& [uid, recordPtr] : m_jsonComponents) {
        const JsonObject& record = *recordPtr;
        // A record without "type" is a component of no known kind.
        const std::string type = sj::OptText(record, "type").value_or("");
        if (type == "label" || type == "wait") continue;
        if (type == "sunrisesunset") {
            m_scene->isSunriseSunsetPresent = true;
        } else if (type == "shell" || type == "logicdatatunnel") {
            // Both nodes already belong to the scene, so the record only fills them in.
            Base* node = type == "shell" ? static_cast<Base*>(m_scene->shell) : m_scene->logicDataTunnel;
            fill(node, record);
            scene_update_component_reference(node->reference, node);
        } else if (type == "weektimer") {
            auto* timer = make_node<WeekTimer>();
            timer->name = sj::Text(record, "name");
            timer->reference = sj::Text(record, "UId");
            if (auto text = sj::OptText(record, "gui/default")) timer->isDefault = sj::ToBool(*text, "gui/default");
            parse_icons_of(timer, record);
            // Not registered yet: wire_week_timers does that once it knows which calendar the
            // timer belongs to.
            m_parseWeekTimers.set(timer->reference, timer);
        } else if (type == "weektimercalendar") {
            auto* calendar = make_node<WeekTimerCalendar>();
            fill(calendar, record);
            if (auto text = sj::OptText(record, "gui/weeks")) calendar->weeks = uidList(*text);
            if (auto text = sj::OptText(record, "gui/componentstocontrol"))
                calendar->componentsToControl = uidList(*text);
            m_parseCalendars.set(calendar->reference, calendar);
        } else if (type == "ibeacon") {
            auto* beacon = make_node<IBeacon>();
            fill(beacon, record);
            if (auto text = sj::OptText(record, "gui/uuid")) beacon->set_UUID(*text);
            if (auto text = sj::OptText(record, "gui/major")) beacon->set_Major(*text);
            if (auto text = sj::OptText(record, "gui/minor")) beacon->set_Minor(*text);
            if (auto text = sj::OptText(record, "gui/users")) {
                if (auto array = kplJson::ParseAsArray(*text)) {
                    std::vector<std::string> users;
                    for (const auto& item : *array) users.push_back(item.TextForm().value_or(""));
                    beacon->set_Users(std::move(users));
                }
            }
            // The switch's own record may not have been reached yet, so it is looked up in the
            // document and a node is made from it here. The search ends at the first record with
            // that UId, and the beacon gets a null status if its node is not a Switch.
            if (auto status = sj::OptText(record, "gui/status"); status && !status->empty()) {
                Switch* statusSwitch = nullptr;
                for (const auto& entry : *(*m_jsonRoot)["Components"].asArray()) {
                    auto candidate = entry.asObject();
                    if (!candidate || !candidate->contains("UId")) continue;
                    if ((*candidate)["UId"].TextForm() != *status) continue;
                    Base* node =
                        parse_scene_component(*status, sj::OptText(*candidate, "type").value_or(""), *candidate);
                    statusSwitch = dynamic_cast<Switch*>(node);
                    if (statusSwitch) scene_update_component_reference(*status, statusSwitch);
                    break;
                }
                beacon->set_Status(statusSwitch);
            }
            if (auto text = sj::OptText(record, "gui/statuslevel")) {
                // Text that is not a number leaves the level as the beacon had it.
                if (auto level = sj::TryFloat(*text)) beacon->set_StatusLevel(*level);
            }
            m_scene->iBeacons.push_back(beacon);
        } else {
            if (uid == "tav-extra") continue;
            Base* node = parse_scene_component(uid, type, record);
            // The record lacked a key its kind requires, which parse_component has already logged.
            if (!node) continue;
            if (!projectComponents.add(node->reference, node)) Fail("Duplicate project component " + node->reference);
            if (record.contains("parentUId")) {
                parents.emplace_back(node->reference, sj::Text(record, "parentUId"));
            } else {
                attach_child(m_scene->componentsFolder, node);
                // The empty text finds no parent in the second pass, so the node stays in the
                // components folder.
                parents.emplace_back(node->reference, std::string());
            }
        }
    }

    for (const auto& [reference, parentUId] : parents) {
        Base** parent = projectComponents.find(parentUId);
        // An unknown parent is no error; the node simply is not attached here.
        if (!parent) continue;
        // Every reference in `parents` was entered in projectComponents just before it was noted,
        // so the inner lookup is never null. A chain of parents that closes on itself is refused
        // by attach_child.
        attach_child(*parent, *projectComponents.find(reference));
    }
    // Pictures and sounds named so far are dropped: only those the interface names
    // from here on are loaded.
    m_scene->images.clear();
    m_scene->audios.clear();
}

void SceneGraph::link_gui_components() {
    // A copy, because loading a missing component below can file further links, and a growing
    // table would invalidate the loop's iterators.
    const auto links = m_gui_linked_components.entries();
    for (const auto& [node, references] : links) {
        for (const auto& reference : references) {
            Base* linked = m_scene->GetComponentByReference(reference);
            if (!linked) {
                Console::WriteLine("Gui Linked Component, " + platform::EscapeLogText(reference) +
                                   " not found load it as global component.");
                linked = parse_global_component_without_duplicates(reference);
            }
            // `linked` may still be null here, when the component could not be loaded either.
            node->SetLinkWith(linked);
        }
    }
}

// Gives each calendar with a week list the timers it names, then hands the timers nobody named to
// the first calendar without a list. With timers 1, 2 and 3, calendar A listing 1 and 2, and B
// listing none, A gets 1 and 2 and B gets 3.
void SceneGraph::wire_week_timers() {
    std::vector<std::string> doneCalendars;
    std::unordered_set<std::string> claimed;
    auto setCalendarCollections = [&](const std::string& calendarReference, const SceneWeekTimerCollection& timers) {
        if (const auto* list = m_scene->components.find(calendarReference)) {
            // Copied so that the loop does not depend on the table staying unchanged during the
            // calls.
            const auto nodes = *list;
            for (Base* node : nodes) {
                if (auto* calendar = dynamic_cast<WeekTimerCalendar*>(node)) calendar->SetWeekTimerCollection(timers);
            }
        }
    };
    auto addTimer = [&](SceneWeekTimerCollection& collection, WeekTimer* timer) {
        // Collections number their timers, so a timer whose reference is not an unsigned number is
        // left out of the collection but still registered in the scene.
        if (auto tid = sj::TryUInt32(timer->reference)) collection.AddTimerWeek(timer->name, *tid, timer->isDefault);
        scene_update_component_reference(timer->reference, timer);
        // This table spans all calendars, so a timer added a second time is noticed here and ends
        // the parse.
        if (!m_scene->weekTimers.add(timer->reference, timer))
            Fail("The week timer " + timer->reference + " belongs to two calendars");
    };

    for (const auto& [calendarReference, calendar] : m_parseCalendars) {
        if (calendar->weeks.empty()) continue;
        SceneWeekTimerCollection collection;
        // Must come before setCalendarCollections, which finds the calendar through this
        // registration.
        scene_update_component_reference(calendar->reference, calendar);
        for (const auto& uid : calendar->weeks) {
            WeekTimer** timer = m_parseWeekTimers.find(uid);
            if (!timer) continue;
            addTimer(collection, *timer);
            // Only marked, not erased: the timer must still be found if another calendar names it,
            // or addTimer could not notice the double claim.
            claimed.insert(uid);
        }
        for (const auto& uid : calendar->componentsToControl) {
            if (const auto* list = m_scene->components.find(uid)) {
                const auto nodes = *list;
                for (Base* node : nodes) node->SetTimers(&collection);
            }
        }
        // Called after the timers are in, so the calendar receives the filled collection.
        setCalendarCollections(calendar->reference, collection);
        doneCalendars.push_back(calendarReference);
    }
    // Erased after the loop, since removing entries during it would invalidate the iteration.
    m_parseCalendars.erase_keys(doneCalendars);
    m_parseWeekTimers.erase_keys(claimed);

    if (m_parseCalendars.empty()) return; // unclaimed week timers are dropped
    // What is left are the calendars without weeks; the first in project order becomes the default
    // one and works on the scene's own timer collection.
    WeekTimerCalendar* defaultCalendar = m_parseCalendars.entries().front().second;
    if (!m_scene->weekTimersCalendars.contains(defaultCalendar->reference))
        m_scene->weekTimersCalendars.set(defaultCalendar->reference, {});
    scene_update_component_reference(defaultCalendar->reference, defaultCalendar);
    for (const auto& [reference, timer] : m_parseWeekTimers) addTimer(m_scene->timers, timer);
    setCalendarCollections(defaultCalendar->reference, m_scene->timers);
}

// Goes through the tables in the order the ids were first added; the first row that fails to load
// stops it, and the entries after that stay without data.
void SceneGraph::load_resources(kpl::Storage::Data::Ruvo::Reader& reader) {
    for (auto& [id, image] : m_scene->images) {
        if (image) load_images_from_db(*image, reader);
    }
    for (auto& [id, audio] : m_scene->audios) {
        if (audio) load_audios_from_db(*audio, reader);
    }
}

} // namespace kpl::Ruvo
