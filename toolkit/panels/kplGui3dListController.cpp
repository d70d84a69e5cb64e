/*
 * Keeps items on a carrier object, the driver, and scrolls them by moving that driver inside the
 * parent item. Pointer calls move it directly or start a slide, Update carries on the slide and
 * the spring back to an edge, and late_update refits the crop camera. Entries live in two parallel
 * vectors, m_list and m_listSelection, which must change together; prune drops those whose object
 * has left the driver. In a vertical list m_driverSize.y runs downwards, so content 3 high has y =
 * -3. Init must run first, since it supplies parent and driver and makes the drag state.
 */
#include "toolkit/panels/kplGui3dListController.h"

#include "core/Console.h"
#include "engine/Bounds.h"
#include "engine/Log.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <algorithm>
#include <limits>

using engine::Vector3;

namespace {

// Share of an overshoot taken back on each drag step: a list dragged 0.4 past its edge shows only
// 0.1 past it, since Lerp covers three quarters of the way.
constexpr float kDragPull = 0.75f;
constexpr float kInertiaTime = 0.4f;
constexpr float kReleaseSpring = 0.25f;
constexpr float kEdgeSpring = 1.0f;

bool Within01(float v) { return v >= 0.0f && v <= 1.0f; }

} // namespace

kplGui3dListController::kplGui3dListController() = default;
kplGui3dListController::~kplGui3dListController() = default;

void kplGui3dListController::Init(kplIGui3dItem* oParent, engine::SceneObject* oDriver, kplIGui3dItem* oCursor) {
    m_parent = oParent;
    m_driver = oDriver;
    // An empty list: no width, no height, and the depth at which items sit before the driver. The
    // z value is used again by AddGui3dItem and place_cursor.
    m_driverSize = {0, 0, -0.001f};
    if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) m_selectionColor = skin->selectionColor();

    m_cursor = oCursor;
    // The handle tells whether the cursor's object still exists. m_cursor is a plain pointer, so
    // after Init it is only used or handed out while the handle is set.
    m_cursorObject = oCursor ? oCursor->gameObject() : nullptr;
    if (m_cursor) {
        if (engine::SceneObject* c = m_cursorObject.get()) c->set_active(false);
        m_cursor->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = m_cursor->mesh()) {
            mesh->set_color(m_selectionColor);
            mesh->set_cornerResolution(kplGui3dSystem::cornerResolutionWidget());
            mesh->set_cornerRadius(kplGui3dSystem::cornerRadiusWidget());
            mesh->Update();
        }
    }

    m_draggable = std::make_unique<kplDraggableCallbacks>();
    m_draggable->set_local(true);
    // All axes start locked, so a new list does not scroll until set_scrollVertical or
    // set_scrollHorizontal frees an axis.
    m_draggable->set_lockX(true);
    m_draggable->set_lockY(true);
    m_draggable->set_lockZ(true);

    m_alignOverflow.set_duration(kEdgeSpring);

    m_textItem = std::make_unique<kplGui3dMeshText>(0);
    m_textItem->Init();
    if (engine::SceneObject* t = m_textItem->gameObject()) {
        t->set_name("_textItem");
        if (m_parent && m_parent->transform()) t->transform().SetParent(m_parent->transform(), false);
        t->transform().set_localPosition({0, 0, -0.01f});
        if (m_parent) t->set_layer(m_parent->layer());
    }
    m_textItem->set_color(kplGui3dSystem::fontColor());
}

void kplGui3dListController::Term() {
    if (m_textItem) m_textItem->Term();
}

kplIGui3dMeshText* kplGui3dListController::text() const { return m_textItem.get(); }

// ---------------------------------------------------------------- the item list

void kplGui3dListController::prune() const {
    // Nothing can have left the list while no child of the driver left it or was asked
    // to go (a change elsewhere in the world leaves the entries alone).
    engine::SceneObject* driver = m_driver.get();
    if (!driver) {
        if (m_listSelection.empty()) return;
    } else {
        const std::uint64_t revision = driver->transform().childrenRevision();
        if (driver == m_prunedDriver && revision == m_prunedAt) return;
        m_prunedDriver = driver;
        m_prunedAt = revision;
    }
    // Backwards, so that erasing entry i leaves the positions still to visit unchanged. Only the
    // object handle is examined; the controller pointer in m_list is not followed, as it may have
    // gone with its object.
    for (std::size_t i = m_listSelection.size(); i-- > 0;) {
        engine::SceneObject* obj = m_listSelection[i].object.get();
        const bool gone =
            !obj || obj->isDestroyRequested() || !driver || obj->transform().parent() != &driver->transform();
        if (!gone) continue;
        // the entry goes with its handlers; the selection keeps naming the same item
        auto* self = const_cast<kplGui3dListController*>(this);
        // Positions after the erased one drop by one: with entry 1 gone, a selection at 3 becomes
        // 2. If the selected entry itself left, nothing is selected and the cursor is hidden, but
        // no selection callback is raised here.
        if (m_selectedIndex == static_cast<int>(i)) {
            m_selectedIndex = -1;
            self->hide_cursor();
        } else if (m_selectedIndex > static_cast<int>(i)) {
            --m_selectedIndex;
        }
        if (m_lastIndex == static_cast<int>(i))
            m_lastIndex = -1;
        else if (m_lastIndex > static_cast<int>(i))
            --m_lastIndex;
        m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
        m_listSelection.erase(m_listSelection.begin() + static_cast<std::ptrdiff_t>(i));
        self->forget_spans();
    }
}

int kplGui3dListController::index_of(const kplIGui3dBaseController* oItem) const {
    const auto at = std::find(m_list.begin(), m_list.end(), oItem);
    return at == m_list.end() ? -1 : static_cast<int>(at - m_list.begin());
}

// Spans are stored by list position, so they lose their meaning as soon as an entry is erased. The
// caller sets selection and cursor itself.
void kplGui3dListController::erase_at(std::size_t index) {
    forget_spans();
    m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(index));
    m_listSelection.erase(m_listSelection.begin() + static_cast<std::ptrdiff_t>(index));
}

