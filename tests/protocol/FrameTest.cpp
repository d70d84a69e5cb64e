/*
 * Pins down the byte layout of a protocol frame and how values go in and come out: wire bytes,
 * text and object forms, the one-line dump, header checks and the login frame. Make builds most
 * sample frames by setting the value, then scope and identifier, and Of copies the finished buffer
 * for comparison. The tests share one piece of state, the static list of secret parameters, which
 * the dump test changes and restores.
 */
#include "protocol/Frame.h"
#include "protocol/Login.h"

#include "core/kplException.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using kpl::EProtocolDataFrameScope;
using kpl::EValue;
using kpl::Ruvo::Frame;
using Bytes = std::vector<std::uint8_t>;

// Returns a copy, so the bytes stay valid when the frame is changed or destroyed; bufferPtr is
// only a view into the frame.
Bytes Of(const Frame& f) {
    auto b = f.bufferPtr();
    return {b.begin(), b.end()};
}

// Setting the value fixes type and size; the two calls after it change only header bits and must
// leave the check byte valid, which the wire test confirms for its cases.
Frame Make(EProtocolDataFrameScope scope, std::uint32_t id, const std::function<void(Frame&)>& set) {
    Frame f;
    set(f); // the request builders set the value first
    f.SetFrameScope(scope);
    f.SetParameterID(id);
    return f;
}

// expected is the whole buffer: nine bytes for a small frame, nine plus the payload for a big one.
struct WireCase {
    const char* name;
    std::function<Frame()> build;
    Bytes expected;
};

