#pragma once
// kplIGui3dTunerWeekController: the classic weekly tuner (see
// kplGui3dTunerWeekController), a week program of 168 hourly values (index
// day * 24 + hour, Monday = day 0) shown one day at a time. The toolkit core keeps one
// shared hidden instance of it.
#include "platform/Delegate.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class kplIGui3dButtonController;

// Raised after the on or off button was tapped, with the whole state word (bit 0:
// manual, bit 2: edit mode).
using kplTunerWeekOnModeChangeCallback = kpl::Delegate<void(int status)>;

class kplIGui3dTunerWeekController : public kplIGui3dBaseController {
public:
    static constexpr std::size_t kWeekHours = 168;
    using WeekHours = std::array<float, kWeekHours>;

    ~kplIGui3dTunerWeekController() override = default;

    virtual kplIGui3dButtonController* btnOn() const = 0;
    virtual kplIGui3dButtonController* btnOff() const = 0;
    virtual kplIGui3dButtonController* btnPaste() const = 0;
    virtual kplIGui3dButtonController* btnCopy() const = 0;
    virtual kplIGui3dButtonController* btnEdit() const = 0;
    // The week itself, live.
    virtual WeekHours& hoursWeekValues() = 0;
    // Off selected; setting it raises nothing.
    virtual bool manual() const = 0;
    virtual void set_manual(bool value) = 0;
    // Leaving the edit mode writes the sliders into every picked day; ending it while it
    // is off writes nothing.
    virtual bool edit() const = 0;
    virtual void set_edit(bool value) = 0;
    virtual kplTunerWeekOnModeChangeCallback& onModeChangeCallback() = 0;
    // Day button min(id, 6); also makes that day current (no repaint, no reload).
    virtual kplIGui3dButtonController* GetDay(std::uint8_t id) = 0;
    // Shows day min(id, 6); while editing, picks or unpicks it instead.
    virtual void SelectDay(std::uint8_t id) = 0;
    // Shows the local day of the week of the platform clock.
    virtual void SelectToday() = 0;
    virtual void SetParameters(float min, float max, float snap, const std::string& suffix,
                               const kplSliderFormatInfoCallback& onFormatCallBack) = 0;
    // Copies the first 168 values; fewer are refused (kpl::kplException,
    // InvalidArgument) before anything is copied. Outside the edit mode the sliders
    // show the current day's new values at once (nothing is written back); in it they
    // keep the values the user set, which leaving it writes into the picked days.
    virtual void SetData(std::span<const float> hoursWeek) = 0;
};
