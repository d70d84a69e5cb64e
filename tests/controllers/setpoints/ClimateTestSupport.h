/*
 * Lets a test play both the server and the user around a climate controller. SetUp decides which
 * panels the factory hands out, and this has to be settled before a pop-up opens. Values from the
 * server are built as response frames and put straight into a node, whose change handlers then
 * update the panel. In the other direction, whatever the controller dispatches for a
 * chronothermostat is turned into bytes and collected in binaries, where ModeOf and SetPointOf
 * read it. The pop-up layer belongs to the toolkit's static state, so TearDown hides it between
 * tests.
 */
#pragma once
// The chronothermostat and climate controller tests' fixture: the set-point fixture's
// scene and recording client with either stand-ins of the week and climate panels or the
// factory's real panels (the test's parameter), a resources manager, and readers of the
// 673-byte chronothermostat writes.
//
// The stand-in week panel keeps its week and state as the real one does, records its
// range, icons and updates, and raises its events only when a test calls them. The
// stand-in climate panel hands out the factory's real rows, drop-downs and text (so the
// controller binds real controls) and records what its owner sets on the panel itself.
#include "tests/controllers/setpoints/SetPointTestSupport.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dTavPopUpPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatProController.h"
#include "widgets/climate/kplIGui3dTavClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace controllers_test {

// Stores what it is given without limiting it to the range or rounding it to the step, so a test
// sees the exact numbers the controller passed. The fields are public for that reason.
class FakeWeekPanelController final : public FakeWidgetBase, public kplIGui3dTavChronothermostatProController {
public:
    void onAwake(engine::Component* behaviour) {
        FakeWidgetBase::onAwake(behaviour);
        // Paired with the decrement in onDestroy, so the shared count returns to its earlier value
        // once each panel has been destroyed.
        ++LivePanelsCount();
    }
    void onDestroy() {
        FakeWidgetBase::onDestroy();
        --LivePanelsCount();
    }
    float valueMin() const override { return min; }
    void set_valueMin(float v) override { min = v; }
    float valueMax() const override { return max; }
    void set_valueMax(float v) override { max = v; }
    float valueStep() const override { return step; }
    void set_valueStep(float v) override { step = v; }
    // The week is kept at 168 entries whatever comes in: 24 values leave the other 144 at zero,
    // and entries past the 168th are dropped. The week event is raised last, so a handler that
    // reads the panel finds the new week.
    void SetValue(const std::vector<float>& values) override {
        week.assign(168, 0.f);
        for (std::size_t i = 0; i < values.size() && i < 168; ++i) week[i] = values[i];
        ++weeksGiven;
        m_week(this);
    }
    // Unlike the overload for the week, this raises no event. A test that imitates the user sets
    // the state and then raises onStateChangeCallback itself.
    void SetValue(bool newState) override { state = newState; }
    std::vector<float> GetTemperaturesValue() const override { return week; }
    bool GetStateValue() const override { return state; }
    kplGui3dTavChronothermostatTemperaturesChangeProEvent& onTemperaturesChangeCallback() override { return m_week; }
    void set_onTemperaturesChangeCallback(const kplGui3dTavChronothermostatTemperaturesChangeProEvent& h) override {
        m_week = h;
    }
    // The class does not raise this event itself. Tests call it with the panel, the day, the hour
    // and the temperature, for example day 1, hour 6 for set-point 30.
    kplGui3dTavChronothermostatTemperatureChangeProEvent& onTemperatureChangeCallback() override { return m_hour; }
    void set_onTemperatureChangeCallback(const kplGui3dTavChronothermostatTemperatureChangeProEvent& h) override {
        m_hour = h;
    }
    kplGui3dTavChronothermostatStateChangeProEvent& onStateChangeCallback() override { return m_state; }
    void set_onStateChangeCallback(const kplGui3dTavChronothermostatStateChangeProEvent& h) override { m_state = h; }
    // The record keeps the order of the parameters, so index 2 is the paste icon, and an icon that
    // was not given stays as an empty entry.
    void SetIcon(std::optional<IconModel> edit, std::optional<IconModel> copy, std::optional<IconModel> paste,
                 std::optional<IconModel> iconSwitch) override {
        icons = {edit, copy, paste, iconSwitch};
    }
    bool isWaiting() const override { return waiting; }
    void set_isWaiting(bool value) override { waiting = value; }

