/*
 * Decides whether a picked start or end replaces the current one, moving overnight ends forward.
 */
#include "widgets/timers/kplGui3dTavPeriodRules.h"

#include <cstdint>

using platform::DateTime;

std::optional<DateTime> kplGui3dTavPeriodRules::PickedStart(const DateTime& end, const DateTime& picked) {
    if (end > picked) return picked;
    return std::nullopt;
}

std::optional<DateTime> kplGui3dTavPeriodRules::PickedEnd(const DateTime& start, const DateTime& picked) {
    if (!(start > picked)) return picked;
    if (picked.Date() != start.Date()) return std::nullopt;
    // With a 22:00 start, 06:00 picked on the same day becomes 06:00 the next day, keeping the
    // picked kind.
    const std::int64_t nextDay = start.Date().Ticks() + DateTime::TicksPerDay;
    const std::int64_t timeOfDay = picked.TimeOfDayTicks();
    const std::int64_t ticks = nextDay > DateTime::MaxTicks - timeOfDay ? DateTime::MaxTicks : nextDay + timeOfDay;
    return DateTime(ticks, picked.kind());
}
