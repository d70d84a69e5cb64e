#pragma once
// kplGui3dTavSlideshowPro: the engine component of the media slideshow (see
// kplGui3dTavSlideshowProController); adding it builds the slideshow on its object.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/media/kplGui3dTavSlideshowProController.h"

class kplGui3dTavSlideshowPro final
    : public kplGui3dPanelShell<kplGui3dTavSlideshowProController, kplIGui3dTavSlideshowProController> {};
