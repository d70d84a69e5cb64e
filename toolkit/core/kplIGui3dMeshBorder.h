/*
 * Declares the abstract surface for an edge band, shaped by size, corners, thickness, side and
 * fade.
 */
#pragma once
// A band along the edge of a rectangle (see kplGui3dMeshBorder).
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dSurface.h"

// A sibling of kplIGui3dMesh, not a subclass: the like-named members are separate virtuals, and a
// border cannot be passed as a kplIGui3dMesh.
class kplIGui3dMeshBorder : public kplIGui3dSurface {
public:
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& s) = 0;
    virtual engine::Vector3 scale() const = 0;
    virtual void set_scale(const engine::Vector3& s) = 0;
    virtual bool isEmpty() const = 0;
    virtual void set_isEmpty(bool value) = 0;
    virtual int cornerMask() const = 0;
    virtual void set_cornerMask(int mask) = 0;
    virtual int cornerResolution() const = 0;
    virtual void set_cornerResolution(int r) = 0;
    virtual float cornerRadius() const = 0;
    virtual void set_cornerRadius(float r) = 0;
    virtual float thickness() const = 0;
    virtual void set_thickness(float t) = 0;
    virtual bool isInner() const = 0;
    virtual void set_isInner(bool inner) = 0;
    virtual int fade() const = 0;
    // Takes whole numbers: a float argument loses its fraction, so 0.75f arrives as 0.
    virtual void set_fade(int fade) = 0;
    virtual void Update() = 0;
};
