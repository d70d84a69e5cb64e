#pragma once
// kplIGui3dTavRowScenarioProController: the scenario row as its owners drive it. A tap on
// its command button (outside timer mode, with a value handler) flips the value and raises
// onValueChangeCallback; while the value is true the button's icon fades out and in
// without pause. In timer mode a tap raises onClickComponentCallback instead. Other
// widgets use the row as a captioned icon button (scenarioText, scenarioMesh).
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>

class kplGui3dTavRowProController;
class kplIGui3dMesh;
class kplIGui3dMeshText;
class kplIGui3dTavRowScenarioProController;

using kplGui3dTavRowScenarioProEvent = kpl::Delegate<void(kplIGui3dTavRowScenarioProController* sender)>;

class kplIGui3dTavRowScenarioProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool GetValue() const = 0;
    // Hidden and disabled: a setter acts only on a change and lays the row out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // Whether the command button's item is active.
    virtual bool isScenarioGfxActive() const = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Raised by a tap outside timer mode, after the value flipped.
    virtual kplGui3dTavRowScenarioProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Raised by a tap in timer mode.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // Stores the record (none: none stored) and shows its normal look.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    virtual void DisableAllInteraction(bool value) = 0;
    // Stores the value and starts (true) or stops (false) the fade; raises nothing.
    virtual void SetValue(bool newValue) = 0;
    virtual const std::optional<IconModel>& GetIcon() const = 0;
    // The command button's own caption and mesh.
    virtual kplIGui3dMeshText* scenarioText() const = 0;
    virtual kplIGui3dMesh* scenarioMesh() const = 0;
};
