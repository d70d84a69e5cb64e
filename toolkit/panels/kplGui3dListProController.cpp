/*
 * Keeps rows laid end to end on a list engine and keeps a scroll bar, a border, their depth and
 * the centring in step with them. onAwake has to run first: it stores the item and the engine that
 * nearly every other method tests for null, and hooks their callbacks. Layout goes from AddItem or
 * RemoveItem to the engine and its ForceUpdate, while update_presentation, reached from Update and
 * from screen or size changes, refits the border and bar. Movement comes back through the engine's
 * content callbacks into update_scroll_bar. The engine's driverSize doubles as the place of the
 * next row, m_itemsSize feeds Reorder, and m_maxItemZ sets how far forward the border and bar
 * stand.
 */
#include "toolkit/panels/kplGui3dListProController.h"

#include <utility>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;

namespace {

// Gives 0 when there is no main camera, so the thicknesses derived from it are 0 too until a later
// update_presentation finds one.
float PixelWidth() {
    kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    return main ? main->pixelSize().x : 0.0f;
}

} // namespace

kplGui3dListProController::kplGui3dListProController() = default;
kplGui3dListProController::~kplGui3dListProController() = default;

void kplGui3dListProController::onAwake(engine::Component* behaviour, kplIGui3dItem* item,
                                        kplIGui3dListController* list) {
    m_behaviour = behaviour;
    m_item = item;
    m_list = list;
    // The pointers are stored before this test, so after an early return the bar and border stay
    // null and the other methods fall back on their own null checks.
    if (!m_item || !m_list) return;
    m_list->set_cursorEnabled(false);
    m_list->set_scrollHorizontal(false);
    m_list->set_scrollVertical(true);

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_item->mesh(); mesh && skin) mesh->set_color(skin->backgroundColor());

    m_scrollBar = kpl::Stage::Gui::System::CreateScrollBarRef();
    if (kplIGui3dScrollBarProController* bar = m_scrollBar.get()) {
        if (kplIGui3dItem* b = bar->item()) {
            b->set_name("_scrollBar");
            // The content callbacks return early while the bar is inactive, so scrolling does not
            // touch it until a user activates it.
            b->set_isActive(false);
            if (kplIGui3dMesh* mesh = b->mesh()) mesh->set_color({1, 1, 1, 0.3f});
            b->transform()->SetParent(m_item->transform(), false);
            b->transform()->set_localPosition({0, 0, 0});
            b->set_layer(m_item->layer());
            // at rest the thumb is not drawn: it shows once the content moves
            b->set_transparency(1);
        }
        bar->set_orientation(EScrollBarOrientation::RightVertical);
        // Equal areas and position 0 are starting values; update_presentation and
        // update_scroll_bar replace the areas with the real sizes.
        bar->set_visibleArea({1, 1, 1});
        bar->set_contentArea({1, 1, 1});
        bar->set_thickness(0.01f);
        bar->set_position(0);
    }

    // The bar is brought up to date before it is shown, so it does not appear at its old place.
    // m_contentMoving is set here alone, so a bar activated in the middle of a movement stays
    // hidden until the next start.
    m_list->onContentUpdateStartCallback() += [this](kplIGui3dListController*, Vector3 p) {
        kplIGui3dItem* b = bar_item();
        if (!b || !b->isActive()) return;
        update_scroll_bar(p);
        m_contentMoving = true;
        b->Show(true, true, 0, false);
    };
    m_list->onContentUpdateCallback() += [this](kplIGui3dListController*, Vector3 p) {
        kplIGui3dItem* b = bar_item();
        if (!b || !b->isActive()) return;
        update_scroll_bar(p);
    };
    m_list->onContentUpdateStopCallback() += [this](kplIGui3dListController*, Vector3 p) {
        kplIGui3dItem* b = bar_item();
        if (!b || !b->isActive()) return;
        update_scroll_bar(p);
        // a tap stops content that never moved: the hidden thumb stays hidden
        if (!std::exchange(m_contentMoving, false)) return;
        b->Show(false, true, 0.5f, false);
    };
    // Passes the engine's selection event on with this controller as the sender, so listeners do
    // not deal with the engine.
    m_list->onSelectionChangeCallback() +=
        [this](kplIGui3dListController*, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost) {
            m_onSelectionChangedCallback(this, selected, lost);
        };

    // The bar and border are measured in pixels and fitted to the item's size, so a change of
    // screen or size has to refit both.
    m_item->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_item->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    // m_border is tested here and in the transparency handler because both are hooked before the
    // border is made further down.
    m_item->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        kplGui3dPanelParts::MoveToLayer(bar_item(), o->layer());
        if (m_border) kplGui3dPanelParts::MoveToLayer(m_border->gameObject(), o->layer());
    };
    // Transparency 1 means not drawn, so a resting bar is held at 1 whatever value the list is
    // given, while the border takes the list's value as it is.
    m_item->onTransparencyCallback() += [this](float t) {
        // a list fading in does not bring a resting scroll bar with it
        if (kplIGui3dItem* b = bar_item()) b->set_transparency(m_contentMoving ? t : 1.0f);
        if (m_border) m_border->set_transparency(t);
    };

    auto* borderObject = engine::SceneObject::Create("_border");
    borderObject->transform().SetParent(m_item->transform(), false);
    borderObject->transform().set_localPosition({0, 0, 0});
    borderObject->set_layer(m_item->layer());
    m_border = std::make_unique<kplGui3dMeshBorder>(0);
    m_border->Init(borderObject);
    if (skin) m_border->set_color(skin->tavLineColor());
    m_border->set_isInner(true);
    m_border->set_cornerMask(0);
    m_border->set_cornerRadius(0);
    m_border->set_cornerResolution(0);

    // Smaller z is nearer the viewer here, so the border and bar start 0.001 in front of the
    // list's item.
    m_zHeight = m_item->zHeight() - 0.001f;
}

