// The forced-timer, irrigation and time-interval records and their JSON.
#include "services/ForceTimerModel.h"
#include "services/GardenModel.h"
#include "services/TimeIntervalModel.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::DateTime;
using platform::TimeSpan;

namespace {

// FromParts' result is dereferenced unchecked, so the parts must form a real date. The day is 5
// March 2021, which the records write month first, as 03/05/2021.
DateTime At(int h, int m, int s = 0) { return *DateTime::FromParts(2021, 3, 5, h, m, s); }

// A complete entry without a "componentID". The reader cases place it after a faulty entry: if its
// value "1" turns up, reading went on past the fault.
const char* kEntry = R"({"startDate":"03/05/2021 08:00:00","endDate":"03/05/2021 09:30:00","value":"1"})";

} // namespace

// Checks the written text character for character, including the blank after each opening brace,
// so a change of spacing or key order in the writer fails here.
TEST(ForceTimerRecords, ExactTextAndReadBack) {
    const std::vector<ForceTimerModel> list{ForceTimerModel(At(8, 0), At(9, 30), "1", "1234")};
    const std::string text = ForceTimerModel::ToJSON(list);
    EXPECT_EQ(text, R"([{ "startDate":"03/05/2021 08:00:00","endDate":"03/05/2021 09:30:00","value":"1",)"
                    R"("componentID":"1234"}])");
    // An empty list still writes its brackets, not an empty string.
    EXPECT_EQ(ForceTimerModel::ToJSON({}), "[]");
    // The 7 seconds must show as 08:00:07, and the quote inside the component must come out
    // escaped, or the text would no longer be JSON.
    const std::vector<ForceTimerModel> two{ForceTimerModel(At(8, 0, 7), At(9, 0), "21.5", "a\"b"),
                                           ForceTimerModel(At(10, 0), At(11, 0), "0", "")};
    EXPECT_EQ(ForceTimerModel::ToJSON(two),
              R"([{ "startDate":"03/05/2021 08:00:07","endDate":"03/05/2021 09:00:00","value":"21.5",)"
              R"("componentID":"a\"b"},{ "startDate":"03/05/2021 10:00:00","endDate":"03/05/2021 11:00:00",)"
              R"("value":"0","componentID":""}])");
    // "componentID" is never read
    const auto back = ForceTimerModel::FromJSON(text);
    ASSERT_EQ(back.size(), 1u);
    // The component was written as "1234" but comes back empty, so a list with components does not
    // equal itself after a round trip.
    EXPECT_EQ(back[0], ForceTimerModel(At(8, 0), At(9, 30), "1", ""));
}

// Faults come in two grades. An entry with a field that is absent or does not convert is left out
// and reading goes on, as it does past a null element. An element that is no object, such as 5, or
// a null field ends the reading: entries already read are kept, later ones are lost, and one error
// line is logged.
TEST(ForceTimerRecords, ReaderSkipsBadEntriesAndStopsAtBadStructure) {
    struct Case {
        std::string text;
        std::vector<std::string> values; // the "value" of each entry read, in order
        // Whether the model logs its own error line. Text that is no JSON is reported by the JSON
        // reader under another heading, so it counts as false here.
        bool errorLine;
    };
    const std::string e = kEntry;
    // Dates may lack their seconds or their whole time, or stand in ISO form. A plain value is
    // turned into text, so 5 reads as "5" and true as "True", while an array drops its entry.
    const Case cases[] = {
        {"", {}, false},
        {e, {}, false},          // an object root
        {"not json", {}, false}, // logged by the JSON reader
        {"[" + e + "]", {"1"}, false},
        {R"([{"startDate":"03/05/2021 08:00","endDate":"03/05/2021","value":5}])", {"5"}, false},
        {R"([{"startDate":"2021-03-05T08:00:00Z","endDate":"03/05/2021 09:30:00","value":true}])", {"True"}, false},
        {R"([{"startDate":"03/05/2021 08:00:00","endDate":"03/05/2021 09:30:00"},)" + e + "]", {"1"}, false},
        {R"([{"startDate":"03/05/2021 08:00:00","endDate":"tomorrow","value":"2"},)" + e + "]", {"1"}, false},
        {R"([{"startDate":"03/05/2021 08:00:00","endDate":"03/05/2021 09:30:00","value":[1]},)" + e + "]",
         {"1"},
         false},
        {"[null," + e + "]", {"1"}, false},
        {"[5," + e + "]", {}, true},
        {"[" + e + R"(,{"startDate":null,"endDate":"03/05/2021 09:30:00","value":"2"},)" + e + "]", {"1"}, true},
    };
    for (const auto& c : cases) {
        // A new capture in each round keeps the count below to the lines of that case alone.
        tavtest::LogCapture log;
        std::vector<std::string> values;
        for (const auto& entry : ForceTimerModel::FromJSON(c.text)) {
            values.push_back(entry.Value());
            EXPECT_EQ(entry.ComponentID(), "") << c.text;
        }
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(log.Count("Error on parse ForceTimerModel from json: "), c.errorLine ? 1u : 0u) << c.text;
    }
    tavtest::LogCapture log;
    ForceTimerModel::FromJSON("not json");
    EXPECT_EQ(log.Count("Json Parse"), 1u);
}

