#pragma once
// kplGui3dTavPopUpProEvent: what a pop-up panel reports to the screen that opened it
// (its back, option-button and close events), always with the panel as the sender.
#include "platform/Delegate.h"

class kplIGui3dTavPopUpProController;

using kplGui3dTavPopUpProEvent = kpl::Delegate<void(kplIGui3dTavPopUpProController* sender)>;
