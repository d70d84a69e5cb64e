#pragma once
// Draws a world's cameras: by depth (higher later); within a camera the renderers
// whose layer it culls in, whose geometry lies in its view volume and that change some
// pixel, opaque ones (queue below 2500) first, by queue and then near to far, then
// transparent ones by queue and then far to near (ties keep creation order, but for
// items moved up to a like earlier one past items they do not overlap). Main thread.
//
// Meshes stay on the GPU and are uploaded again only when they change; each object's
// transform goes to the shader. Small meshes drawn in a row with equal materials (but
// for colour and transparency) and a batchable shader are drawn together: their
// geometry is kept in one vertex buffer per run, made again only when the run's meshes
// change, and each object's transform and tint are passed per instance. A material
// without a main texture draws with its shader's untextured programs where the shader
// has them, and one whose pixels all come out opaque draws without blending (Shader).
//
// The frame hook draws only when something visible changed since the last drawn
// frame (engine::Redraw, or a camera's view, viewport, clearing or target), a camera
// into a texture only when what it draws or what acts on its picture changed. Where
// the screen keeps its picture and every camera draws straight onto it, the hook
// compares what each camera draws with what it drew last (renderer, mesh content,
// material content, transform, order) and draws again only the rectangles the
// differences cover (changes far apart keep rectangles of their own; no two overlap):
// the screen is cleared there and every camera that overlaps one draws, scissored to it,
// so the pixels come out as a full drawing would make them. A frame whose differences
// cover nothing draws nothing. Where frame after frame the first difference comes after
// the same unchanged items (rows dragged over full-screen layers), the picture those
// items make is kept and copied into the rectangles instead.
//
// process-wide: the draw list, the kept batches and the state of the last drawn frame, because one device draws every
// frame.
#include "engine/Matrix4x4.h"
#include "engine/World.h"
#include "platform/Delegate.h"

#include <cstddef>
#include <cstdint>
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
        int culled = 0;       // renderers outside their camera's view volume
        int batchesBuilt = 0; // batch vertex buffers made (again) in this frame
        int batchesKept = 0;  // batches drawn from the buffers of an earlier frame
        // Draw calls made with a shader's untextured programs, and without blending
        // because every pixel they drew was opaque (Shader).
        int untexturedDraws = 0, opaqueDraws = 0;
        bool partial = false; // only the rectangles below were drawn again
        // The unchanged items under the first change came from a picture kept of them.
        bool keptPicture = false;
        // The box around the screen rectangles drawn again (GL window coordinates, from
        // the bottom left; the whole screen for a full frame, empty when nothing was
        // drawn), how many rectangles there were (they lie apart) and their pixels.
        int redrawX = 0, redrawY = 0, redrawWidth = 0, redrawHeight = 0;
        int redrawRectangles = 0;
        long redrawPixels = 0;
    };

    // Adds the drawing of every frame to the world's render stage (call it once per
    // world); the token removes it from `world.onFrameStage(EFrameStage::Render)`. The
    // hook draws, while a graphics device runs, only the frames something changed for.
    static kpl::DelegateToken Install(World& world);
    // Draws every enabled camera of the current world, then shows the frame
    // (unless `present` is false: the picture then stays readable in a window's
    // back buffer). Draws whether or not anything changed.
    static void RenderFrame(bool present = true);
    // Draws and shows a frame when something changed since the last drawn one: only the
    // region that changed where it can (see above), else as RenderFrame does; true when
    // it drew.
    static bool RenderFrameIfChanged(bool present = true);
    // Whether the next RenderFrameIfChanged would draw.
    static bool FrameDue();
    // Draws one camera into its target.
    static void RenderCamera(Camera& camera);
    // What the camera would draw, in drawing order (no GL; for tests and timing). Texts
    // whose layout was due are laid out on the way; the frames bring the atlas textures
    // of their new glyphs up to date (Font::UpdateChangedTextures) before drawing them.
    static void CollectDrawList(const Camera& camera, std::vector<DrawItem>& out);
    // The last drawn frame's figures.
    static FrameStats lastFrame();
};

} // namespace engine
