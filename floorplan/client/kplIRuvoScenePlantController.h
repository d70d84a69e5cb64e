#pragma once
// kplIRuvoScenePlantController: the floor-plan ("plant") scene of one logged-in user as
// the entry scene drives it: the build from a project database, the live frames, the
// refresh of every value, the start, end, failure and logout reports, the navigator
// position, the pause of the connection and the record mode. The entry scene calls
// Term before it destroys the scene's object; Term may be called twice.
#include "platform/Delegate.h"

#include <string>

namespace kpl::Ruvo {
class IFrame;
}
class kplIRuvoClientController;
class kplIRuvoScenePlantController;

using kplRuvoScenePlantCallback = kpl::Delegate<void(kplIRuvoScenePlantController& sender)>;
// Raised when tab x of main-dock entry y (both from 0) is shown; bUser is false while
// the scene moves the selection itself.
using kplRuvoScenePlantNavigatorCallback =
    kpl::Delegate<void(kplIRuvoScenePlantController& sender, bool bUser, int x, int y)>;
// Raised with the message of the failure that ended a build.
using kplRuvoScenePlantFailedCallback =
    kpl::Delegate<void(kplIRuvoScenePlantController& sender, const std::string& message)>;

class kplIRuvoScenePlantController {
public:
    virtual ~kplIRuvoScenePlantController() = default;

    virtual kplRuvoScenePlantCallback& onStartBuildCallback() = 0;
    virtual kplRuvoScenePlantCallback& onEndBuildCallback() = 0;
    virtual kplRuvoScenePlantCallback& onLogoutCallback() = 0;
    virtual kplRuvoScenePlantNavigatorCallback& onNavigatorChangeCallback() = 0;
    virtual kplRuvoScenePlantFailedCallback& onBuildFailedCallback() = 0;

    // Builds the scene of `user` from the project database `dbFile`, over `client`.
    virtual void StartBuild(kplIRuvoClientController* client, const std::string& dbFile, const std::string& user) = 0;
    virtual void StopBuild() = 0;
    virtual void DispatchData(const kpl::Ruvo::IFrame& frame) = 0;
    virtual void RefreshValues() = 0;
    // Pauses (true) or resumes the connection's session driver.
    virtual void Pause(bool bPause) = 0;
    // "normal" or "record"; any other text is only stored.
    virtual void SetStateMode(const std::string& strMode) = 0;
    virtual void Term() = 0;
};
