/*
 * Builds a list row from a base item, a label, a separator line and optional side buttons, and
 * lays it out again when its size or the screen changes. onAwake makes the item and connects its
 * callbacks; most later work goes through update_presentation, which picks a layout by visual
 * style, places the notice and then applies the hidden and disabled look. The bars, the arrow and
 * the timer icon are made on first use, so each layout records its measures in m_parts and part()
 * replays them on a new mesh. The options lie beyond the right edge, and Show and Hide slide the
 * whole row to uncover or cover them. onAwake has to run first, and onDestroy ends the making of
 * parts.
 */
#include "widgets/rows/kplGui3dTavRowProController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplAnimationClipPosition.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

// Local z of the row's parts; a smaller value lies further in front. The confirm-action bar can
// reach -0.009, and the assertion below keeps kFrontOfParts beyond that.
constexpr float kPartDepth = -0.007f;
// the confirm-action bar 0.002 and the timer icon 0.001 in front of the parts
static_assert(kplGui3dTavRowProController::kFrontOfParts < kPartDepth - 0.002f);
constexpr float kSlideSeconds = 0.05f;
constexpr float kDisabledTransparency = 0.5f;

// Accepts a null mesh or one without a scene object, so callers can pass the slot of a part that
// has not been made.
void SetActive(kplGui3dMesh* mesh, bool active) {
    if (engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr) o->set_active(active);
}
bool IsActive(const kplGui3dMesh* mesh) {
    const engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr;
    return o && o->active();
}
void SetLocal(kplGui3dMesh* mesh, const Vector3& p) {
    if (engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr) o->transform().set_localPosition(p);
}
// Where the feedback bar stands (where it is made when it is not yet).
Vector3 FeedbackPlace(const kplGui3dMesh* feedback) {
    // The fallback equals the place create_part gives a new mesh, and no layout moves the feedback
    // bar. The confirm-action bar therefore lands on the same spot whether or not the feedback bar
    // exists.
    const engine::SceneObject* o = feedback ? feedback->gameObject() : nullptr;
    return o ? o->transform().localPosition() : Vector3{0, 0, kPartDepth};
}

} // namespace

// Without a skin the background colour keeps its initial value. It is read once here, so the icon
// layout goes on using this colour.
kplGui3dTavRowProController::kplGui3dTavRowProController() {
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) m_backgroundColor = skin->itemBackgroundColor();
}

kplGui3dTavRowProController::~kplGui3dTavRowProController() = default;

// Returns a mesh on a new child object that shares the parent's layer. Passing false to SetParent
// keeps the child's local values, so it follows the row's scale. The object is still active here;
// part() switches it off.
std::unique_ptr<kplGui3dMesh> kplGui3dTavRowProController::create_part(engine::SceneObject& parent, const char* name) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(&parent.transform(), false);
    obj->transform().set_localPosition({0, 0, kPartDepth});
    obj->set_layer(parent.layer());
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(obj);
    return mesh;
}

// Leaves everything unmade when there is no scene object. The other methods therefore test
// m_baseItem or m_textItem before use, and part() stays closed.
void kplGui3dTavRowProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_object = obj;

    m_baseItem = std::make_unique<kplGui3dItem>();
    m_baseItem->Init(obj, kplGui3dPanelParts::Collider(*obj), this, 0);

    // The handlers capture a plain this. The item that holds them is owned by this controller, so
    // they do not outlive it through the item.
    m_baseItem->onScreenChangedCallback() += [this](float w, float h) { onScreenChanged(w, h); };
    m_baseItem->onLayerChangedCallback() +=
        [this](engine::SceneObject* o, int previous) { onLayerChanged(o, previous); };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem* i, Vector3 n, Vector3 p) { onSizeChanged(i, n, p); };
    m_baseItem->onTransparencyCallback() += [this](float t) { onTransparencyChanged(t); };

    kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks();
    callbacks->onClickedCallback() += [this](const SD& d) { onClicked(d); };
    // Long presses stay off until set_onLongDownCallback or set_enableLongDown turns them on.
    callbacks->set_enableLongDown(false);
    callbacks->onLongDownCallback() += [this](const SD& d) { onLongDown(d); };

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_texture(skin->tavBackgroundTexture());
    }

    m_baseItem->set_isGesturable(true);
    m_baseItem->onGestureCallback() +=
        [this](kplGestureCallbacks* s, kplGestureCallbacks::EGesture g) { onGesture(s, g); };

    const Vector3 size = m_baseItem->size();

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "test", kPartDepth);
    m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);
    m_textItem->set_overflow(false);
    m_textItem->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
    m_textItem->set_overflowScale({0.5f, 1, 0});
    // the overflow scale is the share of the row the label's text takes: the owners take
    // the label's margin and their controls off it
    m_textItem->set_overflowOfContainer(true);
    m_textItem->set_containerSize(size);
    m_textItem->Update();

    // the bars, the arrow and the timer icon are made when first shown (part)
    m_parts = PartsState{};
    // Lets part() make meshes from here until onDestroy. The state was just reset, so a part asked
    // for before the first layout stays where create_part put it.
    m_parts.open = true;

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, kPartDepth});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::white());

    m_linesColors.fill(skin ? skin->tavLineColor() : engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});
    // The arrow is placed at this depth and the timer icon 0.001 in front of it.
    m_zHeight = kPartDepth;
}

