#pragma once
// kplRuvoPopUp: where the floor-plan widgets put the classic control they open. Parked,
// the control hangs under its widget in front of the main GUI camera (world position 0,
// 0, camera z + 1) on the layer without blur (so it and its modal region stand over the
// dock and the strip, which a later camera draws on that layer); opened, it stands centred on the icon (its top-left
// corner at the icon's centre less half its own size, then kept inside the screen) or in the middle of the screen, at z
// 0 or just in front of the icon where the icon is nearer. A control drawn at world scale 1 keeps its size and text
// whatever the scale of the map it hangs under.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "floorplan/widgets/kplIRuvoConponentGui.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class SceneObject;
}
class kplIGui3dItem;
class kplIGui3dMesh;

struct kplRuvoPopUp {
    // The plate that marks a control's current choice: a plain rounded face in the
    // skin's selection colour, light enough that the icon on it still reads, under
    // `parent` at local z `z` (between the control's panel and its buttons); it takes no
    // taps and stays hidden until placed. None while no classic button is installed.
    static kplControllerRef<kplIGui3dButtonController> CreateChoicePlate(engine::SceneObject& parent, float z,
                                                                         const char* owner);
    // The plate behind `button` (a child of the plate's parent too), `inset` inside each
    // of the button's edges, on `layer`, shown.
    static void PlacePlate(kplIGui3dItem& plate, const kplIGui3dItem& button, float inset, int layer);
    // the share of the button's side the plate stands inside each of its edges
    static constexpr float kPlateInset = 0.08f;
    static void Park(kplIGui3dItem& control, engine::Component& widget);
    static void AtWorldScaleOne(kplIGui3dItem& control);
    // Centred on the icon, kept on the icon's map (KeepOnMap), moved clear of the other
    // icons where the map leaves room (KeepClearOfNeighbours) and kept inside the screen.
    static void OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // The part of the screen that the map `icon` stands on covers (the item its
    // placement hangs under, cut to the view): beside the dock and under the tab strip.
    // None for an icon that hangs under no item.
    static std::optional<engine::Bounds> MapArea(const kplIGui3dItem& icon);
    // A control (at world scale 1) wider than the icon's map less its margins is narrowed
    // to that width and laid out again by `update`: on an upright screen the map is
    // narrower than a strip of one world unit.
    static void FitMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon, const std::function<void()>& update);
    // The room a control beside an icon leaves on each side of the icon's map: the same
    // share of the map's width that the buttons boxes leave.
    static float SideMargin(const engine::Bounds& map);
    static constexpr float kSideMargin = 0.025f;
    // A control wider than the icon's map less its margins, that cannot be laid out
    // narrower (the colour picker), is drawn smaller as a whole to that width.
    static void ScaleToMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // Moves the control onto the icon's map where it stands over the dock or the strip;
    // the left and the top edge win where it is larger than the map. With `margins` it
    // keeps the side margins from the map's left and right edges where it fits between.
    static void KeepOnMap(kplIGui3dItem& control, const kplIGui3dItem& icon, bool margins = false);
    // The drawn bounds of the other icons on the icon's map, and of their texts: the
    // widgets beside the icon's own under the same map item, as far as they are drawn.
    static std::vector<engine::Bounds> Neighbours(const kplIGui3dItem& icon);
    // Moves the control, which stands on its icon already, where it covers the fewest of
    // `neighbours` (Neighbours where none are given): on the icon, beside it (right,
    // left), under or over it, or nearest to it in a scan of the map's height; always on
    // the map inside its side margins where it fits between them; the nearest of equal
    // places wins, so a control that covers nothing where it stands stays.
    static void KeepClearOfNeighbours(kplIGui3dItem& control, const kplIGui3dItem& icon);
    static void KeepClearOfNeighbours(kplIGui3dItem& control, const kplIGui3dItem& icon,
                                      const std::vector<engine::Bounds>& neighbours);
    // Whether the control, across and up, covers `b` (edges that only touch do not).
    static bool Covers(const kplIGui3dItem& control, const engine::Bounds& b);
    // Draws the icon's picture again where the control opened for it stands clear of
    // it: beside its icon the control leaves the icon to show whose it is.
    static void ShowIconWhereClear(const kplIGui3dItem& control, const engine::Bounds& icon, kplIGui3dMesh* iconMesh);
    // the gap between a control placed beside its icon and the icon
    static constexpr float kGap = 0.02f;
    // In the middle of the screen, or of the plan room where it reaches out of it
    // (IntoPlanRoom), at Depth(icon).
    static void Centred(kplIGui3dItem& control, const kplIGui3dItem& icon);
    // The part of the screen the client leaves to its maps (beside the dock, under or
    // over the tab strip), as the client that shows them gives it; none while no client
    // gives one. Set on the GUI thread; an empty source takes it back.
    using PlanRoom = std::function<std::optional<engine::Bounds>()>;
    static void set_planRoom(PlanRoom source);
    static std::optional<engine::Bounds> planRoom();
    // A control centred on the screen that reaches out of the plan room across its
    // height, and is no taller than the room, moves up or down to the room's middle: one
    // reaching partly into the strip would leave the tabs' captions cut along its edge.
    static void IntoPlanRoom(kplIGui3dItem& control);
    static float Depth(const kplIGui3dItem& icon);
    // Opens a widget's control as its view mode asks, at world scale 1: Classic and
    // Hidden a strip on the icon (the icon's picture hidden), Modal a panel centred on it;
    // `update` lays the control out at its new size. Gives whether the modal region under
    // it stays clear; none for the other modes, where nothing is opened.
    static std::optional<bool> OpenOverIcon(kplIGui3dItem& control, const kplIGui3dItem& icon, kplIGui3dMesh* iconMesh,
                                            kplERuvoConponentGuiViewMode mode, const std::function<void()>& update);
    // The background of a control opened as a strip on its icon: the frosted picture of
    // what lies behind it would show the neighbouring icons through the strip, and the
    // classic background colour is translucent; so the colour, fully opaque.
    static void SolidBackground(kplIGui3dItem& control);
    // The frame of a control that is drawn without one (the tuner, whose - and + stand
    // bare on the map otherwise) shown behind its parts, opaque in the panel colour of
    // the boxes; HideFrame takes it away again.
    static void ShowFrame(kplIGui3dItem& control);
    // The panel colour of the boxes (the skin's background colour), opaque.
    static engine::Color PanelColour();
    static void HideFrame(kplIGui3dItem& control);
    // The background of an opened control: frosted where it is a modal panel
    // (`onIcon` false), solid where it is a strip on its icon.
    static void Background(kplIGui3dItem& control, bool onIcon);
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
