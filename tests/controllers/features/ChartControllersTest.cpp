// The chart and power-meter controllers with the real chart panel and pop-up, a recording server
// client and the world's fake clock: the pulse writes of opening, closing, refresh ticks (carried to
// the main thread) and Destroy, the documents, the view and date writes, the panel form's pan rule,
// the orientation left in the screen model, and the power meter's power, energy messages and charts.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/services/WorkerTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/features/chartMVController.h"
#include "controllers/features/powerMeterMVController.h"
#include "engine/MainThreadQueue.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "link/RuvoTavClient.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnTimer.h"
#include "tests/support/RecordingTavCommands.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/charts/kplGui3dTavChartProController.h"
#include "widgets/charts/kplIGui3dTavAxisProController.h"
#include "widgets/entry/kplIGui3dTavPowerMeterProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace controllers_test;
using Panel = kplGui3dTavChartProController;

namespace {

std::string Document(const std::string& max) {
    return R"({"text":[],"data":[{"name":"kWh|Energy","type":"line","charttype":"day","min":"0","max":")" + max +
           R"(","bg_rgba":"00000000","rgba":"40C0F0FF","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF40",)"
           R"("axis_rgba":"FF8000FF","points":[{"x":"0","y":"1"},{"x":"1","y":"2"}]}]})";
}

// The text the server receives for the node's current value.
std::string Wire(SG::Base& node) {
    tavtest::RecordingTavCommands commands;
    kpl::Ruvo::TavClient::DispatchNodeValue(&commands, nullptr, &node);
    return commands.sent.empty() ? std::string("(nothing)") : commands.sent.back().text;
}

// The screen model's rotation permissions: portrait, upside down, left, right.
std::vector<bool> Permissions() {
    return {engine::Screen::autorotateToPortrait(), engine::Screen::autorotateToPortraitUpsideDown(),
            engine::Screen::autorotateToLandscapeLeft(), engine::Screen::autorotateToLandscapeRight()};
}
const std::vector<bool> kAll{true, true, true, true};
const std::vector<bool> kTav{true, true, false, false};

SG::Icon MakeIcon(std::uint8_t r) {
    SG::Icon icon;
    icon.srcId = "chartIcon";
    icon.enableColors = true;
    icon.color = {r, 20, 30, 255};
    return icon;
}

// One chart node with its pulse, view selector and date selector.
struct ChartNodes {
    explicit ChartNodes(SG::Scene* scene, std::uint32_t first, const std::string& name)
        : chart(scene), pulse(scene), views(scene), date(scene), ref(first) {
        chart.reference = std::to_string(first);
        pulse.reference = std::to_string(first + 1);
        views.reference = std::to_string(first + 2);
        date.reference = std::to_string(first + 3);
        chart.name = name;
        chart.icons = {MakeIcon(200)};
        chart.enableDataReceive = &pulse;
        chart.refreshTime = 5;
        chart.viewSelector = &views;
        chart.dateSelector = &date;
        views.descriptions = {"Day", "Week", "Month", "Year"};
        views.icons = {MakeIcon(1), MakeIcon(2), MakeIcon(3), MakeIcon(4)};
        date.set_dateOnly(false);
    }
    SG::Chart chart;
    SG::Pulse pulse;
    SG::Combo views;
    SG::DatePicker date;
    std::uint32_t ref;
};

class ChartControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2025, 2, 20, 9, 30));
        m_hooks.Install(clock);
        vnScreen::Init(EVnScreenOrientation::Tav, false, false);
    }
    void TearDown() override {
        ActuatorTest::TearDown();
        m_hooks.Uninstall();
    }
    using ActuatorTest::Server;
    kplIGui3dTavRowChartProController* Row() { return vnFactory::CreateChartRow("chart").get(); }
    // The values written to `node`, in order.
    std::vector<std::string> Writes(const SG::Base& node) const {
        std::vector<std::string> out;
        for (const auto& v : tav.nodeValues)
            if (v.node == &node) out.push_back(v.text);
        return out;
    }
    void Server(SG::Base& node, const std::string& text) {
        node.SetValue(scene_test::MakeTextFrame(std::stoul(node.reference), Scope::Response, text));
    }
    void ServerByte(SG::Base& node, std::uint8_t value) {
        node.SetValue(scene_test::MakeFrame(std::stoul(node.reference), Scope::Response, value));
    }
    static Panel* PanelOf(vnChartPopUp* chart) { return dynamic_cast<Panel*>(chart->panel()); }
    // The refresh timer's interval on the fake clock, then the frame that runs the posted tick.
    bool Tick(vnChartPopUp& chart, bool runFrame = true) {
        vnChartPopUp::Timer* timer = chart.requestTimer();
        if (!timer) return false;
        const std::shared_ptr<engine::MainThreadQueue> queue = world->mainThreadQueue();
        const std::size_t before = queue->pendingCount();
        clock.Advance(std::chrono::seconds(chart.chart()->refreshTime));
        if (!worker_test::Settle(*timer)) return false;
        if (!worker_test::Eventually([&] { return queue->pendingCount() > before; })) return false;
        if (runFrame) Frames(1);
        return true;
    }

    toolkit_test::TimeControlsHooks m_hooks;
    ChartNodes nodes{&scene, 300, "Consumption"};
};

} // namespace

// ---- chart controller, row form

TEST_F(ChartControllersTest, TheDefaultViewPassesDayToYearAndUnknownLeavesThePanelsOwn) {
    const std::pair<SG::EChartViewType, EvnChartViewType> cases[] = {
        {SG::EChartViewType::Unknown, EvnChartViewType::Unknown},
        {SG::EChartViewType::Day, EvnChartViewType::Day},
        {SG::EChartViewType::Week, EvnChartViewType::Week},
        {SG::EChartViewType::Month, EvnChartViewType::Month},
        {SG::EChartViewType::Year, EvnChartViewType::Year}};
    for (const auto& [node, panel] : cases) {
        SCOPED_TRACE(static_cast<int>(node));
        nodes.chart.defaultView = node;
        chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
        c.OpenPopUp();
        ASSERT_NE(c.ChartPopUp(), nullptr);
        EXPECT_EQ(c.ChartPopUp()->defaultView(), panel);
        c.Destroy();
    }
}

TEST_F(ChartControllersTest, OpeningWritesPulseOneOnceAndClosingZeroOnce) {
    kplIGui3dTavRowChartProController* row = Row();
    chartMVController c(&nodes.chart, &tav, row, nullptr, nullptr, &sceneController);
    EXPECT_EQ(row->baseItemRow()->label(), "Consumption");
    row->onChartPopUpClick()(row);
    ASSERT_NE(c.popupGfx(), nullptr);
    EXPECT_EQ(c.popupGfx()->title(), "Consumption");
    EXPECT_EQ(Permissions(), kAll) << "the chart may turn while open";
    c.OpenPopUp(); // one pop-up at a time
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1"}));
    c.popupGfx()->ClosePopUp(true); // the back control
    Frames(1);
    EXPECT_EQ(c.popupGfx(), nullptr);
    EXPECT_EQ(c.ChartPopUp(), nullptr);
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(Permissions(), kTav);

    // a pulse that the server holds at 1 is not written again
    ServerByte(nodes.pulse, 1);
    tav.nodeValues.clear();
    c.OpenPopUp();
    EXPECT_TRUE(Writes(nodes.pulse).empty());
    c.Destroy();
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"0"}));
}

