#pragma once
// The actuator kinds of kpl::Ruvo::SceneGraph: switch, push button, lock, roller
// shutter, slider, seeker and choice list. A received frame of the kind's value type
// becomes its value (Tav); the typed setter, called when the user acts, stores the
// value, marks the node as waiting and raises the Model callback; the controller then
// sends it.
#include "scene/SceneGraphBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpl::Ruvo {

// The shared part of the one-byte kinds whose state is 0 or 1 (switch, push button,
// lock): "1", "true", "on" match a state of 1, "0", "false", "off" a state of 0.
bool OnOffStateEquals(std::uint8_t state, const std::string& text);

class SceneGraph::Switch : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Switch)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    // Unchanged values are taken only with withoutCache.
    void SetValue(std::uint8_t value);
    bool HasValueEqualTo(const std::string& strCompare) const override;
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    std::optional<std::uint8_t> GuiBehaviourState() const override { return m_value; }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t value() const { return m_value; }

    bool reversed = false;
    ESwitchMode switchMode = ESwitchMode::Normal;

protected:
    std::uint8_t m_value = 0;
};

class SceneGraph::Pulse : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Pulse)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    // Records only the value 1 (the press).
    void SetValue(std::uint8_t value);
    bool HasValueEqualTo(const std::string& strCompare) const override { return OnOffStateEquals(m_value, strCompare); }
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    std::optional<std::uint8_t> GuiBehaviourState() const override { return m_value; }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t value() const { return m_value; }

    bool reversed = false;

protected:
    std::uint8_t m_value = 0;
};

class SceneGraph::Lock : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    EType eType() const override { return EType::Lock; }
    // The password is never part of the text form.
    std::string ToString() const override { return KindText("Lock"); }
    std::unique_ptr<Base> Clone() const override { return CloneAs<Lock>(); }
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint8_t value);
    bool HasValueEqualTo(const std::string& strCompare) const override { return OnOffStateEquals(m_value, strCompare); }
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    std::optional<std::uint8_t> GuiBehaviourState() const override { return m_value; }
    // "gui/textentry" names a text entry whose value replaces the password; its
    // parameter is registered as secret so that frame dumps never show it.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t value() const { return m_value; }

    bool reversed = false;
    std::string password; // never logged
    TextEntry* dynamicPassword = nullptr;
    ELockPasswordRequest passwordRequest = ELockPasswordRequest::Unknown;

protected:
    std::uint8_t m_value = 0;
};

class SceneGraph::Shutter : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Shutter)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    // Unchanged values are taken only with withoutCache.
    void SetValue(EShutterValue value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(static_cast<std::int32_t>(m_value)); }

    EShutterValue value() const { return m_value; }

protected:
    EShutterValue m_value = EShutterValue::Stop;
};

class SceneGraph::Slider : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Slider)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(float value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;
    // (value - min) / (max - min), not clamped.
    float GetValueNormalized() const { return (m_value - min) / (max - min); }

    float value() const { return m_value; }

    bool noLabel = false;
    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f;
    std::int32_t digits = 0;
    std::string suffix;
    bool rightSide = false;
    // Pairs of bounds (from, to) as fractions of the span, one pair per "values" entry.
    std::vector<float> ranges;

protected:
    float m_value = 0.0f;
};

// Drives two scenario parameters, the previous and the next one; its value says which
// of them runs. It is registered under both scenario parameters.
class SceneGraph::Seeker : public SceneGraph::Base {
public:
    explicit Seeker(Scene* scene);
    ~Seeker() override;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Seeker)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(ESeekerValue value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(static_cast<std::int32_t>(m_value)); }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    ESeekerValue value() const { return m_value; }
    Scenario* prev() const { return m_prev.get(); }
    Scenario* next() const { return m_next.get(); }

protected:
    std::unique_ptr<Scenario> m_prev;
    std::unique_ptr<Scenario> m_next;
    ESeekerValue m_value = ESeekerValue::Idle;
};

class SceneGraph::Combo : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Combo)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint8_t value);
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint8_t value() const { return m_value; }

    // The entries' texts; entry i of descriptionsEnabled says whether entry i is
    // offered. The two lists may differ in length (an entry without a description).
    std::vector<std::string> descriptions;
    std::vector<bool> descriptionsEnabled;
    bool onlyView = false;

protected:
    std::uint8_t m_value = 0;
};

} // namespace kpl::Ruvo
