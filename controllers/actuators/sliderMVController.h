#pragma once
// sliderMVController: binds a slider node to its slider row in both directions. The node
// holds the server's value as a fraction of its range (0 at `min`, 1 at `max`); the row
// shows and edits it in the node's units. A release of the handle (or a value saved on
// the row's numeric pad) sends the new fraction once; a server value moves the row and
// sends nothing. A node whose `min` equals its `max` has no fraction: a release there
// sends nothing and logs one line.
//
// Week-timer events store the row value divided by `max` as float text (the server's
// form; `min` plays no part); forced-timer and timer-calendar entries carry the row value
// itself. Float texts are G7 in the invariant culture.
//
// A node and a row without any icon fail the construction (kpl::kplException) before
// anything is subscribed.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

class kplIGui3dTavRowSliderProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class sliderMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    sliderMVController(kpl::Ruvo::SceneGraph::Slider* sliderNode, kpl::Ruvo::ITavClientController* tav,
                       kplIGui3dTavRowSliderProController* sliderGfx, kpl::Stage::ResourcesManager* resources,
                       vnISceneController* sceneController);
    ~sliderMVController() override;
    sliderMVController(const sliderMVController&) = delete;
    sliderMVController& operator=(const sliderMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Slider* SliderNode() const { return m_sliderNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowSliderProController* SliderGfx() const { return m_sliderGfx; }
    bool isValid() const { return m_sliderNode && m_tav && m_sliderGfx; }
    // An icon-style copy of the row (range, step, digits, suffix, value) without
    // controller or events; its holder destroys it.
    kplIGui3dTavRowSliderProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

    // The row value of a node fraction: min + (max - min) x t, t limited to 0..1.
    static float ToRow(float fraction, float min, float max);
    // The node fraction of a row value; none when min equals max.
    static std::optional<float> ToNode(float rowValue, float min, float max);
    // G7 in the invariant culture.
    static std::string FloatText(float value);

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void on_slider_up(kplIGui3dTavRowSliderProController* row);
    void show_node_value();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::Slider* m_sliderNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowSliderProController* m_sliderGfx = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowUpConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
