#include "scene/SceneGraphFeatureKinds.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplXml.h"
#include "platform/Crypto.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphScene.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"

#include <fmt/format.h>

#include <array>
#include <exception>

namespace kpl::Ruvo {

namespace sj = scenejson;
using Base = SceneGraph::Base;

namespace {

template <class K>
K* ResolveAs(SceneGraph& graph, const std::string& reference) {
    return dynamic_cast<K*>(graph.parse_global_component(reference));
}

// The elements of an XML fragment by name with the value of each one's first child;
// false (logged by the XML reader) when the fragment is not well formed.
template <class Fn>
bool ReadFragment(const std::string& text, Fn&& take) {
    auto doc = kpl::kplXml::Parse("<m>" + text + "</m>");
    if (!doc) return false;
    try {
        for (const auto& element : doc->document_element().children()) {
            if (element.type() != pugi::node_element) continue;
            const auto first = element.first_child();
            if (!first) continue;
            take(kpl::kplXml::GetNodeName(element), kpl::kplXml::GetNodeValue(first));
        }
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return true;
}

bool HasScheme(std::string_view address, std::initializer_list<std::string_view> schemes) {
    const std::string lower = platform::ToLowerInvariant(address);
    for (std::string_view scheme : schemes) {
        if (lower.starts_with(std::string(scheme) + "://") && lower.size() > scheme.size() + 3) return true;
    }
    return false;
}

// An address from the project: only http and https are opened by the app.
std::string WebAddress(const std::string& address, const std::string& reference) {
    if (address.empty() || HasScheme(address, {"http", "https"})) return address;
    Console::WriteLine("The address of " + platform::EscapeLogText(reference) +
                       " is no http or https address; it is ignored");
    return {};
}

// The elements of a reference list: a JSON array, or a text holding one.
JsonArrayPtr ReferenceList(const JsonValue& value) {
    if (value.isArray()) return value.asArray();
    auto text = value.TextForm();
    if (!text || text->empty()) return nullptr;
    return kpl::kplJson::ParseAsArray(*text);
}

// Access-control lists: one entry for every element read (the node of the wanted kind,
// else none); an element that cannot be read is logged and skipped.
template <class K>
void ReadAccessList(SceneGraph& graph, const JsonObject& record, std::string_view key, std::vector<K*>& out) {
    const JsonValue* value = record.find(key);
    if (!value) return;
    const JsonArrayPtr list = ReferenceList(*value);
    if (!list) return;
    for (const JsonValue& element : *list) {
        try {
            const JsonObjectPtr object = element.asObject();
            if (!object) throw kpl::kplException(kpl::EError::Failed, "Invalid reference in " + std::string(key));
            out.push_back(ResolveAs<K>(graph, sj::Text(*object, "UId")));
        } catch (const std::exception& e) {
            Console::WriteLine(e);
        }
    }
}

} // namespace

// ---- TabBar ----

void SceneGraph::TabBar::Init() {
    Base::Init();
    isBackgroundVisible = true;
    isTransparent = true;
    isGesturable = true;
    color.Init();
    background = std::make_shared<SourceImage>();
}

// ---- IPCamera ----

void SceneGraph::IPCamera::Init() {
    Base::Init();
    m_value.clear();
}

void SceneGraph::IPCamera::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (auto connection = sj::OptText(record, "connection")) {
        if (!connection->empty() && platform::ToLowerInvariant(*connection) == "udp") m_useTCP = false;
        if (auto buffer = sj::OptText(record, "buffer"); buffer && !buffer->empty())
            m_buffer = sj::TryInt32(*buffer).value_or(0);
    }
}

void SceneGraph::IPCamera::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] {
        m_value = frame.GetAsString();
        ReadFragment(m_value, [&](const std::string& key, const std::string& value) {
            if (key == "url") {
                m_url = value;
            } else if (key == "url_image") {
                m_url_image = value;
            } else if (key == "format") {
                if (value == "mjpeg")
                    m_format = EIPCameraFormat::Mjpeg;
                else if (value == "jpeg")
                    m_format = EIPCameraFormat::Jpeg;
                else if (value == "mpeg4")
                    m_format = EIPCameraFormat::Mpeg4;
                else if (value == "auto")
                    m_format = EIPCameraFormat::Auto;
                else
                    m_format = EIPCameraFormat::Unknown;
            }
        });
    });
}