const std::vector<kplIGui3dBaseController*>& kplGui3dListController::children() const {
    prune();
    return m_list;
}

engine::Transform* kplGui3dListController::driver_transform() const {
    engine::SceneObject* d = m_driver.get();
    return d ? &d->transform() : nullptr;
}

Vector3 kplGui3dListController::driver_position() const {
    engine::Transform* t = driver_transform();
    return t ? t->localPosition() : Vector3{};
}

void kplGui3dListController::set_driver_position(const Vector3& p) {
    if (engine::Transform* t = driver_transform()) t->set_localPosition(p);
}

Vector3 kplGui3dListController::size() const {
    kplIGui3dMesh* mesh = m_parent ? m_parent->mesh() : nullptr;
    if (mesh) return mesh->size();
    return m_parent ? m_parent->size() : Vector3{};
}

void kplGui3dListController::set_size(const Vector3& value) {
    if (!m_parent) return;
    forget_spans();
    if (kplIGui3dMesh* mesh = m_parent->mesh()) mesh->set_size(value);
    m_parent->set_size(value);
    apply_rest_offsets();
}

// Content smaller than the view rests in its middle, larger content at its edge. In a view 1 high,
// content 0.4 high (y = -0.4) gives (1 - 0.4) * 0.5 = 0.3 of free space above it; content 3 high
// gives 0.
void kplGui3dListController::apply_rest_offsets() {
    const Vector3 s = m_parent ? m_parent->size() : Vector3{};
    m_driverOffset.x = m_driverSize.x < s.x ? (s.x - m_driverSize.x) * 0.5f : 0.0f;
    m_driverOffset.y = s.y > -m_driverSize.y ? (s.y + m_driverSize.y) * 0.5f : 0.0f;
}

void kplGui3dListController::set_driverOffset(const Vector3& value) {
    if (value != m_driverOffset) m_driverOffset = value;
}

// Puts the item's object under the driver with its top left corner at pos, where y is negative
// further down. The list does not own the controller: it keeps a bare pointer and relies on prune
// to drop it once the object leaves.
void kplGui3dListController::AddGui3dItem(kplIGui3dBaseController* oItem, const Vector3& pos, const Vector3& size,
                                          bool inverted) {
    prune();
    kplIGui3dItem* item = oItem ? oItem->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    engine::Transform* driver = driver_transform();
    if (!obj || !driver) {
        kpl::Console::WriteLine("kplGui3dListController: an item without its object is not added");
        return;
    }
    if (obj->isDestroyRequested()) return; // going: it would leave again at once
    // already in this list (every entry's object is a child of the driver)
    if (obj->transform().parent() == driver && index_of(oItem) >= 0) return;

    // Without this a drag that starts on a row and scrolls the list could end as a click and
    // select that row.
    if (kplSelectionCallbacks* cb = item->selectionCallbacks()) cb->set_lostClickIfDragged(true);
    obj->transform().SetParent(driver, false);
    obj->transform().set_localPosition({pos.x, pos.y, m_driverSize.z});

    const Vector3 s = m_parent ? m_parent->size() : Vector3{};
    // The box only grows here: an item at y = -0.3 and 0.1 high moves the lower edge to -0.4,
    // while one inside the box leaves it as it is. Once the content fills the view on an axis, the
    // centring offset is dropped and in-view switching is turned on.
    if (pos.x + size.x > m_driverSize.x) m_driverSize.x = pos.x + size.x;
    if (m_driverSize.x < s.x) {
        m_driverOffset.x = (s.x - m_driverSize.x) * 0.5f;
    } else {
        m_driverOffset.x = 0;
        m_visibilityUpdate = true;
    }
    if (pos.y - size.y < m_driverSize.y) m_driverSize.y = pos.y - size.y;
    if (m_driverSize.y > -s.y) {
        m_driverOffset.y = (s.y + m_driverSize.y) * 0.5f;
    } else {
        m_driverOffset.y = 0;
        m_visibilityUpdate = true;
    }
    item->set_layer(m_driver->layer());

    Slot slot;
    slot.object = obj;
    if (kplSelectionCallbacks* cb = item->selectionCallbacks())
        slot.clicked = cb->onClickedCallback().Connect([this](const SD& data) { onItemClicked(data); });
    // An item that passes on its children's pointer records has them parsed by the list's own
    // callbacks, so a drag begun on a child of a row still scrolls the list.
    if (kplSelectable* sel = item->selectable(); sel && sel->parentNotify()) {
        slot.childrenNotify = sel->onChildrenNotify().Connect([this](const SD& data) {
            if (!m_parent) return;
            if (kplSelectionCallbacks* cb = m_parent->selectionCallbacks()) cb->Parse(data, m_parent->gameObject());
        });
    }
    forget_spans();
    if (inverted) {
        m_list.insert(m_list.begin(), oItem);
        m_listSelection.insert(m_listSelection.begin(), std::move(slot));
        // the selection keeps naming the items it named
        if (m_selectedIndex >= 0) ++m_selectedIndex;
        if (m_lastIndex >= 0) ++m_lastIndex;
    } else {
        m_list.push_back(oItem);
        m_listSelection.push_back(std::move(slot));
    }
    raise_content_update(m_onContentUpdateCallback);
}

