#pragma once
// kplGui3dPanelParts: the steps every panel control repeats while it builds itself: its
// item on the box collider it stands on with the item's triggers (layout, layer and
// transparency of its parts), its label, its inner buttons made by the GUI system and
// kept passive, and the moves of its parts to the item's layer.
#include "engine/Color.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {
class BoxCollider;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dBaseController;
class kplIGui3dItem;
class kplIGui3dMesh;
class kplIGui3dMeshText;
class kplIGui3dSkinPro;

class kplGui3dPanelParts {
public:
    kplGui3dPanelParts() = delete;

    // The object's box collider; one of 1 x 1 x 0 is added when it has none.
    static engine::BoxCollider* Collider(engine::SceneObject& obj);

    // What a control does when its item changes: its label (the control's own, made
    // after the item; none: no label) moves to the item object's new layer and takes the
    // item's new transparency first; then `layout` runs on every screen and size change,
    // `layer` gets the new layer (to move the control's other parts there) and
    // `transparency` the new transparency (for them). Any may be none.
    struct ItemTriggers {
        const std::unique_ptr<kplGui3dMeshText>* label = nullptr;
        std::function<void()> layout;
        std::function<void(int layer)> layer;
        std::function<void(float transparency)> transparency;
    };
    // Subscribes the triggers to an item's screen, layer, size and transparency
    // callbacks, in this order.
    static void Follow(kplIGui3dItem& item, ItemTriggers triggers);
    // A control's item on the shell's object: on the object's box collider (Collider),
    // owned by `controller`, with the triggers subscribed (Follow).
    static std::unique_ptr<kplGui3dItem> CreateItem(engine::SceneObject& obj, kplIGui3dBaseController* controller,
                                                    ItemTriggers triggers);

    // A label: a text mesh with stencil 0 on its own object "_textItem" with `text`,
    // anchored middle-centre, in the skin's text colour, under `parent` at local
    // (0, 0, z) and on the parent's layer.
    static std::unique_ptr<kplGui3dMeshText> CreateLabel(engine::SceneObject& parent, const std::string& text, float z);

    // Draws `text` at `fontSize`, or smaller where its widest line would be wider than
    // `room` (in the label's local units, like its container), but never below the app's
    // smallest font size; what is still too wide is cut with "...". The
    // label's container must be set before.
    static void FitLabel(kplIGui3dMeshText& text, float fontSize, float room);
    // Draws `text` at `fontSize`, or smaller (down to `smallest`) where its widest line
    // is wider than `drawnRoom` (on the screen); answers the size it is drawn at.
    static float FittedFontSize(kplIGui3dMeshText& text, float fontSize, float drawnRoom, float smallest);

    // A button made by the GUI system's button creator that shows a picture only: its
    // item named `name`, its label empty, not interactive, its look frozen (a handler
    // that does nothing), under `parent` at local (0, 0, z) and on the parent's layer.
    // None, with a log line, while no button is installed.
    static kplControllerRef<kplIGui3dButtonProController> CreatePicture(engine::SceneObject& parent,
                                                                        const std::string& name, float z);

