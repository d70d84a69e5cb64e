#pragma once
// vnBackdrop: the full-screen backdrop of the app's panels (numeric pad, interface
// editor, edit-mode chooser). With the visual effects on it shows the blurred capture of
// the screen behind, drawn white with a black label; with effects off, or when the panel
// asks for no blur, it is black at 0.8 opacity.
class kplIGui3dBaseController;
class kplIGui3dItem;
class kplIGui3dMeshText;

class vnBackdrop {
public:
    // Paints `body`'s mesh (the panel's own item) as the backdrop of `panel` and
    // updates `label` when given.
    static void Apply(kplIGui3dBaseController* panel, kplIGui3dItem* body, kplIGui3dMeshText* label,
                      bool withBlur = true);
};
