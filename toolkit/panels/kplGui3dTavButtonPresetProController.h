#pragma once
// kplGui3dTavButtonPresetProController: the preset button, a push or toggle button on the
// shared button steps (kplGui3dButtonBaseProController) with
// the panel button's flags, looks (the skin's colours of Selected, NotSelected, LongDown
// at half of every channel, Disable) and event order, raising its own event types. Over
// its face lies the shade, a mesh on the child object "_shade" in the skin's
// tavPresetShadeTexture, white at shadeAlpha; the shade keeps its colour in every look.
//
// The layout gives the label the item's size at the item's local depth − 0.002 and the
// shade the item's size and its mesh's scale at the item's local depth − 0.001, so a
// button placed deeper in its parent keeps face, shade and label in that order.
//
// secondImage replaces the shade: the shade the button made is ended at once (no longer
// drawn), and the given mesh (none: no shade at all) is laid out, moved and ended with
// the button from then on.
//
// Built by onAwake (from its shell, kplGui3dTavButtonPresetPro); laid out on Update, on
// size and on screen changes and by useShade; main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/panels/kplGui3dButtonBaseProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshText;

class kplGui3dTavButtonPresetProController final
    : public kplGui3dButtonBaseProController<kplIGui3dTavButtonPresetProController,
                                             kplGui3dTavButtonPresetProControllerEGfxState,
                                             kplGui3dButtonPresetProEvent, kplGui3dButtonPresetProGfxEvent> {
public:
    using EGfxState = kplGui3dTavButtonPresetProControllerEGfxState;

    kplGui3dTavButtonPresetProController();
    ~kplGui3dTavButtonPresetProController() override;

    // Builds the item, its handlers, the face in the skin's background look, the shade
    // and the label "Button" 0.001 in front of the item.
    void onAwake(engine::Component* behaviour);
    // Terminates the shade in use, the label, then the item.
    void onDestroy();

    float shadeAlpha() const override;
    void set_shadeAlpha(float alpha) override;
    bool useShade() const override { return m_useShade; }
    void set_useShade(bool useShade) override;
    kplGui3dMesh* secondImage() const override { return m_shade; }
    void set_secondImage(kplGui3dMesh* mesh) override;
    std::string ID() const override { return m_id; }
    void set_ID(const std::string& id) override { m_id = id; }

private:
    // The label's and the shade's depths follow the item's, the shade its size and scale;
    // a caption wider than the button (less a tenth of its width) is drawn smaller.
    void update_presentation() override;
    void on_layer_changed(int layer) override;
    void on_transparency(float value) override;

    std::unique_ptr<kplGui3dMesh> m_ownShade; // the shade the button made
    kplGui3dMesh* m_shade = nullptr;          // the shade in use (secondImage)
    std::string m_id;
    bool m_useShade = true;
    float m_captionSize = -1; // the caption's own font size, before it was fitted
    float m_fittedSize = -1;  // the size the fit left it at
};
