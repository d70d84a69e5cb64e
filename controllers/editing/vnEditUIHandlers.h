#pragma once
// vnEditUIHandlers: the rename and icon-change handlers of the interface editor, chosen
// by the kind of the node being edited. Bind assigns the panel's onChangeIcon and
// onTextChange (a plain set) with the kind's handlers, bound to the overlay (its node
// and its widget):
//
// Icon change (new icon, slot id): nothing happens when id is not an index of the node's
// icons, nor when the widget has the kind's interface and the node lacks an icon the
// widget's refresh reads. Otherwise the node's icon takes the new icon's source id, size,
// position and canvas size (its own copies; name, colour, colour flag, scale, status and
// index stay), its texture transform is computed again, the widget (when it has the
// kind's interface) is given icon records rebuilt from the node's icons (vnEditUIIcons),
// and the node's name is stored (Base::SetEditUI); Lock, Pulse and Scenario store
// nothing when the widget is of another type.
//
// Rename (text, used as it is): the widget's label when it has the kind's interface (its
// base row's, an icon widget's caption), then the node's name, then the stored name,
// whatever the widget's type.
//
// Kinds without a handler: Dimmer has a rename only; Dynamic and Seat share one icon
// handler that does nothing; a kind outside the table binds neither. Main thread only.
#include "scene/SceneGraph.h"

class editUIMVController;
class kplIGui3dTavEditUIProController;

class vnEditUIHandlers {
public:
    vnEditUIHandlers() = delete;

    // Binds the handlers of the overlay's node kind to the panel.
    static void Bind(kplIGui3dTavEditUIProController& panel, editUIMVController& overlay);
    // Whether the kind has an icon handler / a rename handler.
    static bool HasIconHandler(kpl::Ruvo::SceneGraph::EType kind);
    static bool HasTextHandler(kpl::Ruvo::SceneGraph::EType kind);
};
