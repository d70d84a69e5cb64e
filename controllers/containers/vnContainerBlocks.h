#pragma once
// vnContainerBlocks: the child blocks (see vnContainerChildren) that several containers
// build the same way but for their look: the factory's row, options off, the kind's icon
// records, the container's look step, the label step and the kind's controller. A
// container's table takes the block of a kind from here with its own look, and keeps a
// block of its own where the kind differs in substance.
//
// Main thread only.
#include "controllers/containers/vnContainerChildren.h"

#include <functional>

class vnContainerBlocks {
public:
    using Block = vnContainerChildren::Block;
    using Build = std::function<kplIGui3dBaseController*(Block&)>;
    // The container's look step: colour and style of the row and its base row, between
    // the icons and the label.
    using Look = std::function<void(Block&, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base)>;

    vnContainerBlocks() = delete;

    // The style step of vnContainerChildren as a look.
    static Look Style(vnContainerChildren::EStyle style);

    // Icon 0; the controller without a scene controller.
    static Build Browser(Look look);
    // Icon 0; the controller with the container's scene controller.
    static Build Web(Look look);
    // Icon 0 with a unit selected size, and the on record.
    static Build Switch(Look look);
    // The icon pair.
    static Build Pulse(Look look);
    // The icon pair; the label is only rebuilt.
    static Build Lock(Look look);
    // The first three icons, all required.
    static Build Shutter(Look look);
    // No icon; the controller of a list's row (its pop-up list in the form or list view).
    static Build Combo(Look look);
    // No icon; the controller outside a map template.
    static Build Info(Look look);
    // Icon 0 doubled at three quarters; the controller outside a map template.
    static Build InfoColor(Look look);
    // No icon; the controller outside a map template.
    static Build InfoText(Look look);
    // The icon pair; no label step (the controller sets it).
    static Build RGBLight(Look look);
    // Icon 0 doubled.
    static Build Scenario(Look look);
    // Icons 0 and 1 doubled.
    static Build Seeker(Look look);
    // A dimmer with both its switch and its slider is a widget-dimmer row (its switch's
    // icons); any other is a plain row.
    static Build Dimmer(Look look);
};
