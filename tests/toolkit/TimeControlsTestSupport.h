#pragma once
// Pieces of the time-control tests: the panels and the time controls installed on a
// started GUI system with the real skin, the default clock on the world's fake clock
// (so "now" is a local date the test sets), scripted clicks on items and the local
// dates the tests speak of.
#include "tests/toolkit/PanelsTestSupport.h"

#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <chrono>
#include <string>
#include <vector>

namespace toolkit_test {

// A local date and time (it must exist).
inline platform::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return platform::DateTime::FromParts(year, month, day, hour, minute, second, 0, platform::DateTime::Kind::Local)
        .value();
}

// A date and time written with a standard format ("G", "t") in the culture of the text
// locale, as a server speaking that culture sends it in a text: sample texts of a screen
// then read as the dates the screen formats itself.
inline std::string InTextLocale(const platform::DateTime& at, const char* format) {
    return at.ToString(format, platform::Culture::GetOr(kplGui3dMeshText::localeName()));
}

// Installs the time controls and makes the fake clock the default one for a test.
class TimeControlsHooks {
public:
    void Install(platform::FakeClock& clock) {
        platform::SetDefaultClock(&clock);
        kplGui3dTimeControls::InstallCreators();
    }
    void Uninstall() {
        for (const char* creator : {"CreateDays", "CreateEvent", "CreateYearCalendar", "CreateEventSummary",
                                    "CreateTimer", "CreateYearTimerCalendar"})
            kpl::Stage::Factory::InstallCreator(creator, {});
        platform::SetDefaultClock(nullptr);
        kplGui3dMeshText::set_locale("en-US");
    }
};

// Sets the fake clock's wall time to a local date and time.
inline void SetNow(platform::FakeClock& clock, const platform::DateTime& local) {
    clock.SetWall(std::chrono::system_clock::time_point(std::chrono::milliseconds(local.ToUnixMs())));
}

class TimeControlsTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        SetNow(clock, Local(2024, 5, 15, 9, 41)); // a Wednesday
        m_hooks.Install(clock);
        StartPanels();
    }
    void TearDown() override {
        PanelsTest::TearDown();
        m_hooks.Uninstall();
    }
    // Clicks the middle of each item in turn, two frames apart, and runs the frames.
    void Click(const std::vector<const kplIGui3dItem*>& items) {
        std::string script;
        long frame = static_cast<long>(world->time().frameCount) + 1;
        for (const kplIGui3dItem* item : items) {
            script += std::to_string(frame) + " click " + Px(*item) + "\n";
            frame += 2;
        }
        Script(script);
        Frames(static_cast<int>(2 * items.size()));
    }
    void Click(const kplIGui3dItem& item) { Click(std::vector<const kplIGui3dItem*>{&item}); }

    TimeControlsHooks m_hooks;
};

} // namespace toolkit_test
