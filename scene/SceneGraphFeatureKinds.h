#pragma once
// Node kinds that bring outside content, user input, server features, scenarios and
// remote-control pads into the scene: cameras, web pages, server texts, custom widgets,
// sounds, date and text entries, PIN pads, seats, irrigation, the access-control tree,
// scenarios, the broadcast message, the logic data tunnel, timer editors and the media
// and remote-control pads.
#include "core/EPriorityLevel.h"
#include "core/kplJson.h"
#include "platform/DateTime.h"
#include "scene/SceneGraphKinds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kpl::Ruvo {

// A sub-menu of the list style or a map of a main item in the map style.
class SceneGraph::TabBar : public SceneGraph::Base {
public:
    using Base::Base;
    EType eType() const override { return EType::TabBar; }
    std::string ToString() const override;
    std::unique_ptr<Base> Clone() const override { return CloneAs<TabBar>(); }
    void Init() override;

    bool isBackgroundVisible = true;
    bool isTransparent = true;
    bool isGesturable = true;
    ColorByte color;
    // Shared with the scene's image table once a background is named.
    std::shared_ptr<SourceImage> background = std::make_shared<SourceImage>();
};

// ---- camera, web and custom kinds ----

class SceneGraph::IPCamera : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(IPCamera)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    // A CharString value is an XML fragment of "url", "url_image" and "format" elements.
    void SetValue(const IFrame& frame) override;
    std::string ValueToString() const override { return m_value; }

    const std::string& value() const { return m_value; }
    const std::string& url() const { return m_url; }
    const std::string& image_url() const { return m_url_image; }
    EIPCameraFormat format() const { return m_format; }
    bool useTCP() const { return m_useTCP; }
    void set_useTCP(bool v) { m_useTCP = v; }
    std::int32_t buffer() const { return m_buffer; }
    void set_buffer(std::int32_t v) { m_buffer = v; }

protected:
    std::string m_value;
    std::string m_url;
    std::string m_url_image;
    EIPCameraFormat m_format = EIPCameraFormat::Unknown;
    bool m_useTCP = true;
    std::int32_t m_buffer = 500;
};

class SceneGraph::IPCameraImage : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(IPCameraImage)
    void Init() override;
    // "gui/imagepath": taken only as an http or https address.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::string ValueToString() const override { return m_url; }
    const std::string& url() const { return m_url; }
    void set_url(std::string v) { m_url = std::move(v); }

protected:
    std::string m_url;
};

class SceneGraph::Web : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Web)
    void Init() override;
    // A CharString value is an XML fragment of "url" and "format" elements.
    void SetValue(const IFrame& frame) override;
    std::string ValueToString() const override { return m_url; }
    const std::string& value() const { return m_value; }
    const std::string& url() const { return m_url; }
    const std::string& format() const { return m_format; }

protected:
    std::string m_value;
    std::string m_url;
    std::string m_format;
};

class SceneGraph::DynamicWebPage : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(DynamicWebPage)
    void Init() override;
    // "gui/link1".."gui/link3" (http or https addresses only), "gui/forcereload",
    // "gui/reloadtime".
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    const std::string& value() const { return m_value; }
    const std::vector<std::string>& urls() const { return m_urls; }
    void set_urls(std::vector<std::string> v) { m_urls = std::move(v); }
    bool forceReload() const { return m_forceReload; }
    void set_forceReload(bool v) { m_forceReload = v; }
    std::int32_t reloadTime() const { return m_reloadTime; }
    void set_reloadTime(std::int32_t v) { m_reloadTime = v; }

protected:
    std::string m_value;
    std::vector<std::string> m_urls;
    bool m_forceReload = false;
    std::int32_t m_reloadTime = -1;
};

class SceneGraph::Browser : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Browser)
    void Init() override;
    // "url/browser-url" (required): kept only as an http or https address.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::string url;
};

class SceneGraph::Dynamic : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Dynamic)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    std::string ValueToString() const override { return m_value; }
    const std::string& value() const { return m_value; }