// Returns the mesh of a part, making it on the first request. Before onAwake and after onDestroy
// nothing new is made and the slot is returned as it stands, so callers must expect null.
kplGui3dMesh* kplGui3dTavRowProController::part(Part which) {
    std::unique_ptr<kplGui3dMesh>& slot = which == Part::Feedback  ? m_feedbackBar
                                          : which == Part::Confirm ? m_confirmActionBar
                                          : which == Part::Arrow   ? m_arrowSubMenu
                                                                   : m_timerIcon;
    if (slot || !m_parts.open || !m_baseItem) return slot.get();
    engine::SceneObject* obj = m_object.get();
    if (!obj) return nullptr;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const engine::Color white = engine::Color::white();
    // Indexed by the value of Part, so the order here has to match the enumeration.
    static const char* const names[] = {"_feedbackBar", "_confirmActionBar", "_arrowSubMenu", "_timerIcon"};
    slot = create_part(*obj, names[static_cast<int>(which)]);
    kplGui3dMesh& mesh = *slot;
    switch (which) {
    case Part::Feedback: mesh.set_color(skin ? skin->tavFeedbackColor() : white); break;
    case Part::Confirm: mesh.set_color(skin ? skin->tavConfirmActionColor() : white); break;
    case Part::Arrow:
        mesh.set_color(skin ? skin->textColor() : white);
        if (skin)
            if (const std::shared_ptr<kplGui3dAtlas> icons = skin->icons()) {
                mesh.set_texture(icons->texture());
                // The atlas cell packs two pairs: x and y are the texture size, z and w the
                // offset.
                const engine::Vector4 cell = icons->Get("arrow_right");
                mesh.set_textureSize({cell.x, cell.y});
                mesh.set_textureOffset({cell.z, cell.w});
            }
        break;
    case Part::Timer: {
        engine::Color timerColor = skin ? skin->tavDefaultIconColor() : white;
        timerColor.a = 0.5f;
        mesh.set_color(timerColor);
        if (skin) mesh.set_texture(skin->tavTimerTexture());
        break;
    }
    }
    // A first size only; place_part sets the real one once a layout has been recorded.
    mesh.set_size(m_baseItem->size());
    // A new part starts switched off, because a getter such as arrowSubMenu() can make one without
    // meaning to show it. The visibility setters switch it on afterwards.
    SetActive(&mesh, false);
    mesh.Update();

    // where and how the last layout and look changes left the parts
    place_part(which);
    // The confirm-action bar has its own record because apply_hidden_and_disabled leaves it out.
    // After a row is disabled, a feedback bar made later starts at transparency 0.5, while a new
    // confirm-action bar takes the last value given to onTransparencyChanged, if there was one.
    if (which == Part::Confirm) {
        if (m_parts.confirmLookSet) mesh.set_transparency(m_parts.confirmTransparency);
    } else if (m_parts.lookSet) {
        mesh.set_isTrasparent(m_parts.hidden);
        mesh.set_transparency(m_parts.transparency);
    }
    return &mesh;
}

// The four getters are const but can make the part they return, hence the cast. Code that just
// wants to know whether a part is showing should use the visibility queries, which read the slot
// and make nothing.
kplGui3dMesh* kplGui3dTavRowProController::feedbackBar() const {
    return const_cast<kplGui3dTavRowProController*>(this)->part(Part::Feedback);
}
kplGui3dMesh* kplGui3dTavRowProController::confirmActionBar() const {
    return const_cast<kplGui3dTavRowProController*>(this)->part(Part::Confirm);
}
kplGui3dMesh* kplGui3dTavRowProController::arrowSubMenu() const {
    return const_cast<kplGui3dTavRowProController*>(this)->part(Part::Arrow);
}
kplGui3dMesh* kplGui3dTavRowProController::timerIcon() const {
    return const_cast<kplGui3dTavRowProController*>(this)->part(Part::Timer);
}

// Closes part() first so that nothing called during the teardown can make a new mesh. The slide's
// end callback and the option connections capture this, so they are cut before the meshes are
// terminated; the base item, parent of the others, goes last.
void kplGui3dTavRowProController::onDestroy() {
    m_parts.open = false;
    if (kplAnimationClipBehaviour* slide = m_slide.get()) slide->kplAnimationClip()->onEndCallback().Clear();
    m_slide = nullptr;
    for (auto& o : m_options) o->clicked.Reset();
    if (m_lines) m_lines->Term();
    if (m_timerIcon) m_timerIcon->Term();
    if (m_arrowSubMenu) m_arrowSubMenu->Term();
    if (m_feedbackBar) m_feedbackBar->Term();
    if (m_confirmActionBar) m_confirmActionBar->Term();
    if (m_noticeItem) m_noticeItem->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavRowProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavRowProController::text() const { return m_textItem.get(); }

std::string kplGui3dTavRowProController::label() const { return m_textItem ? m_textItem->text() : std::string(); }
void kplGui3dTavRowProController::set_label(const std::string& text) {
    if (m_textItem) m_textItem->set_text(text);
}

// Skips entries whose widget reference gives null, so the result can be shorter than m_options.
// Layout and sliding count this list, which leaves no gap for a missing widget.
std::vector<kplIGui3dTavImageProController*> kplGui3dTavRowProController::options() const {
    std::vector<kplIGui3dTavImageProController*> out;
    for (const auto& o : m_options)
        if (kplIGui3dTavImageProController* w = o->widget.get()) out.push_back(w);
    return out;
}

// ---- bars, arrow, timer icon

bool kplGui3dTavRowProController::isFeedbackBarVisible() const { return IsActive(m_feedbackBar.get()); }
// Hiding goes to the slot directly, so a bar that was never shown is not made just to be switched
// off. The confirm-action bar, the arrow and the timer icon follow the same pattern.
void kplGui3dTavRowProController::set_isFeedbackBarVisible(bool visible) {
    SetActive(visible ? part(Part::Feedback) : m_feedbackBar.get(), visible);
}
bool kplGui3dTavRowProController::isConfirmActionBarVisible() const { return IsActive(m_confirmActionBar.get()); }
void kplGui3dTavRowProController::set_isConfirmActionBarVisible(bool visible) {
    SetActive(visible ? part(Part::Confirm) : m_confirmActionBar.get(), visible);
}

bool kplGui3dTavRowProController::isArrowSubMenuVisible() const { return IsActive(m_arrowSubMenu.get()); }
// Ignored outside row style, for showing and hiding alike; the other two layouts switch the arrow
// off themselves.
void kplGui3dTavRowProController::set_isArrowSubMenuVisible(bool visible) {
    if (m_baseItem && m_baseItem->eVisualStyle() == EStyle::RowStyle)
        SetActive(visible ? part(Part::Arrow) : m_arrowSubMenu.get(), visible);
}

// Being required has no field of its own: it is read from the feedback bar's visibility, so
// set_isFeedbackBarVisible changes this answer too.
bool kplGui3dTavRowProController::isRequiredField() const { return isFeedbackBarVisible(); }
void kplGui3dTavRowProController::set_isRequiredField(bool required) {
    // a bar never made shows nothing and has the skin's colour when it is made
    if (required) part(Part::Feedback);
    // Also catches a request made before onAwake, when part() returns null.
    if (!m_feedbackBar) return;
    if (required) {
        m_feedbackBar->set_color({1, 0, 0, 1});
    } else if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        m_feedbackBar->set_color(skin->tavFeedbackColor());
    }
    SetActive(m_feedbackBar.get(), required);
}