// Takes one item out of a vertical list, closes the gap and leaves the object alive and without a
// parent for the caller. It ends with no selection but raises no selection callback.
void kplGui3dListController::RemoveGui3dItem(kplIGui3dBaseController* oItem) {
    prune();
    const int i = index_of(oItem);
    if (m_list.empty() || i < 0) return;
    const int n = static_cast<int>(m_list.size());
    auto y = [this](int k) {
        engine::SceneObject* o = m_listSelection[static_cast<std::size_t>(k)].object.get();
        return o ? o->transform().localPosition().y : 0.0f;
    };
    // p is the step between neighbours, negative as y runs down. With items at 0, -0.1 and -0.3
    // and the content ending at -0.4, removing the middle one gives p = -0.2: the third moves up
    // to -0.1 and the content ends at -0.2. A lone item takes the whole height with it.
    float p = 0;
    if (n == 1)
        p = m_driverSize.y;
    else if (i == 0)
        p = y(1) - y(0);
    else if (i == n - 1)
        p = y(i) - y(i - 1);
    else
        p = y(i + 1) - y(i);
    if (i < n - 1) {
        for (int k = i + 1; k < n; ++k)
            if (engine::SceneObject* o = m_listSelection[static_cast<std::size_t>(k)].object.get())
                o->transform().set_localPosition(o->transform().localPosition() + Vector3{0, -p, 0});
    }
    m_driverSize.y -= p;
    const float h = m_parent ? m_parent->size().y : 0.0f;
    if (h > -m_driverSize.y) m_driverOffset.y = h * 0.5f + m_driverSize.y * 0.5f;

    // the cursor never goes with an item: hidden before the item leaves
    m_selectedIndex = -1;
    hide_cursor();
    engine::SceneObject* obj = m_listSelection[static_cast<std::size_t>(i)].object.get();
    // an item that leaves is no longer kept out of view (it stays switched on or off)
    if (kplIGui3dItem* item = obj ? oItem->item() : nullptr) item->set_isOutOfView(false);
    erase_at(static_cast<std::size_t>(i));
    if (obj) obj->transform().SetParent(nullptr);
    raise_content_update(m_onContentUpdateCallback);
}

void kplGui3dListController::RemoveAllItems(bool bDestroy) {
    prune();
    forget_spans();
    m_driverOffset = {0, 0, 0};
    m_driverSize = {0, 0, -0.001f};
    m_selectedIndex = -1;
    hide_cursor();
    // Both vectors are emptied before any item is touched, so a handler set off by the steps below
    // finds an empty list instead of half-removed entries.
    std::vector<Slot> slots = std::move(m_listSelection);
    std::vector<kplIGui3dBaseController*> items = std::move(m_list);
    m_listSelection.clear();
    m_list.clear();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        Slot& s = slots[k];
        s.clicked.Disconnect();
        s.childrenNotify.Disconnect();
        engine::SceneObject* obj = s.object.get();
        if (!obj) continue;
        if (kplIGui3dItem* item = k < items.size() ? items[k]->item() : nullptr) item->set_isOutOfView(false);
        if (bDestroy)
            obj->Destroy();
        else
            obj->transform().SetParent(nullptr);
    }
    raise_content_update(m_onContentUpdateCallback);
}

// Stacks the items from the top in list order, each as wide as the list. Heights 0.1 and 0.2 put
// them at y = 0 and -0.1 and the content's end at -0.3; an item without an entry in heights keeps
// its own. The offset is zeroed, so short content rests at the top, not in the middle, until
// set_size works the offset out anew.
void kplGui3dListController::ReorderVertically(const kplGui3dListItemSizes& heights) {
    prune();
    forget_spans();
    m_driverOffset = {0, 0, 0};
    const float width = m_parent ? m_parent->size().x : 0.0f;
    m_driverSize.x = width;
    float s = 0;
    for (kplIGui3dBaseController* c : m_list) {
        kplIGui3dItem* item = c->item();
        if (!item) continue;
        const Vector3 own = item->size();
        const auto at = heights.find(c);
        const float h = at != heights.end() ? at->second : own.y;
        engine::Transform* t = item->transform();
        const Vector3 lp = t->localPosition();
        t->set_localPosition({lp.x, -s, lp.z});
        item->set_size({width, h, own.z});
        s += h;
    }
    m_driverSize.y = -s;
    place_cursor();
    raise_content_update(m_onContentUpdateCallback);
}

void kplGui3dListController::ReorderHorizontally(const kplGui3dListItemSizes& widths) {
    prune();
    forget_spans();
    m_driverOffset = {0, 0, 0};
    const float height = m_parent ? m_parent->size().y : 0.0f;
    m_driverSize.y = height;
    float s = 0;
    for (kplIGui3dBaseController* c : m_list) {
        kplIGui3dItem* item = c->item();
        if (!item) continue;
        const Vector3 own = item->size();
        const auto at = widths.find(c);
        const float w = at != widths.end() ? at->second : own.x;
        engine::Transform* t = item->transform();
        const Vector3 lp = t->localPosition();
        t->set_localPosition({s, lp.y, lp.z});
        item->set_size({w, height, own.z});
        s += w;
    }
    m_driverSize.x = s;
    place_cursor();
    raise_content_update(m_onContentUpdateCallback);
}

// Takes the content size from where the items stand instead of stacking them, and shifts them
// together so that none starts left of or above the driver's origin.
void kplGui3dListController::ReorderFromContentSize() {
    prune();
    forget_spans();
    m_driverOffset = {0, 0, 0};
    // the box of the items alone (not of the world's origin as well, which would make
    // content away from the origin measure larger than it is)
    engine::Bounds box;
    float minX = 0, maxY = 0;
    bool any = false;
    for (kplIGui3dBaseController* c : m_list) {
        kplIGui3dItem* item = c->item();
        if (!item) continue;
        kplIGui3dMesh* mesh = item->mesh();
        const engine::Bounds b = mesh ? mesh->bounds() : item->bounds();
        if (any)
            box.Encapsulate(b);
        else
            box = b;
        const Vector3 lp = item->transform()->localPosition();
        minX = any ? std::min(minX, lp.x) : lp.x;
        maxY = any ? std::max(maxY, lp.y) : lp.y;
        any = true;
    }
    if (!any) {
        m_driverSize.x = 0;
        m_driverSize.y = 0;
    } else {
        const Vector3 size = box.size();
        m_driverSize.x = size.x;
        // A gap above the first item is kept and counted: a top at -0.2 and a box 0.5 high end the
        // content at -0.7. A top at 0.3 is counted as 0, giving -0.5, and the items move down by
        // 0.3.
        m_driverSize.y = (maxY < 0 ? maxY : 0.0f) - size.y;
        if (!(minX > 0 && maxY < 0)) {
            const Vector3 move{minX > 0 ? 0.0f : -minX, maxY < 0 ? 0.0f : -maxY, 0};
            for (kplIGui3dBaseController* c : m_list)
                if (kplIGui3dItem* item = c->item())
                    item->transform()->set_localPosition(item->transform()->localPosition() + move);
        }
    }
    place_cursor();
    raise_content_update(m_onContentUpdateCallback);
}