TEST(Frame, BuildsTheWireBytesOfEachValueType) {
    // The first four bytes are a little-endian word of identifier << 12, type << 4 and scope. For
    // the UChar case, 1010007 is 0xF6957, type 3 and scope 0 give 0xF6957030, sent as 30 70 95 F6.
    // Bytes 4 to 7 hold the value, or the payload length of a big frame. Byte 8 is the XOR of the
    // eight before it: 0x30 ^ 0x70 ^ 0x95 ^ 0xF6 = 0x23. The payload is not covered: for "ab" the
    // length 3, which counts the closing NUL, enters the XOR, but the letters do not.
    const std::vector<WireCase> cases = {
        {"new frame", [] { return Frame(); }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Read UChar 0 of 1010007",
         [] { return Make(EProtocolDataFrameScope::Read, 1010007, [](Frame& f) { f.SetAsUChar(0); }); },
         {0x30, 0x70, 0x95, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x23}},
        {"Write UInt 0x11223344 of 1234",
         [] { return Make(EProtocolDataFrameScope::Write, 1234, [](Frame& f) { f.SetAsUInt(0x11223344); }); },
         {0x71, 0x20, 0x4D, 0x00, 0x44, 0x33, 0x22, 0x11, 0x58}},
        {"Physical Float 21.5 of 4711",
         [] { return Make(EProtocolDataFrameScope::Physical, 4711, [](Frame& f) { f.SetAsFloat(21.5f); }); },
         {0xA3, 0x70, 0x26, 0x01, 0x00, 0x00, 0xAC, 0x41, 0x19}},
        {"Write CharString ab of 1010022",
         [] { return Make(EProtocolDataFrameScope::Write, 1010022, [](Frame& f) { f.SetAsString("ab"); }); },
         {0xC1, 0x60, 0x96, 0xF6, 0x03, 0x00, 0x00, 0x00, 0xC2, 0x61, 0x62, 0x00}},
        {"empty text is a big frame of payload 1",
         [] { return Make(EProtocolDataFrameScope::Write, 1010022, [](Frame& f) { f.SetAsString(""); }); },
         {0xC1, 0x60, 0x96, 0xF6, 0x01, 0x00, 0x00, 0x00, 0xC0, 0x00}},
        {"ULong above 32 bits sends the low half",
         [] { return Make(EProtocolDataFrameScope::Read, 0, [](Frame& f) { f.SetAsULong((1ull << 32) + 5); }); },
         {0x90, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x95}},
        {"relation frame of monitor 5",
         [] { return Make(EProtocolDataFrameScope::Write, 1000003, [](Frame& f) { f.SetAsULong(5); }); },
         {0x91, 0x30, 0x24, 0xF4, 0x05, 0x00, 0x00, 0x00, 0x74}},
        {"Double 1.0 carries 8 payload bytes",
         [] { return Make(EProtocolDataFrameScope::Write, 1, [](Frame& f) { f.SetAsDouble(1.0); }); },
         {0xB1, 0x10, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xA9, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"Short -2",
         [] { return Make(EProtocolDataFrameScope::Read, 2, [](Frame& f) { f.SetAsShort(-2); }); },
         {0x40, 0x20, 0x00, 0x00, 0xFE, 0xFF, 0x00, 0x00, 0x61}},
        {"Bool true",
         [] { return Make(EProtocolDataFrameScope::Read, 3, [](Frame& f) { f.SetAsBool(true); }); },
         {0x10, 0x30, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Frame f = c.build();
        EXPECT_EQ(Of(f), c.expected);
        EXPECT_TRUE(f.hasValidChk());
        EXPECT_EQ(f.bufferSize(), c.expected.size());
    }
}

// One frame is reused for all types, so each setter must also replace type and size left by the
// one before. Long and ULong travel as 32 bits: 2^32 + 5 comes back as 5, while -1 survives
// because the low half is sign-extended on reading.
TEST(Frame, ReadsBackWhatWasSetWithTheWireWidths) {
    Frame f;
    f.SetAsULong((1ull << 32) + 5);
    EXPECT_EQ(f.GetAsULong(), 5u);
    f.SetAsLong(-1);
    EXPECT_EQ(f.GetAsLong(), -1);
    f.SetAsFloat(21.5f);
    EXPECT_EQ(f.GetAsDouble(), 0.0); // only a Double frame has a double
    EXPECT_EQ(f.GetAsFloat(), 21.5f);
    f.SetAsDouble(-2.25);
    EXPECT_EQ(f.GetAsDouble(), -2.25);
    f.SetAsChar(u'\u00E9');
    EXPECT_EQ(f.GetAsChar(), u'\u00E9');
    // The single byte 0xE9 is taken as a character code, so its text form is the two-byte UTF-8
    // sequence.
    EXPECT_EQ(f.GetAsString(), "\xC3\xA9");
    f.SetAsChar(u'\u20AC'); // only the low 8 bits travel
    EXPECT_EQ(f.GetAsChar(), char16_t{0xAC});
}

// 1048575 is 2^20 - 1, the largest identifier that fits. 1048576 has only bit 20 set, which is cut
// off, so the identifier becomes 0 and does not spill into the neighbouring type bits.
TEST(Frame, ParameterIdentifierKeepsTwentyBits) {
    Frame f;
    f.SetAsUChar(7);
    f.SetParameterID(1048575);
    EXPECT_EQ(f.parameterID(), 1048575u);
    EXPECT_EQ(f.typeValue(), EValue::UChar);
    f.SetParameterID(1048576);
    EXPECT_EQ(f.parameterID(), 0u);
    EXPECT_EQ(f.typeValue(), EValue::UChar);
    EXPECT_TRUE(f.hasValidChk());
}

TEST(Frame, ChangingTheValueTypeResizesAndKeepsScopeAndIdentifier) {
    Frame f;
    f.SetAsString("a longer text that needs the heap buffer");
    f.SetFrameScope(EProtocolDataFrameScope::Response);
    f.SetParameterID(4711);
    EXPECT_FALSE(f.isSmall());
    // A big frame's data starts after the nine-byte header. A small frame keeps its value inside
    // the header at index 4, and its data size is 4 even for a one-byte UChar, as checked below.
    EXPECT_EQ(f.dataPtrIndex(), 9u);
    f.SetAsUChar(3);
    EXPECT_EQ(f.bufferSize(), 9u);
    EXPECT_EQ(f.scope(), EProtocolDataFrameScope::Response);
    EXPECT_EQ(f.parameterID(), 4711u);
    EXPECT_EQ(f.GetAsUChar(), 3);
    EXPECT_EQ(f.dataPtrIndex(), 4u);
    EXPECT_EQ(f.dataSize(), 4u);
    EXPECT_TRUE(f.hasValidChk());
    // Unlike a change of type, Reset also clears scope and identifier, giving the nine zero bytes
    // of a new frame.
    f.Reset();
    EXPECT_EQ(Of(f), Bytes(9, 0));
}

TEST(Frame, BinaryDataAsUInt32Array) {
    Frame f;
    // Ten bytes hold two complete little-endian numbers; the last two bytes do not fill a third
    // and are dropped.
    const Bytes ten = {1, 0, 0, 0, 2, 0, 0, 0, 9, 9};
    f.SetAsData(ten);
    auto a = f.GetDataAsUInt32Array();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, (std::vector<std::uint32_t>{1, 2}));
    // The four value bytes of a UInt frame would make one number, but the conversion is only for
    // BinaryData and gives no value.
    f.SetAsUInt(5);
    EXPECT_FALSE(f.GetDataAsUInt32Array().has_value());
}

TEST(Frame, TextAndObjectFormsByType) {
    struct Case {
        const char* name;
        std::function<void(Frame&)> set;
        std::string text;
        kpl::Value object;
    };
    // Long and ULong give 64-bit objects although only 32 bits travel. Float text has up to 7
    // significant digits and Double up to 15, so 1/3 becomes 0.3333333. The NUL case passes an
    // explicit length of 3, as a plain literal would end at the NUL. A type without a known form
    // gives "UnKnown" and an empty Value instead of an error.
    const std::vector<Case> cases = {
        {"Bool", [](Frame& f) { f.SetAsBool(true); }, "True", kpl::Value(true)},
        {"UChar", [](Frame& f) { f.SetAsUChar(200); }, "200", kpl::Value(std::uint8_t{200})},
        {"Short", [](Frame& f) { f.SetAsShort(-300); }, "-300", kpl::Value(std::int16_t{-300})},
        {"UShort", [](Frame& f) { f.SetAsUShort(65535); }, "65535", kpl::Value(std::uint16_t{65535})},
        {"Int", [](Frame& f) { f.SetAsInt(-7); }, "-7", kpl::Value(std::int32_t{-7})},
        {"UInt", [](Frame& f) { f.SetAsUInt(4000000000u); }, "4000000000", kpl::Value(std::uint32_t{4000000000u})},
        {"Long", [](Frame& f) { f.SetAsLong(-5); }, "-5", kpl::Value(std::int64_t{-5})},
        {"ULong", [](Frame& f) { f.SetAsULong(6); }, "6", kpl::Value(std::uint64_t{6})},
        {"Float G7", [](Frame& f) { f.SetAsFloat(1.0f / 3.0f); }, "0.3333333", kpl::Value(1.0f / 3.0f)},
        {"Float exponent", [](Frame& f) { f.SetAsFloat(1e20f); }, "1E+20", kpl::Value(1e20f)},
        {"Double G15", [](Frame& f) { f.SetAsDouble(0.1); }, "0.1", kpl::Value(0.1)},
        {"CharString drops NULs", [](Frame& f) { f.SetAsString(std::string("a\0b", 3)); }, "ab",
         kpl::Value(std::string("ab"))},
        {"CharString invalid UTF-8", [](Frame& f) { f.SetAsString("x\xFFy"); }, "x\xEF\xBF\xBDy",
         kpl::Value(std::string("x\xEF\xBF\xBDy"))},
        {"BinaryData",
         [](Frame& f) {
             // Each byte is written with a space after it, so the expected text ends in a space.
             f.SetAsData(Bytes{0x01, 0xAB});
         },
         "0x01 0xAB ", kpl::Value(kpl::Bytes{0x01, 0xAB})},
        {"BinaryData empty", [](Frame& f) { f.SetAsData(Bytes{}); }, "", kpl::Value(kpl::Bytes{})},
        {"UnKnown", [](Frame&) {}, "UnKnown", kpl::Value()},
        {"undefined type", [](Frame& f) { f.SetTypeValue(std::uint8_t{200}); }, "UnKnown", kpl::Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh frame per case matters for "UnKnown", whose setter does nothing and relies on
        // the initial type.
        Frame f;
        c.set(f);
        EXPECT_EQ(f.GetAsString(), c.text);
        EXPECT_EQ(f.GetAsObject(), c.object);
    }
}

// Plain ASCII is taken eight bytes at a time: a NUL or a non-ASCII byte is found at every
// place of a longer text, inside a block of eight as in the bytes after the last one.
TEST(Frame, TextDropsNulAndReplacesInvalidBytesAnywhereInALongText) {
    const std::string plain = "abcdefghijklmnopqrst"; // 20 bytes: two blocks and a tail of four
    for (std::size_t at = 0; at < plain.size(); ++at) {
        SCOPED_TRACE(at);
        std::string withNul = plain;
        // Writing into the string keeps its length at 20, so the NUL reaches the frame as content
        // and not as the end of the text.
        withNul[at] = '\0';
        Frame nul;
        nul.SetAsString(withNul);
        EXPECT_EQ(nul.GetAsString(), plain.substr(0, at) + plain.substr(at + 1));

        std::string withInvalid = plain;
        // 0xFF cannot occur in valid UTF-8. It is replaced by the three bytes of U+FFFD, so the
        // result is 22 bytes long and everything after it shifts by two.
        withInvalid[at] = '\xFF';
        Frame invalid;
        invalid.SetAsString(withInvalid);
        EXPECT_EQ(invalid.GetAsString(), plain.substr(0, at) + "\xEF\xBF\xBD" + plain.substr(at + 1));

        std::string withUtf8 = plain;
        // One byte becomes two, so at position 7 the character covers bytes 7 and 8 and straddles
        // the first two blocks; at 15 it straddles the second block and the tail. Looking at each
        // block alone would break it.
        withUtf8.replace(at, 1, "\xC3\xBC"); // ü stays as it is
        Frame utf8;
        utf8.SetAsString(withUtf8);
        EXPECT_EQ(utf8.GetAsString(), withUtf8);
    }
    Frame same;
    same.SetAsString(plain);
    EXPECT_EQ(same.GetAsString(), plain);
}

TEST(Frame, DumpsOneLine) {
    struct Case {
        const char* name;
        std::function<Frame()> build;
        // Index of the last payload byte to list, not a count: 1 lists two bytes. A negative value
        // lists them all.
        int max;
        std::string text;
    };
    // The identifier is printed in three ways: a known system command or connection-layer number
    // by its name, an unnamed one such as 1000005 as a bare number, and other parameters after an
    // [id] tag. The size is that of the data area, so it is 4 for small frames, and for text it
    // includes the NUL, giving 3 for "ab".
    const std::vector<Case> cases = {
        {"system command",
         [] { return Make(EProtocolDataFrameScope::Read, 1010007, [](Frame& f) { f.SetAsUChar(0); }); }, 32,
         "[Small][Read][UChar][CmdQueryDbMd5][size][4][chk][0x23][0]"},
        {"device parameter",
         [] { return Make(EProtocolDataFrameScope::Write, 1234, [](Frame& f) { f.SetAsUInt(0x11223344); }); }, 32,
         "[Small][Write][UInt][id][1234][size][4][chk][0x58][287454020]"},
        {"text", [] { return Make(EProtocolDataFrameScope::Write, 1010022, [](Frame& f) { f.SetAsString("ab"); }); },
         32, "[Big][Write][CharString][CmdRuvoMessage][size][3][chk][0xC2][ab]"},
        {"1000000 and 1010000 are plain identifiers",
         [] { return Make(EProtocolDataFrameScope::Read, 1000000, [](Frame& f) { f.SetAsBool(false); }); }, 32,
         "[Small][Read][Bool][id][1000000][size][4][chk][0xC0][False]"},
        {"connection-layer identifier",
         [] { return Make(EProtocolDataFrameScope::Write, 1000003, [](Frame& f) { f.SetAsULong(5); }); }, 32,
         "[Small][Write][ULong][Relation][size][4][chk][0x74][5]"},
        {"unnamed connection-layer identifier",
         [] { return Make(EProtocolDataFrameScope::Write, 1000005, [](Frame& f) { f.SetAsUChar(1); }); }, 32,
         "[Small][Write][UChar][1000005][size][4][chk][0xB0][1]"},
        {"binary data cut after index max",
         [] { return Make(EProtocolDataFrameScope::Response, 42, [](Frame& f) {
                  // Four bytes with max 1 stop after 0x02 and end in "...", while the size field
                  // still says 4.
                  f.SetAsData(Bytes{1, 2, 3, 4});
              }); },
         1, "[Big][Response][BinaryData][id][42][size][4][chk][0x74][0x01 0x02 ...]"},
        {"binary data listed whole with a negative max",
         [] { return Make(EProtocolDataFrameScope::Response, 42, [](Frame& f) {
                  f.SetAsData(Bytes{1, 2});
              }); }, -1,
         "[Big][Response][BinaryData][id][42][size][2][chk][0x72][0x01 0x02 ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Frame f = c.build();
        EXPECT_EQ(f.Dump(c.max), c.text);
    }
}

TEST(Frame, DumpShowsSecretValuesOnlyAsTypeAndSize) {
    // The login frame never shows its text.
    auto login = kpl::Ruvo::Login::BuildLoginFrame(kpl::ERuvoSystemParameters::Command, "admin", "s3cret");
    // A negative max asks for the whole payload, the case in which a dump would reveal the most.
    // The 12 bytes are the five of the user name, one separator and the six of the password.
    const std::string dump = login->Dump(-1);
    EXPECT_NE(dump.find("<BinaryData 12 bytes>"), std::string::npos) << dump;
    // The check byte is itself printed with 0x. Adding 8, the length of "[chk][0x", starts the
    // search behind that prefix, so a further 0x could only come from listed payload.
    EXPECT_EQ(dump.find("0x", dump.find("[chk][0x") + 8), std::string::npos) << "no payload bytes listed: " << dump;

    // A parameter registered as carrying a secret (a PIN, say) shows no text.
    Frame pin = Make(EProtocolDataFrameScope::Write, 777, [](Frame& f) { f.SetAsString("1234"); });
    // The text is visible before registration, which shows that the later absence is due to
    // AddSecretParameter.
    EXPECT_NE(pin.Dump(32).find("[1234]"), std::string::npos);
    // The registration is static and applies to frames that already exist: pin was built before it
    // and is not touched again. The five bytes shown are four digits and the NUL.
    Frame::AddSecretParameter(777);
    EXPECT_NE(pin.Dump(32).find("[<CharString 5 bytes>]"), std::string::npos) << pin.Dump(32);
    EXPECT_EQ(pin.Dump(32).find("1234"), std::string::npos);
    // a number of the same parameter is no secret text
    Frame level = Make(EProtocolDataFrameScope::Write, 777, [](Frame& f) { f.SetAsUChar(4); });
    EXPECT_NE(level.Dump(32).find("[4]"), std::string::npos);
    // The list outlives this test, so 777 has to be taken out again or its text would stay hidden
    // in tests run later in the same process. The checks above are EXPECT, not ASSERT, so a failed
    // one does not skip this line.
    Frame::RemoveSecretParameter(777);
    EXPECT_NE(pin.Dump(32).find("[1234]"), std::string::npos);
}

TEST(Frame, SetFromHeaderChecksTheHeader) {
    tavtest::LogCapture log;
    Frame f = Make(EProtocolDataFrameScope::Write, 1010022, [](Frame& x) { x.SetAsString("ab"); });
    Bytes header(f.bufferPtr().begin(), f.bufferPtr().begin() + 9);

    Frame received;
    // A header must be exactly nine bytes; with eight the frame is left as it was.
    EXPECT_EQ(received.SetFromHeader(Bytes(8, 0)), Frame::kHeaderWrongSize);
    EXPECT_EQ(Of(received), Bytes(9, 0)) << "unchanged";

    EXPECT_EQ(received.SetFromHeader(header), Frame::kHeaderOk);
    // The frame takes its size from the header alone: nine bytes plus the announced three, with
    // the payload still to be filled in by the caller.
    EXPECT_EQ(received.bufferSize(), 12u) << "payload area waits for the receiver";
    EXPECT_EQ(received.dataSize(), 3u);
    EXPECT_TRUE(received.hasValidChk());

    Bytes bad = header;
    bad[8] ^= 0x01;
    // A count of zero here shows that the wrong-size and the good header logged no checksum error,
    // so the one counted below belongs to the bad header.
    EXPECT_EQ(log.Count("[Invalid Checksum]["), 0u);
    EXPECT_EQ(received.SetFromHeader(bad), Frame::kHeaderBadChk);
    EXPECT_EQ(log.Count("[Invalid Checksum]["), 1u);

    // A length above the receiver's bound is refused before anything is allocated.
    Frame big = Make(EProtocolDataFrameScope::Write, 1, [](Frame& x) { x.SetAsData(Bytes(2000, 7)); });
    Bytes bigHeader(big.bufferPtr().begin(), big.bufferPtr().begin() + 9);
    // The bound is inclusive: 2000 bytes are refused at 1999 and accepted at 2000. After the
    // refusal the frame has only its nine header bytes, with no room reserved for the payload.
    EXPECT_EQ(received.SetFromHeader(bigHeader, 1999), Frame::kHeaderTooLarge);
    EXPECT_EQ(received.bufferSize(), 9u);
    EXPECT_EQ(received.SetFromHeader(bigHeader, 2000), Frame::kHeaderOk);
    EXPECT_EQ(received.bufferSize(), 2009u);
}

TEST(Frame, GettersNeverReadOutsideTheBuffer) {
    Frame f;
    f.SetAsData(Bytes{1, 2});
    // The getter goes by the bytes present, not by the BinaryData type: 01 02 read as
    // little-endian is 0x0201. Int and Float need four bytes, so with two they throw instead of
    // reading past the end.
    EXPECT_EQ(f.GetAsShort(), 0x0201);
    EXPECT_THROW(f.GetAsInt(), kpl::kplException);
    EXPECT_THROW(f.GetAsFloat(), kpl::kplException);
    // the header-only form of a big type (an empty value) has no payload
    Frame empty;
    empty.SetAsData(Bytes{});
    EXPECT_EQ(empty.bufferSize(), 9u);
    EXPECT_EQ(empty.GetAsObject(), kpl::Value(kpl::Bytes{}));
    EXPECT_EQ(empty.GetAsString(), "");
    // A received Double of 2 bytes: reading it fails, dumping it does not.
    Bytes header = {0xB2, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00};
    header[8] = Frame::GetChk(header.data());
    Frame shortDouble;
    ASSERT_EQ(shortDouble.SetFromHeader(header), Frame::kHeaderOk);
    EXPECT_THROW(shortDouble.GetAsDouble(), kpl::kplException);
    EXPECT_EQ(shortDouble.Dump(32), "[Big][Response][Double][id][1][size][2][chk][0xA0][<Double 2 bytes, invalid>]");
    header[8] ^= 1; // and so does the log line of a bad header
    tavtest::LogCapture log;
    // The log line for a rejected header contains a dump of the frame, so Dump must cope with the
    // short Double here too; an exception would hide the real error.
    EXPECT_EQ(shortDouble.SetFromHeader(header), Frame::kHeaderBadChk);
    EXPECT_TRUE(log.Contains("[Invalid Checksum][[Big][Response][Double]"));
    Frame text;
    // Choosing the type without setting a text must read as an empty string.
    text.SetTypeValue(EValue::CharString);
    EXPECT_EQ(text.GetAsObject(), kpl::Value(std::string()));
}

// There are two kinds of failure: -1 when the frame has no type yet or the value is empty, and an
// exception when both exist but do not match.
TEST(Frame, SetValueWithCastNeedsTheFramesExactType) {
    Frame f;
    EXPECT_EQ(f.SetValueWithCast(kpl::Value(std::uint32_t{5})), -1) << "no type yet";
    f.SetTypeValue(EValue::UInt);
    EXPECT_EQ(f.SetValueWithCast(kpl::Value()), -1);
    EXPECT_EQ(f.SetValueWithCast(kpl::Value(std::uint32_t{77})), 0);
    EXPECT_EQ(f.GetAsUInt(), 77u);
    // 77 would fit into a UInt, but the signed type alone is enough for the exception; no numeric
    // conversion is tried.
    EXPECT_THROW(f.SetValueWithCast(kpl::Value(std::int32_t{77})), kpl::kplException);

    f.SetTypeValue(EValue::Float);
    EXPECT_THROW(f.SetValueWithCast(kpl::Value(std::int32_t{1})), kpl::kplException);
    EXPECT_EQ(f.SetValueWithCast(kpl::Value(2.5f)), 0);
    EXPECT_EQ(f.GetAsFloat(), 2.5f);

    f.SetTypeValue(EValue::CharString);
    // CharString is the exception to the exact match, since the value is turned into text first.
    EXPECT_EQ(f.SetValueWithCast(kpl::Value(std::int32_t{-12})), 0) << "text form of any value";
    EXPECT_EQ(f.GetAsString(), "-12");

    f.SetTypeValue(EValue::BinaryData);
    EXPECT_EQ(f.SetValueWithCast(kpl::Value(kpl::Bytes{9, 8})), 0);
    EXPECT_EQ(f.GetAsObject(), kpl::Value(kpl::Bytes{9, 8}));
    EXPECT_TRUE(f.hasValidChk());
}

TEST(Frame, CopiesAreIndependent) {
    Frame a;
    a.SetAsString("a text long enough for the heap, surely");
    Frame b = a;
    // Shrinking a to a small frame replaces its text. If b shared the buffer, its text would be
    // lost here.
    a.SetAsUChar(1);
    EXPECT_EQ(b.GetAsString(), "a text long enough for the heap, surely");
    // b is not used after this move; only c is expected to hold the text and a valid check byte.
    Frame c = std::move(b);
    EXPECT_EQ(c.GetAsString(), "a text long enough for the heap, surely");
    EXPECT_TRUE(c.hasValidChk());
}

TEST(Login, ScramblesTheTextAndTheServerReadsItBack) {
    auto f = kpl::Ruvo::Login::BuildLoginFrame(kpl::ERuvoSystemParameters::Monitor, "user", "p|w");
    EXPECT_EQ(f->scope(), EProtocolDataFrameScope::Write);
    EXPECT_EQ(f->parameterID(), 1000001u);
    EXPECT_EQ(f->typeValue(), EValue::BinaryData);
    // A view into f that skips the header, so f must stay alive and unchanged while it is used.
    // The eight bytes are four for the user, one separator and three for the password, without a
    // closing NUL.
    auto payload = f->bufferPtr().subspan(9);
    ASSERT_EQ(payload.size(), 8u);
    // The text is scrambled by XOR with one constant, so applying the same byte again restores it.
    EXPECT_EQ(payload[0], static_cast<std::uint8_t>('u' ^ kpl::Ruvo::kLoginScrambleByte));
    auto c = kpl::Ruvo::Login::ParseLoginFrame(*f);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->user, "user");
    // The password contains a '|' of its own and must come back whole, not cut off at that
    // character.
    EXPECT_EQ(c->password, "p|w");
}

} // namespace
