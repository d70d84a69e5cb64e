#pragma once
// kplGui3dNotificationItemProController: the notification card, on a panel button whose
// look is frozen (the skin's tavNotificationBackgroundColor, all corners rounded). Its
// parts: the icon ("_image") on the left fifth when one was given, the bold title line
// ("_bar", half a row high) and the message ("_message") right of it, and a line border
// ("_border") around the card. Texts are shown as plain text.
//
// The card follows the finger along x only and fades with the distance dragged (one
// unit or more: invisible). Let go, it raises onEndMoveItem and slides: back to
// initPosition, fading in, when it lies at most half its width from it (0.15 s), else
// out of its owner's list on that side (0.05 s), then it raises onDeleteItem. A new
// release stops a running slide back before it starts the next slide; a release while
// the card slides out is ignored, so a swipe raises each event once.
//
// Built by onAwake (from its shell, kplGui3dNotificationItemPro); laid out on Update, on
// size and on screen changes and after title, message and setIcon; main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dNotificationItemProController.h"

namespace engine {
class Component;
}

class kplIGui3dImageProController;
class kplIGui3dLineBorderProController;
class kplIGui3dTextProController;

class kplGui3dNotificationItemProController final : public kplIGui3dNotificationItemProController {
public:
    kplGui3dNotificationItemProController();
    ~kplGui3dNotificationItemProController() override;
    kplGui3dNotificationItemProController(const kplGui3dNotificationItemProController&) = delete;
    kplGui3dNotificationItemProController& operator=(const kplGui3dNotificationItemProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    std::string title() const override;
    void set_title(const std::string& title) override;
    std::string message() const override;
    void set_message(const std::string& message) override;
    engine::Vector3 initPosition() const override { return m_initPosition; }
    void set_initPosition(const engine::Vector3& position) override { m_initPosition = position; }
    kplGui3dNotificationItemProEvent& onDeleteItem() override { return m_onDeleteItem; }
    kplGui3dNotificationItemProEvent& onStartMoveItem() override { return m_onStartMoveItem; }
    kplGui3dNotificationItemProEvent& onEndMoveItem() override { return m_onEndMoveItem; }
    void setIcon(const IconModel* icon) override;

    // The parts, for the library's own code and tests.
    kplIGui3dTextProController* bar() const { return m_bar.get(); }
    kplIGui3dTextProController* messageField() const { return m_message.get(); }
    kplIGui3dLineBorderProController* border() const { return m_border.get(); }
    kplIGui3dImageProController* image() const { return m_image.get(); }

private:
    enum class ESlide { InitPose, ExitLeft, ExitRight };

    void update_presentation();
    void onDrag();
    void onRelease();
    engine::Routine co_Slide(ESlide slide, float duration, engine::Vector3 target);

    kplGui3dButtonProController m_base;
    engine::Handle<engine::Component> m_behaviour;
    kplControllerRef<kplIGui3dTextProController> m_bar;
    kplControllerRef<kplIGui3dTextProController> m_message;
    kplControllerRef<kplIGui3dLineBorderProController> m_border;
    kplControllerRef<kplIGui3dImageProController> m_image;
    bool m_haveIcon = false;
    bool m_exiting = false;
    float m_zHeight = 0;
    engine::Vector3 m_initPosition{0, 0, 0};
    kplGui3dNotificationItemProEvent m_onDeleteItem;
    kplGui3dNotificationItemProEvent m_onStartMoveItem;
    kplGui3dNotificationItemProEvent m_onEndMoveItem;
};
