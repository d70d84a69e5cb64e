#pragma once
// Draws a world's cameras: by depth (higher later); within a camera the renderers
// whose layer it culls in, opaque ones (queue below 2500) first, by queue and then
// near to far, then transparent ones by queue and then far to near (ties keep the
// order in which the renderers were made). Main thread only.
//
// process-wide: the draw list and batch meshes kept between frames, because one device draws every frame.
#include "engine/Matrix4x4.h"
#include "engine/World.h"
#include "platform/Delegate.h"

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class MeshRenderer;

class RenderPipeline {
public:
    struct DrawItem {
        MeshRenderer* renderer = nullptr;
        Mesh* mesh = nullptr;
        Material* material = nullptr;
        Matrix4x4 objectToWorld;
        float distance = 0.0f; // from the camera: depth along its forward (orthographic) or range
        int queue = 0;
        std::size_t order = 0; // creation order of the renderer
    };
    struct FrameStats {
        int cameras = 0;
        int drawCalls = 0;
    };

    // Adds the drawing of every frame to the world's render stage (call it once per
    // world); the token removes it from `world.onFrameStage(EFrameStage::Render)`. The
    // hook draws only while a graphics device runs.
    static kpl::DelegateToken Install(World& world);
    // Draws every enabled camera of the current world, then shows the frame
    // (unless `present` is false: the picture then stays readable in a window's
    // back buffer).
    static void RenderFrame(bool present = true);
    // Draws one camera into its target.
    static void RenderCamera(Camera& camera);
    // What the camera would draw, in drawing order (no GL; for tests and timing).
    static void CollectDrawList(const Camera& camera, std::vector<DrawItem>& out);
    static FrameStats lastFrame();
};

} // namespace engine
