#pragma once
// kplGui3dMeshBorder: a band along the edge of a rectangle, inside it or outside it,
// with optionally rounded corners and an optional fade across the band. The toolkit's
// widgets use it as a one-pixel frame (inner band, no rounded corners, thickness =
// the main camera's pixel size). Geometry properties take effect at the next Update;
// a rounded corner needs a resolution of at least 2, below that it is drawn sharp.
#include "toolkit/core/kplIGui3dMeshBorder.h"

namespace engine {
class SceneObject;
}

class kplGui3dMeshBorder final : public kplGui3dSurfaceImpl<kplIGui3dMeshBorder> {
public:
    // stencil 1: drawn only inside a stencil mask; else plain.
    explicit kplGui3dMeshBorder(int stencil = 0);

    void Init(engine::SceneObject* obj);
    void Term();

    engine::Vector3 size() const override { return m_size; }
    void set_size(const engine::Vector3& s) override { m_size = s; }
    engine::Vector3 scale() const override { return m_scale; }
    void set_scale(const engine::Vector3& s) override { m_scale = s; }
    bool isEmpty() const override { return m_isEmpty; }
    // A changed value rebuilds at once.
    void set_isEmpty(bool value) override;
    int cornerMask() const override { return m_cornersMask; }
    void set_cornerMask(int mask) override { m_cornersMask = mask; }
    int cornerResolution() const override { return m_cornerResolution; }
    void set_cornerResolution(int r) override { m_cornerResolution = r; }
    float cornerRadius() const override { return m_cornerRadius; }
    void set_cornerRadius(float r) override { m_cornerRadius = r; }
    float thickness() const override { return m_thickness; }
    void set_thickness(float t) override { m_thickness = t; }
    bool isInner() const override { return m_isInner; }
    void set_isInner(bool inner) override { m_isInner = inner; }
    int fade() const override { return m_fade; }
    void set_fade(int fade) override { m_fade = fade; }
    void Update() override;

private:
    int m_stencil;
    engine::Vector3 m_size{0, 0, 0};
    engine::Vector3 m_scale{1, 1, 1};
    bool m_isEmpty = false;
    int m_cornersMask = 15;
    int m_cornerResolution = 0;
    float m_cornerRadius = 0;
    bool m_isInner = true;
    float m_thickness = 0.05f;
    int m_fade = 0;
};