protected:
    std::string m_value;
};

class SceneGraph::CustomWidget : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(CustomWidget)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    std::string ValueToString() const override { return m_value; }

    const std::string& value() const { return m_value; }
    std::int32_t width() const { return m_width; }
    void set_width(std::int32_t v) { m_width = v; }
    std::int32_t heigth() const { return m_heigth; }
    void set_heigth(std::int32_t v) { m_heigth = v; }
    Pulse* userClick() const { return m_userClick; }
    void set_userClick(Pulse* v) { m_userClick = v; }
    MapTemplate* mapTemplateClick() const { return m_mapTemplateClick; }
    void set_mapTemplateClick(MapTemplate* v) { m_mapTemplateClick = v; }
    // Raises the open callback of every template registered under the click
    // template's reference (each once, in the table's order); nothing without one.
    void OpenMapTemplate();

protected:
    std::string m_value;
    std::int32_t m_width = 0;
    std::int32_t m_heigth = 0;
    Pulse* m_userClick = nullptr;
    MapTemplate* m_mapTemplateClick = nullptr;
};

class SceneGraph::Audio : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Audio)
    // "gui/src": the sound, shared by id through the scene's audio table.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::shared_ptr<SourceAudio> audio;
};

// ---- input and feature kinds ----

class SceneGraph::DatePicker : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(DatePicker)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    // A CharString value in the exact form "dd/MM/yyyy HH:mm:ss"; another form keeps the
    // stored date (the callback still fires).
    void SetValue(const IFrame& frame) override;
    void SetValue(const platform::DateTime& value);
    std::string ValueToString() const override;
    const platform::DateTime& value() const { return m_value; }
    bool dateOnly() const { return m_dateOnly; }
    void set_dateOnly(bool v) { m_dateOnly = v; }

protected:
    bool m_dateOnly = true;
    platform::DateTime m_value;
};

class SceneGraph::TimeInterval : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(TimeInterval)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    std::string ValueToString() const override { return m_value; }
    const std::string& value() const { return m_value; }

protected:
    std::string m_value;
};

class SceneGraph::TextEntry : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(TextEntry)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::string ValueToString() const override;
    Info* infoValue() const { return m_infoValue; }
    void set_infoValue(Info* v) { m_infoValue = v; }
    bool isMd5Entry() const { return m_isMd5Entry; }
    void set_isMd5Entry(bool v) { m_isMd5Entry = v; }

protected:
    Info* m_infoValue = nullptr;
    bool m_isMd5Entry = false;
};

class SceneGraph::PinPad : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(PinPad)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    // Always stores and signals, also an equal text.
    void SetValue(const std::string& value);
    std::string ValueToString() const override { return m_value; }
    // Compared in constant time: the value is a code.
    bool HasValueEqualTo(const std::string& strCompare) const override;
    const std::string& value() const { return m_value; }
    std::int32_t Digits() const { return m_digits; }
    // Only 4, 5 and 6 are taken.
    void set_Digits(std::int32_t v);
    Info* ValueFrom() const { return m_valueFrom; }
    void set_ValueFrom(Info* v) { m_valueFrom = v; }

protected:
    std::int32_t m_digits = 4;
    Info* m_valueFrom = nullptr;
    std::string m_value;
};

class SceneGraph::Seat : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Seat)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    std::string ValueToString() const override { return m_value; }
    const std::string& value() const { return m_value; }

    Dynamic* dynamic = nullptr;
    Info* seatID = nullptr;
    Info* seatName = nullptr;

protected:
    std::string m_value;
};

class SceneGraph::Irrigation : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Irrigation)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    std::string ValueToString() const override { return m_value; }
    bool HasValueEqualTo(const std::string& strCompare) const override;
    const std::string& value() const { return m_value; }
    EIrrigationTimingType timingType() const { return m_timingType; }
    void set_timingType(EIrrigationTimingType v) { m_timingType = v; }

    std::vector<Switch*> zonesList;

