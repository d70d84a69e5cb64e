#pragma once
// kplGui3dMesh: the drawable surface behind every toolkit item: a rectangle of the
// item's size in the item's plane, origin at the top-left corner, optionally with
// rounded corners, drawn with its own copy of a skin material. A mesh can save its
// current look under an id (a graphic state) and switch back to it later.
//
// Geometry properties (size, scale, corners) take effect at the next Update; the
// surface properties at once. Meshes of one shape draw one shared geometry until one of
// them is written through its surface (see kplGui3dMeshSurface::ShareGeometry).
//
// process-wide: the shared rectangles, because every panel draws the same shapes.
#include "toolkit/core/kplIGui3dMesh.h"

#include <map>
#include <memory>

namespace engine {
class SceneObject;
}

// One saved look.
struct kplGui3dMeshGraphicState {
    bool isColored = false;
    engine::Color color{0, 0, 0, 0};
    engine::Color alphaColor{0, 0, 0, 0};
    engine::Color maskColor{0, 0, 0, 0};
    float maskColorWeight = 0;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::DeviceCameraTexture> textureWebCam;
    std::shared_ptr<engine::RenderTexture> textureRender;
    engine::Vector2 textureOffset{0, 0};
    engine::Vector2 textureSize{0, 0};
};

class kplGui3dMesh final : public kplGui3dSurfaceImpl<kplIGui3dMesh> {
public:
    // stencil 1: drawn only inside a stencil mask; -1: writes the mask; else plain.
    explicit kplGui3dMesh(int stencil = 0);

    // Adds the filter and renderer to `obj` with a copy of the skin's material for the
    // stencil. Builds no geometry.
    void Init(engine::SceneObject* obj);
    void Term();

    engine::Vector3 size() const override { return m_size; }
    void set_size(const engine::Vector3& s) override { m_size = s; }
    engine::Vector3 scale() const override { return m_scale; }
    void set_scale(const engine::Vector3& s) override { m_scale = s; }
    engine::Bounds bounds() const override;
    bool isEmpty() const override { return m_isEmpty; }
    // A changed value rebuilds at once.
    void set_isEmpty(bool value) override;
    bool isColored() const override { return m_isColored; }
    void set_isColored(bool value) override { m_isColored = value; }
    int cornerMask() const override { return m_cornersMask; }
    void set_cornerMask(int mask) override { m_cornersMask = mask; }
    int cornerResolution() const override { return m_cornerResolution; }
    void set_cornerResolution(int r) override { m_cornerResolution = r; }
    float cornerRadius() const override { return m_cornerRadius; }
    void set_cornerRadius(float r) override { m_cornerRadius = r; }
    int stencil() const { return m_stencil; }

    void Update() override;
    void RotateUV(float eulerAngle) override;
    void SaveCurrentGraphicStateAs(int id) override;
    void SetGraphicState(int id) override;
    const kplGui3dMeshGraphicState* GetGraphicState(int id) const override;
    kplGui3dMeshOnGraphicStateSavedCallback& onGraphicStateSaved() override { return m_onGraphicStateSaved; }

private:
    std::unique_ptr<std::map<int, kplGui3dMeshGraphicState>> m_mapStates;
    float m_uvEulerRotation = 0;
    int m_stencil;
    engine::Vector3 m_size{0, 0, 0};
    engine::Vector3 m_scale{1, 1, 1};
    bool m_isEmpty = false;
    bool m_isColored = false;
    int m_cornersMask = 15;
    int m_cornerResolution = 0;
    float m_cornerRadius = 0;
    kplGui3dMeshOnGraphicStateSavedCallback m_onGraphicStateSaved;
};
