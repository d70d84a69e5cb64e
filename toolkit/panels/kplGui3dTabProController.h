#pragma once
// kplGui3dTabProController: the tab carousel, the header of a paged view. It keeps an
// ordered list of named tabs, shows them as a strip of thin selection bars one bar
// height above its lower edge with a previous ("_prevButton") and a next arrow
// ("_nextButton") at its two ends, and changes the current tab by a horizontal drag
// across it (or across a tab or an arrow), by a quick swipe or by the arrows. It draws no
// page: it hands its owner a record of two page slots (the current page R and its
// neighbour S: the tab each shows, how far it is out, the world x and the rotation of
// its page) at the start, every step and the end of an interaction. Pages slide side by
// side (Translate) or turn about a vertical axis (Rotate). The record's arrays are made
// once and handed by reference every time.
//
// The pointer's x is its screen position taken at the screen depth of the widget's
// origin and turned back into the world through the camera that delivered the event.
// A drag past half the width invalidates the stroke's swipe, so one release turns at
// most one page; a swipe counts when its movement lasted at most 0.1 s. In Rotate mode
// the arcsines' arguments are held to -1 .. 1, so a drag of any length reports a finite
// rotation.
//
// The carousel lays itself out on Update (which also marks the selection and reports
// the resting record), on a size change and on a screen change; a layer or
// transparency change reaches every tab, both arrows and the text. Built by onAwake
// (from its shell, kplGui3dTabPro); main thread only.
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplSelectionManager.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTabProController final : public kplIGui3dTabProController {
public:
    using EMode = kplGui3dTabProControllerEMode;

    kplGui3dTabProController();
    ~kplGui3dTabProController() override;
    kplGui3dTabProController(const kplGui3dTabProController&) = delete;
    kplGui3dTabProController& operator=(const kplGui3dTabProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the text and the item; tabs and arrows are child objects and go with the
    // widget.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    // The layout, the selection marks and the resting record.
    void Update() override;

    EMode mode() const override { return m_mode; }
    void set_mode(EMode mode) override { m_mode = mode; }
    int currentID() const override { return m_currentID; }
    void set_currentID(int id) override;
    int previousID() const override { return m_previousID; }
    int tabsCount() const override { return static_cast<int>(m_tabs.size()); }
    engine::Vector3 visibleSize() const override;
    kplIGui3dButtonProController* AddTab(const std::string& name) override;
    void ClearAllTabs() override;
    std::string GetTabName(int id) const override;
    kplGui3dTabProEvent& onChangedCallback() override { return m_onChangedCallback; }
    kplGui3dTabProChangeEvent& onInteractStartCallback() override { return m_onInteractStartCallback; }
    kplGui3dTabProChangeEvent& onInteractCallback() override { return m_onInteractCallback; }
    kplGui3dTabProChangeEvent& onInteractEndCallback() override { return m_onInteractEndCallback; }

    // The parts and the record, for the library's own code and tests.
    kplIGui3dButtonProController* prevButton() const { return m_prevButton.get(); }
    kplIGui3dButtonProController* nextButton() const { return m_nextButton.get(); }
    kplIGui3dButtonProController* tab(int id) const;
    int resourceID() const { return m_resourceID; }
    int shadowID() const { return m_shadowID; }

private:
    void update_presentation();
    void update_tabs_selection();
    void update_tabs_content();
    void fill_rest();
    void raise(kplGui3dTabProChangeEvent& event);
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
    kplGui3dTabProEvent m_onChangedCallback;
    kplGui3dTabProChangeEvent m_onInteractStartCallback;
    kplGui3dTabProChangeEvent m_onInteractCallback;
    kplGui3dTabProChangeEvent m_onInteractEndCallback;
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
