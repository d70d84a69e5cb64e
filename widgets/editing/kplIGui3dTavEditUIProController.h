#pragma once
// The component edit panel's interface: the full-screen panel over which the user renames
// one component in the EditUI edit mode. The panel raises onTextChange when the user
// confirms the name field with Done on the keyboard. onChangeIcon (a new icon for the
// node icon at index `id`) and onDeleteClicked belong to the interface for owners that
// listen to them; this panel shows no icons and no remove button and never raises them.
// The three listeners are plain stores: a setter replaces what was bound.
//
// onDestroyPanel is raised once when the panel goes, however it goes (its own background
// tap included), so that its owner can let go of it.
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>
#include <vector>

class kplIGui3dTavEditUIProController;

using kplGui3dTavEditUIActionProEvent = kpl::Delegate<void(kplIGui3dTavEditUIProController* sender)>;
using kplGui3dTavEditUIIconProEvent =
    kpl::Delegate<void(kplIGui3dTavEditUIProController* sender, const kpl::Ruvo::SceneGraph::Icon& newIcons, int id)>;
using kplGui3dTavEditUITextProEvent =
    kpl::Delegate<void(kplIGui3dTavEditUIProController* sender, const std::string& text)>;

class kplIGui3dTavEditUIProController : public virtual kplIGui3dBaseController {
public:
    // Lays the panel out again; the list itself is neither used nor kept.
    virtual void SetIcons(const std::vector<kpl::Ruvo::SceneGraph::Icon>& icons) = 0;
    // The name field's text, shown at once.
    virtual void SetText(const std::string& text) = 0;
    // Always true: the panel has no remove button; setting it changes nothing.
    virtual bool disableRemoveButton() const = 0;
    virtual void set_disableRemoveButton(bool value) = 0;
    virtual kplGui3dTavEditUIIconProEvent& onChangeIcon() = 0;
    virtual void set_onChangeIcon(kplGui3dTavEditUIIconProEvent listener) = 0;
    virtual kplGui3dTavEditUITextProEvent& onTextChange() = 0;
    virtual void set_onTextChange(kplGui3dTavEditUITextProEvent listener) = 0;
    virtual kplGui3dTavEditUIActionProEvent& onDeleteClicked() = 0;
    virtual void set_onDeleteClicked(kplGui3dTavEditUIActionProEvent listener) = 0;
    virtual kplGui3dTavEditUIActionProEvent& onDestroyPanel() = 0;
};
