#pragma once
// Our own small UI canvas host: a canvas component with the rectangle transform it
// lays out in, a scaler and a ray-caster for touches on UI elements. Nothing in the
// engine draws UI elements yet; the host carries the layout values the canvas
// widgets set and read.
#include "engine/Component.h"
#include "engine/Vector2.h"

// The rectangle a canvas occupies relative to its parent: anchors (0..1 of the
// parent), pivot (0..1 of itself) and the size added to the anchored area.
class kplRectTransform final : public engine::Component {
public:
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 sizeDelta{100, 100};
};

class kplCanvas final : public engine::Component {
public:
    // The canvas's rectangle transform (added with the canvas when missing).
    kplRectTransform* rectTransform() const { return m_rect; }

protected:
    void OnCreate() override;

private:
    kplRectTransform* m_rect = nullptr;
};

// Scales the canvas with the screen (reference resolution and match of width or height).
class kplCanvasScaler final : public engine::Component {
public:
    engine::Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
};

// Finds the UI elements under a touch.
class kplGraphicRaycaster final : public engine::Component {
public:
    bool ignoreReversedGraphics = true;
};
