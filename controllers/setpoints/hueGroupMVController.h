#pragma once
// hueGroupMVController: binds a HUEGroup node (a group of HUE lamps), or through
// hueLightMVController a HUELight node (one lamp), to its HUE row and to the colour
// pop-up (vnColorPopUp) that the row's colour button opens. The node has no value of its
// own; each row control is bound to one of its three optional parts:
//   on/off button      virtualPower (Switch, 0 or 1), else one request to the server's
//                      colour-light logic addressed to the colour part ("switchValue")
//   colour button      color (RGBLight, packed RGBA, alpha 0 in every value written)
//   brightness slider  intensity (Slider, the brightness as 0..1)
// The row shows the colour's hue and saturation at the intensity's brightness, from
// construction on (the parts' values read before the page was built included). What the
// parts' server values and the node's rules show on the row waits while its list keeps
// the row out of view and shows when it comes into view (vnRowOutOfView). Colours
// are always packed RGBA (the colour part's UseHSL is not read). The pop-up offers its
// brightness handle only in map style; a preset stored from it keeps the colour the
// picker stored on the button, brightness included.
//
// The two kinds differ only in these points:
//   node accessor     group: HUEGroupNode               lamp: HUELightNode
//   row's light type  group: always RGB                 lamp: White for a white lamp,
//                                                             else RGB (Unknown too)
// A white lamp's row has no colour button.
//
// In the edit modes a tap on the row opens the interface editor or marks the favourite;
// Timer, ForceTimer and TimerCalendar only lock the row (no timer editors). Destroy
// releases every handler it added (parts, presets, row, edit mode, reload event),
// closes the open pop-up and may run twice. Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "controllers/setpoints/vnColorPopUp.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>
#include <vector>

class kplIGui3dTavRowHUEProController;
class kplIGui3dTavRGBProController;
class kplIGui3dTavPopUpProController;
class vnISceneController;

namespace engine {
struct Color;
struct Color32;
} // namespace engine
namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class hueGroupMVController : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    hueGroupMVController(kpl::Ruvo::SceneGraph::HUEGroup* hueGroupNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowHUEProController* hueLightGfx, const kpl::Stage::ResourcesManager* m_resources,
                         std::optional<kpl::Ruvo::SceneGraph::Icon> iconPopUp, bool isListViewCmp,
                         vnISceneController* vnSceneController);
    ~hueGroupMVController() override;
    hueGroupMVController(const hueGroupMVController&) = delete;
    hueGroupMVController& operator=(const hueGroupMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    // None for a lamp's controller.
    kpl::Ruvo::SceneGraph::HUEGroup* HUEGroupNode() const;
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowHUEProController* HUELightGfx() const { return m_gfx; }
    bool isValid() const { return m_node && m_tav && m_gfx; }

    bool popUpisClose() const { return !m_popUp.isOpen(); }
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.popUp(); }
    kplIGui3dTavRGBProController* rgbPopUp() const { return m_popUp.picker(); }

    void onSwitchColorChange(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onColorValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onBrightnessChange(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onBuildOptions();

protected:
    struct Parts {
        kpl::Ruvo::SceneGraph::Switch* virtualPower = nullptr;
        kpl::Ruvo::SceneGraph::Slider* intensity = nullptr;
        kpl::Ruvo::SceneGraph::RGBLight* color = nullptr;
    };
    hueGroupMVController(kpl::Ruvo::SceneGraph::Base* node, Parts parts, bool whiteLamp,
                         kpl::Ruvo::ITavClientController* tav, kplIGui3dTavRowHUEProController* gfx,
                         const kpl::Stage::ResourcesManager* resources, std::optional<kpl::Ruvo::SceneGraph::Icon> icon,
                         bool isListViewCmp, vnISceneController* sceneController);

private:
    void construct(bool whiteLamp);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    // A sub-node's app value is sent and shows the feedback bar.
    bool dispatch(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    // The colour part at the intensity's brightness; the intensity on the row's colour.
    engine::Color composed_color() const;
    void show_color();
    void show_intensity();
    // A part's server value on the row: its feedback bar, then what the part shows.
    void show_power();
    void show_color_answer();
    void show_intensity_answer();
    void on_switch();
    void on_brightness();
    void open_pop_up();

    // vnActuatorEditOptions::IHost (no timer editors: the event and forced-timer rows
    // are never asked for)
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController&, const std::string&) override {}
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController&) override {
        return std::nullopt;
    }
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController&, const std::string*) override {}

    kpl::Ruvo::SceneGraph::Base* m_node = nullptr;
    Parts m_parts;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowHUEProController* m_gfx = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_iconPopUp;
    bool m_isListViewCmp = false;
    vnActuatorEditOptions m_options;
    vnColorPopUp m_popUp;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_reloadConnection;
    std::vector<kpl::ScopedConnection> m_connections;
};
