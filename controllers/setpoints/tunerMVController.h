#pragma once
// tunerMVController: binds a set-point node (Tuner, or Thermostat through
// thermostatMVController) to its tuner row in both directions. A server value is shown
// rounded to the node's step (a step of 0 or below: to the digits only); a user change
// on the row sets the node's value, which the client sends once while the row's feedback
// bar shows; an unchanged value sends nothing. In the edit modes a tap on the row opens
// the week-timer, forced-timer and timer-calendar editors, the interface editor or the
// favourites marking (vnActuatorEditOptions); their event lines and forced-timer rows
// embed a copy of the row (CloneComponent).
//
// The two kinds differ only in these points (the thermostat's node has no digits and no
// suffix):
//   digits of the row              tuner: the node's digits      thermostat: 1
//   unit without text formats      tuner: the node's suffix      thermostat: "°C"
//   first value                    rounded at the row's digits   rounded at 1 digit
//   end of construction            the row's Update              none (next presentation)
//   server value's feedback bar    the sender's waiting flag     the own node's flag
//   server value's rounding        at the node's digits          at 6 decimals
//
// Week-timer events and forced-timer entries store the row value as decimal text (the
// row's G15 form); an event value that is no number is listed with the copy as built
// (the node's current value) and one log line.
//
// Destroy releases every handler it added (node, row, edit mode, tunnel, panels), closes
// the open panel, never throws and may run twice. Main thread only.
//
// A server value and the node's rules go to the row at once, or, while its list keeps the
// row out of view, when it comes into view (vnRowOutOfView). The value line goes to the
// engine's log for each value a changer gives the row (a server value when the row shows
// it); an answer that repeats the value last logged writes none.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

class kplIGui3dTavRowTunerProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}

class tunerMVController : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    tunerMVController(kpl::Ruvo::SceneGraph::Tuner* tunerNode, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavRowTunerProController* tunerGfx, vnISceneController* sceneController);
    ~tunerMVController() override;
    tunerMVController(const tunerMVController&) = delete;
    tunerMVController& operator=(const tunerMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    // None for a thermostat's controller.
    kpl::Ruvo::SceneGraph::Tuner* TunerNode() const;
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowTunerProController* TunerGfx() const { return m_gfx; }
    bool isValid() const { return m_node && m_tav && m_gfx; }

    // A tuner row shaped like this one (step, range, digits and unit, not the text
    // formats) showing its current value, as a timer row without background; its holder
    // destroys it. None without a row.
    kplIGui3dTavRowTunerProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

    // `value` at the nearest multiple of `step` after both are rounded to `digits`
    // decimals, half a step away from zero; a step of 0 or below rounds to the digits
    // only (half to even). Digits outside 0..15 count as the nearest end.
    static double RoundToStep(double value, double step, int digits);
    // A decimal number in the invariant culture; none for anything else or not finite.
    static std::optional<double> ReadNumber(const std::string& text);

protected:
    enum class EKind { Tuner, Thermostat };
    tunerMVController(EKind kind, kpl::Ruvo::SceneGraph::Base* node, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavRowTunerProController* gfx, vnISceneController* sceneController);

private:
    void construct();
    // The node's set-point fields, by kind.
    float node_value() const;
    float node_step() const;
    bool node_set_value(float value);
    int row_digits() const;

    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    // What a server value and the node's rules show on the row (held while it is out of view).
    void show_answer();
    void show_rules();
    void log_value(kpl::Ruvo::SceneGraph::EChanger changer);
    void on_row_value(kplIGui3dTavRowTunerProController* row);

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    EKind m_kind;
    kpl::Ruvo::SceneGraph::Base* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowTunerProController* m_gfx = nullptr;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;
    // the changer and the value of the last value line
    std::optional<kpl::Ruvo::SceneGraph::EChanger> m_loggedChanger;
    std::string m_loggedValue;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowValueConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
