#pragma once
// kplGui3dTavPinButtonMatrixProEvent: the PIN keypad's events, raised with the keypad.
// The keypad's interface is declared with the keypad.
#include "platform/Delegate.h"

class kplIGui3dTavPinButtonMatrixProController;

using kplGui3dTavPinButtonMatrixProEvent = kpl::Delegate<void(kplIGui3dTavPinButtonMatrixProController* sender)>;
