/*
 * Builds and dresses the common pieces of panel widgets: an item with its collider, centred
 * labels, picture buttons, state colours and sizes. An item is initialised first and then has its
 * events wired to the owner's triggers, so later changes of screen, size, layer and transparency
 * reach the label and the layout. Colours are read from the current skin and sizes from the
 * installed app utility at the moment of the call, with fixed fallbacks where no app is installed.
 * Nothing is cached here, so a widget shows a new skin or app only once its owner calls again.
 */
#include "toolkit/panels/kplGui3dPanelParts.h"

#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dKeyFace.h"

#include <algorithm>
#include <cmath>

// A collider already on the object is returned with its size untouched; only a newly added one
// gets the flat 1 by 1 by 0 box.
engine::BoxCollider* kplGui3dPanelParts::Collider(engine::SceneObject& obj) {
    if (auto* c = obj.GetComponent<engine::BoxCollider>()) return c;
    auto* c = obj.AddComponent<engine::BoxCollider>();
    c->set_size({1, 1, 0});
    return c;
}

// The label trigger points at the owner's label pointer, which is read anew at each event. A label
// created or reset after this call is therefore followed correctly, but the owner's pointer itself
// must outlive the item's events.
void kplGui3dPanelParts::Follow(kplIGui3dItem& item, ItemTriggers triggers) {
    // These flags have to be taken before the triggers are moved into the shared block, since the
    // moved-from functions can't be relied on afterwards. A label alone is enough to subscribe to
    // both layer and transparency.
    const bool layout = static_cast<bool>(triggers.layout);
    const bool layer = triggers.label || triggers.layer;
    const bool transparency = triggers.label || triggers.transparency;
    if (!layout && !layer && !transparency) return;
    // One block of triggers for the item's handlers, each of which holds only a pointer to it.
    auto shared = std::make_shared<const ItemTriggers>(std::move(triggers));
    // The same layout function answers screen changes and size changes, so it may run several
    // times for one resize and has to bear repetition.
    if (layout) item.onScreenChangedCallback() += [shared](float, float) { shared->layout(); };
    if (layer)
        item.onLayerChangedCallback() += [shared](engine::SceneObject* o, int) {
            if (!o) return;
            if (shared->label && *shared->label) MoveToLayer((*shared->label)->gameObject(), o->layer());
            if (shared->layer) shared->layer(o->layer());
        };
    if (layout)
        item.onSizeChangedCallback() +=
            [shared](kplIGui3dItem*, engine::Vector3, engine::Vector3) { shared->layout(); };
    if (transparency)
        item.onTransparencyCallback() += [shared](float t) {
            if (shared->label && *shared->label) (*shared->label)->set_transparency(t);
            if (shared->transparency) shared->transparency(t);
        };
}

std::unique_ptr<kplGui3dItem>
kplGui3dPanelParts::CreateItem(engine::SceneObject& obj, kplIGui3dBaseController* controller, ItemTriggers triggers) {
    auto item = std::make_unique<kplGui3dItem>();
    // Init comes before Follow, so the triggers are not yet attached while the item initialises;
    // an owner that needs a first layout runs it itself.
    item->Init(&obj, Collider(obj), controller, 0);
    Follow(*item, std::move(triggers));
    return item;
}

std::unique_ptr<kplGui3dMeshText> kplGui3dPanelParts::CreateLabel(engine::SceneObject& parent, const std::string& text,
                                                                  float z) {
    auto label = std::make_unique<kplGui3dMeshText>(0);
    label->Init();
    if (engine::SceneObject* obj = label->gameObject()) {
        obj->set_name("_textItem");
        // Parented with false and then placed, so the label sits centred on the parent at depth z
        // in the parent's own space.
        obj->transform().SetParent(&parent.transform(), false);
        obj->transform().set_localPosition({0, 0, z});
        obj->set_layer(parent.layer());
    }
    label->set_text(text);
    label->set_anchor(engine::TextAnchor::MiddleCenter);
    if (kplIGui3dSkinPro* s = skin()) label->set_color(s->textColor());
    return label;
}

