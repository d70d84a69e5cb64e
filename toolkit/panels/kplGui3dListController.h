#pragma once
// kplGui3dListController: the list engine. It carries the list's items on the "_driver"
// object inside the list's item and moves only that object:
//
// - placing: AddGui3dItem puts an item at a given position of the driver (0.001 in front
//   of it) and grows the content's extent (driverSize); content smaller than the list
//   rests at an offset (driverOffset). RemoveGui3dItem closes the gap of a vertical list,
//   the Reorder members stack or measure the items again. Every change raises the
//   content-update event.
// - selection: a click on an item selects it; the cursor (a panel button) stands behind
//   the selected item. The cursor stays a child of the driver and follows the selected
//   item's place, size and active flag, so no removal or destruction of an item can take
//   it along; a removed item (or one whose object is destroyed) leaves the selection
//   empty and the cursor hidden. An item's object that is destroyed leaves the list.
// - scrolling: the driver follows the finger on the unlocked axes (nothing scrolls until
//   an axis is enabled); past an edge it shows a quarter of the pull, a release springs
//   back (0.25 s), a fling slides on with the inertia of its last step and an edge it
//   reaches springs it back (1 s). Items further than one item size outside the list
//   are switched off once the content has been larger than the list, and marked out of
//   view while they are (kplIGui3dItem::isOutOfView; the mark comes off once an item is
//   switched on again, or when it leaves the list).
// - clipping: an attached crop camera draws the list's layer alone and its viewport
//   rectangle is kept on the list's rectangle on the screen (recomputed in the late step
//   of a frame in which the list moved, changed size or the screen changed).
// - alignment: an alignment camera puts the list at an edge, corner or the centre of its
//   view (stretched to it in the modes that can be).
//
// The shell (kplGui3dList) owns it, calls Init, routes the list item's pointer callbacks
// and the screen changes to it, and calls Update every frame and late_update in the late
// pass. Main thread only.
#include "engine/Handle.h"
#include "engine/Matrix4x4.h"
#include "toolkit/core/kplDraggableCallbacks.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplMomentumScrolling.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/core/kplStateMachineTimer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

class kplGui3dMeshText;

class kplGui3dListController final : public kplIGui3dListController {
public:
    using SD = kplSelectionManager::SelectionDataPtr;

    // Overflow bits: the content is past its start (0x01 x, 0x02 y, 0x04 depth) or its end
    // (0x10, 0x20, 0x40); the masks of the three axes.
    static constexpr int kStartX = 0x01, kStartY = 0x02, kEndX = 0x10, kEndY = 0x20;
    static constexpr int kMaskX = 0x11, kMaskY = 0x22, kMaskZ = 0x44;

    kplGui3dListController();
    ~kplGui3dListController() override;
    kplGui3dListController(const kplGui3dListController&) = delete;
    kplGui3dListController& operator=(const kplGui3dListController&) = delete;

