#pragma once
// Pieces of the colour-light row tests: rows made the factory's way on the widgets' GUI
// system, the panels' preset button in vnFactory's CreateButtonPreset slot, and a numeric
// pad stand-in in its CreateTavNumericPad slot that records the pads made and the text
// each was given, and lets a test press its set key with an entry or its close key.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <memory>
#include <optional>
#include <string>

namespace widgets_test {

// What the stand-in pads saw.
struct FakePadRecord {
    int made = 0;
    std::optional<double> text;
    // The entry the next GetValue gives (none: not a number).
    std::optional<double> entry;
    // Whether both handlers were empty when the last pad went.
    bool handlersCleared = false;
};

// The stand-in pad: a plain item; its keys are pressed by the test.
class FakeNumericPadController final : public kplIGui3dTavNumericPadProController {
public:
    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dTavNumericPadProEvent& onCloseNumericPad() override { return m_onClose; }
    kplGui3dTavNumericPadProEvent& onSaveNumericPad() override { return m_onSave; }
    double GetValue(bool& correctValue) const override;
    void SetText(double value) override;
    bool withBlur() const override { return false; }
    void set_withBlur(bool) override {}

    std::shared_ptr<FakePadRecord> record;

private:
    std::unique_ptr<kplGui3dItem> m_item;
    kplGui3dTavNumericPadProEvent m_onClose;
    kplGui3dTavNumericPadProEvent m_onSave;
};

// The panels' preset button in vnFactory's CreateButtonPreset slot (a new object under
// the GUI host); empty the slot with InstallCreateButtonPreset({}).
void InstallPresetButtons();

using FakeNumericPadPro = kplGui3dPanelShell<FakeNumericPadController, kplIGui3dTavNumericPadProController>;

class ColorRowFixture : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pad alive now, none when there is none.
    kplIGui3dTavNumericPadProController* Pad() const;
    // Presses the pad's set key with `entry` (none: not a number), or its close key.
    void SavePad(std::optional<double> entry);
    void ClosePad();

    // A press of 0.875 s on the slider's handle (a long press).
    void LongPress(kplIGui3dSliderProController& slider);
    // A scripted drag of the handle from where it is to `value` (of 0..100); the release
    // comes at once or with Release.
    void DragTo(kplIGui3dSliderProController& slider, float value, bool release = true);
    void Release();

    std::shared_ptr<FakePadRecord> record = std::make_shared<FakePadRecord>();

private:
    std::string m_releaseAt;
    engine::Handle<engine::Component> m_pad;
};

} // namespace widgets_test
