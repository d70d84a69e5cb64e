#pragma once
// kplGui3dTunerController: the classic tuner. A "-" button ("_sub") at the left end,
// a "+" button ("_add") at the right end, both h x h, and between them the classic
// slider ("_tuner", (w - 2h) x h); all three share the widget's top edge and height.
// The caption text mesh fills the widget and is given no text. The "-" is the font's
// hyphen drawn as long as its "+" and on the height of the plus's bar, so that the two
// marks match.
//
// A click on a button steps the value once through the slider's setter (so it stays in
// the range and on the step grid); a press highlights the button until its release.
// The repeat while a button is held is the shell's (kplGui3dTuner).
//
// The value text is the value in fixed-point with as many decimals as the step's
// shortest round-trip text has (invariant culture), a blank and the suffix; a format
// callback that the owner set on the slider before the first layout stays.
//
// Built by onAwake (from its shell); main thread only.
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTunerController final : public kplIGui3dTunerController {
public:
    kplGui3dTunerController();
    ~kplGui3dTunerController() override;
    kplGui3dTunerController(const kplGui3dTunerController&) = delete;
    kplGui3dTunerController& operator=(const kplGui3dTunerController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dSliderController* tuner() const override { return m_tuner.get(); }
    kplIGui3dButtonController* add() const override { return m_add.get(); }
    kplIGui3dButtonController* sub() const override { return m_sub.get(); }
    float min() const override;
    void set_min(float value) override;
    float max() const override;
    void set_max(float value) override;
    float step() const override;
    void set_step(float value) override;
    float value() const override;
    void set_value(float value) override;
    std::string suffix() const override { return m_suffix; }
    void set_suffix(const std::string& value) override { m_suffix = value; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    void update_presentation();
    std::string on_format_info(float value) const;
    const std::string& formatStep() const { return m_strFormatStep; }

private:
    void press(kplIGui3dButtonController* button, bool down);
    void step_by(float sign);
    void fit_minus();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dSliderController> m_tuner;
    kplControllerRef<kplIGui3dButtonController> m_add;
    kplControllerRef<kplIGui3dButtonController> m_sub;
    std::string m_strFormatStep = "F0";
    std::string m_suffix;
};
