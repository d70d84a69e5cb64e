#pragma once
// Whether the picture must be drawn again. Whatever changes what the screen shows marks
// it dirty: transforms, layers, active and enabled flags, objects made or destroyed,
// meshes, materials, textures, the screen's size, a routine taking a step (an
// animation). The renderer draws and shows a frame only while it is dirty (or its
// cameras changed), so an unchanged scene costs no drawing.
//
// The engine's own objects mark a scene change (MarkSceneChanged): the renderer then
// compares what each camera draws with the last frame and draws again only where that
// differs. Code that changes the picture in a way the engine cannot see (a video decoder
// filling a texture, an effect driven by time) calls MarkDirty, and the next frame is
// drawn whole.
//
// process-wide: the change flag and the count of drawn frames, because one device draws every frame.
#include <cstdint>

namespace engine {

class Redraw {
public:
    // The next frame draws. Safe from any thread; on the drawing thread it does
    // nothing while a frame is being drawn (what drawing itself sets and restores is
    // no change of the picture).
    static void MarkDirty();
    // The next frame draws what changed in the scene (see above). Safe from any thread,
    // with the same rule while drawing.
    static void MarkSceneChanged();
    static bool isDirty();
    // Whether MarkDirty was called since the last frame: the next one is drawn whole.
    static bool wholeFrameDue();

    // The renderer, around the drawing of a frame: BeginFrame takes the changes so
    // far, EndFrame counts the frame (unless `drew` is false: the renderer found
    // nothing visible had changed and drew nothing).
    static void BeginFrame();
    static void EndFrame(bool drew = true);
    // Frames drawn so far (a loop or window shows a frame only when this moved on).
    static std::uint64_t framesDrawn();
};

} // namespace engine