    // Binds the engine to the list's item, the driver and the cursor's item (hidden, not
    // interactive, in the selection colour), locks every axis and makes the list's own
    // text mesh "_textItem".
    void Init(kplIGui3dItem* oParent, engine::SceneObject* oDriver, kplIGui3dItem* oCursor);
    // Ends the text mesh.
    void Term();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_parent; }
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    // The per-frame step: spring-back, inertia, the crop camera's change check and the
    // content-update or stop event.
    void Update() override;

    // ---- kplIGui3dListController
    bool scrollHorizontal() const override;
    void set_scrollHorizontal(bool value) override;
    bool scrollVertical() const override;
    void set_scrollVertical(bool value) override;
    engine::SceneObject* driver() const override { return m_driver.get(); }
    engine::Vector3 driverSize() const override { return m_driverSize; }
    engine::Vector3 driverNormalizedPosition() const override { return m_driverNormalizedPosition; }
    engine::Vector3 driverOffset() const override { return m_driverOffset; }
    void set_driverOffset(const engine::Vector3& value) override;
    const std::vector<kplIGui3dBaseController*>& children() const override;
    engine::Vector3 size() const override;
    void set_size(const engine::Vector3& value) override;
    int selectedIndex() const override;
    kplIGui3dBaseController* selectedItem() const override;
    int lastIndex() const override { return m_lastIndex; }
    kplIGui3dBaseController* lastItem() const override;
    kplIGui3dItem* cursor() const override;
    engine::Color selectionColor() const override { return m_selectionColor; }
    void set_selectionColor(const engine::Color& color) override;
    bool cursorEnabled() const override { return m_cursorEnabled; }
    void set_cursorEnabled(bool value) override;
    kplGui3dListOnSelectionChangeCallback& onSelectionChangeCallback() override {
        return m_on_selection_change_callback;
    }
    kplGui3dListOnContentUpdateChangeCallback& onContentUpdateStartCallback() override {
        return m_onContentUpdateStartCallback;
    }
    kplGui3dListOnContentUpdateChangeCallback& onContentUpdateCallback() override { return m_onContentUpdateCallback; }
    kplGui3dListOnContentUpdateChangeCallback& onContentUpdateStopCallback() override {
        return m_onContentUpdateStopCallback;
    }
    void ReorderVertically(const kplGui3dListItemSizes& heights) override;
    void ReorderHorizontally(const kplGui3dListItemSizes& widths) override;
    void ReorderFromContentSize() override;
    void RemoveGui3dItem(kplIGui3dBaseController* oItem) override;
    void RemoveAllItems(bool bDestroy) override;
    void AddGui3dItem(kplIGui3dBaseController* oItem, const engine::Vector3& pos, const engine::Vector3& size,
                      bool inverted) override;
    void AttachCropCamera(engine::Camera* oCamera) override;
    engine::Camera* DetachCropCamera() override;
    void AttachAlignCamera(engine::Camera* oCamera, kplAlignUtility::EMode eMode, bool extend) override;
    engine::Camera* DetachAlignCamera() override;
    void SelectItemByIndex(int index) override;
    void SelectItem(engine::SceneObject* oObj) override;
    void ForceUpdate() override;

    // ---- what the shell routes here
    void onDown(const SD& data);
    void onDragStart(const SD& data);
    void onDrag(const SD& data);
    void onDragEnd(const SD& data);
    // A drag frame with the pointer at rest: a release after it leaves the list where it is.
    void onDragHold();
    void onUp(const SD& data);
    // Aligns to the alignment camera (when one is attached) and asks for a new crop
    // viewport; the size is not used.
    void onScreenChanged(float width, float height);
    // The list item's size changed: the crop viewport follows.
    void onSizeChanged();
    // The clicked handler of every item: selects the object under the pointer.
    void onItemClicked(const SD& data);
    // The late step: matches the crop camera's viewport when something asked for it.
    void late_update();

    // ---- read-only state
    kplDraggableCallbacks* draggable() const { return m_draggable.get(); }
    bool isOverflow() const { return m_overflow != 0; }
    bool isOverflowX() const { return (m_overflow & kMaskX) != 0; }
    bool isOverflowY() const { return (m_overflow & kMaskY) != 0; }
    bool isOverflowZ() const { return (m_overflow & kMaskZ) != 0; }
    int overflow() const { return m_overflow; }
    bool visibilityUpdate() const { return m_visibilityUpdate; }
    // How many times the items were all measured to switch them on or off (a pass that
    // found them from the offset alone is not counted).
    std::uint64_t visibilityFullPasses() const { return m_fullPasses; }
    engine::Camera* viewportCamera() const { return m_viewportCamera.get(); }
    engine::Camera* alignCamera() const { return m_alignCamera.get(); }
    const kplMomentumScrolling& momentum() const { return m_momentumScrollig; }
    const kplStateMachineTimer& springBack() const { return m_alignOverflow; }
    // The content is moving by itself (inertia or spring-back).
    bool isSliding() const { return m_momentumScrollig.isActive() || m_alignOverflow.isActive(); }