    float min = 0, max = 0, step = 0;
    bool state = false;
    bool waiting = false;
    std::vector<float> week = std::vector<float>(168, 0.f);
    // Counts the calls and not the changes, so giving the same week a second time can still be
    // seen.
    int weeksGiven = 0;
    // edit, copy, paste, switch
    std::vector<std::optional<IconModel>> icons;

private:
    kplGui3dTavChronothermostatTemperaturesChangeProEvent m_week;
    kplGui3dTavChronothermostatTemperatureChangeProEvent m_hour;
    kplGui3dTavChronothermostatStateChangeProEvent m_state;
};

// A test can work the controls as a user would, because they are the factory's own, while icons,
// texts and states remain readable as plain fields.
class FakeClimaPanelController final : public FakeWidgetBase, public kplIGui3dTavClimaProController {
public:
    // The controls are created when the panel wakes, so the accessors return null before that.
    void onAwake(engine::Component* behaviour) {
        FakeWidgetBase::onAwake(behaviour);
        ++LivePanelsCount();
        using kpl::Stage::Gui::System;
        on = vnFactory::CreateScenario("_switchOn");
        off = vnFactory::CreateScenario("_switchOff");
        onOff = vnFactory::CreateSwitch("_switchOnOff");
        tuner = vnFactory::CreateTuner("_tuner");
        chrono = vnFactory::CreateChronotermostatRow("_chronothermostat");
        for (auto& d : dropDowns) d = System::CreateDropDownRef();
        temperature = System::CreateTextRef();
    }
    void onDestroy() {
        FakeWidgetBase::onDestroy();
        --LivePanelsCount();
        // The controls' objects were created by this panel one by one, so it destroys them one by
        // one. The checks let it pass over a control whose item or object is already gone.
        const auto drop = [](kplIGui3dBaseController* w) {
            if (w && w->item() && w->item()->gameObject()) w->item()->gameObject()->Destroy();
        };
        drop(on.get());
        drop(off.get());
        drop(onOff.get());
        drop(tuner.get());
        drop(chrono.get());
        for (auto& d : dropDowns) drop(d.get());
        drop(temperature.get());
    }
    void SetDropDownText(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                         const std::string& e) override {
        dropDownTexts = {a, b, c, d, e};
    }
    // Power-off comes before power-on, both here and in the record, so index 1 is power-on. The
    // copy, paste and edit icons are recorded at 3 to 5 and otherwise unused.
    void SetIcon(std::optional<IconModel> powerOffIcon, std::optional<IconModel> powerOnIcon,
                 std::optional<IconModel> chronoIcon, std::optional<IconModel> copy, std::optional<IconModel> paste,
                 std::optional<IconModel> edit, std::optional<IconModel> iconSwitch, bool chronoState,
                 bool switchState) override {
        icons = {powerOffIcon, powerOnIcon, chronoIcon, copy, paste, edit, iconSwitch};
        states = {chronoState, switchState};
        // A state reaches its control only when the icon is there. The states vector above keeps
        // both values either way, so a test can read what was passed for a hidden tile too.
        if (chronoIcon) chrono->SetValue(chronoState);
        if (iconSwitch) onOff->SetValue(switchState);
    }
    kplIGui3dDropDownProController* ModeDropDown() const override { return dropDowns[0].get(); }
    kplIGui3dDropDownProController* FanSpeedDropDown() const override { return dropDowns[1].get(); }
    kplIGui3dDropDownProController* VerticalVanePositionDropDown() const override { return dropDowns[2].get(); }
    kplIGui3dDropDownProController* HorizontalVanePositionDropDown() const override { return dropDowns[3].get(); }
    kplIGui3dDropDownProController* SeasonDropDown() const override { return dropDowns[4].get(); }
    kplIGui3dTavRowScenarioProController* SwitchOnScenario() const override { return on.get(); }
    kplIGui3dTavRowScenarioProController* SwitchOffScenario() const override { return off.get(); }
    kplIGui3dTavRowSwitchProController* SwitchOnOff() const override { return onOff.get(); }
    kplIGui3dTavRowTunerProController* Tuner() const override { return tuner.get(); }
    kplIGui3dTavRowChronothermostatProController* Chronothermostat() const override { return chrono.get(); }
    kplIGui3dTextProController* TextTemperatureValue() const override { return temperature.get(); }
    std::string temperatureLabel() const override { return label; }
    void set_temperatureLabel(const std::string& v) override { label = v; }
    bool isTemperatureEnabled() const override { return temperatureEnabled; }
    void set_isTemperatureEnabled(bool v) override { temperatureEnabled = v; }

