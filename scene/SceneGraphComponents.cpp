// Component parsing of kpl::Ruvo::SceneGraph: the dispatch by "type", the common keys,
// the ways the parse makes nodes (project, global and placed components), icons, and
// the parameter-list form of a scene.
#include "scene/SceneGraph.h"

#include "core/Console.h"
#include "core/Utility.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace kpl::Ruvo {

using Base = SceneGraph::Base;
namespace sj = scenejson;

namespace {

using Factory = std::unique_ptr<Base> (*)(SceneGraph::Scene*);

// Gives every kind a function of the same signature, so the table can hold plain function
// pointers. The node comes back without Init, which parse_component runs.
template <class T>
std::unique_ptr<Base> Create(SceneGraph::Scene* scene) {
    return std::make_unique<T>(scene);
}

// Built on the first call and kept for the whole run. The keys are views of string literals, so
// they stay valid, and a lookup needs no string copy. Matching is case-sensitive, and a kind
// without an entry here ends up as Unknown unless create_node handles it beforehand.
const std::unordered_map<std::string_view, Factory>& DispatchTable() {
    using G = SceneGraph;
    static const std::unordered_map<std::string_view, Factory> table = {
        {"switch", &Create<G::Switch>},
        {"pulse", &Create<G::Pulse>},
        {"lock", &Create<G::Lock>},
        {"shutter", &Create<G::Shutter>},
        {"slider", &Create<G::Slider>},
        {"combo", &Create<G::Combo>},
        {"seeker", &Create<G::Seeker>},
        {"tuner", &Create<G::Tuner>},
        {"thermostat", &Create<G::Thermostat>},
        {"timed-thermostat", &Create<G::TimedThermostat>},
        {"w-thermostat", &Create<G::WidgetThermostat>},
        {"clima", &Create<G::Clima>},
        {"rgb-light", &Create<G::RGBLight>},
        {"dimmer", &Create<G::Dimmer>},
        {"huelight", &Create<G::HUELight>},
        {"huegroup", &Create<G::HUEGroup>},
        {"image", &Create<G::Image>},
        {"label", &Create<G::Label>},
        {"info-color", &Create<G::InfoColor>},
        {"info-text", &Create<G::InfoText>},
        {"chart", &Create<G::Chart>},
        {"bargraph", &Create<G::BarGraph>},
        {"time", &Create<G::Time>},
        {"powermeter", &Create<G::PowerMeter>},
        {"eventlist", &Create<G::EventList>},
        {"browser", &Create<G::Browser>},
        {"ipcamera", &Create<G::IPCamera>},
        {"web", &Create<G::Web>},
        {"dynamic", &Create<G::Dynamic>},
        {"ipcameraimage", &Create<G::IPCameraImage>},
        {"dynamicwebpage", &Create<G::DynamicWebPage>},
        {"custom_widget", &Create<G::CustomWidget>},
        {"audio", &Create<G::Audio>},
        {"datepicker", &Create<G::DatePicker>},
        {"time_interval", &Create<G::TimeInterval>},
        {"access_control_checkin", &Create<G::CheckIn>},
        {"textentry", &Create<G::TextEntry>},
        {"seat", &Create<G::Seat>},
        {"irrigation", &Create<G::Irrigation>},
        {"access_control_zone", &Create<G::AccessControlZone>},
        {"access_control_gate", &Create<G::AccessControlGate>},
        {"access_control_reader", &Create<G::AccessControlReader>},
        {"pinpad", &Create<G::PinPad>},
        {"group", &Create<G::Group>},
        {"listview", &Create<G::ListView>},
        {"goto", &Create<G::GoTo>},
        {"form", &Create<G::Form>},
        {"favorites", &Create<G::Favorites>},
        {"maptemplate", &Create<G::MapTemplate>},
        {"remoteScenario", &Create<G::RemoteScenario>},
        {"scenario", &Create<G::Scenario>},
        {"weektimer", &Create<G::WeekTimer>},
        {"weektimercalendar", &Create<G::WeekTimerCalendar>},
        {"timereditor", &Create<G::TimerEditor>},
        {"remotecontrol", &Create<G::RemoteControl>},
        {"keypad", &Create<G::KeyPad>},
        {"navigationpad", &Create<G::NavigationPad>},
        {"multimediadevice", &Create<G::MultimediaDevice>},
        {"mediacontroller", &Create<G::MediaController>},
    };
    return table;
}

// Stands in for an absent record, so the readers of keys can work on a reference without testing
// for null; each key then simply counts as absent.
const JsonObject& EmptyRecord() {
    static const JsonObject empty;
    return empty;
}

} // namespace