// ---- IPCameraImage ----

void SceneGraph::IPCameraImage::Init() {
    Base::Init();
    m_url.clear();
}

void SceneGraph::IPCameraImage::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (auto path = sj::OptText(record, "gui/imagepath")) m_url = WebAddress(*path, sj::Text(record, "UId"));
}

// ---- Web ----

void SceneGraph::Web::Init() {
    Base::Init();
    m_value.clear();
}

void SceneGraph::Web::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] {
        m_value = frame.GetAsString();
        ReadFragment(m_value, [&](const std::string& key, const std::string& value) {
            if (key == "url")
                m_url = value;
            else if (key == "format")
                m_format = value;
        });
    });
}

// ---- DynamicWebPage ----

void SceneGraph::DynamicWebPage::Init() {
    Base::Init();
    m_urls = {};
    m_forceReload = false;
    m_reloadTime = -1;
}

void SceneGraph::DynamicWebPage::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    const std::string uid = record.contains("UId") ? sj::Text(record, "UId") : std::string();
    for (const char* key : {"gui/link1", "gui/link2", "gui/link3"}) {
        if (auto link = sj::OptText(record, key)) {
            std::string address = WebAddress(*link, uid);
            if (!address.empty() || link->empty()) m_urls.push_back(std::move(address));
        }
    }
    if (auto reload = sj::OptText(record, "gui/forcereload")) m_forceReload = sj::TryBool(*reload).value_or(false);
    if (auto time = sj::OptText(record, "gui/reloadtime")) m_reloadTime = sj::TryInt32(*time).value_or(5);
}

void SceneGraph::DynamicWebPage::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

void SceneGraph::DynamicWebPage::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

// ---- Browser ----

void SceneGraph::Browser::Init() {
    Base::Init();
    url.clear();
}

void SceneGraph::Browser::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    url = WebAddress(sj::Text(record, "url/browser-url"),
                     record.contains("UId") ? sj::Text(record, "UId") : std::string());
}

// ---- Dynamic ----

void SceneGraph::Dynamic::Init() {
    Base::Init();
    m_value.clear();
}

void SceneGraph::Dynamic::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

void SceneGraph::Dynamic::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

// ---- CustomWidget ----

void SceneGraph::CustomWidget::Init() {
    Base::Init();
    m_width = 0;
    m_heigth = 0;
    m_userClick = nullptr;
    m_value.clear();
}

void SceneGraph::CustomWidget::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto w = sj::OptText(record, "gui/width")) {
        if (auto f = sj::TryFloat(*w)) m_width = scenekinds::TruncateToInt32(*f);
    }
    if (auto h = sj::OptText(record, "gui/height")) {
        if (auto f = sj::TryFloat(*h)) m_heigth = scenekinds::TruncateToInt32(*f);
    }
    if (auto click = sj::OptText(record, "logic_data/click"); click && sj::TryUInt32(*click))
        m_userClick = ResolveAs<Pulse>(graph, *click);
    if (auto tpl = sj::OptText(record, "logic_data/maptemplate"); tpl && sj::TryUInt32(*tpl))
        m_mapTemplateClick = ResolveAs<MapTemplate>(graph, *tpl);
}

void SceneGraph::CustomWidget::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

// ---- Audio ----

void SceneGraph::Audio::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    auto src = sj::OptText(record, "gui/src");
    if (!src || src->empty()) return;
    if (const auto* known = scene()->audios.find(*src)) {
        audio = *known;
        return;
    }
    audio = std::make_shared<SourceAudio>();
    audio->id = *src;
    audio->path = SceneGraph::parse_resource_id(*src);
    graph.scene_add_reference_audio(this, audio->id, audio);
}

// ---- DatePicker ----

void SceneGraph::DatePicker::Init() {
    Base::Init();
    m_value = platform::DateTime::Now();
}

void SceneGraph::DatePicker::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (auto picker = sj::OptText(record, "gui/timepicker")) {
        if (auto b = sj::TryBool(*picker)) m_dateOnly = !*b;
    }
}

void SceneGraph::DatePicker::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] {
        if (auto parsed = platform::DateTime::ParseExact(frame.GetAsString(), "dd/MM/yyyy HH:mm:ss",
                                                         platform::Culture::Invariant()))
            m_value = *parsed;
    });
}

