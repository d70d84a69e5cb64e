#pragma once
// TimeIntervalModel: a time interval in calendar units, years down to seconds, kept as
// given (90 minutes stay 90 minutes; no range checks). Its JSON object is the text value
// of a time-interval node: keys "years", "months", "days", "hours", "minutes", "seconds"
// in this order, each a string of decimal digits, no white space.
#include <cstdint>
#include <string>
#include <string_view>

class TimeIntervalModel {
public:
    TimeIntervalModel() = default;

    std::int32_t Years() const { return m_years; }
    void set_Years(std::int32_t v) { m_years = v; }
    std::int32_t Months() const { return m_months; }
    void set_Months(std::int32_t v) { m_months = v; }
    std::int32_t Days() const { return m_days; }
    void set_Days(std::int32_t v) { m_days = v; }
    std::int32_t Hours() const { return m_hours; }
    void set_Hours(std::int32_t v) { m_hours = v; }
    std::int32_t Minutes() const { return m_minutes; }
    void set_Minutes(std::int32_t v) { m_minutes = v; }
    std::int32_t Seconds() const { return m_seconds; }
    void set_Seconds(std::int32_t v) { m_seconds = v; }

    std::string ToJson() const;
    // Fills the record from a JSON object and returns true when all six values were read.
    // An empty text, text that is no JSON, a root that is no object or a missing key
    // returns false with the record unchanged. The values are then read in key order,
    // each stored at once: the first that is null or no 32-bit integer ends the reading
    // with false, the values before it already taken.
    bool FromJson(std::string_view text);

    friend bool operator==(const TimeIntervalModel&, const TimeIntervalModel&) = default;

private:
    std::int32_t m_years = 0;
    std::int32_t m_months = 0;
    std::int32_t m_days = 0;
    std::int32_t m_hours = 0;
    std::int32_t m_minutes = 0;
    std::int32_t m_seconds = 0;
};
