#include "scene/SceneGraphDisplays.h"

#include "core/kplException.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"

namespace kpl::Ruvo {

namespace sj = scenejson;
using G = SceneGraph;

namespace {

G::ColorByte FirstIconColor(const std::vector<G::Icon>& icons) {
    if (!icons.empty() && icons.front().enableColors) return icons.front().color;
    G::ColorByte white;
    white.r = white.g = white.b = white.a = 255;
    return white;
}

bool StateTextEquals(std::uint8_t state, const std::string& text) {
    const std::string t = platform::ToLowerInvariant(text);
    if (state == 1) return t == "1" || t == "true" || t == "on";
    if (state == 0) return t == "0" || t == "false" || t == "off";
    return false;
}

// The value's own text; a JSON null (no text form) ends the component.
std::string ValueText(const JsonObject& record, const char* key) { return sj::Text(record, key); }

} // namespace

// ---- information ----

void G::Info::Init() {
    Base::Init();
    m_value.clear();
}

void G::Info::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = std::get<std::string>(frame.GetAsObject()); });
}

void G::Info::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool G::Info::HasValueEqualTo(const std::string& strCompare) const {
    return m_value == platform::ToLowerInvariant(strCompare);
}

void G::Info::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    (void)sj::Text(record, "gateway");
    scenekinds::ReadTextFormats(record, m_textFormat);
}

G::ColorByte G::Info::GetColor() const { return FirstIconColor(icons); }

void G::Label::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (record.contains("gateway")) scenekinds::ReadTextFormats(record, m_textFormat);
}

G::ColorByte G::Label::GetColor() const { return FirstIconColor(icons); }

// ---- colour and text indicators ----

void G::InfoColor::Init() {
    Base::Init();
    color0.Init();
    color1.Init();
    m_value = 0;
}

void G::InfoColor::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void G::InfoColor::SetValue(std::uint8_t value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool G::InfoColor::HasValueEqualTo(const std::string& strCompare) const { return StateTextEquals(m_value, strCompare); }

void G::InfoColor::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    color0 = scenekinds::ParseColorText(sj::Text(record, "color-0"), true, "color-0");
    color1 = scenekinds::ParseColorText(sj::Text(record, "color-1"), true, "color-1");
}

void G::InfoText::Init() {
    Base::Init();
    color0.Init();
    color1.Init();
    m_value = 0;
    text0.clear();
    text1.clear();
}

void G::InfoText::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void G::InfoText::SetValue(std::uint8_t value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool G::InfoText::HasValueEqualTo(const std::string& strCompare) const { return StateTextEquals(m_value, strCompare); }

void G::InfoText::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    color0 = scenekinds::ParseColorText(sj::Text(record, "color-0"), true, "color-0");
    color1 = scenekinds::ParseColorText(sj::Text(record, "color-1"), true, "color-1");
    text0 = sj::Text(record, "text-0");
    text1 = sj::Text(record, "text-1");
}

// ---- image ----

void G::Image::Init() {
    Base::Init();
    imageBase64.clear();
}

void G::Image::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    auto src = sj::OptText(record, "gui/src");
    if (!src || src->empty()) return;
    if (auto* shared = scene()->images.find(*src)) {
        image = *shared;
        return;
    }
    auto made = std::make_shared<SourceImage>();
    made->id = *src;
    made->path = SceneGraph::parse_resource_id(*src);
    image = made;
    graph.scene_add_reference_image(this, made->id, made);
}

G::ColorByte G::Image::GetColor() const { return FirstIconColor(icons); }

// ---- bar graph ----

G::BarGraph::BarGraph(Scene* scene) : Base(scene), m_ownData(std::make_unique<Info>(scene)), m_data(m_ownData.get()) {}

G::BarGraph::~BarGraph() = default;

void G::BarGraph::Init() {
    Base::Init();
    m_data->Init();
    m_value = 0;
    min = max = 0;
    bars = mode = direction = 0;
}

void G::BarGraph::SetValue(float value) { SetValue(value, EChanger::Model); }

void G::BarGraph::SetValue(float value, EChanger eChanger) {
    if (value == m_value) return;
    m_value = value;
    set_isWaitingResponse(true);
    RaiseValueChange(eChanger);
}

std::string G::BarGraph::ValueToString() const { return scenekinds::FloatText(m_value); }

