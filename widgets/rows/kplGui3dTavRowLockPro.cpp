/*
 * Connects the engine's life-cycle calls to the lock row's controller and runs the wrong-code fade
 * as a timed routine on the controller's lock mesh.
 */
#include "widgets/rows/kplGui3dTavRowLockPro.h"

#include "engine/Color32.h"
#include "engine/Routine.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"

#include <cstdint>

kplGui3dTavRowLockPro::kplGui3dTavRowLockPro() : m_controller(std::make_unique<kplGui3dTavRowLockProController>()) {}
kplGui3dTavRowLockPro::~kplGui3dTavRowLockPro() = default;

void kplGui3dTavRowLockPro::OnCreate() { m_controller->onAwake(this); }
void kplGui3dTavRowLockPro::OnActivate() { m_controller->onEnable(); }
void kplGui3dTavRowLockPro::OnDestroy() { m_controller->onDestroy(); }

engine::Routine kplGui3dTavRowLockPro::coBlink() { return m_controller->commandRow().coBlink(); }

engine::Routine kplGui3dTavRowLockPro::co_BlinkError() {
    engine::Color32 cl{255, 0, 0, 255};
    int fades = 0;
    for (;;) {
        // Fetched anew after every wait, so a button that has gone in the meantime ends the
        // routine.
        kplIGui3dMesh* mesh = m_controller->lockMesh();
        if (!mesh) co_return;
        if (fades >= 2) {
            if (const auto& icon = m_controller->GetIcon())
                kplGui3dTavCommandRow::ShowLook(*mesh, *icon, m_controller->GetValue());
            co_return;
        }
        // Alpha 25 is about 0.098, so the pass after it starts again from 255 before the
        // subtraction could wrap the byte.
        if (mesh->color().a < 0.1f) {
            cl.a = 255;
            ++fades;
        }
        cl.a = static_cast<std::uint8_t>(cl.a - 10);
        mesh->set_color(engine::Color(cl));
        co_await engine::WaitSeconds{0.01f};
    }
}