TEST_F(ChartControllersTest, ARefreshTickWritesOneOnTheMainThreadOnlyAfterThePulseWentBackToZero) {
    chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
    c.OpenPopUp();
    ASSERT_NE(c.chart()->requestTimer(), nullptr);
    std::vector<std::thread::id> threads;
    kpl::ScopedConnection watch = nodes.pulse.onValueChangeCallback().Connect([&](SG::Base*, SG::EChanger changer) {
        if (changer == SG::EChanger::Model) threads.push_back(std::this_thread::get_id());
    });
    tav.nodeValues.clear();
    ASSERT_TRUE(Tick(*c.chart()));
    EXPECT_TRUE(Writes(nodes.pulse).empty()) << "the pulse still holds 1";

    ServerByte(nodes.pulse, 0); // the server took the request
    ASSERT_TRUE(Tick(*c.chart(), false));
    EXPECT_TRUE(Writes(nodes.pulse).empty()) << "the tick waits for the next frame";
    Frames(1);
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1"}));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    c.Destroy();
}

TEST_F(ChartControllersTest, ADocumentWhileClosedShowsAtTheNextOpeningAndAnEmptyOneKeepsTheDrawing) {
    chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
    Server(nodes.chart, Document("40"));
    EXPECT_EQ(c.ChartPopUp(), nullptr);
    c.OpenPopUp();
    Panel* panel = PanelOf(c.chart());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->axis()->Max(), 40);
    Server(nodes.chart, Document("80"));
    EXPECT_EQ(panel->axis()->Max(), 80);
    Server(nodes.chart, "");
    EXPECT_EQ(panel->axis()->Max(), 80);
    EXPECT_NE(panel->timeLineButton(), nullptr);
    c.Destroy();
}

TEST_F(ChartControllersTest, PickingAViewSendsItsIndexOnceAndTheShownOneNothing) {
    ServerByte(nodes.views, 2);
    chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
    c.OpenPopUp();
    kplIGui3dDropDownProController* selector = c.ChartPopUp()->viewSelector();
    ASSERT_EQ(selector->countItems(), 4);
    EXPECT_EQ(selector->selectedItem(), 2);
    tav.nodeValues.clear();
    selector->set_selectedItem(2);
    selector->onSelectionChangedCallback()(selector);
    EXPECT_TRUE(Writes(nodes.views).empty());
    selector->set_selectedItem(1);
    selector->onSelectionChangedCallback()(selector);
    EXPECT_EQ(Writes(nodes.views), (std::vector<std::string>{"1"}));
    // the server's answer moves the selector
    ServerByte(nodes.views, 3);
    EXPECT_EQ(selector->selectedItem(), 3);
    c.Destroy();
}

TEST_F(ChartControllersTest, APickedDateGoesToTheDateSelectorInItsForm) {
    for (bool dateOnly : {false, true}) {
        SCOPED_TRACE(dateOnly);
        nodes.date.set_dateOnly(dateOnly);
        Server(nodes.date, "20/02/2025 09:30:00");
        chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
        c.OpenPopUp();
        tav.nodeValues.clear();
        Panel* panel = PanelOf(c.chart());
        ASSERT_NE(panel, nullptr);
        panel->onDateChange()(panel, toolkit_test::Local(2025, 3, 1, 14, 5));
        EXPECT_EQ(Writes(nodes.date).size(), 1u);
        EXPECT_EQ(Wire(nodes.date), dateOnly ? "01/03/2025" : "01/03/2025 14:05:00");
        // the panel shows the date once the server sends it back
        Server(nodes.date, "01/03/2025 14:05:00");
        EXPECT_EQ(panel->currentDate().ToString("dd/MM/yyyy HH:mm", platform::Culture::Invariant()),
                  "01/03/2025 14:05");
        c.Destroy();
    }
}

TEST_F(ChartControllersTest, ClosingStoresPortraitThenTavUnlessTheOrientationIsForced) {
    vnScreen::Init(EVnScreenOrientation::LandscapeLeft, true, false);
    const std::vector<bool> forced = Permissions();
    chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
    c.OpenPopUp();
    EXPECT_EQ(Permissions(), forced);
    c.popupGfx()->ClosePopUp(true);
    Frames(1);
    EXPECT_EQ(Permissions(), forced);
    c.Destroy();
}

