#pragma once
// Draws the geometry of the mesh filter on the same scene object with a material,
// on every camera whose culling mask holds the object's layer, while the renderer
// is enabled and its object active in the hierarchy.
//
// process-wide: the list of live renderers, because the one drawing device draws all of them.
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/render/Material.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MeshFilter;
class World;

class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    // The renderer's own material: the first read of a material that was given as
    // shared makes a copy, so changes never reach other renderers.
    std::shared_ptr<Material> material();
    // Uses `m` as this renderer's own material (no copy is made).
    void set_material(std::shared_ptr<Material> m);
    // The material as it is, shared or own (none when there is none).
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    // Draws with `m` shared with others until `material()` is read.
    void set_sharedMaterial(std::shared_ptr<Material> m);

    // The world-space box around the geometry (empty at the object's position
    // without geometry).
    Bounds bounds() const;

    // Live renderers of every world, in creation order (the renderer's own registry);
    // the place of a renderer that went reads null until the list closes its gaps, which
    // it does once they are half of it (so going is constant time however many live).
    static const std::vector<MeshRenderer*>& All();

    // The mesh filter on the same object, or none (kept until the object's components change).
    MeshFilter* meshFilter() const;

private:
    std::shared_ptr<Material> m_material;
    bool m_ownMaterial = false;
    mutable MeshFilter* m_filter = nullptr;
    mutable std::uint64_t m_filterRevision = ~std::uint64_t(0);
    std::size_t m_allIndex = 0; // place in All()
};

} // namespace engine
