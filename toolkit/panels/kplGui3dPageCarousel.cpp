/*
 * Turns pointer drags, quick swipes and arrow clicks into a current page id and the placement of
 * the two pages that can be seen at once. Parallel arrays hold a page index, position, rotation
 * and progress for two slots, and m_resourceID and m_shadowID say which slot is the current page
 * and which its neighbour; a page turn swaps those two ids and does not move the data. After
 * filling the slots the code calls the interact hook with Start, Step or End, and the pages
 * themselves are left to the hook's holder. A drag goes through onDragStart, onDrag and onDragEnd,
 * while a swipe goes straight to finish. The strip of marks follows the current id through
 * update_tabs_selection.
 */
#include "toolkit/panels/kplGui3dPageCarousel.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Quaternion;
using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// The factor is held to 0..1, so a drag longer than the widget cannot carry the result past b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Quaternion Yaw(float degrees) { return Quaternion::Euler(0, degrees, 0); }

// The turn of a page whose far edge is `l` widths short of the widget's: held to the
// arcsine's domain, so any drag gives a finite angle.
Quaternion EdgeYaw(float l) {
    // Written as a negated comparison so that a NaN also ends up as no turn. For l = 0 the formula
    // below gives 90 degrees, for l = 0.5 it gives -30 + 90 = 60, and towards 1 it falls to 0.
    if (!(l < 1)) return Yaw(0);
    return Yaw(std::asin(std::clamp(-l, -1.0f, 1.0f)) * 57.29578f + 90);
}

// Alpha is scaled along with the colour channels, so half of an opaque white is also half
// see-through.
engine::Color Scaled(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }

// A mark (an arrow at rest, another page's mark) in `wanted`, drawn with its alpha on the
// carousel's face: kept where it shows there (kplContrast::kShape); else the colour it
// draws, made opaque and moved by the least step that shows (a see-through half-white
// arrow or grey mark on the dark face is barely there).
engine::Color MarkOn(const engine::Color& wanted, const kplIGui3dMesh* face) {
    if (!face) return wanted;
    const engine::Color page = face->color();
    // Blends the mark over the face, which is taken as opaque, because contrast has to be measured
    // on the colour that is really seen. Grey 0.5 at alpha 0.3 on black comes out as 0.15.
    const engine::Color drawn{page.r + (wanted.r - page.r) * wanted.a, page.g + (wanted.g - page.g) * wanted.a,
                              page.b + (wanted.b - page.b) * wanted.a, 1};
    if (kplContrast::Ratio(drawn, page) >= kplContrast::kShape) return wanted;
    return kplContrast::ReadableOn(drawn, page, kplContrast::kShape);
}

} // namespace

kplGui3dPageCarousel::kplGui3dPageCarousel(kplIGui3dBaseController* owner, Hooks hooks)
    : m_owner(owner), m_hooks(std::move(hooks)) {}
kplGui3dPageCarousel::~kplGui3dPageCarousel() = default;

