#include "scene/SceneGraphSetPoints.h"

#include "core/BoundedLog.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"

#include <bit>
#include <cmath>
#include <fmt/format.h>
#include <variant>

namespace kpl::Ruvo {

namespace sj = scenejson;
using G = SceneGraph;

namespace {

std::vector<G::TextFormat> CloneFormats(const std::vector<G::TextFormat>& source) {
    std::vector<G::TextFormat> out;
    out.reserve(source.size());
    for (const auto& f : source) out.push_back(f.Clone());
    return out;
}

// An optional float key that must parse when present.
void ReadFloat(const JsonObject& record, const char* key, float& field) {
    if (record.contains(key)) field = sj::Float(record, key);
}

// An optional float key that gives 0 when it does not parse.
void ReadFloatOrZero(const JsonObject& record, const char* key, float& field) {
    if (auto text = sj::OptText(record, key)) field = sj::TryFloat(*text).value_or(0.0f);
}

} // namespace

// ---- tuner ----

void G::Tuner::Init() {
    Base::Init();
    noLabel = false;
    step = digits = 0;
    min = max = 0;
    m_value = 0;
    suffix.clear();
}

void G::Tuner::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::Float, [&] {
        m_value = frame.GetAsFloat();
        if (!std::isfinite(m_value)) LogOddValue(frame, "no finite number");
    });
}

void G::Tuner::SetValue(float value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(scenekinds::FloatText(value));
}

std::string G::Tuner::ValueToString() const { return scenekinds::FloatText(m_value); }

void G::Tuner::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Tuner*>(&node)) {
        noLabel = source->noLabel;
        min = source->min;
        max = source->max;
        step = source->step;
        digits = source->digits;
        suffix = source->suffix;
        m_textFormat = CloneFormats(source->m_textFormat);
        SetValue(source->m_value);
    }
}

void G::Tuner::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (auto text = sj::OptText(record, "nolabel")) noLabel = sj::TryBool(*text).value_or(false);
    ReadFloatOrZero(record, "min", min);
    ReadFloatOrZero(record, "max", max);
    ReadFloatOrZero(record, "step", step);
    if (auto text = sj::OptText(record, "suffix")) suffix = *text;
    if (auto text = sj::OptText(record, "digits")) digits = sj::TryInt32(*text).value_or(0);
    scenekinds::ReadTextFormats(record, m_textFormat);
}

// ---- thermostat ----

void G::Thermostat::Init() {
    Base::Init();
    step = min = max = 0;
    m_value = 0;
}

void G::Thermostat::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::Float, [&] {
        m_value = frame.GetAsFloat();
        if (!std::isfinite(m_value)) LogOddValue(frame, "no finite number");
    });
}

void G::Thermostat::SetValue(float value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(scenekinds::FloatText(value));
}

std::string G::Thermostat::ValueToString() const { return scenekinds::FloatText(m_value); }

void G::Thermostat::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Thermostat*>(&node)) {
        min = source->min;
        max = source->max;
        step = source->step;
        m_textFormat = CloneFormats(source->m_textFormat);
        SetValue(source->m_value);
    }
}

void G::Thermostat::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    min = 5.0f;
    max = 40.0f;
    step = 0.5f;
    ReadFloat(record, "min", min);
    ReadFloat(record, "max", max);
    ReadFloat(record, "step", step);
    scenekinds::ReadTextFormats(record, m_textFormat);
}

// ---- chronothermostat ----

void G::TimedThermostat::Init() {
    Base::Init();
    min = max = step = 0;
    m_mode = 0;
    m_temperatures.fill(0.0f);
    m_hasProgramme = false;
}

