// The access-control (check-in) records: their exact JSON, and readers that take every
// element from fresh values, skip what does not convert and never log an access code.
#include "core/Console.h"
#include "services/CheckInGate.h"
#include "services/CheckInManager.h"
#include "services/CheckInPermission.h"
#include "services/CheckInUser.h"
#include "services/CheckInZone.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform::DateTime;

namespace {

const char* kGate = R"({"id":"","tav_id":"g1","name":"Main"})";
const char* kUser = R"({"id":"7","name":"Ann","surname":"O\"Neil","phone":"","email":"","accessCodes":["1234"]})";

CheckInUser Ann() {
    CheckInUser user("Ann", "O\"Neil", "", "", std::vector<std::string>{"1234"});
    user.set_ID("7");
    return user;
}

CheckInPermission AnnsPermission() {
    CheckInPermission permission(Ann(), *DateTime::FromParts(2021, 3, 5, 8, 0, 59),
                                 *DateTime::FromParts(2021, 3, 5, 18, 30), 127, true,
                                 std::vector<CheckInGate>{CheckInGate("g1", "Main")});
    permission.set_ID("1");
    return permission;
}

std::string Permission() {
    return std::string(R"({"id":"1","user":)") + kUser +
           R"(,"start":"03/05/2021 08:00","end":"03/05/2021 18:30","dayMask":"127","isDailyInterval":"True","gates":[)" +
           kGate + "]}";
}

} // namespace

TEST(CheckInRecords, WriteTheExactTextsAndReadThemBack) {
    EXPECT_EQ(CheckInGate::ToJSON(CheckInGate("g1", "Main")), kGate);
    EXPECT_EQ(CheckInGate::ToCheckInGate(kGate), CheckInGate("g1", "Main"));

    EXPECT_EQ(CheckInUser::ToJSON(Ann()), kUser);
    EXPECT_EQ(CheckInUser::ToCheckInUser(kUser), Ann()); // the escaped quotation mark reads back

    EXPECT_EQ(CheckInPermission::ToJSON(AnnsPermission()), Permission());
    const CheckInPermission back = CheckInPermission::ToCheckInPermission(Permission());
    EXPECT_EQ(back.Start(), *DateTime::FromParts(2021, 3, 5, 8, 0)); // to the minute
    EXPECT_EQ(back.End(), *DateTime::FromParts(2021, 3, 5, 18, 30));
    EXPECT_EQ(back.User(), Ann());
    EXPECT_EQ(back.Gates(), std::vector<CheckInGate>{CheckInGate("g1", "Main")});
    EXPECT_EQ(back.DayMask(), 127);
    EXPECT_TRUE(back.isDailyInterval());
    EXPECT_EQ(CheckInPermission::ToJSON(std::vector<CheckInPermission>{back}), "[" + Permission() + "]");

    EXPECT_EQ(CheckInPermission::ToJSON(std::vector<CheckInPermission>{}), "[]");
    EXPECT_EQ(CheckInZone::ToJSON(std::vector<CheckInZone>{CheckInZone("z1", "Hall", std::vector<CheckInGate>{})}),
              R"([{"id":"","tav_id":"z1","name":"Hall","gates":[]}])");
    CheckInUser noCodes("Bo", "", "", "", std::nullopt);
    EXPECT_EQ(CheckInUser::ToJSON(std::vector<CheckInUser>{noCodes, Ann()}),
              std::string(R"([{"id":"","name":"Bo","surname":"","phone":"","email":"","accessCodes":[]},)") + kUser +
                  "]");

    // the manager carries all three lists
    CheckInManager manager("m1", "Office", std::vector<CheckInZone>{CheckInZone("z1", "Hall", std::nullopt)},
                           std::vector<CheckInUser>{Ann()}, std::vector<CheckInPermission>{AnnsPermission()});
    manager.set_ID("3");
    const std::string text = CheckInManager::ToJSON(manager);
    EXPECT_EQ(text, std::string(R"({"id":"3","tav_id":"m1","name":"Office","zones":[{"id":"","tav_id":"z1",)") +
                        R"("name":"Hall","gates":[]}],"users":[)" + kUser + R"(],"permissions":[)" + Permission() +
                        "]}");
    const CheckInManager read = CheckInManager::ToCheckInManager(text);
    EXPECT_EQ(CheckInManager::ToJSON(read), text);
    ASSERT_TRUE(read.permissions());
    EXPECT_EQ((*read.permissions())[0].User(), Ann());
}