void G::BarGraph::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    const JsonValue& components = sj::Require(record, "gui/components");
    std::string dataReference;
    if (auto array = components.asArray()) {
        if (!array->empty()) {
            auto first = (*array)[0].asObject();
            if (!first) throw kplException(EError::Failed, "Invalid gui/components element");
            dataReference = sj::Text(*first, "value");
        }
    } else {
        auto text = components.TextForm();
        if (!text) throw kplException(EError::Failed, "Invalid gui/components value");
        dataReference = *text;
    }
    if (!dataReference.empty()) {
        m_data = dynamic_cast<Info*>(graph.parse_global_component(dataReference));
        if (m_data) {
            m_data->onValueChangeCallback() += [this](Base* sender, EChanger eChanger) {
                auto* info = dynamic_cast<Info*>(sender);
                if (info) SetValue(scenekinds::LeadingFloat(info->value()), eChanger);
            };
        } else {
            m_data = m_ownData.get();
        }
    }
    if (record.contains("gui/hide_text")) {
        if (auto b = sj::TryBool(ValueText(record, "gui/hide_text"))) hide_text = *b;
    }
    if (record.contains("gui/range-min")) min = sj::Float(record, "gui/range-min");
    if (record.contains("gui/range-max")) max = sj::Float(record, "gui/range-max");
    if (record.contains("gui/number-bars")) bars = sj::Int32(record, "gui/number-bars");
    if (record.contains("gui/mode")) mode = sj::Int32(record, "gui/mode");
    if (record.contains("gui/direction")) direction = sj::Int32(record, "gui/direction");
    ColorByte* colors[] = {&color1, &color2, &color3, &color4};
    for (int i = 0; i < 4; ++i) {
        const std::string key = "gui/color" + std::to_string(i + 1);
        if (!record.contains(key)) continue;
        const std::string text = ValueText(record, key.c_str());
        if (!text.empty()) *colors[i] = scenekinds::ParseColorText(text, false, key);
    }
}

// ---- time, log, event list ----

void G::Time::Init() {
    Base::Init();
    value.clear();
}

void G::Log::Init() {
    Base::Init();
    m_value.clear();
}

void G::Log::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = std::get<std::string>(frame.GetAsObject()); });
}

void G::Log::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool G::Log::HasValueEqualTo(const std::string& strCompare) const {
    return m_value == platform::ToLowerInvariant(strCompare);
}

void G::EventList::Init() {
    Base::Init();
    m_value.clear();
}

void G::EventList::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = std::get<std::string>(frame.GetAsObject()); });
}

void G::EventList::SetValue(const std::string& value) {
    m_value = value;
    ChangedByModel(std::nullopt);
}

bool G::EventList::HasValueEqualTo(const std::string& strCompare) const {
    return m_value == platform::ToLowerInvariant(strCompare);
}

// ---- chart ----

void G::Chart::Init() {
    Base::Init();
    m_value.clear();
}

void G::Chart::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] { m_value = std::get<std::string>(frame.GetAsObject()); });
}

void G::Chart::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto ref = scenekinds::OptReference(record, "gui/dateSelector"))
        dateSelector = dynamic_cast<DatePicker*>(graph.parse_global_component(*ref));
    if (auto ref = scenekinds::OptReference(record, "gui/view"))
        viewSelector = dynamic_cast<Combo*>(graph.parse_global_component(*ref));
    if (record.contains("gui/remoterefreshpulse")) {
        if (auto ref = scenekinds::OptReference(record, "gui/remoterefreshpulse"))
            enableDataReceive = dynamic_cast<Pulse*>(graph.parse_global_component(*ref));
        if (record.contains("gui/remoterefreshtime")) refreshTime = sj::Int32(record, "gui/remoterefreshtime");
    }
    if (record.contains("gui/defaultView")) {
        const std::string view = platform::ToLowerInvariant(ValueText(record, "gui/defaultView"));
        defaultView = view == "day"     ? EChartViewType::Day
                      : view == "week"  ? EChartViewType::Week
                      : view == "month" ? EChartViewType::Month
                      : view == "year"  ? EChartViewType::Year
                                        : EChartViewType::Unknown;
    }
}

// ---- power meter ----

void G::PowerMeter::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    if (auto ref = scenekinds::OptReference(record, "gui/activepower"))
        activePower = graph.parse_global_component(*ref);
    if (auto ref = scenekinds::OptReference(record, "gui/activeenergy"))
        activeEnergy = graph.parse_global_component(*ref);
    if (auto ref = scenekinds::OptReference(record, "gui/powerchart"))
        powerChart = dynamic_cast<Chart*>(graph.parse_global_component(*ref));
    if (auto ref = scenekinds::OptReference(record, "gui/energychart"))
        energyChart = dynamic_cast<Chart*>(graph.parse_global_component(*ref));
    if (record.contains("gui/maxpower")) maxPower = sj::TryFloat(ValueText(record, "gui/maxpower")).value_or(0.0f);
}

std::string ToString(G::EChartViewType e) {
    switch (e) {
    case G::EChartViewType::Day: return "Day";
    case G::EChartViewType::Week: return "Week";
    case G::EChartViewType::Month: return "Month";
    case G::EChartViewType::Year: return "Year";
    case G::EChartViewType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

} // namespace kpl::Ruvo
