/*
 * Keeps a widget's scene object, box collider and mesh in step, and raises the item's events when
 * a setter changes something. Init must run first; until then the handles are empty and the
 * getters answer with defaults. Pointer records enter through receive_selection and reach
 * callbacks made on demand, which also feed the optional drag tracker and gesture recogniser.
 * Timed moves and fades run on clip components held in Motion, one for each kind, whose end
 * handlers empty their handles. Many handlers capture the raw item, so its destructor disconnects
 * them and destroys the clips.
 */
#include "toolkit/core/kplGui3dItem.h"

#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplAnimationClipPosition.h"
#include "toolkit/core/kplAnimationClipRotation.h"
#include "toolkit/core/kplAnimationClipScale.h"
#include "toolkit/core/kplAnimationClipTransparency.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplSystem.h"

using engine::Vector3;

std::string ToString(kplGui3dItemEVisualStyle style) {
    switch (style) {
    case kplGui3dItemEVisualStyle::IconStyle: return "IconStyle";
    case kplGui3dItemEVisualStyle::RowStyle: return "RowStyle";
    case kplGui3dItemEVisualStyle::SummaryStyle: return "SummaryStyle";
    }
    // A value outside the enum falls through the switch and is written as its number.
    return std::to_string(static_cast<int>(style));
}

kplGui3dItem::kplGui3dItem() : m_eVisualStyle(EVisualStyle::RowStyle) {}

kplGui3dItem::~kplGui3dItem() {
    // An item dropped without Term must not leave handlers that point at it.
    detach_screen();
    detach_selectable();
    drop_drag_tracker();
    drop_gestures();
    // Its clips call back into it: they go with it.
    StopAllAnimations();
}

void kplGui3dItem::Init(engine::SceneObject* obj, engine::BoxCollider* collider, kplIGui3dBaseController* controller,
                        int stencil) {
    // Nothing is stored on this path, so the item stays uninitialised and callbacks() keeps
    // returning null.
    if (!obj || !collider) {
        kpl::Console::WriteLine("kplGui3dItem::Init needs a scene object and its box collider");
        return;
    }
    m_obj = obj;
    m_c_collider = collider;
    m_base_controller = controller;

    collider->set_isTrigger(true);

    m_gui3dMesh = std::make_unique<kplGui3dMesh>(stencil);
    m_gui3dMesh->Init(obj);
    m_gui3dMesh->set_size(collider->size());

    auto* selectable = obj->AddComponent<kplSelectable>();
    m_c_selectable = selectable;
    selectable->set_parentNotify(true);
    // The receiver is a plain function with the item as its context, so nothing disconnects it by
    // itself; detach_selectable takes it back in the destructor.
    selectable->set_receiver(&kplGui3dItem::receive_selection, this);

    m_pixelTollerance = kplGui3dSystem::pixelTollerance();
    // Set only once the object and the tolerance are in place, because callbacks() uses both and
    // makes nothing before this flag is true.
    m_initialised = true;

    // The size is the one the collider already has; the call matters for the centre, which it
    // moves so that the box hangs from the origin.
    size_update(collider->size());

    m_screenConnection = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { onScreenChanged(); });
}

// Leaves the selectable's receiver, the drag and gesture subscriptions and the clips in place;
// those go in the destructor.
void kplGui3dItem::Term() {
    detach_screen();
    m_onLayerChangedCallback.Clear();
    m_onSizeChangedCallback.Clear();
    m_onWillbeDeactivatedCallback.Clear();
    m_onActiveCallback.Clear();
    m_onInViewCallback.Clear();
    m_onTransparencyCallback.Clear();
    m_onScreenChangedCallback.Clear();
    m_onGestureCallback.Clear();
    m_onShowStartCallback.Clear();
    m_onShowEndCallback.Clear();
    m_onInteractiveCallback.Clear();
    if (m_gui3dMesh) m_gui3dMesh->Term();
}

void kplGui3dItem::detach_screen() { m_screenConnection.Reset(); }

void kplGui3dItem::detach_selectable() {
    kplSelectable* s = m_c_selectable.get();
    // Takes back only its own registration: a receiver set by someone else in the meantime stays.
    if (s && s->receiverContext() == this) s->set_receiver(nullptr, nullptr);
}

