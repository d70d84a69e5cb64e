#pragma once
// kplIRuvoScenePlantController: the floor-plan ("plant") scene of one logged-in user as
// the entry scene drives it: the build from a project database, the live frames, the
// refresh of every value, and the end-of-build and logout reports. The entry scene
// calls Term before it destroys the scene's object; Term may be called twice.
#include "platform/Delegate.h"

#include <string>

namespace kpl::Ruvo {
class IFrame;
}
class kplIRuvoClientController;
class kplIRuvoScenePlantController;

using kplRuvoScenePlantCallback = kpl::Delegate<void(kplIRuvoScenePlantController& sender)>;

class kplIRuvoScenePlantController {
public:
    virtual ~kplIRuvoScenePlantController() = default;

    virtual kplRuvoScenePlantCallback& onStartBuildCallback() = 0;
    virtual kplRuvoScenePlantCallback& onEndBuildCallback() = 0;
    virtual kplRuvoScenePlantCallback& onLogoutCallback() = 0;

    // Builds the scene of `user` from the project database `dbFile`, over `client`.
    virtual void StartBuild(kplIRuvoClientController* client, const std::string& dbFile, const std::string& user) = 0;
    virtual void StopBuild() = 0;
    virtual void DispatchData(const kpl::Ruvo::IFrame& frame) = 0;
    virtual void RefreshValues() = 0;
    virtual void Term() = 0;
};
