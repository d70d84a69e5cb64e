#pragma once
// kplGui3dTavZoomableButtonProController: the zoomable image container. It composes the
// panels' image widget (kplGui3dImageProController): the widget's item is the
// container's item ("_zoomableButtonPro", transparent, gesturable), its picture the
// background image, letter-boxed. An image manipulator (kplImageManipulatorCallbacks)
// reads the pointer of every selection record of the item and of its children's items
// and proposes moves and zooms, which the container applies to its own object; its
// children are children of that object and move and scale with it.
//
// The layout pass runs on Update, on a size or screen change of the item and at the end
// of each addChildren. Map form: child i stands at local (x_i W, -y_i H, z_i) with size
// (w_i W, h_i H), (W, H) being the item's size; the zoom is left alone; value boxes
// (kplGui3dTavSharedValueText) of one size draw their values at one size, the smallest
// any of them needs on its own. Plain form: each
// child is the item's size at local (0, 0, -0.01) and the scale goes back to 1 (the
// position stays). A zoom never takes the scale below kMinimumScale: an upward mouse
// travel of a world unit or more would otherwise turn the plan inside out.
//
// Built by onAwake (from its shell, kplGui3dTavZoomableButtonPro); main thread only.
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplImageManipulatorCallbacks.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dImageProController;

class kplGui3dTavZoomableButtonProController final : public kplIGui3dTavZoomableButtonProController {
public:
    static constexpr float kMinimumScale = 0.1f;

    kplGui3dTavZoomableButtonProController();
    ~kplGui3dTavZoomableButtonProController() override;
    kplGui3dTavZoomableButtonProController(const kplGui3dTavZoomableButtonProController&) = delete;
    kplGui3dTavZoomableButtonProController& operator=(const kplGui3dTavZoomableButtonProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the image widget's label and item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void addChildren(kplIGui3dBaseController* child) override;
    void addChildren(kplIGui3dBaseController* child, engine::Vector3 position, engine::Vector2 size) override;
    void removeAllComponents() override;
    bool IsMapComponents() const override { return m_isMapComponents; }
    void set_IsMapComponents(bool v) override { m_isMapComponents = v; }
    std::shared_ptr<engine::Texture2D> backgroundImage() const override { return m_backgroundImage; }
    void set_backgroundImage(std::shared_ptr<engine::Texture2D> texture) override;
    bool isZoomableAreaGesturable() const override { return m_isZoomableAreaGesturable; }
    void set_isZoomableAreaGesturable(bool v) override { m_isZoomableAreaGesturable = v; }
    std::vector<kplIGui3dBaseController*> allItems() const override;

    // The composed image widget and the manipulator, for the library's own code and tests.
    kplGui3dImageProController& image() const { return *m_base; }
    kplImageManipulatorCallbacks& manipulator() { return m_oManipulator; }

private:
    struct Child {
        kplIGui3dBaseController* controller = nullptr;
        engine::Handle<engine::SceneObject> object;
    };
    void update_presentation();
    void share_value_text_size();
    bool adopt(kplIGui3dBaseController* child);
    void onStartMove(kplImageManipulatorCallbacks*, engine::Vector3 scale, engine::Quaternion rot,
                     engine::Vector3 position);
    void onMove(kplImageManipulatorCallbacks*, engine::Vector3 position);
    void onTrasform(kplImageManipulatorCallbacks*, engine::Vector3 scale, engine::Quaternion rotation,
                    engine::Vector3 position);
    void onParentNotify(const kplSelectionManager::SelectionDataPtr& oData);
    void onLayerChanged(engine::SceneObject* obj, int previousLayer);
    void onTransparencyChanged(float transparency);

    std::unique_ptr<kplGui3dImageProController> m_base;
    std::vector<Child> m_allItems;
    std::vector<engine::Vector3> m_allItemsSize;
    std::vector<engine::Vector3> m_allItemsPosition;
    kplImageManipulatorCallbacks m_oManipulator;
    bool m_isMapComponents = false;
    std::shared_ptr<engine::Texture2D> m_backgroundImage;
    bool m_isZoomableAreaGesturable = true;
    float m_zHeight = 0;
    // The pose at the start of the zoom under way (for the lower bound of the scale).
    engine::Vector3 m_beginScale{1, 1, 1};
    engine::Vector3 m_beginPosition;
    bool m_destroyed = false;
};
