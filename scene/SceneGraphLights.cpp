/*
 * Keeps light values in step between controller frames, the app and the nodes a light is made of.
 * Parsing links a light to its switch, slider or colour node by reference; afterwards frames
 * update the stored value, while the app's setters store it and raise a Model change. A dimmer
 * caches the values of its two parts, colour lights and presets hold one packed number, and HUE
 * kinds hold only pointers to their parts. Part pointers can stay null when a key is absent, so
 * code that uses them has to check.
 */
#include "scene/SceneGraphLights.h"

#include "core/kplException.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"

#include <cmath>

namespace kpl::Ruvo {

namespace sj = scenejson;
using G = SceneGraph;

// ---- dimmer ----

G::Dimmer::~Dimmer() = default;

// Fills the cache on first use, which is why the field is mutable. 255 doubles as the unknown
// marker: while the switch itself reports 255, each call asks it again. A power of 0 is a real
// value here and is served from the cache, unlike an intensity of 0.
std::uint8_t G::Dimmer::GetPowerValue() const {
    if (m_power_value != kUnknownPower) return m_power_value;
    if (!power) return kUnknownPower;
    m_power_value = power->value();
    return m_power_value;
}

float G::Dimmer::GetIntensityValue() const {
    // The "unknown" marker counts as no value, like 0: the slider gives it.
    if (m_intensity_value != 0.0f && m_intensity_value != kUnknownIntensity) return m_intensity_value;
    if (!intensity) return 0.0f;
    m_intensity_value = intensity->value();
    return m_intensity_value;
}

void G::Dimmer::SetPowerValue(std::uint8_t value) {
    // An unchanged value ends here, so repeating a command raises no change and adds no recorder
    // step.
    if (!power || value == m_power_value) return;
    m_power_value = value;
    // The changed part and the waiting flag are set before the change is raised, so that whatever
    // reacts to it already finds them.
    lastChanger = power;
    set_isWaitingResponse(true);
    RaiseValueChange(EChanger::Model);
    // A step is recorded only for a node that has a scene, under the reference of the switch and
    // not of the dimmer.
    if (scene() && scene()->sceneRecorder().isRecording())
        scene()->sceneRecorder().Add(power->reference, std::to_string(value), false, -1);
}

void G::Dimmer::SetIntensityValue(float value) {
    if (!intensity || value == m_intensity_value) return;
    m_intensity_value = value;
    // The slider gets the value too, so that GetIntensityValue reads the same number when a cached
    // 0 sends it back to the slider.
    intensity->SetValue(value);
    lastChanger = intensity;
    set_isWaitingResponse(true);
    RaiseValueChange(EChanger::Model);
    if (scene() && scene()->sceneRecorder().isRecording())
        scene()->sceneRecorder().Add(intensity->reference, scenekinds::FloatText(value), false, -1);
}

void G::Dimmer::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    // Frames carry a number and parts a text reference, so the number is compared as decimal text:
    // parameter 42 matches the reference "42", but not "042".
    const std::string parameter = std::to_string(frame.parameterID());
    if (power && parameter == power->reference) {
        m_power_value = frame.GetAsUChar();
        RaiseValueChange(EChanger::Tav);
    } else if (intensity && parameter == intensity->reference) {
        m_intensity_value = frame.GetAsFloat();
        RaiseValueChange(EChanger::Tav);
    }
    // Runs for each frame, even one that matched neither part.
    compute_gui_behaviour(*this, true);
}

void G::Dimmer::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    auto* source = dynamic_cast<const Dimmer*>(&node);
    if (!source) return;
    // Replacing the owned clones frees those of an earlier copy, so power and intensity must be
    // pointed at the new ones before anything uses them.
    m_ownPower = source->power ? source->power->Clone() : nullptr;
    m_ownIntensity = source->intensity ? source->intensity->Clone() : nullptr;
    power = dynamic_cast<Switch*>(m_ownPower.get());
    intensity = dynamic_cast<Slider*>(m_ownIntensity.get());
    // The setters return at once without their part, so the values follow after the clones are in
    // place. Going through them also raises a Model change for a value that differs. Power comes
    // second: if both values differ, lastChanger ends on the switch.
    SetIntensityValue(source->GetIntensityValue());
    SetPowerValue(source->GetPowerValue());
}

