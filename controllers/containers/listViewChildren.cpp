// listViewMVController::ChildTable: the kinds a list view shows, each made by its block
// (see vnContainerChildren): the shared blocks of vnContainerBlocks with the list's style
// step, and those below where the list view differs.
#include "controllers/containers/listViewMVController.h"

#include "controllers/actuators/sliderMVController.h"
#include "controllers/containers/vnContainerBlocks.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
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

// The depth of a value row's numeric pad over the pop-up.
constexpr float kNumericPadDepth = -1.5f;

// The value comes from no step of this block: the row is built, styled and labelled first, and the
// controller made last takes over a finished row. That order is shared by the blocks below. The
// row is returned as a plain pointer, while ownership of the controller passes to b.controller.
kplIGui3dBaseController* Slider(Block& b) {
    auto& node = C::As<SG::Slider>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSlider(node.name), "CreateSlider");
    auto& base = C::OptionsOff(row);
    row.set_zHeigthNumericPad(kNumericPadDepth);
    C::StyleStep(b, row, base, EStyle::Normal);
    C::Label(row, node, ELabel::Full);
    // The slider controller is handed the container's own resources, not b.resources, the ones
    // passed in for this call. They are the same object when the list builds itself, but may
    // differ when CreateGfxComponent is called with another manager.
    b.controller = std::make_unique<sliderMVController>(&node, b.context.tav, &row, b.context.ownResources, nullptr);
    return &row;
}

// Range, step, digits and suffix are read from the node once, when the row is created; nothing in
// this block passes a later change of them to the row. The style step is ListOnly, where the
// slider takes Normal.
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

// A thermostat has no row of its own: it is a tuner row with its digits fixed at 1 and its suffix
// at degrees Celsius, so only name, range and step come from the node. What sets it apart from a
// tuner is the controller bound to the row.
kplIGui3dBaseController* Thermostat(Block& b) {
    auto& node = C::As<SG::Thermostat>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name, node.min, node.max, node.step, 1, "°C"), "CreateTuner");
    row.set_zHeigthNumericPad(kNumericPadDepth);
    auto& base = C::OptionsOff(row);
    C::StyleStep(b, row, base, EStyle::ListOnly);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<thermostatMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Two resource managers are in play: the icon is looked up in b.resources, the controller keeps
// the container's own. The first icon is set on the row before the style step and the label.
kplIGui3dBaseController* RemoteScenario(Block& b) {
    auto& node = C::As<SG::RemoteScenario>(b.node);
    auto& row = C::Made(b, vnFactory::CreateRemoteScenario(node.name), "CreateRemoteScenario");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Single(node, 0, b.resources));
    C::StyleStep(b, row, base, EStyle::NoMapStyle);
    C::Label(row, node, ELabel::Full);
    b.controller =
        std::make_unique<remoteScenarioMVController>(&node, b.context.tav, &row, b.context.ownResources, nullptr);
    return &row;
}

} // namespace

// The table is a function-local static: built on the first call, then shared by reference, so
// callers pay for it once and must not expect it to vary between list views. A kind is shown only
// if it has an entry here; adding one means adding its block and its key together.
const vnContainerChildren::Table& listViewMVController::ChildTable() {
    using B = vnContainerBlocks;
    const B::Look normal = B::Style(EStyle::Normal);
    // InfoColor has a look of its own; the other shared blocks in the table take the normal one.
    // The four kinds made by local functions choose their style inside the function instead.
    const B::Look infoColor = B::Style(EStyle::InfoColor);
    static const vnContainerChildren::Table table{
        {SG::EType::Browser, {"Browser", B::Browser(normal)}},
        {SG::EType::Switch, {"Switch", B::Switch(normal)}},
        {SG::EType::Pulse, {"Pulse", B::Pulse(normal)}},
        {SG::EType::Lock, {"Lock", B::Lock(normal)}},
        {SG::EType::Shutter, {"Shutter", B::Shutter(normal)}},
        {SG::EType::Slider, {"Slider", &Slider}},
        {SG::EType::Tuner, {"Tuner", &Tuner}},
        {SG::EType::Thermostat, {"Thermostat", &Thermostat}},
        {SG::EType::Combo, {"Combo", B::Combo(normal)}},
        {SG::EType::Info, {"Info", B::Info(normal)}},
        {SG::EType::InfoColor, {"InfoColor", B::InfoColor(infoColor)}},
        {SG::EType::InfoText, {"InfoText", B::InfoText(normal)}},
        {SG::EType::RGBLight, {"RGBLight", B::RGBLight(normal)}},
        {SG::EType::RemoteScenario, {"RemoteScenario", &RemoteScenario}},
        {SG::EType::Scenario, {"Scenario", B::Scenario(normal)}},
        {SG::EType::Seeker, {"Seeker", B::Seeker(normal)}},
        {SG::EType::Web, {"Web", B::Web(normal)}},
        {SG::EType::Dimmer, {"WidgetDimmer", B::Dimmer(normal)}},
    };
    return table;
}
