#pragma once
// kplGui3dScrollBarProController: the thumb of a scroll bar, an item on the shell's own
// object whose parent is the scrolling control's item. From the visible size V, the
// content size C, the thickness t and the position p (0 at the start, 1 at the end) it
// is V / C of the track long, placed p of the way along it; pulled past an edge
// (p < 0 or p > 1) it shrinks towards that edge and never below zero length. Content
// that fits (V >= C) gives a thumb of size zero. Writing a value only stores it; Update
// and screen changes lay the thumb out; its depth (size z, local z) stays its own.
//
// Built by onAwake (from its shell, kplGui3dScrollBarPro); main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;

class kplGui3dScrollBarProController final : public kplIGui3dScrollBarProController {
public:
    kplGui3dScrollBarProController();
    ~kplGui3dScrollBarProController() override;
    kplGui3dScrollBarProController(const kplGui3dScrollBarProController&) = delete;
    kplGui3dScrollBarProController& operator=(const kplGui3dScrollBarProController&) = delete;

    // Builds the thumb's item on the shell's scene object (its box collider).
    void onAwake(engine::Component* behaviour);
    // Terminates the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    EScrollBarOrientation orientation() const override { return m_eOrientation; }
    void set_orientation(EScrollBarOrientation orientation) override { m_eOrientation = orientation; }
    float thickness() const override { return m_thickness; }
    void set_thickness(float thickness) override { m_thickness = thickness; }
    engine::Vector3 visibleArea() const override { return m_visibleArea; }
    void set_visibleArea(const engine::Vector3& area) override { m_visibleArea = area; }
    engine::Vector3 contentArea() const override { return m_contentArea; }
    void set_contentArea(const engine::Vector3& area) override { m_contentArea = area; }
    float position() const override { return m_position; }
    void set_position(float position) override { m_position = position; }

private:
    void update_presentation();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    float m_zHeight = 0;
    float m_thickness = 0.05f;
    engine::Vector3 m_visibleArea{1, 1, 1};
    engine::Vector3 m_contentArea{1, 1, 1};
    float m_position = 0;
    EScrollBarOrientation m_eOrientation = EScrollBarOrientation::RightVertical;
};
