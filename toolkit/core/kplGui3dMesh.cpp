/*
 * Turns a mesh's size, scale, corner and UV settings into geometry and keeps its saved looks.
 * Update packs the settings into a Shape, and meshes of equal shape draw one geometry from a
 * process-wide store; when the surface refuses to share, the same Build writes into the surface's
 * own geometry. Init has to come first, since without a filter Update has nothing to write to.
 * Saved looks are read from the surface's material and written back to it; size, scale and corners
 * are not part of them.
 */
#include "toolkit/core/kplGui3dMesh.h"

#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplSharedGeometry.h"

#include <cmath>
#include <map>
#include <tuple>

using kpl::Stage::MeshFactory;

kplGui3dMesh::kplGui3dMesh(int stencil) : m_stencil(stencil) {}

void kplGui3dMesh::Init(engine::SceneObject* obj) {
    std::shared_ptr<engine::Material> material;
    // Without a skin the material stays null and the surface is set up with none.
    if (auto* skin = kpl::Stage::Gui::System::skin()) {
        if (m_stencil == 1)
            material = skin->rgbaUvStencil1Material();
        else if (m_stencil == -1)
            material = skin->maskStencil1Material();
        else
            material = skin->rgbaUvMaterial();
    }
    m_surface.Init(obj, material);
}

void kplGui3dMesh::Term() {
    m_mapStates.reset();
    m_surface.Term();
}

engine::Bounds kplGui3dMesh::bounds() const {
    auto* r = m_surface.renderer();
    return r ? r->bounds() : engine::Bounds{};
}

void kplGui3dMesh::set_isEmpty(bool value) {
    if (value == m_isEmpty) return;
    // Update reads this field, so it has to change before the call.
    m_isEmpty = value;
    Update();
}

namespace {

// The shape of a mesh: its geometry follows from these alone.
struct Shape {
    float width, height, scaleX, scaleY, radius, uvTurn;
    int steps, corners;
    bool rounded() const { return radius > 0 && steps >= 1; }
    // Every value Build reads has to be in this key: with one left out, meshes that need different
    // geometry would share whichever was built first.
    auto key() const { return std::make_tuple(width, height, scaleX, scaleY, radius, uvTurn, steps, corners); }
    // A NaN compares false with every number, so it cannot serve in a lookup key; Update keeps
    // such shapes out of the shared store.
    bool finite() const {
        return std::isfinite(width) && std::isfinite(height) && std::isfinite(scaleX) && std::isfinite(scaleY) &&
               std::isfinite(radius) && std::isfinite(uvTurn);
    }
};

// Writes the rectangle of `s` into `mesh`: scaled about its centre, its UVs turned.
void Build(const Shape& s, const std::shared_ptr<engine::Mesh>& mesh) {
    const float w = s.width * s.scaleX, h = s.height * s.scaleY;
    if (s.rounded())
        MeshFactory::CreateRectangle(w, h, s.radius, s.steps, s.corners, mesh);
    else
        MeshFactory::Rectangle(w, h, mesh);
    if (s.scaleX != 1 || s.scaleY != 1) {
        // Moves the scaled rectangle back to the middle of the unscaled one; y runs down from the
        // top-left origin, hence the minus. A 100 x 40 shape at scale 0.5 is built as 50 x 20 and
        // moves by (25, -10), so it covers x 25..75 and y -10..-30.
        kplGui3dMeshSurface::MoveVertices(*mesh, {(s.width - w) / 2, -(s.height - h) / 2, 0});
        mesh->RecalculateBounds();
    }
    // New geometry has unturned UVs, so the whole accumulated angle is applied here, not the last
    // increment.
    if (s.uvTurn != 0) kplGui3dMeshSurface::RotateUVs(*mesh, s.uvTurn);
}

// The rectangles drawn now, shared by shape, and one empty geometry.
class SharedRectangles {
public:
    std::shared_ptr<engine::Mesh> Get(const Shape& shape) {
        // The builder holds `shape` by reference, so it may run only during this call.
        return m_meshes.Get(shape.key(), [&](const std::shared_ptr<engine::Mesh>& mesh) { Build(shape, mesh); });
    }
    std::shared_ptr<engine::Mesh> Empty() {
        // Held weakly: the empty geometry lives as long as some surface draws it and is made again
        // on the next request.
        auto mesh = m_empty.lock();
        if (!mesh) m_empty = mesh = engine::Mesh::Create();
        return mesh;
    }

private:
    kplSharedGeometry<decltype(Shape{}.key())> m_meshes;
    std::weak_ptr<engine::Mesh> m_empty;
};

SharedRectangles& Rectangles() {
    static SharedRectangles rectangles;
    return rectangles;
}

} // namespace

