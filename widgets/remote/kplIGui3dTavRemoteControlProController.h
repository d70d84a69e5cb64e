#pragma once
// The remote-control panel as its owner sees it: across the top one source button per
// multimedia device, below them the navigator joystick, along the bottom a bar with up to
// two pad buttons that open the device's key pad, a second key pad or a list of further
// components in the navigator's place. Every navigator and key action comes out as one of
// the events below, with the index of the shown device as sourceID. Members are in slot
// order.
#include "platform/Delegate.h"
#include "services/RemoteControllerModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/remote/EGesture.h"
#include "widgets/remote/EKeyPadType.h"
#include "widgets/remote/ENavigatorCommand.h"

class ListViewModel;
class kplIGui3dListProController;
class kplIGui3dTavRemoteControlProController;

using kplGui3dTavRemoteControlProEvent =
    kpl::Delegate<void(kplIGui3dTavRemoteControlProController* sender, int sourceID, int optionID)>;
using kplGui3dTavRemoteControlNumericPadProEvent =
    kpl::Delegate<void(kplIGui3dTavRemoteControlProController* sender, int sourceID, int number, EKeyPadType eKeyPad)>;
using kplGui3dTavRemoteControlNavigatorProEvent =
    kpl::Delegate<void(kplIGui3dTavRemoteControlProController* sender, int sourceID, ENavigatorCommand eCommand)>;
using kplGui3dTavRemoteControlBuilListViewProEvent = kpl::Delegate<void(
    kplIGui3dTavRemoteControlProController* sender, const ListViewModel& listViewModel, int index, float xSize)>;
using kplGui3dTavRemoteControlDestroyListViewProEvent =
    kpl::Delegate<void(kplIGui3dTavRemoteControlProController* sender)>;

class kplIGui3dTavRemoteControlProController : public virtual kplIGui3dBaseController {
public:
    // Declared for the panel's holders; the panel never raises them.
    virtual kplGui3dTavRemoteControlProEvent& onDownElementClick() = 0;
    virtual kplGui3dTavRemoteControlProEvent& onDownElementPointerDown() = 0;
    virtual kplGui3dTavRemoteControlProEvent& onDownElementPointerUp() = 0;
    // A navigator command's press, release and command.
    virtual kplGui3dTavRemoteControlNavigatorProEvent& onNavigatorDownEvent() = 0;
    virtual kplGui3dTavRemoteControlNavigatorProEvent& onNavigatorUpEvent() = 0;
    virtual kplGui3dTavRemoteControlNavigatorProEvent& onNavigatorEvent() = 0;
    // A key's click, release and press.
    virtual kplGui3dTavRemoteControlNumericPadProEvent& onNumberCallback() = 0;
    virtual kplGui3dTavRemoteControlNumericPadProEvent& onNumberUpCallback() = 0;
    virtual kplGui3dTavRemoteControlNumericPadProEvent& onNumberDownCallback() = 0;
    // Asks for the element of one list entry; the handler adds it to listView().
    virtual kplGui3dTavRemoteControlBuilListViewProEvent& buildListViewElement() = 0;
    // The list's elements go away.
    virtual kplGui3dTavRemoteControlDestroyListViewProEvent& destroyListView() = 0;
    virtual void setCommandTime(float value, ENavigatorCommand command) = 0;
    // -2 without a navigator.
    virtual float getCommandTime(ENavigatorCommand command) const = 0;
    virtual void setAxis(EGesture gesture, bool value) = 0;
    // Builds the panel from the model; the first device is shown.
    virtual void Init(RemoteControllerModel remote) = 0;
    // A switch state of a navigation-pad entry of device `source` (function and preset
    // buttons of the shown device follow it at once).
    virtual void setValue(bool value, int source, ENavigatorCommand command) = 0;
    // A switch state of key `number` of a key pad of device `source`.
    virtual void setValue(bool value, int source, int number, EKeyPadType keyPad) = 0;
    // The open list of further components, or none.
    virtual kplIGui3dListProController* listView() const = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
};
