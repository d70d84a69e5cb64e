#pragma once
// kplGui3dPageCarousel: the paging machinery that the tab carousel
// (kplGui3dTabProController) and the media slideshow (kplGui3dTavSlideshowProController)
// share, one implementation for both. It builds the widget's item (collider, drags,
// swipes, children's pointer events), a centred text and two arrows ("_prevButton",
// "_nextButton") on the owner's object, keeps the ordered list of page buttons and the
// current page, lays the strip of page marks (each a square of the strip's height in its
// share of the width, one strip height above the lower edge; the current one white, the
// others a see-through grey, made to show on the carousel's face where that grey would
// not), and fills the two-slot record (the page each slot shows, how far it is out, the world x
// and the rotation of its page) at the start, every step and the end of an
// interaction. The owner raises its own events from the record through the hooks.
//
// The pointer's x is its screen position taken at the screen depth of the widget's
// origin and turned back into the world through the camera that delivered the event.
// A drag past half the width invalidates the stroke's swipe, so one release turns at
// most one page; a swipe counts when its movement lasted at most 0.1 s. In Rotate mode
// the arcsines' arguments are held to -1 .. 1, so a drag of any length reports a finite
// rotation.
//
// Two switches serve the slideshow: with `strip` off the page marks are inactive and the
// pages get the whole height; with `arrows` off both arrows are inactive. The carousel
// keeps both on. Main thread only.
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplSelectionManager.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dPageCarousel {
public:
    using EMode = kplGui3dTabProControllerEMode;
    enum class EPhase { Start, Step, End };

    struct Hooks {
        // The current page changed (setter, drag end, swipe, arrows).
        std::function<void()> changed;
        // The record is ready for the owner's interaction event of that phase.
        std::function<void(EPhase)> interact;
    };

    kplGui3dPageCarousel(kplIGui3dBaseController* owner, Hooks hooks);
    ~kplGui3dPageCarousel();
    kplGui3dPageCarousel(const kplGui3dPageCarousel&) = delete;
    kplGui3dPageCarousel& operator=(const kplGui3dPageCarousel&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the text and the item; page buttons and arrows are child objects and go
    // with the widget.
    void onDestroy();

    kplGui3dItem* item() const { return m_baseItem.get(); }
    kplGui3dMeshText* text() const { return m_textItem.get(); }
    float zHeight() const { return m_zHeight; }
    // The layout, the selection marks and the resting record.
    void Update();

    EMode mode() const { return m_mode; }
    void set_mode(EMode mode) { m_mode = mode; }
    int currentID() const { return m_currentID; }
    void set_currentID(int id);
    int previousID() const { return m_previousID; }
    int tabsCount() const { return static_cast<int>(m_tabs.size()); }
    // The area above the strip of marks (the whole item with the strip off).
    engine::Vector3 visibleSize() const;
    kplIGui3dButtonProController* AddTab(const std::string& name);
    void ClearAllTabs();
    std::string GetTabName(int id) const;
    const std::vector<kplControllerRef<kplIGui3dButtonProController>>& tabs() const { return m_tabs; }

    bool arrows() const { return m_arrows; }
    void set_arrows(bool on);
    bool strip() const { return m_strip; }
    void set_strip(bool on);

    // The record, valid during the owner's event.
    const std::array<int, 2>& indices() const { return m_visibleIndices; }
    const std::array<float, 2>& deltas() const { return m_visibleDeltas; }
    const std::array<float, 2>& positions() const { return m_visiblePositions; }
    const std::array<engine::Quaternion, 2>& rotations() const { return m_visibleQuaternions; }

    kplIGui3dButtonProController* prevButton() const { return m_prevButton.get(); }
    kplIGui3dButtonProController* nextButton() const { return m_nextButton.get(); }
    kplIGui3dButtonProController* tab(int id) const;
    int resourceID() const { return m_resourceID; }
    int shadowID() const { return m_shadowID; }
    // A drag of the widget is under way (between its start and its end).
    bool dragging() const { return m_dragging; }

    void update_presentation();
    void update_tabs_selection();
    void update_tabs_content();

private:
    void fill_rest();
    void raise(EPhase phase);
    void step_arrow(int step);
    // The pointer's world x for an event delivered by `data`'s camera.
    float pointer_x(const kplSelectionManager::SelectionDataPtr& data) const;
    float origin_x() const;
    float drag_fraction(float p) const;
    void onDragStart(const kplSelectionManager::SelectionDataPtr& data);
    void onDrag(const kplSelectionManager::SelectionDataPtr& data);
    void onDragEnd(const kplSelectionManager::SelectionDataPtr& data);
    void onGesture(kplGestureCallbacks* sender, kplGestureCallbacks::EGesture gesture);
    void finish(int t);

    kplIGui3dBaseController* m_owner;
    Hooks m_hooks;
    float m_zHeight = 0;
    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_nextButton;
    kplControllerRef<kplIGui3dButtonProController> m_prevButton;
    std::vector<kplControllerRef<kplIGui3dButtonProController>> m_tabs;
    EMode m_mode = EMode::Translate;
    int m_previousID = -1;
    int m_currentID = -1;
    float m_tab_selection_height = 0.025f;
    bool m_arrows = true;
    bool m_strip = true;
    bool m_dragging = false;
    std::array<int, 2> m_visibleIndices{-1, -1};
    std::array<float, 2> m_visiblePositions{0, 0};
    std::array<engine::Quaternion, 2> m_visibleQuaternions{engine::Quaternion::identity(),
                                                           engine::Quaternion::identity()};
    std::array<float, 2> m_visibleDeltas{0, 0};
    int m_resourceID = 0;
    int m_shadowID = 1;
    float m_startPosition = 0;
    float m_offsetPosition = 0;
};