// Builds the item first, then its handlers, face, label and arrows. Without a scene object nothing
// is built, and the other methods then find a null m_baseItem.
void kplGui3dPageCarousel::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, m_owner,
                                       {.layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                for (const auto& t : m_tabs)
                                                    kplGui3dPanelParts::MoveToLayer(ItemOf(t.get()), layer);
                                                kplGui3dPanelParts::MoveToLayer(ItemOf(m_prevButton.get()), layer);
                                                kplGui3dPanelParts::MoveToLayer(ItemOf(m_nextButton.get()), layer);
                                                if (m_textItem)
                                                    kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                for (const auto& tab : m_tabs)
                                                    if (kplIGui3dItem* i = ItemOf(tab.get())) i->set_transparency(t);
                                                if (kplIGui3dItem* i = ItemOf(m_prevButton.get()))
                                                    i->set_transparency(t);
                                                if (kplIGui3dItem* i = ItemOf(m_nextButton.get()))
                                                    i->set_transparency(t);
                                                if (m_textItem) m_textItem->set_transparency(t);
                                            }});
    kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks();
    callbacks->onDragStartCallback() += [this](const SD& d) { onDragStart(d); };
    callbacks->onDragCallback() += [this](const SD& d) { onDrag(d); };
    callbacks->onDragEndCallback() += [this](const SD& d) { onDragEnd(d); };
    m_baseItem->set_isGesturable(true);
    m_baseItem->onGestureCallback() +=
        [this](kplGestureCallbacks* sender, kplGestureCallbacks::EGesture g) { onGesture(sender, g); };
    // a drag that begins on a tab or an arrow drags the carousel
    if (kplSelectable* selectable = m_baseItem->selectable()) {
        selectable->onChildrenNotify() += [this](const SD& d) {
            engine::SceneObject* self = m_baseItem ? m_baseItem->gameObject() : nullptr;
            if (kplSelectionCallbacks* cb = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr) cb->Parse(d, self);
        };
    }

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // The face must have its colour before the arrows are made, because their resting colour is
    // measured against this mesh when they are drawn.
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }
    // The depth given to the label also serves the marks: AddTab and update_presentation copy
    // their z from it.
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    auto make_arrow = [&](const char* name, const char* cell, int step) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* arrow = ref.get();
        kplIGui3dItem* item = ItemOf(arrow);
        if (!item) return ref;
        item->set_name(name);
        arrow->set_label("");
        arrow->set_toggle(false);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (skin && skin->icons()) {
                // The cell comes back as one vector: x and y are the size of the glyph's part of
                // the sheet, z and w its offset.
                const engine::Vector4 c = skin->icons()->Get(cell);
                mesh->set_textureSize({c.x, c.y});
                mesh->set_textureOffset({c.z, c.w});
            }
            mesh->set_scale({0.5f, 0.5f, 0});
        }
        // Clearing the event first makes the handler below the only one that decides how an arrow
        // looks.
        arrow->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        arrow->onGfxStateCallback() += [this](kplIGui3dButtonProController* sender, EGfxState state) {
            kplIGui3dItem* i = ItemOf(sender);
            kplIGui3dMesh* mesh = i ? i->mesh() : nullptr;
            const kplIGui3dSkinPro* s = kplGui3dPanelParts::skin();
            if (!mesh || !s) return;
            switch (state) {
            case EGfxState::Selected:
                // the white sheet: the selected sheet is drawn black for light backgrounds,
                // and the arrows stand on the carousel's dark face
                mesh->set_color(s->backgroundSelectedColor());
                if (s->icons()) mesh->set_texture(s->icons()->texture());
                break;
            case EGfxState::NotSelected:
                // Half of the selected colour, alpha included, is the wanted look; MarkOn replaces
                // it where it would not stand out from the face.
                mesh->set_color(
                    MarkOn(Scaled(s->backgroundSelectedColor(), 0.5f), m_baseItem ? m_baseItem->mesh() : nullptr));
                if (s->icons()) mesh->set_texture(s->icons()->texture());
                break;
            case EGfxState::LongDown:
                mesh->set_color(Scaled(s->backgroundColor(), 0.5f));
                if (kplIGui3dMeshText* label = sender->text()) {
                    label->set_color(kplGui3dPanelParts::HeldTextColor(*s));
                    label->Update();
                }
                break;
            case EGfxState::Disable:
                mesh->set_color(s->backgroundDisabledColor());
                if (s->icons()) mesh->set_texture(s->icons()->texture());
                break;
            }
        };
        // The step is copied into the handler, so both arrows share this code and differ only in
        // the -1 or +1 passed to make_arrow.
        arrow->onClickedCallback() += [this, step](kplIGui3dButtonProController*) { step_arrow(step); };
        engine::Transform* t = item->transform();
        t->SetParent(&obj->transform(), false);
        t->set_localPosition({0, 0, -0.001f});
        item->set_layer(obj->layer());
        arrow->Draw();
        return ref;
    };
    m_prevButton = make_arrow("_prevButton", "arrow_left", -1);
    m_nextButton = make_arrow("_nextButton", "arrow_right", +1);
    m_zHeight = -0.001f;
}

void kplGui3dPageCarousel::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

// Lays out first, then sets the marks, then puts both slots at rest and raises Start. Each call
// therefore reaches the interact hook, even when nothing has changed.
void kplGui3dPageCarousel::Update() {
    update_presentation();
    update_tabs_selection();
    update_tabs_content();
}

// Answers null for an id outside the list, so callers may pass -1 or an id whose tab has been
// cleared.
kplIGui3dButtonProController* kplGui3dPageCarousel::tab(int id) const {
    if (id < 0 || id >= tabsCount()) return nullptr;
    return m_tabs[static_cast<std::size_t>(id)].get();
}

// ---- tabs

