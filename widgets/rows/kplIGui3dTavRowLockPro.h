#pragma once
// kplIGui3dTavRowLockPro: the lock row's engine component as its controller
// (kplGui3dTavRowLockProController) sees it. The component owns the controller, calls its
// onAwake with itself when it is created, its onEnable each time it is enabled and its
// onDestroy when it is destroyed; the controller starts and stops the component's two
// timed routines by name on behaviour(): the state blink "coBlink" (the command rows'
// blink, kplGui3dTavCommandRow::Blink) and the wrong-code blink "co_BlinkError".
#include "engine/Routine.h"

namespace engine {
class Component;
}

class kplIGui3dTavRowLockPro {
public:
    static constexpr const char* kBlinkRoutine = "coBlink";
    static constexpr const char* kBlinkErrorRoutine = "co_BlinkError";

    virtual ~kplIGui3dTavRowLockPro() = default;
    // The component the routines run on.
    virtual engine::Component& behaviour() = 0;
    // New runs of the two routines, for StartRoutine under the names above.
    virtual engine::Routine coBlink() = 0;
    virtual engine::Routine co_BlinkError() = 0;
};
