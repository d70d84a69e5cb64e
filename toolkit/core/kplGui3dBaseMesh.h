#pragma once
// kplGui3dBaseMesh: the base of the toolkit's free-form meshes (circle, colour circle,
// octahedron sphere). It gives each a scene object with a filter and renderer drawing
// a copy of the skin's plain material, the surface properties, the scale centring
// and the UV rotation; the subclass writes its geometry in onMeshUpdate.
//
// size, scale and isEmpty are stored only; nothing changes until Update.
#include "toolkit/core/kplIGui3dBaseMesh.h"

#include <memory>

namespace engine {
class Mesh;
class SceneObject;
} // namespace engine

class kplGui3dBaseMesh : public kplGui3dSurfaceImpl<kplIGui3dBaseMesh> {
public:
    kplGui3dBaseMesh() = default;
    ~kplGui3dBaseMesh() override = default;

    // Creates a scene object "kpl.Stage.Mesh" (the owner parents and places it).
    virtual void Init();
    // Uses `obj` instead.
    virtual void Init(engine::SceneObject* obj);
    // Drops geometry and material; the scene object stays.
    virtual void Term();
    void Update() override;

    engine::SceneObject* gameObject() const override;
    engine::Transform* transform() const override;
    engine::Vector3 size() const override { return m_size; }
    void set_size(const engine::Vector3& s) override { m_size = s; }
    engine::Vector3 scale() const override { return m_scale; }
    void set_scale(const engine::Vector3& s) override { m_scale = s; }
    bool isEmpty() const override { return m_isEmpty; }
    void set_isEmpty(bool value) override { m_isEmpty = value; }
    void RotateUV(float eulerAngle) override;

protected:
    // Writes the subclass's geometry; the base writes nothing.
    virtual void onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) {}

    engine::Handle<engine::SceneObject> m_obj;
    float m_uvEulerRotation = 0;
    bool m_isEmpty = false;
    engine::Vector3 m_size{0, 0, 0};
    engine::Vector3 m_scale{1, 1, 1};
};