void SceneGraph::DatePicker::SetValue(const platform::DateTime& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

std::string SceneGraph::DatePicker::ValueToString() const { return m_value.ToString("G"); }

// ---- TimeInterval ----

void SceneGraph::TimeInterval::Init() {
    Base::Init();
    m_value.clear();
}

void SceneGraph::TimeInterval::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

void SceneGraph::TimeInterval::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

// ---- TextEntry ----

void SceneGraph::TextEntry::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto info = sj::OptText(record, "gui/info")) m_infoValue = ResolveAs<Info>(graph, *info);
    if (auto md5 = sj::OptText(record, "gui/md5")) m_isMd5Entry = sj::TryBool(*md5).value_or(false);
}

std::string SceneGraph::TextEntry::ValueToString() const {
    return m_infoValue ? m_infoValue->ValueToString() : std::string();
}

// ---- PinPad ----

void SceneGraph::PinPad::Init() {
    Base::Init();
    m_value.clear();
}

void SceneGraph::PinPad::set_Digits(std::int32_t v) {
    if (v >= 4 && v <= 6) m_digits = v;
}

void SceneGraph::PinPad::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto digits = sj::OptText(record, "any/digits")) {
        if (auto n = sj::TryInt32(*digits)) set_Digits(*n);
    }
    // The pad's value, and the text it takes its code from, are codes: their frames are
    // dumped without them.
    if (const JsonValue* uid = record.find("UId")) {
        if (auto text = uid->TextForm(); text)
            if (auto pid = sj::TryUInt32(*text)) Frame::AddSecretParameter(*pid);
    }
    if (auto from = sj::OptText(record, "any/getfrom");
        from && !from->empty() && platform::ToLowerInvariant(*from) != "none") {
        if (auto pid = sj::TryUInt32(*from)) Frame::AddSecretParameter(*pid);
        m_valueFrom = ResolveAs<Info>(graph, *from);
    }
}

void SceneGraph::PinPad::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

void SceneGraph::PinPad::SetValue(const std::string& value) {
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool SceneGraph::PinPad::HasValueEqualTo(const std::string& strCompare) const {
    return platform::ConstantTimeEquals(m_value, platform::ToLowerInvariant(strCompare));
}

// ---- Seat ----

void SceneGraph::Seat::Init() {
    Base::Init();
    m_value.clear();
}

void SceneGraph::Seat::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    const JsonValue* components = record.find("gui/components");
    if (!components || !components->isArray()) return;
    const JsonArrayPtr list = components->asArray();
    static constexpr std::array<const char*, 3> keys = {"name", "uid", "dynamic"};
    for (std::size_t i = 0; i < list->size() && i < keys.size(); ++i) {
        const JsonValue& element = (*list)[i];
        if (element.isNull()) continue;
        const JsonObjectPtr object = element.asObject();
        if (!object) throw kpl::kplException(kpl::EError::Failed, "Invalid seat component");
        const std::string ref = sj::Text(*object, keys[i]);
        if (ref.empty()) continue;
        if (i == 0)
            seatName = ResolveAs<Info>(graph, ref);
        else if (i == 1)
            seatID = ResolveAs<Info>(graph, ref);
        else
            dynamic = ResolveAs<Dynamic>(graph, ref);
    }
}

void SceneGraph::Seat::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

void SceneGraph::Seat::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

// ---- Irrigation ----

void SceneGraph::Irrigation::Init() {
    Base::Init();
    m_value.clear();
    zonesList = {};
}

void SceneGraph::Irrigation::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (const JsonValue* linked = record.find("gui/linkedcomponents")) {
        if (const JsonArrayPtr list = ReferenceList(*linked)) {
            for (const JsonValue& element : *list) {
                const JsonObjectPtr object = element.asObject();
                if (!object) throw kpl::kplException(kpl::EError::Failed, "Invalid reference in gui/linkedcomponents");
                if (auto* zone = ResolveAs<Switch>(graph, sj::Text(*object, "UId"))) zonesList.push_back(zone);
            }
        }
    }
    if (auto timing = sj::OptText(record, "gui/timing"))
        m_timingType = platform::ToLowerInvariant(*timing) == "seconds" ? EIrrigationTimingType::Seconds
                                                                        : EIrrigationTimingType::Minutes;
}

