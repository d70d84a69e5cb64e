#pragma once
// Draws the geometry of the mesh filter on the same scene object with a material,
// on every camera whose culling mask holds the object's layer, while the renderer
// is enabled and its object active in the hierarchy.
//
// Visibility: a renderer someone watches (its notices subscribed or isVisible asked)
// is tested once per frame (World::Step, after the late updates) against every enabled
// camera of its world whose culling mask holds its layer: visible when its world
// bounds touch one camera's view volume (a renderer without geometry is a point at its
// object's position). A renderer that is switched off, or whose object is inactive,
// counts as invisible. A change raises onBecameVisible or onBecameInvisible once,
// after every watched renderer of the pass was tested.
//
// process-wide: the list of live renderers, because the one drawing device draws all of them.
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/render/Material.h"
#include "platform/Delegate.h"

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
    // The renderers switched on (enabled, their object active in the hierarchy), in no
    // particular order: what a camera can draw, so that drawing walks them alone and not
    // the rows out of view, the hidden lists and the closed pages. `serial()` gives
    // their drawing order.
    static const std::vector<MeshRenderer*>& Shown();
    // Grows with every renderer made (by kSerialStride): the creation order, which orders
    // the drawings of one queue at one depth; a renderer that draws part of another's
    // geometry takes the other's (DrawInOrderOf).
    std::uint64_t serial() const { return m_serial; }
    static constexpr std::uint64_t kSerialStride = 256;
    // Draws in the order of `owner` rather than its own, its `place` (1 up to
    // kSerialStride - 1) after it: the pages of a text made long after the text stay
    // under what was made after the text and before them, as the text's first page is.
    void DrawInOrderOf(const MeshRenderer& owner, int place);

    // The mesh filter on the same object, or none (kept until the object's components change).
    MeshFilter* meshFilter() const;

    // Whether a camera saw the renderer at the last visibility pass (false before the
    // first pass that tested it); asking makes the renderer watched.
    bool isVisible();
    using VisibilityCallback = kpl::Delegate<void(MeshRenderer* sender)>;
    // Reading either makes the renderer watched.
    VisibilityCallback& onBecameVisible();
    VisibilityCallback& onBecameInvisible();
    // The visibility pass of `world`'s watched renderers (World::Step runs it).
    static void UpdateVisibility(const World& world);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void watch();
    void leave_shown();
    bool seen_by_a_camera() const;

    // Made by the first ask: most renderers are never watched.
    struct Watch {
        VisibilityCallback onBecameVisible;
        VisibilityCallback onBecameInvisible;
    };
    std::unique_ptr<Watch> m_watch;
    bool m_visible = false;
    std::shared_ptr<Material> m_material;
    bool m_ownMaterial = false;
    mutable MeshFilter* m_filter = nullptr;
    mutable std::uint64_t m_filterRevision = ~std::uint64_t(0);
    std::size_t m_allIndex = 0; // place in All()
    std::uint64_t m_serial = 0;
    static constexpr std::size_t kNotShown = ~std::size_t(0);
    std::size_t m_shownIndex = kNotShown; // place in Shown()
};

} // namespace engine