    kplControllerRef<kplIGui3dTavRowScenarioProController> on, off;
    kplControllerRef<kplIGui3dTavRowSwitchProController> onOff;
    kplControllerRef<kplIGui3dTavRowTunerProController> tuner;
    kplControllerRef<kplIGui3dTavRowChronothermostatProController> chrono;
    // In the order mode, fan speed, vertical vane, horizontal vane, season. The accessors depend
    // on it, and dropDownTexts uses the same indices.
    kplControllerRef<kplIGui3dDropDownProController> dropDowns[5];
    kplControllerRef<kplIGui3dTextProController> temperature;
    std::vector<std::string> dropDownTexts;
    // power-off, power-on, chronothermostat, copy, paste, edit, switch
    std::vector<std::optional<IconModel>> icons;
    std::vector<bool> states;
    std::string label;
    // Starts as true, so a test that finds false knows the controller turned it off for a unit
    // without a temperature.
    bool temperatureEnabled = true;
};

using FakeWeekPanel = kplGui3dPanelShell<FakeWeekPanelController, kplIGui3dTavChronothermostatProController>;
using FakeClimaPanel = kplGui3dPanelShell<FakeClimaPanelController, kplIGui3dTavClimaProController>;

// The panels the pop-ups hold: the stand-ins or the factory's own.
enum class EPanels { Fake, Real };

class ClimateTest : public SetPointTest, public ::testing::WithParamInterface<EPanels> {
protected:
    // For the real panels nothing is installed here, and the creators stay as the base class's
    // SetUp left them.
    void SetUp() override {
        SetPointTest::SetUp();
        if (Panels() == EPanels::Fake) {
            vnFactory::InstallCreateChronothermostat(
                CreateFake<FakeWeekPanel, kplIGui3dTavChronothermostatProController>);
            // The pop-up creator is called without arguments, so the lambda supplies the object's
            // name.
            vnFactory::InstallCreateClima(
                [] { return CreateFake<FakeClimaPanel, kplIGui3dTavClimaProController>("_clima"); });
        }
        // Every dispatched chronothermostat value as the server receives it.
        tav.onDispatch = [this](SG::Base* node) {
            // The cast passes over other kinds of node. The bytes are taken at the moment of
            // dispatch, so a later server value on the same node does not alter a recorded write.
            if (auto* timed = dynamic_cast<SG::TimedThermostat*>(node)) binaries.push_back(timed->ToBinary());
        };
    }
    void TearDown() override {
        // The callback captures this fixture, so it is cleared before the base class takes the
        // client down.
        tav.onDispatch = nullptr;
        SetPointTest::TearDown();
        // Some tests end with the layer still shown, for instance after Destroy or with closing
        // set to leave it. Hiding it here keeps that from reaching the next test.
        kpl::Stage::Gui::System::HideLayerPopUp();
    }
    static EPanels Panels() { return GetParam(); }

    // A camera that does not exist counts as a hidden layer.
    static bool PopUpLayerShown() {
        engine::Camera* camera = kpl::Stage::Gui::System::fields().m_popupCamera.get();
        return camera && camera->sceneObject()->active();
    }
    // Pop-up panels whose object is alive.
    static int LivePopUps() {
        // An object whose destruction has been requested no longer counts, even if the world still
        // lists it. Tests compare two results, so pop-ups from elsewhere do not matter.
        int n = 0;
        for (const engine::SceneObject* o : engine::World::current().objects())
            if (o && !o->isDestroyRequested() && o->GetComponent<kplGui3dTavPopUpPro>()) ++n;
        return n;
    }
    static float Depth(kplIGui3dTavPopUpProController& popUp) { return popUp.item()->transform()->localPosition().z; }

