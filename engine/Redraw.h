#pragma once
// Whether the picture must be drawn again. Whatever changes what the screen shows marks
// it dirty: transforms, layers, active and enabled flags, objects made or destroyed,
// meshes, materials, textures, the screen's size, a routine taking a step (an
// animation). The renderer draws and shows a frame only while it is dirty (or its
// cameras changed), so an unchanged scene costs no drawing. Code that changes the
// picture in a way the engine cannot see (a video decoder filling a texture, an effect
// driven by time) calls MarkDirty itself.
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
    static bool isDirty();

    // The renderer, around the drawing of a frame: BeginFrame takes the changes so
    // far, EndFrame counts the frame.
    static void BeginFrame();
    static void EndFrame();
    // Frames drawn so far (a loop or window shows a frame only when this moved on).
    static std::uint64_t framesDrawn();
};

} // namespace engine
