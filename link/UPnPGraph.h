#pragma once
// The media device graph that the server's media plug-in reports: a tree whose root
// holds one node per media device (in answer order); each device holds one method
// object per command it supports.
#include "core/Tree.h"
#include "link/EvnUPnPCommand.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kind of a graph node or method object.
#define TAV_UPNP_METHOD_KINDS(X)    \
    X(Play, 5)                      \
    X(Pause, 6)                     \
    X(Stop, 7)                      \
    X(NextTrack, 8)                 \
    X(PreviousTrack, 9)             \
    X(Volume, 10)                   \
    X(Mute, 11)                     \
    X(ThumbsUp, 12)                 \
    X(ThumbsDown, 13)               \
    X(Bookmark, 14)                 \
    X(Power, 15)                    \
    X(VolumeUp, 16)                 \
    X(VolumeDown, 17)               \
    X(Preset1, 18)                  \
    X(Preset2, 19)                  \
    X(Preset3, 20)                  \
    X(Preset4, 21)                  \
    X(Preset5, 22)                  \
    X(Preset6, 23)                  \
    X(AuxInput, 24)                 \
    X(ShuffleOff, 25)               \
    X(ShuffleOn, 26)                \
    X(RepeatOff, 27)                \
    X(RepeatOne, 28)                \
    X(RepeatAll, 29)                \
    X(PlayPause, 30)                \
    X(AddFavorite, 31)              \
    X(RemoveFavorite, 32)           \
    X(PlayModeNormal, 33)           \
    X(PlayModeRepeatAll, 34)        \
    X(PlayModeRepeatOne, 35)        \
    X(PlayModeShuffleNoRepeat, 36)  \
    X(PlayModeShuffle, 37)          \
    X(PlayModeShuffleRepeatOne, 38) \
    X(PlayUrl, 39)                  \
    X(PlayerInfo, 40)               \
    X(PlayerMode, 41)

enum class EUPnPType : std::int32_t {
    Unknown = 0,
    Base = 1,
    MethodBase = 2,
    Browse = 3,
    Device = 4,
#define TAV_UPNP_ENUM(name, value) name = value,
    TAV_UPNP_METHOD_KINDS(TAV_UPNP_ENUM)
#undef TAV_UPNP_ENUM
};
std::string ToString(EUPnPType type);

// A device's model: name, number and web address, as its graph entry describes it.
class UPnPDeviceModelDescriptor {
public:
    UPnPDeviceModelDescriptor(std::string name, std::string number, std::string webURL)
        : m_name(std::move(name)), m_number(std::move(number)), m_webURL(std::move(webURL)) {}
    const std::string& name() const { return m_name; }
    const std::string& number() const { return m_number; }
    const std::string& webURL() const { return m_webURL; }

private:
    std::string m_name;
    std::string m_number;
    std::string m_webURL;
};

class UPnPGraph {
public:
    enum class EUPnPDeviceType : std::int32_t { Server = 0, Player = 1, Unknown = 2 };

    class UPnPBase : public kpl::Tree {
    public:
        virtual EUPnPType eType() const { return EUPnPType::Base; }
        virtual void Init() {}
    };

    class UPnPDevice;

    // One command a device supports; it belongs to its device.
    class UPnPMethodBase {
    public:
        explicit UPnPMethodBase(UPnPDevice* parentDevice) : m_parentDevice(parentDevice) {}
        virtual ~UPnPMethodBase() = default;
        virtual EUPnPType eType() const { return EUPnPType::MethodBase; }
        virtual void Init() {}
        // The request parameter map of the method's command for its device (one entry),
        // or an empty map when an input is missing or there is no device. The udn always
        // comes from the device; a "udn" input is ignored. The base gives an empty map.
        virtual UPnPTextMap Execute(const UPnPTextMap& parameters) const;
        UPnPDevice* parentDevice() const { return m_parentDevice; }

    private:
        UPnPDevice* m_parentDevice;
    };

