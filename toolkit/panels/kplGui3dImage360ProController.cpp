/*
 * Holds one sphere mesh from onAwake to onDestroy; outside that span, or when onAwake got no scene
 * object, m_mesh is null and Update does nothing.
 */
#include "toolkit/panels/kplGui3dImage360ProController.h"

#include "engine/Component.h"
#include "toolkit/core/kplGui3dMeshOctahedron.h"

kplGui3dImage360ProController::kplGui3dImage360ProController() = default;
kplGui3dImage360ProController::~kplGui3dImage360ProController() = default;

void kplGui3dImage360ProController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_mesh = std::make_unique<kplGui3dMeshOctahedron>();
    m_mesh->Init(obj);
    m_mesh->set_radius(1);
    m_mesh->set_subdivisions(4);
}

void kplGui3dImage360ProController::onDestroy() {
    // Term runs while the mesh still exists; the reset then makes a second onDestroy harmless.
    if (m_mesh) m_mesh->Term();
    m_mesh.reset();
}

void kplGui3dImage360ProController::Update() {
    if (m_mesh) m_mesh->Update();
}
