#pragma once
// kplGui3dTavItemProController: the plain item (kplIGui3dTavItemProController). The tile
// takes no touches; the main button ("_mainButton", at z -0.002) covers it, the text
// ("_textItem", z -0.001) is centred on it and the notification button
// ("_timerNotificationButton", a quarter of the tile's size in the selection colour,
// not interactive) sits in its top-right corner in front of the main button. Both
// buttons keep their look in every state.
//
// Built by onAwake from its component (kplGui3dTavItemPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/page/kplIGui3dTavItemProController.h"

#include <memory>

namespace engine {
class Component;
}
class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTavItemProController final : public kplIGui3dTavItemProController {
public:
    kplGui3dTavItemProController();
    ~kplGui3dTavItemProController() override;
    kplGui3dTavItemProController(const kplGui3dTavItemProController&) = delete;
    kplGui3dTavItemProController& operator=(const kplGui3dTavItemProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dButtonProController* mainButton() const override { return m_mainButton.get(); }
    kplIGui3dButtonProController* timerNotificationButton() const override { return m_timerNotificationButton.get(); }
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

private:
    void update_presentation();
    void on_layer(int layer);
    void on_transparency(float t);

    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_mainButton;
    float m_zHeight = 0;
    float m_relativeNotificationSize = 0.25f;
    kplControllerRef<kplIGui3dButtonProController> m_timerNotificationButton;
};
