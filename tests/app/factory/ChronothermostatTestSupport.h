#pragma once
// Pieces of the week chronothermostat tests: the widget factory on the widgets' GUI
// system with "now" on the world's fake clock (so the week-day selector starts on a day
// the test chooses), a numeric pad stand-in in the factory's CreateTavNumericPad slot
// whose save and close keys the test presses, and the parts of a panel by name.
#include "tests/app/factory/ValueRowsTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Clock.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/climate/kplGui3dTavChronothermostatProController.h"
#include "widgets/climate/kplGui3dTavChronothermostatSliderProController.h"
#include "widgets/climate/kplGui3dTavDaysProController.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <memory>
#include <optional>
#include <string>

namespace chrono_test {

// The stand-in pad: a plain item; GetValue gives `entry` (none: not a number).
class FakePadController final : public kplIGui3dTavNumericPadProController {
public:
    void onAwake(engine::Component* behaviour) {
        m_item = kplGui3dPanelParts::CreateItem(*behaviour->sceneObject(), this, {});
    }
    void onDestroy() {
        if (m_item) m_item->Term();
    }
    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dTavNumericPadProEvent& onCloseNumericPad() override { return m_onClose; }
    kplGui3dTavNumericPadProEvent& onSaveNumericPad() override { return m_onSave; }
    double GetValue(bool& correctValue) const override {
        correctValue = entry.has_value();
        return entry.value_or(0);
    }
    void SetText(double value) override { shown = value; }
    bool withBlur() const override { return false; }
    void set_withBlur(bool) override {}

    std::optional<double> entry;
    std::optional<double> shown;

private:
    std::unique_ptr<kplGui3dItem> m_item;
    kplGui3dTavNumericPadProEvent m_onClose;
    kplGui3dTavNumericPadProEvent m_onSave;
};
using FakePadPro = kplGui3dPanelShell<FakePadController, kplIGui3dTavNumericPadProController>;

// A local date (Monday 13 May 2024 ... Sunday 19 May 2024).
inline platform::DateTime Day(int weekday) { return toolkit_test::Local(2024, 5, 13 + weekday, 9, 41); }

class ChronothermostatTest : public values_test::ValueRowsTest {
protected:
    void SetUp() override {
        ValueRowsTest::SetUp();
        platform::SetDefaultClock(&clock);
        Today(0);
        vnFactory::InstallCreateTavNumericPad([this](const std::string& name) {
            auto* obj = engine::SceneObject::Create(name);
            obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
            obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
            auto* shell = obj->AddComponent<FakePadPro>();
            ++padsMade;
            m_pad = shell;
            return kplControllerRef<kplIGui3dTavNumericPadProController>(shell->kplController(), shell);
        });
    }
    void TearDown() override {
        ValueRowsTest::TearDown();
        platform::SetDefaultClock(nullptr);
        kplGui3dMeshText::set_locale("en-US");
    }
    // Today is that weekday (0 Monday ... 6 Sunday).
    void Today(int weekday) { toolkit_test::SetNow(clock, Day(weekday)); }

    // The pad alive now, none when there is none.
    FakePadController* Pad() const {
        auto* shell = dynamic_cast<FakePadPro*>(m_pad.get());
        if (!shell || !shell->sceneObject() || shell->sceneObject()->isDestroyRequested()) return nullptr;
        return &shell->controller();
    }
    void SavePad(std::optional<double> entry) {
        FakePadController* pad = Pad();
        ASSERT_NE(nullptr, pad);
        pad->entry = entry;
        pad->onSaveNumericPad()(pad);
        Frames(1);
    }

    // An hour slider made by the factory, the app width from the left of the view.
    kplGui3dTavChronothermostatSliderProController& NewSlider() {
        auto* row = dynamic_cast<kplGui3dTavChronothermostatSliderProController*>(
            vnFactory::CreateChronothermostatSlider().get());
        Put(*row, values_test::EStyle::RowStyle, -vnScreen::AppWidth() / 2, 0.5f, vnScreen::AppWidth(), RowH() / 1.5f);
        return *row;
    }
    // An hour slider with the programme's range, 5 to 35 in steps of 0.5.
    kplGui3dTavChronothermostatSliderProController& NewProgrammeSlider() {
        kplGui3dTavChronothermostatSliderProController& row = NewSlider();
        kplIGui3dSliderProController& slider = *row.Slider();
        slider.set_min(5);
        slider.set_max(35);
        slider.set_step(0.5f);
        return row;
    }
    // A panel made by the factory over the app area, laid out, with the range 5 to 35 in
    // steps of 0.5 and distinct icon records.
    kplGui3dTavChronothermostatProController& NewPanel(const char* name = "Living room") {
        auto* panel =
            dynamic_cast<kplGui3dTavChronothermostatProController*>(vnFactory::CreateChronothermostat(name).get());
        panel->SetIcon(Record(1), Record(2), Record(3), Record(4));
        panel->set_valueMin(5);
        panel->set_valueMax(35);
        panel->set_valueStep(0.5f);
        panel->Update();
        Frames(1);
        return *panel;
    }
    // A record whose normal look is tinted (n, n, n) and selected look (n, 100 + n, n).
    static IconModel Record(std::uint8_t n) {
        IconModel icon;
        icon.set_IconTextureColor({n, n, n, 255});
        icon.set_IconSelectedTextureColor({n, static_cast<std::uint8_t>(100 + n), n, 255});
        return icon;
    }
    static engine::Color32 Tint(const kplIGui3dBaseController* c) {
        return engine::Color32(c->item()->mesh()->color());
    }
    static bool Lit(const kplGui3dTavDaysProController& days, int day) {
        return Tint(days.dayButton(day)) == engine::Color32(Skin().tavSelectionColor());
    }
    // The days lit, as "0 5".
    static std::string LitDays(const kplGui3dTavDaysProController& days) {
        std::string lit;
        for (int d = 0; d < 7; ++d)
            if (Lit(days, d)) lit += (lit.empty() ? "" : " ") + std::to_string(d);
        return lit;
    }

    int padsMade = 0;

private:
    engine::Handle<engine::Component> m_pad;
};

} // namespace chrono_test
