#pragma once
// kplGui3dClimaController: the classic climate panel. A rounded panel in the classic
// widget background colour titled "Clima" (upper centre), with the label
// "_textTemperature" ("Temperature", a classic text field that takes no taps, only its
// text showing), the read-out "_temperature" ("0.0 °C", a classic button that takes no
// taps, only its text showing, middle-centre) and a hidden modal backdrop
// "_background" (10 x 10, the classic modal-region colour) for owners to show.
//
// Layout (Update, size and screen changes), with the panel W x H and c its corner
// radius: the title offset by (c, -c); the label (0.5 W - c) x 0.1 H at (c, -t), t the
// height of the title. The read-out keeps its creation size and place at the panel's
// origin; owners place it.
//
// The humidity, set-point, speed, week-program, season, fan-speed, mode and work-status
// controls are not built: their accessors give none.
//
// Built by onAwake (from its shell, kplGui3dClima); main thread only.
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dClimaController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dClimaController final : public kplIGui3dClimaController {
public:
    kplGui3dClimaController();
    ~kplGui3dClimaController() override;
    kplGui3dClimaController(const kplGui3dClimaController&) = delete;
    kplGui3dClimaController& operator=(const kplGui3dClimaController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the title and the item; the parts go with the panel's object.
    void onDestroy();

    kplIGui3dButtonController* temperature() const override { return m_temperature.get(); }
    kplIGui3dButtonController* humidity() const override { return nullptr; }
    kplIGui3dTunerController* setPoint() const override { return nullptr; }
    kplIGui3dTunerController* speedPoint() const override { return nullptr; }
    kplIGui3dButtonController* setPointWeekButton() const override { return nullptr; }
    kplIGui3dTunerWeekController* setPointWeek() const override { return nullptr; }
    kplIGui3dButtonsBoxController* season() const override { return nullptr; }
    kplIGui3dButtonsBoxController* fanSpeed() const override { return nullptr; }
    kplIGui3dButtonsBoxController* mode() const override { return nullptr; }
    kplIGui3dButtonController* workStatus() const override { return nullptr; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    // The label and the backdrop (tests, screenshots).
    kplIGui3dTextController* textTemperature() const { return m_textTemperature.get(); }
    kplIGui3dBackgroundController* background() const { return m_background.get(); }

private:
    void update_presentation();

    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dBackgroundController> m_background;
    kplControllerRef<kplIGui3dTextController> m_textTemperature;
    kplControllerRef<kplIGui3dButtonController> m_temperature;
};
