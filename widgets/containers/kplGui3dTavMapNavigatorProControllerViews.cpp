// kplGui3dTavMapNavigatorProController: the map fades and the main view.
#include "widgets/containers/kplGui3dTavMapNavigatorProController.h"

#include "engine/Transform.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"

using engine::Vector3;
using P = kplGui3dTavContainerParts;

namespace {

float FadeSeconds() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? skin->showFadeTime() : 0.15f;
}

// A new linear pure-timing clip on `obj`.
kplAnimationClipEmpty* NewClip(engine::SceneObject& obj, float seconds) {
    // The clip is a component of the object it animates. It only counts time: its callbacks do the
    // visible work. Nothing runs until the caller attaches those callbacks and calls Start.
    auto* clip = obj.AddComponent<kplAnimationClipEmpty>();
    clip->kplAnimationClip()->set_duration(seconds);
    clip->kplAnimationClip()->set_easeType(kplAnimatorEase::EType::OutLinear);
    return clip;
}

} // namespace

// Ends whichever clip the handle still points to and empties the handle. A handle whose clip is
// already gone reads as null, so this can be called at any time, also before the first animation.
void kplGui3dTavMapNavigatorProController::stop_clip(engine::Handle<kplAnimationClipEmpty>& clip) {
    if (kplAnimationClipEmpty* c = clip.get()) c->kplAnimationClip()->Destroy();
    clip = nullptr;
}

// Show(true) runs even when the map is already visible, while Hide(true) is skipped once it is
// hidden. Show and Hide change m_isHide only in their end callbacks, so during a fade it still
// tells the state from before that fade.
void kplGui3dTavMapNavigatorProController::Animate(bool show) {
    if (show)
        Show(true);
    else if (!m_isHide)
        Hide(true);
}

// ---- map fades

void kplGui3dTavMapNavigatorProController::set_map_transparency(float t) {
    if (kplIGui3dItem* map = P::ItemOf(m_zoomableContainer.get())) map->set_transparency(t);
}

// Fades the map in. Show and Hide share m_fade and stop its clip first, so two clips never pull
// the transparency in opposite directions. dispatchEvent controls only the start and end events;
// the flags and the final layout change either way.
void kplGui3dTavMapNavigatorProController::Show(bool dispatchEvent) {
    kplIGui3dItem* map = P::ItemOf(m_zoomableContainer.get());
    if (!map || !map->gameObject()) return;
    stop_clip(m_fade);
    m_isOnAnimation = true;
    // Hide leaves the item inactive when it ends, so it has to be active again before it can be
    // seen fading in.
    map->set_isActive(true);
    kplAnimationClipEmpty* clip = NewClip(*map->gameObject(), FadeSeconds());
    m_fade = clip;
    SetZoomableAreaLetterBox();
    kplIAnimationClip* c = clip->kplAnimationClip();
    c->onStartCallback() += [this, dispatchEvent](kplIAnimationClip*, float t) {
        if (dispatchEvent) m_onStartAnimation(this, true);
        set_map_transparency(1 - t);
    };
    // Transparency runs against time here: a quarter of the way through, t = 0.25 gives 0.75, and
    // t = 1 gives 0, fully visible.
    c->onUpdateCallback() += [this](kplIAnimationClip*, float t) { set_map_transparency(1 - t); };
    c->onEndCallback() += [this, dispatchEvent](kplIAnimationClip*, float t) {
        set_map_transparency(1 - t);
        // The handle and the flags are settled before the event goes out. A listener that starts
        // another fade from it stores a new clip in m_fade, and clearing the handle afterwards
        // would lose that clip.
        m_fade = nullptr;
        m_isOnAnimation = false;
        m_isHide = false;
        if (dispatchEvent) m_onEndAnimation(this, true);
        update_presentation();
    };
    // Start comes last, once all three callbacks are attached, so that none of them can be missed.
    c->Start(0);
}

