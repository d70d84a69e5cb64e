#include "floorplan/client/kplRuvoScenePlant.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

kplRuvoScenePlant::kplRuvoScenePlant() : m_controller(std::make_unique<kplRuvoScenePlantController>()) {}

kplRuvoScenePlant::~kplRuvoScenePlant() = default;

kplIRuvoScenePlantController* kplRuvoScenePlant::AddTo(engine::SceneObject& object) {
    kplRuvoScenePlant* plant = object.AddComponent<kplRuvoScenePlant>();
    return plant ? plant->kplController() : nullptr;
}

void kplRuvoScenePlant::OnCreate() {
    try {
        m_controller->Init(&sceneObject()->transform());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoScenePlant::OnUpdate() {
    if (m_controller) m_controller->Update();
}

void kplRuvoScenePlant::OnPauseChanged(bool paused) {
    if (m_controller) m_controller->Pause(paused);
}

void kplRuvoScenePlant::OnDestroy() {
    if (!m_controller) return;
    m_controller->Term();
}
