#pragma once
// The icon picker's interface: a full-screen list that shows either the project's icon
// sheets (the id view, one row per sheet) or the icons of sheets (the icon view); a tap
// on an icon raises onIconSelected with the icon's sheet id, its size in pixels, its
// place in the sheet (as the scene's icons write it), the sheet's size and its index in
// the sheet. The picker never closes itself. onIconSelected is a plain store.
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dTavIconsViewerProController;

using kplGui3dTavIconsViewerProEvent =
    kpl::Delegate<void(kplIGui3dTavIconsViewerProController* sender, const std::string& newSrcID, engine::Vector3 size,
                       engine::Vector3 position, engine::Vector3 mapSize, int id)>;

class kplIGui3dTavIconsViewerProController : public virtual kplIGui3dBaseController {
public:
    // Shows the id view.
    virtual void showId() = 0;
    virtual bool isInIdView() const = 0;
    virtual void set_isInIdView(bool value) = 0;
    virtual kplGui3dTavIconsViewerProEvent& onIconSelected() = 0;
    virtual void set_onIconSelected(kplGui3dTavIconsViewerProEvent listener) = 0;
};
