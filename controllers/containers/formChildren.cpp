// formMVController::ChildTable: the kinds a form shows, each made by its own block (see
// vnContainerChildren).
#include "controllers/containers/formMVController.h"

#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/pulseMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "core/kplException.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <memory>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using C = vnContainerChildren;
using Block = C::Block;
using EStyle = C::EStyle;
using ELabel = C::ELabel;
using Icons = vnSceneIcons;

// The depth of a tuner's numeric pad over the form.
constexpr float kNumericPadDepth = -1.0f;
const engine::Vector3 kSwitchSelectedSize{C::kSwitchSelectedSize, C::kSwitchSelectedSize, C::kSwitchSelectedSize};

kplIGui3dBaseController* Switch(Block& b) {
    auto& node = C::As<SG::Switch>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSwitch(node.name), "CreateSwitch");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Single(node, 0, b.resources, kSwitchSelectedSize), Icons::SwitchOn(node, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<switchMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Pulse(Block& b) {
    auto& node = C::As<SG::Pulse>(b.node);
    auto& row = C::Made(b, vnFactory::CreatePulse(node.name), "CreatePulse");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Pair(node, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<pulseMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Lock(Block& b) {
    auto& node = C::As<SG::Lock>(b.node);
    auto& row = C::Made(b, vnFactory::CreateLock(node.name), "CreateLock");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Pair(node, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::UpdateOnly);
    b.controller = std::make_unique<lockMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Shutter(Block& b) {
    auto& node = C::As<SG::Shutter>(b.node);
    auto& row = C::Made(b, vnFactory::CreateShutter(node.name), "CreateShutter");
    auto& base = C::OptionsOff(row);
    const auto records = Icons::Shutter(node, b.resources);
    for (const auto& record : records)
        if (!record) throw kpl::kplException(kpl::EError::OutOfRange, "the shutter needs three icons");
    row.SetIcons(*records[0], *records[1], *records[2], C::ShutterState(node.value()));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<shutterMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Slider(Block& b) {
    auto& node = C::As<SG::Slider>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSlider(node.name), "CreateSlider");
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<sliderMVController>(&node, b.context.tav, &row, b.context.ownResources, nullptr);
    return &row;
}

kplIGui3dBaseController* Tuner(Block& b) {
    auto& node = C::As<SG::Tuner>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name, node.min, node.max, node.step, node.digits, node.suffix),
                        "CreateTuner");
    auto& base = C::OptionsOff(row);
    row.set_zHeigthNumericPad(kNumericPadDepth);
    C::StyleStep(b, row, base, EStyle::ListOnly);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<tunerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Thermostat(Block& b) {
    auto& node = C::As<SG::Thermostat>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name, node.min, node.max, node.step, 1, "°C"), "CreateTuner");
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::ListOnly);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<thermostatMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Icons 2 to 4 belong to the week pop-up of the controller; a node without them fails.
kplIGui3dBaseController* TimedThermostat(Block& b) {
    auto& node = C::As<SG::TimedThermostat>(b.node);
    auto& row = C::Made(b, vnFactory::CreateChronotermostatRow(node.name), "CreateChronotermostatRow");
    auto& base = C::OptionsOff(row);
    C::Label(row, node, ELabel::SetOnly);
    const IconModel pair = Icons::Pair(node, b.resources);
    for (std::size_t i = 2; i <= 4; ++i) Icons::Single(node, i, b.resources);
    row.SetIcon(pair);
    C::StyleStep(b, row, base, EStyle::Normal);
    b.controller = std::make_unique<chronothermostatMVController>(&node, b.context.tav, &row, b.resources,
                                                                  b.context.tmpIcon, pair, true, nullptr);
    return &row;
}

kplIGui3dBaseController* Combo(Block& b) {
    auto& node = C::As<SG::Combo>(b.node);
    auto& row = C::Made(b, vnFactory::CreateDropDown(node.name), "CreateDropDown");
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller =
        std::make_unique<comboMVController>(&node, b.context.tav, &row, b.resources, b.context.sceneController, true);
    return &row;
}

kplIGui3dBaseController* Info(Block& b) {
    auto& node = C::As<SG::Info>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfo(node.name), "CreateInfo");
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<infoMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* InfoColor(Block& b) {
    auto& node = C::As<SG::InfoColor>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfoColor(node.name), "CreateInfoColor");
    auto& base = C::OptionsOff(row);
    const IconModel record = Icons::Doubled(node, 0, b.resources);
    row.SetIcon(&record, 0.75f);
    C::StyleStep(b, row, base, EStyle::InfoColor);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<infoColorMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* InfoText(Block& b) {
    auto& node = C::As<SG::InfoText>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfoColorText(node.name), "CreateInfoColorText");
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<infoTextMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* RGBLight(Block& b) {
    auto& node = C::As<SG::RGBLight>(b.node);
    auto& row = C::Made(b, vnFactory::CreateRGBRow(node.name), "CreateRGBRow");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Pair(node, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    b.controller = std::make_unique<rgbLightMVController>(&node, b.context.tav, &row, b.resources, b.context.tmpIcon,
                                                          true, nullptr);
    return &row;
}

kplIGui3dBaseController* Scenario(Block& b) {
    auto& node = C::As<SG::Scenario>(b.node);
    auto& row = C::Made(b, vnFactory::CreateScenario(node.name), "CreateScenario");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Doubled(node, 0, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<scenarioMVController>(&node, b.context.tav, &row, nullptr, nullptr);
    return &row;
}

kplIGui3dBaseController* Seeker(Block& b) {
    auto& node = C::As<SG::Seeker>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSeeker(node.name), "CreateSeeker");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Doubled(node, 0, b.resources), Icons::Doubled(node, 1, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<seekerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* WeekTimerCalendar(Block& b) {
    auto& node = C::As<SG::WeekTimerCalendar>(b.node);
    auto& row = C::Made(b, vnFactory::CreateWeekTimerCalendarRow(node.name), "CreateWeekTimerCalendarRow");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Single(node, 0, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<weekTimerCalendarMVController>(&node, b.context.tav, &row, b.resources, nullptr);
    return &row;
}

kplIGui3dBaseController* TimerEditor(Block& b) {
    auto& node = C::As<SG::TimerEditor>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTimerEditorRow(node.name), "CreateTimerEditorRow");
    auto& base = C::BaseOf(row.baseItemRow());
    row.SetIcon(Icons::Doubled(node, 0, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    if (node.ChildCount() > 0) base.set_isArrowSubMenuVisible(true);
    b.controller =
        std::make_unique<timerEditorMVController>(&node, b.context.tav, &row, b.resources, b.context.sceneController);
    return &row;
}

} // namespace

const vnContainerChildren::Table& formMVController::ChildTable() {
    static const vnContainerChildren::Table table{
        {SG::EType::Switch, {"Switch", &Switch}},
        {SG::EType::Pulse, {"Pulse", &Pulse}},
        {SG::EType::Lock, {"Lock", &Lock}},
        {SG::EType::Shutter, {"Shutter", &Shutter}},
        {SG::EType::Slider, {"Slider", &Slider}},
        {SG::EType::Tuner, {"Tuner", &Tuner}},
        {SG::EType::Thermostat, {"Thermostat", &Thermostat}},
        {SG::EType::TimedThermostat, {"TimedThermostat", &TimedThermostat}},
        {SG::EType::Combo, {"Combo", &Combo}},
        {SG::EType::Info, {"Info", &Info}},
        {SG::EType::InfoColor, {"InfoColor", &InfoColor}},
        {SG::EType::InfoText, {"InfoText", &InfoText}},
        {SG::EType::RGBLight, {"RGBLight", &RGBLight}},
        {SG::EType::Scenario, {"Scenario", &Scenario}},
        {SG::EType::Seeker, {"Seeker", &Seeker}},
        {SG::EType::WeekTimerCalendar, {"WeekTimerCalendar", &WeekTimerCalendar}},
        {SG::EType::TimerEditor, {"TimerEditor", &TimerEditor}},
    };
    return table;
}
