#pragma once
// The tab carousel as its owners and the GUI system's creator use it: an ordered list of
// named tabs, the current one, and the two-slot record of the pages it hands its owner
// at the start, each step and the end of an interaction.
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <array>
#include <cstdint>
#include <string>

class kplIGui3dButtonProController;
class kplIGui3dTabProController;

// kplGui3dTabProController::EMode: pages slide side by side or turn about a vertical
// axis.
enum class kplGui3dTabProControllerEMode : std::int32_t { Translate = 0, Rotate = 1 };
std::string ToString(kplGui3dTabProControllerEMode mode);

// Raised when the current tab changes.
using kplGui3dTabProEvent = kpl::Delegate<void(kplIGui3dTabProController* sender)>;
// The slot record, by slot (0 and 1): the tab each slot shows (-1 none), how far its page
// is out (0 in front, 1 out), the world x of its page's origin and its rotation. The
// same arrays every time; a handler reads them during the call.
using kplGui3dTabProChangeEvent = kpl::Delegate<void(
    kplIGui3dTabProController* sender, const std::array<int, 2>& indices, const std::array<float, 2>& deltas,
    const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations)>;

class kplIGui3dTabProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTabProControllerEMode mode() const = 0;
    virtual void set_mode(kplGui3dTabProControllerEMode mode) = 0;
    // -1 before the first set; the setter clamps to the tabs and raises onChangedCallback
    // when the tab changed.
    virtual int currentID() const = 0;
    virtual void set_currentID(int id) = 0;
    virtual int previousID() const = 0;
    virtual int tabsCount() const = 0;
    // The area above the strip of selection bars that the owner gives its pages.
    virtual engine::Vector3 visibleSize() const = 0;
    virtual kplIGui3dButtonProController* AddTab(const std::string& name) = 0;
    virtual void ClearAllTabs() = 0;
    // The tab's name, "" outside 0 .. tabsCount - 1.
    virtual std::string GetTabName(int id) const = 0;
    virtual kplGui3dTabProEvent& onChangedCallback() = 0;
    virtual kplGui3dTabProChangeEvent& onInteractStartCallback() = 0;
    virtual kplGui3dTabProChangeEvent& onInteractCallback() = 0;
    virtual kplGui3dTabProChangeEvent& onInteractEndCallback() = 0;
};
