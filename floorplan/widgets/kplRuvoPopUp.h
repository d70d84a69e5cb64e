#pragma once
// kplRuvoPopUp: where the floor-plan widgets put the classic control they open. Parked,
// the control hangs under its widget in front of the main GUI camera (world position 0,
// 0, camera z + 1) on the layer without blur (so it and its modal region stand over the
// dock and the strip, which a later camera draws on that layer); opened, it stands
// centred on the icon (its top-left corner at the icon's centre less half its own size,
// then kept inside the screen) or in the middle of the screen, at z 0 or just in front of
// the icon where the icon is nearer. A control drawn at world scale 1 keeps its size and
// text whatever the scale of the map it hangs under.
//
// process-wide: the plan room source, because the app installs it once.
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "floorplan/widgets/kplIRuvoConponentGui.h"

#include <functional>
#include <optional>

namespace engine {
class SceneObject;
}
class kplIGui3dItem;
class kplIGui3dMesh;

struct kplRuvoPopUp {
    static void Park(kplIGui3dItem& control, engine::Component& widget);
    static void AtWorldScaleOne(kplIGui3dItem& control);
    // Centred on `centre` (the icon's drawn bounds' centre), kept on the icon's map
    // (KeepOnMap) and inside the screen.
    static void OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon, const engine::Vector3& centre);
    static void OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // The part of the screen that the map `icon` stands on covers (the item its
    // placement hangs under, cut to the plan room, or to the view while no client gives
    // one): beside the dock and under the tab strip. None for an icon that hangs under no
    // item.
    static std::optional<engine::Bounds> MapArea(const kplIGui3dItem& icon);
    // A control wider than the icon's map is narrowed to that width and laid out again by
    // `update`: on an upright screen the map's part beside the dock is narrower than a
    // strip of one world unit, and the dock would cover the rest.
    static void FitMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon, const std::function<void()>& update);
    // A control wider than the icon's map that cannot be laid out narrower (the colour
    // picker) is drawn smaller as a whole to that width.
    static void ScaleToMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // Moves the control onto the icon's map where it stands over the dock or the strip,
    // which would take its taps; the left and the top edge win where it is larger than
    // the map.
    static void KeepOnMap(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // In the middle of the screen at Depth(icon).
    static void Centred(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // The part of the screen the client leaves to its maps (beside the dock, under or
    // over the tab strip), as the client that shows them gives it; none while no client
    // gives one. Set on the GUI thread; an empty source takes it back.
    using PlanRoom = std::function<std::optional<engine::Bounds>()>;
    static void set_planRoom(PlanRoom source);
    static std::optional<engine::Bounds> planRoom();
    static float Depth(const kplIGui3dItem& icon);
    // Opens a widget's control as its view mode asks: Classic and Hidden a strip on the
    // icon (the icon's picture hidden while it is open), Modal a panel in the middle of
    // the screen at world scale 1; `update` lays the control out at its new size. Gives
    // whether the modal region under it stays clear; none for the other modes, where
    // nothing is opened.
    static std::optional<bool> OpenOverIcon(kplIGui3dItem& control, const kplIGui3dItem& icon, kplIGui3dMesh* iconMesh,
                                            kplERuvoConponentGuiViewMode mode, const std::function<void()>& update);
    static constexpr float kInFront = 0.1f;
    // A callback for the modal region (or a shared control) that reaches `widget` only
    // while it lives.
    template <class W, class F>
    static auto Weak(W* widget, F f) {
        return [h = engine::Handle<engine::Component>(widget), f](auto&&... args) {
            if (auto* w = static_cast<W*>(h.get())) f(*w, args...);
        };
    }
};