// Always gives a node, in the worst case an Unknown one, so an unfamiliar type keeps its place in
// the scene. The types "info" and "widget" depend on the record and are decided before the table
// is consulted.
std::unique_ptr<Base> SceneGraph::create_node(const std::string& typeText, const JsonObject* record) {
    // A type such as "chart_pie" is looked up as "chart", so the chart variants share one table
    // entry. The view points into typeText or a literal, and both outlast its use here.
    const std::string_view type =
        std::string_view(typeText).starts_with("chart_") ? std::string_view("chart") : std::string_view(typeText);
    const JsonObject& keys = record ? *record : EmptyRecord();
    if (type == "info") {
        // An info component whose gateway is "tav-gui", in any letter case, becomes a Label;
        // without that key, or with another gateway, it becomes an Info.
        if (platform::EqualsOrdinalIgnoreCase(sj::Text(keys, "gateway"), "tav-gui"))
            return std::make_unique<Label>(m_scene);
        return std::make_unique<Info>(m_scene);
    }
    if (type == "widget") {
        if (sj::Text(keys, "widget/type") == "dimmer") return std::make_unique<WidgetDimmer>(m_scene);
        return std::make_unique<Unknown>(m_scene);
    }
    const auto& table = DispatchTable();
    if (auto it = table.find(type); it != table.end()) return it->second(m_scene);
    return std::make_unique<Unknown>(m_scene);
}

// The common path for making a node from a record: create, Init, hand over to the scene, then read
// the kind's own keys. Init must precede the keys, or it would wipe what they set. When the keys
// fail the caller gets null, although the scene goes on owning the node.
Base* SceneGraph::parse_component(const std::string& type, const JsonObject* jsonRefComponet) {
    try {
        std::unique_ptr<Base> made = create_node(type, jsonRefComponet);
        made->Init();
        // The scene owns the node from here on, also when its keys fail: a kind may
        // already have registered it or its parts.
        Base* node = m_scene->Adopt(std::move(made));
        node->ParseComponentKeys(*this, jsonRefComponet ? *jsonRefComponet : EmptyRecord());
        if (jsonRefComponet && jsonRefComponet->contains("usertitle"))
            node->usertitle = sj::Text(*jsonRefComponet, "usertitle");
        return node;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        return nullptr;
    }
}