// Asks about the whole hierarchy, unlike the bar and arrow queries, so it is false while the row
// or a parent is inactive even if the icon itself is switched on.
bool kplGui3dTavRowProController::isTimed() const {
    const engine::SceneObject* o = m_timerIcon ? m_timerIcon->gameObject() : nullptr;
    return o && o->activeInHierarchy();
}
void kplGui3dTavRowProController::set_isTimed(bool timed) {
    SetActive(timed ? part(Part::Timer) : m_timerIcon.get(), timed);
}

// Four tenths of the standard row height: a height of 0.1 gives 0.04. place_notice and the other
// two layouts compute the same share themselves, so a change here has to be carried over to them.
float kplGui3dTavRowProController::label_margin() const { return 0.4f * vnUtility::CalculateHeightRow(0); }

// Reads the offset from m_parts, so laid_out must have run for the current layout first.
void kplGui3dTavRowProController::place_margin_parts(float Hr) {
    // the arrow and the clock in the label's margin, squares as wide as its offset
    place_arrow(m_parts.O, Hr);
    place_timer(m_parts.O, Hr);
}

bool kplGui3dTavRowProController::disableLines() const { return m_lines && m_lines->isEmpty(); }
void kplGui3dTavRowProController::set_disableLines(bool v) {
    if (m_lines) m_lines->set_isEmpty(v);
}

bool kplGui3dTavRowProController::enableLongDown() const {
    return m_baseItem && m_baseItem->selectionCallbacks()->enableLongDown();
}
void kplGui3dTavRowProController::set_enableLongDown(bool v) {
    if (m_baseItem) m_baseItem->selectionCallbacks()->set_enableLongDown(v);
}

// Storing a callback also turns long-press detection on, even when the callback is empty;
// set_enableLongDown(false) turns it off again.
void kplGui3dTavRowProController::set_onLongDownCallback(const kplGui3dTavRowProEvent& callback) {
    m_onLongDownCallback = callback;
    set_enableLongDown(true);
}

void kplGui3dTavRowProController::set_titleFitsHeight(bool fits) {
    if (m_textItem) m_textItem->set_fitHeight(fits);
}

Vector3 kplGui3dTavRowProController::overflowScale() const {
    return m_textItem ? m_textItem->overflowScale() : Vector3{};
}
// Sets the label's share of the width and, with it, the clickable share that onClicked tests. A
// scale.x of 0.7 makes the left 70 percent of a row clickable; a value of 0 or less, or above 1,
// puts the percentage out of range and row-style clicks are then dropped.
void kplGui3dTavRowProController::set_overflowScale(const Vector3& scale) {
    if (!m_textItem) return;
    m_textItem->set_overflowScale(scale);
    m_textItem->Update();
    m_percentualAreaRegion = scale.x * 100;
}

// ---- options

void kplGui3dTavRowProController::SetOptions(const std::vector<IconModel>& icons) {
    // Adds to the options already present rather than replacing them. An icon whose widget cannot
    // be made is logged and skipped, and the rest are still added.
    if (!m_baseItem) return;
    const float H = vnUtility::CalculateHeightRow(0);
    for (const IconModel& icon : icons) {
        kplControllerRef<kplIGui3dTavImageProController> ref;
        try {
            ref = vnFactory::CreateImageRef();
        } catch (const kpl::kplException& e) {
            kpl::Console::WriteLine("kplGui3dTavRowProController::SetOptions: " + e.ToString());
            continue;
        }
        kplIGui3dTavImageProController* option = ref.get();
        kplIGui3dItem* optionItem = option ? option->item() : nullptr;
        if (!optionItem) {
            kpl::Console::WriteLine("kplGui3dTavRowProController::SetOptions: the image creator made no widget");
            continue;
        }
        // The edit mode travels as the widget's ID; onOptionClicked casts it back.
        option->set_ID(static_cast<int>(icon.editMode()));

        const Vector3 size = m_baseItem->size();
        optionItem->transform()->SetParent(m_baseItem->transform(), false);
        optionItem->set_size({H, size.y, 0});
        // Places the option after those already there, just past the right edge. With a width of
        // 1, H at 0.1 and two options present, the new one starts at 1.2.
        optionItem->transform()->set_localPosition({size.x + H * static_cast<float>(m_options.size()), 0, -0.001f});
        optionItem->set_layer(m_baseItem->layer());
        optionItem->set_transparency(m_baseItem->transparency());

        option->set_imageColor(icon.IconTextureColor());
        option->set_image(icon.Icon());
        option->set_imageTextureSize(icon.IconTextureSize());
        option->set_imageTextureOffset(icon.IconTextureOffset());
        option->set_imageScale({0.8f, 0.8f, 0});
        option->set_letterBox(true);

        if (kplIGui3dMesh* mesh = optionItem->mesh()) {
            mesh->set_color(icon.IconSelectedTextureColor());
            mesh->set_texture(nullptr);
            mesh->Update();
        }
        if (kplIGui3dButtonProController* image = option->imageItem())
            if (kplIGui3dItem* imageFrame = image->item())
                if (kplIGui3dMesh* mesh = imageFrame->mesh()) mesh->Update();
        if (kplIGui3dMeshText* text = option->text()) {
            text->set_text("");
            text->Update();
        }

        // Keeps the widget together with its click connection, so that onDestroy can cut the
        // connection, whose handler captures this.
        auto entry = std::make_unique<Option>();
        entry->widget = ref;
        entry->clicked = option->onClickedCallback().Connect(
            [this](kplIGui3dTavImageProController* image, int id) { onOptionClicked(image, id); });
        m_options.push_back(std::move(entry));
    }
    // Runs once after the loop, so all options get the size, place and active state of the current
    // style together.
    update_presentation();
}