// ---------------------------------------------------------------- selection

int kplGui3dListController::selectedIndex() const {
    prune();
    return m_selectedIndex;
}

kplIGui3dBaseController* kplGui3dListController::selectedItem() const {
    prune();
    return m_selectedIndex >= 0 && m_selectedIndex < static_cast<int>(m_list.size())
               ? m_list[static_cast<std::size_t>(m_selectedIndex)]
               : nullptr;
}

kplIGui3dBaseController* kplGui3dListController::lastItem() const {
    prune();
    return m_lastIndex >= 0 && m_lastIndex < static_cast<int>(m_list.size())
               ? m_list[static_cast<std::size_t>(m_lastIndex)]
               : nullptr;
}

kplIGui3dItem* kplGui3dListController::cursor() const { return m_cursorObject ? m_cursor : nullptr; }

void kplGui3dListController::onItemClicked(const SD& data) { SelectItem(data ? data->objectOver : nullptr); }

void kplGui3dListController::SelectItem(engine::SceneObject* oObj) {
    prune();
    int index = -1;
    for (std::size_t i = 0; i < m_listSelection.size(); ++i)
        if (oObj && m_listSelection[i].object.get() == oObj) index = static_cast<int>(i);
    SelectItemByIndex(index);
}

// Brings the index into range: in a list of three, 7 becomes 2 and -5 becomes -1, which means no
// selection; in an empty list the result is -1. The callback comes last, so a handler sees the new
// selection and cursor. Selecting the same item again raises it too, with null as the previous
// item.
void kplGui3dListController::SelectItemByIndex(int index) {
    prune();
    m_lastIndex = m_selectedIndex;
    const int count = static_cast<int>(m_list.size());
    kplIGui3dBaseController* previous =
        m_selectedIndex >= 0 && m_selectedIndex < count ? m_list[static_cast<std::size_t>(m_selectedIndex)] : nullptr;
    index = std::clamp(index, -1, count - 1);
    kplIGui3dBaseController* selected = index >= 0 ? m_list[static_cast<std::size_t>(index)] : nullptr;
    m_selectedIndex = index;
    place_cursor();
    m_on_selection_change_callback(this, selected, previous == selected ? nullptr : previous);
}

void kplGui3dListController::hide_cursor() {
    if (engine::SceneObject* c = m_cursorObject.get()) c->set_active(false);
}

// The cursor stays a child of the driver and takes the selected item's place, size
// and active flag, so no removal or destruction of an item can take it along.
void kplGui3dListController::place_cursor() {
    engine::SceneObject* c = m_cursorObject.get();
    if (!c || !m_cursor) return;
    kplIGui3dBaseController* sel =
        m_cursorEnabled && m_selectedIndex >= 0 && m_selectedIndex < static_cast<int>(m_list.size())
            ? m_list[static_cast<std::size_t>(m_selectedIndex)]
            : nullptr;
    kplIGui3dItem* item = sel ? sel->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    engine::Transform* driver = driver_transform();
    if (!obj || !driver) {
        c->set_active(false);
        return;
    }
    if (c->transform().parent() != driver) c->transform().SetParent(driver, false);
    const Vector3 p = obj->transform().localPosition();
    // Half of the item depth back: an item at z = -0.001 gets its cursor at -0.0005, between it
    // and the driver, so the cursor shows behind the row's content.
    c->transform().set_localPosition({p.x, p.y, p.z - 0.5f * m_driverSize.z});
    m_cursor->set_size(item->size());
    // A selected row that was switched off for being out of view hides its cursor too;
    // updateVisibility calls this again while something is selected.
    c->set_active(obj->active());
}

void kplGui3dListController::set_selectionColor(const engine::Color& color) {
    if (color == m_selectionColor) return;
    m_selectionColor = color;
    if (kplIGui3dMesh* mesh = m_cursor && m_cursorObject ? m_cursor->mesh() : nullptr) mesh->set_color(color);
}

void kplGui3dListController::set_cursorEnabled(bool value) {
    m_cursorEnabled = value;
    prune();
    place_cursor();
}

// ---------------------------------------------------------------- scrolling

bool kplGui3dListController::scrollHorizontal() const { return m_draggable && !m_draggable->lockX(); }

// Lock and slide time go together: a freed axis may slide on for kInertiaTime after a release, a
// locked one gets 0 and does not slide.
void kplGui3dListController::set_scrollHorizontal(bool value) {
    if (!m_draggable) return;
    m_draggable->set_lockX(!value);
    Vector3 t = m_momentumScrollig.time();
    t.x = value ? kInertiaTime : 0.0f;
    m_momentumScrollig.set_time(t);
}

bool kplGui3dListController::scrollVertical() const { return m_draggable && !m_draggable->lockY(); }

void kplGui3dListController::set_scrollVertical(bool value) {
    if (!m_draggable) return;
    m_draggable->set_lockY(!value);
    Vector3 t = m_momentumScrollig.time();
    t.y = value ? kInertiaTime : 0.0f;
    m_momentumScrollig.set_time(t);
}

// A press halts a list in motion under the pointer; onUp starts the spring again if the list was
// stopped beyond an edge.
void kplGui3dListController::onDown(const SD&) {
    m_momentumScrollig.Stop(0);
    m_alignOverflow.Stop();
}

