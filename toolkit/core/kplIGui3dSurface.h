#pragma once
// The surface properties every toolkit mesh offers (the rounded rectangle, the border
// and the free-form meshes): they act at once on the mesh's own material copy or on
// its geometry's UV sets, without a rebuild.
//
//   color             the material's main colour
//   alphaColor        "_alphaColor" (the pressed look)
//   maskColor, maskColorWeight   "_maskColor", "_maskColorWeight" (blurred backgrounds)
//   transparency      "_transparency": 0 opaque, 1 invisible
//   texture / textureWebCam / textureRender   "_MainTex"; each reads the texture only
//                     when it is of its kind, else none
//   textureSize, textureOffset   scale and offset of "_MainTex" (an atlas cell)
//   uv, uv1           the geometry's first and second UV sets, read and written whole
//   isTrasparent      true while the renderer is disabled
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "toolkit/core/kplGui3dMeshSurface.h"

#include <memory>
#include <vector>

namespace engine {
class DeviceCameraTexture;
class Mesh;
class RenderTexture;
class SceneObject;
class Texture2D;
} // namespace engine

class kplIGui3dSurface {
public:
    virtual ~kplIGui3dSurface() = default;

    virtual engine::SceneObject* gameObject() const = 0;
    virtual bool isTrasparent() const = 0;
    virtual void set_isTrasparent(bool value) = 0;
    virtual engine::Color color() const = 0;
    virtual void set_color(const engine::Color& c) = 0;
    virtual engine::Color alphaColor() const = 0;
    virtual void set_alphaColor(const engine::Color& c) = 0;
    virtual engine::Color maskColor() const = 0;
    virtual void set_maskColor(const engine::Color& c) = 0;
    virtual float maskColorWeight() const = 0;
    virtual void set_maskColorWeight(float w) = 0;
    virtual float transparency() const = 0;
    virtual void set_transparency(float t) = 0;
    virtual std::shared_ptr<engine::Texture2D> texture() const = 0;
    virtual void set_texture(std::shared_ptr<engine::Texture2D> t) = 0;
    virtual std::shared_ptr<engine::DeviceCameraTexture> textureWebCam() const = 0;
    virtual void set_textureWebCam(std::shared_ptr<engine::DeviceCameraTexture> t) = 0;
    virtual std::shared_ptr<engine::RenderTexture> textureRender() const = 0;
    virtual void set_textureRender(std::shared_ptr<engine::RenderTexture> t) = 0;
    virtual std::vector<engine::Vector2> uv() const = 0;
    virtual void set_uv(std::vector<engine::Vector2> uv) = 0;
    virtual std::vector<engine::Vector2> uv1() const = 0;
    virtual void set_uv1(std::vector<engine::Vector2> uv) = 0;
    virtual engine::Vector2 textureSize() const = 0;
    virtual void set_textureSize(const engine::Vector2& s) = 0;
    virtual engine::Vector2 textureOffset() const = 0;
    virtual void set_textureOffset(const engine::Vector2& o) = 0;
    // The current geometry (none after Term).
    virtual std::shared_ptr<engine::Mesh> mesh() const = 0;
};

// Implements the surface properties of interface `I` over a kplGui3dMeshSurface
// member `m_surface`.

template <class I>
class kplGui3dSurfaceImpl : public I {
public:
    engine::SceneObject* gameObject() const override { return m_surface.gameObject(); }
    bool isTrasparent() const override { return m_surface.isTrasparent(); }
    void set_isTrasparent(bool v) override { m_surface.set_isTrasparent(v); }
    engine::Color color() const override { return m_surface.color(); }
    void set_color(const engine::Color& c) override { m_surface.set_color(c); }
    engine::Color alphaColor() const override { return m_surface.alphaColor(); }
    void set_alphaColor(const engine::Color& c) override { m_surface.set_alphaColor(c); }
    engine::Color maskColor() const override { return m_surface.maskColor(); }
    void set_maskColor(const engine::Color& c) override { m_surface.set_maskColor(c); }
    float maskColorWeight() const override { return m_surface.maskColorWeight(); }
    void set_maskColorWeight(float w) override { m_surface.set_maskColorWeight(w); }
    float transparency() const override { return m_surface.transparency(); }
    void set_transparency(float t) override { m_surface.set_transparency(t); }
    std::shared_ptr<engine::Texture2D> texture() const override { return m_surface.texture(); }
    void set_texture(std::shared_ptr<engine::Texture2D> t) override { m_surface.set_texture(std::move(t)); }
    std::shared_ptr<engine::DeviceCameraTexture> textureWebCam() const override { return m_surface.textureWebCam(); }
    void set_textureWebCam(std::shared_ptr<engine::DeviceCameraTexture> t) override {
        m_surface.set_textureWebCam(std::move(t));
    }
    std::shared_ptr<engine::RenderTexture> textureRender() const override { return m_surface.textureRender(); }
    void set_textureRender(std::shared_ptr<engine::RenderTexture> t) override {
        m_surface.set_textureRender(std::move(t));
    }
    std::vector<engine::Vector2> uv() const override { return m_surface.uv(); }
    void set_uv(std::vector<engine::Vector2> uv) override { m_surface.set_uv(std::move(uv)); }
    std::vector<engine::Vector2> uv1() const override { return m_surface.uv1(); }
    void set_uv1(std::vector<engine::Vector2> uv) override { m_surface.set_uv1(std::move(uv)); }
    engine::Vector2 textureSize() const override { return m_surface.textureSize(); }
    void set_textureSize(const engine::Vector2& s) override { m_surface.set_textureSize(s); }
    engine::Vector2 textureOffset() const override { return m_surface.textureOffset(); }
    void set_textureOffset(const engine::Vector2& o) override { m_surface.set_textureOffset(o); }
    std::shared_ptr<engine::Mesh> mesh() const override { return m_surface.mesh(); }

protected:
    kplGui3dMeshSurface m_surface;
};
