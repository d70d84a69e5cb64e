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

    engine::Vector3 size() const override { return _size; }
    void set_size(const engine::Vector3& s) override { _size = s; }
    engine::Vector3 scale() const override { return _scale; }
    void set_scale(const engine::Vector3& s) override { _scale = s; }
    bool isEmpty() const override { return _isEmpty; }
    // A changed value rebuilds at once.
    void set_isEmpty(bool value) override;
    int cornerMask() const override { return _cornersMask; }
    void set_cornerMask(int mask) override { _cornersMask = mask; }
    int cornerResolution() const override { return _cornerResolution; }
    void set_cornerResolution(int r) override { _cornerResolution = r; }
    float cornerRadius() const override { return _cornerRadius; }
    void set_cornerRadius(float r) override { _cornerRadius = r; }
    float thickness() const override { return _thickness; }
    void set_thickness(float t) override { _thickness = t; }
    bool isInner() const override { return _isInner; }
    void set_isInner(bool inner) override { _isInner = inner; }
    int fade() const override { return _fade; }
    void set_fade(int fade) override { _fade = fade; }
    void Update() override;

private:
    int _stencil;
    engine::Vector3 _size{0, 0, 0};
    engine::Vector3 _scale{1, 1, 1};
    bool _isEmpty = false;
    int _cornersMask = 15;
    int _cornerResolution = 0;
    float _cornerRadius = 0;
    bool _isInner = true;
    float _thickness = 0.05f;
    int _fade = 0;
};
