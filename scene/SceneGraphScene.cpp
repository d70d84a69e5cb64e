/*
 * Builds the scene's fixed nodes, resets the scene, and finds nodes by reference, tag, GUI id or
 * full name. A frame's parameter id becomes decimal text and selects a list in components, the
 * same table that the reference lookups read. Ownership is separate: nodes live in m_ownedNodes,
 * while the lookup tables hold plain pointers. ReleaseOwned therefore changes ownership only, and
 * its caller must deal with table entries that still point to the node.
 */
#include "scene/SceneGraphScene.h"

#include "core/Console.h"
#include "core/Utility.h"
#include "core/kplJson.h"
#include "core/storage/LocalUI.h"
#include "scene/SceneGraphKinds.h"
#include "scene/SceneJson.h"

#include <unordered_set>

namespace kpl::Ruvo {

using Scene = SceneGraph::Scene;
using Base = SceneGraph::Base;

namespace {
constexpr const char* kBroadcastMessageParameter = "1010022";
}

Scene::Scene() : Base(nullptr) {
    // The base is built without a scene, then the scene becomes its own scene, before the fixed
    // nodes are created with it.
    set_scene(this);
    shell = Adopt(std::make_unique<Shell>(this));
    logicDataTunnel = Adopt(std::make_unique<LogicDataTunnel>(this));
    logoutIcon = Adopt(std::make_unique<MainBar>(this));
    homeIcon = Adopt(std::make_unique<MainBar>(this));
    systemBroadcastMessage = Adopt(std::make_unique<BroadcastMessage>(this));
    componentsFolder = Adopt(std::make_unique<Base>(this));
    componentsFolder->name = "My components";
}

Scene::~Scene() = default;

void Scene::Init() {
    user = User{};
    isGuiMapStyle = false;
    isArabic = false;
    locale = "en-US";
    // The fixed nodes are reset in place, not replaced, so pointers to them stay valid across
    // Init.
    shell->Init();
    logicDataTunnel->Init();
    description.clear();
    canvas.Init();
    mainBarWidth = 0;
    mainBarFontSize = 18;
    isMainBarFlipped = false;
    tabBarHeight = 0;
    isTabBarFlipped = false;
    isBlurred = false;
    defaultLocaltion.Init();
    barsColors.Init();
    logoutIcon->Init();
    homeIcon->Init();
    systemBroadcastMessage->Init();
    timers.DeleteAllTimersWeek();
    weekTimers.clear();
    weekTimersCalendars.clear();
    m_colorPresets.clear();
    m_audioComponents.clear();
    images.clear();
    audios.clear();
    logicComponents.clear();
    // The table holds plain pointers, so clearing it destroys no node.
    components.clear();
    (void)componentsFolder->RemoveAllChildren();
    componentsTags.clear();
    sceneBackgroundColor.Init();
    sceneBackgroundImageLetterBox = false;
    sceneBackgroundImage.reset();
    m_sceneRecorder.Clear();
}

void Scene::SetValue(const IFrame& frame) {
    // Parameter 42 is looked up as "42"; a frame nobody registered for is ignored.
    const std::string key = std::to_string(frame.parameterID());
    const NodeList* list = components.find(key);
    if (!list) return;
    // A node may register further nodes while it takes the frame: walk a snapshot.
    const NodeList nodes = *list;
    for (Base* node : nodes) {
        if (node) node->SetValue(frame);
    }
}

Scene::NodeList* Scene::GetComponentsByReference(const std::string& ref) { return components.find(ref); }

Base* Scene::GetComponentByReference(const std::string& ref) {
    const NodeList* list = components.find(ref);
    if (!list || list->empty()) return nullptr;
    Base* remembered = nullptr;
    for (Base* node : *list) {
        // A node can be listed under a key other than its reference, so the reference is checked
        // again. The first match with icons wins; without one, the last match is returned.
        if (!node || node->reference != ref) continue;
        remembered = node;
        if (!node->icons.empty()) return node;
    }
    return remembered;
}

Base* Scene::GetComponentByGuiUUID(const std::string& uuid) {
    for (const auto& [key, list] : components) {
        for (Base* node : list) {
            if (node && node->guiUUID == uuid) return node;
        }
    }
    return nullptr;
}

Scene::NodeList Scene::GetNodesByTags(const std::vector<std::string>& aTags) {
    NodeList result;
    // A node that carries several of the requested tags is returned once, at the place of the
    // first tag that finds it.
    std::unordered_set<const Base*> seen;
    for (const auto& tag : aTags) {
        const NodeList* list = componentsTags.find(tag);
        if (!list) continue;
        for (Base* node : *list) {
            if (node && seen.insert(node).second) result.push_back(node);
        }
    }
    return result;
}

std::vector<std::uint32_t> Scene::GetComponentsUIDs() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [key, list] : components) {
        if (key == kBroadcastMessageParameter) continue;
        // Keys that do not read as an unsigned number, such as textual references, are left out.
        if (auto id = scenejson::TryUInt32(key)) ids.push_back(*id);
    }
    return ids;
}

void Scene::add_fullname_reference(Base* node) {
    if (!node) return;
    // The name is taken at this moment, so a node renamed later is still found under the old one.
    // A second node with the same full name replaces the first.
    m_fullnameToNode[node->GetFullName()] = node;
}

void Scene::add_fullname_references(const std::vector<Base*>& nodes) {
    m_fullnameToNode.reserve(m_fullnameToNode.size() + nodes.size());
    for (Base* node : nodes) add_fullname_reference(node);
}

Base* Scene::GetNodeByFullName(const std::string& fullname) const {
    auto it = m_fullnameToNode.find(fullname);
    return it == m_fullnameToNode.end() ? nullptr : it->second;
}

void Scene::LoadLocalUI() {
    try {
        auto rows = kpl::Storage::Data::LocalUI::LoadAllUI();
        if (!rows) return;
        for (const auto& row : *rows) {
            Base** node = editedUIComponents.find(row.GUI_UUID());
            if (!node || !*node || row.JSON_UI().empty()) continue;
            auto json = kplJson::Parse(row.JSON_UI());
            if (!json || !json->contains("name")) continue;
            auto text = (*json)["name"].TextForm();
            if (!text) continue;
            std::string newName;
            try {
                // Decoded into a temporary, so text that fails to decode leaves the node's name as
                // it was.
                newName = Utility::Base64Decode(*text);
            } catch (const std::exception&) {
                continue; // not Base64: passed over without a log line
            }
            (*node)->name = std::move(newName);
        }
    } catch (const std::exception& e) {
        // An exception from loading or parsing ends the whole pass; names already applied stay.
        Console::WriteLine(e);
    }
}

std::unique_ptr<Base> Scene::ReleaseOwned(Base* node) {
    if (!Owns(node)) return nullptr;
    const std::size_t at = node->m_adoptedAt;
    std::unique_ptr<Base> owned = std::move(m_ownedNodes[at]);
    // The last node fills the gap, which avoids shifting the rest but changes their order.
    // Releasing slot 0 of three moves the node from slot 2 to slot 0 and updates its m_adoptedAt.
    // When the released node is itself last, its slot is already empty and must not be
    // dereferenced.
    if (at + 1 != m_ownedNodes.size()) {
        m_ownedNodes[at] = std::move(m_ownedNodes.back());
        m_ownedNodes[at]->m_adoptedAt = at;
    }
    m_ownedNodes.pop_back();
    return owned;
}

} // namespace kpl::Ruvo