void G::Dimmer::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto ref = scenekinds::OptReference(record, "gui/switch")) {
        // A node that is no Switch leaves the pointer as it was and registers nothing; unlike the
        // HUE kinds, the dimmer does not throw for it.
        if (auto* node = dynamic_cast<Switch*>(graph.parse_global_component(*ref))) {
            power = node;
            graph.scene_update_component_reference(*ref, node);
            graph.scene_update_component_reference(*ref, this);
        }
    }
    if (auto ref = scenekinds::OptReference(record, "gui/slider")) {
        if (auto* node = dynamic_cast<Slider*>(graph.parse_global_component(*ref))) {
            intensity = node;
            graph.scene_update_component_reference(*ref, node);
            graph.scene_update_component_reference(*ref, this);
        }
    }
}

// ---- dimmer widget ----

G::WidgetDimmer::WidgetDimmer(Scene* scene)
    : Base(scene), m_power(std::make_unique<Switch>(scene)), m_intensity(std::make_unique<Slider>(scene)) {}

// Defined here because unique_ptr needs the complete Switch and Slider types to delete them.
G::WidgetDimmer::~WidgetDimmer() = default;

void G::WidgetDimmer::Init() {
    Base::Init();
    m_power->Init();
    m_intensity->Init();
}

void G::WidgetDimmer::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    (void)sj::Text(record, "widget/type");
    auto takePart = [&](Base& part, const std::string& partReference) {
        // Set before the lookup, so a part without a component record still has its reference,
        // though no name or icons.
        part.reference = partReference;
        const JsonObjectPtr* component = graph.jsonComponents().find(partReference);
        if (!component) return;
        part.name = sj::Text(**component, "name");
        if ((*component)->contains("icons")) {
            for (const auto& icon : *sj::Array(**component, "icons")) {
                auto iconRecord = icon.asObject();
                part.icons.push_back(graph.parse_icon(iconRecord.get(), &part));
            }
        }
    };
    for (const auto& element : *sj::Array(record, "widget/components")) {
        auto entry = element.asObject();
        if (!entry) throw kplException(EError::Failed, "Invalid widget/components element");
        // "switch" is tested first, so an element with both keys fills only the power part; one
        // with neither is skipped.
        if (entry->contains("switch"))
            takePart(*m_power, sj::Text(*entry, "switch"));
        else if (entry->contains("intensity"))
            takePart(*m_intensity, sj::Text(*entry, "intensity"));
    }
}

// ---- packed colours ----

namespace {

std::uint32_t PackHSL(double h, double s, double l) {
    // Each product rounded to the nearest whole number (UnpackHSL divides in single
    // precision, so a truncation here would step a part down on every round trip: a
    // saturation of 29 read back as 0.28999999 and written as 28); values outside a byte
    // are held at its bounds.
    const auto part = [](double v) {
        const double t = std::round(v);
        // Written as a negated comparison so that NaN, which compares false with everything, also
        // gives 0.
        if (!(t > 0.0)) return 0u;
        return t >= 255.0 ? 255u : static_cast<std::uint32_t>(t);
    };
    // The hue is halved because 360 degrees do not fit in a byte; a full turn becomes 180.
    // Example: h 0.5, s 1.0, l 0.5 gives the parts 90, 100 and 50, so 90 * 65536 + 100 * 256 + 50
    // = 5923890.
    return part(h * 360.0 * 0.5) * 65536u + part(s * 100.0) * 256u + part(l * 100.0);
}

// Reverses PackHSL: a hue byte of 90 gives 90 * 2 / 360 = 0.5. Halving leaves steps of two
// degrees. Nothing is clamped, so a received hue byte above 180 reads as more than 1.
void UnpackHSL(std::uint32_t value, double& h, double& s, double& l) {
    h = static_cast<double>(static_cast<float>((value >> 16) & 0xFF) * 2.0f / 360.0f);
    s = static_cast<double>(static_cast<float>((value >> 8) & 0xFF) / 100.0f);
    l = static_cast<double>(static_cast<float>(value & 0xFF) / 100.0f);
}

} // namespace

// ---- colour light ----

void G::RGBLight::Init() {
    Base::Init();
    virtualPower = nullptr;
    m_value = 0;
}

void G::RGBLight::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UInt, [&] { m_value = frame.GetAsUInt(); });
}

void G::RGBLight::SetValue(std::uint32_t value) {
    if (value == m_value) return;
    m_value = value;
    // The text is the decimal packed number, the same form ValueToString gives.
    ChangedByModel(std::to_string(value));
}

void G::RGBLight::SetHSLValue(double h, double s, double l, bool) {
    m_value = PackHSL(h, s, l);
    ChangedByModel(std::to_string(m_value));
}

void G::RGBLight::GetHSLValue(double& h, double& s, double& l, bool& isOn) const {
    UnpackHSL(m_value, h, s, l);
    // The packed number holds no on/off state, so the caller's variable is simply set to false.
    isOn = false;
}

