// The week program's wire form, as bytes: where each set-point sits, a whole program
// read and written back, the mode-only forms, and every other value refused whole.
#include "floorplan/widgets/kplRuvoWeekProgram.h"
#include "protocol/Frame.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Program(std::uint8_t mode, float base) {
    kplRuvoWeekProgram::Values v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = base + 0.5f * static_cast<float>(i % 24);
    Bytes b = kplRuvoWeekProgram::ToBytes(true, v);
    b[0] = mode;
    return b;
}

kpl::Ruvo::Frame DataFrame(const Bytes& value, kpl::EValue type = kpl::EValue::BinaryData) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    f.SetParameterID(100);
    f.SetAsData(value);
    f.SetTypeValue(type);
    return f;
}

TEST(WeekProgram, SetPointsSitAtTheirIndexAsLittleEndianFloats) {
    struct Case {
        int day, hour;
        std::size_t index, offset;
    } cases[] = {{0, 0, 0, 1}, {2, 7, 55, 221}, {6, 23, 167, 669}};
    for (const Case& c : cases) {
        kplRuvoWeekProgram::Values v{};
        ASSERT_EQ(kplRuvoWeekProgram::Index(c.day, c.hour), c.index);
        v[c.index] = 21.5f;
        const Bytes b = kplRuvoWeekProgram::ToBytes(false, v);
        ASSERT_EQ(b.size(), 673u);
        EXPECT_EQ(Bytes(b.begin() + static_cast<long>(c.offset), b.begin() + static_cast<long>(c.offset) + 4),
                  (Bytes{0x00, 0x00, 0xAC, 0x41}))
            << "day " << c.day << " hour " << c.hour;
        int nonZero = 0;
        for (std::uint8_t x : b) nonZero += x != 0;
        EXPECT_EQ(nonZero, 2) << "only the one set-point is written";
    }
}

TEST(WeekProgram, AWholeProgramRoundTripsAndAMode2GoesBackAs1) {
    kplRuvoWeekProgram p;
    EXPECT_FALSE(p.hasValues());
    const Bytes sent = Program(1, 18);
    EXPECT_EQ(p.Read(DataFrame(sent)), kplRuvoWeekProgram::ERead::Program);
    EXPECT_TRUE(p.hasValues());
    EXPECT_FLOAT_EQ(p.values()[kplRuvoWeekProgram::Index(2, 7)], 21.5f);
    EXPECT_EQ(kplRuvoWeekProgram::ToBytes(p.running(), p.values()), sent);

    EXPECT_EQ(p.Read(DataFrame(Program(2, 18))), kplRuvoWeekProgram::ERead::Program);
    EXPECT_EQ(p.mode(), 2);
    EXPECT_TRUE(p.running());
    EXPECT_EQ(kplRuvoWeekProgram::ToBytes(p.running(), p.values())[0], 1);
}

TEST(WeekProgram, TheModeAloneChangesOnlyTheMode) {
    struct Case {
        const char* what;
        kpl::Ruvo::Frame frame;
        bool running;
    };
    kpl::Ruvo::Frame uchar;
    uchar.SetTypeValue(kpl::EValue::UChar);
    uchar.SetAsUChar(0);
    const Case cases[] = {{"one BinaryData byte", DataFrame({0}), false},
                          {"one BinaryData byte 2", DataFrame({2}), true},
                          {"UChar 0", uchar, false}};
    for (const Case& c : cases) {
        kplRuvoWeekProgram p;
        ASSERT_EQ(p.Read(DataFrame(Program(1, 18))), kplRuvoWeekProgram::ERead::Program);
        const kplRuvoWeekProgram::Values before = p.values();
        EXPECT_EQ(p.Read(c.frame), kplRuvoWeekProgram::ERead::Mode) << c.what;
        EXPECT_EQ(p.running(), c.running) << c.what;
        EXPECT_EQ(p.values(), before) << c.what;
    }
    kplRuvoWeekProgram fresh;
    fresh.Read(DataFrame({1}));
    EXPECT_FALSE(fresh.hasValues()) << "a mode is no program";
}

TEST(WeekProgram, AnyOtherValueIsRefusedWholeWithALogLine) {
    struct Case {
        const char* what;
        Bytes value;
        kpl::EValue type;
    } cases[] = {
        {"100 bytes", Bytes(100, 0x11), kpl::EValue::BinaryData},
        {"700 bytes", Bytes(700, 0x11), kpl::EValue::BinaryData},
        {"672 bytes", Bytes(672, 0x11), kpl::EValue::BinaryData},
        {"674 bytes", Bytes(674, 0x11), kpl::EValue::BinaryData},
        {"no bytes", Bytes{}, kpl::EValue::BinaryData},
        {"a text", Bytes(673, 0x31), kpl::EValue::CharString},
    };
    for (const Case& c : cases) {
        kplRuvoWeekProgram p;
        const Bytes program = Program(1, 18);
        ASSERT_EQ(p.Read(DataFrame(program)), kplRuvoWeekProgram::ERead::Program);
        tavtest::LogCapture log;
        EXPECT_EQ(p.Read(DataFrame(c.value, c.type)), kplRuvoWeekProgram::ERead::Refused) << c.what;
        EXPECT_EQ(kplRuvoWeekProgram::ToBytes(p.running(), p.values()), program) << c.what << ": mode included";
        EXPECT_EQ(p.mode(), 1) << c.what;
        EXPECT_TRUE(log.Contains("left as it was")) << c.what;
    }
}

} // namespace