void kplGui3dPageCarousel::set_currentID(int id) {
    const int n = tabsCount();
    // The lower bound is applied first, so an empty carousel yields -1 and not 0. With three tabs,
    // 5 becomes 2 and -4 becomes 0.
    const int r = std::min(std::max(id, 0), n - 1);
    if (r == m_currentID) return;
    // The old id is kept so that update_tabs_selection can clear its mark. The marks are updated
    // before the changed hook runs, and asking for the current page again raises nothing.
    m_previousID = m_currentID;
    m_currentID = r;
    update_tabs_selection();
    if (m_hooks.changed) m_hooks.changed();
}

Vector3 kplGui3dPageCarousel::visibleSize() const {
    const Vector3 s = m_baseItem ? m_baseItem->size() : Vector3{};
    if (!m_strip) return s;
    // The marks take one strip height, with one left free above them and one below. With a height
    // of 10 and a strip of 0.5, the pages get 8.5.
    return {s.x, s.y - 3 * m_tab_selection_height, s.z};
}

// Adds one mark to the strip and returns a pointer that does not own it, or null when no button
// can be made or onAwake has not built the item. The current id is not touched, and the mark gets
// its size and place from the next update_presentation.
kplIGui3dButtonProController* kplGui3dPageCarousel::AddTab(const std::string& name) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* tab = ref.get();
    kplIGui3dItem* item = ItemOf(tab);
    if (!item || !m_baseItem) return nullptr;
    item->set_name(name);
    engine::Transform* t = item->transform();
    t->SetParent(m_baseItem->transform(), false);
    t->set_localPosition(m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition() : Vector3{});
    item->set_layer(m_baseItem->layer());
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) mesh->set_texture(skin->itemBackgroundTexture());
    tab->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    // The state argument is ignored and selected() is asked instead, so a mark has just two looks
    // whichever state was raised.
    tab->onGfxStateCallback() += [this](kplIGui3dButtonProController* sender, EGfxState) {
        kplIGui3dItem* i = ItemOf(sender);
        if (kplIGui3dMesh* mesh = i ? i->mesh() : nullptr)
            mesh->set_color(sender->selected() ? engine::Color(1, 1, 1, 1)
                                               : MarkOn(engine::Color(0.5f, 0.5f, 0.5f, 0.3f),
                                                        m_baseItem ? m_baseItem->mesh() : nullptr));
    };
    tab->set_toggle(true);
    tab->set_label("");
    // Marks only show the page; their selection is set from code, in update_tabs_selection.
    item->set_isInteractive(false);
    item->set_isActive(m_strip);
    tab->Draw();
    m_tabs.push_back(ref);
    return tab;
}

// The objects are destroyed while the references still lead to them, and only then is the list
// emptied. The current and previous ids keep their values.
void kplGui3dPageCarousel::ClearAllTabs() {
    for (const auto& t : m_tabs)
        if (kplIGui3dItem* i = ItemOf(t.get())) engine::Destroy(i->gameObject());
    m_tabs.clear();
}

std::string kplGui3dPageCarousel::GetTabName(int id) const {
    kplIGui3dItem* item = ItemOf(tab(id));
    return item ? item->name() : std::string();
}

// ---- layout and marks

void kplGui3dPageCarousel::set_arrows(bool on) {
    // Remembered as well as applied, because update_presentation brings the arrows back in line
    // with this flag.
    m_arrows = on;
    for (kplIGui3dItem* arrow : {ItemOf(m_prevButton.get()), ItemOf(m_nextButton.get())})
        if (arrow) arrow->set_isActive(on);
}

void kplGui3dPageCarousel::set_strip(bool on) {
    // The flag also decides whether visibleSize gives room to the strip and whether tabs added
    // later start out active. No layout runs here.
    m_strip = on;
    for (const auto& t : m_tabs)
        if (kplIGui3dItem* i = ItemOf(t.get())) i->set_isActive(on);
}