void kplGui3dListController::onDragStart(const SD& data) {
    engine::Transform* t = driver_transform();
    if (!t || !m_draggable) return;
    forget_spans(); // measured again once a drag starts
    m_draggable->ParseBegin(data, *t);
    raise_content_update(m_onContentUpdateStartCallback);
}

void kplGui3dListController::onDrag(const SD& data) {
    engine::Transform* t = driver_transform();
    if (!t || !m_draggable) return;
    m_draggable->ParseDrag(data, *t);
    // The driver first follows the pointer fully and is then pulled back if that took it past an
    // edge; the overflow must be measured between the two, from the unpulled place.
    t->set_position(m_draggable->position());
    computeOverflow();
    if (m_overflow != 0) {
        computeOverflowSize();
        set_driver_position(Vector3::Lerp(driver_position(), computeOverflowAlignPosition(), kDragPull));
    }
    updateVisibility();
    raise_content_update(m_onContentUpdateCallback);
}

void kplGui3dListController::onDragHold() {
    if (m_draggable) m_draggable->ParseHold();
}

void kplGui3dListController::onDragEnd(const SD& data) {
    engine::Transform* t = driver_transform();
    if (!t || !m_draggable) return;
    m_draggable->ParseEnd(data, *t);
    // The slide has to be started before onUp, which stops it again on the axes already past an
    // edge and starts the spring if no axis is left sliding.
    m_momentumScrollig.Start(m_draggable->GetDeltaPosition());
    onUp(data);
}

// Uses m_overflow as the last measurement left it. The status of 1 makes Update raise the stop
// callback once, in the first frame in which nothing moves.
void kplGui3dListController::onUp(const SD&) {
    m_driver_status = 1;
    if (m_overflow & kMaskX) m_momentumScrollig.Stop(1);
    if (m_overflow & kMaskY) m_momentumScrollig.Stop(2);
    if (m_overflow & kMaskZ) m_momentumScrollig.Stop(3);
    if (m_overflow != 0 && !m_momentumScrollig.isActive()) {
        m_alignOverflow.Stop();
        computeOverflowSize();
        m_alignOverflow.set_duration(kReleaseSpring);
        m_alignOverflow.Start();
    }
}

// Settles the list after a change from outside: motion is stopped, the driver goes three quarters
// of the way to the edge it overruns, or stays if it overruns none, and visibility and cursor are
// brought up to date.
void kplGui3dListController::ForceUpdate() {
    prune();
    forget_spans();
    m_momentumScrollig.Stop(0);
    m_alignOverflow.Stop();
    onUp(nullptr);
    computeOverflow();
    computeOverflowSize();
    set_driver_position(Vector3::Lerp(driver_position(), computeOverflowAlignPosition(), kDragPull));
    updateVisibility();
    place_cursor();
}

// Finds which edge each free axis overruns; a locked axis sets no bit. In a view 1 high with
// content 3 high, the driver's y runs from 0 to 2: below 0 sets kStartY, and 2.2 gives 1 + 2.2 - 3
// > 0 and sets kEndY. Content no larger than the view counts as overrunning its start wherever it
// stands, which brings it to its resting place.
void kplGui3dListController::computeOverflow() {
    m_overflow = 0;
    if (!m_draggable || !m_parent) return;
    const Vector3 P = driver_position();
    const Vector3 s = m_parent->size();
    if (!m_draggable->lockX()) {
        const float W = s.x + m_driverOffset.x;
        if (m_driverSize.x <= W || P.x > 0)
            m_overflow |= kStartX;
        else if (P.x + m_driverSize.x - W < 0)
            m_overflow |= kEndX;
    }
    if (!m_draggable->lockY()) {
        const float H = s.y + m_driverOffset.y;
        if (m_driverSize.y >= -H || P.y < 0)
            m_overflow |= kStartY;
        else if (H + P.y + m_driverSize.y > 0)
            m_overflow |= kEndY;
    }
}

// Gives the driver place that ends the overrun, not its amount: with 3 in a view of 1, y is 3 - 1
// = 2 at the end and 0 at the start. Call it after computeOverflow, whose bits it reads.
void kplGui3dListController::computeOverflowSize() {
    m_overflowSize = {0, 0, 0};
    if (!m_draggable || !m_parent) return;
    const Vector3 s = m_parent->size();
    if (!m_draggable->lockX()) {
        const float W = s.x + m_driverOffset.x;
        if (m_overflow & kStartX)
            m_overflowSize.x = m_driverOffset.x;
        else if (m_overflow & kEndX)
            m_overflowSize.x = W - m_driverSize.x;
    }
    if (!m_draggable->lockY()) {
        const float H = s.y + m_driverOffset.y;
        if (m_overflow & kStartY)
            m_overflowSize.y = -m_driverOffset.y;
        else if (m_overflow & kEndY)
            m_overflowSize.y = -m_driverSize.y - H;
    }
}

Vector3 kplGui3dListController::computeOverflowAlignPosition() const {
    // Axes that overrun nothing keep the driver's present place, so a Lerp towards the result
    // leaves them alone.
    Vector3 p = driver_position();
    if (m_overflow & kMaskX) p.x = m_overflowSize.x;
    if (m_overflow & kMaskY) p.y = m_overflowSize.y;
    return p;
}

// The position handed out runs from 0 at the start to 1 at the end: with 3 in a view of 1, y = 2
// gives 2 / 2 and x = -2 gives -2 / -2. Past an edge it leaves that range. When content and view
// are equal the divisor is 1, not 0.
void kplGui3dListController::raise_content_update(const kplGui3dListOnContentUpdateChangeCallback& callback) {
    const Vector3 P = driver_position();
    const Vector3 s = m_parent ? m_parent->size() : Vector3{};
    const float dx = s.x - m_driverSize.x;
    const float dy = s.y + m_driverSize.y;
    m_driverNormalizedPosition = {P.x / (dx != 0 ? dx : 1.0f), P.y / (dy != 0 ? -dy : 1.0f), 0};
    callback(this, m_driverNormalizedPosition);
}

