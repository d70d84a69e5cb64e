#pragma once
// kplGui3dNotificationViewerProController: the overlay of received notifications, on a
// panel button whose look is frozen: black at alpha 0.8 with effects off; with effects
// on white, showing the blurred scene behind it when the GUI system supplies one. It
// holds a bordered list ("_name", no outline, scroll bar on) of notification cards made
// through kplGui3dAppCreators::CreateNotificationItem, centred, W / 1.5 wide and 1.5 rows
// high with a gap of an eighth of a row above each, the newest at the bottom, and a red
// trash button ("_closeButton") in the lower-left corner.
//
// A swiped card raises onReadNotification(viewer, false) before the viewer destroys it
// and closes the stack up; the trash button raises onReadNotification(viewer, true) once
// and destroys every card. The viewer hides when its last card goes and shows again on
// the next notification. Titles and messages count in code points.
//
// Built by onAwake (from its shell, kplGui3dNotificationViewerPro); laid out on Update,
// on size and on screen changes and after each added or deleted card; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dNotificationViewerProController.h"

#include <cstddef>

namespace engine {
class Component;
}

class kplIGui3dListProController;
class kplIGui3dNotificationItemProController;

class kplGui3dNotificationViewerProController final : public kplIGui3dNotificationViewerProController {
public:
    // The longest title or message, in code points, and the most cards shown.
    static constexpr std::size_t kMaxTextLength = 10000;
    static constexpr int kMaxCards = 201;

    kplGui3dNotificationViewerProController();
    ~kplGui3dNotificationViewerProController() override;
    kplGui3dNotificationViewerProController(const kplGui3dNotificationViewerProController&) = delete;
    kplGui3dNotificationViewerProController& operator=(const kplGui3dNotificationViewerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    void Show() override;
    void Hide() override;
    void AddNotificationItem(const std::optional<std::string>& title, const std::optional<std::string>& message,
                             const IconModel* icon) override;
    kplGui3dNotificationViewerProEvent& onReadNotification() override { return m_onReadNotification; }

    // The parts, for the library's own code and tests.
    kplIGui3dListProController* list() const { return m_list.get(); }
    kplIGui3dButtonProController* closeButton() const { return m_closeButton.get(); }

private:
    void update_presentation();
    void onCardDeleted(kplIGui3dNotificationItemProController* card);
    void onDismissAll();

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplControllerRef<kplIGui3dButtonProController> m_closeButton;
    float m_zHeight = 0;
    kplGui3dNotificationViewerProEvent m_onReadNotification;
};
