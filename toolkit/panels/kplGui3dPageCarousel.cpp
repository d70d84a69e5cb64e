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
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dDisc.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Quaternion;
using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Quaternion Yaw(float degrees) { return Quaternion::Euler(0, degrees, 0); }

// The turn of a page whose far edge is `l` widths short of the widget's: held to the
// arcsine's domain, so any drag gives a finite angle.
Quaternion EdgeYaw(float l) {
    if (!(l < 1)) return Yaw(0);
    return Yaw(std::asin(std::clamp(-l, -1.0f, 1.0f)) * 57.29578f + 90);
}

// The smallest page mark and arrow glyph, in screen pixels: on a low screen the strip's
// height (0.025) would draw marks of 9 pixels and glyphs of 6 x 10.
constexpr float kMarkPixels = 12;
constexpr float kGlyphPixels = 28;

// World units per screen pixel of the main camera, 0 without one.
float UnitsPerPixel() {
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->pixelSize().y : 0;
}

engine::Color Scaled(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
engine::Color HalfBright(engine::Color c) { return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a}; }

// An arrow at rest: the selected colour at half brightness, moved as little as it takes to
// read on the face the carousel is drawn on (where the selected colour itself reads there).
engine::Color RestingArrow(const kplIGui3dSkinPro& s, const kplIGui3dMesh* face) {
    const engine::Color half = HalfBright(s.backgroundSelectedColor());
    if (!face || kplContrast::Ratio(s.backgroundSelectedColor(), face->color()) < kplContrast::kText) return half;
    return kplContrast::ReadableOn(half, face->color());
}

} // namespace

kplGui3dPageCarousel::kplGui3dPageCarousel(kplIGui3dBaseController* owner, Hooks hooks)
    : m_owner(owner), m_hooks(std::move(hooks)) {}
kplGui3dPageCarousel::~kplGui3dPageCarousel() = default;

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
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }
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
                const engine::Vector4 c = skin->icons()->Get(cell);
                mesh->set_textureSize({c.x, c.y});
                mesh->set_textureOffset({c.z, c.w});
            }
            mesh->set_scale({0.5f, 0.5f, 0});
        }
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
                // half as bright but opaque (a see-through half would sink into the face),
                // and still readable on the carousel's face
                mesh->set_color(RestingArrow(*s, m_baseItem ? m_baseItem->mesh() : nullptr));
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

void kplGui3dPageCarousel::Update() {
    update_presentation();
    update_tabs_selection();
    update_tabs_content();
}

kplIGui3dButtonProController* kplGui3dPageCarousel::tab(int id) const {
    if (id < 0 || id >= tabsCount()) return nullptr;
    return m_tabs[static_cast<std::size_t>(id)].get();
}

// ---- tabs

void kplGui3dPageCarousel::set_currentID(int id) {
    const int n = tabsCount();
    const int r = std::min(std::max(id, 0), n - 1);
    if (r == m_currentID) return;
    m_previousID = m_currentID;
    m_currentID = r;
    update_tabs_selection();
    if (m_hooks.changed) m_hooks.changed();
}

Vector3 kplGui3dPageCarousel::visibleSize() const {
    const Vector3 s = m_baseItem ? m_baseItem->size() : Vector3{};
    if (!m_strip) return s;
    return {s.x, s.y - 3 * m_tab_selection_height, s.z};
}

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
    // a page mark is a round dot: the layout scales its mesh to a square of the strip's
    // height, which the skin's plain item fill would show as a square block
    if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) kplGui3dDisc::ShowFilled(*mesh, *skin);
    tab->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    tab->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, EGfxState) {
        kplIGui3dItem* i = ItemOf(sender);
        // the other pages' marks in an opaque grey that stands out from the dark face
        if (kplIGui3dMesh* mesh = i ? i->mesh() : nullptr)
            mesh->set_color(sender->selected() ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
    };
    tab->set_toggle(true);
    tab->set_label("");
    item->set_isInteractive(false);
    item->set_isActive(m_strip);
    tab->Draw();
    m_tabs.push_back(ref);
    return tab;
}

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
    m_arrows = on;
    for (kplIGui3dItem* arrow : {ItemOf(m_prevButton.get()), ItemOf(m_nextButton.get())})
        if (arrow) arrow->set_isActive(on);
}

void kplGui3dPageCarousel::set_strip(bool on) {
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
    const float px = UnitsPerPixel();
    const int n = tabsCount();
    if (n > 0) {
        // marks of the strip's height, at least kMarkPixels across, centred in the band the
        // pages leave free below them (three strips high), or in the carousel if it is lower
        const float d = std::max(h, kMarkPixels * px);
        const float below = std::max((std::min(3 * h, H) - d) / 2, 0.0f);
        // the marks stand together in the middle, three marks' sizes apart at most, rather
        // than each in the middle of its own share of the width: two or three marks spread
        // over a wide carousel do not read as one row of page marks
        const float w = std::min(W / static_cast<float>(n), 3 * d);
        const float start = (W - w * static_cast<float>(n)) / 2;
        const float f = d > 0 ? w / d : 1;
        const float z = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : 0;
        for (int i = 0; i < n; ++i) {
            kplIGui3dItem* item = ItemOf(m_tabs[static_cast<std::size_t>(i)].get());
            if (!item) continue;
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale(f >= 1 ? Vector3{1 / f, 1, 1} : Vector3{1, f, 1});
            item->set_size({w, d, D});
            item->transform()->set_localPosition({start + w * static_cast<float>(i), -(H - below - d), z});
        }
    }
    kplIGui3dItem* prev = ItemOf(m_prevButton.get());
    kplIGui3dItem* next = ItemOf(m_nextButton.get());
    const float z = prev ? prev->transform()->localPosition().z : -0.001f;
    for (kplIGui3dItem* arrow : {prev, next}) {
        if (!arrow) continue;
        // the glyph 0.3 of the carousel's height, but at least kGlyphPixels; the arrow's
        // square of that height is its tap target
        const float glyph = H > 0 ? std::min(std::max(0.3f, kGlyphPixels * px / H), 1.0f) : 0.3f;
        if (kplIGui3dMesh* mesh = arrow->mesh()) mesh->set_scale({glyph, glyph, 0});
        arrow->set_size({H, H, D});
    }
    if (prev) prev->transform()->set_localPosition({0, 0, z});
    if (next) next->transform()->set_localPosition({W - H, 0, z});
    // a holder may have given the carousel another face since the arrows were drawn
    for (kplIGui3dButtonProController* arrow : {m_prevButton.get(), m_nextButton.get()})
        if (arrow) arrow->Draw();
    // the marks stay on the widget's own layer, whatever layer they were made on
    for (const auto& t : m_tabs)
        if (kplIGui3dItem* i = ItemOf(t.get())) i->set_layer(m_baseItem->layer());
}

