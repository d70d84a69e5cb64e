#pragma once
// kplGui3dTavRemoteNavigatorProController: the remote-control joystick
// (kplIGui3dTavRemoteNavigatorProController).
//
// Layout (Update, size and screen changes), W x H the item, m the smaller side: the knob
// covers the whole item at rest; the dead zone and the knob's travel are maxX = maxY =
// m / 9 either way; the axis picture is a centred square of 8/9 m; the buttons are squares
// of m / 5, function0 to function3 in the corners and the presets centred in the left
// half, the middle and the right half of the top and bottom edges.
//
// A drag of the knob first locks it on the axis of the pointer's movement, until the knob
// is 0.04 from the centre; a pair of disabled directions locks its axis for good. Out of
// the dead zone the first step raises the command of that side and repeats it at its
// repeat time (co_SendCommand) until the knob comes back inside or is released; on
// release the knob returns to the centre in vn_init_pos_time seconds (co_InitPose). The
// routines run on the navigator's component (kplGui3dTavRemoteNavigatorPro).
//
// Built by onAwake; main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplSelectionManager.h"
#include "widgets/remote/kplIGui3dTavRemoteNavigatorProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
}
class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dButtonProController;
class kplIGui3dTavImageProController;

class kplGui3dTavRemoteNavigatorProController final : public kplIGui3dTavRemoteNavigatorProController {
public:
    static constexpr const char* kSendCommandRoutine = "co_SendCommand";
    static constexpr const char* kInitPoseRoutine = "co_InitPose";

    kplGui3dTavRemoteNavigatorProController();
    ~kplGui3dTavRemoteNavigatorProController() override;
    kplGui3dTavRemoteNavigatorProController(const kplGui3dTavRemoteNavigatorProController&) = delete;
    kplGui3dTavRemoteNavigatorProController& operator=(const kplGui3dTavRemoteNavigatorProController&) = delete;

    // `returnTime`: the seconds of the knob's return to the centre.
    void onAwake(engine::Component* behaviour, float returnTime);
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    // ---- kplIGui3dTavRemoteNavigatorProController
    kplGui3dTavRemoteNavigatorEvent& onEndDrag() override { return m_onEndDrag; }
    kplGui3dTavRemoteNavigatorCommandEvent& onCommandCallback() override { return m_onCommandCallback; }
    kplGui3dTavRemoteNavigatorCommandEvent& onCommandDownCallback() override { return m_onCommandDownCallback; }
    kplGui3dTavRemoteNavigatorCommandEvent& onCommandUpCallback() override { return m_onCommandUpCallback; }
    kplIGui3dImageProController* joystick() const override { return m_joystick.get(); }
    void setCommandTime(float value, ENavigatorCommand eCommand) override;
    float getCommandTime(ENavigatorCommand eCommand) const override;
    ENavigatorCommand lastCommand() const override { return m_lastCommand; }
    void set_lastCommand(ENavigatorCommand command) override { m_lastCommand = command; }
    void setFunctionButton(std::shared_ptr<engine::Texture2D> icon, engine::Color32 color, engine::Vector2 iconOffset,
                           engine::Vector2 iconSize, std::shared_ptr<engine::Texture2D> iconSelected,
                           engine::Color32 colorSelected, engine::Vector2 iconSelectedOffset,
                           engine::Vector2 iconSelectedSize, ENavigatorCommand command, bool isSwitch,
                           bool switchState) override;
    void setAxis(EGesture gesture, bool value) override;
    void setValue(bool value, ENavigatorCommand eCommand) override;

    // ---- for the panel and tests
    float maxX() const { return m_maxX; }
    float maxY() const { return m_maxY; }
    kplIGui3dButtonProController* axis() const { return m_axis.get(); }
    // The button of command 4 + index (none outside 0 to 9).
    kplIGui3dTavImageProController* functionButton(int index) const;
    // The direction of a movement (angle rule of the joystick); unknow for a movement
    // whose angle is not a number.
    static EGesture Angle(engine::Vector3 v);

private:
    void update_presentation();
    engine::Vector3 rest_position() const;
    void raise(kplGui3dTavRemoteNavigatorCommandEvent& event, ENavigatorCommand command);
    void onDown();
    void onDownJoystick();
    void onUpJoystick();
    void onUp();
    void onClicked();
    void onMove();
    void co_Manager(ENavigatorCommand command);
    engine::Routine co_SendCommand(ENavigatorCommand command);
    engine::Routine co_InitPose();
    void redraw_axis();
    engine::Component* behaviour() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    kplControllerRef<kplIGui3dImageProController> m_joystick;
    kplControllerRef<kplIGui3dButtonProController> m_axis;
    std::array<kplControllerRef<kplIGui3dTavImageProController>, 10> m_functionButton;
    // Whether a button has its press highlight handlers yet.
    std::array<bool, 10> m_highlighted{};
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
    float m_returnTime = 0.15f;
    bool m_first = true;
    float m_maxX = 0;
    float m_maxY = 0;
    bool m_sendCommand = true;
    bool m_leftAxis = true;
    bool m_rightAxis = true;
    bool m_upAxis = true;
    bool m_downAxis = true;
    kplGui3dTavRemoteNavigatorEvent m_onEndDrag;
    kplGui3dTavRemoteNavigatorCommandEvent m_onCommandCallback;
    kplGui3dTavRemoteNavigatorCommandEvent m_onCommandDownCallback;
    kplGui3dTavRemoteNavigatorCommandEvent m_onCommandUpCallback;
    ENavigatorCommand m_lastCommand = ENavigatorCommand::unknow;
    float m_upTime = -1;
    float m_downTime = -1;
    float m_leftTime = -1;
    float m_rigthTime = -1;
    float m_function0Time = -1;
    float m_function1Time = -1;
    float m_function2Time = -1;
    float m_function3Time = -1;
    float m_clickTime = -1;
};