kplSelectionCallbacks* kplGui3dItem::callbacks() const {
    // Reached from const getters, hence the mutable member.
    if (!m_selecion_callbacks && m_initialised) {
        m_selecion_callbacks = std::make_unique<kplSelectionCallbacks>(m_obj.get(), false);
        m_selecion_callbacks->set_pixelTollerance(m_pixelTollerance);
        // Runs after the member is assigned, so a set-up that asks the item for its callbacks gets
        // this same object instead of making a second one.
        if (m_selectionSetUp) m_selectionSetUp(m_selectionOwner, *m_selecion_callbacks);
    }
    return m_selecion_callbacks.get();
}

void kplGui3dItem::set_selectionSetUp(SelectionSetUp setUp, void* owner) {
    m_selectionSetUp = setUp;
    m_selectionOwner = owner;
    // Covers callbacks made before the set-up was given. Each further call with a set-up
    // subscribes again, as nothing here removes an earlier one's subscriptions.
    if (setUp && m_selecion_callbacks) setUp(owner, *m_selecion_callbacks);
}

void kplGui3dItem::receive_selection(void* item, const kplSelectionManager::SelectionDataPtr& oData) {
    static_cast<kplGui3dItem*>(item)->on_selection(oData);
}

std::string kplGui3dItem::name() const {
    auto* o = m_obj.get();
    return o ? o->name() : std::string{};
}

void kplGui3dItem::set_name(const std::string& name) {
    if (auto* o = m_obj.get()) o->set_name(name);
}

engine::Transform* kplGui3dItem::transform() const {
    auto* o = m_obj.get();
    return o ? &o->transform() : nullptr;
}

// ---- size, layer, transparency, activity, interactivity

Vector3 kplGui3dItem::size() const {
    auto* c = m_c_collider.get();
    return c ? c->size() : Vector3{};
}

void kplGui3dItem::set_size(const Vector3& s) {
    auto* c = m_c_collider.get();
    if (!c) return;
    const Vector3 previous = c->size();
    // An equal size stops here, before the mesh is updated or the event raised, which also ends
    // the echo when a handler sets the same size back.
    if (s == previous) return;
    size_update(s);
    m_onSizeChangedCallback(this, s, previous);
}

// Applies a size without raising the event. A size of 4 by 2 puts the centre at (2, -1), so the
// box spans x from 0 to 4 and y from -2 to 0.
void kplGui3dItem::size_update(const Vector3& s) {
    if (auto* c = m_c_collider.get()) {
        c->set_size(s);
        // the box hangs right and down from the origin; its z is the full depth
        c->set_center({s.x * 0.5f, s.y * -0.5f, s.z});
    }
    if (m_gui3dMesh) {
        m_gui3dMesh->set_size(s);
        m_gui3dMesh->Update();
    }
}

int kplGui3dItem::layer() const {
    auto* o = m_obj.get();
    return o ? o->layer() : 0;
}

void kplGui3dItem::set_layer(int layer) {
    auto* o = m_obj.get();
    if (!o || o->layer() == layer) return;
    const int previous = o->layer();
    o->set_layer(layer);
    if (o->layer() == previous) return; // refused (outside 0..31)
    m_onLayerChangedCallback(o, previous);
}

float kplGui3dItem::transparency() const { return m_gui3dMesh ? m_gui3dMesh->transparency() : 0.0f; }

void kplGui3dItem::set_transparency(float t) {
    // 0 is fully shown and 1 fully faded, as Show uses it. Without a mesh the value is dropped and
    // the getter keeps reporting 0.
    if (!m_gui3dMesh || m_gui3dMesh->transparency() == t) return;
    m_gui3dMesh->set_transparency(t);
    m_onTransparencyCallback(t);
}

bool kplGui3dItem::isActive() const {
    auto* o = m_obj.get();
    return o && o->active();
}

void kplGui3dItem::set_isActive(bool v) {
    auto* o = m_obj.get();
    if (!o || o->active() == v) return;
    if (!v) {
        // Subscribers are told while the object is still active. The handle is read again
        // afterwards because one of them may have destroyed the object.
        m_onWillbeDeactivatedCallback(this);
        if (auto* still = m_obj.get()) still->set_active(false);
    } else {
        o->set_active(true);
        // Here the event follows the change, so subscribers find the item already active.
        m_onActiveCallback(this);
    }
}

void kplGui3dItem::set_isOutOfView(bool v) {
    if (m_outOfView == v) return;
    m_outOfView = v;
    // Only coming back into view is announced; leaving it just sets the flag.
    if (!v) m_onInViewCallback(this);
}

bool kplGui3dItem::isActiveInHierarchy() const {
    auto* o = m_obj.get();
    return o && o->activeInHierarchy();
}

bool kplGui3dItem::isInteractive() const {
    auto* s = m_c_selectable.get();
    auto* c = m_c_collider.get();
    return s && c && s->enabled() && c->enabled();
}