TEST(CheckInRecords, UnsetListsAndUsersAreWrittenEmpty) {
    CheckInPermission permission(std::nullopt, {}, {}, 0, false, std::nullopt);
    EXPECT_EQ(CheckInPermission::ToJSON(permission),
              R"({"id":"","user":{"id":"","name":"","surname":"","phone":"","email":"","accessCodes":[]},)"
              R"("start":"01/01/0001 00:00","end":"01/01/0001 00:00","dayMask":"0","isDailyInterval":"False",)"
              R"("gates":[]})");
    EXPECT_EQ(CheckInZone::ToJSON(CheckInZone("z", "Z", std::nullopt)),
              R"({"id":"","tav_id":"z","name":"Z","gates":[]})");
}

TEST(CheckInRecords, ListReadersStartEveryElementFresh) {
    tavtest::LogCapture log;
    // a second user without "phone" has no phone of the first
    const auto users = CheckInUser::ToCheckInUsers(
        R"([{"id":"1","name":"A","phone":"555","accessCodes":["9"]},{"id":"2","name":"B"}])");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].phone(), "555");
    EXPECT_EQ(users[1].phone(), "");
    EXPECT_EQ(users[1].accessCodes(), std::nullopt);

    // a second permission without "user", "gates" or dates has none of the first's
    const auto permissions = CheckInPermission::ToCheckInPermissions(
        R"([{"id":"1","user":{"id":"7"},"start":"03/05/2021 08:00","dayMask":"3","gates":[{"tav_id":"g"}]},)"
        R"({"id":"2"}])");
    ASSERT_EQ(permissions.size(), 2u);
    ASSERT_TRUE(permissions[0].User());
    EXPECT_EQ(permissions[0].User()->ID(), "7");
    EXPECT_EQ(permissions[1].User(), std::nullopt);
    EXPECT_EQ(permissions[1].Gates(), std::nullopt);
    EXPECT_EQ(permissions[1].Start(), DateTime());
    EXPECT_EQ(permissions[1].DayMask(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CheckInRecords, ValuesReadFromTheirTextForms) {
    struct Case {
        const char* element;
        std::optional<DateTime> start; // none: the element is skipped
        std::int32_t dayMask;
        bool daily;
    };
    const DateTime eight = *DateTime::FromParts(2021, 3, 5, 8, 0);
    const Case cases[] = {
        {R"("start":"03/05/2021 08:00","dayMask":127,"isDailyInterval":true)", eight, 127, true},
        {R"("start":"03/05/2021 08:00","dayMask":"127","isDailyInterval":"True")", eight, 127, true},
        {R"("start":"03/05/2021 08:00:00","dayMask":" +127 ","isDailyInterval":"true")", eight, 127, true},
        {R"("start":"03/05/2021","dayMask":"-1","isDailyInterval":" FALSE ")", *DateTime::FromParts(2021, 3, 5), -1,
         false},
        {R"("start":"2021-03-05T08:00:00","dayMask":"255")", eight, 255, false},
        {R"("start":"2021-03-05T08:00:00Z")", eight, 0, false},
        {R"("start":"2021-03-05T08:00:00.500+02:00")", eight.AddMilliseconds(500), 0, false},
        {R"("start":"2021-03-05T08:00:00-0530")", eight, 0, false},
        // what does not convert
        {R"("start":"05.03.2021 08:00")", std::nullopt, 0, false},
        {R"("start":"2021-03-05T08:00:00 CET")", std::nullopt, 0, false},
        {R"("start":"02/30/2021 08:00")", std::nullopt, 0, false},
        {R"("start":null)", std::nullopt, 0, false},
        {R"("dayMask":"127.5")", std::nullopt, 0, false},
        {R"("dayMask":"2147483648")", std::nullopt, 0, false},
        {R"("isDailyInterval":"yes")", std::nullopt, 0, false},
        {R"("id":null)", std::nullopt, 0, false},
        {R"("id":{"a":1})", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        tavtest::LogCapture log;
        // the element under test stands between two good ones: a skip keeps both
        const std::string text = std::string(R"([{"id":"a"},{)") + c.element + R"(},{"id":"b"}])";
        const auto list = CheckInPermission::ToCheckInPermissions(text);
        if (!c.start) {
            ASSERT_EQ(list.size(), 2u) << c.element;
            EXPECT_EQ(list[1].ID(), "b");
            EXPECT_EQ(log.Count("CheckInPermission: element 1 skipped"), 1u) << c.element;
            continue;
        }
        ASSERT_EQ(list.size(), 3u) << c.element;
        if (std::string(c.element).find("start") != std::string::npos) {
            EXPECT_EQ(list[1].Start(), *c.start) << c.element;
        }
        EXPECT_EQ(list[1].DayMask(), c.dayMask) << c.element;
        EXPECT_EQ(list[1].isDailyInterval(), c.daily) << c.element;
        EXPECT_TRUE(log.Lines().empty()) << c.element;
    }
}

TEST(CheckInRecords, StructureAndSingleReaders) {
    tavtest::LogCapture log;
    // a root of the other kind
    EXPECT_TRUE(CheckInUser::ToCheckInUsers(kUser).empty());
    EXPECT_EQ(CheckInUser::ToCheckInUser(std::string("[") + kUser + "]"), CheckInUser());
    EXPECT_TRUE(CheckInGate::ToCheckInGates("").empty());
    EXPECT_EQ(CheckInPermission::ToCheckInPermission(""), CheckInPermission());
    EXPECT_TRUE(CheckInPermission().Gates()->empty()); // the fallback has an empty gate list
    EXPECT_TRUE(log.Lines().empty());

    // an element that is no object ends the list, with a log line
    const auto gates = CheckInGate::ToCheckInGates(R"([{"tav_id":"1"},"g2",{"tav_id":"3"}])");
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(log.Count("CheckInGate: element 1 is no object; the list ends there"), 1u);

    // nested values of the wrong kind: an empty list, the empty user
    const auto zone = CheckInZone::ToCheckInZone(R"({"tav_id":"z","gates":null})");
    EXPECT_EQ(zone.gates(), std::vector<CheckInGate>{});
    const auto p = CheckInPermission::ToCheckInPermission(R"({"user":"7","gates":{"a":1}})");
    EXPECT_EQ(p.User(), CheckInUser());
    EXPECT_EQ(p.Gates(), std::vector<CheckInGate>{});
    // a nested list reads by the list rules: a bad gate is skipped, the permission kept
    const auto q = CheckInPermission::ToCheckInPermissions(R"([{"id":"1","gates":[{"tav_id":null},{"tav_id":"g"}]}])");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].Gates(), std::vector<CheckInGate>{CheckInGate("g", "")});
}

