#pragma once
// The log monitor (see kplGui3dTavMonitorProController): text lines in a growing list
// of rows under the buttons PAUSE, CLEAR and AUTOSCROLL.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/containers/ELogType.h"

#include <string>

class kplIGui3dTavMonitorProController;

using kplGui3dTavMonitorProEvent = kpl::Delegate<void(kplIGui3dTavMonitorProController* sender)>;

class kplIGui3dTavMonitorProController : public virtual kplIGui3dBaseController {
public:
    // Appends one row showing `text`.
    virtual void addLogToList(const std::string& text, ELogType logType) = 0;
    // Raised when the pause toggle is switched on, and off.
    virtual kplGui3dTavMonitorProEvent& onPause() = 0;
    virtual void set_onPause(const kplGui3dTavMonitorProEvent& handler) = 0;
    virtual kplGui3dTavMonitorProEvent& onResume() = 0;
    virtual void set_onResume(const kplGui3dTavMonitorProEvent& handler) = 0;
};
