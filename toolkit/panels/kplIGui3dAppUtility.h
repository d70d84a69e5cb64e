#pragma once
// kplIGui3dAppUtility: what the toolkit's panels ask of the app they are drawn for: the
// row height every building block derives its sizes from, font sizes, the scale that
// draws a square picture in an item, whether effects (blurred backdrops, animations)
// are on, and the captions in the app's language. The app implements it and installs it
// at start-up.
//
// process-wide: the installed implementation, because the process runs one app.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplAlignUtility.h"

#include <memory>
#include <string>

class kplIGui3dAppUtility {
public:
    // Font size classes.
    enum class EFontSize { small = 0, medium = 1, large = 2 };

    virtual ~kplIGui3dAppUtility() = default;

    // The height of one row in world units for the current screen, device and display
    // scale; the panels pass 0 (take the dimension from the current screen).
    virtual float CalculateHeightRow(float screenDim) const = 0;
    // The smaller side of `size` times the class's factor times `addScaleFactor`.
    virtual float CalculateFontSize(engine::Vector2 size, EFontSize fontScale, float addScaleFactor) const = 0;
    // The mesh scale that draws a square picture inside an item of `componentSize`.
    virtual engine::Vector3 CalculateScale(engine::Vector3 componentSize, float otherScale) const = 0;
    virtual bool useFX() const = 0;
    // The app area in world units and how full-screen panels align to the screen; an
    // app that does not say: the main GUI camera's whole view (2 x 2 without one),
    // centred.
    virtual engine::Vector2 appSize() const;
    virtual kplAlignUtility::EMode alignmentMode() const { return kplAlignUtility::EMode::Center; }
    // A caption in the app's language; an app that does not say: the key itself.
    virtual std::string Translate(const std::string& text) const { return text; }

    // The installed implementation; none before the app installs one.
    static kplIGui3dAppUtility* installed();
    // Installs `utility` (none removes it).
    static void Install(std::shared_ptr<kplIGui3dAppUtility> utility);
};

std::string ToString(kplIGui3dAppUtility::EFontSize size);
