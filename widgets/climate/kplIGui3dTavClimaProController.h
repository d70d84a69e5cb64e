#pragma once
// kplIGui3dTavClimaProController: the climate panel as the climate controller drives it.
// The panel gathers a climate unit's controls on one page: the power-on and power-off
// scenario tiles, the on/off switch tile and the chronothermostat tile across the top,
// the measured temperature on a plate under them, five captioned drop-downs (mode, fan
// speed, vertical and horizontal vane position, season) and the set-point row on a plate
// with a big plus and minus button that step it while held.
//
// The panel raises no event of its own: its owner subscribes to the sub-widgets it hands
// out. The tuner's onValueChangeCallback is raised once at each release of the big plus
// or minus button.
//
// SetIcon stores which tiles have a record (a tile without one is hidden by the layout);
// SetDropDownText replaces the captions whose argument is not empty (they start as
// "Mode", "Fan speed", "Vertical vane position", "Horizontal vane position" and
// "Season", untranslated); a drop-down without items is hidden with its caption at the
// next layout. Update lays the panel out.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <optional>
#include <string>

class kplIGui3dDropDownProController;
class kplIGui3dTavRowScenarioProController;
class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowTunerProController;
class kplIGui3dTavRowChronothermostatProController;
class kplIGui3dTextProController;

class kplIGui3dTavClimaProController : public virtual kplIGui3dBaseController {
public:
    // For each argument that is not empty, in this order, the caption of its drop-down.
    virtual void SetDropDownText(const std::string& textMode, const std::string& textFanSpeed,
                                 const std::string& textVerticalVanePos, const std::string& textHorizontalVanePos,
                                 const std::string& textSeason) = 0;
    // The records of the tiles (none: that tile keeps its picture, state and caption, and
    // its state argument is ignored). The copy, paste and edit records are not used.
    virtual void SetIcon(std::optional<IconModel> powerOffIcon, std::optional<IconModel> powerOnIcon,
                         std::optional<IconModel> chronoThermostatIcon, std::optional<IconModel> iconCopy,
                         std::optional<IconModel> iconPaste, std::optional<IconModel> iconEdit,
                         std::optional<IconModel> iconSwitch, bool chronoThermostatState, bool switchState) = 0;
    virtual kplIGui3dDropDownProController* ModeDropDown() const = 0;
    virtual kplIGui3dDropDownProController* FanSpeedDropDown() const = 0;
    virtual kplIGui3dDropDownProController* SeasonDropDown() const = 0;
    virtual kplIGui3dDropDownProController* VerticalVanePositionDropDown() const = 0;
    virtual kplIGui3dDropDownProController* HorizontalVanePositionDropDown() const = 0;
    virtual kplIGui3dTavRowScenarioProController* SwitchOnScenario() const = 0;
    virtual kplIGui3dTavRowScenarioProController* SwitchOffScenario() const = 0;
    virtual kplIGui3dTavRowSwitchProController* SwitchOnOff() const = 0;
    virtual kplIGui3dTavRowTunerProController* Tuner() const = 0;
    virtual kplIGui3dTavRowChronothermostatProController* Chronothermostat() const = 0;
    // The plate of the measured temperature; the owner writes its text.
    virtual kplIGui3dTextProController* TextTemperatureValue() const = 0;
    // The caption of the measured temperature.
    virtual std::string temperatureLabel() const = 0;
    virtual void set_temperatureLabel(const std::string& value) = 0;
    // False hides the temperature caption and plate (true at creation).
    virtual bool isTemperatureEnabled() const = 0;
    virtual void set_isTemperatureEnabled(bool value) = 0;
};
