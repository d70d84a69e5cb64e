#pragma once
// kplGui3dTabProController: the tab carousel, the header of a paged view. It keeps an
// ordered list of named tabs, shows them as a strip of thin selection marks (one per tab,
// the current one white) one mark height above its lower edge with a previous
// ("_prevButton") and a next arrow ("_nextButton") at its two ends, and changes the
// current tab by a horizontal drag across it (or across a tab or an arrow), by a quick
// swipe or by the arrows. It draws no page: it hands its owner a record of two page slots (the current page R and its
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
// (from its shell, kplGui3dTabPro); main thread only. The paging itself is
// kplGui3dPageCarousel, which the media slideshow shares.
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/panels/kplGui3dPageCarousel.h"

namespace engine {
class Component;
}

class kplGui3dTabProController final : public kplIGui3dTabProController {
public:
    using EMode = kplGui3dTabProControllerEMode;

    kplGui3dTabProController();
    ~kplGui3dTabProController() override;
    kplGui3dTabProController(const kplGui3dTabProController&) = delete;
    kplGui3dTabProController& operator=(const kplGui3dTabProController&) = delete;

    void onAwake(engine::Component* behaviour) { m_pages.onAwake(behaviour); }
    // Terminates the text and the item; tabs and arrows are child objects and go with the
    // widget.
    void onDestroy() { m_pages.onDestroy(); }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_pages.zHeight(); }
    // The layout, the selection marks and the resting record.
    void Update() override { m_pages.Update(); }

    EMode mode() const override { return m_pages.mode(); }
    void set_mode(EMode mode) override { m_pages.set_mode(mode); }
    int currentID() const override { return m_pages.currentID(); }
    void set_currentID(int id) override { m_pages.set_currentID(id); }
    int previousID() const override { return m_pages.previousID(); }
    int tabsCount() const override { return m_pages.tabsCount(); }
    engine::Vector3 visibleSize() const override { return m_pages.visibleSize(); }
    kplIGui3dButtonProController* AddTab(const std::string& name) override { return m_pages.AddTab(name); }
    void ClearAllTabs() override { m_pages.ClearAllTabs(); }
    std::string GetTabName(int id) const override { return m_pages.GetTabName(id); }
    kplGui3dTabProEvent& onChangedCallback() override { return m_onChangedCallback; }
    kplGui3dTabProChangeEvent& onInteractStartCallback() override { return m_onInteractStartCallback; }
    kplGui3dTabProChangeEvent& onInteractCallback() override { return m_onInteractCallback; }
    kplGui3dTabProChangeEvent& onInteractEndCallback() override { return m_onInteractEndCallback; }

    // The parts and the record, for the library's own code and tests.
    kplIGui3dButtonProController* prevButton() const { return m_pages.prevButton(); }
    kplIGui3dButtonProController* nextButton() const { return m_pages.nextButton(); }
    kplIGui3dButtonProController* tab(int id) const { return m_pages.tab(id); }
    int resourceID() const { return m_pages.resourceID(); }
    int shadowID() const { return m_pages.shadowID(); }

private:
    void raise(kplGui3dPageCarousel::EPhase phase);

    kplGui3dTabProEvent m_onChangedCallback;
    kplGui3dTabProChangeEvent m_onInteractStartCallback;
    kplGui3dTabProChangeEvent m_onInteractCallback;
    kplGui3dTabProChangeEvent m_onInteractEndCallback;
    kplGui3dPageCarousel m_pages;
};
