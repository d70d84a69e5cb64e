#pragma once
// The information and display kinds of kpl::Ruvo::SceneGraph: values shown as text
// (Info, with number formats), labels, two-state colour and text indicators, images,
// bar graphs, time displays, logs, event lists, charts and power meters.
#include "scene/SceneGraphBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class SceneGraph::Info : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Info)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    // The stored text equals the argument in lower case.
    bool HasValueEqualTo(const std::string& strCompare) const override;
    std::string ValueToString() const override { return m_value; }
    // "gateway" is read by the dispatch; "textFormat" here.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    // The colour of the first icon when it applies its colours, else opaque white.
    ColorByte GetColor() const;

    const std::string& value() const { return m_value; }
    const std::vector<SceneGraph::TextFormat>& TextFormat() const { return m_textFormat; }
    void set_TextFormat(std::vector<SceneGraph::TextFormat> v) { m_textFormat = std::move(v); }

protected:
    std::vector<SceneGraph::TextFormat> m_textFormat;
    std::string m_value;
};

class SceneGraph::Label : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Label)
    // An "info" component of the gateway "tav-gui" brings its formats; "label" none.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    ColorByte GetColor() const;

    const std::vector<SceneGraph::TextFormat>& TextFormat() const { return m_textFormat; }
    void set_TextFormat(std::vector<SceneGraph::TextFormat> v) { m_textFormat = std::move(v); }

protected:
    std::vector<SceneGraph::TextFormat> m_textFormat;
};

// Shows color0 for the value 0 and color1 for the value 1.
class SceneGraph::InfoColor : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(InfoColor)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint8_t value);
    bool HasValueEqualTo(const std::string& strCompare) const override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    std::optional<std::uint8_t> GuiBehaviourState() const override { return m_value; }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t value() const { return m_value; }

    ColorByte color0;
    ColorByte color1;

protected:
    std::uint8_t m_value = 0;
};

// As InfoColor, with a text for each of the two values.
class SceneGraph::InfoText : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(InfoText)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint8_t value);
    bool HasValueEqualTo(const std::string& strCompare) const override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    std::optional<std::uint8_t> GuiBehaviourState() const override { return m_value; }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t value() const { return m_value; }

    ColorByte color0;
    ColorByte color1;
    std::string text0;
    std::string text1;

protected:
    std::uint8_t m_value = 0;
};

class SceneGraph::Image : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Image)
    void Init() override;
    // "gui/src": the picture, shared with every image of the same id.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    ColorByte GetColor() const;

    std::string imageBase64;
    std::shared_ptr<SourceImage> image;
};

// Shows the number at the start of its data node's text.
class SceneGraph::BarGraph : public SceneGraph::Base {
public:
    explicit BarGraph(Scene* scene);
    ~BarGraph() override;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(BarGraph)
    void Init() override;
    // Changed-only; the Model callback.
    void SetValue(float value);
    // Changed-only; the callback carries `eChanger`.
    void SetValue(float value, EChanger eChanger);
    std::string ValueToString() const override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    float value() const { return m_value; }
    bool HideText() const { return hide_text; }
    void set_HideText(bool v) { hide_text = v; }
    // The node whose text the graph shows: its own until the project names one.
    Info* data() const { return m_data; }

    bool hide_text = true;
    float min = 0.0f;
    float max = 0.0f;
    std::int32_t bars = 0;
    std::int32_t mode = 0;
    std::int32_t direction = 0;
    ColorByte color1;
    ColorByte color2;
    ColorByte color3;
    ColorByte color4;

protected:
    float m_value = 0.0f;
    std::unique_ptr<Info> m_ownData;
    Info* m_data = nullptr;
};

class SceneGraph::Time : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Time)
    void Init() override;

    std::string value;
};

class SceneGraph::Log : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Log)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(const std::string& value);
    bool HasValueEqualTo(const std::string& strCompare) const override;
    std::string ValueToString() const override { return m_value; }

    const std::string& value() const { return m_value; }

protected:
    std::string m_value;
};

class SceneGraph::EventList : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(EventList)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    // Always takes the value, also an unchanged one.
    void SetValue(const std::string& value);
    bool HasValueEqualTo(const std::string& strCompare) const override;
    std::string ValueToString() const override { return m_value; }

    const std::string& value() const { return m_value; }

protected:
    std::string m_value;
};

class SceneGraph::Chart : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Chart)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    // The chart's data comes from the server only.
    void SetValue(const std::string&) {}
    std::string ValueToString() const override { return m_value; }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    const std::string& value() const { return m_value; }

    DatePicker* dateSelector = nullptr;
    Combo* viewSelector = nullptr;
    Pulse* enableDataReceive = nullptr;
    std::int32_t refreshTime = 0;
    EChartViewType defaultView = EChartViewType::Unknown;

protected:
    std::string m_value;
};

// No value of its own: its controller follows the resolved nodes.
class SceneGraph::PowerMeter : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(PowerMeter)
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    Base* activePower = nullptr;
    Base* activeEnergy = nullptr;
    Chart* powerChart = nullptr;
    Chart* energyChart = nullptr;
    float maxPower = 0.0f;
};

} // namespace kpl::Ruvo
