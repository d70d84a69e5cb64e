#pragma once
// What the media player panel's sources share: making its buttons, texts and sliders
// under a part, atlas icons, and the small look steps they repeat.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"

#include <string>

class kplIGui3dBaseController;
class kplIGui3dButtonProController;
class kplIGui3dItem;
class kplIGui3dSliderProController;
class kplIGui3dTextProController;

namespace kplGui3dTavRemotePlayerProParts {

// The item of a part (none for none).
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* part);
// A button of the GUI system named `name` under `parent` at local (0, 0, z) on the
// parent's layer, its label empty; `look` false leaves its look to the caller.
kplControllerRef<kplIGui3dButtonProController> MakeButton(kplIGui3dItem& parent, const std::string& name, float z);
// A text of the GUI system under `parent`: no background, overflow cut with "...",
// aligned centre and anchored `anchorLeft` ? middle-left : middle-centre.
kplControllerRef<kplIGui3dTextProController> MakeText(kplIGui3dItem& parent, const std::string& name, float z,
                                                      const std::string& value, bool anchorLeft);
kplControllerRef<kplIGui3dSliderProController> MakeSlider(kplIGui3dItem& parent, const std::string& name, float z);
// Shows the icon `name` of the skin's atlas `icons` (or `iconsSelected`) on the button
// in `color`.
void SetIcon(kplIGui3dButtonProController* button, const std::string& name, const engine::Color& color,
             bool selectedAtlas = false);
void SetColor(kplIGui3dButtonProController* button, const engine::Color& color);
void SetText(kplIGui3dTextProController* field, const std::string& value);
void SetLocal(kplIGui3dItem* item, const engine::Vector3& local);
// Hidden at once (not animated, deactivated at the end) or shown animated.
void Show(kplIGui3dBaseController* part, bool show, bool animated);
// Destroys the part's scene object (none: nothing).
void DestroyObject(kplIGui3dBaseController* part);

} // namespace kplGui3dTavRemotePlayerProParts