// Shrinks the font first and cuts the text only if it is still too wide at the smallest size. The
// room is in the text's local units. The floor is the smaller of the requested and the small font
// size, so a label asked to be tiny is never enlarged.
void kplGui3dPanelParts::FitLabel(kplIGui3dMeshText& text, float fontSize, float room) {
    const float smallest = std::min(fontSize, SmallFontSize());
    engine::Transform* t = text.transform();
    // Measured widths are drawn widths, so the local room is multiplied by the world scale; the
    // absolute value keeps it positive under a mirrored parent.
    const float scale = t ? std::fabs(t->lossyScale().x) : 1.0f;
    const float W = room * scale;
    // measured whole: the cut below is the last resort, not the measure
    text.set_overflow(true);
    FittedFontSize(text, fontSize, W, smallest);
    const engine::Vector3 container = text.containerSize();
    const float across = container.x - std::fabs(text.offset().x);
    text.set_overflow(false);
    text.set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
    // The cut is a share of the container's width less the offset: with a container of 1, an
    // offset of 0.1 and a room of 0.45 it is 0.45 / 0.9 = 0.5. It is capped at 1, and with no
    // width left the earlier scale stays.
    if (across > 0) text.set_overflowScale({std::min(room / across, 1.0f), 1, 0});
    text.Update();
}

// Returns the size the text ends up with. With no positive room the loop is skipped and the
// requested size stands.
float kplGui3dPanelParts::FittedFontSize(kplIGui3dMeshText& text, float fontSize, float drawnRoom, float smallest) {
    text.set_fontSize(fontSize);
    text.Update();
    // the drawn size follows whole pixels, so a second step takes what the first rounded
    for (int step = 0; step < 2 && drawnRoom > 0; ++step) {
        const float width = text.MeasureText(text.text()).x;
        if (width <= drawnRoom || width <= 0) break;
        // Scales by room over width, less one percent for rounding: size 0.04 with width 2 in a
        // room of 1 gives 0.04 * 0.5 * 0.99 = 0.0198, or the floor if that is larger.
        const float smaller = std::max(text.fontSize() * drawnRoom / width * 0.99f, smallest);
        // Stops once the floor is reached, and keeps a floor above the current size from enlarging
        // the text.
        if (smaller >= text.fontSize()) break;
        text.set_fontSize(smaller);
        text.Update();
    }
    return text.fontSize();
}

// The reference is returned even when the button or its item could not be had, so callers check it
// before use.
kplControllerRef<kplIGui3dButtonProController> kplGui3dPanelParts::CreatePicture(engine::SceneObject& parent,
                                                                                 const std::string& name, float z) {
    kplControllerRef<kplIGui3dButtonProController> picture = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* button = picture.get();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return picture;
    item->set_name(name);
    button->set_label("");
    item->set_isInteractive(false);
    // The event is replaced before the handler is added, which leaves IgnoreGfxState as the sole
    // answer to state changes. In the other order the assignment would drop it again.
    button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    button->onGfxStateCallback() += &IgnoreGfxState;
    engine::Transform* t = item->transform();
    t->SetParent(&parent.transform(), false);
    t->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
    return picture;
}

void kplGui3dPanelParts::MoveToLayer(engine::SceneObject* obj, int layer) {
    if (obj) obj->set_layer(layer);
}

void kplGui3dPanelParts::MoveToLayer(kplIGui3dItem* item, int layer) {
    if (item) item->set_layer(layer);
}

// Null entries are skipped here, and a part without an item is caught by the item overload, so
// callers can pass optional parts unchecked.
void kplGui3dPanelParts::MoveToLayer(std::span<kplIGui3dBaseController* const> parts, int layer) {
    for (kplIGui3dBaseController* part : parts)
        if (part) MoveToLayer(part->item(), layer);
}

namespace {

// The key that ties Unclip to Reclip: the override is stored and removed under this one name.
constexpr const char* kNoStencil = "stencil off";

// The renderers under an item, its own too.
std::vector<engine::MeshRenderer*> RenderersUnder(kplIGui3dItem& item) {
    engine::SceneObject* obj = item.gameObject();
    return obj ? obj->GetComponentsInChildren<engine::MeshRenderer>(true) : std::vector<engine::MeshRenderer*>{};
}

} // namespace