// The counterpart of Show: transparency follows t up to 1, and the item is switched off only when
// the fade has ended, since an inactive item could not be seen fading.
void kplGui3dTavMapNavigatorProController::Hide(bool dispatchEvent) {
    kplIGui3dItem* map = P::ItemOf(m_zoomableContainer.get());
    if (!map || !map->gameObject()) return;
    stop_clip(m_fade);
    m_isOnAnimation = true;
    map->set_isActive(true);
    kplAnimationClipEmpty* clip = NewClip(*map->gameObject(), FadeSeconds());
    m_fade = clip;
    kplIAnimationClip* c = clip->kplAnimationClip();
    c->onStartCallback() += [this, dispatchEvent](kplIAnimationClip*, float t) {
        if (!dispatchEvent) return;
        m_onStartAnimation(this, false);
        set_map_transparency(t);
    };
    c->onUpdateCallback() += [this](kplIAnimationClip*, float t) { set_map_transparency(t); };
    c->onEndCallback() += [this, dispatchEvent](kplIAnimationClip*, float t) {
        set_map_transparency(t);
        m_fade = nullptr;
        m_isOnAnimation = false;
        // The container is looked up again instead of using the pointer from the start of the
        // fade, because it may have gone in the meantime.
        if (kplIGui3dItem* m = P::ItemOf(m_zoomableContainer.get())) m->set_isActive(false);
        m_isHide = true;
        if (dispatchEvent) m_onEndAnimation(this, false);
        update_presentation();
    };
    c->Start(0);
}

// ---- main view

void kplGui3dTavMapNavigatorProController::SetMainView(bool show) {
    // Without a main bar there is no main view to switch to. Written as a negated comparison, the
    // test also turns away a width that is not a number.
    if (!(m_mainBarWidth > 0)) return;
    if (show) {
        m_onHideLogoutIcon(this, true);
        ShowVerticalList();
        // The map fades without its start and end events, so listeners to them hear nothing of a
        // switch to the main view. Leaving the main view starts no map fade here.
        Hide(false);
    } else {
        HideVerticalList();
        m_onHideLogoutIcon(this, false);
    }
}

// Here t is a transparency: ShowVerticalList passes its progress, so the strip is gone at 1, and
// HideVerticalList passes 1 - t to bring it back.
void kplGui3dTavMapNavigatorProController::set_list_fade(float t) {
    // Only the main bar's own strip, border and scroll bar fade: the list's item would pass
    // its transparency on to the icons, which stand in the middle of the main view.
    if (kplIGui3dListProController* list = m_verticalList.get()) {
        if (kplIGui3dItem* item = list->item())
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_transparency(t);
        if (kplIGui3dMeshBorder* border = list->border()) border->set_transparency(t);
        if (kplIGui3dScrollBarProController* bar = list->scrollBar())
            if (kplIGui3dItem* item = bar->item()) item->set_transparency(t);
    }
    if (kplIGui3dItem* body = m_base->item())
        if (kplIGui3dMesh* mesh = body->mesh()) mesh->set_transparency(t);
}

