#pragma once
// The preset button's controller: a push or toggle button (the panel button's flags,
// looks and events, raised with the preset button as sender) whose face carries a
// second picture, the shade, and a free identifier the button never reads.
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/panels/kplGui3dButtonPresetProEvent.h"

#include <string>

class kplGui3dMesh;

class kplIGui3dTavButtonPresetProController : public virtual kplIGui3dBaseController {
public:
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    virtual bool toggle() const = 0;
    virtual void set_toggle(bool toggle) = 0;
    virtual bool selected() const = 0;
    virtual void set_selected(bool selected) = 0;
    virtual bool disable() const = 0;
    virtual void set_disable(bool disable) = 0;
    virtual bool longDown() const = 0;
    virtual void set_longDown(bool longDown) = 0;
    // Applies the look applied last again.
    virtual void Draw() = 0;

    virtual kplGui3dButtonPresetProEvent& onDownCallback() = 0;
    virtual kplGui3dButtonPresetProEvent& onLongDownCallback() = 0;
    virtual kplGui3dButtonPresetProEvent& onClickedCallback() = 0;
    virtual kplGui3dButtonPresetProEvent& onLostClickCallback() = 0;
    virtual kplGui3dButtonPresetProEvent& onUpCallback() = 0;
    virtual kplGui3dButtonPresetProEvent& onSelectCallback() = 0;
    virtual kplGui3dButtonPresetProEvent& onDisableCallback() = 0;
    // While it holds a handler the handler is told every look instead of the button
    // colouring itself.
    virtual kplGui3dButtonPresetProGfxEvent& onGfxStateCallback() = 0;

    // The alpha of the shade's colour; setting it makes the shade (1, 1, 1, a) at once.
    virtual float shadeAlpha() const = 0;
    virtual void set_shadeAlpha(float alpha) = 0;
    // Whether the shade is drawn; setting it lays the button out at once.
    virtual bool useShade() const = 0;
    virtual void set_useShade(bool useShade) = 0;
    // The shade mesh itself (none: no shade). Setting another mesh ends the shade the
    // button made itself; from then on the layout, the layer and transparency moves and
    // the release work on the given mesh.
    virtual kplGui3dMesh* secondImage() const = 0;
    virtual void set_secondImage(kplGui3dMesh* mesh) = 0;
    // The owner's identifier.
    virtual std::string ID() const = 0;
    virtual void set_ID(const std::string& id) = 0;
};