namespace {

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// Switches an item on as in view or off as out of view: marked before it goes off, the
// mark taken off once it is on (what its in-view event runs finds it active).
void ShowInView(kplIGui3dItem& item, bool inView) {
    if (!inView) item.set_isOutOfView(true);
    item.set_isActive(inView);
    if (inView) item.set_isOutOfView(false);
}

// The driver's world axes, without its position.
engine::Matrix4x4 AxesOnly(engine::Matrix4x4 m) {
    // Row 3 holds the translation. With it cleared, two matrices compare equal after a pure
    // scroll, while a turn or a change of scale still shows.
    m.m[3][0] = m.m[3][1] = m.m[3][2] = 0;
    return m;
}

} // namespace

void kplGui3dListController::updateVisibility() {
    if (!m_visibilityUpdate || !m_parent || !m_draggable) return;
    const bool x = !m_draggable->lockX(), y = !m_draggable->lockY();
    if (!x && !y) return;
    const engine::Bounds list = m_parent->bounds();
    const Vector3 lmin = list.min(), lmax = list.max();
    engine::Transform* driver = driver_transform();
    const int axis = y ? 1 : 0;
    // A drag or a slide moves the driver alone: the items keep their spans relative to
    // it, so the items in view are found from the offset by bisection and only the items
    // that enter or leave the view, and those in it, are touched.
    if (!m_spansKnown || x == y || !driver || m_spanAxis != axis || m_spans.size() != m_list.size() ||
        !(AxesOnly(driver->localToWorldMatrix()) == m_spansDriverMatrix)) {
        // Spans are no use when they are unknown, when both axes scroll, when the axis or the
        // number of items changed, or when the driver was turned or scaled; then every item is
        // measured anew.
        updateVisibilityAll(x, y, lmin, lmax);
        if (m_selectedIndex >= 0) place_cursor();
        return;
    }
    // The list's edges are brought into the driver's frame instead of moving every span. With a
    // view from -1 to 0 and the driver at 0.5 the window is -1.5 to -0.5: a span of -0.2 to 0.1
    // lies above it and is hidden, one of -0.6 to -0.3 reaches in and is shown.
    const float d = Axis(driver->position(), axis);
    const float upper = Axis(lmax, axis) - d, lower = Axis(lmin, axis) - d;
    // shown: lo < upper and lower < hi. Along the low ends' order the first test holds
    // for a prefix; no item before the first whose running maximum of high ends passes
    // the second can pass it, so only the items between are looked at one by one.
    const auto end = static_cast<std::size_t>(
        std::partition_point(m_lowSorted.begin(), m_lowSorted.end(), [&](float lo) { return lo < upper; }) -
        m_lowSorted.begin());
    const auto begin = static_cast<std::size_t>(
        std::partition_point(m_highMax.begin(), m_highMax.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](float hi) { return !(lower < hi); }) -
        m_highMax.begin());
    std::vector<std::uint32_t> shown;
    for (std::size_t k = begin; k < end; ++k) {
        const std::uint32_t i = m_byLow[k];
        // m_highMax only says that some item up to here reaches far enough, so each candidate's
        // own high end is tested as well.
        if (lower < m_spans[i].hi) shown.push_back(i);
    }
    std::sort(shown.begin(), shown.end()); // switched on in list order, as the full pass does
    // the handlers of an item switched on or off may change the list or measure it again:
    // either stops the pass (a changed list is measured in full by the next one)
    const std::uint64_t revision = m_spansRevision;
    auto current = [&] { return m_spansKnown && m_spansRevision == revision; };
    auto set = [&](std::uint32_t i, bool active) {
        if (!current() || i >= m_list.size()) return;
        if (kplIGui3dItem* item = m_list[i]->item()) ShowInView(*item, active);
    };
    const std::vector<std::uint32_t> before = std::move(m_shown);
    m_shown.clear();
    // marks: 1 shown before, 2 shown now
    for (const std::uint32_t i : shown) m_shownMark[i] = 2;
    // Shown before {1, 2, 3} and now {2, 3, 4}: 2, 3 and 4 carry mark 2, so only 1 still has mark
    // 1 and is switched off. The check in the loop comes first because a handler may have emptied
    // m_shownMark.
    for (const std::uint32_t i : before) {
        if (!current()) break;
        if (m_shownMark[i] != 1) continue;
        m_shownMark[i] = 0;
        set(i, false);
    }
    for (const std::uint32_t i : shown) set(i, true);
    // If a handler caused a new measurement, m_shown and the marks already belong to that one and
    // must not be overwritten.
    if (current()) {
        for (const std::uint32_t i : shown) m_shownMark[i] = 1;
        m_shown = std::move(shown);
    }
    // the cursor follows its item's active flag
    if (m_selectedIndex >= 0) place_cursor();
}

