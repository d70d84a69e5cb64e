#pragma once
// The recorded-scenario row: one command button that plays or stops a recorded scenario
// on a tap, and on a long press stops and saves a recording in progress or else opens
// the list of recorded items in a timing scheduler panel (record, play mode, snapshot).
// The row changes only its own state and raises events; its owner sends the commands and
// corrects the state with SetValue and SetPlayMode.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "scene/ISceneRecorder.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dMesh;
class kplIGui3dTavRowRemoteScenarioProController;

using kplGui3dTavRowRemoteScenarioProValueEvent =
    kpl::Delegate<void(kplIGui3dTavRowRemoteScenarioProController* sender, kpl::Ruvo::ESceneRecorderState eState)>;
using kplGui3dTavRowRemoteScenarioProModeEvent =
    kpl::Delegate<void(kplIGui3dTavRowRemoteScenarioProController* sender, kpl::Ruvo::ESceneRecorderPlayMode eState)>;
using kplGui3dTavRowRemoteScenarioProEvent = kpl::Delegate<void(kplIGui3dTavRowRemoteScenarioProController* sender)>;

class kplIGui3dTavRowRemoteScenarioProController : public virtual kplIGui3dBaseController {
public:
    // Forwarded to the base row.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // Act only on a change.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // A tap goes to onClickComponentCallback and a long press does nothing.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Whether the command button's item is active; whether the list panel is open.
    virtual bool isRemoteScenarioGfxActive() const = 0;
    virtual bool isRemoteScenarioListGfxActive() const = 0;

    // A state the row took on its own (tap, long press, the list's record button).
    virtual kplGui3dTavRowRemoteScenarioProValueEvent& onValueChangeCallback() = 0;
    // The list was opened by a long press.
    virtual kplGui3dTavRowRemoteScenarioProEvent& onListButtonClickedCallback() = 0;
    // The list was closed with its back button (raised before it is emptied).
    virtual kplGui3dTavRowRemoteScenarioProEvent& onCloseListCallback() = 0;
    // A play mode was chosen in the list; the row's own mode stays until SetPlayMode.
    virtual kplGui3dTavRowRemoteScenarioProModeEvent& onPlayModeCallback() = 0;
    // The list's snapshot command.
    virtual kplGui3dTavRowRemoteScenarioProEvent& onSnapshotClickedCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // A tap in timer mode.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;

    virtual kpl::Ruvo::ESceneRecorderState GetValue() const = 0;
    // The record SetIcon stored last (none before).
    virtual const std::optional<IconModel>& GetIcon() const = 0;
    // True makes the row and its button take no pointer events, through later layouts too.
    virtual void DisableAllInteraction(bool value) = 0;
    // Stores the state and shows it (white, red while recording, fading while playing);
    // raises nothing.
    virtual void SetValue(kpl::Ruvo::ESceneRecorderState Newvalue) = 0;
    // The record's picture on the button; its colour is the state's. None keeps the picture.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    virtual kplIGui3dMesh* remoteScenarioMesh() const = 0;

    // The open list's widgets; with the list closed or no item these do nothing and
    // GetItems gives none.
    virtual void addItemToList(kplIGui3dBaseController* item) = 0;
    virtual void removeItemToList(kplIGui3dBaseController* item) = 0;
    virtual void removeItemsToList() = 0;
    virtual std::optional<std::vector<kplIGui3dBaseController*>> GetItems() const = 0;
    // Stores the play mode and shows it in the open list.
    virtual void SetPlayMode(kpl::Ruvo::ESceneRecorderPlayMode playMode) = 0;
};