// Reads a component that is described in place, taking its reference from "UId". A fault after the
// node was made is logged and the node is still returned with the fields set so far, so null means
// that no node came out of parse_component.
Base* SceneGraph::parse_scene_component(const std::string&, const std::string& type,
                                        const JsonObject& jsonSceneComponent) {
    Base* node = nullptr;
    try {
        node = parse_component(type, &jsonSceneComponent);
        if (!node) return nullptr;
        node->reference = sj::Text(jsonSceneComponent, "UId");
        node->name = sj::Text(jsonSceneComponent, "name");
        // Overrides the Icon style that Init gave the node.
        node->eGfxStyle = EGfxStyle::Row;
        if (jsonSceneComponent.contains("icons")) parse_icons_of(node, jsonSceneComponent);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return node;
}

namespace {

struct GlobalKeys {
    // Borrowed from the components map, so it may be used only while that map holds the record.
    const JsonObject* record = nullptr;
    std::string type;
    bool withoutCache = false;
    std::optional<std::vector<std::string>> tags;
};

// Bounds the recursion that references to other components cause. A chain of 63 entries still
// takes one more; at 64 the next reference is refused.
constexpr std::size_t kMaxNestedReferences = 64;

// Marks a reference as being parsed for the lifetime of the guard. `ok` is false (and
// a line is logged) when the reference is already in the chain or the chain is too deep.
class ReferenceInParse {
public:
    // The chain works as a stack of the references now being parsed. If "7" refers to "9" and "9"
    // refers to "7" again, the chain holds 7 and 9, the second 7 is found, and the recursion ends
    // there.
    ReferenceInParse(std::vector<std::string>& chain, const std::string& reference) : m_chain(chain) {
        if (std::find(chain.begin(), chain.end(), reference) != chain.end()) {
            Console::WriteLine("Component " + platform::EscapeLogText(reference) +
                               " refers back to itself; the reference is ignored");
            return;
        }
        if (chain.size() >= kMaxNestedReferences) {
            Console::WriteLine("Component " + platform::EscapeLogText(reference) +
                               " is nested too deep; the reference is ignored");
            return;
        }
        chain.push_back(reference);
        ok = true;
    }
    // Runs on an early return and on an exception too. Guards are nested like the calls, so the
    // last entry is this guard's own, and a refused guard added nothing that it could remove.
    ~ReferenceInParse() {
        if (ok) m_chain.pop_back();
    }
    // A copy would remove a second entry from the chain when it is destroyed, which would belong
    // to an outer reference.
    ReferenceInParse(const ReferenceInParse&) = delete;
    ReferenceInParse& operator=(const ReferenceInParse&) = delete;
    bool ok = false;

private:
    std::vector<std::string>& m_chain;
};

// A reference without a record yields a null record and an empty type, from which create_node
// makes an Unknown node. Absent or empty tags leave the list unset, as opposed to set but empty.
GlobalKeys ReadGlobalKeys(const OrderedMap<std::string, JsonObjectPtr>& components, const std::string& reference) {
    GlobalKeys keys;
    if (const JsonObjectPtr* found = components.find(reference)) {
        keys.record = found->get();
        keys.type = sj::Text(*keys.record, "type");
        if (keys.record->contains("cache")) keys.withoutCache = sj::Bool(*keys.record, "cache");
        if (auto tags = sj::OptText(*keys.record, "tags"); tags && !tags->empty())
            keys.tags = SceneGraph::ParseTags(*tags);
    }
    return keys;
}

} // namespace

// Makes a new node for each link to the component and appends it to the list for that reference,
// so one component can appear in several places. Its counterpart without duplicates hands out the
// first of that list instead.
Base* SceneGraph::parse_global_component(const std::string& reference) {
    Base* node = nullptr;
    if (m_linkedCopies >= m_maxLinkedCopies) {
        // Logs just once: with a limit of 100, the first refused link finds the counter at 100,
        // logs and moves it to 101, so later refusals no longer match and stay quiet.
        if (m_linkedCopies++ == m_maxLinkedCopies)
            Console::WriteLine("The project links more than " + std::to_string(m_maxLinkedCopies) +
                               " copies of components; the links from " + platform::EscapeLogText(reference) +
                               " on are ignored");
        return nullptr;
    }
    ReferenceInParse guard(m_referencesInParse, reference);
    if (!guard.ok) return nullptr;
    // Counted only after the guard has accepted the reference, so refused ones use up nothing, and
    // before parsing, so links nested inside this component count against the same limit.
    ++m_linkedCopies;
    try {
        const GlobalKeys keys = ReadGlobalKeys(m_jsonComponents, reference);
        node = parse_component(keys.type, keys.record);
        if (!node) return nullptr;
        node->tags = keys.tags;
        node->reference = reference;
        node->withoutCache = keys.withoutCache;
        // Without a record the node keeps the empty name and icon list from Init, but it is still
        // registered under its reference below.
        if (keys.record) {
            parse_icons_of(node, *keys.record);
            node->name = sj::Text(*keys.record, "name");
        }
        scene_update_component_reference(reference, node);
        m_linkedComponents[reference].push_back(node);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return node;
}

Base* SceneGraph::parse_global_component_without_duplicates(const std::string& reference) {
    // The list may also have been filled by parse_global_component; whichever node came first is
    // the one shared. This comes before the guard, so a component already entered is returned even
    // while others are being parsed.
    if (const auto* list = m_linkedComponents.find(reference); list && !list->empty()) return list->front();
    Base* node = nullptr;
    ReferenceInParse guard(m_referencesInParse, reference);
    if (!guard.ok) return nullptr;
    try {
        const GlobalKeys keys = ReadGlobalKeys(m_jsonComponents, reference);
        node = parse_component(keys.type, keys.record);
        if (!node) return nullptr;
        node->tags = keys.tags;
        node->reference = reference;
        node->withoutCache = keys.withoutCache;
        // Caught just below: the fault is logged and the node is returned with its reference, but
        // it is not entered in m_linkedComponents. A later call for the same reference therefore
        // parses again.
        if (!keys.record) throw kplException(EError::Failed, "No component " + reference + " found");
        parse_icons_of(node, *keys.record);
        node->name = sj::Text(*keys.record, "name");
        scene_update_component_reference(reference, node);
        m_linkedComponents.set(reference, {node});
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return node;
}

namespace {

// The keys of an icon record (null: absent).
struct IconKeys {
    const JsonValue* position = nullptr;
    const JsonValue* color = nullptr;
    const JsonValue* size = nullptr;
    const JsonValue* setSize = nullptr;
    const JsonValue* scaleFactor = nullptr;
    const JsonValue* enableColors = nullptr;
    const JsonValue* status = nullptr;
    const JsonValue* srcId = nullptr;
};

// Sorts by key length first, so a member is compared with two names at most. A new key has to go
// under the case of its own length, as "color" and "srcId" share 5. Other keys are passed over.
// The pointers lead into the record and are valid only as long as it is.
IconKeys FindIconKeys(const JsonObject& record) {
    IconKeys keys;
    for (const auto& [key, value] : record) {
        const JsonValue** slot = nullptr;
        switch (key.size()) {
        case 4: slot = key == "size" ? &keys.size : nullptr; break;
        case 5: slot = key == "color" ? &keys.color : key == "srcId" ? &keys.srcId : nullptr; break;
        case 6: slot = key == "status" ? &keys.status : nullptr; break;
        case 7: slot = key == "setSize" ? &keys.setSize : nullptr; break;
        case 8: slot = key == "position" ? &keys.position : nullptr; break;
        case 11: slot = key == "scaleFactor" ? &keys.scaleFactor : nullptr; break;
        case 12: slot = key == "enableColors" ? &keys.enableColors : nullptr; break;
        default: break;
        }
        if (slot) *slot = &value;
    }
    return keys;
}

} // namespace

// Faults do not leave this method: they are logged and the icon is returned with the fields read
// up to that point. Callers therefore get an icon every time, possibly an incomplete one.
SceneGraph::Icon SceneGraph::parse_icon(const JsonObject* jsonIcon, Base* node) {
    // Parsed icons are looked up by the address of their record, not by its content, which works
    // only while the records stay where they are. A node that shares a record thus gets a copy
    // without the keys being read again.
    if (jsonIcon && m_keepParsedIcons) {
        if (const Icon* parsed = m_parsedIcons.find(jsonIcon)) {
            Icon icon = *parsed;
            // The sheet is named again: the pictures named so far may have been dropped.
            const auto* sheet = m_mapIconsPans.find(icon.srcId);
            if (sheet && !(*sheet)->id.empty() && !m_scene->images.contains((*sheet)->id))
                scene_add_reference_image(node, (*sheet)->id, *sheet);
            return icon;
        }
    }
    Icon icon;
    try {
        if (!jsonIcon) throw kplException(EError::Failed, "Invalid icon record");
        // The record's keys found in one walk over its members (an object holds a key once).
        const IconKeys keys = FindIconKeys(*jsonIcon);
        // Used for the four parts an icon has to have: position, color, size and setSize. The
        // optional keys further down are tested for null and have defaults.
        auto object = [](const JsonValue* found, std::string_view key) -> const JsonObject& {
            return sj::ObjectOf(sj::Require(found, key), key);
        };
        const JsonObject& position = object(keys.position, "position");
        icon.position.x = sj::Int32(position, "x");
        icon.position.y = sj::Int32(position, "y");
        const JsonObject& color = object(keys.color, "color");
        icon.color.r = sj::Byte(color, "R");
        icon.color.g = sj::Byte(color, "G");
        icon.color.b = sj::Byte(color, "B");
        // The record's alpha is not read; the colour is always fully opaque.
        icon.color.a = 255;
        const JsonObject& size = object(keys.size, "size");
        icon.size.w = sj::Int32(size, "w");
        icon.size.h = sj::Int32(size, "h");
        const JsonObject& setSize = object(keys.setSize, "setSize");
        icon.canvasSize.w = sj::Int32(setSize, "w");
        icon.canvasSize.h = sj::Int32(setSize, "h");
        icon.scaleFactor = keys.scaleFactor ? sj::FloatOf(*keys.scaleFactor, "scaleFactor") : 1.0f;
        icon.enableColors = keys.enableColors ? sj::BoolOf(*keys.enableColors, "enableColors") : false;
        // A status given as a quoted number such as "3" has no integer form and is read through
        // its text. An empty text leaves the status that Icon starts with.
        if (const JsonValue* status = keys.status) {
            const std::int64_t* number = status->asInt();
            if (number && *number <= std::numeric_limits<std::int32_t>::max())
                icon.status = static_cast<std::int32_t>(*number);
            else if (const std::string text = sj::TextOf(*status, "status"); !text.empty())
                icon.status = sj::ToInt32(text, "status");
        }
        icon.srcId = sj::TextOf(sj::Require(keys.srcId, "srcId"), "srcId");
        // Has to follow the reading of the geometry above and come before the icon is kept, so
        // that copies taken from m_parsedIcons already carry its result.
        icon.ComputeTextureTransform();
        const auto* sheet = m_mapIconsPans.find(icon.srcId);
        // By now the geometry and srcId are filled in, so an icon with an unknown sheet is
        // returned with them, but it is not kept for reuse.
        if (!sheet) throw kplException(EError::Failed, "No " + icon.srcId + " found in m_mapIconsPans");
        // The picture is named to the scene only if it has an id and is not listed yet, so many
        // icons on one sheet lead to one entry.
        if (!(*sheet)->id.empty() && !m_scene->images.contains((*sheet)->id))
            scene_add_reference_image(node, (*sheet)->id, *sheet);
        // Only an icon read without fault is kept (a faulty one is read, and reported, again).
        if (m_keepParsedIcons) m_parsedIcons.add(jsonIcon, icon);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return icon;
}

// Cuts up to the two dots but keeps the slash: "../img/a.png" becomes "/img/a.png", and
// "x/../img/a.png" gives the same. Only the first "../" counts, and text without one is returned
// unchanged.
std::string SceneGraph::parse_resource_id(const std::string& resource) {
    if (resource.empty()) return resource;
    const auto at = resource.find("../");
    if (at == std::string::npos) return resource;
    return resource.substr(at + 2);
}

// ---- the parameter-list form ----

SceneGraph::ParseResult SceneGraph::ParseFromJson(const std::string& strJsonProject, const std::string&) {
    // Builds a whole scene from a text in which components are nested through "children" and
    // described by lists of name and value. The result reports only faults met at this level;
    // those inside a component are logged where they occur and leave it a success.
    ParseResult result;
    try {
        m_serverV0 = m_serverV1 = m_serverV2 = 0;
        m_serverPatch.clear();
        // Comes before the parsing, so its effect stands even when the new text turns out to have
        // no usable root or scene.
        Destroy();
        m_jsonRoot = kplJson::ParseDocument(strJsonProject);
        if (!m_jsonRoot) throw kplException(EError::Failed, "No root node found");
        auto sceneObject = (*m_jsonRoot)["scene"].asObject();
        if (!sceneObject) throw kplException(EError::Failed, "No scene node found");
        if (sceneObject->contains("parameters")) {
            for (const auto& entry : *sj::Array(*sceneObject, "parameters")) {
                auto parameter = entry.asObject();
                if (!parameter) continue;
                const std::string name = sj::Text(*parameter, "name");
                // Parameter names match in any letter case. For tavStyle, the value "map" turns
                // the map style on and any other value turns it off; unknown names are ignored.
                if (platform::EqualsOrdinalIgnoreCase(name, "tavStyle"))
                    m_scene->isGuiMapStyle = platform::EqualsOrdinalIgnoreCase(sj::Text(*parameter, "value"), "map");
                else if (platform::EqualsOrdinalIgnoreCase(name, "tavUser"))
                    m_scene->name = sj::Text(*parameter, "value");
            }
        }
        if (sceneObject->contains("children")) {
            for (const auto& child : *sj::Array(*sceneObject, "children")) {
                auto childObject = child.asObject();
                // A child that is no object arrives as null and is skipped. The local pointer
                // keeps the record alive while its subtree is parsed.
                parse_component_recursive(m_scene, childObject.get());
            }
        }
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        result.succeeded = false;
        result.error = e.what();
    }
    // Outside the try block so that the source data is released after a failure as well as after a
    // success.
    destroy_parse_source_data();
    return result;
}

// Works depth first. A component that gives no node takes its whole subtree with it, since its
// children would have no parent, while its siblings are still parsed.
Base* SceneGraph::parse_component_recursive(Base* parent, const JsonObject* json) {
    if (!json) return nullptr;
    try {
        Base* node = parse_quantum_component(*json);
        if (node) {
            // The node must be attached before its full name is registered, because GetFullName
            // walks up through the parents. It must also come before the children, whose names
            // include this one.
            attach_child(parent, node);
            m_scene->add_fullname_reference(node);
            if (json->contains("children")) {
                for (const auto& child : *sj::Array(*json, "children")) {
                    auto childObject = child.asObject();
                    parse_component_recursive(node, childObject.get());
                }
            }
        }
        return node;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        return nullptr;
    }
}

// Reads one component: the outer record gives the name, and its parameter list gives a type and a
// data record. The order of the parameters does not matter, and if one is repeated the last
// counts.
Base* SceneGraph::parse_quantum_component(const JsonObject& json) {
    try {
        const std::string name = sj::Text(json, "name");
        std::string type;
        JsonObjectPtr data;
        if (json.contains("parameters")) {
            for (const auto& entry : *sj::Array(json, "parameters")) {
                auto parameter = entry.asObject();
                if (!parameter) continue;
                const std::string parameterName = sj::Text(*parameter, "name");
                if (platform::EqualsOrdinalIgnoreCase(parameterName, "type")) {
                    type = sj::Text(*parameter, "value");
                } else if (platform::EqualsOrdinalIgnoreCase(parameterName, "data")) {
                    // The value is a JSON text wrapped in Base64, so it is decoded first and then
                    // parsed into a record of its own.
                    data = kplJson::Parse(Utility::Base64Decode(sj::Text(*parameter, "value")));
                }
            }
        }
        // Bars are recognised by the type parameter alone. They come from make_node, which already
        // runs Init and hands them to the scene, so parse_component is not involved.
        if (type == "mainbar" || type == "tabbar") {
            // The cast gives the conditional a common type, as pointers to the two bar kinds do
            // not convert to each other.
            Base* bar = type == "mainbar" ? static_cast<Base*>(make_node<MainBar>()) : make_node<TabBar>();
            bar->name = name;
            // For a bar the data record is itself the icon, not a component with an "icons" key.
            if (data) bar->icons.push_back(parse_icon(data.get(), bar));
            return bar;
        }
        // For everything else the kind comes from the "type" inside the data, and the type
        // parameter is not used.
        if (!data || !data->contains("type")) throw kplException(EError::Failed, "No component type for " + name);
        Base* node = parse_component(sj::Text(*data, "type"), data.get());
        if (!node) return nullptr;
        node->reference = sj::Text(*data, "UId");
        // Takes the outer record's name, not one from the data, so the names in the tree follow
        // the nesting of the document.
        node->name = name;
        if (data->contains("icons")) parse_icons_of(node, *data);
        // Must follow the assignment of the reference, which parse_component does not fill in.
        scene_update_component_reference(node->reference, node);
        return node;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        return nullptr;
    }
}

} // namespace kpl::Ruvo