void kplGui3dPageCarousel::update_presentation() {
    if (!m_baseItem) return;
    for (kplIGui3dItem* arrow : {ItemOf(m_prevButton.get()), ItemOf(m_nextButton.get())})
        if (arrow && arrow->isActive() != m_arrows) arrow->set_isActive(m_arrows);
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, D = size.z, h = m_tab_selection_height;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    const int n = tabsCount();
    if (n > 0) {
        // a share of the width each, one strip height above the lower edge; each mark a
        // square of the strip's height in the middle of its share
        const float w = W / static_cast<float>(n);
        // The ratio of a share to its height shapes the square mark. With a width of 12, four tabs
        // and a strip of 0.5, a share is 3 wide and the ratio 6, so the mark is scaled to a sixth
        // in x. Shares narrower than the strip are scaled in y instead. A strip of no height skips
        // the division.
        const float f = h > 0 ? w / h : 1;
        const float z = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : 0;
        for (int i = 0; i < n; ++i) {
            kplIGui3dItem* item = ItemOf(m_tabs[static_cast<std::size_t>(i)].get());
            if (!item) continue;
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale(f >= 1 ? Vector3{1 / f, 1, 1} : Vector3{1, f, 1});
            item->set_size({w, h, D});
            item->transform()->set_localPosition({w * static_cast<float>(i), -(H - 2 * h), z});
        }
    }
    kplIGui3dItem* prev = ItemOf(m_prevButton.get());
    kplIGui3dItem* next = ItemOf(m_nextButton.get());
    const float z = prev ? prev->transform()->localPosition().z : -0.001f;
    for (kplIGui3dItem* arrow : {prev, next}) {
        if (!arrow) continue;
        // the glyph 0.3 of the carousel's height; the arrow's square of that height is its
        // tap target
        if (kplIGui3dMesh* mesh = arrow->mesh()) mesh->set_scale({0.3f, 0.3f, 0});
        // Both arrows are squares of the carousel's height, one flush with each side: with a width
        // of 12 and a height of 4, the next arrow starts at 8.
        arrow->set_size({H, H, D});
    }
    if (prev) prev->transform()->set_localPosition({0, 0, z});
    if (next) next->transform()->set_localPosition({W - H, 0, z});
    // a holder may have given the carousel another face since the arrows and marks were
    // drawn
    for (kplIGui3dButtonProController* arrow : {m_prevButton.get(), m_nextButton.get()})
        if (arrow) arrow->Draw();
    for (const auto& t : m_tabs)
        if (kplIGui3dButtonProController* mark = t.get()) mark->Draw();
    // the marks stay on the widget's own layer, whatever layer they were made on
    for (const auto& t : m_tabs)
        if (kplIGui3dItem* i = ItemOf(t.get())) i->set_layer(m_baseItem->layer());
}

void kplGui3dPageCarousel::update_tabs_selection() {
    // Only two marks are touched, so this has to run after every change of page: going from 1 to 2
    // to 3 without it in between would leave mark 2 selected. The comparison keeps the current
    // mark from being cleared when both ids are equal.
    if (kplIGui3dButtonProController* t = tab(m_currentID)) t->set_selected(true);
    if (m_previousID != m_currentID)
        if (kplIGui3dButtonProController* t = tab(m_previousID)) t->set_selected(false);
}

float kplGui3dPageCarousel::origin_x() const {
    return m_baseItem && m_baseItem->transform() ? m_baseItem->transform()->position().x : 0;
}

// Writes the resting state: the current page unturned at the carousel's origin, the previous one a
// full width to its left. For an origin of 2 and a width of 10 the shadow lies at -8. Progress 0
// means fully in place and 1 fully away.
void kplGui3dPageCarousel::fill_rest() {
    const float X = origin_x();
    const float W = m_baseItem ? m_baseItem->size().x : 0;
    const auto R = static_cast<std::size_t>(m_resourceID), S = static_cast<std::size_t>(m_shadowID);
    m_visibleIndices[R] = m_currentID;
    m_visiblePositions[R] = X;
    m_visibleQuaternions[R] = Quaternion::identity();
    m_visibleIndices[S] = m_previousID;
    m_visiblePositions[S] = X - W;
    m_visibleQuaternions[S] = Quaternion::identity();
    m_visibleDeltas[R] = 0;
    m_visibleDeltas[S] = 1;
}

void kplGui3dPageCarousel::raise(EPhase phase) {
    if (m_hooks.interact) m_hooks.interact(phase);
}

void kplGui3dPageCarousel::update_tabs_content() {
    fill_rest();
    raise(EPhase::Start);
}

void kplGui3dPageCarousel::step_arrow(int step) {
    // The clamp in set_currentID stops the step at either end: on the last of three pages, 2 + 1
    // falls back to 2. Start is raised even then, with the slots at rest.
    set_currentID(m_currentID + step);
    update_tabs_selection();
    update_tabs_content();
}

// ---- dragging