TEST_F(ChartControllersTest, APulseWithoutRefreshTimeOpensAndSetsThePulseWithoutATimer) {
    nodes.chart.refreshTime = 0;
    chartMVController c(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
    EXPECT_EQ(c.chart()->requestTimer(), nullptr);
    c.OpenPopUp();
    EXPECT_NE(c.ChartPopUp(), nullptr);
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1"}));
    c.Destroy();
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1", "0"}));
}

TEST_F(ChartControllersTest, ANodeWithoutIconIsRefusedBeforeAnySubscription) {
    nodes.chart.icons.clear();
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    EXPECT_THROW(chartMVController(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController), std::out_of_range);
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    EXPECT_EQ(nodes.pulse.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(nodes.chart.onValueChangeCallback().Count(), 0u);
}

TEST_F(ChartControllersTest, DestroyWithThePopUpOpenWritesZeroAndLeavesNoHandler) {
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    auto c = std::make_unique<chartMVController>(&nodes.chart, &tav, Row(), nullptr, nullptr, &sceneController);
    c->OpenPopUp();
    kplIGui3dTavPopUpProController* popUp = c->popupGfx();
    ASSERT_NE(popUp, nullptr);
    tav.nodeValues.clear();
    c->Destroy();
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Permissions(), kTav);
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    for (SG::Base* n : std::initializer_list<SG::Base*>{&nodes.chart, &nodes.pulse, &nodes.views, &nodes.date})
        EXPECT_EQ(n->onValueChangeCallback().Count(), 0u) << n->reference;
    c.reset();
    Frames(2); // the pop-up goes without reaching the controller
    vnISceneController::onReloadScene()();
    EXPECT_TRUE(Writes(nodes.pulse).size() == 1u);
}

// ---- chart controller, panel form

TEST_F(ChartControllersTest, APanelFormChartPansOnlyInATabBarWithoutGestures) {
    struct Case {
        std::optional<bool> gesturable; // none: no tab bar
        bool zoomable;
    };
    for (const Case k : {Case{true, false}, Case{false, true}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(k.gesturable ? (*k.gesturable ? "gesturable" : "fixed") : "no tab bar");
        SG::Scene owner;
        SG::Chart* chart = nullptr;
        if (k.gesturable) {
            auto* tab = dynamic_cast<SG::TabBar*>(owner.AddChild(std::make_unique<SG::TabBar>(&owner)));
            tab->isGesturable = *k.gesturable;
            chart = dynamic_cast<SG::Chart*>(tab->AddChild(std::make_unique<SG::Chart>(&owner)));
        } else {
            chart = dynamic_cast<SG::Chart*>(owner.AddChild(std::make_unique<SG::Chart>(&owner)));
        }
        chart->icons = {MakeIcon(9)};
        chart->enableDataReceive = &nodes.pulse;
        chart->refreshTime = 5;
        tav.nodeValues.clear();
        auto* panel = dynamic_cast<Panel*>(vnFactory::CreateChart().get());
        chartMVController c(chart, &tav, nullptr, nullptr, panel, &sceneController);
        EXPECT_EQ(panel->isZoomable(), k.zoomable);
        EXPECT_EQ(c.ChartPopUp(), panel);
        EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1"})) << "set from the start";
        ASSERT_NE(c.chart()->requestTimer(), nullptr);
        c.Destroy();
    }
}

TEST_F(ChartControllersTest, TheDateButtonShowsTheDateSelectorsIconOnAPageAsInThePopUp) {
    kpl::Stage::ResourcesManager resources;
    ASSERT_NE(nullptr, resources.CreateTexture2D("dateIcon", engine::Texture2D(4, 2).EncodeToPNG()));
    SG::Icon icon = MakeIcon(70);
    icon.srcId = "dateIcon";
    nodes.date.icons = {icon};
    for (const bool onPage : {true, false}) {
        SCOPED_TRACE(onPage ? "panel on the page" : "pop-up");
        auto* placed = onPage ? dynamic_cast<Panel*>(vnFactory::CreateChart().get()) : nullptr;
        chartMVController c(&nodes.chart, &tav, onPage ? nullptr : Row(), &resources, placed, &sceneController);
        if (!onPage) c.chart()->OpenPopUp();
        Panel* panel = PanelOf(c.chart());
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->datePickerButton(), nullptr);
        EXPECT_EQ(panel->datePickerButton()->image(), resources.GetTexture2D("dateIcon"));
        EXPECT_EQ(engine::Color32(panel->datePickerButton()->imageColor()), engine::Color32(70, 20, 30, 255));
        c.Destroy();
    }
}

// ---- power meter

namespace {

class FakePowerMeterRow final : public kplIGui3dTavPowerMeterProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return component; }
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool isTimerMode() const override { return timerMode; }
    void set_isTimerMode(bool v) override { timerMode = v; }
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    float maxValue() const override { return max; }
    void set_maxValue(float v) override { max = v; }
    void setIcons(const IconModel&, const IconModel&) override {}
    void setEnergyValue(const std::string& t) override { energy = t; }
    void setPowerValue(const std::string& t) override { powerText = t; }
    void setChartButtons(bool p, bool e) override { buttons = {p, e}; }
    void setPowerValue(float v) override { power = v; }
    kplGui3dTavPowerMeterProEvent& onPowerChartClick() override { return powerClick; }
    kplGui3dTavPowerMeterProEvent& onEnergyChartClick() override { return energyClick; }

    kplGui3dTavRowChildComponentProEvent component;
    kplGui3dTavPowerMeterProEvent powerClick, energyClick;
    bool timerMode = false;
    float max = -1, power = -1;
    std::string energy = "(none)", powerText = "(none)";
    std::optional<std::pair<bool, bool>> buttons;
};