TEST(CheckInRecords, AccessCodesNeverReachTheLog) {
    tavtest::LogCapture log;
    // a code that is no string skips that user only
    const auto users = CheckInUser::ToCheckInUsers(
        R"([{"id":"1","accessCodes":["4711",8080]},{"id":"2","accessCodes":["2468"]},{"id":"3","accessCodes":"1357"}])");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].ID(), "2");
    EXPECT_EQ(users[1].accessCodes(), std::nullopt); // codes that are no array: no list
    EXPECT_EQ(log.Count("CheckInUser: element 0 skipped"), 1u);
    // single reader: the fresh user
    EXPECT_EQ(CheckInUser::ToCheckInUser(R"({"id":"1","accessCodes":[4711]})"), CheckInUser());
    // a permission whose user does not read keeps the empty user
    const auto permission = CheckInPermission::ToCheckInPermission(R"({"id":"9","user":{"accessCodes":[4711]}})");
    EXPECT_EQ(permission.ID(), "9");
    EXPECT_EQ(permission.User(), CheckInUser());

    // the log form of a permission and of a user
    const std::string line = AnnsPermission().ToString();
    EXPECT_NE(line.find(R"("accessCodes":["***"])"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("name":"Ann")"), std::string::npos) << line;
    EXPECT_EQ(Ann().ToString().find("1234"), std::string::npos);
    kpl::Console::WriteLine(AnnsPermission());
    for (const std::string& l : log.Lines()) {
        EXPECT_EQ(l.find("1234"), std::string::npos) << l;
        EXPECT_EQ(l.find("4711"), std::string::npos) << l;
        EXPECT_EQ(l.find("8080"), std::string::npos) << l;
    }
}
