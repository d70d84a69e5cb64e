#pragma once
// kplGui3dMeshOctahedron: a sphere made from a subdivided octahedron, with normals,
// spherical UVs and tangents (the 360-degree image view draws on its inside).
#include "toolkit/core/kplGui3dBaseMesh.h"

#include <cstdint>

class kplIGui3dMeshOctahedron {
public:
    virtual ~kplIGui3dMeshOctahedron() = default;
    virtual std::uint16_t subdivisions() const = 0;
    virtual void set_subdivisions(std::uint16_t s) = 0;
    virtual float radius() const = 0;
    virtual void set_radius(float r) = 0;
    virtual void Update() = 0;
};

class kplGui3dMeshOctahedron final : public kplGui3dBaseMesh, public kplIGui3dMeshOctahedron {
public:
    using kplGui3dBaseMesh::Init;
    void Update() override { kplGui3dBaseMesh::Update(); }

    // Level 0..6 (others are brought into that range, with a log line, at Update).
    std::uint16_t subdivisions() const override { return m_subdivisions; }
    void set_subdivisions(std::uint16_t s) override { m_subdivisions = s; }
    float radius() const override { return m_radius; }
    void set_radius(float r) override { m_radius = r; }

protected:
    void onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) override;

private:
    std::uint16_t m_subdivisions = 4;
    float m_radius = 1;
    bool m_inverted = false;
};
