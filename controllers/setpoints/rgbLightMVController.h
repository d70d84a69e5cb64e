#pragma once
// rgbLightMVController: binds an RGBLight node (a colour light) to its colour-light row
// and to the colour pop-up (vnColorPopUp) that the row's colour button opens.
//
// The node's 32-bit value is read and written in one of two forms, after its UseHSL:
//   RGBA  red + 256 green + 65536 blue + 16777216 alpha; every value written for the
//         light has alpha 0; an unchanged value sends nothing;
//   HSL   byte 0 lightness %, byte 1 saturation %, byte 2 hue / 2; every write sends,
//         also an unchanged value.
// A server value shows on the row (and on the open picker); its colour also sets the
// row's on/off button, whatever the power node holds. What a server value of the light or
// of its power switch and the node's rules show on the row waits while its list keeps the
// row out of view and shows when it comes into view (vnRowOutOfView). The row's
// brightness (released slider or pad) becomes the node's value while no pop-up is open.
// The on/off button drives the light's virtual power switch, or without one sends one
// request to the server's colour-light logic ("switchValue" "True" or "False") and awaits
// nothing.
//
// In the edit modes a tap on the row opens the week-timer, forced-timer and
// timer-calendar editors (vnActuatorEditOptions), the interface editor or the
// favourites marking. Timer entries hold the packed RGBA colour in decimal whatever
// UseHSL says; their rows are colour-light row copies (CloneComponent) with the scene's
// preset colours and the light's name; "Get : " and "Save: " lines go to the engine's
// log. An entry value that is no unsigned 32-bit decimal is listed with the copy as made
// (the light's current colour) and one log line.
//
// Destroy releases every handler it added (node, power node, presets, row, edit mode,
// reload event, tunnel), closes the open pop-up and panels, and may run twice. Main
// thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "controllers/setpoints/vnColorPopUp.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRGBProController;
class kplIGui3dTavPopUpProController;
class vnISceneController;

namespace engine {
struct Color32;
}
namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class rgbLightMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    rgbLightMVController(kpl::Ruvo::SceneGraph::RGBLight* rgbLightNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowRGBProController* rgbLightGfx, const kpl::Stage::ResourcesManager* m_resources,
                         std::optional<kpl::Ruvo::SceneGraph::Icon> iconPopUp, bool isListViewCmp,
                         vnISceneController* vnSceneController);
    ~rgbLightMVController() override;
    rgbLightMVController(const rgbLightMVController&) = delete;
    rgbLightMVController& operator=(const rgbLightMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::RGBLight* RGBLightNode() const { return m_node; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowRGBProController* RGBLightGfx() const { return m_gfx; }
    bool isValid() const { return m_node && m_tav && m_gfx; }

    // The open colour pop-up and its picker (none while closed).
    bool popUpisClose() const { return !m_popUp.isOpen(); }
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.popUp(); }
    kplIGui3dTavRGBProController* rgbPopUp() const { return m_popUp.picker(); }
    vnActuatorEditOptions& options() { return m_options; }

    // A colour-light row like this one (label, icon, colour) as a timer row without
    // background; its holder destroys it. None without a row.
    kplIGui3dTavRowRGBProController* CloneComponent() const;

    // The scene's preset colours as 8-bit RGBA colours, in the scene's order.
    static std::vector<engine::Color32> PresetColors(const kpl::Ruvo::SceneGraph::Base& node);
    // An entry's value: an unsigned 32-bit decimal number (digits only).
    static std::optional<std::uint32_t> ReadColorValue(const std::string& text);

private:
    void construct();
    // The node's colour on the row and on the open picker.
    void show_row_color();
    void show_picker_color();
    // The power switch's answer on the row.
    void show_power();
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onSwitchColorChange(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    void on_switch();
    void on_brightness();
    void open_pop_up();
    void on_reload();

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::RGBLight* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowRGBProController* m_gfx = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_iconPopUp;
    bool m_isListViewCmp = false;
    kpl::Ruvo::SceneGraph::Switch* m_power = nullptr;
    vnActuatorEditOptions m_options;
    vnColorPopUp m_popUp;
    vnRowOutOfView m_outOfView;

    kpl::ScopedConnection m_reloadConnection;
    std::vector<kpl::ScopedConnection> m_connections;
};
