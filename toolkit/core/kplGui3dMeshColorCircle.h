#pragma once
// kplGui3dMeshColorCircle: a hue ring for the colour pickers. `Rebuild` makes the ring
// for the current `steps` (its vertex count, colours and UVs) at unit size; `Update`
// only places the existing ring in the current size and `thickness`. Callers set
// steps and thickness, Rebuild, then set the size and Update.
#include "toolkit/core/kplGui3dBaseMesh.h"

#include <cstdint>

class kplIGui3dMeshColorCircle {
public:
    virtual ~kplIGui3dMeshColorCircle() = default;
    virtual std::uint16_t steps() const = 0;
    virtual void set_steps(std::uint16_t steps) = 0;
    virtual float thickness() const = 0;
    virtual void set_thickness(float t) = 0;
    virtual void Rebuild() = 0;
    virtual void Update() = 0;
};

class kplGui3dMeshColorCircle final : public kplGui3dBaseMesh, public kplIGui3dMeshColorCircle {
public:
    kplGui3dMeshColorCircle() = default;

    // The base Init on a new scene object, then the ring at unit size.
    void Init() override;
    void Init(engine::SceneObject* obj) override;
    void Term() override { kplGui3dBaseMesh::Term(); }
    void Update() override { kplGui3dBaseMesh::Update(); }

    std::uint16_t steps() const override { return m_steps; }
    void set_steps(std::uint16_t steps) override { m_steps = steps; }
    // Ring width as a fraction of the radius.
    float thickness() const override { return m_thickness; }
    void set_thickness(float t) override { m_thickness = t; }
    void Rebuild() override;

protected:
    void onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) override;

private:
    void rebuild(float w, float h);
    // Places the ring's columns in a w x h box; the column count is the one the ring
    // was built with, whatever `steps` says now.
    void place(engine::Mesh& mesh, float w, float h) const;

    std::uint16_t m_steps = 40;
    float m_thickness = 0.1f;
};
