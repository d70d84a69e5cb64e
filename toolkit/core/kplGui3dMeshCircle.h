#pragma once
// kplGui3dMeshCircle: a free-form mesh whose geometry is a textured quad of its size;
// the round shape comes from the texture it is given.
#include "toolkit/core/kplGui3dBaseMesh.h"

class kplIGui3dMeshCircle {
public:
    virtual ~kplIGui3dMeshCircle() = default;
    virtual void Update() = 0;
};

class kplGui3dMeshCircle final : public kplGui3dBaseMesh, public kplIGui3dMeshCircle {
public:
    using kplGui3dBaseMesh::Init;
    void Update() override { kplGui3dBaseMesh::Update(); }

protected:
    void onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) override;
};
