#pragma once
// kplGui3dTavRowChildComponentProEvent: every row kind's onClickComponentCallback. A row
// raises it for a tap on its child component while it is in timer mode (an edit mode is
// active); the owner then opens that mode's editor. It carries no argument.
#include "platform/Delegate.h"

using kplGui3dTavRowChildComponentProEvent = kpl::Delegate<void()>;