void kplGui3dListProController::onDestroy() {
    if (m_border) m_border->Term();
}

// Null both when there is no scroll bar and when the bar has no item, so callers need one test.
kplIGui3dItem* kplGui3dListProController::bar_item() const {
    kplIGui3dScrollBarProController* bar = m_scrollBar.get();
    return bar ? bar->item() : nullptr;
}

// ---------------------------------------------------------------- axes and looks

void kplGui3dListProController::set_horizontal(bool horizontal) {
    // The flag also decides which side row_length measures and where AddItem appends. Rows already
    // added are not moved, and their remembered lengths belong to the former axis, so changing a
    // filled list calls for Reorder(true).
    m_bHorizontal = horizontal;
    if (m_list) {
        m_list->set_scrollHorizontal(horizontal);
        m_list->set_scrollVertical(!horizontal);
    }
    if (kplIGui3dScrollBarProController* bar = m_scrollBar.get())
        bar->set_orientation(horizontal ? EScrollBarOrientation::BottomHorizontal
                                        : EScrollBarOrientation::RightVertical);
}

void kplGui3dListProController::set_scrollable(bool scrollable) {
    m_bScrollable = scrollable;
    if (!m_list) return;
    // At most one axis is unlocked, the one the list runs along; false locks both.
    m_list->set_scrollHorizontal(scrollable && m_bHorizontal);
    m_list->set_scrollVertical(scrollable && !m_bHorizontal);
}

// The border object's active flag is the sole record of this setting, so without a border it reads
// false and set_outline has no effect.
bool kplGui3dListProController::outline() const {
    engine::SceneObject* o = m_border ? m_border->gameObject() : nullptr;
    return o && o->active();
}

void kplGui3dListProController::set_outline(bool outline) {
    if (engine::SceneObject* o = m_border ? m_border->gameObject() : nullptr) o->set_active(outline);
}

kplIGui3dMeshBorder* kplGui3dListProController::border() const { return m_border.get(); }

int kplGui3dListProController::count() const { return m_list ? static_cast<int>(m_list->children().size()) : 0; }

// Returns a copy, so a caller can remove rows while walking it; the engine's own list is handed
// out by reference.
std::vector<kplIGui3dBaseController*> kplGui3dListProController::children() const {
    return m_list ? m_list->children() : std::vector<kplIGui3dBaseController*>{};
}

Vector3 kplGui3dListProController::contentArea() const {
    if (!m_list) return {};
    // Content grows downwards, so the driver's y size is negative and is flipped into a length: a
    // driverSize of (2, -5, 0) gives (2, 5, 0).
    const Vector3 d = m_list->driverSize();
    return {d.x, -d.y, d.z};
}

void kplGui3dListProController::AttachCropCamera(engine::Camera* camera) {
    if (m_list) m_list->AttachCropCamera(camera);
}

engine::Camera* kplGui3dListProController::DetachCropCamera() { return m_list ? m_list->DetachCropCamera() : nullptr; }

// ---------------------------------------------------------------- items

void kplGui3dListProController::SetItemUserData(kplIGui3dBaseController* row, const kpl::Value& userData) {
    // AddItem writes the user data as well, so a value set here before the row is added gets
    // overwritten.
    if (row) m_userData[row] = userData;
}

kpl::Value kplGui3dListProController::GetItemUserData(kplIGui3dBaseController* row) const {
    const auto at = m_userData.find(row);
    return at == m_userData.end() ? kpl::Value{} : at->second;
}

