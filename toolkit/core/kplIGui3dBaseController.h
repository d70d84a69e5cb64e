#pragma once
// What every widget controller offers: its item, its main text mesh (none for
// widgets without text), the local z its front-most part reaches in front of the
// item (zero or negative), and Update (lay out and redraw at once).
class kplIGui3dItem;
class kplIGui3dMeshText;

class kplIGui3dBaseController {
public:
    virtual ~kplIGui3dBaseController() = default;
    virtual kplIGui3dItem* item() const = 0;
    virtual kplIGui3dMeshText* text() const = 0;
    virtual float zHeight() const = 0;
    virtual void Update() = 0;
};
