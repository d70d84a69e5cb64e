#pragma once
// kplGui3dImage360ProController: the 360-degree image of the panels: a sphere mesh
// (radius 1, 4 subdivisions) drawn by the shell's own object, which the owner textures,
// sizes (a negative radius turns it inside out for a view from within) and moves to the
// perspective layer. No item, label or pointer handling.
#include "toolkit/core/kplIGui3dImage360ProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dImage360ProController final : public kplIGui3dImage360ProController {
public:
    kplGui3dImage360ProController();
    ~kplGui3dImage360ProController() override;

    // Builds the sphere on the shell's object.
    void onAwake(engine::Component* behaviour);
    // Terminates the sphere; mesh() gives none from then on.
    void onDestroy();

    kplGui3dMeshOctahedron* mesh() const override { return m_mesh.get(); }
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    // Rebuilds the sphere from its radius and subdivisions.
    void Update() override;

private:
    std::unique_ptr<kplGui3dMeshOctahedron> m_mesh;
};