void kplGui3dItem::set_isInteractive(bool v) {
    auto* s = m_c_selectable.get();
    auto* c = m_c_collider.get();
    if (!s || !c) return;
    // Both parts must match before the call is skipped. With one on and the other off,
    // isInteractive() reads false, yet setting false still goes through, switches the other off
    // and raises the event.
    if (s->enabled() == v && c->enabled() == v) return;
    c->set_enabled(v);
    s->set_enabled(v);
    m_onInteractiveCallback(v);
}

engine::Bounds kplGui3dItem::bounds() const {
    auto* c = m_c_collider.get();
    return c ? c->bounds() : engine::Bounds{};
}

// ---- pointer

void kplGui3dItem::on_selection(const kplSelectionManager::SelectionDataPtr& oData) {
    // The first record makes the callbacks and runs the owner's set-up, so the owner is subscribed
    // before that same record is parsed.
    if (kplSelectionCallbacks* cb = callbacks()) cb->Parse(oData, nullptr);
}

void kplGui3dItem::onScreenChanged() {
    m_onScreenChangedCallback(static_cast<float>(kpl::Stage::kplSystem::width()),
                              static_cast<float>(kpl::Stage::kplSystem::height()));
}

// The arguments say which axes may move, and the locks are their opposites: (true, false, false)
// locks y and z. They are kept even without a tracker, and set_isDraggable gives them to the one
// it makes.
void kplGui3dItem::SetDragAxes(bool x, bool y, bool z) {
    m_lockX = !x;
    m_lockY = !y;
    m_lockZ = !z;
    if (m_drag) {
        m_drag->tracker.set_lockX(m_lockX);
        m_drag->tracker.set_lockY(m_lockY);
        m_drag->tracker.set_lockZ(m_lockZ);
    }
}

void kplGui3dItem::set_isDraggable(bool v) {
    // callbacks() is called for its effect too: it makes the object that is dereferenced below.
    // Before Init it returns null and the item cannot be made draggable.
    if (v == isDraggable() || !callbacks()) return;
    if (!v) {
        drop_drag_tracker();
        return;
    }
    m_drag = std::make_unique<DragTracker>();
    m_drag->tracker.set_lockX(m_lockX);
    m_drag->tracker.set_lockY(m_lockY);
    m_drag->tracker.set_lockZ(m_lockZ);
    auto& cb = *m_selecion_callbacks;
    m_drag->connections[0] = cb.onDragStartCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
        if (auto* t = transform(); t && m_drag) m_drag->tracker.ParseBegin(d, *t);
    });
    m_drag->connections[1] = cb.onDragCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
        auto* t = transform();
        if (!t || !m_drag) return;
        // The tracker works out the position and the next line applies it to the object.
        m_drag->tracker.ParseDrag(d, *t);
        t->set_position(m_drag->tracker.position());
    });
    m_drag->connections[2] = cb.onDragEndCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
        if (auto* t = transform(); t && m_drag) m_drag->tracker.ParseEnd(d, *t);
    });
}

void kplGui3dItem::drop_drag_tracker() {
    if (!m_drag) return;
    // Disconnected first, so no pointer event can reach a tracker that is being destroyed.
    for (auto& c : m_drag->connections) c.Reset();
    m_drag.reset();
}

void kplGui3dItem::set_isGesturable(bool v) {
    if (v == isGesturable() || !callbacks()) return;
    if (!v) {
        drop_gestures();
        return;
    }
    m_gestures = std::make_unique<Gestures>();
    // This handler needs no connection to reset, since it goes with the recogniser. Passing the
    // gesture on through the item's own event lets outside subscribers stay subscribed while
    // gestures are turned off and on again.
    m_gestures->recogniser.onGestureCallback() +=
        [this](kplGestureCallbacks* sender, kplGestureCallbacks::EGesture g) { m_onGestureCallback(sender, g); };
    auto& cb = *m_selecion_callbacks;
    m_gestures->connections[0] = cb.onDownCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
        if (m_gestures) m_gestures->recogniser.ParseBegin(d);
    });
    m_gestures->connections[1] = cb.onUpCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
        if (m_gestures) m_gestures->recogniser.ParseEnd(d);
    });
    m_gestures->connections[2] = cb.onMoveCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
        if (m_gestures) m_gestures->recogniser.ParseMove(d);
    });
}

void kplGui3dItem::drop_gestures() {
    if (!m_gestures) return;
    for (auto& c : m_gestures->connections) c.Reset();
    m_gestures.reset();
}

