#pragma once
// The dimmer and colour-light kinds of kpl::Ruvo::SceneGraph: dimmer (a power switch
// and an intensity slider acting as one light), dimmer widget, colour light, colour
// preset, and the lamp and lamp group of a HUE lighting system.
//
// Packed colours: RGB has red in bits 0-7, green 8-15, blue 16-23 (24-31 are not
// interpreted); HSL has the hue in degrees halved in bits 16-23, the saturation in
// percent in bits 8-15 and the lightness in percent in bits 0-7.
#include "scene/SceneGraphBase.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace kpl::Ruvo {

class SceneGraph::Dimmer : public SceneGraph::Base {
public:
    // The intensity cache before any value arrived.
    static constexpr float kUnknownIntensity = std::numeric_limits<float>::lowest();
    static constexpr std::uint8_t kUnknownPower = 255;

    using Base::Base;
    ~Dimmer() override;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(Dimmer)
    // The base's only: the cached values stay.
    void Init() override { Base::Init(); }
    // Takes the frames of its two parts, whatever their value type.
    void SetValue(const IFrame& frame) override;
    void CopyFrom(const Base& node) override;
    // "gui/switch" and "gui/slider" name the parts; the dimmer registers under both.
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    // The cache, filled from the part while it is unknown (255; 255 without a switch).
    std::uint8_t GetPowerValue() const;
    // The cache, filled from the slider while it is unknown or 0 (0 without a slider).
    float GetIntensityValue() const;
    // Both need their part: without it there is nothing to send and nothing happens.
    void SetPowerValue(std::uint8_t value);
    void SetIntensityValue(float value);

    Switch* power = nullptr;
    Slider* intensity = nullptr;
    // The part the app changed last: which parameter the controller sends.
    Base* lastChanger = nullptr;

protected:
    mutable std::uint8_t m_power_value = kUnknownPower;
    mutable float m_intensity_value = kUnknownIntensity;

private:
    // The parts of a copy (clones of the source's parts), owned by the copy.
    std::unique_ptr<Base> m_ownPower;
    std::unique_ptr<Base> m_ownIntensity;
};

// The pair of a dimmer shown as one widget; the parts carry references, names and
// icons and are not registered for frames.
class SceneGraph::WidgetDimmer : public SceneGraph::Base {
public:
    explicit WidgetDimmer(Scene* scene);
    ~WidgetDimmer() override;
    TAV_SCENE_KIND_IDENTITY(WidgetDimmer)
    void Init() override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    Switch* power() const { return m_power.get(); }
    Slider* intensity() const { return m_intensity.get(); }

protected:
    std::unique_ptr<Switch> m_power;
    std::unique_ptr<Slider> m_intensity;
};

class SceneGraph::RGBLight : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(RGBLight)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint32_t value);
    // h, s, l from 0 to 1, each part rounded to the nearest whole byte value, so that
    // what GetHSLValue reads writes back unchanged; stored without comparing; `isOn` is
    // not used.
    void SetHSLValue(double h, double s, double l, bool isOn);
    void GetHSLValue(double& h, double& s, double& l, bool& isOn) const;
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    std::uint32_t value() const { return m_value; }
    bool UseHSL() const { return m_useHSL; }
    void set_UseHSL(bool v) { m_useHSL = v; }

    Switch* virtualPower = nullptr;

protected:
    bool m_useHSL = false;
    std::uint32_t m_value = 0;
};

class SceneGraph::ColorPreset : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(ColorPreset)
    void Init() override;
    void SetValue(const IFrame& frame) override;
    void SetValue(std::uint32_t value);
    // Packed as the colour light's; stored without comparing; adds no recorder step.
    void SetHSLValue(double h, double s, double l);
    void GetHSLValue(double& h, double& s, double& l) const;
    void CopyFrom(const Base& node) override;
    std::string ValueToString() const override { return std::to_string(m_value); }

    std::uint32_t value() const { return m_value; }

protected:
    std::uint32_t m_value = 0;
};

// A HUE lamp: its values live in its three parts, registered nodes of their own.
class SceneGraph::HUELight : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(HUELight)
    void Init() override;
    void CopyFrom(const Base& node) override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    Switch* virtualPower = nullptr;
    Slider* intensity = nullptr;
    RGBLight* color = nullptr;
    HUELightType lightType = HUELightType::Unknown;
};

class SceneGraph::HUEGroup : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(HUEGroup)
    void Init() override;
    void CopyFrom(const Base& node) override;
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    Switch* virtualPower = nullptr;
    Slider* intensity = nullptr;
    RGBLight* color = nullptr;
};

} // namespace kpl::Ruvo