float kplGui3dPageCarousel::pointer_x(const SD& data) const {
    const engine::Vector2 screen = kplHIDManager::position();
    engine::Camera* camera = data ? data->camera : nullptr;
    if (!camera || !m_baseItem) return screen.x;
    const Vector3 origin = m_baseItem->transform()->position();
    // The carousel's own depth from the camera is used for the way back, so the result is the
    // world x in the carousel's plane. Without a camera the raw screen x is returned.
    const float depth = camera->WorldToScreenPoint(origin).z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth}).x;
}

float kplGui3dPageCarousel::drag_fraction(float p) const {
    const float W = m_baseItem ? m_baseItem->size().x : 0;
    // Gives 0 at the left edge and 1 at the right; a carousel without width answers 0 and avoids
    // the division.
    return W > 0 ? (p - origin_x()) / W : 0;
}

void kplGui3dPageCarousel::onDragStart(const SD& data) {
    const float p = pointer_x(data);
    m_startPosition = drag_fraction(p);
    // Adding this offset to a later pointer position gives the dragged page's left edge. With the
    // origin at 2 and a press at 7 it is -5, so a pointer at 4 puts the page at -1.
    m_offsetPosition = origin_x() - p;
    m_dragging = true;
    fill_rest();
    raise(EPhase::Start);
}

void kplGui3dPageCarousel::onDrag(const SD& data) {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, X = origin_x();
    if (!(W > 0)) return;
    const float p = pointer_x(data);
    // Positive when the pointer has moved left, towards the next page. With a width of 10, a press
    // at fraction 0.5 and a pointer now at 0.2 give 0.3.
    const float d = m_startPosition - drag_fraction(p);
    const float o = m_offsetPosition;
    const int c = m_currentID, n = tabsCount();
    const bool translate = m_mode == EMode::Translate;
    const auto R = static_cast<std::size_t>(m_resourceID), S = static_cast<std::size_t>(m_shadowID);

    m_visibleIndices[R] = c;
    m_visibleDeltas[R] = std::abs(d);
    m_visibleDeltas[S] = 1 - m_visibleDeltas[R];
    if (d > 0) {
        if (c == n - 1) {
            // There is no page to the right, so the pull is damped: a drag of 0.4 counts as 0.2,
            // and a sliding page follows only a quarter of the way. Index -1 marks the shadow slot
            // as empty.
            m_visibleDeltas[R] = Lerp(0.5f, 0, m_visibleDeltas[S]);
            m_visiblePositions[R] = translate ? Lerp(X, p + o, 0.25f) : X;
            m_visibleIndices[S] = -1;
        } else {
            if (translate) m_visiblePositions[R] = p + o;
            m_visibleIndices[S] = c + 1;
        }
        if (translate) {
            m_visiblePositions[S] = m_visiblePositions[R] + W;
        } else {
            m_visiblePositions[R] = X;
            m_visibleQuaternions[R] =
                Quaternion::Lerp(Quaternion::identity(), Yaw(90), std::clamp(m_visibleDeltas[R], 0.0f, 1.0f));
            // The page turns about its left edge, and k is the width it still covers along x. The
            // neighbour begins there and turns to fill the rest. Leaving depth aside, a width of
            // 10 turned by 60 degrees covers 5, so the neighbour starts at X + 5 with
            // EdgeYaw(0.5), which is also 60.
            const float theta = m_visibleQuaternions[R].eulerAngles().y * 0.017453292f;
            const Vector3 u = Vector3{std::cos(theta), 0, std::sin(theta)}.normalized();
            const float k = Vector3::Dot(size, u);
            m_visiblePositions[S] = X + k;
            m_visibleQuaternions[S] = EdgeYaw((W - k) / W);
        }
        // From half the width on, the drag itself decides the page in onDragEnd, so the gesture is
        // invalidated to keep the same movement from counting as a swipe too.
        if (d >= 0.5f) m_baseItem->InvalidateGesture();
    } else if (d < 0) {
        if (c == 0) {
            // The first page is damped like the last one, but here its position follows the
            // pointer by a quarter in both modes, since the turn below is worked out from that
            // position.
            m_visibleDeltas[R] = Lerp(0.5f, 0, m_visibleDeltas[S]);
            m_visiblePositions[R] = Lerp(X, p + o, 0.25f);
            m_visibleIndices[S] = -1;
        } else {
            m_visiblePositions[R] = p + o;
            m_visibleIndices[S] = c - 1;
        }
        if (translate) {
            m_visiblePositions[S] = m_visiblePositions[R] - W;
        } else {
            // The neighbour opens from the left edge while the current page swings away. A drag of
            // -0.4 over a width of 10 puts the page at X + 4, which gives EdgeYaw(0.6), about 53
            // degrees, and the neighbour gets EdgeYaw(0.4), about 66.
            m_visibleQuaternions[R] = EdgeYaw((W - (m_visiblePositions[R] - X)) / W);
            m_visiblePositions[S] = X;
            m_visibleQuaternions[S] = EdgeYaw(W * m_visibleDeltas[R] / W);
        }
        if (d <= -0.5f) m_baseItem->InvalidateGesture();
    } else {
        // Back at the starting point no neighbour is shown; both positions keep their last values.
        m_visibleIndices[S] = -1;
    }
    raise(EPhase::Step);
}

