#pragma once
// kplGui3dResizeProController: the resize handle, a panel button (composed, its look
// frozen in the skin's warning colour, its label empty) whose item is draggable. Its
// top-left corner sits on the bottom-right corner of the attached control, in that
// control's plane; each drag step (after the item's own handler has moved it under the
// pointer) gives the attached control the size from its top-left corner to the handle,
// divided by the control's world scale, each component at least 0 (a handle dragged
// above or left of the control's corner gives a zero size there, never a negative
// one), and runs the control's Update. The handle follows a moved control only on its
// own Update.
//
// Built by onAwake (from its shell, kplGui3dResizePro); main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dResizeProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dResizeProController final : public kplIGui3dResizeProController {
public:
    kplGui3dResizeProController();
    ~kplGui3dResizeProController() override;
    kplGui3dResizeProController(const kplGui3dResizeProController&) = delete;
    kplGui3dResizeProController& operator=(const kplGui3dResizeProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Drops the drag handler; the base button's onDestroy.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override { align_resize_to_item(); }

    void AttachTo(kplIGui3dBaseController* oItem) override;

    // The button the handle is built on, for the library's own code and tests.
    kplGui3dButtonProController& base() { return m_base; }

private:
    void align_resize_to_item();
    void change_size_from_resize();
    // The attached control's item; none without a control or once its object is gone.
    kplIGui3dItem* attached_item() const;

    kplGui3dButtonProController m_base;
    kplIGui3dBaseController* m_itemToResize = nullptr;
    engine::Handle<engine::SceneObject> m_itemToResizeObject;
    float m_zHeight = 0;
    kpl::ScopedConnection m_dragConnection;
};