protected:
    EIrrigationTimingType m_timingType = EIrrigationTimingType::Minutes;
    std::string m_value;
};

class SceneGraph::CheckIn : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(CheckIn)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::vector<AccessControlZone*> zones;
    std::vector<AccessControlReader*> readers;
};

class SceneGraph::AccessControlZone : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(AccessControlZone)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::vector<AccessControlGate*> gates;
};

class SceneGraph::AccessControlGate : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(AccessControlGate)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::vector<AccessControlReader*> readers;
};

class SceneGraph::AccessControlReader : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(AccessControlReader)
};

// ---- scenario and logic kinds ----

class SceneGraph::Scenario : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    EType eType() const override { return EType::Scenario; }
    std::string ToString() const override;
    std::unique_ptr<Base> Clone() const override { return CloneAs<Scenario>(); }
    void Init() override;
    // "gateway" (required) and "ghost" decide isHardware.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint8_t value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    std::uint8_t value() const { return m_value; }

    bool isHardware = false;

protected:
    std::uint8_t m_value = 0;
};

// The system broadcast message: an XML element whose attribute "level" is the priority
// and whose content is the message.
class SceneGraph::BroadcastMessage : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(BroadcastMessage)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    kpl::EPriorityLevel ePriority() const { return m_ePriority; }
    const std::string& message() const { return m_message; }

protected:
    kpl::EPriorityLevel m_ePriority = kpl::EPriorityLevel::Level_Info;
    std::string m_message;
};

class SceneGraph::LogicDataTunnel : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(LogicDataTunnel)
    // A non-empty text is parsed as a JSON object (none when it is none); an empty text
    // keeps the previous object.
    void SetValue(const IFrame& frame) override;
    // Always stores and signals.
    void SetValue(const std::string& value);
    const std::string& value() const { return m_value; }
    const JsonObjectPtr& json() const { return m_json; }

protected:
    std::string m_value;
    JsonObjectPtr m_json;
};

class SceneGraph::TimerEditor : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(TimerEditor)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    const std::string& value() const { return m_value; }
    std::string ValueToString() const override { return m_value; }

    Base* componentToEdit = nullptr;

protected:
    std::string m_value;
};

// ---- media and remote-control kinds ----

class SceneGraph::MediaController : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(MediaController)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    std::string udnDefaultDevice;
};

class SceneGraph::KeyPad : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(KeyPad)
    void Init() override;
    // Twelve entries: the keys 1 to 9, A, 0, B; each a scenario, pulse or switch, or none.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::int32_t index, std::int32_t value);
    std::vector<Base*> Keys;
};

class SceneGraph::NavigationPad : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(NavigationPad)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::int32_t index, std::int32_t value);

    Base* Up = nullptr;
    Base* Down = nullptr;
    Base* Left = nullptr;
    Base* Right = nullptr;
    Base* Ok = nullptr;
    Base* F1 = nullptr;
    Base* F2 = nullptr;
    Base* F3 = nullptr;
    Base* F4 = nullptr;
    Base* Preset1 = nullptr;
    Base* Preset2 = nullptr;
    Base* Preset3 = nullptr;
    Base* Preset4 = nullptr;
    Base* Preset5 = nullptr;
    Base* Preset6 = nullptr;
    float repeatTime = -1.0f;
};

class SceneGraph::MultimediaDevice : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(MultimediaDevice)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::int32_t, std::int32_t, std::int32_t) {}

    std::string title;
    bool hideIcon = false; // the device's own flag, not the base's hide rule
    NavigationPad* navigator = nullptr;
    KeyPad* keyPad = nullptr;
    Base* more = nullptr;
};

class SceneGraph::RemoteControl : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(RemoteControl)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    void SetValue(const IFrame& frame) override;
    std::vector<MultimediaDevice*> multimediaDevice;
};

} // namespace kpl::Ruvo

// The recorded scenario and its records.
#include "scene/SceneGraphRemoteScenario.h"
