/*
 * Builds the device tree from the plug-in's JSON and turns a method object plus its inputs into
 * the parameters of a request. Init reads each device entry, and MethodKindOf and MakeMethod turn
 * its method names into objects that the device owns and that point back to it. A caller then
 * finds a device by type or udn, picks a method by kind and calls Execute, which leads to
 * ExecuteOf. Nothing is sent here: the result is a map, and an empty one means that no request
 * could be formed.
 */
#include "link/UPnPGraph.h"

#include "core/kplException.h"
#include "core/kplJson.h"
#include "link/vnMediaJson.h"
#include "link/vnUPnPMessage.h"
#include "platform/InvariantNumber.h"
#include "platform/StringCompare.h"

#include <algorithm>

namespace {

// The list macro writes one case per kind, so a new list entry gets its object without an edit
// here; Browse stands apart because it is not in the list. Unknown, Base, MethodBase and Device
// give null, which Init takes as "no method".
std::unique_ptr<UPnPGraph::UPnPMethodBase> MakeMethod(EUPnPType kind, UPnPGraph::UPnPDevice* device) {
    switch (kind) {
    case EUPnPType::Browse: return std::make_unique<UPnPGraph::UPnPBrowse>(device);
#define TAV_UPNP_MAKE(name, value) \
    case EUPnPType::name: return std::make_unique<UPnPGraph::UPnP##name>(device);
        TAV_UPNP_METHOD_KINDS(TAV_UPNP_MAKE)
#undef TAV_UPNP_MAKE
    default: return nullptr;
    }
}

// A model text: Base64 of a JSON object with "name", "number" and "webURL". An empty
// text, another JSON value or an object lacking one gives no descriptor; no Base64 or no
// JSON throws.
std::optional<UPnPDeviceModelDescriptor> ModelOf(const std::string& base64) {
    const std::string text = vnMediaJson::DecodeBase64(base64, "graph: \"model\"");
    // An empty model text decodes to nothing and has to leave here, since it would not parse as
    // JSON.
    if (text.empty()) return std::nullopt;
    const kpl::JsonValue value = vnMediaJson::Parse(text, "graph: \"model\"");
    const kpl::JsonObjectPtr o = value.asObject();
    if (!o || !vnMediaJson::HasAll(*o, {"name", "number", "webURL"})) return std::nullopt;
    return UPnPDeviceModelDescriptor(vnMediaJson::Text(*o, "name", "graph: model"),
                                     vnMediaJson::Text(*o, "number", "graph: model"),
                                     vnMediaJson::Text(*o, "webURL", "graph: model"));
}

// Being noreturn, it lets callers use a pointer straight after a check such as "if (!o)
// Fail(...)".
[[noreturn]] void Fail(const std::string& fault) {
    throw kpl::kplException(kpl::EError::InvalidArgument, "graph: " + fault);
}

} // namespace