void kplGui3dTavRowProController::onOptionClicked(kplIGui3dTavImageProController*, int id) {
    // Without a listener the click does nothing and the options stay open.
    if (m_onOptionElementClicked.Empty()) return;
    // The listener hears of the choice before the row starts to close, and the hide event comes
    // last. On a gesture the order differs: there the hide event precedes Hide.
    m_onOptionElementClicked(this, static_cast<EEditMode>(id));
    Hide();
    m_onHideOptions(this);
}

// Slides the row left by one standard height per option: from x = 0 with three options and H at
// 0.1 it ends at -0.3. A second call while the options are open does nothing, so the shift is not
// added twice.
void kplGui3dTavRowProController::Show() {
    if (!m_isHide || !m_baseItem) return;
    m_isHide = false;
    const float H = vnUtility::CalculateHeightRow(0);
    const float x = m_baseItem->transform()->localPosition().x;
    slide_to(x - H * static_cast<float>(options().size()));
}

// Returns to local x 0, which is taken as the row's resting place, rather than adding back the
// distance Show moved.
void kplGui3dTavRowProController::Hide() {
    if (m_isHide || !m_baseItem) return;
    m_isHide = true;
    slide_to(0);
}

// Animates the row to a local x, leaving local y and z alone. The clip works in world positions,
// so the end point is converted through the parent; without a parent local and world are the same.
// Both ends are fixed when the slide starts.
void kplGui3dTavRowProController::slide_to(float x) {
    engine::Transform* t = m_baseItem->transform();
    const Vector3 local = t->localPosition();
    const Vector3 endLocal{x, local.y, local.z};
    const Vector3 from = t->position();
    const Vector3 to = t->parent() ? t->parent()->TransformPoint(endLocal) : endLocal;

    // Tells update_presentation to leave a moving row alone instead of calling Hide in the middle
    // of a slide.
    m_isOnAnimation = true;
    auto* clip = m_baseItem->gameObject()->AddComponent<kplAnimationClipPosition>();
    // Remembered before the clip starts, because its end callback compares itself with m_slide to
    // tell whether it is still the latest.
    m_slide = clip;
    kplIAnimationClip* c = clip->kplAnimationClip();
    c->set_userData(static_cast<kplIGui3dItem*>(m_baseItem.get()));
    c->set_duration(kSlideSeconds);
    c->set_easeType(kplAnimatorEase::EType::OutLinear);
    c->set_start(from);
    c->set_end(to);
    c->onEndCallback() += [this, clip](kplIAnimationClip*, float) {
        // an older slide that ends under a newer one leaves the flag to the newer
        if (m_slide.get() == clip || !m_slide) m_isOnAnimation = false;
    };
    c->Start(0);
}

// ---- input

void kplGui3dTavRowProController::onClicked(const SD& data) {
    if (!m_baseItem) return;
    // In the other styles the whole item is one button, with no test of the hit point.
    if (m_baseItem->eVisualStyle() != EStyle::RowStyle) {
        m_onClickedCallback(this);
        return;
    }
    // While the options are open, a click on the row itself is ignored.
    if (!m_isHide || m_onClickedCallback.Empty()) return;
    if (!(m_percentualAreaRegion > 0 && m_percentualAreaRegion <= 100)) return;
    if (!data || !data->selectionManager) return;
    // Turned into the row's local space so that it can be compared with the row's size even when
    // the row is moved or scaled.
    const Vector3 local = m_baseItem->transform()->InverseTransformPoint(data->selectionManager->kplHitInfo().point);
    // With 50 percent and a width of 2 the limit is 1: a hit at 0.99 counts and one at exactly 1
    // does not, which leaves the right part to other controls.
    const float limit = m_percentualAreaRegion / 100.0f * m_baseItem->size().x;
    if (local.x >= 0 && local.x < limit) m_onClickedCallback(this);
}

void kplGui3dTavRowProController::onLongDown(const SD&) { m_onLongDownCallback(this); }

void kplGui3dTavRowProController::onGesture(kplGestureCallbacks*, kplGestureCallbacks::EGesture gesture) {
    if (m_ignoreOptions || !m_baseItem || m_baseItem->eVisualStyle() != EStyle::RowStyle || options().empty()) return;
    using G = kplGestureCallbacks::EGesture;
    // A right swipe closes open options and a left swipe opens closed ones; a swipe that would
    // change nothing raises no event. The event is raised before the slide, so listeners still
    // find the row in its old state.
    if (gesture == G::Right && !m_isHide) {
        m_onHideOptions(this);
        Hide();
    } else if (gesture == G::Left && m_isHide) {
        m_onShowOptions(this);
        Show();
    }
}

