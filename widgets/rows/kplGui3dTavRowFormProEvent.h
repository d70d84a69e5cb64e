#pragma once
// The form row's launcher event, raised as its onFormPopUpClick with the row as sender.
#include "platform/Delegate.h"

class kplIGui3dTavRowFormProController;

using kplGui3dTavRowFormProEvent = kpl::Delegate<void(kplIGui3dTavRowFormProController* sender)>;
