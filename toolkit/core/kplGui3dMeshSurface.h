#pragma once
// The surface the toolkit's meshes share: a mesh filter and a mesh renderer on one
// scene object, drawing with the renderer's own copy of a skin material. Every
// property acts at once on that copy (or on the geometry's UV sets), without a
// rebuild. Without a material the colour and texture properties read their neutral
// values and writes are dropped.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

class kplGui3dMeshSurface {
public:
    // Adds the filter and the renderer to `obj` (enabled) and gives the renderer its
    // own copy of `material` (none leaves it without one); "_MainTex" starts empty.
    void Init(engine::SceneObject* obj, const std::shared_ptr<engine::Material>& material);
    // Clears and drops the geometry, forgets the filter, destroys the material copy
    // and leaves the renderer without material. The components stay on the object.
    void Term();

    engine::SceneObject* gameObject() const;
    engine::MeshFilter* filter() const { return m_filter.get(); }
    engine::MeshRenderer* renderer() const { return m_renderer.get(); }
    // The filter's geometry (made on first read; none once the filter is forgotten). It
    // is the surface's own from then on: a caller may keep it and write it, so the
    // surface never draws shared geometry again.
    std::shared_ptr<engine::Mesh> mesh() const;
    // The geometry to write now: the surface's own (a copy when it drew shared geometry).
    std::shared_ptr<engine::Mesh> writableMesh() const;
    // The geometry if any was made (none otherwise); for reading.
    std::shared_ptr<engine::Mesh> existingMesh() const;
    // Draws `geometry`, which other surfaces draw too and nobody writes, in place of a
    // geometry of its own; false (and nothing changed) once mesh() handed the surface's
    // own out, or without a filter. Every write through the surface first gives it a
    // copy of its own.
    bool ShareGeometry(std::shared_ptr<engine::Mesh> geometry);
    // Clears the geometry and recomputes its bounds.
    void ClearGeometry() const;

    bool isTrasparent() const;
    void set_isTrasparent(bool value);
    engine::Color color() const;
    void set_color(const engine::Color& c);
    engine::Color alphaColor() const;
    void set_alphaColor(const engine::Color& c);
    engine::Color maskColor() const;
    void set_maskColor(const engine::Color& c);
    float maskColorWeight() const;
    void set_maskColorWeight(float w);
    float transparency() const;
    void set_transparency(float t);
    std::shared_ptr<engine::Texture2D> texture() const;
    void set_texture(std::shared_ptr<engine::Texture2D> t);
    std::shared_ptr<engine::DeviceCameraTexture> textureWebCam() const;
    void set_textureWebCam(std::shared_ptr<engine::DeviceCameraTexture> t);
    std::shared_ptr<engine::RenderTexture> textureRender() const;
    void set_textureRender(std::shared_ptr<engine::RenderTexture> t);
    engine::Vector2 textureSize() const;
    void set_textureSize(const engine::Vector2& s);
    engine::Vector2 textureOffset() const;
    void set_textureOffset(const engine::Vector2& o);
    std::vector<engine::Vector2> uv() const;
    void set_uv(std::vector<engine::Vector2> uv);
    std::vector<engine::Vector2> uv1() const;
    void set_uv1(std::vector<engine::Vector2> uv);

    // Rotates the geometry's UVs by `degrees` about (0.5, 0.5).
    void RotateUVs(float degrees) const;
    static void RotateUVs(engine::Mesh& mesh, float degrees);
    // Moves every vertex by `delta` and writes them back.
    void MoveVertices(const engine::Vector3& delta) const;
    static void MoveVertices(engine::Mesh& mesh, const engine::Vector3& delta);

private:
    engine::Material* material() const;

    engine::Handle<engine::MeshFilter> m_filter;
    engine::Handle<engine::MeshRenderer> m_renderer;
    std::shared_ptr<engine::Material> m_material;
    mutable bool m_drawsShared = false; // the filter holds geometry shared with others
    mutable bool m_handedOut = false;   // mesh() gave the own geometry away
};