void G::RGBLight::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const RGBLight*>(&node)) {
        // The switch is shared with the source and not cloned, so it has to outlive both lights.
        virtualPower = source->virtualPower;
        SetValue(source->m_value);
    }
}

void G::RGBLight::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    // Text that is no unsigned number is passed over and leaves virtualPower alone; a number that
    // does not lead to a switch ends the component with an exception.
    if (auto text = sj::OptText(record, "gui/switch"); text && sj::TryUInt32(*text)) {
        Base* node = graph.parse_global_component_without_duplicates(*text);
        auto* power = dynamic_cast<Switch*>(node);
        if (!power) throw kplException(EError::Failed, "The component " + *text + " is no switch");
        virtualPower = power;
        graph.scene_update_component_reference(*text, power);
    }
    // Unreadable text counts as false, while an absent key keeps the present setting.
    if (auto text = sj::OptText(record, "gui/hsb")) m_useHSL = sj::TryBool(*text).value_or(false);
}

// ---- colour preset ----

void G::ColorPreset::Init() {
    Base::Init();
    m_value = 0;
}

void G::ColorPreset::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UInt, [&] { m_value = frame.GetAsUInt(); });
}

void G::ColorPreset::SetValue(std::uint32_t value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::to_string(value));
}

void G::ColorPreset::SetHSLValue(double h, double s, double l) {
    m_value = PackHSL(h, s, l);
    ChangedByModel(std::nullopt);
}

void G::ColorPreset::GetHSLValue(double& h, double& s, double& l) const { UnpackHSL(m_value, h, s, l); }

void G::ColorPreset::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    // The comparing setter is used, so copying an equal colour raises no change.
    if (auto* source = dynamic_cast<const ColorPreset*>(&node)) SetValue(source->m_value);
}

// ---- HUE lamp and group ----

namespace {

// A part named by an unsigned parameter number: built, registered once more, and of
// the wanted kind (anything else ends the component).
template <class T>
void ReadHuePart(SceneGraph& graph, const JsonObject& record, const char* key, T*& field) {
    auto text = sj::OptText(record, key);
    // An absent key or non-numeric text means the lamp lacks this part: the field keeps its value,
    // null after Init.
    if (!text || !sj::TryUInt32(*text)) return;
    G::Base* node = graph.parse_global_component(*text);
    auto* part = dynamic_cast<T*>(node);
    if (!part)
        throw kplException(EError::Failed,
                           std::string(key) + ": the component " + *text + " is missing or of another kind");
    // Assigned only after the kind check, so a throw leaves the field untouched.
    field = part;
    graph.scene_update_component_reference(*text, part);
}

} // namespace

void G::HUELight::Init() {
    Base::Init();
    virtualPower = nullptr;
    intensity = nullptr;
    color = nullptr;
    lightType = HUELightType::Unknown;
}

void G::HUELight::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const HUELight*>(&node)) {
        // Both lamps now point at the same part nodes, so a value changed through one shows in the
        // other; a dimmer's copy gets its own clones instead.
        virtualPower = source->virtualPower;
        intensity = source->intensity;
        color = source->color;
    }
}

void G::HUELight::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    ReadHuePart(graph, record, "gui/switch", virtualPower);
    ReadHuePart(graph, record, "gui/intensity", intensity);
    ReadHuePart(graph, record, "gui/rgb", color);
    if (auto text = sj::OptText(record, "gui/lighttype")) {
        const std::string t = platform::ToLowerInvariant(*text);
        // Compared in lower case, so "RGB" and "rgb" are the same; other text gives Unknown.
        lightType = t == "rgb" ? HUELightType::RGB : t == "white" ? HUELightType::White : HUELightType::Unknown;
    }
}

void G::HUEGroup::Init() {
    Base::Init();
    virtualPower = nullptr;
    intensity = nullptr;
    color = nullptr;
}

void G::HUEGroup::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const HUEGroup*>(&node)) {
        // Shared as in the lamp's copy: the group owns none of these nodes.
        virtualPower = source->virtualPower;
        intensity = source->intensity;
        color = source->color;
    }
}

void G::HUEGroup::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    ReadHuePart(graph, record, "gui/switch", virtualPower);
    ReadHuePart(graph, record, "gui/intensity", intensity);
    ReadHuePart(graph, record, "gui/rgb", color);
}

std::string ToString(G::HUELightType e) {
    switch (e) {
    case G::HUELightType::RGB: return "RGB";
    case G::HUELightType::White: return "White";
    case G::HUELightType::Unknown: return "Unknown";
    }
    // Reached only by a number outside the enumerators, which is then shown as its decimal text.
    return std::to_string(static_cast<std::int32_t>(e));
}

} // namespace kpl::Ruvo