private:
    // One item as the list keeps it besides its controller: its object and the handlers
    // the add combined into its callbacks, which go with the entry.
    struct Slot {
        engine::Handle<engine::SceneObject> object;
        kpl::ScopedConnection clicked;
        kpl::ScopedConnection childrenNotify;
    };

    // Drops the entries whose object is gone or going.
    void prune() const;
    int index_of(const kplIGui3dBaseController* oItem) const;
    void erase_at(std::size_t index);
    void raise_content_update(const kplGui3dListOnContentUpdateChangeCallback& callback);
    void computeOverflow();
    void computeOverflowSize();
    engine::Vector3 computeOverflowAlignPosition() const;
    void updateVisibility();
    // The full pass: every item measured, switched on or off, and the spans kept when the
    // list scrolls along one axis.
    void updateVisibilityAll(bool x, bool y, const engine::Vector3& lmin, const engine::Vector3& lmax);
    // The known items' layout may have changed: the next visibility pass measures them all.
    void forget_spans() {
        m_spansKnown = false;
        ++m_spansRevision;
    }
    void matchViewportWithParent();
    void place_cursor();
    void hide_cursor();
    engine::Transform* driver_transform() const;
    engine::Vector3 driver_position() const;
    void set_driver_position(const engine::Vector3& p);
    void apply_rest_offsets();

    std::unique_ptr<kplGui3dMeshText> m_textItem;
    // The items in list order, and beside each its object and handlers (the entries of
    // destroyed objects are dropped on every use, hence mutable).
    mutable std::vector<kplIGui3dBaseController*> m_list;
    mutable std::vector<Slot> m_listSelection;
    // The driver and its children's revision at the last prune (the entries are looked
    // at again only once it moved).
    mutable const engine::SceneObject* m_prunedDriver = nullptr;
    mutable std::uint64_t m_prunedAt = 0;
    kplGui3dListOnSelectionChangeCallback m_on_selection_change_callback;
    kplMomentumScrolling m_momentumScrollig;
    kplStateMachineTimer m_alignOverflow;
    kplIGui3dItem* m_parent = nullptr;
    kplIGui3dItem* m_cursor = nullptr;
    engine::Handle<engine::SceneObject> m_cursorObject;
    std::unique_ptr<kplDraggableCallbacks> m_draggable;
    engine::Handle<engine::SceneObject> m_driver;
    int m_driver_status = 0;
    engine::Vector3 m_driverSize{0, 0, 0};
    engine::Vector3 m_driverOffset{0, 0, 0};
    engine::Vector3 m_driverNormalizedPosition{0, 0, 0};
    int m_overflow = 0;
    engine::Vector3 m_overflowSize{0, 0, 0};
    bool m_visibilityUpdate = false;
    // What a drag needs to find the items that come into and leave view without
    // measuring them all: along the one scrolling axis, each item's span (its box and
    // text widened by its size, as the full pass tests it) relative to the driver's world
    // position when measured, in list order; the items in the order of their spans' low
    // ends, with those low ends and the running maximum of the high ends along that
    // order (so the items in view are found by two bisections and a walk over the
    // candidates between them, whatever the items' sizes); the items switched on, each
    // marked; and the driver's world axes then (a turn or scale measures again).
    struct Span {
        float lo, hi;
    };
    std::vector<Span> m_spans;
    std::vector<std::uint32_t> m_byLow;
    std::vector<float> m_lowSorted, m_highMax;
    std::vector<std::uint32_t> m_shown;
    std::vector<std::uint8_t> m_shownMark;
    bool m_spansKnown = false;
    // counts the list's changes and the full passes: a pass that finds it moved stops
    std::uint64_t m_spansRevision = 0;
    int m_spanAxis = 1;
    engine::Matrix4x4 m_spansDriverMatrix;
    std::uint64_t m_fullPasses = 0;
    engine::Handle<engine::Camera> m_alignCamera;
    kplAlignUtility::EMode m_eAlignMode = kplAlignUtility::EMode::Center;
    bool m_alignCameraExend = false;
    engine::Handle<engine::Camera> m_viewportCamera;
    bool m_viewportUpdate = false;
    engine::Color m_selectionColor = engine::Color::white();
    mutable int m_selectedIndex = -1;
    mutable int m_lastIndex = -1;
    bool m_cursorEnabled = true;
    kplGui3dListOnContentUpdateChangeCallback m_onContentUpdateStartCallback;
    kplGui3dListOnContentUpdateChangeCallback m_onContentUpdateCallback;
    kplGui3dListOnContentUpdateChangeCallback m_onContentUpdateStopCallback;
    // The list item's world matrix when the crop viewport was last asked for.
    engine::Matrix4x4 m_parentMatrix;
    bool m_parentMatrixKnown = false;
};