void kplGui3dPageCarousel::onDragEnd(const SD& data) {
    m_dragging = false;
    if (!m_baseItem) return;
    const float W = m_baseItem->size().x, X = origin_x();
    if (!(W > 0)) return;
    // Measured again from the release point. A press at 0.75 released at 0.25 gives exactly 0.5,
    // which is enough to turn the page.
    const float d = m_startPosition - drag_fraction(pointer_x(data));
    const int c = m_currentID, n = tabsCount();
    const bool translate = m_mode == EMode::Translate;
    int t = c;
    if (d >= 0.5f) {
        if (c != n - 1) {
            // onDrag has already put the neighbour in the shadow slot, so swapping the ids makes
            // it the current page without copying anything. On the last page there is no swap, and
            // t keeps the old id.
            std::swap(m_resourceID, m_shadowID);
            t = c + 1;
        }
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = translate ? X - W : X;
        m_baseItem->InvalidateGesture();
    } else if (d > 0) {
        // Too short to turn the page: the neighbour goes back to the side it came from.
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = X + W;
    } else if (d <= -0.5f) {
        if (c != 0) {
            std::swap(m_resourceID, m_shadowID);
            t = c - 1;
        }
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = X + W;
        m_baseItem->InvalidateGesture();
    } else if (d < 0) {
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = translate ? X - W : X;
    }
    finish(t);
}

void kplGui3dPageCarousel::finish(int t) {
    // The changed hook, if the id differs, runs in here, before the slots are settled and before
    // End is raised. End follows even when the page has stayed the same.
    set_currentID(t);
    const float X = origin_x();
    const auto R = static_cast<std::size_t>(m_resourceID), S = static_cast<std::size_t>(m_shadowID);
    m_visibleIndices[R] = m_currentID;
    m_visiblePositions[R] = X;
    m_visibleDeltas[R] = 0;
    m_visibleDeltas[S] = 1;
    if (m_mode == EMode::Rotate) {
        m_visibleQuaternions[R] = Quaternion::identity();
        // The page that has left ends edge-on, where EdgeYaw also arrives at the end of a full
        // turn.
        m_visibleQuaternions[S] = Yaw(90);
    }
    raise(EPhase::End);
}

void kplGui3dPageCarousel::onGesture(kplGestureCallbacks* sender, kplGestureCallbacks::EGesture gesture) {
    using G = kplGestureCallbacks::EGesture;
    // Only swipes lasting no more than 0.1 turn a page here; slower movements are judged by
    // distance in onDragEnd.
    if (!sender || !m_baseItem || sender->duration() > 0.1f) return;
    if (gesture != G::Left && gesture != G::Right) return;
    const float W = m_baseItem->size().x, X = origin_x();
    const int c = m_currentID, n = tabsCount();
    const bool translate = m_mode == EMode::Translate;
    auto R = static_cast<std::size_t>(m_resourceID), S = static_cast<std::size_t>(m_shadowID);
    // Written before the swap, so the page being left keeps its index when its slot becomes the
    // shadow.
    m_visibleIndices[R] = c;
    m_visiblePositions[R] = X;
    m_visibleIndices[S] = m_previousID;
    int t = c;
    if (gesture == G::Left) {
        if (c >= n - 1) return;
        std::swap(m_resourceID, m_shadowID);
        // The member has to be read again here, because S still names the slot that was the shadow
        // before the swap.
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = translate ? X - W : X;
        t = c + 1;
    } else {
        // Set ahead of the bounds test, so on the first page the shadow is parked to the left and
        // the method returns without raising a phase. After a swap this slot is the current one,
        // and finish overwrites the value.
        m_visiblePositions[S] = X - W;
        if (c <= 0) return;
        std::swap(m_resourceID, m_shadowID);
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = X + W;
        t = c - 1;
    }
    finish(t);
}