void kplGui3dMesh::Update() {
    const Shape shape{m_size.x,       m_size.y,          m_scale.x,          m_scale.y,
                      m_cornerRadius, m_uvEulerRotation, m_cornerResolution, m_cornersMask};
    // the geometry of a shape is shared with every mesh of that shape; a surface whose
    // own geometry was handed out keeps writing that
    if (m_isEmpty ? m_surface.ShareGeometry(Rectangles().Empty())
                  : shape.finite() && m_surface.ShareGeometry(Rectangles().Get(shape)))
        return;
    // A shape that is not finite also ends up here; if the surface was drawing shared geometry, it
    // gets its own copy before Build overwrites it.
    auto mesh = m_surface.writableMesh();
    if (!mesh) return;
    if (m_isEmpty)
        m_surface.ClearGeometry();
    else
        Build(shape, mesh);
}

// Turns the present UVs by the increment and adds it to the total that the next Update builds
// with. While the mesh is empty the call is dropped and the angle is not recorded.
void kplGui3dMesh::RotateUV(float eulerAngle) {
    if (m_isEmpty) return;
    m_uvEulerRotation += eulerAngle;
    m_surface.RotateUVs(eulerAngle);
}

void kplGui3dMesh::SaveCurrentGraphicStateAs(int id) {
    if (!m_mapStates) m_mapStates = std::make_unique<std::map<int, kplGui3dMeshGraphicState>>();
    kplGui3dMeshGraphicState s;
    s.isColored = m_isColored;
    s.color = color();
    s.alphaColor = alphaColor();
    s.maskColor = maskColor();
    s.maskColorWeight = maskColorWeight();
    // The three texture getters cast the same main texture to different types, and a type that
    // does not match is saved as null.
    s.texture = texture();
    s.textureWebCam = textureWebCam();
    s.textureRender = textureRender();
    s.textureOffset = textureOffset();
    s.textureSize = textureSize();
    (*m_mapStates)[id] = std::move(s);
    // Called after the state is stored, so a handler can already read it with GetGraphicState.
    m_onGraphicStateSaved(this, id);
}

void kplGui3dMesh::SetGraphicState(int id) {
    if (!m_mapStates) return;
    auto it = m_mapStates->find(id);
    if (it == m_mapStates->end()) return;
    const kplGui3dMeshGraphicState s = it->second; // a copy: a handler may save again
    m_isColored = s.isColored;
    set_color(s.color);
    set_alphaColor(s.alphaColor);
    set_maskColor(s.maskColor);
    set_maskColorWeight(s.maskColorWeight);
    set_texture(s.texture);
    // The three texture setters write one main texture slot, so passing a null here would wipe the
    // texture set just before.
    if (s.textureWebCam) set_textureWebCam(s.textureWebCam);
    if (s.textureRender) set_textureRender(s.textureRender);
    set_textureOffset(s.textureOffset);
    set_textureSize(s.textureSize);
    Update();
}

// The pointer leads into the map: it stays valid until Term, but saving under the same id again
// changes what it points to.
const kplGui3dMeshGraphicState* kplGui3dMesh::GetGraphicState(int id) const {
    if (!m_mapStates) return nullptr;
    auto it = m_mapStates->find(id);
    return it == m_mapStates->end() ? nullptr : &it->second;
}
