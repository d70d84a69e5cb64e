/*
 * Supplies the reusable recipes that turn a scene node into a dressed row with its controller. A
 * factory method only wraps the container's look in a closure; rows and controllers are made
 * later, when the closure runs on a Block, as vnContainerChildren::Create does for a table entry.
 * The usual order is to cast the node, make the row and record it in the block, turn options off,
 * set icons, run the look, do the label step and construct the controller last. The closure
 * returns a raw row pointer while the controller stays owned by the block. Errors leave as
 * exceptions, which Create turns into cleanup and an error row or nothing.
 */
#include "controllers/containers/vnContainerBlocks.h"

#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/pulseMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "controllers/features/browserMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/unknownMVController.h"
#include "controllers/features/webMVController.h"
#include "controllers/features/widgetDimmerMVController.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "core/kplException.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <memory>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using C = vnContainerChildren;
using Block = C::Block;
using ELabel = C::ELabel;
using Icons = vnSceneIcons;
using Build = vnContainerBlocks::Build;
using Look = vnContainerBlocks::Look;

// Spreads the shared scalar over three axes, giving (1, 1, 1), because the icon record takes a
// vector.
const engine::Vector3 kSwitchSelectedSize{C::kSwitchSelectedSize, C::kSwitchSelectedSize, C::kSwitchSelectedSize};

} // namespace

// The style is captured by value, so the returned look can be stored in a table and run long after
// this call. StyleStep still reads the node's scene on each run, so one look serves both map and
// list scenes.
Look vnContainerBlocks::Style(vnContainerChildren::EStyle style) {
    return [style](Block& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base) {
        C::StyleStep(b, row, base, style);
    };
}

// Works on the plain base node without a cast, so a node of an unexpected class is not rejected
// here.
Build vnContainerBlocks::Browser(Look look) {
    // The look is moved into the closure, which then owns it for as long as the table entry lives.
    // An empty look would throw std::bad_function_call when it is called below, which Create
    // handles like any other failed block.
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = b.node;
        // Made stores the row in b.widget before anything else can throw, so Create can find and
        // destroy a half-built row.
        auto& row = C::Made(b, vnFactory::CreateBrowser(node.name), "CreateBrowser");
        auto& base = C::OptionsOff(row);
        row.SetIcon(Icons::Single(node, 0, b.resources));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        // Construction comes last, when the row is fully dressed. If the constructor throws,
        // b.controller stays empty and Create has only the row to clean up.
        b.controller = std::make_unique<browserMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}

// Shares the row factory with Browser, down to the creator name in the error text. The difference
// lies in the controller class and its arguments: this one gets the container's scene controller,
// which may be null if the context has none.
Build vnContainerBlocks::Web(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = b.node;
        auto& row = C::Made(b, vnFactory::CreateBrowser(node.name), "CreateBrowser");
        auto& base = C::OptionsOff(row);
        row.SetIcon(Icons::Single(node, 0, b.resources));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<webMVController>(&node, b.context.tav, &row, b.context.sceneController, true);
        return &row;
    };
}

Build vnContainerBlocks::Switch(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        // As throws when the node is not a Switch. That happens before a row exists, so b.widget
        // is still null and Create has no object to destroy.
        auto& node = C::As<SG::Switch>(b.node);
        auto& row = C::Made(b, vnFactory::CreateSwitch(node.name), "CreateSwitch");
        auto& base = C::OptionsOff(row);
        // Two records are passed: the off look, with its selected size pinned to (1, 1, 1), and
        // the on look built separately by SwitchOn.
        row.SetIcon(Icons::Single(node, 0, b.resources, kSwitchSelectedSize), Icons::SwitchOn(node, b.resources));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<switchMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}

// Here and in the other blocks the controller keeps the node's address, so the node has to outlive
// the controller that Create hands to the container.
Build vnContainerBlocks::Pulse(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Pulse>(b.node);
        auto& row = C::Made(b, vnFactory::CreatePulse(node.name), "CreatePulse");
        auto& base = C::OptionsOff(row);
        row.SetIcon(Icons::Pair(node, b.resources));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<pulseMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}

Build vnContainerBlocks::Lock(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Lock>(b.node);
        auto& row = C::Made(b, vnFactory::CreateLock(node.name), "CreateLock");
        auto& base = C::OptionsOff(row);
        row.SetIcon(Icons::Pair(node, b.resources));
        look(b, row, base);
        // UpdateOnly rebuilds whatever text the row already holds and does not write node.name
        // into it, unlike the Full step of the neighbouring blocks.
        C::Label(row, node, ELabel::UpdateOnly);
        b.controller = std::make_unique<lockMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}

Build vnContainerBlocks::Shutter(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Shutter>(b.node);
        auto& row = C::Made(b, vnFactory::CreateShutter(node.name), "CreateShutter");
        auto& base = C::OptionsOff(row);
        const auto records = Icons::Shutter(node, b.resources);
        // The records may be empty, and SetIcons below dereferences three of them, so they are
        // checked first. For example, if records[1] is empty the block throws OutOfRange, and
        // Create destroys the row made above.
        for (const auto& record : records)
            if (!record) throw kpl::kplException(kpl::EError::OutOfRange, "the shutter needs three icons");
        // The starting button follows the node's current value: Close selects left, Open selects
        // right and any other value selects the centre.
        row.SetIcons(*records[0], *records[1], *records[2], C::ShutterState(node.value()));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<shutterMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}