void SceneGraph::Irrigation::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] {
        m_value = frame.GetAsString();
        Console::WriteLine("IRRIGATION VALUE: " + platform::EscapeLogText(m_value));
    });
}

void SceneGraph::Irrigation::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool SceneGraph::Irrigation::HasValueEqualTo(const std::string& strCompare) const {
    return m_value == platform::ToLowerInvariant(strCompare);
}

// ---- access control ----

void SceneGraph::CheckIn::Init() {
    Base::Init();
    zones = {};
}

void SceneGraph::CheckIn::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    ReadAccessList(graph, record, "gui/readers", readers);
    ReadAccessList(graph, record, "gui/zones", zones);
}

void SceneGraph::AccessControlZone::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    ReadAccessList(graph, record, "gui/gates", gates);
}

void SceneGraph::AccessControlGate::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    ReadAccessList(graph, record, "gui/readers", readers);
}

// ---- Scenario ----

std::string SceneGraph::Scenario::ToString() const {
    return KindText("Scenario") + ",gfxStyle" + kpl::Ruvo::ToString(eGfxStyle);
}

void SceneGraph::Scenario::Init() {
    Base::Init();
    isHardware = false;
    m_value = 0;
}

void SceneGraph::Scenario::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    const std::string gateway = sj::Text(record, "gateway");
    const JsonValue* ghost = record.find("ghost");
    if (ghost && ghost->isArray() && !ghost->asArray()->empty()) {
        isHardware = false;
        return;
    }
    isHardware = !platform::EqualsOrdinalIgnoreCase(gateway, "tav-ghost");
}

void SceneGraph::Scenario::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void SceneGraph::Scenario::SetValue(std::uint8_t value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::to_string(value));
}

void SceneGraph::Scenario::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (const auto* other = dynamic_cast<const Scenario*>(&node)) {
        isHardware = other->isHardware;
        SetValue(other->m_value);
    }
}

// ---- BroadcastMessage ----

void SceneGraph::BroadcastMessage::Init() {
    Base::Init();
    m_ePriority = kpl::EPriorityLevel::Level_Info;
    m_message.clear();
}

void SceneGraph::BroadcastMessage::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    if (frame.typeValue() != kpl::EValue::CharString) return;
    auto doc = kpl::kplXml::Parse(frame.GetAsString());
    if (!doc) return;
    // The message element is the document's root element, with or without an XML
    // declaration before it; a missing or non-numeric "level" changes nothing.
    const pugi::xml_node first = doc->document_element();
    const auto priority = sj::TryInt32(first.attribute("level").value());
    if (!priority) {
        Console::WriteLine("Broadcast message without a numeric level");
        return;
    }
    m_ePriority = static_cast<kpl::EPriorityLevel>(*priority);
    m_message = first.first_child() ? kpl::kplXml::GetNodeValue(first.first_child()) : std::string();
    RaiseValueChange(EChanger::Tav);
}

// ---- LogicDataTunnel ----

void SceneGraph::LogicDataTunnel::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] {
        m_value = frame.GetAsString();
        if (!m_value.empty()) m_json = kpl::kplJson::Parse(m_value);
    });
}

void SceneGraph::LogicDataTunnel::SetValue(const std::string& value) {
    m_value = value;
    ChangedByModel(std::nullopt);
}

// ---- TimerEditor ----

void SceneGraph::TimerEditor::Init() {
    componentToEdit = nullptr;
    Base::Init();
}

void SceneGraph::TimerEditor::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto component = sj::OptText(record, "gui/component"))
        componentToEdit = graph.parse_global_component(*component);
}

void SceneGraph::TimerEditor::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = frame.GetAsString(); });
}

void SceneGraph::TimerEditor::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

// ---- media and remote control ----

void SceneGraph::MediaController::Init() {
    udnDefaultDevice.clear();
    Base::Init();
}

void SceneGraph::MediaController::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (auto udn = sj::OptText(record, "gui/udndevice")) udnDefaultDevice = *udn;
}

void SceneGraph::KeyPad::Init() {
    Base::Init();
    Keys.clear();
}

