// formMVController::ChildTable: the kinds a form shows, each made by its block (see
// vnContainerChildren): the shared blocks of vnContainerBlocks with the list's style step,
// and those below where the form differs.
#include "controllers/containers/formMVController.h"

#include "controllers/actuators/sliderMVController.h"
#include "controllers/containers/vnContainerBlocks.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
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

kplIGui3dBaseController* Slider(Block& b) {
    auto& node = C::As<SG::Slider>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSlider(node.name), "CreateSlider");
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    // The controller gets the context's ownResources, which formMVController::CreateGfxComponent
    // fills from its own m_resources; the blocks below that need resources take b.resources
    // instead.
    b.controller = std::make_unique<sliderMVController>(&node, b.context.tav, &row, b.context.ownResources, nullptr);
    return &row;
}

kplIGui3dBaseController* Tuner(Block& b) {
    auto& node = C::As<SG::Tuner>(b.node);
    // Range, step, digits and suffix are read from the node once, when the row is made.
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name, node.min, node.max, node.step, node.digits, node.suffix),
                        "CreateTuner");
    auto& base = C::OptionsOff(row);
    // Set before the controller is built, so the numeric pad has its depth by the time the
    // controller first works with the row.
    row.set_zHeigthNumericPad(kNumericPadDepth);
    C::StyleStep(b, row, base, EStyle::ListOnly);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<tunerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// A thermostat has no row type of its own in a form: it is a tuner row bound by a thermostat
// controller. Range and step come from the node, but 1 and "°C" stand where the Tuner block passes
// node.digits and node.suffix, so those two are the same for each thermostat.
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
    // The pair is loaded once and used twice, for the row here and for the controller below, so
    // both work with the same two icons.
    const IconModel pair = Icons::Pair(node, b.resources);
    // The results are dropped; the calls are made for their failure alone. With i running 2, 3, 4,
    // a node whose icons end at index 3 passes twice and fails on the last call, before the
    // controller exists, rather than later when the week pop-up needs the icon.
    for (std::size_t i = 2; i <= 4; ++i) Icons::Single(node, i, b.resources);
    row.SetIcon(pair);
    C::StyleStep(b, row, base, EStyle::Normal);
    // tmpIcon is the form's own first icon, handed down through the context.
    b.controller = std::make_unique<chronothermostatMVController>(&node, b.context.tav, &row, b.resources,
                                                                  b.context.tmpIcon, pair, true, nullptr);
    return &row;
}

kplIGui3dBaseController* WeekTimerCalendar(Block& b) {
    auto& node = C::As<SG::WeekTimerCalendar>(b.node);
    auto& row = C::Made(b, vnFactory::CreateWeekTimerCalendarRow(node.name), "CreateWeekTimerCalendarRow");
    auto& base = C::OptionsOff(row);
    // Uses the icon at index 0, so the node needs at least one icon.
    row.SetIcon(Icons::Single(node, 0, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<weekTimerCalendarMVController>(&node, b.context.tav, &row, b.resources, nullptr);
    return &row;
}

kplIGui3dBaseController* TimerEditor(Block& b) {
    auto& node = C::As<SG::TimerEditor>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTimerEditorRow(node.name), "CreateTimerEditorRow");
    // The base row is taken straight from the row here; the other blocks in these lines get theirs
    // from OptionsOff, which this block does not call.
    auto& base = C::BaseOf(row.baseItemRow());
    row.SetIcon(Icons::Doubled(node, 0, b.resources));
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    // The arrow appears only when the editor node has children; with ChildCount() at 0 the row
    // keeps the arrow state it was made with.
    if (node.ChildCount() > 0) base.set_isArrowSubMenuVisible(true);
    // The scene controller is passed on here, where the blocks above give nullptr as the last
    // argument.
    b.controller =
        std::make_unique<timerEditorMVController>(&node, b.context.tav, &row, b.resources, b.context.sceneController);
    return &row;
}

} // namespace

// The table is a function-local static: it is built on the first call, and later calls from any
// form return the same object. It must therefore hold nothing that belongs to one form; what
// differs per form reaches a block through its context. To add a kind, add its row here with a
// shared or a local block.
const vnContainerChildren::Table& formMVController::ChildTable() {
    using B = vnContainerBlocks;
    // This look goes to each shared block in the table except InfoColor, which has its own.
    const B::Look normal = B::Style(EStyle::Normal);
    const B::Look infoColor = B::Style(EStyle::InfoColor);
    static const vnContainerChildren::Table table{
        {SG::EType::Switch, {"Switch", B::Switch(normal)}},
        {SG::EType::Pulse, {"Pulse", B::Pulse(normal)}},
        {SG::EType::Lock, {"Lock", B::Lock(normal)}},
        {SG::EType::Shutter, {"Shutter", B::Shutter(normal)}},
        {SG::EType::Slider, {"Slider", &Slider}},
        {SG::EType::Tuner, {"Tuner", &Tuner}},
        {SG::EType::Thermostat, {"Thermostat", &Thermostat}},
        {SG::EType::TimedThermostat, {"TimedThermostat", &TimedThermostat}},
        {SG::EType::Combo, {"Combo", B::Combo(normal)}},
        {SG::EType::Info, {"Info", B::Info(normal)}},
        {SG::EType::InfoColor, {"InfoColor", B::InfoColor(infoColor)}},
        {SG::EType::InfoText, {"InfoText", B::InfoText(normal)}},
        {SG::EType::RGBLight, {"RGBLight", B::RGBLight(normal)}},
        {SG::EType::Scenario, {"Scenario", B::Scenario(normal)}},
        {SG::EType::Seeker, {"Seeker", B::Seeker(normal)}},
        {SG::EType::WeekTimerCalendar, {"WeekTimerCalendar", &WeekTimerCalendar}},
        {SG::EType::TimerEditor, {"TimerEditor", &TimerEditor}},
    };
    return table;
}
