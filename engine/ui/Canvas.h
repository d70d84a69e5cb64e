#pragma once
// The root of a hierarchy of interface elements on an ordinary scene object, drawn in
// the world by the camera that draws its layer (a GUI camera of the toolkit, say):
// its rectangle (a RectTransform, added with it when missing) holds the elements'
// rectangles, which its layout places after every frame's updates (OnAfterUpdate),
// before drawing; then each graphic under it whose data, rectangle or pixel size
// changed builds its mesh again. Elements are drawn through their mesh renderers,
// with their own materials, on their own objects' layers.
//
// Sizes given in pixels (line widths, point sizes) become local units through the
// event camera's pixel at the canvas and the scale factor (1 unless a CanvasScaler on
// the canvas's object sets it).
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas final : public Component {
public:
    RectTransform* rectTransform() const { return m_rect.get(); }

    // The camera set for the canvas, or none.
    Camera* worldCamera() const { return m_worldCamera.get(); }
    void set_worldCamera(Camera* camera);
    // The camera that draws the canvas and sees its pointer: the one set, else the
    // enabled camera of the highest depth whose culling mask holds the canvas's layer,
    // one that draws to the screen before one that draws into a texture (an effect's
    // low-resolution copy of the scene); none without one.
    Camera* eventCamera() const;

    // Screen pixels per pixel of the elements' sizes (kept above zero).
    float scaleFactor() const { return m_scaleFactor; }
    void set_scaleFactor(float s);

    // World units that one screen pixel covers at the canvas, through the event camera
    // (0 without one).
    float worldUnitsPerPixel() const;

    // Lays the rectangles under the canvas out and rebuilds the graphics that need it.
    void UpdateLayout();
    // The same for every canvas of the current world (before reading a layout or
    // drawing outside the frame loop).
    static void ForceUpdateCanvases();

protected:
    void OnCreate() override;
    void OnAfterUpdate() override { UpdateLayout(); }

private:
    Handle<RectTransform> m_rect;
    Handle<Camera> m_worldCamera;
    float m_scaleFactor = 1;
};

} // namespace engine
