#pragma once
// The icon widget's delegates: onValueChange (a scenario icon was tapped outside timer
// mode; sender the icon) and onOptionsCallback (kept for the icon's holder, with the
// edit mode it was asked in; the widget never raises it).
#include "platform/Delegate.h"
#include "toolkit/core/EEditMode.h"

class kplIGui3dTavIconProController;

using kplGui3dTavIconProEvent = kpl::Delegate<void(kplIGui3dTavIconProController* sender)>;
using kplGui3dTavIconProEventOptions = kpl::Delegate<void(kplIGui3dTavIconProController* sender, EEditMode editMode)>;