// The row gets no icon here. The resources manager goes to the controller instead, together with
// the container's scene controller.
Build vnContainerBlocks::Combo(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Combo>(b.node);
        auto& row = C::Made(b, vnFactory::CreateDropDown(node.name), "CreateDropDown");
        auto& base = C::OptionsOff(row);
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<comboMVController>(&node, b.context.tav, &row, b.resources,
                                                           b.context.sceneController, true);
        return &row;
    };
}

Build vnContainerBlocks::Info(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Info>(b.node);
        auto& row = C::Made(b, vnFactory::CreateInfo(node.name), "CreateInfo");
        auto& base = C::OptionsOff(row);
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<infoMVController>(&node, b.context.tav, &row, nullptr, false);
        return &row;
    };
}

Build vnContainerBlocks::InfoColor(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::InfoColor>(b.node);
        auto& row = C::Made(b, vnFactory::CreateInfoColor(node.name), "CreateInfoColor");
        auto& base = C::OptionsOff(row);
        // This SetIcon overload takes a pointer, so the record needs a named local; it stays alive
        // until the closure returns, past the look, the label and the controller's construction.
        const IconModel record = Icons::Doubled(node, 0, b.resources);
        row.SetIcon(&record, 0.75f);
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<infoColorMVController>(&node, b.context.tav, &row, nullptr, false);
        return &row;
    };
}

Build vnContainerBlocks::InfoText(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::InfoText>(b.node);
        auto& row = C::Made(b, vnFactory::CreateInfoColorText(node.name), "CreateInfoColorText");
        auto& base = C::OptionsOff(row);
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<infoTextMVController>(&node, b.context.tav, &row, nullptr, false);
        return &row;
    };
}

Build vnContainerBlocks::RGBLight(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::RGBLight>(b.node);
        auto& row = C::Made(b, vnFactory::CreateRGBRow(node.name), "CreateRGBRow");
        auto& base = C::OptionsOff(row);
        row.SetIcon(Icons::Pair(node, b.resources));
        look(b, row, base);
        // There is no Label call before this, so neither the text nor its mesh is refreshed by the
        // block. The controller also receives the container's tmpIcon, an optional that is empty
        // when the container's node has no first icon.
        b.controller = std::make_unique<rgbLightMVController>(&node, b.context.tav, &row, b.resources,
                                                              b.context.tmpIcon, true, nullptr);
        return &row;
    };
}

Build vnContainerBlocks::Scenario(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Scenario>(b.node);
        auto& row = C::Made(b, vnFactory::CreateScenario(node.name), "CreateScenario");
        auto& base = C::OptionsOff(row);
        row.SetIcon(Icons::Doubled(node, 0, b.resources));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<scenarioMVController>(&node, b.context.tav, &row, nullptr, nullptr);
        return &row;
    };
}

Build vnContainerBlocks::Seeker(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        auto& node = C::As<SG::Seeker>(b.node);
        auto& row = C::Made(b, vnFactory::CreateSeeker(node.name), "CreateSeeker");
        auto& base = C::OptionsOff(row);
        // Icons 0 and 1 of the node become two separate doubled records, passed in that order;
        // swapping them would swap the two icons.
        row.SetIcon(Icons::Doubled(node, 0, b.resources), Icons::Doubled(node, 1, b.resources));
        look(b, row, base);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<seekerMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}

Build vnContainerBlocks::Dimmer(Look look) {
    return [look = std::move(look)](Block& b) -> kplIGui3dBaseController* {
        // The pointer form of dynamic_cast gives null instead of throwing, because a node that
        // does not fit is still shown, as a plain row. A dimmer with power set but intensity null
        // therefore takes the fallback below.
        auto* dimmer = dynamic_cast<SG::Dimmer*>(&b.node);
        if (dimmer && dimmer->power && dimmer->intensity) {
            auto& row = C::Made(b, vnFactory::CreateRowWidgetDimmer(dimmer->name), "CreateRowWidgetDimmer");
            // Uses BaseOf rather than OptionsOff, so the row still needs a base row but its
            // ignoreOptions setting is left untouched.
            auto& base = C::BaseOf(row.baseItemRow());
            // The icons come from the power child, while the name, label and controller use the
            // dimmer itself.
            row.SetIcon(Icons::Pair(*dimmer->power, b.resources), Icons::SwitchOn(*dimmer->power, b.resources));
            look(b, row, base);
            C::Label(row, *dimmer, ELabel::Full);
            b.controller = std::make_unique<widgetDimmerMVController>(dimmer, b.context.tav, &row, nullptr);
            return &row;
        }
        auto& node = b.node;
        auto& row = C::Made(b, vnFactory::CreateRow(node.name), "CreateRow");
        // A plain row is its own base row, so it is passed for both parameters of the look. No
        // icon is set and ignoreOptions is not changed on this path.
        look(b, row, row);
        C::Label(row, node, ELabel::Full);
        b.controller = std::make_unique<unknownMVController>(&node, b.context.tav, &row, nullptr);
        return &row;
    };
}