// The length along the scrolling axis, which is what the engine's Reorder members are given; a row
// without an item counts as 0.
float kplGui3dListProController::row_length(kplIGui3dBaseController* row) const {
    kplIGui3dItem* item = row ? row->item() : nullptr;
    if (!item) return 0;
    return m_bHorizontal ? item->size().x : item->size().y;
}

void kplGui3dListProController::AddItem(kplIGui3dBaseController* row, const kpl::Value& userData, bool inverted) {
    AddItem(row, engine::Vector2{0, 0}, userData, inverted);
}

void kplGui3dListProController::AddItem(kplIGui3dBaseController* row, const engine::Vector2& offsetPosition,
                                        const kpl::Value& userData, bool inverted) {
    kplIGui3dItem* item = row ? row->item() : nullptr;
    if (!m_list || !item) return;
    // Tracks the most forward row, less 0.001: a row at -0.002 makes it -0.003, and a second row
    // at -0.002 leaves it there. Removing a single row does not move it back; RemoveAllItems
    // resets it.
    if (kplIGui3dBaseController* c = item->controller(); c && c->zHeight() < m_maxItemZ)
        m_maxItemZ = c->zHeight() - 0.001f;
    const Vector3 d = m_list->driverSize();
    // The current content end is the new row's start, so driverSize has to be read before the add
    // grows it. With a driverSize y of -5 and an offset of (0.1, 0.2), a vertical list puts the
    // row at (0.1, -5.2, 0).
    const Vector3 position = m_bHorizontal ? Vector3{offsetPosition.x + d.x, -offsetPosition.y, 0}
                                           : Vector3{offsetPosition.x, d.y - offsetPosition.y, 0};
    m_list->AddGui3dItem(row, position, item->size(), inverted);
    // Puts short content at the start of the list; with centring on, the offset is left for
    // update_presentation or Reorder to set.
    if (!m_centerItems) m_list->set_driverOffset({0, 0, 0});
    // Inside a batch the engine's costly pass is put off, so a hundred rows between BeginItems and
    // EndItems need one ForceUpdate instead of a hundred.
    if (m_itemsBatch > 0)
        m_itemsPending = true;
    else
        m_list->ForceUpdate();
    m_userData[row] = userData;
    m_itemsSize[row] = row_length(row);
}

void kplGui3dListProController::EndItems() {
    // Batches nest: going from 2 to 1 returns here and only 1 to 0 goes on. A call without a
    // matching BeginItems is ignored. An Update during the batch clears the pending flag, so
    // nothing is repeated unless more rows followed it.
    if (m_itemsBatch == 0 || --m_itemsBatch > 0) return;
    if (std::exchange(m_itemsPending, false) && m_list) m_list->ForceUpdate();
}

void kplGui3dListProController::RemoveItem(kplIGui3dBaseController* row, bool bDestroy) {
    m_userData.erase(row);
    m_itemsSize.erase(row);
    if (!m_list) return;
    m_list->RemoveGui3dItem(row);
    m_list->set_driverOffset({0, 0, 0});
    m_list->ForceUpdate();
    // Destruction comes last because the engine and row->item() still need the row; with bDestroy
    // false the caller keeps the row's object.
    if (bDestroy)
        if (kplIGui3dItem* item = row ? row->item() : nullptr)
            if (engine::SceneObject* o = item->gameObject()) o->Destroy();
}

void kplGui3dListProController::RemoveAllItems(bool bDestroy) {
    if (m_list) m_list->RemoveAllItems(bDestroy);
    m_maxItemZ = 0;
    m_userData.clear();
    m_itemsSize.clear();
}

void kplGui3dListProController::Reorder(bool bRecompute) {
    if (!m_list) return;
    // Without bRecompute the lengths remembered from the add or the last recompute are used, so a
    // row resized since then needs true.
    if (bRecompute)
        for (kplIGui3dBaseController* c : m_list->children()) m_itemsSize[c] = row_length(c);
    if (m_bHorizontal)
        m_list->ReorderHorizontally(m_itemsSize);
    else
        m_list->ReorderVertically(m_itemsSize);
    if (m_centerItems && m_item) {
        // Half the free length goes before the content: a list 10 high with a driverSize y of -4
        // has a gap of 6 and an offset of 3. Content that fills the list keeps the offset the
        // engine holds.
        const Vector3 gap = m_item->size() - contentArea();
        Vector3 offset = m_list->driverOffset();
        if (m_bHorizontal && gap.x > 0) offset.x = gap.x * 0.5f;
        if (!m_bHorizontal && gap.y > 0) offset.y = gap.y * 0.5f;
        m_list->set_driverOffset(offset);
    }
}

void kplGui3dListProController::ReorderFromContentSize() {
    if (m_list) m_list->ReorderFromContentSize();
}