void SceneGraph::KeyPad::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    static constexpr std::array<const char*, 12> keys = {"gui/K1", "gui/K2", "gui/K3", "gui/K4", "gui/K5", "gui/K6",
                                                         "gui/K7", "gui/K8", "gui/K9", "gui/KA", "gui/K0", "gui/KB"};
    for (const char* key : keys) {
        Base* entry = nullptr;
        try {
            const std::string text = sj::Text(record, key);
            if (platform::ToLowerInvariant(text) != "none") {
                Base* node = graph.parse_global_component(text);
                if (node) {
                    graph.attach_child(this, node);
                    if (dynamic_cast<Scenario*>(node) || dynamic_cast<Pulse*>(node) || dynamic_cast<Switch*>(node))
                        entry = node;
                }
            }
        } catch (const std::exception&) {
            entry = nullptr; // one key's failure empties only its entry
        }
        Keys.push_back(entry);
    }
}

void SceneGraph::KeyPad::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    RaiseValueChange(EChanger::Tav);
    compute_gui_behaviour(*this, true);
}

void SceneGraph::KeyPad::SetValue(std::int32_t, std::int32_t) {
    set_isWaitingResponse(true);
    RaiseValueChange(EChanger::Model);
}

void SceneGraph::NavigationPad::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto time = sj::TryFloat(sj::Text(record, "gui/repeattime"))) repeatTime = *time / 10.0f;
    const std::array<std::pair<const char*, Base**>, 15> slots = {{
        {"gui/up", &Up},
        {"gui/down", &Down},
        {"gui/left", &Left},
        {"gui/right", &Right},
        {"gui/ok", &Ok},
        {"gui/f1", &F1},
        {"gui/f2", &F2},
        {"gui/f3", &F3},
        {"gui/f4", &F4},
        {"gui/preset1", &Preset1},
        {"gui/preset2", &Preset2},
        {"gui/preset3", &Preset3},
        {"gui/preset4", &Preset4},
        {"gui/preset5", &Preset5},
        {"gui/preset6", &Preset6},
    }};
    for (const auto& [key, slot] : slots) {
        auto text = sj::OptText(record, key);
        if (!text) continue;
        if (platform::ToLowerInvariant(*text) == "none") {
            *slot = nullptr;
            continue;
        }
        *slot = graph.parse_global_component(*text);
        if (*slot) graph.attach_child(this, *slot);
    }
}

void SceneGraph::NavigationPad::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    RaiseValueChange(EChanger::Tav);
    compute_gui_behaviour(*this, true);
}

void SceneGraph::NavigationPad::SetValue(std::int32_t, std::int32_t) {
    set_isWaitingResponse(true);
    RaiseValueChange(EChanger::Model);
}

void SceneGraph::MultimediaDevice::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    hideIcon = platform::ToLowerInvariant(sj::Text(record, "gui/hideicon")) == "true";
    title = sj::Text(record, "gui/title");
    if (const std::string main = sj::Text(record, "gui/main"); platform::ToLowerInvariant(main) != "none") {
        Base* node = graph.parse_global_component(main);
        navigator = dynamic_cast<NavigationPad*>(node);
        if (navigator) graph.attach_child(this, navigator);
    }
    if (const std::string key = sj::Text(record, "gui/key"); platform::ToLowerInvariant(key) != "none") {
        Base* node = graph.parse_global_component(key);
        keyPad = dynamic_cast<KeyPad*>(node);
        if (keyPad) graph.attach_child(this, keyPad);
    }
    if (const std::string moreText = sj::Text(record, "gui/more"); platform::ToLowerInvariant(moreText) != "none") {
        more = graph.parse_global_component(moreText);
        if (more) graph.attach_child(this, more);
    }
}

void SceneGraph::MultimediaDevice::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [] {});
}

void SceneGraph::RemoteControl::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    const JsonValue* value = record.find("gui/rc_components");
    if (!value) return;
    const JsonArrayPtr list = ReferenceList(*value);
    if (!list) return;
    for (const JsonValue& element : *list) {
        const JsonObjectPtr object = element.asObject();
        if (!object) throw kpl::kplException(kpl::EError::Failed, "Invalid reference in gui/rc_components");
        multimediaDevice.push_back(ResolveAs<MultimediaDevice>(graph, sj::Text(*object, "UId")));
    }
}

void SceneGraph::RemoteControl::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [] {});
}

} // namespace kpl::Ruvo
