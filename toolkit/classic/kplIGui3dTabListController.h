#pragma once
// kplIGui3dTabListController: the classic tab list (see kplGui3dTabListController): a
// horizontal strip of tabs above a content area showing the content linked to the
// selected tab.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dBaseController.h"

namespace engine {
class Camera;
}

class kplIGui3dListController;
class kplIGui3dTabListController;

// Raised on every selection change of the strip with the contents linked to the newly
// selected and to the previously selected tab (either may be none).
using kplGui3dTabListOnTabChangeCallback = kpl::Delegate<void(
    kplIGui3dTabListController* sender, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost)>;

class kplIGui3dTabListController : public kplIGui3dBaseController {
public:
    ~kplIGui3dTabListController() override = default;

    // The strip's list engine: scrolling, the selected tab, selecting by index.
    virtual kplIGui3dListController* tabsList() const = 0;
    // Stored only: the next ForceUpdate, AddGui3dItem and tab change use it.
    virtual engine::Vector3 tabsSize() const = 0;
    virtual void set_tabsSize(const engine::Vector3& value) = 0;
    virtual engine::Vector3 driverPosition() const = 0;
    virtual void set_driverPosition(const engine::Vector3& value) = 0;
    virtual engine::Vector3 driverLocalPosition() const = 0;
    virtual void set_driverLocalPosition(const engine::Vector3& value) = 0;
    // A fixed content size when both components are non-zero; else the content fills
    // the area below the strip.
    virtual engine::Vector2 tabContentCanvas() const = 0;
    virtual void set_tabContentCanvas(const engine::Vector2& value) = 0;
    // Only TopLeft is supported.
    virtual kplAlignUtility::EMode alignMode() const = 0;
    virtual void set_alignMode(kplAlignUtility::EMode value) = 0;
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& value) = 0;
    virtual kplGui3dTabListOnTabChangeCallback& onTabChangeCallback() = 0;
    // Appends a tab scaled by tabsSize y x scaleY.
    virtual void AddGui3dItem(kplIGui3dBaseController* oItem, float scaleY) = 0;
    // Appends a tab centred in a cell of width offset.x.
    virtual void AddGui3dItem(kplIGui3dBaseController* oItem, const engine::Vector3& offset, float scaleY) = 0;
    // Links a content to a tab; a tab keeps its first content.
    virtual void AddGui3dItemToTab(kplIGui3dBaseController* oItem, kplIGui3dBaseController* oTab) = 0;
    virtual kplIGui3dBaseController* Get3dItemTab(kplIGui3dBaseController* oTab) const = 0;
    virtual void AttachAlignCamera(engine::Camera* oCamera, kplAlignUtility::EMode eMode, bool extend) = 0;
    virtual engine::Camera* DetachAlignCamera() = 0;
    // Sizes the strip.
    virtual void ForceUpdate() = 0;
};
