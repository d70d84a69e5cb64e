// Feeds arbitrary text as the server value of a WeekTimerCalendar node (its calendar
// closed and then open), a DatePicker node (date only and with the time) and a
// TimeInterval node through their controllers, on stand-ins for the rows and the
// calendar: nothing may crash, and a server value never makes a controller write.
#include "controllers/features/datePickerMVController.h"
#include "controllers/features/timeIntervalMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/TimeIntervalModel.h"
#include "services/vnFactory.h"
#include "tests/support/RecordingTavClientController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// A row that shows nothing: what the entry point needs from it is the event that asks for the
// calendar to open.
class FakeRow final : public kplIGui3dTavRowWeekTimerCalendarProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dTavRowProController* baseItemRow() const override { return nullptr; }
    kplGui3dTavRowWeekTimerCalendarProEvent& onYearTimerCalendarPopUpClick() override { return m_open; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_component; }
    void SetIcon(std::optional<IconModel>) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}

    // Raised by the entry point to make the controller open its calendar.
    kplGui3dTavRowWeekTimerCalendarProEvent m_open;
    kplGui3dTavRowChildComponentProEvent m_component;
};

// What the picker rows share: no item, the flags kept.
template <class Interface>
class FakePickerRow : public Interface {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    bool IsHide() const override { return m_hide; }
    void set_IsHide(bool value) override { m_hide = value; }
    bool IsDisable() const override { return m_disable; }
    void set_IsDisable(bool value) override { m_disable = value; }
    bool isTimerMode() const override { return m_timerMode; }
    void set_isTimerMode(bool value) override { m_timerMode = value; }

private:
    // The rows live in the Fixture, so these flags carry over from one input to the next.
    bool m_hide = false, m_disable = false, m_timerMode = false;
};

class FakeDateRow final : public FakePickerRow<kplIGui3dTavRowDatePickerProController> {
public:
    kplGui3dTavRowDatePickerProEvent& onValueChange() override { return m_change; }
    bool dateOnly() const override { return m_dateOnly; }
    void set_dateOnly(bool value) override { m_dateOnly = value; }
    platform::DateTime Value() const override { return m_value; }
    // Only stores the date and does not raise m_change, so a value the controller puts in the row
    // never comes back to it as a user's edit.
    void set_Value(const platform::DateTime& value) override { m_value = value; }

private:
    kplGui3dTavRowDatePickerProEvent m_change;
    bool m_dateOnly = false;
    platform::DateTime m_value;
};

class FakeIntervalRow final : public FakePickerRow<kplIGui3dTavRowTimeIntervalProController> {
public:
    kplGui3dTavRowTimeIntervalProEvent& onValueChange() override { return m_change; }
    std::shared_ptr<TimeIntervalModel> Value() const override { return m_value; }
    void set_Value(std::shared_ptr<TimeIntervalModel> value) override {
        // A null model is ignored and the last one stays, so Value() never gives null; the entry
        // point dereferences it without a test.
        if (value) m_value = std::move(value);
    }

private:
    kplGui3dTavRowTimeIntervalProEvent m_change;
    // Starts with a default model, so the row can be read before any controller has set one.
    std::shared_ptr<TimeIntervalModel> m_value = std::make_shared<TimeIntervalModel>();
};

// Days by key, each given to one timer at most.
class FakeCalendar final : public kplIGui3dTavYearTimerCalendarProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplIGui3dTitleBarProController* titleBar() const override { return nullptr; }
    kplIGui3dYearCalendarProController* calendar() const override { return nullptr; }
    std::string label() const override { return m_label; }
    void set_label(const std::string& label) override { m_label = label; }
    int currentTimer() const override { return m_current; }
    // Without timers the current one is -1 whatever index is asked for; otherwise the index is
    // kept as given, with no range check.
    void set_currentTimer(int index) override { m_current = m_names.empty() ? -1 : index; }
    int timersCount() const override { return static_cast<int>(m_names.size()); }
    // Names and days go together, because the owners in m_days are positions in m_names and would
    // mean nothing without them. The current index is left as it was.
    void RemoveAllTimers() override {
        m_names.clear();
        m_days.clear();
    }
    // A timer's id is its position in m_names: the first one added is 0, the next 1.
    void AddTimer(const std::string& name) override { m_names.push_back(name); }
    std::string GetTimerName(int id) const override {
        return id >= 0 && id < timersCount() ? m_names[static_cast<std::size_t>(id)] : std::string();
    }
    // Gives the day keys as decimal text, in ascending order because the map is sorted, such as
    // "20240305" for 5 March 2024.
    std::vector<std::string> GetTimerDays(int id) const override {
        std::vector<std::string> keys;
        for (const auto& [key, owner] : m_days)
            if (owner == id) keys.push_back(std::to_string(key));
        return keys;
    }
    std::vector<platform::DateTime> GetTimerDays2(int id) const override {
        std::vector<platform::DateTime> days;
        for (const auto& [key, owner] : m_days)
            if (owner == id)
                if (auto d = platform::DateTime::FromParts(key / 10000, key / 100 % 100, key % 100)) days.push_back(*d);
        return days;
    }
    void SetTimerDay(int id, std::uint16_t year, std::uint8_t month, std::uint8_t day) override {
        if (id < 0 || id >= timersCount()) std::abort(); // the controller marks only its own timers
        // Year, month and day are packed into one number, 2024, 3 and 5 giving 20240305. Assigning
        // through the key replaces an earlier owner, so a day marked for two timers belongs to the
        // last one.
        m_days[year * 10000 + month * 100 + day] = id;
    }
    void SetTimerDay(int id, const platform::DateTime& date) override {
        // Goes through the overload above, so the check on the id holds for both ways of marking a
        // day.
        SetTimerDay(id, static_cast<std::uint16_t>(date.Year()), static_cast<std::uint8_t>(date.Month()),
                    static_cast<std::uint8_t>(date.Day()));
    }
    void SelectMonthYear(const platform::DateTime&) override {}
    kplGui3dTavYearTimerCalendarProControllerEvent& onBackCallback() override { return m_back; }
    kplGui3dTavYearTimerCalendarProControllerEvent& onOptionsCallback() override { return m_other; }
    kplGui3dTavYearTimerCalendarProControllerEvent& onTimerCallback() override { return m_other; }