void G::TimedThermostat::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    if (frame.typeValue() == kpl::EValue::BinaryData) {
        const kpl::Value boxed = frame.GetAsObject();
        const auto* payload = std::get_if<kpl::Bytes>(&boxed);
        const std::size_t size = payload ? payload->size() : 0;
        // The mode byte, then as many whole set-points as came, over the start of the week:
        // a shorter week replaces the first hours only. A trailing part of a set-point would
        // change some bytes of one number and is left out; an empty or an oversized frame
        // changes nothing.
        if (size == 0 || size > kPayloadSize) {
            kpl::BoundedLog::Shared().WriteLine(
                "a week of the wrong length",
                fmt::format("The server sent {} {} a week of {} bytes (at most {} with the mode byte "
                            "first): it is not taken",
                            Ruvo::ToString(eType()), platform::EscapeLogText(reference), size, kPayloadSize));
        } else {
            m_mode = (*payload)[0];
            const std::size_t whole = (size - 1) / 4;
            for (std::size_t i = 0; i < whole; ++i) {
                std::uint32_t raw = 0;
                for (std::size_t b = 0; b < 4; ++b)
                    raw |= static_cast<std::uint32_t>((*payload)[1 + 4 * i + b]) << (8 * b);
                m_temperatures[i] = std::bit_cast<float>(raw);
            }
            if ((size - 1) % 4 != 0)
                kpl::BoundedLog::Shared().WriteLine(
                    "a week of the wrong length",
                    fmt::format("The server sent {} {} a week of {} bytes: the {} bytes after its {} "
                                "whole set-points are not taken",
                                Ruvo::ToString(eType()), platform::EscapeLogText(reference), size, (size - 1) % 4,
                                whole));
            if (size == kPayloadSize) m_hasProgramme = true;
            RaiseValueChange(EChanger::Tav);
        }
    } else if (frame.typeValue() == kpl::EValue::UChar) {
        m_mode = frame.GetAsUChar();
        RaiseValueChange(EChanger::Tav);
    }
    compute_gui_behaviour(*this, true);
}

void G::TimedThermostat::SetValue(std::uint8_t mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    ChangedByModel(std::to_string(mode));
}

void G::TimedThermostat::SetValue(const Temperatures& temperatures) {
    if (temperatures == m_temperatures) return;
    m_temperatures = temperatures;
    ChangedByModel(std::nullopt);
}

void G::TimedThermostat::SetValue(int iDay, int iHour, float value) {
    if (iDay < 0 || iDay > 6 || iHour < 0 || iHour > 23) {
        Console::WriteLine("No set-point for day " + std::to_string(iDay) + ", hour " + std::to_string(iHour));
        return;
    }
    float& element = m_temperatures[iDay * 24 + iHour];
    if (element == value) return;
    element = value;
    ChangedByModel(std::nullopt);
}

void G::TimedThermostat::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const TimedThermostat*>(&node)) {
        min = source->min;
        max = source->max;
        step = source->step;
        m_mode = source->m_mode;
        m_hasProgramme = source->m_hasProgramme;
        // The copy holds its own array.
        SetValue(source->m_temperatures);
        SetValue(source->m_mode);
    }
}

void G::TimedThermostat::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    min = 5.0f;
    max = 40.0f;
    step = 0.5f;
    ReadFloat(record, "min", min);
    ReadFloat(record, "max", max);
    ReadFloat(record, "step", step);
}

Bytes G::TimedThermostat::ToBinary() const {
    Bytes out;
    out.reserve(kPayloadSize);
    out.push_back(m_mode);
    for (float t : m_temperatures) {
        const auto raw = std::bit_cast<std::uint32_t>(t);
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(raw >> (8 * b)));
    }
    return out;
}

// ---- climate unit ----

void G::Clima::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [] {});
}

void G::Clima::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    auto part = [&]<class T>(const char* key, T*& field) {
        if (auto text = sj::OptText(record, key); text && platform::ToLowerInvariant(*text) != "none")
            field = dynamic_cast<T*>(graph.parse_global_component(*text));
    };
    part("gui/temperature", temperature);
    part("gui/workingspeed", workingSpeed);
    part("gui/thermostat", setPoint);
    part("gui/mode", mode);
    part("gui/fanspeed", fanSpeed);
    part("gui/vvanepos", verticalVanePosition);
    part("gui/hvanepos", horizontalVanePosition);
    part("gui/season", season);
    part("gui/timedthermostat", timedThermostat);
    part("gui/workingstatus", workingStatus);
    part("gui/onoff", onOffSwitch);
    part("gui/on", powerOnScenario);
    part("gui/off", powerOffScenario);
}

// ---- thermostat widget ----

G::WidgetThermostat::WidgetThermostat(Scene* scene) : Base(scene), m_temperature(std::make_unique<Info>(scene)) {}

G::WidgetThermostat::~WidgetThermostat() = default;

void G::WidgetThermostat::Init() {
    Base::Init();
    m_temperature->Init();
}

void G::WidgetThermostat::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    for (const auto& element : *sj::Array(record, "gui/components")) {
        auto entry = element.asObject();
        if (!entry) throw kplException(EError::Failed, "Invalid gui/components element");
        if (entry->contains("gui/temperature")) {
            m_temperature->reference = sj::Text(*entry, "gui/temperature");
            return;
        }
    }
}

} // namespace kpl::Ruvo
