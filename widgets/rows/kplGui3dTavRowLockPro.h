#pragma once
// kplGui3dTavRowLockPro: the engine component of the lock row. It owns the row's
// controller (kplController), builds the row when it is added, restarts or stops the state
// blink each time it is enabled again and ends the row when it is destroyed. It makes the
// row's two timed routines:
// - "coBlink", the command rows' state blink (kplGui3dTavCommandRow::coBlink): the lock
//   button (row style) or the whole tile hidden in the odd seconds of the wall clock;
// - "co_BlinkError", played when a typed code is wrong: the lock icon turns red and fades
//   from alpha 245 to 25 in steps of 10 every 0.01 s, twice, shows alpha 245 once more and
//   then gets back the look of the current value (the selected picture while unlocked, the
//   normal one while locked). An icon already below alpha 0.1 at the start counts as one
//   fade done. Stopping the component's routines ends it where it stands.
#include "engine/Component.h"
#include "widgets/rows/kplGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowLockPro.h"

#include <memory>

class kplGui3dTavRowLockPro final : public engine::Component, public kplIGui3dTavRowLockPro {
public:
    kplGui3dTavRowLockPro();
    ~kplGui3dTavRowLockPro() override;

    // The controller as the row's interface.
    kplIGui3dTavRowLockProController* kplController() const { return m_controller.get(); }
    // The controller itself, for the library's own code and tests.
    kplGui3dTavRowLockProController& controller() const { return *m_controller; }

    engine::Component& behaviour() override { return *this; }
    engine::Routine coBlink() override;
    engine::Routine co_BlinkError() override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dTavRowLockProController> m_controller;
};