class PowerMeterControllerTest : public ChartControllersTest {
protected:
    void SetUp() override {
        ChartControllersTest::SetUp();
        meter.reference = "500";
        meter.name = "Meter";
        meter.maxPower = 3000;
    }
    void Energy(const std::string& text, const std::string& reference = "500", const std::string& plugin = "powermeter",
                const std::string& receiver = "app-1", const std::string& key = "energyValue") {
        Reply(plugin, reference, {{key, text}}, receiver);
    }

    SG::PowerMeter meter{&scene};
    ChartNodes energyNodes{&scene, 400, "Energy"};
    FakePowerMeterRow row;
};

} // namespace

TEST_F(PowerMeterControllerTest, OnlyTheChartsTheNodeHasGetAButton) {
    {
        powerMeterMVController c(&meter, &tav, &row, nullptr, &sceneController);
        EXPECT_EQ(row.buttons, (std::pair<bool, bool>{false, false}));
        EXPECT_EQ(row.max, 3000);
    }
    meter.energyChart = &energyNodes.chart;
    powerMeterMVController c(&meter, &tav, &row, nullptr, &sceneController);
    EXPECT_EQ(row.buttons, (std::pair<bool, bool>{false, true}));
    EXPECT_EQ(c.powerChart(), nullptr);
    ASSERT_NE(c.energyChart(), nullptr);
}

TEST_F(PowerMeterControllerTest, TheEnergyTextComesFromThePlugInsMessagesForThisMeterOnly) {
    SG::Info energyFormat{&scene};
    SG::TextFormat kilo;
    kilo.digits = 0;
    kilo.decimals = 1;
    kilo.divisor = 1000;
    kilo.suffix = "kWh";
    energyFormat.set_TextFormat({kilo});
    const platform::Culture& before = platform::Culture::Current();
    platform::Culture::SetCurrent(platform::Culture::GetOr("en-US"));
    meter.activeEnergy = &energyFormat;
    powerMeterMVController c(&meter, &tav, &row, nullptr, &sceneController);
    EXPECT_EQ(row.energy, "(none)") << "nothing before the first message";
    Energy("1234.5");
    EXPECT_EQ(row.energy, "1.2 kWh");

    // messages that are not for this meter change nothing
    row.energy = "kept";
    Energy("1", "501");
    Energy("1", "500", "timer");
    Energy("1", "500", "powermeter", "app-2");
    Energy("1", "500", "powermeter", "app-1", "powerValue");
    std::string foreign = tavtest::TunnelResponder::ResponseText("powermeter", "app-1", "500", "03/15/2024 08:00:00",
                                                                 {{"energyValue", "1"}});
    const std::size_t at = foreign.find("TAV_Logic");
    ASSERT_NE(at, std::string::npos);
    foreign.replace(at, 9, "TAV_Other");
    Server(foreign);
    EXPECT_EQ(row.energy, "kept");
    Energy("2500", "500", "powermeter", "TAV_Broadcast");
    EXPECT_EQ(row.energy, "2.5 kWh");

    c.Destroy();
    meter.activeEnergy = nullptr;
    powerMeterMVController plain(&meter, &tav, &row, nullptr, &sceneController);
    Energy("1234.5");
    EXPECT_EQ(row.energy, "1234.5");
    platform::Culture::SetCurrent(before);
}

