/*
 * Declares the abstract surface through which widgets size and round an item's mesh, and save its
 * looks under integer ids to recall them later. Every member is pure virtual, so a class must
 * implement them all, with those the base leaves open, before it can be created.
 */
#pragma once
// The rounded-rectangle mesh behind every toolkit item (see kplGui3dMesh).
#include "engine/Bounds.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dSurface.h"

#include <optional>

class kplIGui3dMesh;
struct kplGui3dMeshGraphicState;

// Raised after a look was saved under the id `state`.
using kplGui3dMeshOnGraphicStateSavedCallback = kpl::Delegate<void(kplIGui3dMesh* sender, int state)>;

class kplIGui3dMesh : public kplIGui3dSurface {
public:
    // Returned by value: changing the copy leaves the mesh as it was until it goes back through
    // set_size.
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& s) = 0;
    virtual engine::Vector3 scale() const = 0;
    virtual void set_scale(const engine::Vector3& s) = 0;
    // The renderer's world bounds.
    virtual engine::Bounds bounds() const = 0;
    virtual bool isEmpty() const = 0;
    virtual void set_isEmpty(bool value) = 0;
    virtual bool isColored() const = 0;
    virtual void set_isColored(bool value) = 0;
    virtual int cornerMask() const = 0;
    virtual void set_cornerMask(int mask) = 0;
    virtual int cornerResolution() const = 0;
    virtual void set_cornerResolution(int r) = 0;
    virtual float cornerRadius() const = 0;
    virtual void set_cornerRadius(float r) = 0;
    virtual void Update() = 0;
    virtual void RotateUV(float eulerAngle) = 0;
    virtual void SaveCurrentGraphicStateAs(int id) = 0;
    virtual void SetGraphicState(int id) = 0;
    // The state type is only declared here, so reading its fields needs its full definition.
    virtual const kplGui3dMeshGraphicState* GetGraphicState(int id) const = 0;
    virtual kplGui3dMeshOnGraphicStateSavedCallback& onGraphicStateSaved() = 0;
};
