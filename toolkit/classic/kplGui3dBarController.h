#pragma once
// kplGui3dBarController: the classic title bar. Its item's mesh is black at alpha 0.9;
// the caption (classic font colour, middle-centre over the whole bar, 0.01 in front) and
// three classic buttons (0.02 in front) are its parts. The bar has no callbacks of its
// own: the owner styles the buttons (pictures, atlas cells, captions, selected state),
// shows or hides them and listens to them.
//
// Layout (Update, size and screen changes): with the bar W wide and h high every button
// is an h x h square at x 0, W/2 - h/2 and W - h, y 0, whatever the width (a bar
// narrower than 3h overlaps them). The side buttons' meshes are drawn at half their
// square and the middle one's at one and a half times it, centred, so the middle
// picture reaches h/4 past the bar's edges while every button takes taps in its square.
// A layer change moves the three buttons and the caption; transparency changes leave
// them alone.
//
// Built by onAwake with its shell (kplGui3dBar); main thread only.
#include "engine/Handle.h"
#include "toolkit/classic/kplIGui3dBarController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dBarController final : public kplIGui3dBarController {
public:
    kplGui3dBarController();
    ~kplGui3dBarController() override;
    kplGui3dBarController(const kplGui3dBarController&) = delete;
    kplGui3dBarController& operator=(const kplGui3dBarController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the caption and the item; the buttons go with the bar's object.
    void onDestroy();

    kplIGui3dButtonController* left() const override { return m_leftButton.get(); }
    kplIGui3dButtonController* center() const override { return m_centerButton.get(); }
    kplIGui3dButtonController* right() const override { return m_rightButton.get(); }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

private:
    void update_presentation();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonController> m_leftButton;
    kplControllerRef<kplIGui3dButtonController> m_centerButton;
    kplControllerRef<kplIGui3dButtonController> m_rightButton;
};