TEST(GardenRecords, ExactTextAndDurations) {
    // 90 minutes must be written as 01:30:00. Numbers and the flag are written as quoted strings
    // too.
    const std::vector<GardenModel> list{GardenModel(-1, 127, true, TimeSpan(90 * TimeSpan::TicksPerMinute))};
    const std::string text = GardenModel::ToJSON(list);
    EXPECT_EQ(text, R"([{ "zoneSelected":"-1","maskDays":"127","enabled":"True","duration":"01:30:00"}])");
    EXPECT_EQ(GardenModel::FromJSON(text), list);
    // TimeSpan(1) is a single tick of 100 nanoseconds, hence the seven decimals. A duration of
    // whole seconds has no fraction.
    EXPECT_EQ(GardenModel::ToJSON({GardenModel(2, 1, false, TimeSpan()), GardenModel(0, 64, true, TimeSpan(1))}),
              R"([{ "zoneSelected":"2","maskDays":"1","enabled":"False","duration":"00:00:00"},)"
              R"({ "zoneSelected":"0","maskDays":"64","enabled":"True","duration":"00:00:00.0000001"}])");

    struct Case {
        // These three hold raw JSON with its own quotes, so that a case can also supply a bare
        // number, a bare true or an object.
        const char* zone;
        const char* enabled;
        const char* duration;
        bool read;
        // Compared only where read is true; the rejected cases leave it at 0.
        std::int64_t ticks;
    };
    // A duration that is a lone number means days, so "5" and 5 both give five days, and
    // "1.02:00:00" is one day and two hours, 26 hours. Blanks and letter case around True do not
    // matter, but "yes" is no flag and "3.5" is no zone.
    const Case cases[] = {
        {"\"3\"", "\"True\"", "\"00:30:00\"", true, 30 * TimeSpan::TicksPerMinute},
        {"3", "\"false\"", "\"1.02:00:00\"", true, 26 * TimeSpan::TicksPerHour},
        {"\" 3 \"", "\" TRUE \"", "\"5\"", true, 5 * TimeSpan::TicksPerDay},
        {"\"3\"", "true", "5", true, 5 * TimeSpan::TicksPerDay},
        {"\"3\"", "\"yes\"", "\"00:30:00\"", false, 0},
        {"\"3\"", "\"True\"", "\"30 minutes\"", false, 0},
        {"\"3.5\"", "\"True\"", "\"00:30:00\"", false, 0},
        {"{}", "\"True\"", "\"00:30:00\"", false, 0},
    };
    tavtest::LogCapture log;
    for (const auto& c : cases) {
        const std::string entry = std::string(R"({"zoneSelected":)") + c.zone + R"(,"maskDays":"127","enabled":)" +
                                  c.enabled + R"(,"duration":)" + c.duration + "}";
        const auto read = GardenModel::FromJSON("[" + entry + R"(,{"zoneSelected":"9","maskDays":"1",)" +
                                                R"("enabled":"True","duration":"00:01:00"}])");
        // The fixed entry for zone 9 is expected in each case, so the size is 2 when the case's
        // own entry reads and 1 when it is dropped.
        ASSERT_EQ(read.size(), c.read ? 2u : 1u) << entry;
        EXPECT_EQ(read.back().zone(), 9) << entry; // the entry after it is still read
        if (c.read) {
            EXPECT_EQ(read[0].zone(), 3);
            EXPECT_EQ(read[0].duration().Ticks(), c.ticks) << entry;
        }
    }
}

