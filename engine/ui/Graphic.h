#pragma once
// An interface element that draws: it builds its geometry for its rectangle into the
// mesh of its object's mesh filter and draws it with its renderer's material (added
// with it, the material a copy of the kind's default unless one is given), on its
// object's layer, through the camera that draws that layer. Its colour goes into the
// vertex colours. The canvas above it calls Rebuild when its data, its rectangle or
// its pixel size changed.
//
// A graphic takes the pointer (GraphicRaycaster) where its shape lies, while it is a
// raycast target, enabled on an active object, not fully transparent and inside its
// canvas's rectangle.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"

#include <memory>

namespace engine {

class Canvas;
class Graphic;
class Material;
class Mesh;
class MeshRenderer;
class RectTransform;

// Where a ray met a graphic.
struct GraphicHit {
    Graphic* graphic = nullptr;
    Vector3 worldPosition;
    Vector2 localPosition; // on the graphic's plane, in its object's local units
    float distance = 0;    // along the ray from the camera
    int index = -1;        // the part hit (a point, a segment), -1 for the whole
};

class Graphic : public Component {
public:
    using PointerEvent = kpl::Delegate<void(const GraphicHit& hit)>;

    Color color() const { return m_color; }
    void set_color(const Color& c);
    bool raycastTarget() const { return m_raycastTarget; }
    void set_raycastTarget(bool on) { m_raycastTarget = on; }

    // The renderer's own material (none once it was set to none).
    std::shared_ptr<Material> material() const;
    // Draws with `m` as the renderer's own material (no copy is made).
    void set_material(std::shared_ptr<Material> m);

    RectTransform* rectTransform() const { return m_rect.get(); }
    // The nearest canvas above (or on) the graphic's object.
    Canvas* canvas() const;
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }

    // The colour's alpha times the material's main colour's and (1 - "_transparency").
    float visibleAlpha() const;

    // Asks for a rebuild at the next layout.
    void SetDirty() { m_dirty = true; }
    bool NeedsRebuild(float unitsPerPixel) const;
    // Builds the geometry now for the current rectangle, with `unitsPerPixel` local
    // units for each pixel of the sizes given in pixels.
    void Rebuild(float unitsPerPixel);
    // Whether a point on the graphic's plane (local units) lies on its shape as last
    // built, and which part; a graphic never built is hit nowhere.
    bool HitTest(const Vector2& localPoint, int& index) const;

    // Raised when a press starts over the graphic (GraphicRaycaster), top one only.
    PointerEvent& onPointerDown() { return m_onPointerDown; }

protected:
    void OnCreate() override;
    // The kind's geometry for `rect` (local units) into `mesh` (cleared before).
    virtual void OnPopulateMesh(Mesh& mesh, const Rect& rect, float unitsPerPixel) = 0;
    // The kind's shape test; the built rectangle and pixel size are given.
    virtual bool OnHitTest(const Vector2& localPoint, const Rect& rect, float unitsPerPixel, int& index) const;
    // The resource path of the material a new graphic of the kind draws with.
    virtual const char* defaultMaterialPath() const = 0;

private:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    bool m_dirty = true;
    bool m_built = false;
    Rect m_builtRect;
    float m_builtUnitsPerPixel = 0;
    Handle<RectTransform> m_rect;
    Handle<MeshRenderer> m_renderer;
    std::shared_ptr<Mesh> m_mesh;
    PointerEvent m_onPointerDown;
};

} // namespace engine