    // A server frame for a node whose reference is a number.
    static kpl::Ruvo::Frame Frame(const SG::Base& node) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
        return f;
    }
    // The value goes directly into the node and not through the recording client. On a
    // chronothermostat a single byte sets the mode and leaves the programme alone.
    static void ServerByte(SG::Base& node, std::uint8_t value) {
        kpl::Ruvo::Frame f = Frame(node);
        f.SetAsUChar(value);
        node.SetValue(f);
    }
    static void ServerFloat(SG::Base& node, float value) {
        kpl::Ruvo::Frame f = Frame(node);
        f.SetAsFloat(value);
        node.SetValue(f);
    }
    static void ServerText(SG::Base& node, const std::string& value) {
        node.SetValue(
            scene_test::MakeTextFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), Scope::Response, value));
    }
    // The whole week from the server: the mode and the set-points.
    static void ServerWeek(SG::TimedThermostat& node, std::uint8_t mode, const std::vector<float>& week) {
        // Starts from zeros, so a week shorter than 168 leaves zeros in the remaining hours.
        // Set-point i lies at byte 1 + 4 * i, which gives 1 + 4 * 168 = 673 bytes in all. The
        // floats are copied with memcpy because the leading mode byte puts them at unaligned
        // offsets.
        kpl::Bytes bytes(SG::TimedThermostat::kPayloadSize, 0);
        bytes[0] = mode;
        for (std::size_t i = 0; i < 168 && i < week.size(); ++i) std::memcpy(&bytes[1 + 4 * i], &week[i], 4);
        kpl::Ruvo::Frame f = Frame(node);
        f.SetAsData(bytes);
        node.SetValue(f);
    }
    // A write read back: the mode byte and the 168 set-points.
    static std::uint8_t ModeOf(const kpl::Bytes& b) { return b.empty() ? 0xff : b[0]; }
    // The bytes must hold a whole write, which callers make sure of by asserting on binaries
    // first. Index 30, for example, is read from bytes 121 to 124.
    static float SetPointOf(const kpl::Bytes& b, int index) {
        float v = 0;
        std::memcpy(&v, &b[1 + 4 * static_cast<std::size_t>(index)], 4);
        return v;
    }
    // A node icon on sheet "sheet" at cell `cell`.
    static SG::Icon IconAt(int cell) {
        // The sheet is treated as four cells side by side, each 0.25 wide and of full height, so
        // cell 3 has the offset 0.75 and can be told from the others by that number.
        SG::Icon icon;
        icon.srcId = "sheet";
        icon.textureTransform.size[0] = 0.25f;
        icon.textureTransform.size[1] = 1;
        icon.textureTransform.offset[0] = 0.25f * static_cast<float>(cell);
        icon.textureTransform.offset[1] = 0;
        return icon;
    }
    // Replaces the icons the node had, so a test can also take some away. Cells repeat after four:
    // a fifth icon shows cell 0 again.
    static void GiveIcons(SG::Base& node, int n) {
        node.icons.clear();
        for (int i = 0; i < n; ++i) node.icons.push_back(IconAt(i % 4));
    }
    // Week(18) runs 18, 18.5, 19, 19.5 and starts over, so a value read one hour off is noticed.
    // Steps of a half are exact in a float, which lets tests compare whole weeks with ==.
    static std::vector<float> Week(float base) {
        std::vector<float> week(168);
        for (int i = 0; i < 168; ++i) week[i] = base + 0.5f * static_cast<float>(i % 4);
        return week;
    }

    // Controllers get a pointer to this, so it must outlive them. The derived fixture resets its
    // controller in TearDown, before the members go.
    kpl::Stage::ResourcesManager resources;
    std::vector<kpl::Bytes> binaries;
};

} // namespace controllers_test
