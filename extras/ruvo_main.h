#pragma once
// ruvo_main and sorel_main: the root scripts of the two floor-plan client builds, the
// general one in the Tav edition and the Sorel edition's. When the root object is made
// the script prepares the settings database, starts the GUI system in its edition,
// builds the classic shared resources and adds the floor-plan client's entry scene
// ("kplRuvoScene", at the scene root) with its automatic connection on. When it starts in
// the Sorel edition it connects the fixed account instead (a deployment setting read as
// tav_main reads its own, see TavMainAccount) and hides the connection list.
//
// process-wide: the account read at start, because the process runs one entry scene.
#include "engine/Component.h"
#include "extras/TavMainAccount.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/login/kplLoginVersion.h"

class kplIRuvoSceneController;

class ruvo_main : public engine::Component {
public:
    // The floor-plan client's version, which the information panels show.
    static constexpr const char* VERSION = kplLoginVersion::VERSION;

    ruvo_main() : ruvo_main(kplEGui3dSkinPro::Tav) {}

    // The entry scene made at creation (none before, or when that failed).
    kplIRuvoSceneController* scene() const { return m_scene; }

protected:
    explicit ruvo_main(kplEGui3dSkinPro edition) : m_edition(edition) {}
    void OnCreate() override;
    void OnStart() override;

private:
    kplEGui3dSkinPro m_edition;
    kplIRuvoSceneController* m_scene = nullptr;
};

class sorel_main : public ruvo_main {
public:
    // The default account file in the user data folder.
    static constexpr const char* kAccountFileName = "sorel_main.account";

    sorel_main() : ruvo_main(kplEGui3dSkinPro::Sorel) {}

    // The fixed account the build logs in with (set by the executable at start-up).
    static void set_account(TavMainAccount account);
    static const TavMainAccount& account();
};
