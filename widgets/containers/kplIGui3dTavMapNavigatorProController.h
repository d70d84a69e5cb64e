#pragma once
// The map navigator: the frame of a map-style page. A main bar of icons along the left
// or right edge, a tab bar of icons along the top or bottom edge, a home button in the
// corner where they meet and the current tab's plan in a zoomable image container,
// centred in the area the bars leave free. Two views: the map view (bars at their edges,
// the plan shown) and the main view (the main-bar icons as one column in the middle,
// the plan and the tab bar hidden). See kplGui3dTavMapNavigatorProController.
#include "engine/Color32.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

class kplIGui3dImageProController;
class kplIGui3dTavMapNavigatorProController;

// Where an item goes: the main bar, the tab bar or the map.
enum class EComponentType { MainList = 0, TabList = 1, DragArea = 2 };
std::string ToString(EComponentType type);
enum class EMainBarPosition { Left = 0, Right = 1 };
std::string ToString(EMainBarPosition position);
enum class ETabBarPosition { Up = 0, Down = 1 };
std::string ToString(ETabBarPosition position);

using kplIGui3dTavMapNavigatorProEvent = kpl::Delegate<void(kplIGui3dTavMapNavigatorProController* sender)>;
using kplIGui3dTavMapNavigatorAnimationProEvent =
    kpl::Delegate<void(kplIGui3dTavMapNavigatorProController* sender, bool show)>;
using kplIGui3dTavMapNavigatorCleanProEvent =
    kpl::Delegate<void(kplIGui3dTavMapNavigatorProController* sender, EComponentType eType)>;

class kplIGui3dTavMapNavigatorProController : public virtual kplIGui3dBaseController {
public:
    // Appends an item to a bar, or puts it on the map at a default place; then lays out.
    virtual void addItem(kplIGui3dBaseController* item, EComponentType eType) = 0;
    // The same; a map item stands at `position` with `size`, both fractions of the map.
    virtual void addItem(kplIGui3dBaseController* item, EComponentType eType, engine::Vector3 position,
                         engine::Vector2 size) = 0;
    // The items of one kind (a new empty list for any other value).
    virtual std::vector<kplIGui3dBaseController*> getComponents(EComponentType eType) const = 0;
    // The bars' thickness in world units; stored, used from the next layout pass.
    virtual float mainBarWidth() const = 0;
    virtual void set_mainBarWidth(float v) = 0;
    virtual float tabBarHeight() const = 0;
    virtual void set_tabBarHeight(float v) = 0;
    // The plan's width / height: below 1 the fit follows the width, else the height.
    virtual float aspectRatio() const = 0;
    virtual void set_aspectRatio(float v) = 0;
    // The bars' and the home tile's colour, and the colour behind the map; applied at the
    // next layout pass.
    virtual engine::Color32 barsColor() const = 0;
    virtual void set_barsColor(engine::Color32 c) = 0;
    virtual engine::Color32 backgroundColor() const = 0;
    virtual void set_backgroundColor(engine::Color32 c) = 0;
    // The plan's picture; handed to the map as its background image.
    virtual std::shared_ptr<engine::Texture2D> tabImage() const = 0;
    virtual void set_tabImage(std::shared_ptr<engine::Texture2D> texture) = 0;
    // The plan's content size (the canvas in pixels).
    virtual engine::Vector2 zoomableAreaSize() const = 0;
    virtual void set_zoomableAreaSize(engine::Vector2 size) = 0;
    virtual kplIGui3dTavMapNavigatorProEvent& onExitIconClicked() = 0;
    virtual kplIGui3dTavMapNavigatorProEvent& onLongDownHome() = 0;
    virtual kplIGui3dTavMapNavigatorProEvent& onClickHome() = 0;
    virtual kplIGui3dTavMapNavigatorCleanProEvent& onClean() = 0;
    virtual kplIGui3dTavMapNavigatorAnimationProEvent& onStartAnimation() = 0;
    virtual kplIGui3dTavMapNavigatorAnimationProEvent& onEndAnimation() = 0;
    virtual kplIGui3dTavMapNavigatorAnimationProEvent& onHideLogoutIcon() = 0;
    // The bar icons' caption size (not above 0: the icons keep their own).
    virtual float mainBarFontSize() const = 0;
    virtual void set_mainBarFontSize(float v) = 0;
    // Raises onClean, then destroys every item of that kind.
    virtual void removeAllItem(EComponentType eType) = 0;
    // The highlighted icon id of each bar (-1: none); setting highlights.
    virtual int lastMainIconClicked() const = 0;
    virtual void set_lastMainIconClicked(int id) = 0;
    virtual int lastTabIconClicked() const = 0;
    virtual void set_lastTabIconClicked(int id) = 0;
    virtual bool isZoomableAreaGesturable() const = 0;
    virtual void set_isZoomableAreaGesturable(bool v) = 0;
    // true once a fade-out has ended, false once a fade-in has ended.
    virtual bool isHide() const = 0;
    // true once the main-bar icons have reached the middle, false once back at the edge.
    virtual bool isInMainView() const = 0;
    virtual EMainBarPosition mainBarPosition() const = 0;
    virtual void set_mainBarPosition(EMainBarPosition p) = 0;
    virtual ETabBarPosition tabBarPosition() const = 0;
    virtual void set_tabBarPosition(ETabBarPosition p) = 0;
    virtual kplIGui3dImageProController* homeButton() const = 0;
    // Fade the map out and in; with dispatchEvent the fade raises onStartAnimation and
    // onEndAnimation.
    virtual void Hide(bool dispatchEvent) = 0;
    virtual void Show(bool dispatchEvent) = 0;
    // Show(true) when `show`; otherwise Hide(true) unless the map is hidden.
    virtual void Animate(bool show) = 0;
    // Enters or leaves the main view; nothing while mainBarWidth is not above 0.
    virtual void SetMainView(bool show) = 0;
    // The map container item's size.
    virtual void SetZoomableAreaSize(engine::Vector3 size) = 0;
    // Captions of the main-bar icons while the map is hidden, of the tab icons, and of the
    // main-bar icons while the map is shown; setting lays out.
    virtual bool isMainMenuTextVisible() const = 0;
    virtual void set_isMainMenuTextVisible(bool v) = 0;
    virtual bool isSubMenuTextVisible() const = 0;
    virtual void set_isSubMenuTextVisible(bool v) = 0;
    virtual bool isBarMenuTextVisible() const = 0;
    virtual void set_isBarMenuTextVisible(bool v) = 0;
};