void kplGui3dListProController::AlignContent(bool bBottom) {
    if (!bBottom || !m_list || !m_item) return;
    const std::vector<kplIGui3dBaseController*>& rows = m_list->children();
    if (rows.empty()) return;
    kplIGui3dBaseController* reference = rows.back();
    bool seenActive = false;
    // Looks for the end of the first run of active rows, skipping inactive ones ahead of it. For
    // active, active, inactive, active the reference is the second row; if no active row is
    // followed by an inactive one, it stays the last row. A row without an item counts as
    // inactive.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        kplIGui3dItem* it = rows[i]->item();
        const bool active = it && it->isActive();
        if (active) {
            seenActive = true;
        } else if (seenActive && i > 0) {
            reference = rows[i - 1];
            break;
        }
    }
    kplIGui3dItem* ref = reference ? reference->item() : nullptr;
    engine::SceneObject* driver = m_list->driver();
    if (!ref || !driver) return;
    const float dy = m_item->transform()->position().y - m_item->size().y - ref->transform()->position().y;
    const Vector3 p = driver->transform().position();
    driver->transform().set_position({p.x, p.y + dy, p.z});
}

void kplGui3dListProController::ScrollToStart() {
    if (!m_list) return;
    if (engine::SceneObject* driver = m_list->driver()) {
        const Vector3 p = driver->transform().localPosition();
        // Zeroes x and y alone; the driver's depth is kept so the rows do not shift forwards or
        // back.
        driver->transform().set_localPosition({0, 0, p.z});
    }
    // stops a fling or a spring-back of the old place and lays the rows out from here
    m_list->ForceUpdate();
}

// ---------------------------------------------------------------- layout

void kplGui3dListProController::Update() {
    // the rows a batch added so far are laid out here
    m_itemsPending = false;
    // The engine goes first so that the border, bar and centring are worked out from the content
    // size and offset it leaves behind.
    if (m_list) m_list->ForceUpdate();
    update_presentation();
}

void kplGui3dListProController::update_presentation() {
    if (!m_item || !m_list) return;
    // In front of both the item and its rows: an item at 0 and a row at -0.002 give -0.001 +
    // -0.003 = -0.004.
    const float z = m_zHeight + m_maxItemZ;
    if (kplIGui3dScrollBarProController* bar = m_scrollBar.get()) {
        kplIGui3dItem* b = bar->item();
        if (b && b->isActive()) {
            bar->set_thickness(3 * PixelWidth());
            bar->set_visibleArea(m_item->size());
            bar->set_contentArea(contentArea());
            bar->Update();
        }
        // Done for an inactive bar too, so it has the right depth when activated, and after
        // bar->Update() so that this z is the one that stays.
        if (b) {
            const Vector3 lp = b->transform()->localPosition();
            b->transform()->set_localPosition({lp.x, lp.y, z});
        }
    }
    // A hidden border is skipped, so after set_outline(true) its size and thickness are caught up
    // by the next pass.
    if (m_border && outline()) {
        if (engine::SceneObject* o = m_border->gameObject()) o->transform().set_localPosition({0, 0, z});
        m_border->set_size(m_item->size());
        m_border->set_thickness(PixelWidth());
        m_border->Update();
    }
    if (m_centerItems) {
        const Vector3 gap = m_item->size() - contentArea();
        Vector3 offset = m_list->driverOffset();
        if (m_bHorizontal && gap.x > 0) offset.x = gap.x * 0.5f;
        if (!m_bHorizontal && gap.y > 0) offset.y = gap.y * 0.5f;
        m_list->set_driverOffset(offset);
    }
}

// Follows the content while it moves. Both areas are passed again because rows may have come or
// gone since the last layout; the thickness is left to update_presentation.
void kplGui3dListProController::update_scroll_bar(const Vector3& normalizedPosition) {
    kplIGui3dScrollBarProController* bar = m_scrollBar.get();
    kplIGui3dItem* b = bar ? bar->item() : nullptr;
    if (!b || !m_item) return;
    bar->set_visibleArea(m_item->size());
    bar->set_contentArea(contentArea());
    const EScrollBarOrientation o = bar->orientation();
    // The normalized position has a value per axis, and the bar's own orientation, not
    // m_bHorizontal, picks the one it shows.
    const bool vertical = o == EScrollBarOrientation::RightVertical || o == EScrollBarOrientation::LeftVertical;
    bar->set_position(vertical ? normalizedPosition.y : normalizedPosition.x);
    bar->Update();
    const Vector3 lp = b->transform()->localPosition();
    b->transform()->set_localPosition({lp.x, lp.y, m_zHeight + m_maxItemZ});
}