// Slides the icon list from its bar position to the middle of the body. m_isHideVerticalList turns
// false only when the slide ends, so until then HideVerticalList returns at its own guard.
void kplGui3dTavMapNavigatorProController::ShowVerticalList() {
    kplIGui3dItem* list = P::ItemOf(m_verticalList.get());
    kplIGui3dItem* body = m_base->item();
    if (!m_isHideVerticalList || !list || !list->gameObject() || !body) return;
    stop_clip(m_move);
    set_lastMainIconClicked(-1);
    m_isOnVerticalListAnimation = true;
    const Vector3 from = list->transform()->localPosition();
    // Only x changes. With a body 1.2 wide and a list 0.3 wide the target is (1.2 - 0.3) / 2 =
    // 0.45, which leaves equal space on both sides.
    const Vector3 to{(body->size().x - list->size().x) / 2, from.y, from.z};
    kplAnimationClipEmpty* clip = NewClip(*list->gameObject(), kMainViewSeconds);
    m_move = clip;
    kplIAnimationClip* c = clip->kplAnimationClip();
    // The positions are captured by value because the callbacks run after this method has
    // returned. At t = 1 the exact target is used, so no rounding error stays in the final
    // position.
    const auto step = [this, from, to](float t) {
        if (kplIGui3dItem* l = P::ItemOf(m_verticalList.get()))
            l->transform()->set_localPosition(t >= 1 ? to : from + (to - from) * t);
        set_list_fade(t);
    };
    c->onStartCallback() += [this, step](kplIAnimationClip*, float t) {
        // The tabs go away as the slide begins; HideVerticalList brings them back only when its
        // own slide has ended.
        if (kplIGui3dItem* tabs = P::ItemOf(m_horizontalList.get())) tabs->set_isActive(false);
        step(t);
    };
    c->onUpdateCallback() += [step](kplIAnimationClip*, float t) { step(t); };
    c->onEndCallback() += [this, step](kplIAnimationClip*, float t) {
        step(t);
        m_move = nullptr;
        m_isOnVerticalListAnimation = false;
        m_isHideVerticalList = false;
        m_isInMainView = true;
        update_presentation();
    };
    c->Start(0);
}

// Gives the corner where the list rests as a bar. y runs downwards as negative values: with a body
// of 1 by 0.6 and a list of 0.2 by 0.5, the default case gives x = 0.8 and y = -0.1, the bottom
// right corner.
Vector3 kplGui3dTavMapNavigatorProController::VerticalListPos() const {
    const kplIGui3dItem* list = P::ItemOf(m_verticalList.get());
    const kplIGui3dItem* body = m_base->item();
    if (!list || !body) return {};
    const float d = last_map_depth(0.05f, -0.1f);
    const float W = body->size().x, H = body->size().y;
    const float vw = list->size().x, vh = list->size().y;
    switch (barPosition()) {
    case 0: return {0, 0, d};
    case 1: return {W - vw, 0, d};
    case 2: return {0, -(H - vh), d};
    default: return {W - vw, -(H - vh), d};
    }
}

void kplGui3dTavMapNavigatorProController::HideVerticalList() {
    kplIGui3dItem* list = P::ItemOf(m_verticalList.get());
    if (m_isHideVerticalList || !list || !list->gameObject()) return;
    stop_clip(m_move);
    m_isOnVerticalListAnimation = true;
    const Vector3 from = list->transform()->localPosition();
    // The target is worked out afresh from the current sizes and bar position, so a body resized
    // during the main view still gets its list back in the right corner.
    const Vector3 to = VerticalListPos();
    kplAnimationClipEmpty* clip = NewClip(*list->gameObject(), kMainViewSeconds);
    m_move = clip;
    kplIAnimationClip* c = clip->kplAnimationClip();
    const auto step = [this, from, to](float t) {
        if (kplIGui3dItem* l = P::ItemOf(m_verticalList.get()))
            l->transform()->set_localPosition(t >= 1 ? to : from + (to - from) * t);
        set_list_fade(1 - t);
    };
    c->onStartCallback() += [step](kplIAnimationClip*, float t) { step(t); };
    c->onUpdateCallback() += [step](kplIAnimationClip*, float t) { step(t); };
    c->onEndCallback() += [this, step](kplIAnimationClip*, float t) {
        step(t);
        m_move = nullptr;
        m_isHideVerticalList = true;
        // Tabs without height stay inactive, so leaving the main view does not switch on an empty
        // bar.
        if (m_tabBarHeight > 0)
            if (kplIGui3dItem* tabs = P::ItemOf(m_horizontalList.get())) tabs->set_isActive(true);
        m_isOnVerticalListAnimation = false;
        m_isInMainView = false;
        update_presentation();
    };
    c->Start(0);
}
