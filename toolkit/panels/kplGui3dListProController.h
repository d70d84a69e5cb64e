#pragma once
// kplGui3dListProController: the bordered list on the list engine (kplGui3dListController,
// reached through kplIGui3dListController). It configures the engine for vertical
// scrolling without a selection cursor, draws a one-pixel line inside the list's edge
// ("_border"), owns the scroll bar ("_scrollBar", inactive until a user activates it:
// not drawn at rest, before the content first moves too; opaque while the content moves,
// fading out 0.5 s after each rest), appends items after
// the content, remembers each item's size and user data, centres short content when
// asked, aligns the content to the list's bottom and raises its own selection event.
//
// Built by onAwake (from the list's shell, kplGui3dList); main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"

#include <memory>
#include <unordered_map>

namespace engine {
class Component;
}

class kplGui3dMeshBorder;

class kplGui3dListProController final : public kplIGui3dListProController {
public:
    kplGui3dListProController();
    ~kplGui3dListProController() override;
    kplGui3dListProController(const kplGui3dListProController&) = delete;
    kplGui3dListProController& operator=(const kplGui3dListProController&) = delete;

    // Binds to the shell, its item and the engine; makes the scroll bar and the border.
    void onAwake(engine::Component* behaviour, kplIGui3dItem* item, kplIGui3dListController* list);
    // Ends the border mesh.
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_item; }
    kplIGui3dMeshText* text() const override { return m_list ? m_list->text() : nullptr; }
    float zHeight() const override { return m_zHeight + m_maxItemZ; }
    // The engine's ForceUpdate, then the border, the scroll bar and the centring.
    void Update() override;

    // ---- kplIGui3dListProController
    bool horizontal() const override { return m_bHorizontal; }
    void set_horizontal(bool horizontal) override;
    bool scrollable() const override { return m_bScrollable; }
    void set_scrollable(bool scrollable) override;
    bool outline() const override;
    void set_outline(bool outline) override;
    bool centerItems() const override { return m_centerItems; }
    void set_centerItems(bool centerItems) override { m_centerItems = centerItems; }
    int count() const override;
    kplIGui3dMeshBorder* border() const override;
    std::vector<kplIGui3dBaseController*> children() const override;
    engine::Vector3 contentArea() const override;
    kplIGui3dScrollBarProController* scrollBar() const override { return m_scrollBar.get(); }
    void AttachCropCamera(engine::Camera* camera) override;
    engine::Camera* DetachCropCamera() override;
    void SetItemUserData(kplIGui3dBaseController* row, const kpl::Value& userData) override;
    kpl::Value GetItemUserData(kplIGui3dBaseController* row) const override;
    void AddItem(kplIGui3dBaseController* row, const kpl::Value& userData, bool inverted) override;
    void AddItem(kplIGui3dBaseController* row, const engine::Vector2& offsetPosition, const kpl::Value& userData,
                 bool inverted) override;
    void RemoveItem(kplIGui3dBaseController* row, bool bDestroy) override;
    void BeginItems() override { ++m_itemsBatch; }
    void EndItems() override;
    void RemoveAllItems(bool bDestroy) override;
    void Reorder(bool bRecompute) override;
    void ReorderFromContentSize() override;
    void AlignContent(bool bBottom) override;
    void ScrollToStart() override;
    kplGui3dListProEvenContentUpdate& onContentUpdateCallback() override { return m_onContentUpdateCallback; }
    kplGui3dListProEvenSelectionChanged& onSelectionChangedCallback() override { return m_onSelectionChangedCallback; }

    // The engine underneath.
    kplIGui3dListController* list() const { return m_list; }

private:
    void update_presentation();
    void update_scroll_bar(const engine::Vector3& normalizedPosition);
    kplIGui3dItem* bar_item() const;
    float row_length(kplIGui3dBaseController* row) const;

    engine::Handle<engine::Component> m_behaviour;
    kplIGui3dItem* m_item = nullptr;
    kplIGui3dListController* m_list = nullptr;
    kplControllerRef<kplIGui3dScrollBarProController> m_scrollBar;
    std::unique_ptr<kplGui3dMeshBorder> m_border;
    bool m_centerItems = false;
    std::unordered_map<const kplIGui3dBaseController*, kpl::Value> m_userData;
    kplGui3dListItemSizes m_itemsSize;
    float m_zHeight = 0;
    float m_maxItemZ = 0;
    bool m_bHorizontal = false;
    bool m_bScrollable = true;
    // the content is moving: the scroll bar is shown, and follows the list's transparency
    bool m_contentMoving = false;
    // Open BeginItems calls, and whether a row was added since the first of them.
    int m_itemsBatch = 0;
    bool m_itemsPending = false;
    kplGui3dListProEvenContentUpdate m_onContentUpdateCallback;
    kplGui3dListProEvenSelectionChanged m_onSelectionChangedCallback;
};
