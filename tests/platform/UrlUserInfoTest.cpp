#include "platform/UrlUserInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(UrlUserInfo, EveryAddressLosesItsUserInformationAndTheRestStays) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"rtsp://admin:secret@10.0.0.9:554/live", "rtsp://10.0.0.9:554/live"},
        {"http://cam@[::1]:8080/snap.jpg?x=1", "http://[::1]:8080/snap.jpg?x=1"},
        // a password with '/', ':' and '@' (written as is) goes whole
        {"rtsp://u:p/a:s@s@cam/live", "rtsp://cam/live"},
        {"could not open 'rtsp://u:pw@cam/a' now", "could not open 'rtsp://cam/a' now"},
        {"two: http://a:b@one/x and https://c:d@two/y.", "two: http://one/x and https://two/y."},
        {"no user: http://cam/x, mail a@b", "no user: http://cam/x, mail a@b"},
        {"rtsp://u:pw@", "rtsp://"},
        {"://@", "://"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::RemoveUserInfo(c.in), c.out) << c.in;
}