// ---- item handlers

void kplGui3dTavRowProController::onScreenChanged(float, float) { update_presentation(); }
// The arguments are not needed, since the layout reads the item's current size itself.
void kplGui3dTavRowProController::onSizeChanged(kplIGui3dItem*, Vector3, Vector3) { update_presentation(); }

// Moves the existing children one by one. Parts not made yet need no record, because create_part
// copies the row's layer when they are made.
void kplGui3dTavRowProController::onLayerChanged(engine::SceneObject* obj, int) {
    if (!obj) return;
    const int layer = obj->layer();
    for (kplIGui3dTavImageProController* o : options()) kplGui3dPanelParts::MoveToLayer(o->item(), layer);
    for (kplGui3dMesh* part : {m_feedbackBar.get(), m_confirmActionBar.get()})
        if (part) kplGui3dPanelParts::MoveToLayer(part->gameObject(), layer);
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
    if (m_noticeItem) kplGui3dPanelParts::MoveToLayer(m_noticeItem->gameObject(), layer);
    if (m_arrowSubMenu) kplGui3dPanelParts::MoveToLayer(m_arrowSubMenu->gameObject(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
    if (m_timerIcon) kplGui3dPanelParts::MoveToLayer(m_timerIcon->gameObject(), layer);
}

void kplGui3dTavRowProController::onTransparencyChanged(float t) {
    const float rowTransparency = m_baseItem ? m_baseItem->transparency() : t;
    for (kplIGui3dTavImageProController* o : options())
        if (kplIGui3dItem* i = o->item()) i->set_transparency(rowTransparency);
    // Recorded for parts that do not exist yet, so that one made later matches those updated
    // below. The next apply_hidden_and_disabled overwrites the shared record but not the
    // confirm-action bar's.
    m_parts.lookSet = m_parts.confirmLookSet = true;
    m_parts.transparency = m_parts.confirmTransparency = t;
    if (m_feedbackBar) m_feedbackBar->set_transparency(t);
    if (m_confirmActionBar) m_confirmActionBar->set_transparency(t);
    if (m_textItem) m_textItem->set_transparency(t);
    if (m_noticeItem) m_noticeItem->set_transparency(t);
    if (m_arrowSubMenu) m_arrowSubMenu->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
    if (m_timerIcon) m_timerIcon->set_transparency(t);
}

// ---- layout

void kplGui3dTavRowProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    // Open options are slid shut before a new layout, since the distance they were opened by
    // depends on measures that may have changed. A row already sliding is left to finish.
    if (!m_isHide && !m_isOnAnimation) Hide();

    const Vector3 size = m_baseItem->size();
    const float W = size.x, Hr = size.y;
    const float H = vnUtility::CalculateHeightRow(0);
    switch (m_baseItem->eVisualStyle()) {
    case EStyle::RowStyle: layout_row(W, Hr, H); break;
    case EStyle::IconStyle: layout_icon(W, Hr, H); break;
    case EStyle::SummaryStyle: layout_summary(W, Hr, H); break;
    default: break;
    }
    // Comes after the layout, because the notice measures the label's text and offset, and before
    // the look is applied, because it may make the notice item that has to receive that look.
    place_notice(m_baseItem->eVisualStyle(), W, Hr, H);
    apply_hidden_and_disabled();
}

// Shows the notice in row and icon styles and hides it in the others or when it is empty. The text
// item is made on first need and kept for later. The work has two halves: choosing the area the
// text may fill, then choosing a font size that fits it.
void kplGui3dTavRowProController::place_notice(EStyle style, float W, float Hr, float H) {
    const bool row = style == EStyle::RowStyle, icon = style == EStyle::IconStyle;
    if (m_notice.empty() || !(row || icon)) {
        if (m_noticeItem)
            if (engine::SceneObject* o = m_noticeItem->gameObject()) o->set_active(false);
        return;
    }
    if (!m_noticeItem) {
        engine::SceneObject* obj = m_baseItem->gameObject();
        if (!obj) return;
        m_noticeItem = kplGui3dPanelParts::CreateLabel(*obj, "", kPartDepth);
        if (engine::SceneObject* o = m_noticeItem->gameObject()) o->set_name("_notice");
        m_noticeItem->set_overflow(false);
        m_noticeItem->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
    }
    kplGui3dMeshText& text = *m_noticeItem;
    if (engine::SceneObject* o = text.gameObject()) o->set_active(true);
    text.set_containerSize({W, Hr, m_baseItem->size().z});
    const float margin = 0.4f * H, inset = std::min(0.05f * H, 0.05f * W);
    if (row) {
        // the value's place: right-aligned a label's margin in from the right edge, over the
        // right half or, beside a shorter label, all that the label leaves a margin clear of
        text.set_anchor(engine::TextAnchor::MiddleRight);
        text.set_alignment(engine::TextAlignment::Right);
        text.set_offset({-margin, 0, 0});
        const engine::Transform* lt = m_textItem->transform();
        // The text bounds are in world units and the row's widths are local, so the label's width
        // is divided by its scale; a scale of zero is replaced by 1 to avoid dividing by it.
        const float labelScale = lt && std::fabs(lt->lossyScale().x) > 0 ? std::fabs(lt->lossyScale().x) : 1.0f;
        const float label = m_textItem->text().empty() ? 0 : m_textItem->textBounds().size().x / labelScale;
        // With W = 1, a margin and label offset of 0.04 and a label 0.3 wide, the notice gets
        // max(0.46, 0.58) = 0.58. For a label 0.7 wide the second term falls to 0.18, so the
        // notice keeps 0.46, its right half less the margin.
        const float room = std::max(0.5f * W - margin, W - m_textItem->offset().x - label - 2 * margin);
        // Turns the room into a share of the width left of the margin: 0.58 of 0.96 is about 0.6.
        // The fallback of 1 covers a row too narrow to divide by.
        text.set_overflowScale({W > margin && room > 0 ? room / (W - margin) : 1, 1, 0});
    } else {
        // icon style: the label (the name) above the notice, both centred in the box
        text.set_anchor(engine::TextAnchor::MiddleCenter);
        text.set_alignment(engine::TextAlignment::Center);
        text.set_offset({0, 0, 0});
        // Leaves the inset free on both sides: W and H of 0.1 give an inset of 0.005 and a share
        // of 0.9.
        text.set_overflowScale({W > 0 ? (W - 2 * inset) / W : 1, 1, 0});
    }
    // As large as a row's label (a value's size in row style), smaller where the lines would
    // not fit the height, but not below the app's small font size; in icon style, where even
    // then they do not fit, the notice alone. A box too small even for that: the notice
    // shrinks to fit rather than run over its neighbours. (The drawn text's box and the app's
    // font sizes are in world units; the row may be scaled, as on a zoomed plan.)
    const engine::Transform* t = text.transform();
    const float scale = t && std::fabs(t->lossyScale().y) > 0 ? std::fabs(t->lossyScale().y) : 1.0f;
    // The smallest font size is divided by the scale because set_fontSize takes a local size,
    // while the room below is multiplied by it because it is compared with world bounds.
    const float smallest = kplGui3dPanelParts::FontSize({H, H}, kplIGui3dAppUtility::EFontSize::small, 1) / scale;
    const float room = (Hr - 2 * inset) * scale;
    const float largest = std::max((row ? 0.25f : 0.3f) * H, smallest);
    // Reduces the font in at most three steps, as wrapping changes with the size and the height
    // does not shrink in proportion. A text 0.10 high in a room of 0.08 goes from size 0.03 to
    // 0.03 * 0.8 * 0.98, about 0.0235. It stops once the text fits or reaches the floor, and a
    // height of zero ends it before the division.
    const auto shrink = [&](float floor) {
        for (int step = 0; step < 3; ++step) {
            const float height = text.textBounds().size().y;
            if (height <= room || height <= 0 || text.fontSize() <= floor) return;
            text.set_fontSize(std::max(floor, text.fontSize() * room / height * 0.98f));
            text.Update();
        }
    };
    const std::string name = m_textItem->text();
    std::vector<std::string> texts{m_notice};
    // In icon style the label itself is switched off, so this text item has to carry the name as
    // well; the version with the name is tried first.
    if (icon && !name.empty()) texts.insert(texts.begin(), name + "\n" + m_notice);
    // Each candidate starts again at the largest size, so the shrinking done for the longer text
    // does not carry over to the notice alone.
    for (const std::string& shown : texts) {
        text.set_text(shown);
        text.set_fontSize(largest);
        text.Update();
        shrink(smallest);
        if (text.textBounds().size().y <= room) return;
    }
    // Reached when no candidate fitted. The item now holds the last one, the notice alone, and the
    // floor of zero lets it go below the smallest font size.
    shrink(0);
}

void kplGui3dTavRowProController::place_arrow(float O, float Hr) {
    if (!m_arrowSubMenu) return;
    m_arrowSubMenu->set_size({O, O, 0});
    // the chevron drawn at half its square
    m_arrowSubMenu->set_scale({0.5f, 0.5f, 0});
    const Vector3 arrow = m_arrowSubMenu->size();
    // Local y runs down from the row's top at 0 to -Hr, and this centres the arrow: with Hr = 0.1
    // and a height of 0.04 it sits at -0.03 and reaches to -0.07.
    SetLocal(m_arrowSubMenu.get(), {(O - arrow.x) * 0.25f, arrow.y * 0.5f - Hr * 0.5f, m_zHeight});
    m_arrowSubMenu->Update();
}

// The clock in the bottom-left corner, a square of the margin drawn at 0.6.
void kplGui3dTavRowProController::place_timer(float side, float Hr) {
    if (!m_timerIcon) return;
    m_timerIcon->set_size({side, side, 0});
    m_timerIcon->set_scale({0.6f, 0.6f, 0});
    // Puts the icon's lower edge on the row's lower edge: with Hr = 0.1 and a height of 0.04 its
    // top is at -0.06.
    SetLocal(m_timerIcon.get(), {0, -(Hr - m_timerIcon->size().y), m_zHeight - 0.001f});
    m_timerIcon->Update();
}

void kplGui3dTavRowProController::place_icon_timer(float W, float Hr) {
    if (!m_timerIcon) return;
    // The side follows the longer edge of the box: for 0.2 by 0.1 it is set to 0.05. The icon is
    // then centred across the width and set against the bottom.
    const float V = std::max(W, Hr);
    m_timerIcon->set_size({V * 0.25f, V * 0.25f, 0});
    m_timerIcon->set_scale({0.6f, 0.6f, 0});
    const Vector3 icon = m_timerIcon->size();
    SetLocal(m_timerIcon.get(), {(W - icon.x) * 0.5f, -(Hr - icon.y), m_zHeight - 0.001f});
    m_timerIcon->Update();
}

// The feedback bar along the left edge, the confirm-action bar just right of it (row and
// summary styles).
void kplGui3dTavRowProController::place_bar(Part which, float width, float Hr) {
    kplGui3dMesh* bar = which == Part::Feedback ? m_feedbackBar.get() : m_confirmActionBar.get();
    if (!bar) return;
    bar->set_texture(nullptr);
    bar->set_size({width, Hr, 0});
    if (which == Part::Confirm) {
        // Taken from FeedbackPlace, so the offset works even when there is no feedback bar. In row
        // style both bars are 0.005 wide, so this one starts at x = 0.005 and they stand side by
        // side.
        const Vector3 feedback = FeedbackPlace(m_feedbackBar.get());
        SetLocal(bar, {feedback.x + bar->size().x, feedback.y, feedback.z});
    }
    bar->Update();
}

// Both bars over the whole icon, the confirm-action bar behind the feedback bar.
void kplGui3dTavRowProController::place_icon_bar(Part which, float W, float Hr) {
    kplGui3dMesh* bar = which == Part::Feedback ? m_feedbackBar.get() : m_confirmActionBar.get();
    if (!bar) return;
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) bar->set_texture(skin->tavCircleEmptyBackground());
    bar->set_size({W, Hr, 0});
    if (which == Part::Confirm) {
        const Vector3 feedback = FeedbackPlace(m_feedbackBar.get());
        // Both bars cover the same area here, so the 0.002 keeps them out of one plane.
        SetLocal(bar, {feedback.x, feedback.y, feedback.z - 0.002f});
    }
    // The plain scale of 1 also undoes a letter-box scale left by an earlier layout.
    bar->set_scale(m_letterBoxFeedbackBar ? vnUtility::CalculateScale(bar->size(), 0.75f) : Vector3{1, 1, 1});
    bar->Update();
}

