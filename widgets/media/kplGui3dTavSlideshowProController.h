#pragma once
// kplGui3dTavSlideshowProController: the paged album-art widget of the media player
// panel. It keeps named pages and a current page and turns pages by a horizontal drag
// that snaps at half a width, a quick swipe (at most 0.1 s) or two optional arrows; an
// optional strip of square page indicators runs one strip height above its lower edge
// and stays on the slideshow's own layer. It draws no page content: it hands its owner
// the two-slot record, whose arithmetic is the tab carousel's (kplGui3dPageCarousel,
// shared). Arrows and strip start off.
//
// Update lays it out, reselects the indicators and republishes the resting record
// (onInteractStartCallback); a size or screen change lays it out; a layer or
// transparency change reaches every indicator, the text and both arrows. dragging()
// tells an owner that a drag is under way, so that it can leave the slots alone.
// Built by onAwake from its shell (kplGui3dTavSlideshowPro); main thread only.
#include "toolkit/panels/kplGui3dPageCarousel.h"
#include "widgets/media/kplIGui3dTavSlideshowProController.h"

namespace engine {
class Component;
}

class kplGui3dTavSlideshowProController final : public kplIGui3dTavSlideshowProController {
public:
    using EMode = kplGui3dTavSlideshowProControllerEMode;

    kplGui3dTavSlideshowProController();
    ~kplGui3dTavSlideshowProController() override;
    kplGui3dTavSlideshowProController(const kplGui3dTavSlideshowProController&) = delete;
    kplGui3dTavSlideshowProController& operator=(const kplGui3dTavSlideshowProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy() { m_pages.onDestroy(); }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_pages.zHeight(); }
    void Update() override { m_pages.Update(); }

    EMode mode() const override { return m_pages.mode(); }
    void set_mode(EMode mode) override { m_pages.set_mode(mode); }
    int currentID() const override { return m_pages.currentID(); }
    void set_currentID(int id) override { m_pages.set_currentID(id); }
    int previousID() const override { return m_pages.previousID(); }
    int tabsCount() const override { return m_pages.tabsCount(); }
    engine::Vector3 visibleSize() const override { return m_pages.visibleSize(); }
    kplIGui3dButtonProController* AddTab(const std::string& name) override { return m_pages.AddTab(name); }
    const std::vector<kplControllerRef<kplIGui3dButtonProController>>& Tabs() const override { return m_pages.tabs(); }
    void ClearAllTabs() override { m_pages.ClearAllTabs(); }
    std::string GetTabName(int id) const override { return m_pages.GetTabName(id); }
    bool isArrowEnabled() const override { return m_pages.arrows(); }
    void set_isArrowEnabled(bool enabled) override { m_pages.set_arrows(enabled); }
    bool isTabsEnabled() const override { return m_pages.strip(); }
    void set_isTabsEnabled(bool enabled) override { m_pages.set_strip(enabled); }
    kplGui3dTavSlideshowProEvent& onChangedCallback() override { return m_onChangedCallback; }
    kplGui3dTavSlideshowProChangeEvent& onInteractStartCallback() override { return m_onInteractStartCallback; }
    kplGui3dTavSlideshowProChangeEvent& onInteractCallback() override { return m_onInteractCallback; }
    kplGui3dTavSlideshowProChangeEvent& onInteractEndCallback() override { return m_onInteractEndCallback; }

    // The parts and the record, for the library's own code and tests.
    bool dragging() const { return m_pages.dragging(); }
    kplIGui3dButtonProController* prevButton() const { return m_pages.prevButton(); }
    kplIGui3dButtonProController* nextButton() const { return m_pages.nextButton(); }
    kplIGui3dButtonProController* tab(int id) const { return m_pages.tab(id); }
    int resourceID() const { return m_pages.resourceID(); }
    int shadowID() const { return m_pages.shadowID(); }

private:
    void raise(kplGui3dPageCarousel::EPhase phase);

    kplGui3dTavSlideshowProEvent m_onChangedCallback;
    kplGui3dTavSlideshowProChangeEvent m_onInteractStartCallback;
    kplGui3dTavSlideshowProChangeEvent m_onInteractCallback;
    kplGui3dTavSlideshowProChangeEvent m_onInteractEndCallback;
    kplGui3dPageCarousel m_pages;
};