// Separates what is passed over quietly (a null element, an entry lacking fields) from what ends
// the reading with an error line (a string element, a null field).
TEST(GardenRecords, ReaderStructure) {
    tavtest::LogCapture log;
    EXPECT_TRUE(GardenModel::FromJSON("").empty());
    EXPECT_TRUE(GardenModel::FromJSON(R"({"zoneSelected":"1"})").empty());
    EXPECT_TRUE(GardenModel::FromJSON("[{").empty());
    const std::string good = R"({"zoneSelected":"1","maskDays":"1","enabled":"True","duration":"00:01:00"})";
    EXPECT_EQ(GardenModel::FromJSON("[null," + good + "]").size(), 1u);
    EXPECT_EQ(GardenModel::FromJSON(R"([{"zoneSelected":"1"},)" + good + "]").size(), 1u);
    EXPECT_EQ(log.Count("Error on parse GardenModel from json: "), 0u);
    // The entry before the string is kept and the one after it is lost: 1, not 2.
    EXPECT_EQ(GardenModel::FromJSON("[" + good + ",\"x\"," + good + "]").size(), 1u);
    EXPECT_EQ(GardenModel::FromJSON(
                  "[" + good + R"(,{"zoneSelected":"1","maskDays":null,"enabled":"True","duration":"1"},)" + good + "]")
                  .size(),
              1u);
    // One line for each of the two reads that were broken off; the reads before them added none.
    EXPECT_EQ(log.Count("Error on parse GardenModel from json: "), 2u);
}

TEST(TimeIntervalRecords, TextAndPartialReads) {
    tavtest::LogCapture log;
    TimeIntervalModel interval;
    interval.set_Days(1);
    interval.set_Hours(3);
    EXPECT_EQ(interval.ToJson(), R"({"years":"0","months":"0","days":"1","hours":"3","minutes":"0","seconds":"0"})");
    TimeIntervalModel back;
    EXPECT_TRUE(back.FromJson(interval.ToJson()));
    EXPECT_EQ(back, interval);
    // Minutes are not carried over into hours: -90 is written and read back as -90.
    interval.set_Minutes(-90);
    EXPECT_TRUE(back.FromJson(interval.ToJson()));
    EXPECT_EQ(back.Minutes(), -90); // kept as given

    // numbers read like their strings
    TimeIntervalModel numbers;
    EXPECT_TRUE(numbers.FromJson(R"({"years":0,"months":0,"days":1,"hours":3,"minutes":" 0 ","seconds":"+0"})"));
    EXPECT_EQ(numbers.Days(), 1);
    EXPECT_EQ(numbers.Hours(), 3);

    struct Case {
        const char* text;
        std::int32_t years, months, days; // what the record holds afterwards
    };
    // A missing key leaves the record untouched even when it is the last one, so the keys are
    // looked for before anything is stored. After that the fields are stored in order up to the
    // first that does not convert: with days "x", years and months become 1 and 2 while days keeps
    // its 9.
    const Case cases[] = {
        {"", 9, 9, 9},
        {"not json", 9, 9, 9},
        {R"(["years"])", 9, 9, 9},
        {R"({"years":"1","months":"2","days":"3","hours":"4","minutes":"5"})", 9, 9, 9}, // no "seconds"
        {R"({"years":"1","months":"2","days":"x","hours":"4","minutes":"5","seconds":"6"})", 1, 2, 9},
        {R"({"years":"1","months":null,"days":"3","hours":"4","minutes":"5","seconds":"6"})", 1, 9, 9},
        {R"({"years":"1.5","months":"2","days":"3","hours":"4","minutes":"5","seconds":"6"})", 9, 9, 9},
    };
    for (const auto& c : cases) {
        TimeIntervalModel r;
        r.set_Years(9);
        r.set_Months(9);
        r.set_Days(9);
        // Seconds come last in the order, so in each failing case they must still hold this 9.
        r.set_Seconds(9);
        EXPECT_FALSE(r.FromJson(c.text)) << c.text;
        EXPECT_EQ(r.Years(), c.years) << c.text;
        EXPECT_EQ(r.Months(), c.months) << c.text;
        EXPECT_EQ(r.Days(), c.days) << c.text;
        EXPECT_EQ(r.Seconds(), 9) << c.text;
    }
}