private:
    std::string m_label;
    int m_current = -1;
    std::vector<std::string> m_names;
    // Day key to the id of the timer that owns it.
    std::map<int, int> m_days;
    kplGui3dTavYearTimerCalendarProControllerEvent m_back, m_other;
};

struct Fixture {
    Fixture() {
        // Each opening resets the one calendar of the fixture and hands out its address, so no
        // names, days or connected handlers are left from the one before. It also means only one
        // calendar can be open at a time. The captured pointer stays valid because the fixture is
        // never freed.
        vnFactory::InstallCreateYearTimerCalendar([this](const std::string&) {
            calendar = FakeCalendar{};
            return kplControllerRef<kplIGui3dTavYearTimerCalendarProController>(&calendar, nullptr);
        });
    }
    platform::FakeClock clock;
    // Takes the clock's address, so it must stay declared after the clock.
    engine::World world{&clock};
    SG::Scene scene;
    tavtest::RecordingTavClientController tav;
    FakeRow row;
    FakeCalendar calendar;
    FakeDateRow dateRow;
    FakeIntervalRow intervalRow;
};

// Delivers the text as a server answer to the node. The parameter number is read from
// node.reference, so that must already hold a decimal number: "131" gives 131, and std::stoul
// throws on text that does not start with one.
void Server(SG::Base& node, const std::string& text) {
    kpl::Ruvo::Frame frame;
    frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    frame.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
    frame.SetAsString(text);
    node.SetValue(frame);
}

// The text a node reads from a frame carrying `text` (a frame's text ends at its first zero byte).
std::string AsReceived(const std::string& text) {
    kpl::Ruvo::Frame frame;
    frame.SetAsString(text);
    return frame.GetAsString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The nodes are built anew for each input, while the scene, rows and recording client are
    // shared by all of them.
    SG::WeekTimerCalendar node{&f.scene};
    node.reference = "131";
    // The node gets two named timers before the controller is built, so there is something for the
    // calendar to list when it opens.
    node.timersCalendar().AddTimer(7, "Work");
    node.timersCalendar().AddTimer(9, "Holiday");
    // The recorder outlives the input, so it is emptied here; the check at the end then counts
    // only what this input made the controllers write.
    f.tav.nodeValues.clear();
    {
        weekTimerCalendarMVController controller(&node, &f.tav, &f.row, nullptr, nullptr);
        Server(node, text); // closed
        // Raises the row's event, on which the controller is to get its calendar from the
        // installed factory; the values after it then arrive with the calendar open.
        f.row.m_open(&f.row);
        Server(node, text); // open
        // The first half of the same text, 3 bytes of 7, gives the open calendar a second, usually
        // different value that is often cut in mid-structure.
        Server(node, text.substr(0, text.size() / 2));
        controller.Destroy();
    }
    for (bool dateOnly : {true, false}) {
        SG::DatePicker date{&f.scene};
        date.reference = "133";
        date.set_dateOnly(dateOnly);
        datePickerMVController controller(&date, &f.tav, &f.dateRow, nullptr);
        // Taken after the controller is built, so only a change made by the server value counts
        // below.
        const platform::DateTime before = date.value();
        Server(date, text);
        // Only the exact form moves the date, and the row shows what the node holds.
        if (!(f.dateRow.Value() == date.value())) std::abort();
        // The form is tested on the text as the node receives it: a full date followed by a zero
        // byte and other bytes arrives as that date alone and may rightly move the value. The
        // check goes one way only, as a text that does parse is not compared with the date it
        // gives.
        if (!platform::DateTime::ParseExact(AsReceived(text), "dd/MM/yyyy HH:mm:ss", platform::Culture::Invariant()) &&
            !(date.value() == before))
            std::abort();
        controller.Destroy();
    }
    {
        SG::TimeInterval interval{&f.scene};
        interval.reference = "134";
        Server(interval, text); // read at construction
        timeIntervalMVController controller(&interval, &f.tav, &f.intervalRow, nullptr);
        // A copy of the model, not the shared pointer, so that a later change made inside the same
        // object would still show as a difference.
        const TimeIntervalModel shown = *f.intervalRow.Value();
        Server(interval, text.substr(0, text.size() / 2));
        TimeIntervalModel read;
        // If the node's text cannot be read as an interval, the row must still show what it showed
        // before. If it can be read, the row may have changed and nothing is compared.
        if (!read.FromJson(interval.value()) && !(*f.intervalRow.Value() == shown)) std::abort();
        controller.Destroy();
    }
    // One check for all three kinds of node: everything above came from the server or from opening
    // the calendar, so no write may have been recorded.
    if (!f.tav.nodeValues.empty()) std::abort();
    return 0;
}