TEST_F(PowerMeterControllerTest, TheActivePowerShowsAsTextAndGauge) {
    SG::Tuner tuner{&scene};
    tuner.reference = "510";
    tuner.SetValue(850.0f);
    meter.activePower = &tuner;
    {
        powerMeterMVController c(&meter, &tav, &row, nullptr, &sceneController);
        EXPECT_EQ(row.powerText, "850");
        EXPECT_EQ(row.power, 850);
        EXPECT_EQ(row.max, 3000);
    }
    SG::Info info{&scene};
    info.reference = "511";
    meter.activePower = &info;
    powerMeterMVController c(&meter, &tav, &row, nullptr, &sceneController);
    Server(info, "abc");
    EXPECT_EQ(row.powerText, "abc");
    EXPECT_EQ(row.power, 0);
    Server(info, "1200.5");
    EXPECT_EQ(row.powerText, "1200.5");
    EXPECT_FLOAT_EQ(row.power, 1200.5f);
}

TEST_F(PowerMeterControllerTest, TheTwoChartPopUpsAreIndependentAndDestroyClosesBoth) {
    meter.powerChart = &nodes.chart;
    meter.energyChart = &energyNodes.chart;
    auto c = std::make_unique<powerMeterMVController>(&meter, &tav, &row, nullptr, &sceneController);
    row.powerClick();
    ASSERT_NE(c->powerChart()->popUp(), nullptr);
    EXPECT_EQ(c->energyChart()->popUp(), nullptr);
    EXPECT_EQ(c->powerChart()->popUp()->title(), "Consumption");
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(Writes(energyNodes.pulse).empty());
    row.energyClick();
    ASSERT_NE(c->energyChart()->popUp(), nullptr);
    EXPECT_EQ(c->energyChart()->popUp()->title(), "Energy");
    EXPECT_NE(c->energyChart()->panel(), c->powerChart()->panel());
    EXPECT_NE(c->energyChart()->requestTimer(), c->powerChart()->requestTimer());
    EXPECT_EQ(Writes(energyNodes.pulse), (std::vector<std::string>{"1"}));
    // the energy chart's document reaches its own panel only
    Server(energyNodes.chart, Document("70"));
    EXPECT_EQ(PanelOf(c->energyChart())->axis()->Max(), 70);
    EXPECT_NE(PanelOf(c->powerChart())->axis()->Max(), 70);

    c->energyChart()->popUp()->ClosePopUp(true);
    Frames(1);
    EXPECT_EQ(c->energyChart()->popUp(), nullptr);
    EXPECT_NE(c->powerChart()->popUp(), nullptr);
    EXPECT_EQ(Writes(energyNodes.pulse), (std::vector<std::string>{"1", "0"}));

    ServerByte(energyNodes.pulse, 1); // the server holds the energy pulse
    tav.nodeValues.clear();
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    c->Destroy();
    EXPECT_EQ(Writes(nodes.pulse), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Writes(energyNodes.pulse), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Permissions(), kTav);
    EXPECT_LT(vnISceneController::onReloadScene().Count(), reloads);
    c.reset();
    Frames(2);
}