void kplGui3dListController::updateVisibilityAll(bool x, bool y, const Vector3& lmin, const Vector3& lmax) {
    ++m_fullPasses;
    // A new revision tells an incremental pass that is still running further up the call stack
    // that its positions are out of date.
    ++m_spansRevision;
    const int axis = y ? 1 : 0;
    engine::Transform* driver = driver_transform();
    bool keep = x != y && driver;
    const float d = keep ? Axis(driver->position(), axis) : 0.0f;
    std::vector<Span> spans;
    std::vector<std::uint32_t> shown;
    if (keep) spans.reserve(m_list.size());
    // Walks a copy, as the handlers that ShowInView sets off may add or remove items and would
    // break a walk over m_list itself.
    const std::vector<kplIGui3dBaseController*> items = m_list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        kplIGui3dBaseController* c = items[i];
        kplIGui3dItem* item = c->item();
        if (!item) {
            // Spans must line up with list positions, and an entry without an item leaves a hole,
            // so none are kept.
            keep = false;
            continue;
        }
        const engine::Bounds own = item->bounds();
        const Vector3 size = item->size();
        bool active = false;
        // With both axes free only the item's own bounds count; with one, the label's text bounds
        // are added, so a row whose text is longer than its face stays on while the text is in
        // view.
        if (x && y) {
            const Vector3 mn = own.min(), mx = own.max();
            active = mx.x + size.x >= lmin.x && mn.x - size.x <= lmax.x && mx.y + size.y >= lmin.y &&
                     mn.y - size.y <= lmax.y;
        } else {
            engine::Bounds b = own;
            if (const kplIGui3dMeshText* text = c->text()) b.Encapsulate(text->textBounds());
            const Vector3 mn = b.min(), mx = b.max();
            active = y ? (mn.y - size.y < lmax.y && lmin.y < mx.y + size.y)
                       : (mn.x - size.x < lmax.x && lmin.x < mx.x + size.x);
            // One item size is added at either end, so a row goes on shortly before it enters the
            // view. The driver's place is taken off to keep the span valid while scrolling: bounds
            // -0.5 to -0.4, height 0.1 and the driver at 0 give -0.6 to -0.3.
            if (keep) spans.push_back({Axis(mn, axis) - Axis(size, axis) - d, Axis(mx, axis) + Axis(size, axis) - d});
        }
        if (active && keep) shown.push_back(static_cast<std::uint32_t>(i));
        ShowInView(*item, active);
    }
    // kept only while the list stood still through the pass (handlers may change it)
    m_spansKnown = keep && items == m_list;
    if (!m_spansKnown) {
        m_spans.clear();
        m_byLow.clear();
        m_lowSorted.clear();
        m_highMax.clear();
        m_shown.clear();
        m_shownMark.clear();
        return;
    }
    m_spans = std::move(spans);
    m_byLow.resize(m_spans.size());
    for (std::uint32_t i = 0; i < m_byLow.size(); ++i) m_byLow[i] = i;
    std::stable_sort(m_byLow.begin(), m_byLow.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return m_spans[a].lo < m_spans[b].lo; });
    m_lowSorted.resize(m_byLow.size());
    m_highMax.resize(m_byLow.size());
    // Along the order of low ends this keeps the highest high end so far: 3, 1, 5 becomes 3, 3, 5.
    // The plain values may be in no order, but the running maximum never falls, and bisection
    // needs that.
    float high = -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < m_byLow.size(); ++k) {
        const Span& s = m_spans[m_byLow[k]];
        m_lowSorted[k] = s.lo;
        high = std::max(high, s.hi);
        m_highMax[k] = high;
    }
    m_shownMark.assign(m_spans.size(), 0);
    for (const std::uint32_t i : shown) m_shownMark[i] = 1;
    m_shown = std::move(shown);
    m_spanAxis = axis;
    m_spansDriverMatrix = AxesOnly(driver->localToWorldMatrix());
}

void kplGui3dListController::Update() {
    prune();
    bool moved = false;
    if (m_alignOverflow.Update()) {
        computeOverflowSize();
        const Vector3 target = computeOverflowAlignPosition();
        const float t = std::clamp(m_alignOverflow.GetNormalizedTime(), 0.0f, 1.0f);
        Vector3 p = driver_position();
        // Covers the share t of what is left, on the overrun axes only: 0.2 away at t = 0.5 leaves
        // 0.1, and t = 1 lands on the edge.
        if (m_overflow & kMaskX) p.x = p.x + (target.x - p.x) * t;
        if (m_overflow & kMaskY) p.y = p.y + (target.y - p.y) * t;
        set_driver_position(p);
        moved = true;
    }
    if (m_momentumScrollig.Update()) {
        if (engine::Transform* t = driver_transform()) t->Translate(m_momentumScrollig.deltaPosition());
        computeOverflow();
        // An axis that slides past its edge stops there while the other may go on; the spring then
        // brings the stopped one back. A spring already running is not restarted.
        if (m_overflow & kMaskX) m_momentumScrollig.Stop(1);
        if (m_overflow & kMaskY) m_momentumScrollig.Stop(2);
        if (m_overflow & kMaskZ) m_momentumScrollig.Stop(3);
        if (m_overflow != 0 && !m_alignOverflow.isActive()) {
            computeOverflowSize();
            m_alignOverflow.set_duration(kEdgeSpring);
            m_alignOverflow.Start();
        }
        updateVisibility();
        moved = true;
    } else if (moved) {
        updateVisibility();
    }
    if (m_parent && m_parent->transform()) {
        // The crop camera follows the parent in world space, so a move of an object above the
        // parent asks for a refit too, as does the first frame.
        const engine::Matrix4x4 m = m_parent->transform()->localToWorldMatrix();
        if (!m_parentMatrixKnown || !(m == m_parentMatrix)) {
            m_parentMatrix = m;
            m_parentMatrixKnown = true;
            m_viewportUpdate = true;
        }
    }
    if (moved) {
        raise_content_update(m_onContentUpdateCallback);
    } else if (m_driver_status == 1) {
        // Cleared before the callback, so a handler that calls ForceUpdate gets a further stop
        // callback.
        m_driver_status = 0;
        raise_content_update(m_onContentUpdateStopCallback);
    }
}

// ---------------------------------------------------------------- cameras

void kplGui3dListController::AttachCropCamera(engine::Camera* oCamera) {
    if (!oCamera || !m_parent) return;
    if (m_viewportCamera.get() == oCamera) return;
    if (m_viewportCamera) DetachCropCamera();
    m_viewportCamera = oCamera;
    const int layer = m_parent->layer();
    if (engine::SceneObject* o = oCamera->sceneObject()) o->set_layer(layer);
    // One bit for the list's layer, so this camera draws that layer alone: layer 5 gives 1 << 5 =
    // 32. The remainder keeps the shift below 32, where it is defined.
    oCamera->set_cullingMask(static_cast<int>(1u << (static_cast<unsigned>(layer) % 32u)));
    oCamera->set_orthographic(true);
    oCamera->set_orthographicSize(1);
    m_viewportUpdate = true;
    if (kplSelectionManager* m = kpl::Stage::Gui::System::mainCameraSelectionManager()) m->kplRegisterViewport(oCamera);
}

