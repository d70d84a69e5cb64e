#pragma once
// vnFactory: the app's widget factory as the libraries see it. Each creator is a slot
// that the library owning the widget fills at start-up, so every widget has exactly one
// creator; calling a creator whose slot is empty throws kpl::kplException
// (InvalidPointer), which the caller catches and logs.
//
// process-wide: the creator slots, because each widget kind has exactly one creator, filled at start-up.
#include "toolkit/core/kplControllerRef.h"

#include <functional>

class kplIGui3dTavImageProController;

class vnFactory {
public:
    vnFactory() = delete;

    // ---- image widget: a new object with a 1 x 1 box collider under the toolkit's root,
    // on the main layer.
    using ImageCreator = std::function<kplControllerRef<kplIGui3dTavImageProController>()>;
    static void InstallCreateImage(ImageCreator creator);
    static kplIGui3dTavImageProController* CreateImage();
    // The same, with the component that owns the widget (reads none once it is gone).
    static kplControllerRef<kplIGui3dTavImageProController> CreateImageRef();
};