void kplGui3dItem::InvalidateGesture() {
    if (m_gestures) m_gestures->recogniser.Invalidate();
}

// ---- placement

void kplGui3dItem::AlignToScreen(kplAlignUtility::EMode eMode) {
    auto* main = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* camera = main ? main->camera() : nullptr;
    auto* t = transform();
    if (!camera || !t) return;
    const bool wasInactive = !isActive();
    // An inactive item is made active while its bounds are read and is put back afterwards. Both
    // steps go through set_isActive, so subscribers hear of an activation and a deactivation.
    if (wasInactive) set_isActive(true);
    t->set_position(kplAlignUtility::ObjectBoundsToScreen(eMode, *camera, t->position(), bounds()));
    if (wasInactive) set_isActive(false);
}

void kplGui3dItem::MoveInsideScreen() {
    auto* main = kpl::Stage::Gui::System::mainCamera();
    auto* t = transform();
    auto* c = m_c_collider.get();
    if (!main || !t || !c) return;
    const engine::Bounds b = c->bounds();
    const Vector3 p = t->position();
    const Vector3 vmin = main->worldViewMin(), vmax = main->worldViewMax();
    float x = p.x, y = p.y;
    // The position is the top-left corner, so the right edge needs the width taken off. With a
    // view ending at x = 5 and a box 2 wide at 4, the box reaches 6 and x becomes 3. The right
    // edge is tested first, so it wins when a box wider than the view sticks out on both sides.
    if (b.max().x > vmax.x)
        x = vmax.x - b.size().x;
    else if (b.min().x < vmin.x)
        x = vmin.x;
    // The bottom edge works the same way with the height added: for a view starting at y = -3 and
    // a box 2 high with its top at -2, the box reaches -4 and y becomes -1.
    if (b.min().y < vmin.y)
        y = vmin.y + b.size().y;
    else if (b.max().y > vmax.y)
        y = vmax.y;
    t->set_position({x, y, p.z});
}

void kplGui3dItem::TransformInTime(const Vector3&, const engine::Quaternion&, const Vector3&, float) {}

void kplGui3dItem::drop_clip(ClipHandle& field) {
    // The component is destroyed and not just stopped, and the handle is emptied, so the next move
    // of this kind adds a new one.
    if (auto* c = field.get()) c->kplAnimationClip()->Destroy();
    field = nullptr;
}

// Shared body of the three timed moves: `kind` picks the handle inside Motion, Kind is the
// component type to add for it, and setNow writes the target directly when no clip is to run.
template <class Kind>
void kplGui3dItem::moveInTime(ClipHandle Motion::*kind, const kplAnimationClipValue& current,
                              const kplAnimationClipValue& target, float seconds,
                              void (*setNow)(engine::Transform&, const kplAnimationClipValue&)) {
    auto* o = m_obj.get();
    if (!o) return;
    if (seconds <= 0 || !o->activeInHierarchy()) {
        // A clip still running would write over the value set below, so it is stopped first.
        // m_motion is tested directly because motion() would create one just for an immediate
        // change.
        if (m_motion)
            if (auto* c = (m_motion.get()->*kind).get()) c->kplAnimationClip()->Stop();
        setNow(o->transform(), target);
        return;
    }
    ClipHandle& field = motion().*kind;
    if (!field) {
        auto* c = o->AddComponent<Kind>();
        c->kplAnimationClip()->set_userData(static_cast<kplIGui3dItem*>(this));
        field = c;
    }
    kplIAnimationClip* clip = field->kplAnimationClip();
    // A move that interrupts another reuses its clip and starts from the present value: going from
    // x = 0 to 10 and sent back to 0 while at 4, the object travels from 4 to 0.
    clip->Stop();
    clip->set_duration(seconds);
    clip->set_start(current);
    clip->set_end(target);
    // A reused clip still carries the handler of the previous move, so the list is emptied before
    // the new one is added.
    clip->onEndCallback().Clear();
    clip->onEndCallback() += [&field](kplIAnimationClip*, float) { field = nullptr; };
    clip->Start(0);
}

void kplGui3dItem::ScaleInTime(const Vector3& scale, float seconds) {
    auto* t = transform();
    if (!t) return;
    // The target goes into the variant as a Vector3, the type std::get asks for in setNow; a
    // different type there would throw.
    moveInTime<kplAnimationClipScale>(
        &Motion::scale, t->localScale(), scale, seconds,
        [](engine::Transform& tr, const kplAnimationClipValue& v) { tr.set_localScale(std::get<Vector3>(v)); });
}