// Replays the last recorded layout for a single part that was just made. It repeats the choices of
// the layout functions, such as bar widths of 0.005 and 0.01, so a change there has to be made
// here too, or a part made late would differ from one made early.
void kplGui3dTavRowProController::place_part(Part which) {
    const float W = m_parts.W, Hr = m_parts.Hr, O = m_parts.O;
    const bool bar = which == Part::Feedback || which == Part::Confirm;
    switch (m_parts.style) {
    case static_cast<int>(EStyle::RowStyle):
    case static_cast<int>(EStyle::SummaryStyle):
        if (bar) place_bar(which, m_parts.style == static_cast<int>(EStyle::RowStyle) ? 0.005f : 0.01f, Hr);
        break;
    case static_cast<int>(EStyle::IconStyle):
        if (bar) place_icon_bar(which, W, Hr);
        break;
    default: return; // never laid out: where onAwake would have left it
    }
    // Row style places the arrow and the timer icon together; whichever is missing is skipped by
    // its own null test.
    if (m_parts.style == static_cast<int>(EStyle::RowStyle)) {
        if (which == Part::Arrow || which == Part::Timer) place_margin_parts(Hr);
        return;
    }
    if (which == Part::Arrow) place_arrow(O, Hr);
    if (which == Part::Timer) {
        if (m_parts.style == static_cast<int>(EStyle::IconStyle))
            place_icon_timer(W, Hr);
        else
            place_timer(O, Hr);
    }
}