// Frees the item from masks outside it while masks inside keep working. If a mask under the item
// writes 2, content testing 2 stays clipped, and content testing 1, a value no inner mask writes,
// gets its stencil overridden.
void kplGui3dPanelParts::Unclip(kplIGui3dItem& item) {
    using Compare = engine::RenderState::Compare;
    using Op = engine::RenderState::StencilOp;
    const std::vector<engine::MeshRenderer*> renderers = RenderersUnder(item);
    // the values the masks under the item write
    std::vector<int> ownMasks;
    // A full pass of its own, because a mask may come later in the list than the content it clips.
    for (engine::MeshRenderer* r : renderers)
        if (const std::shared_ptr<engine::Material>& m = r->sharedMaterial()) {
            const engine::RenderState s = m->passState(0);
            if (s.stencil && s.stencilPass == Op::Replace) ownMasks.push_back(s.stencilRef);
        }
    for (engine::MeshRenderer* r : renderers) {
        const std::shared_ptr<engine::Material>& shared = r->sharedMaterial();
        if (!shared) continue;
        const engine::RenderState s = shared->passState(0);
        // Renderers that don't test the stencil, or whose test always passes, are not being
        // clipped and keep their state.
        if (!s.stencil || s.stencilCompare == Compare::Always ||
            std::find(ownMasks.begin(), ownMasks.end(), s.stencilRef) != ownMasks.end())
            continue;
        r->material()->OverrideState(kNoStencil);
    }
}

// No list of changed renderers is kept; the item's present renderers are walked, so one moved out
// from under the item since Unclip is not reached.
void kplGui3dPanelParts::Reclip(kplIGui3dItem& item) {
    for (engine::MeshRenderer* r : RenderersUnder(item))
        if (const std::shared_ptr<engine::Material>& m = r->sharedMaterial()) m->RemoveStateOverride(kNoStencil);
}

void kplGui3dPanelParts::SetTransparency(std::span<kplIGui3dBaseController* const> parts, float transparency) {
    for (kplIGui3dBaseController* part : parts)
        if (kplIGui3dItem* item = part ? part->item() : nullptr) item->set_transparency(transparency);
}

void kplGui3dPanelParts::DestroyObject(kplIGui3dBaseController* widget) {
    kplIGui3dItem* item = widget ? widget->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    // The check keeps a second call from requesting destruction again while the first is pending.
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}

kplIGui3dSkinPro* kplGui3dPanelParts::skin() { return kpl::Stage::Gui::System::skin(); }

// Halves the colour channels and keeps alpha, so held text darkens without turning more
// see-through.
engine::Color kplGui3dPanelParts::HeldTextColor(const kplIGui3dSkinPro& skin) {
    const engine::Color c = skin.textColor();
    return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a};
}

// The face is asked only whether it is drawn; the background comes from the skin. RaisedLook
// depends on this, as it calls here while the mesh still has the previous state's colour.
engine::Color kplGui3dPanelParts::DisabledTextColor(const kplIGui3dSkinPro& skin, const kplIGui3dMesh* face) {
    if (!face || face->isEmpty() || face->isTrasparent()) return skin.textDisabledColor();
    return kplContrast::ReadableOn(skin.textDisabledColor(), skin.backgroundDisabledColor());
}

// Unlike the disabled text, this reads the face's actual colour, so the face must be coloured
// before the call. With no drawn face the text is matched against the page backgrounds instead.
engine::Color kplGui3dPanelParts::TodayTextColor(const kplIGui3dSkinPro& skin, const kplIGui3dMesh* face) {
    if (!face || face->isEmpty() || face->isTrasparent()) return AlertTextColor(skin);
    return kplContrast::ReadableOn(skin.alertColor(), face->color());
}

engine::Color kplGui3dPanelParts::AlertTextColor(const kplIGui3dSkinPro& skin) {
    return kplContrast::ReadableOnAll(skin.alertColor(),
                                      {skin.backgroundColor(), skin.tavBackgroundColorB(), skin.tavBackgroundColorC()});
}

engine::Color kplGui3dPanelParts::CurrentChoiceColor(const kplIGui3dSkinPro& skin, const engine::Color& face) {
    return kplContrast::ReadableOn(skin.tavSelectionColor(), face);
}

void kplGui3dPanelParts::ShowPageMessage(kplIGui3dMeshText& text, const std::string& message) {
    const kplIGui3dSkinPro* s = skin();
    text.set_text(message);
    text.set_anchor(engine::TextAnchor::MiddleCenter);
    text.set_color(s ? s->textDisabledColor() : engine::Color(engine::Color32(151, 151, 151, 255)));
    text.Update();
}