void kplGui3dPageCarousel::update_tabs_selection() {
    if (kplIGui3dButtonProController* t = tab(m_currentID)) t->set_selected(true);
    if (m_previousID != m_currentID)
        if (kplIGui3dButtonProController* t = tab(m_previousID)) t->set_selected(false);
}

float kplGui3dPageCarousel::origin_x() const {
    return m_baseItem && m_baseItem->transform() ? m_baseItem->transform()->position().x : 0;
}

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
    const float depth = camera->WorldToScreenPoint(origin).z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth}).x;
}

float kplGui3dPageCarousel::drag_fraction(float p) const {
    const float W = m_baseItem ? m_baseItem->size().x : 0;
    return W > 0 ? (p - origin_x()) / W : 0;
}

void kplGui3dPageCarousel::onDragStart(const SD& data) {
    const float p = pointer_x(data);
    m_startPosition = drag_fraction(p);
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
            const float theta = m_visibleQuaternions[R].eulerAngles().y * 0.017453292f;
            const Vector3 u = Vector3{std::cos(theta), 0, std::sin(theta)}.normalized();
            const float k = Vector3::Dot(size, u);
            m_visiblePositions[S] = X + k;
            m_visibleQuaternions[S] = EdgeYaw((W - k) / W);
        }
        if (d >= 0.5f) m_baseItem->InvalidateGesture();
    } else if (d < 0) {
        if (c == 0) {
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
            m_visibleQuaternions[R] = EdgeYaw((W - (m_visiblePositions[R] - X)) / W);
            m_visiblePositions[S] = X;
            m_visibleQuaternions[S] = EdgeYaw(W * m_visibleDeltas[R] / W);
        }
        if (d <= -0.5f) m_baseItem->InvalidateGesture();
    } else {
        m_visibleIndices[S] = -1;
    }
    raise(EPhase::Step);
}

void kplGui3dPageCarousel::onDragEnd(const SD& data) {
    m_dragging = false;
    if (!m_baseItem) return;
    const float W = m_baseItem->size().x, X = origin_x();
    if (!(W > 0)) return;
    const float d = m_startPosition - drag_fraction(pointer_x(data));
    const int c = m_currentID, n = tabsCount();
    const bool translate = m_mode == EMode::Translate;
    int t = c;
    if (d >= 0.5f) {
        if (c != n - 1) {
            std::swap(m_resourceID, m_shadowID);
            t = c + 1;
        }
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = translate ? X - W : X;
        m_baseItem->InvalidateGesture();
    } else if (d > 0) {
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
    set_currentID(t);
    const float X = origin_x();
    const auto R = static_cast<std::size_t>(m_resourceID), S = static_cast<std::size_t>(m_shadowID);
    m_visibleIndices[R] = m_currentID;
    m_visiblePositions[R] = X;
    m_visibleDeltas[R] = 0;
    m_visibleDeltas[S] = 1;
    if (m_mode == EMode::Rotate) {
        m_visibleQuaternions[R] = Quaternion::identity();
        m_visibleQuaternions[S] = Yaw(90);
    }
    raise(EPhase::End);
}

void kplGui3dPageCarousel::onGesture(kplGestureCallbacks* sender, kplGestureCallbacks::EGesture gesture) {
    using G = kplGestureCallbacks::EGesture;
    if (!sender || !m_baseItem || sender->duration() > 0.1f) return;
    if (gesture != G::Left && gesture != G::Right) return;
    const float W = m_baseItem->size().x, X = origin_x();
    const int c = m_currentID, n = tabsCount();
    const bool translate = m_mode == EMode::Translate;
    auto R = static_cast<std::size_t>(m_resourceID), S = static_cast<std::size_t>(m_shadowID);
    m_visibleIndices[R] = c;
    m_visiblePositions[R] = X;
    m_visibleIndices[S] = m_previousID;
    int t = c;
    if (gesture == G::Left) {
        if (c >= n - 1) return;
        std::swap(m_resourceID, m_shadowID);
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = translate ? X - W : X;
        t = c + 1;
    } else {
        m_visiblePositions[S] = X - W;
        if (c <= 0) return;
        std::swap(m_resourceID, m_shadowID);
        m_visiblePositions[static_cast<std::size_t>(m_shadowID)] = X + W;
        t = c - 1;
    }
    finish(t);
}