// Records what place_part needs later. Call it after the label's offset is set, because O is read
// from the label, and before placing the arrow or the timer icon, whose squares are O wide.
void kplGui3dTavRowProController::laid_out(EStyle style, float W, float Hr) {
    m_parts.style = static_cast<int>(style);
    m_parts.W = W;
    m_parts.Hr = Hr;
    m_parts.O = m_textItem->offset().x;
}

void kplGui3dTavRowProController::place_separator(float W, float Hr) {
    // The line runs along the bottom edge. The chart draws the point (W, -Hr) at (-Hr, -W), and
    // the quarter turn set in onAwake brings it to (W, -Hr).
    m_linesPoints[0] = {0, -Hr, 0};
    m_linesPoints[1] = {W, -Hr, 0};
    // Hands over newly made vectors, so later changes to the two arrays reach the chart only
    // through another call.
    m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                          std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
    m_lines->Update();
}

void kplGui3dTavRowProController::layout_row(float W, float Hr, float H) {
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float depth = m_baseItem->size().z;
    m_textItem->set_containerSize({W, Hr, depth});
    if (!m_customFont) m_textItem->set_fontSize(0.3f * H);
    // An owner that sets m_ignoreTextOffset keeps its own label offset, and the arrow and timer
    // squares then follow that offset through laid_out. The other two layouts set the offset
    // regardless.
    if (!m_ignoreTextOffset) m_textItem->set_offset({label_margin(), 0, 0});
    m_textItem->set_fontStyle(m_boldText ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    m_textItem->Update();

    laid_out(EStyle::RowStyle, W, Hr);
    place_bar(Part::Feedback, 0.005f, Hr);
    place_bar(Part::Confirm, 0.005f, Hr);
    place_margin_parts(Hr);
    place_separator(W, Hr);

    int i = 0;
    for (kplIGui3dTavImageProController* option : options()) {
        kplIGui3dItem* optionItem = option->item();
        optionItem->set_size({H, Hr, 0});
        // Side by side from the right edge, so the options stay out of the row's width until Show
        // moves the row.
        optionItem->transform()->set_localPosition({W + H * static_cast<float>(i++), 0, -0.001f});
        // a row laid out in another style before deactivated its options
        optionItem->set_isActive(true);
        option->set_imageScale(vnUtility::CalculateScale(optionItem->size(), 0.75f));
        option->Update();
    }

    // Another style may have left a different texture on the background, so it is set again here.
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) mesh->set_texture(skin->tavBackgroundTexture());
        mesh->Update();
    }
}