// Does nothing without a skin or a mesh; the label is optional.
void kplGui3dPanelParts::RaisedLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state) {
    using EGfxState = kplGui3dButtonProControllerEGfxState;
    const kplIGui3dSkinPro* s = skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!s || !mesh) return;
    engine::Color face, text;
    switch (state) {
    case EGfxState::Selected:
        face = s->backgroundSelectedColor();
        text = s->textSelectedColor();
        break;
    case EGfxState::NotSelected:
        face = s->tavBackgroundColorA();
        text = s->textColor();
        break;
    case EGfxState::LongDown:
        face = s->tavBackgroundColorA() * 0.5f;
        text = HeldTextColor(*s);
        break;
    case EGfxState::Disable:
        face = s->backgroundDisabledColor();
        text = DisabledTextColor(*s, mesh);
        break;
    default: return; // not a look
    }
    // Reached only from the cases that set both colours; any other state has returned and leaves
    // the button as it was.
    mesh->set_color(face);
    if (kplIGui3dMeshText* label = button->text()) {
        label->set_color(text);
        label->Update();
    }
}

void kplGui3dPanelParts::StackedLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state) {
    using EGfxState = kplGui3dButtonProControllerEGfxState;
    const kplIGui3dSkinPro* s = skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!s || !mesh) return;
    // Only the resting and held looks differ from the raised one; the remaining states are handed
    // over whole.
    if (state != EGfxState::NotSelected && state != EGfxState::LongDown) {
        RaisedLook(button, state);
        return;
    }
    // the key face of the app's page, which shows on the darker control face too
    const engine::Color face = kplGui3dKeyFace::OnAppPage(*s);
    mesh->set_color(state == EGfxState::LongDown ? face * 0.5f : face);
    if (kplIGui3dMeshText* label = button->text()) {
        label->set_color(state == EGfxState::LongDown ? HeldTextColor(*s) : s->textColor());
        label->Update();
    }
}

float kplGui3dPanelParts::RowHeight() {
    const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed();
    return app ? app->CalculateHeightRow(0) : 0.2f;
}

// Sized for a square of one row: without an app that is 0.2 * 0.15 = 0.03.
float kplGui3dPanelParts::SmallFontSize() {
    const float row = RowHeight();
    return FontSize({row, row}, kplIGui3dAppUtility::EFontSize::small, 1);
}

float kplGui3dPanelParts::FontSize(engine::Vector2 size, kplIGui3dAppUtility::EFontSize fontScale,
                                   float addScaleFactor) {
    if (const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed())
        return app->CalculateFontSize(size, fontScale, addScaleFactor);
    using E = kplIGui3dAppUtility::EFontSize;
    // Sizes other than small and large use 0.2. A 0.4 by 0.2 area with large and a factor of 1
    // gives 0.2 * 0.3 = 0.06.
    const float factor = fontScale == E::small ? 0.15f : fontScale == E::large ? 0.3f : 0.2f;
    return std::min(size.x, size.y) * factor * addScaleFactor;
}

// Gives a child scale that looks square on a stretched parent: for 2 by 1 and a scale of 0.5 it
// returns 0.25 and 0.5, which is 0.5 by 0.5 once the parent's size is applied.
engine::Vector3 kplGui3dPanelParts::Scale(engine::Vector3 componentSize, float otherScale) {
    if (const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed())
        return app->CalculateScale(componentSize, otherScale);
    const float m = std::min(componentSize.x, componentSize.y);
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes
    // before the division.
    if (!(componentSize.x > 0) || !(componentSize.y > 0)) return {otherScale, otherScale, 0};
    return {m / componentSize.x * otherScale, m / componentSize.y * otherScale, 0};
}

std::string kplGui3dPanelParts::Translate(const std::string& text) {
    const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed();
    return app ? app->Translate(text) : text;
}

bool kplGui3dPanelParts::useFX() {
    const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed();
    return app && app->useFX();
}

namespace {

// The answers of an app that says nothing of its own.
class NoApp final : public kplIGui3dAppUtility {
public:
    float CalculateHeightRow(float) const override { return 0.2f; }
    float CalculateFontSize(engine::Vector2, EFontSize, float) const override { return 0; }
    engine::Vector3 CalculateScale(engine::Vector3, float) const override { return {}; }
    bool useFX() const override { return false; }
};

} // namespace

// Without an app the answer is the base class's own appSize, which NoApp does not override; the
// temporary exists only to call it.
engine::Vector2 kplGui3dPanelParts::AppSize() {
    if (const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed()) return app->appSize();
    return NoApp().appSize();
}

kplAlignUtility::EMode kplGui3dPanelParts::AlignmentMode() {
    const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed();
    return app ? app->alignmentMode() : kplAlignUtility::EMode::Center;
}
