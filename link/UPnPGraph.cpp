#include "link/UPnPGraph.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "platform/Crypto.h"
#include "platform/StringCompare.h"

namespace {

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

void Skip(const std::string& what) { kpl::Console::WriteLine("UPnPGraph: " + what + "; skipped"); }

std::optional<UPnPDeviceModelDescriptor> ModelOf(const std::string& base64) {
    auto bytes = platform::Base64Decode(base64);
    if (!bytes) {
        kpl::Console::WriteLine("UPnPGraph: a device model is no Base64; no model");
        return std::nullopt;
    }
    if (bytes->empty()) return std::nullopt;
    auto o = kpl::kplJson::Parse(std::string(bytes->begin(), bytes->end()));
    if (!o) return std::nullopt;
    const kpl::JsonValue *name = o->find("name"), *number = o->find("number"), *web = o->find("webURL");
    if (!name || !number || !web) return std::nullopt;
    return UPnPDeviceModelDescriptor(name->TextForm().value_or(""), number->TextForm().value_or(""),
                                     web->TextForm().value_or(""));
}

} // namespace

std::string ToString(EUPnPType type) {
    switch (type) {
    case EUPnPType::Unknown: return "Unknown";
    case EUPnPType::Base: return "Base";
    case EUPnPType::MethodBase: return "MethodBase";
    case EUPnPType::Browse: return "Browse";
    case EUPnPType::Device: return "Device";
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
    for (int k = static_cast<int>(EUPnPType::Play); k <= static_cast<int>(EUPnPType::PlayerMode); ++k) {
        const EUPnPType kind = static_cast<EUPnPType>(k);
        if (platform::ToLowerInvariant(ToString(kind)) == lower) return kind;
    }
    return EUPnPType::Unknown;
}

std::vector<const UPnPGraph::UPnPDevice*> UPnPGraph::devices() const {
    std::vector<const UPnPDevice*> out;
    for (kpl::Tree* child : m_root.children())
        if (auto* d = dynamic_cast<const UPnPDevice*>(child)) out.push_back(d);
    return out;
}

void UPnPGraph::Init(const std::string& json) {
    if (json.empty()) return;
    auto value = kpl::kplJson::ParseValue(json);
    if (!value) return;
    while (m_root.ChildCount() > 0) (void)m_root.RemoveChild(m_root.children()[0]);
    auto array = value->asArray();
    if (!array) {
        kpl::Console::WriteLine("UPnPGraph: the graph is no array; no devices");
        return;
    }
    static constexpr const char* kMembers[] = {"name", "ip", "udn", "icons", "model", "device_type", "methods"};
    for (const auto& element : *array) {
        if (element.isNull()) continue;
        auto o = element.asObject();
        if (!o) {
            Skip("a device entry is no object");
            continue;
        }
        bool complete = true;
        for (const char* member : kMembers) complete = complete && o->contains(member);
        if (!complete) continue;
        const auto name = o->find("name")->TextForm(), ip = o->find("ip")->TextForm(), udn = o->find("udn")->TextForm(),
                   model = o->find("model")->TextForm(), type = o->find("device_type")->TextForm();
        auto methods = o->find("methods")->asArray();
        if (!name || !ip || !udn || !model || !type || !methods) {
            Skip("a device entry holds a member of the wrong kind");
            continue;
        }
        auto device = std::make_unique<UPnPDevice>();
        device->set_name(*name);
        device->set_ip(*ip);
        device->set_udn(*udn);
        device->set_model(ModelOf(*model));
        const std::string lowerType = platform::ToLowerInvariant(*type);
        device->set_deviceType(lowerType == "player"   ? EUPnPDeviceType::Player
                               : lowerType == "server" ? EUPnPDeviceType::Server
                                                       : EUPnPDeviceType::Unknown);
        for (const auto& m : *methods) {
            auto mo = m.asObject();
            const kpl::JsonValue* methodName = mo ? mo->find("name") : nullptr;
            const auto text = methodName ? methodName->TextForm() : std::nullopt;
            if (!text) {
                Skip("a method of \"" + *name + "\" has no name");
                continue;
            }
            if (auto method = MakeMethod(MethodKindOf(*text), device.get())) device->AddMethod(std::move(method));
        }
        m_root.AddChild(std::move(device));
    }
}
