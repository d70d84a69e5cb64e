/*
 * Keeps three process-wide lists of renderers and each renderer's ties to them. Construction
 * enters the registry, activation the shown list, and the first question about visibility the
 * watched list; the destructor leaves all three. The first two lists have each renderer's place
 * stored in it, so it is taken out without a search. UpdateVisibility tests the watched renderers
 * through seen_by_a_camera and bounds, then raises the callbacks.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Handle.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}

// The gaps in registry().
std::size_t& gaps() {
    static std::size_t n = 0;
    return n;
}

// The renderers switched on, each knowing its place (a swap takes one out).
std::vector<MeshRenderer*>& shown() {
    static std::vector<MeshRenderer*> list;
    return list;
}

std::uint64_t g_serial = 0;

// The renderers someone watches, in the order they became watched.
std::vector<MeshRenderer*>& watched() {
    static std::vector<MeshRenderer*> list;
    return list;
}

} // namespace

// Serials are multiples of 256 (256, 512, 768), which leaves 255 free numbers after each for
// DrawInOrderOf.
MeshRenderer::MeshRenderer() : m_serial(++g_serial * kSerialStride) {
    m_allIndex = registry().size();
    registry().push_back(this);
    Redraw::MarkSceneChanged();
}

MeshRenderer::~MeshRenderer() {
    leave_shown();
    if (m_watch) std::erase(watched(), this);
    auto& all = registry();
    if (m_allIndex < all.size() && all[m_allIndex] == this) {
        all[m_allIndex] = nullptr;
        ++gaps();
    }
    // With four places, two gaps are left alone (4 <= 4) and the third closes the list.
    if (gaps() * 2 <= all.size()) return;
    // Half of it are gaps: closed in one pass, the order kept.
    std::size_t w = 0;
    for (MeshRenderer* r : all) {
        if (!r) continue;
        r->m_allIndex = w;
        all[w++] = r;
    }
    all.resize(w);
    gaps() = 0;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return registry(); }
const std::vector<MeshRenderer*>& MeshRenderer::Shown() { return shown(); }

void MeshRenderer::OnActivate() {
    if (m_shownIndex != kNotShown) return;
    m_shownIndex = shown().size();
    shown().push_back(this);
}

void MeshRenderer::OnDeactivate() { leave_shown(); }

void MeshRenderer::leave_shown() {
    auto& list = shown();
    // The destructor also comes here for renderers that are not shown: kNotShown is past the end
    // of the list, so nothing is taken out.
    if (m_shownIndex >= list.size() || list[m_shownIndex] != this) {
        m_shownIndex = kNotShown;
        return;
    }
    MeshRenderer* last = list.back();
    list[m_shownIndex] = last;
    last->m_shownIndex = m_shownIndex;
    list.pop_back();
    // Must come after the swap: when this renderer is itself the last entry, the swap has just
    // written its old place back.
    m_shownIndex = kNotShown;
}

std::shared_ptr<Material> MeshRenderer::material() {
    // The flag makes later reads return the same copy; without it every read would copy again and
    // lose earlier changes.
    if (m_material && !m_ownMaterial) {
        m_material = Material::Copy(*m_material);
        m_ownMaterial = true;
    }
    return m_material;
}

void MeshRenderer::set_material(std::shared_ptr<Material> m) {
    Redraw::MarkSceneChanged();
    m_material = std::move(m);
    m_ownMaterial = true;
}

void MeshRenderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    Redraw::MarkSceneChanged();
    m_material = std::move(m);
    m_ownMaterial = false;
}

void MeshRenderer::DrawInOrderOf(const MeshRenderer& owner, int place) {
    // A place of 0 becomes 1 and 300 becomes 255, so the result stays between the owner's serial
    // and the next renderer's.
    const auto after = static_cast<std::uint64_t>(std::clamp(place, 1, static_cast<int>(kSerialStride) - 1));
    // Taking off the remainder finds the base even when the owner was itself moved: an owner at
    // 770 and place 5 give 770 - 2 + 5 = 773.
    const std::uint64_t serial = owner.m_serial - owner.m_serial % kSerialStride + after;
    if (serial == m_serial) return;
    m_serial = serial;
    Redraw::MarkSceneChanged();
}

MeshFilter* MeshRenderer::meshFilter() const {
    const SceneObject* obj = sceneObject();
    if (!obj) return nullptr;
    // A null result is kept too, so an object without a filter is searched once per revision, not
    // on every call.
    if (m_filterRevision != obj->componentsRevision()) {
        m_filter = obj->GetComponent<MeshFilter>();
        m_filterRevision = obj->componentsRevision();
    }
    return m_filter;
}

Bounds MeshRenderer::bounds() const {
    // The renderer must have a scene object here; seen_by_a_camera checks that before it calls.
    const Transform& t = sceneObject()->transform();
    const MeshFilter* filter = sceneObject()->GetComponent<MeshFilter>();
    // Reads through sharedMesh, which runs a due text layout but, unlike mesh(), does not create
    // an empty mesh.
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) return Bounds(t.position(), {});
    return t.TransformBounds(filter->sharedMesh()->bounds());
}

} // namespace engine

namespace engine {

void MeshRenderer::watch() {
    // m_watch doubles as the mark of being in watched(); the destructor relies on it to know
    // whether to search that list.
    if (m_watch) return;
    m_watch = std::make_unique<Watch>();
    watched().push_back(this);
}

bool MeshRenderer::isVisible() {
    watch();
    return m_visible;
}

MeshRenderer::VisibilityCallback& MeshRenderer::onBecameVisible() {
    watch();
    return m_watch->onBecameVisible;
}

MeshRenderer::VisibilityCallback& MeshRenderer::onBecameInvisible() {
    watch();
    return m_watch->onBecameInvisible;
}

bool MeshRenderer::seen_by_a_camera() const {
    const SceneObject* obj = sceneObject();
    if (!obj || isDestroyRequested() || !isActiveAndEnabled()) return false;
    const Bounds box = bounds();
    for (const Camera* camera : Camera::allCameras()) {
        if (&camera->sceneObject()->world() != &obj->world() || !camera->DrawsLayer(obj->layer())) continue;
        if (Frustum(camera->projectionMatrix() * camera->worldToCameraMatrix()).Overlaps(box.center(), box.extents()))
            return true;
    }
    return false;
}

void MeshRenderer::UpdateVisibility(const World& world) {
    if (watched().empty()) return;
    std::vector<std::pair<Handle<MeshRenderer>, bool>> changed;
    for (MeshRenderer* r : watched()) {
        const SceneObject* obj = r->sceneObject();
        if (!obj || &obj->world() != &world) continue;
        const bool now = r->seen_by_a_camera();
        // m_visible starts false, so a renderer that is out of view at its first test raises
        // nothing.
        if (now == r->m_visible) continue;
        r->m_visible = now;
        changed.emplace_back(r, now);
    }
    // Raised after the pass: a handler may switch renderers, move them or destroy them.
    for (auto& [handle, visible] : changed)
        if (MeshRenderer* r = handle.get(); r && !r->isDestroyRequested())
            (visible ? r->m_watch->onBecameVisible : r->m_watch->onBecameInvisible)(r);
}

} // namespace engine