std::string ToString(EUPnPType type) {
    switch (type) {
    case EUPnPType::Unknown: return "Unknown";
    case EUPnPType::Base: return "Base";
    case EUPnPType::MethodBase: return "MethodBase";
    case EUPnPType::Browse: return "Browse";
    case EUPnPType::Device: return "Device";
// The text is the list entry's own identifier. MethodKindOf compares against these texts, so
// renaming an entry also changes which method name is recognised in the graph.
#define TAV_UPNP_NAME(name, value) \
    case EUPnPType::name: return #name;
        TAV_UPNP_METHOD_KINDS(TAV_UPNP_NAME)
#undef TAV_UPNP_NAME
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(UPnPGraph::EUPnPDeviceType type) {
    switch (type) {
    case UPnPGraph::EUPnPDeviceType::Server: return "Server";
    case UPnPGraph::EUPnPDeviceType::Player: return "Player";
    case UPnPGraph::EUPnPDeviceType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(type));
}

EUPnPType UPnPGraph::MethodKindOf(std::string_view name) {
    const std::string lower = platform::ToLowerInvariant(name);
    if (lower == "browse") return EUPnPType::Browse;
    // The loop needs the list values to run without a gap from Play (5) to PlayerMode (41); a kind
    // numbered above PlayerMode would not be found until the bound moves. For example, "PLAYURL"
    // becomes "playurl" and matches at k = 39. Names such as "device" lie outside the range and
    // give Unknown.
    for (int k = static_cast<int>(EUPnPType::Play); k <= static_cast<int>(EUPnPType::PlayerMode); ++k) {
        const EUPnPType kind = static_cast<EUPnPType>(k);
        if (platform::ToLowerInvariant(ToString(kind)) == lower) return kind;
    }
    return EUPnPType::Unknown;
}

// The vector is built anew on each call and its pointers do not own the devices; do not keep them
// across a later Init, which takes the devices out of the root.
std::vector<const UPnPGraph::UPnPDevice*> UPnPGraph::devices() const {
    std::vector<const UPnPDevice*> out;
    for (kpl::Tree* child : m_root.children())
        if (auto* d = dynamic_cast<const UPnPDevice*>(child)) out.push_back(d);
    return out;
}

void UPnPGraph::Init(const std::string& json) {
    if (json.empty()) return;
    // Parsing comes before the clearing, so text that is no JSON throws with the old tree intact.
    // A root that is no array is noticed only afterwards and leaves the graph empty.
    const kpl::JsonValue value = vnMediaJson::Parse(json, "graph");
    while (m_root.ChildCount() > 0) (void)m_root.RemoveChild(m_root.children()[0]);
    const kpl::JsonArrayPtr array = value.asArray();
    if (!array) Fail("the root is no array");
    for (const auto& element : *array) {
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr o = element.asObject();
        if (!o) Fail("a device entry is no object");
        if (!vnMediaJson::HasAll(*o, {"name", "ip", "udn", "icons", "model", "device_type", "methods"})) continue;
        // The device joins the root only after its last method is read, so a fault midway drops it
        // whole. With three entries and a fault in the second, the first stays and the third is
        // not read.
        auto device = std::make_unique<UPnPDevice>();
        device->set_name(vnMediaJson::Text(*o, "name", "graph"));
        device->set_udn(vnMediaJson::Text(*o, "udn", "graph"));
        device->set_ip(vnMediaJson::Text(*o, "ip", "graph"));
        // This replaces the device's default model of three empty texts, so an unusable model ends
        // as none, not as an empty descriptor.
        device->set_model(ModelOf(vnMediaJson::Text(*o, "model", "graph")));
        const std::string lowerType = platform::ToLowerInvariant(vnMediaJson::Text(*o, "device_type", "graph"));
        device->set_deviceType(lowerType == "player"   ? EUPnPDeviceType::Player
                               : lowerType == "server" ? EUPnPDeviceType::Server
                                                       : EUPnPDeviceType::Unknown);
        const kpl::JsonArrayPtr methods = (*o)["methods"].asArray();
        if (!methods) Fail("\"methods\" is no array");
        for (const auto& m : *methods) {
            const kpl::JsonObjectPtr mo = m.asObject();
            if (!mo) Fail("a method is no object");
            if (!mo->contains("name")) Fail("a method has no \"name\"");
            const std::string name = vnMediaJson::Text(*mo, "name", "graph: method");
            // Unknown names yield null and are passed over. A repeated name adds a second object,
            // of which GetMethodByType returns the first.
            if (auto method = MakeMethod(MethodKindOf(name), device.get())) device->AddMethod(std::move(method));
        }
        m_root.AddChild(std::move(device));
    }
}

std::vector<const UPnPGraph::UPnPDevice*> UPnPGraph::GetDevicesByType(EUPnPDeviceType type) const {
    std::vector<const UPnPDevice*> out;
    for (const UPnPDevice* d : devices())
        if (d->deviceType() == type) out.push_back(d);
    // The stable sort is what keeps equal names in graph order.
    std::stable_sort(out.begin(), out.end(), [](const UPnPDevice* a, const UPnPDevice* b) {
        return vnMediaJson::Compare(a->name(), b->name()) < 0;
    });
    return out;
}

// The match is case-sensitive, and with duplicate udns the earliest device in the graph wins.
const UPnPGraph::UPnPDevice* UPnPGraph::GetDeviceByUDN(const std::string& udn) const {
    for (const UPnPDevice* d : devices())
        if (d->udn() == udn) return d;
    return nullptr;
}

const UPnPGraph::UPnPMethodBase* UPnPGraph::UPnPDevice::GetMethodByType(EUPnPType kind) const {
    for (const auto& m : m_methods)
        if (m && m->eType() == kind) return m.get();
    return nullptr;
}

UPnPTextMap UPnPGraph::UPnPMethodBase::Execute(const UPnPTextMap&) const { return {}; }

// Shared body of the method template's Execute, with the kind as a plain argument. The udn is
// taken from the parent device, so a method without one gives an empty map.
UPnPTextMap UPnPGraph::ExecuteOf(EUPnPType kind, const UPnPMethodBase& method, const UPnPTextMap& p) {
    const UPnPDevice* device = method.parentDevice();
    if (!device) return {};
    const std::string& udn = device->udn();
    // Returns a pointer into p, or null for a missing key, so that a present but empty input still
    // counts as given.
    auto find = [&](const char* key) -> const std::string* {
        auto it = p.find(key);
        return it == p.end() ? nullptr : &it->second;
    };
    using M = vnUPnPMessage;
    using C = EvnUPnPCommand;
    switch (kind) {
    case EUPnPType::Browse: {
        const std::string* id = find("id");
        return id ? M::GetParameters(C::Browse, M::CreateBrowseParameters(udn, *id)) : UPnPTextMap{};
    }
    case EUPnPType::Play: return M::GetParameters(C::Play, M::CreatePlayParameters(udn));
    case EUPnPType::Pause: return M::GetParameters(C::Pause, M::CreatePauseParameters(udn));
    case EUPnPType::Stop: return M::GetParameters(C::Stop, M::CreateStopParameters(udn));
    case EUPnPType::NextTrack: return M::GetParameters(C::NextTrack, M::CreateNextTrackParameters(udn));
    case EUPnPType::PreviousTrack: return M::GetParameters(C::PreviousTrack, M::CreatePreviousTrackParameters(udn));
    case EUPnPType::PlayerInfo: return M::GetParameters(C::PlayerInfo, M::CreatePlayerInfoParameters(udn));
    case EUPnPType::Volume: {
        const std::string* text = find("value");
        double value = 0;
        // A missing or unreadable number builds no request; a readable one is parsed as double and
        // then narrowed to float.
        if (!text || !platform::ParseInvariantReal(*text, value)) return {};
        return M::GetParameters(C::Volume, M::CreateVolumeParameters(udn, static_cast<float>(value)));
    }
    case EUPnPType::Mute: {
        const std::string* text = find("value");
        const std::optional<bool> flag = text ? vnMediaJson::Flag(*text) : std::nullopt;
        if (!flag) return {};
        return M::GetParameters(C::Mute, M::CreateMuteParameters(udn, *flag));
    }
    case EUPnPType::PlayerMode: {
        const std::string* mode = find("playerMode");
        return mode ? M::GetParameters(C::PlayerMode, M::CreatePlayerModeParameters(udn, *mode)) : UPnPTextMap{};
    }
    case EUPnPType::PlayUrl: {
        const std::string* url = find("url");
        if (!url) return {};
        const std::string* autoplay = find("autoplay");
        // Autoplay defaults to on when the input is missing, but text that cannot be read as a
        // flag turns it off. Mute differs: there an unreadable flag gives an empty map.
        const bool autostart = autoplay ? vnMediaJson::Flag(*autoplay).value_or(false) : true;
        const std::string* metadata = find("uriMetadata");
        return M::GetParameters(C::PlayUrl,
                                M::CreatePlayURLParameters(*url, udn, autostart, metadata ? *metadata : std::string()));
    }
    // Kinds without a case above, such as ThumbsUp or VolumeUp, do get method objects from Init,
    // but executing them gives an empty map.
    default: return {};
    }
}