void kplGui3dTavRowProController::layout_icon(float W, float Hr, float H) {
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_textItem->set_containerSize({W, Hr, m_baseItem->size().z});
    if (!m_customFont) m_textItem->set_fontSize(0.3f * H);
    // The label is switched off further down, yet its offset still matters: laid_out takes O from
    // it, and O is the side of the arrow's square.
    m_textItem->set_offset({0.4f * H, 0, 0});
    m_textItem->Update();

    laid_out(EStyle::IconStyle, W, Hr);
    place_icon_bar(Part::Feedback, W, Hr);
    place_icon_bar(Part::Confirm, W, Hr);
    place_arrow(m_parts.O, Hr);
    // Placed although it is switched off below, so that set_isTimed can show it later in the right
    // spot. The next layout in this style switches it off again.
    place_icon_timer(W, Hr);

    place_separator(W, Hr);

    int i = 0;
    for (kplIGui3dTavImageProController* option : options()) {
        kplIGui3dItem* optionItem = option->item();
        optionItem->set_size({H, Hr, 0});
        optionItem->transform()->set_localPosition({W + H * static_cast<float>(i++), 0, -0.001f});
        optionItem->set_isActive(false);
    }

    if (engine::SceneObject* o = m_textItem->gameObject()) o->set_active(false);
    SetActive(m_arrowSubMenu.get(), false);
    SetActive(m_timerIcon.get(), false);
    if (engine::SceneObject* o = m_lines->gameObject()) o->set_active(false);

    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        // The flags are tried in order of strength: the timer background wins over having no
        // background, and the plain item background is used when neither is set.
        if (m_withTimerBackground) {
            if (skin) mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_isEmpty(false);
            if (skin) mesh->set_color(skin->tavBackgroundColorB());
        } else if (m_withoutBackground) {
            mesh->set_texture(nullptr);
            mesh->set_isEmpty(true);
            mesh->set_color(m_backgroundColor);
        } else {
            mesh->set_isEmpty(false);
            m_baseItem->gameObject()->set_active(true);
            if (skin) mesh->set_texture(skin->itemBackgroundTexture());
            mesh->set_textureSize({1, 1});
            mesh->set_color(m_backgroundColor);
        }
        mesh->Update();
    }
}

void kplGui3dTavRowProController::layout_summary(float W, float Hr, float H) {
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Follows the icon layout's order of flags with one more case, the forced circle, which
    // changes nothing but the texture. The background colour is set only for the timer background;
    // otherwise it stays as it was.
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (m_withTimerBackground) {
            if (skin) mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_isEmpty(false);
            if (skin) mesh->set_color(skin->tavBackgroundColorB());
        } else if (m_withoutBackground) {
            mesh->set_texture(nullptr);
            mesh->set_isEmpty(true);
        } else if (m_forceCircleBackground) {
            if (skin) mesh->set_texture(skin->itemBackgroundTexture());
        } else {
            mesh->set_isEmpty(false);
            m_baseItem->gameObject()->set_active(true);
            if (skin) mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_textureSize({1, 1});
        }
        mesh->Update();
    }

    m_textItem->set_containerSize({W, Hr, m_baseItem->size().z});
    if (!m_customFont) m_textItem->set_fontSize(0.3f * H);
    m_textItem->set_offset({0.4f * H, 0, 0});
    m_textItem->Update();

    laid_out(EStyle::SummaryStyle, W, Hr);
    place_bar(Part::Feedback, 0.01f, Hr);
    place_bar(Part::Confirm, 0.01f, Hr);
    place_arrow(m_parts.O, Hr);
    place_timer(m_parts.O, Hr);
    place_separator(W, Hr);

    int i = 0;
    for (kplIGui3dTavImageProController* option : options()) {
        kplIGui3dItem* optionItem = option->item();
        optionItem->set_size({H, Hr, 0});
        optionItem->transform()->set_localPosition({W + H * static_cast<float>(i++), 0, -0.001f});
        // Scales the option's own mesh, where row style scales the image through set_imageScale.
        if (kplIGui3dMesh* mesh = optionItem->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(optionItem->size(), 0.75f));
            mesh->Update();
        }
        optionItem->set_isActive(false);
    }

    // Comes after the measuring and placing above, which need the label's offset. Neither the
    // label nor the notice is shown in this style.
    if (engine::SceneObject* o = m_textItem->gameObject()) o->set_active(false);
    SetActive(m_arrowSubMenu.get(), false);
    SetActive(m_timerIcon.get(), false);
    if (engine::SceneObject* o = m_lines->gameObject()) o->set_active(false);
}

// Applies two independent states at the end of each layout. Hiding marks the meshes transparent
// and fades out the texts; disabling sets transparency to 0.5 and stops interaction. Hiding alone
// does not change whether the row is interactive.
void kplGui3dTavRowProController::apply_hidden_and_disabled() {
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) mesh->set_isTrasparent(m_IsHide);
    for (kplGui3dMesh* part : {m_feedbackBar.get(), m_arrowSubMenu.get(), m_timerIcon.get()})
        if (part) part->set_isTrasparent(m_IsHide);
    m_lines->set_isTrasparent(m_IsHide);

    m_baseItem->set_isInteractive(!m_IsDisable);
    const float t = m_IsDisable ? kDisabledTransparency : 0.0f;
    // Saved so that a feedback bar, arrow or timer icon made after this pass starts with the same
    // look.
    m_parts.lookSet = true;
    m_parts.hidden = m_IsHide;
    m_parts.transparency = t;
    for (kplGui3dMesh* part : {m_feedbackBar.get(), m_arrowSubMenu.get(), m_timerIcon.get()})
        if (part) part->set_transparency(t);
    m_lines->set_transparency(t);
    // a hidden row never shows its label, disabled or not
    m_textItem->set_transparency(m_IsHide ? 1.0f : t);
    if (m_noticeItem) m_noticeItem->set_transparency(m_IsHide ? 1.0f : t);
}