// The caller gets the camera back on layer 0 with a mask that shows only that layer; its rectangle
// and size stay as the list last set them. Null if none was attached.
engine::Camera* kplGui3dListController::DetachCropCamera() {
    engine::Camera* cam = m_viewportCamera.get();
    if (!cam) return nullptr;
    m_viewportUpdate = false;
    if (kplSelectionManager* m = kpl::Stage::Gui::System::mainCameraSelectionManager()) m->kplUnRegisterViewport(cam);
    if (engine::SceneObject* o = cam->sceneObject()) o->set_layer(0);
    cam->set_cullingMask(1);
    m_viewportCamera.reset();
    return cam;
}

void kplGui3dListController::AttachAlignCamera(engine::Camera* oCamera, kplAlignUtility::EMode eMode, bool extend) {
    m_alignCamera = oCamera;
    m_eAlignMode = eMode;
    m_alignCameraExend = extend;
    if (oCamera) onScreenChanged(static_cast<float>(oCamera->pixelWidth()), static_cast<float>(oCamera->pixelHeight()));
}

engine::Camera* kplGui3dListController::DetachAlignCamera() {
    engine::Camera* cam = m_alignCamera.get();
    m_alignCamera.reset();
    return cam;
}

// The size passed in is not read: place and extent come from the align camera. Without one only
// the spans are forgotten and a crop camera refit is requested.
void kplGui3dListController::onScreenChanged(float, float) {
    forget_spans();
    engine::Camera* cam = m_alignCamera.get();
    if (cam && m_parent && m_parent->transform()) {
        engine::Transform* t = m_parent->transform();
        Vector3 p = kplAlignUtility::ObjectBoundsToScreen(m_eAlignMode, *cam, t->position(), m_parent->bounds());
        if (m_alignCameraExend) {
            // E is the world width and height the camera shows. Center takes both; the two top
            // modes take the height and keep the list's width.
            const Vector3 E = cam->ViewportToWorldPoint({1, 1, 0}) - cam->ViewportToWorldPoint({0, 0, 0});
            const Vector3 s = size();
            using EMode = kplAlignUtility::EMode;
            if (m_eAlignMode == EMode::Center) {
                set_size({E.x, E.y, s.z});
            } else if (m_eAlignMode == EMode::TopLeft || m_eAlignMode == EMode::TopRight) {
                set_size({s.x, E.y, s.z});
            } else {
                engine::Log::Error("kplGui3dListController: MUST BE IMPLEMENTED");
            }
            // The new size changes the bounds, so the mesh is updated and the place worked out a
            // second time.
            if (kplIGui3dMesh* mesh = m_parent->mesh()) mesh->Update();
            p = kplAlignUtility::ObjectBoundsToScreen(m_eAlignMode, *cam, t->position(), m_parent->bounds());
        }
        t->set_position(p);
    }
    m_viewportUpdate = true;
}

void kplGui3dListController::onSizeChanged() {
    forget_spans();
    m_viewportUpdate = true;
}

// A request stays open while no crop camera is attached, and several requests in one frame end in
// a single refit.
void kplGui3dListController::late_update() {
    if (!m_viewportUpdate || !m_viewportCamera) return;
    matchViewportWithParent();
    m_viewportUpdate = false;
}

void kplGui3dListController::matchViewportWithParent() {
    engine::Camera* crop = m_viewportCamera.get();
    kplIGui3dOrthogonalCameraProController* mainPro = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* main = mainPro ? mainPro->camera() : nullptr;
    if (!crop || !main || !m_parent) return;
    const engine::Bounds b = m_parent->bounds();
    const Vector3 vMin = main->WorldToViewportPoint(b.min());
    const Vector3 vMax = main->WorldToViewportPoint(b.max());
    const bool top = Within01(vMax.y), bottom = Within01(vMin.y), right = Within01(vMax.x), left = Within01(vMin.x);
    engine::Rect r;
    // An edge outside the view is replaced by the view's border: a list from -0.2 to 0.6 gets y =
    // 0 and height 0.6, one from 0.7 to 1.3 gets y = 0.7 and height 0.3.
    if (top && bottom) {
        r.y = vMin.y;
        r.height = vMax.y - vMin.y;
    } else if (top) {
        r.y = 0;
        r.height = vMax.y;
    } else if (bottom) {
        r.y = vMin.y;
        r.height = 1 - vMin.y;
    } else {
        r.y = 0;
        r.height = 1;
    }
    if (right && left) {
        r.x = vMin.x;
        r.width = vMax.x - vMin.x;
    } else if (right) {
        r.x = 0;
        r.width = vMax.x;
    } else if (left) {
        r.x = vMin.x;
        r.width = 1 - vMin.x;
    } else {
        r.x = 0;
        r.width = 1;
    }
    Vector3 position{0, 0, 0};
    if (!top && !bottom && !right && !left) {
        r = engine::Rect(0, 0, 0, 0);
    } else {
        // The camera stands over the middle of the visible part, 1 nearer the viewer than the
        // list.
        position = main->ViewportToWorldPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        position.z = m_parent->transform()->position().z - 1;
    }
    crop->set_rect(r);
    if (engine::SceneObject* o = crop->sceneObject()) o->transform().set_position(position);
    // The size follows the height of the rectangle, so cutting the list changes how much is seen
    // and not its scale: height 0.6 gives size 0.6.
    float ortho = r.height;
    if (r.height > 0 && r.y < 0)
        ortho = r.height + (0 - r.height) * std::clamp(-r.y / r.height, 0.0f, 1.0f);
    else if (r.height > 0 && r.y + r.height > 1)
        ortho = r.height + (0 - r.height) * std::clamp((r.y + r.height - 1) / r.height, 0.0f, 1.0f);
    crop->set_orthographicSize(ortho);
}