    // The graphic-state handler that leaves a button's look alone.
    static void IgnoreGfxState(kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {}

    // Moves a part's object (none: nothing) to `layer`.
    static void MoveToLayer(engine::SceneObject* obj, int layer);
    static void MoveToLayer(kplIGui3dItem* item, int layer);

    // The base controllers of a control's parts (any may be none), for the two steps
    // below: PartsOf(m_bar, m_list).
    template <class... Refs>
    static std::array<kplIGui3dBaseController*, sizeof...(Refs)> PartsOf(const Refs&... parts) {
        return {static_cast<kplIGui3dBaseController*>(parts.get())...};
    }
    // Moves the item of every part to `layer`, or gives it `transparency`; a part or an
    // item that is none is passed over.
    static void MoveToLayer(std::span<kplIGui3dBaseController* const> parts, int layer);

    // A part lifted out of the area that clips it onto a layer drawn over the interface
    // (a map tile widened on the overlay layer, whose camera holds none of the area's
    // mask) draws whole: Unclip turns off every stencil test under `item` but the ones
    // of a mask drawn under it too (a list's own, which keeps clipping its rows), and
    // Reclip gives back what Unclip turned off. Either one twice, or without a clip,
    // changes nothing.
    static void Unclip(kplIGui3dItem& item);
    static void Reclip(kplIGui3dItem& item);
    static void SetTransparency(std::span<kplIGui3dBaseController* const> parts, float transparency);

    // Asks for the destruction of a widget's object (none, or one already asked: nothing),
    // for the parts a widget shows outside its own object (a picker, a veil).
    static void DestroyObject(kplIGui3dBaseController* widget);

    // The GUI system's current skin, none before the GUI system has one.
    static kplIGui3dSkinPro* skin();

    // The caption colours of a held and of a disabled button: the skin's textColor at
    // half brightness but opaque (the held face itself fades to half), and the skin's
    // textDisabledColor, or, where the button's face is drawn (`face` given, neither empty
    // nor switched off), the colour nearest to it that reads on backgroundDisabledColor.
    // A face not drawn leaves the caption on the dark panel beneath, on which the skin's
    // dimmed text reads as it is (a calendar's weekday letters).
    static engine::Color HeldTextColor(const kplIGui3dSkinPro& skin);
    static engine::Color DisabledTextColor(const kplIGui3dSkinPro& skin, const kplIGui3dMesh* face);
    // The colour of today's number in a calendar: the skin's alertColor, or the colour
    // nearest to it that reads on the day's face where the face is drawn (`face` given,
    // neither empty nor switched off), else on every dark panel tone a calendar stands on
    // (backgroundColor, tavBackgroundColorB and C). On a face where no red reads (a
    // mid-grey) it is the darker red that does.
    static engine::Color TodayTextColor(const kplIGui3dSkinPro& skin, const kplIGui3dMesh* face);
    // The skin's alertColor as a text on the page: the colour nearest to it that reads on
    // every dark panel tone (backgroundColor, tavBackgroundColorB and C), as the digit under
    // edit in a time field.
    static engine::Color AlertTextColor(const kplIGui3dSkinPro& skin);
    // The caption (or glyph) colour of a list's or chooser's current choice, the one look
    // the app gives it: the skin's selection colour, made readable on what it stands on
    // (the choice's face, or the page where it has none).
    static engine::Color CurrentChoiceColor(const kplIGui3dSkinPro& skin, const engine::Color& face);
    // A page's message in place of its content (an empty list's "No events"): centred, in
    // the skin's dimmed text colour, which reads on the panel and row tones.
    static void ShowPageMessage(kplIGui3dMeshText& text, const std::string& message);

    // The looks of a button that stands on a face in the skin's backgroundColor, where a
    // resting face of that same colour would leave a bare caption: the button's own looks,
    // but at rest (and held, at half) on the lightest row tone, tavBackgroundColorA.
    static void RaisedLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    // The raised looks, but at rest on the key face of the app's page (kplGui3dKeyFace),
    // which shows on the control face (backgroundColor) and on the app's page alike, and
    // held at half of it.
    static void StackedLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);

    // What the app says (kplIGui3dAppUtility); without an installed app: a row height of
    // a tenth of the 2-unit-high view, the same font-size rule, effects off.
    static float RowHeight();
    static float FontSize(engine::Vector2 size, kplIGui3dAppUtility::EFontSize fontScale, float addScaleFactor);
    // The app's smallest font size: the small size of a row.
    static float SmallFontSize();
    // The mesh scale that draws a centred square of `otherScale` times the smaller side
    // of an item of `componentSize`: (m / width, m / height, 0) times `otherScale`, m the
    // smaller side (one for an item without area).
    static engine::Vector3 Scale(engine::Vector3 componentSize, float otherScale);
    static bool useFX();
    // A caption in the app's language; the key itself without an installed app.
    static std::string Translate(const std::string& text);
    // The app area and the alignment of full-screen panels (kplIGui3dAppUtility); without
    // an installed app: the main GUI camera's view (2 x 2 without one), centred.
    static engine::Vector2 AppSize();
    static kplAlignUtility::EMode AlignmentMode();
};