void kplGui3dItem::RotateInTime(const engine::Quaternion& rotation, float seconds) {
    auto* t = transform();
    if (!t) return;
    moveInTime<kplAnimationClipRotation>(&Motion::rotation, t->rotation(), rotation, seconds,
                                         [](engine::Transform& tr, const kplAnimationClipValue& v) {
                                             tr.set_rotation(std::get<engine::Quaternion>(v));
                                         });
}

void kplGui3dItem::TranslateInTime(const Vector3& position, float seconds) {
    auto* t = transform();
    if (!t) return;
    moveInTime<kplAnimationClipPosition>(
        &Motion::position, t->position(), position, seconds,
        [](engine::Transform& tr, const kplAnimationClipValue& v) { tr.set_position(std::get<Vector3>(v)); });
}

void kplGui3dItem::Show(bool bShow, bool bAnimated, float delay, bool bDisableOnEnd) {
    if (!bAnimated) {
        if (m_motion) drop_clip(m_motion->show);
        // Both events come before the activity changes, so a handler told of a show still finds
        // the item inactive. bDisableOnEnd is not consulted here: a hide without animation always
        // deactivates.
        m_onShowStartCallback(bShow);
        m_onShowEndCallback(bShow);
        set_isActive(bShow);
        return;
    }
    // The item is already active, so there is no fade and no show event. A hide that is still
    // fading is cut short, without its end event from here, and the item is fully visible at once.
    if (bShow && isActive()) {
        if (m_motion) drop_clip(m_motion->show);
        set_transparency(0);
        return;
    }
    if (!bShow && !isActive()) {
        if (m_motion) drop_clip(m_motion->show);
        set_transparency(1);
        return;
    }
    // Showing an inactive item or hiding an active one: a fade from 1 to 0 (show) or
    // 0 to 1 (hide) with the item's one show clip, restarted when one is running.
    set_isActive(true);
    // Read only after the activation, whose subscribers may have destroyed the object. The
    // activation itself has to come first because a clip cannot run on an inactive object.
    auto* o = m_obj.get();
    if (!o) return;
    ClipHandle& field = motion().show;
    if (!field) {
        auto* c = o->AddComponent<kplAnimationClipTransparency>();
        c->kplAnimationClip()->set_userData(static_cast<kplIGui3dItem*>(this));
        kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
        // The skin's fade time is read only when the clip is made, so a clip restarted in mid-fade
        // keeps its duration. Without a skin the duration is 0.
        c->kplAnimationClip()->set_duration(skin ? skin->showFadeTime() : 0.0f);
        field = c;
    }
    kplIAnimationClip* clip = field->kplAnimationClip();
    clip->Stop();
    clip->set_start(bShow ? 1.0f : 0.0f);
    clip->set_end(bShow ? 0.0f : 1.0f);
    // The handlers capture this call's arguments, so those of an interrupted fade must go;
    // otherwise a show that turned into a hide would report both.
    clip->onStartCallback().Clear();
    clip->onStartCallback() += [this, bShow](kplIAnimationClip*, float) { m_onShowStartCallback(bShow); };
    clip->onEndCallback().Clear();
    clip->onEndCallback() += [this, bShow, bDisableOnEnd](kplIAnimationClip*, float) {
        m_onShowEndCallback(bShow);
        // Without bDisableOnEnd a hidden item stays active at transparency 1, so a later animated
        // show takes the early return above and appears without a fade.
        if (!bShow && bDisableOnEnd) set_isActive(false);
        m_motion->show = nullptr;
    };
    clip->Start(delay);
}

kplGui3dItem::Motion& kplGui3dItem::motion() {
    // Created once and never replaced, so the references to its fields held by callers and end
    // handlers stay valid until the item is destroyed.
    if (!m_motion) m_motion = std::make_unique<Motion>();
    return *m_motion;
}

kplAnimator* kplGui3dItem::animator() {
    if (m_motion)
        if (auto* a = m_motion->animator.get()) return a;
    auto* o = m_obj.get();
    if (!o) return nullptr;
    auto* a = o->AddComponent<kplAnimator>();
    a->kplIAnimatorPosition()->set_transform(&o->transform());
    a->kplIAnimatorPosition()->set_duration(1);
    motion().animator = a;
    return a;
}

// Writes no final values, so the item stays wherever its clips had brought it, and no handler is
// called from here to say so. The animator is not a clip and is left alone.
void kplGui3dItem::StopAllAnimations() {
    if (!m_motion) return;
    drop_clip(m_motion->show);
    drop_clip(m_motion->scale);
    drop_clip(m_motion->position);
    drop_clip(m_motion->rotation);
}
