#pragma once
// kplGui3dLoaderProController: the busy indicator of the panels. Its item draws nothing;
// the picture ("_loader", a panel button without interaction showing the skin's loader
// texture in its alert colour) is a square of the item's smaller side in its middle,
// and the message ("_textItem") is centred over the whole item.
//
// While the loader's object is active the routine "co_clip" turns the picture clockwise
// by speed x frame time every frame (so a long frame gives a long but finite turn) and
// pulses its alpha between 1 (half a turn) and 0.25 (one and a half turns), repeating
// every two turns; every start (showing the item, enabling or starting the shell) begins
// again from angle 0 and alpha 1. "co_timeout" raises onTimeoutCallback once, the given
// scaled seconds after SetTimeout, unless the loader was hidden before; hiding drops a
// pending time-out, and showing again does not bring it back. Both routines run on the
// shell (kplGui3dLoaderPro).
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dLoaderProController final : public kplIGui3dLoaderProController {
public:
    kplGui3dLoaderProController();
    ~kplGui3dLoaderProController() override;
    kplGui3dLoaderProController(const kplGui3dLoaderProController&) = delete;
    kplGui3dLoaderProController& operator=(const kplGui3dLoaderProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Stops the turning, terminates the message and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    engine::Color color() const override;
    void set_color(const engine::Color& color) override;
    std::string message() const override;
    void set_message(const std::string& message) override;
    float speed() const override { return m_speed; }
    void set_speed(float degreesPerSecond) override { m_speed = degreesPerSecond; }
    void SetTimeout(float seconds) override;
    kplGui3dLoaderProControllerEvent& onTimeoutCallback() override { return m_onTimeoutCallback; }

    // Steps of the shell and the item: (re)start the turning on an active object, stop
    // it (the picture keeps its angle and alpha), drop a pending time-out.
    void co_Start();
    void co_Stop();
    void co_StopTimeout();

    // The picture.
    kplIGui3dButtonProController* loader() const { return m_loader.get(); }

private:
    void update_presentation();
    engine::Routine co_clip();
    engine::Routine co_timeout(float seconds);
    void co_ResetLoader();
    void co_UpdateLoader();
    kplIGui3dItem* picture() const;

    float m_zHeight = 0;
    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_loader;
    float m_speed = 360;
    kplGui3dLoaderProControllerEvent m_onTimeoutCallback;
    engine::Vector3 m_axis{0, 0, 1};
    float m_angleStep = 1;
};
