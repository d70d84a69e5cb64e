/*
 * Puts test makers into two vnFactory slots and turns gestures on a slider into scripted pointer
 * input. Each pad made shares one record with the fixture: the test leaves an entry there, the
 * pad's events are raised by hand, and whoever handles them reads the entry back through GetValue.
 * The fixture follows only the latest pad, through a handle. The slots are filled after the base
 * is set up and emptied before it is torn down.
 */
#include "tests/widgets/values/ColorRowTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dTavButtonPresetPro.h"

#include <cmath>

namespace widgets_test {

void FakeNumericPadController::onAwake(engine::Component* behaviour) {
    m_item = kplGui3dPanelParts::CreateItem(*behaviour->sceneObject(), this, {});
}

void FakeNumericPadController::onDestroy() {
    // This is the last moment to look at the handlers, since both events are members and end with
    // the controller. The record is shared and outlives it, so the test can read the answer
    // afterwards.
    if (record) record->handlersCleared = m_onClose.Empty() && m_onSave.Empty();
    if (m_item) m_item->Term();
}

// Without an entry the result is 0 with correctValue false. An entry of 0 gives the same number
// with true, so only the flag tells them apart.
double FakeNumericPadController::GetValue(bool& correctValue) const {
    correctValue = record && record->entry.has_value();
    return correctValue ? *record->entry : 0;
}

void FakeNumericPadController::SetText(double value) {
    if (record) record->text = value;
}

void InstallPresetButtons() {
    vnFactory::InstallCreateButtonPreset([] {
        auto* obj = engine::SceneObject::Create("preset");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto* shell = obj->AddComponent<kplGui3dTavButtonPresetPro>();
        return kplControllerRef<kplIGui3dTavButtonPresetProController>(shell->kplController(), shell);
    });
}

void ColorRowFixture::SetUp() {
    CommandRowFixture<WidgetsTest>::SetUp();
    InstallPresetButtons();
    vnFactory::InstallCreateTavNumericPad([this](const std::string& name) {
        auto* obj = engine::SceneObject::Create(name);
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto* shell = obj->AddComponent<FakeNumericPadPro>();
        // The record is handed over before the pad is returned, so the first SetText by the code
        // that asked for the pad is already recorded.
        shell->controller().record = record;
        ++record->made;
        m_pad = shell;
        return kplControllerRef<kplIGui3dTavNumericPadProController>(shell->kplController(), shell);
    });
}

// The pad maker captures this fixture, so it must not stay in its slot once the fixture is gone.
void ColorRowFixture::TearDown() {
    vnFactory::InstallCreateButtonPreset({});
    vnFactory::InstallCreateTavNumericPad({});
    CommandRowFixture<WidgetsTest>::TearDown();
}

kplIGui3dTavNumericPadProController* ColorRowFixture::Pad() const {
    auto* shell = dynamic_cast<FakeNumericPadPro*>(m_pad.get());
    // A pad counts as gone as soon as its destruction is requested, even if its object still
    // exists.
    if (!shell || !shell->sceneObject() || shell->sceneObject()->isDestroyRequested()) return nullptr;
    return shell->kplController();
}

void ColorRowFixture::SavePad(std::optional<double> entry) {
    // The entry must be in place before the event is raised, because a handler reads it through
    // GetValue during the call. With no pad alive only the frame runs.
    record->entry = entry;
    if (kplIGui3dTavNumericPadProController* pad = Pad()) pad->onSaveNumericPad()(pad);
    Frames(1);
}

void ColorRowFixture::ClosePad() {
    if (kplIGui3dTavNumericPadProController* pad = Pad()) pad->onCloseNumericPad()(pad);
    Frames(1);
}

void ColorRowFixture::LongPress(kplIGui3dSliderProController& slider) {
    const std::string at = Px(*slider.handler()->item());
    // Pressed at frame 1 and released at frame 8, the handle is held for seven frames; at 0.125 s
    // each that makes the 0.875 s.
    Script(At(1) + " mouse down 0 " + at + "\n" + At(8) + " mouse up 0 " + at + "\n");
    Frames(10);
}

void ColorRowFixture::DragTo(kplIGui3dSliderProController& slider, float value, bool release) {
    kplIGui3dItem& handle = *slider.handler()->item();
    const engine::Vector3 from = handle.bounds().center();
    // the handle's centre travels the slider's width less the handle's own
    const float travel = slider.item()->size().x - handle.size().x;
    // The value runs from 0 to 100 and the position from 0 to 1. With a slider 1.0 wide and a
    // handle of 0.2 the travel is 0.8, so going from position 0.25 to value 75 is (0.75 - 0.25) *
    // 0.8 = 0.4.
    const float distance = (value / 100 - slider.position()) * travel;
    const engine::Vector3 a = MainCamera().WorldToScreenPoint(from);
    // Both ends are projected to the screen to turn the distance into pixels, so the drag fits
    // whatever view the camera has.
    const engine::Vector3 b = MainCamera().WorldToScreenPoint(from + engine::Vector3{distance, 0, 0});
    const int x = static_cast<int>(std::lround(a.x)), y = static_cast<int>(std::lround(a.y));
    const int dx = static_cast<int>(std::lround(b.x - a.x));
    auto px = [y](int X) { return std::to_string(X) + " " + std::to_string(y); };
    // a press, a move 40 pixels to the left that starts the drag where the handle was
    // grabbed, then the move to the place
    std::string script = At(1) + " mouse down 0 " + px(x) + "\n" + At(2) + " mouse move " + px(x - 40) + "\n" + At(3) +
                         " mouse move " + px(x - 40 + dx) + "\n";
    // The end is counted from the point where the drag starts, 40 pixels left of the press, so the
    // handle itself moves by dx. It is kept so that Release lifts the button exactly there and
    // adds no further movement.
    m_releaseAt = px(x - 40 + dx);
    if (release) script += At(4) + " mouse up 0 " + m_releaseAt + "\n";
    Script(script);
    Frames(release ? 6 : 4);
}

void ColorRowFixture::Release() {
    Script(At(1) + " mouse up 0 " + m_releaseAt + "\n");
    Frames(3);
}

} // namespace widgets_test
