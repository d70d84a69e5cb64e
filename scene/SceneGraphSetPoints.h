#pragma once
// The set-point and climate kinds of kpl::Ruvo::SceneGraph: tuner, thermostat,
// chronothermostat (168 hourly set-points of a week and a mode byte), climate unit (a
// composition of parts of other kinds) and thermostat widget.
#include "scene/SceneGraphBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class SceneGraph::Tuner : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Tuner)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(float value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    float value() const { return m_value; }
    const std::vector<SceneGraph::TextFormat>& TextFormat() const { return m_textFormat; }
    void set_TextFormat(std::vector<SceneGraph::TextFormat> v) { m_textFormat = std::move(v); }

    bool noLabel = false;
    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f;
    std::int32_t digits = 1;
    std::string suffix;

protected:
    std::vector<SceneGraph::TextFormat> m_textFormat;
    float m_value = 0.0f;
};

class SceneGraph::Thermostat : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Thermostat)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(float value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override;
    // Range 5 to 40 in steps of 0.5 unless the component gives others.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    float value() const { return m_value; }
    const std::vector<SceneGraph::TextFormat>& TextFormat() const { return m_textFormat; }
    void set_TextFormat(std::vector<SceneGraph::TextFormat> v) { m_textFormat = std::move(v); }

    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f;

protected:
    std::vector<SceneGraph::TextFormat> m_textFormat;
    float m_value = 0.0f;
};

// One set-point per hour of the week (element day * 24 + hour) and a mode byte. The
// server's value is binary: the mode byte followed by the 168 set-points, each a
// little-endian single-precision float (673 bytes).
class SceneGraph::TimedThermostat : public SceneGraph::Base {
public:
    static constexpr int kSetPoints = 168;
    static constexpr std::size_t kPayloadSize = 1 + 4 * kSetPoints;
    using Temperatures = std::array<float, kSetPoints>;

    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(TimedThermostat)
    void Init() override;
    // BinaryData: the mode byte and the whole set-points that follow it, over the start of
    // the week (a trailing part of one is left out; an empty or oversized payload is
    // refused; both logged); UChar: the mode.
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint8_t mode);
    void SetValue(const Temperatures& temperatures);
    // Day 0 to 6, hour 0 to 23; other positions are refused and logged.
    void SetValue(int iDay, int iHour, float value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_mode); }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t mode() const { return m_mode; }
    const Temperatures& temperatures() const { return m_temperatures; }
    // Whether a whole week (673 bytes) has come from the server (a copy takes it from its source).
    // Until then the set-points are the zeros of Init, not the server's programme, and
    // the mode byte alone may have arrived: a write would send those zeros.
    bool hasProgramme() const { return m_hasProgramme; }
    // The value as the server takes it: the mode byte and the 168 set-points.
    Bytes ToBinary() const;

    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f;

protected:
    std::uint8_t m_mode = 0;
    Temperatures m_temperatures{};
    bool m_hasProgramme = false;
};

// A climate unit: thirteen parts of other kinds, each registered under its own
// reference; none of its own value.
class SceneGraph::Clima : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Clima)
    // A UChar frame raises the Tav callback without storing anything.
    void SetValue(const IFrame& frame) override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    Info* temperature = nullptr;
    Info* workingSpeed = nullptr;
    Thermostat* setPoint = nullptr;
    Combo* mode = nullptr;
    Combo* fanSpeed = nullptr;
    Combo* verticalVanePosition = nullptr;
    Combo* horizontalVanePosition = nullptr;
    Combo* season = nullptr;
    TimedThermostat* timedThermostat = nullptr;
    Switch* workingStatus = nullptr;
    Switch* onOffSwitch = nullptr;
    Scenario* powerOnScenario = nullptr;
    Scenario* powerOffScenario = nullptr;
};

// Shows one temperature; `temperature` only carries its reference (the node is not
// registered for frames).
class SceneGraph::WidgetThermostat : public SceneGraph::Base {
public:
    explicit WidgetThermostat(Scene* scene);
    ~WidgetThermostat() override;
    TAV_SCENE_KIND_IDENTITY(WidgetThermostat)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    Info* temperature() const { return m_temperature.get(); }

protected:
    std::unique_ptr<Info> m_temperature;
};

} // namespace kpl::Ruvo
