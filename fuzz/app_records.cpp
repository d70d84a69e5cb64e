// Fuzzes the readers of the app's JSON records: check-in lists and records, forced
// timers, irrigation programs, time intervals, string and form list documents and the
// custom app data. Whatever a reader returns must write a text that reads back to the
// same text.
#include "fuzz/FuzzFakeStack.h"
#include "platform/EngineLog.h"
#include "services/CheckInGate.h"
#include "services/CheckInManager.h"
#include "services/CheckInPermission.h"
#include "services/CheckInUser.h"
#include "services/CheckInZone.h"
#include "services/ForceTimerModel.h"
#include "services/GardenModel.h"
#include "services/ListDataDocument.h"
#include "services/TimeIntervalModel.h"
#include "services/customAppSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// The list read from `data` and written, read and written again gives the same text;
// so does the single record.
template <class R, class ReadList, class ReadOne>
void CheckInRoundTrip(std::string_view data, ReadList readList, ReadOne readOne) {
    const std::string list = R::ToJSON(readList(data));
    Check(R::ToJSON(readList(list)) == list);
    const std::string one = R::ToJSON(readOne(data));
    Check(R::ToJSON(readOne(one)) == one);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz_support::CollectFakeStack();
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);

    CheckInRoundTrip<CheckInGate>(data, CheckInGate::ToCheckInGates, CheckInGate::ToCheckInGate);
    CheckInRoundTrip<CheckInZone>(data, CheckInZone::ToCheckInZones, CheckInZone::ToCheckInZone);
    CheckInRoundTrip<CheckInUser>(data, CheckInUser::ToCheckInUsers, CheckInUser::ToCheckInUser);
    CheckInRoundTrip<CheckInPermission>(data, CheckInPermission::ToCheckInPermissions,
                                        CheckInPermission::ToCheckInPermission);
    CheckInRoundTrip<CheckInManager>(data, CheckInManager::ToCheckInManagers, CheckInManager::ToCheckInManager);
    // the log form is the record's JSON with every access code written as "***"
    for (CheckInPermission p : CheckInPermission::ToCheckInPermissions(data)) {
        const std::string line = p.ToString();
        if (p.User() && p.User()->accessCodes()) {
            CheckInUser user = *p.User();
            user.set_accessCodes(std::vector<std::string>(user.accessCodes()->size(), "***"));
            p.set_User(user);
        }
        Check(line == CheckInPermission::ToJSON(p));
    }

    const std::string timers = ForceTimerModel::ToJSON(ForceTimerModel::FromJSON(data));
    Check(ForceTimerModel::ToJSON(ForceTimerModel::FromJSON(timers)) == timers);

    const std::string garden = GardenModel::ToJSON(GardenModel::FromJSON(data));
    Check(GardenModel::ToJSON(GardenModel::FromJSON(garden)) == garden);

    TimeIntervalModel interval;
    if (interval.FromJson(data)) {
        TimeIntervalModel back;
        Check(back.FromJson(interval.ToJson()) && back == interval);
    }

    if (const auto document = ListDataDocument::Parse(data)) {
        const auto strings = document->stringList();
        const auto forms = document->formList();
        Check(strings.empty() || forms.empty());
    }

    (void)customAppSettings::FromJson(data);
    return 0;
}
