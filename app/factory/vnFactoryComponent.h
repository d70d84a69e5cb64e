#pragma once
// vnFactoryComponent: the widget factory as a scene component (the entry scene
// "vnFactory" of tav). When its object is made it boots a small environment in one
// guard: the settings database "setting.ruvo" in the user data folder, the panels' and
// the factory's creators, the GUI system (Tav edition, 60 frames a second, desktop input
// not forced, effects 1), the screen model (auto-rotation, not forced, not full screen)
// and a row scale of 0.7. An error ends the boot there with one log line. When its
// object is destroyed it ends the GUI system.
#include "engine/Component.h"

class vnFactoryComponent : public engine::Component {
public:
    static constexpr int kFrameRate = 60;
    static constexpr int kEffects = 1;
    static constexpr float kScaleFactor = 0.7f;

    // True once the boot ran to its end.
    bool booted() const { return m_booted; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_booted = false;
};