    // The method class of kind K.
    template <EUPnPType K>
    class UPnPMethod final : public UPnPMethodBase {
    public:
        using UPnPMethodBase::UPnPMethodBase;
        EUPnPType eType() const override { return K; }
        UPnPTextMap Execute(const UPnPTextMap& parameters) const override { return ExecuteOf(K, *this, parameters); }
    };
    using UPnPBrowse = UPnPMethod<EUPnPType::Browse>;
#define TAV_UPNP_ALIAS(name, value) using UPnP##name = UPnPMethod<EUPnPType::name>;
    TAV_UPNP_METHOD_KINDS(TAV_UPNP_ALIAS)
#undef TAV_UPNP_ALIAS

    class UPnPDevice final : public UPnPBase {
    public:
        EUPnPType eType() const override { return EUPnPType::Device; }
        const std::string& name() const { return m_name; }
        void set_name(std::string v) { m_name = std::move(v); }
        const std::string& ip() const { return m_ip; }
        void set_ip(std::string v) { m_ip = std::move(v); }
        const std::string& udn() const { return m_udn; }
        void set_udn(std::string v) { m_udn = std::move(v); }
        // None when the graph entry gave no readable model.
        const std::optional<UPnPDeviceModelDescriptor>& model() const { return m_model; }
        void set_model(std::optional<UPnPDeviceModelDescriptor> v) { m_model = std::move(v); }
        EUPnPDeviceType deviceType() const { return m_deviceType; }
        void set_deviceType(EUPnPDeviceType v) { m_deviceType = v; }
        const std::vector<std::unique_ptr<UPnPMethodBase>>& methods() const { return m_methods; }
        void AddMethod(std::unique_ptr<UPnPMethodBase> method) { m_methods.push_back(std::move(method)); }
        // The first method object of that kind, or none.
        const UPnPMethodBase* GetMethodByType(EUPnPType kind) const;

    private:
        std::string m_name;
        std::string m_ip;
        std::string m_udn;
        std::optional<UPnPDeviceModelDescriptor> m_model{UPnPDeviceModelDescriptor("", "", "")};
        EUPnPDeviceType m_deviceType = EUPnPDeviceType::Unknown;
        std::vector<std::unique_ptr<UPnPMethodBase>> m_methods;
    };

    UPnPGraph() = default;
    // Rebuilds the device tree from the plug-in's graph text, a JSON array of device
    // objects with "name", "ip", "udn", "icons", "model" (Base64 of a JSON object with
    // "name", "number" and "webURL"), "device_type" ("player", "server", any case) and
    // "methods" (objects with a "name"; the 38 known names, any case, become method
    // objects, others are passed over). Null elements and objects lacking a member are
    // skipped. An empty text changes nothing. Anything else that is malformed (no valid
    // JSON, no array, an element that is neither null nor an object, a null or non-text
    // member, "methods" no array, a method without a name, a model that is no Base64 or
    // no JSON) throws kplException; the devices read before the fault stay.
    void Init(const std::string& json);

    // The root's devices of that kind, ordered by name as people read them (letters
    // before case); equal names keep their graph order.
    std::vector<const UPnPDevice*> GetDevicesByType(EUPnPDeviceType type) const;
    // The first device whose udn is exactly the text, or none.
    const UPnPDevice* GetDeviceByUDN(const std::string& udn) const;

    const UPnPBase& root() const { return m_root; }
    // The devices of the root, in answer order.
    std::vector<const UPnPDevice*> devices() const;

    // The method kind of a method name ("play", "playmodeshufflerepeatone", "browse"
    // in any case), or Unknown.
    static EUPnPType MethodKindOf(std::string_view name);

private:
    static UPnPTextMap ExecuteOf(EUPnPType kind, const UPnPMethodBase& method, const UPnPTextMap& parameters);
    UPnPBase m_root;
};

std::string ToString(UPnPGraph::EUPnPDeviceType type);
