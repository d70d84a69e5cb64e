#pragma once
// The media slideshow as its owner sees it: an ordered list of named pages, the current
// page, two switches (arrows, page-indicator strip) and the two-slot record of the pages
// it hands its owner at the start, each step and the end of an interaction. The owner
// shows its two content items as the record says (slot i's item visible while
// indices[i] != -1, transparency deltas[i], world x positions[i], rotation
// rotations[i]).
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dTabProController.h"

#include <array>
#include <string>
#include <vector>

class kplIGui3dButtonProController;
class kplIGui3dTavSlideshowProController;
template <class T>
class kplControllerRef;

// kplGui3dTavSlideshowProController::EMode: the carousel's Translate 0 and Rotate 1.
using kplGui3dTavSlideshowProControllerEMode = kplGui3dTabProControllerEMode;

using kplGui3dTavSlideshowProEvent = kpl::Delegate<void(kplIGui3dTavSlideshowProController* sender)>;
// The slot record (slots 0 and 1); the same arrays every time, read during the call.
using kplGui3dTavSlideshowProChangeEvent = kpl::Delegate<void(
    kplIGui3dTavSlideshowProController* sender, const std::array<int, 2>& indices, const std::array<float, 2>& deltas,
    const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations)>;

class kplIGui3dTavSlideshowProController : public virtual kplIGui3dBaseController {
public:
    // Affects the next interaction only.
    virtual kplGui3dTavSlideshowProControllerEMode mode() const = 0;
    virtual void set_mode(kplGui3dTavSlideshowProControllerEMode mode) = 0;
    // -1 while there are no pages; the setter clamps to the pages and raises
    // onChangedCallback when the page changed. The slots are not republished: call Update.
    virtual int currentID() const = 0;
    virtual void set_currentID(int id) = 0;
    virtual int previousID() const = 0;
    virtual int tabsCount() const = 0;
    // The area the owner gives each content item: the item less the strip while it is on.
    virtual engine::Vector3 visibleSize() const = 0;
    // A new page (an indicator button named `name`); nothing is laid out until Update.
    virtual kplIGui3dButtonProController* AddTab(const std::string& name) = 0;
    virtual const std::vector<kplControllerRef<kplIGui3dButtonProController>>& Tabs() const = 0;
    // Destroys every page; currentID and previousID stay as they were.
    virtual void ClearAllTabs() = 0;
    // The page's name, "" outside 0 .. tabsCount - 1.
    virtual std::string GetTabName(int id) const = 0;
    virtual bool isArrowEnabled() const = 0;
    virtual void set_isArrowEnabled(bool enabled) = 0;
    virtual bool isTabsEnabled() const = 0;
    virtual void set_isTabsEnabled(bool enabled) = 0;
    virtual kplGui3dTavSlideshowProEvent& onChangedCallback() = 0;
    virtual kplGui3dTavSlideshowProChangeEvent& onInteractStartCallback() = 0;
    virtual kplGui3dTavSlideshowProChangeEvent& onInteractCallback() = 0;
    virtual kplGui3dTavSlideshowProChangeEvent& onInteractEndCallback() = 0;
};
