// The typed key readers give for every kind of JSON value what reading the value's text
// form gives: the same number, or the same failure.
#include "scene/SceneJson.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "platform/StringCompare.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

namespace sj = kpl::Ruvo::scenejson;

// The reader's result on {"k": <value>}, and the result of the text reader on the
// value's text form; none where it throws.
template <class T>
struct Pair {
    // Two empty optionals compare equal, so a pair in which both readers threw counts as
    // agreement, and one in which a single reader threw does not.
    std::optional<T> typed, text;
};

// The value is pasted into the JSON as it stands, so a string value has to bring its own quotes:
// "\"7\"" tests a string and "7" a number.
template <class T>
Pair<T> Read(const std::string& value, T (*typed)(const kpl::JsonObject&, std::string_view),
             T (*fromText)(std::string_view, std::string_view)) {
    auto root = kpl::kplJson::Parse("{\"k\": " + value + "}");
    EXPECT_TRUE(root) << value;
    Pair<T> p;
    // After a failed parse both sides are empty and would compare equal. The EXPECT above is what
    // makes such a case fail.
    if (!root) return p;
    // Only kplException counts as a refusal. Any other exception leaves Read and fails the test.
    try {
        p.typed = typed(*root, "k");
    } catch (const kpl::kplException&) {}
    try {
        p.text = fromText(*(*root)["k"].TextForm(), "k");
    } catch (const kpl::kplException&) {}
    return p;
}

TEST(SceneJsonTest, TypedReadersAgreeWithTheTextForm) {
    // 2147483647 is the largest 32-bit signed value and 2147483648 the first beyond it. The last
    // number does not fit 64 bits either.
    for (const char* v : {"0", "7", "\"7\"", "\" 12 \"", "2147483647", "2147483648", "-3", "\"-3\"", "1.5", "\"x\"",
                          "true", "99999999999999999999"}) {
        const auto p = Read<std::int32_t>(v, &sj::Int32, &sj::ToInt32);
        EXPECT_EQ(p.typed, p.text) << "Int32 " << v;
    }
    for (const char* v : {"0", "255", "256", "\"200\"", "-1", "2.0", "false"}) {
        const auto p = Read<std::uint8_t>(v, &sj::Byte, &sj::ToByte);
        EXPECT_EQ(p.typed, p.text) << "Byte " << v;
    }
    // 1e39 is beyond the range of a float. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so a detour through double could round differently from the text.
    for (const char* v : {"0", "3", "1.25", "-0.5", "1e-7", "\"1,000\"", "\" 2.5 \"", "1e39", "-1e39",
                          "9007199254740993", "123456789012345678901", "\"x\"", "true"}) {
        const auto p = Read<float>(v, &sj::Float, &sj::ToFloat);
        EXPECT_EQ(p.typed, p.text) << "Float " << v;
    }
    for (const char* v : {"true", "false", "\"True\"", "\"FALSE\"", "\" true \"", "\"yes\"", "1", "\"\""}) {
        const auto p = Read<bool>(v, &sj::Bool, &sj::ToBool);
        EXPECT_EQ(p.typed, p.text) << "Bool " << v;
    }
}

TEST(SceneJsonTest, BooleansAndCaseIgnoringCompareReadAsciiAndOtherLettersAlike) {
    EXPECT_EQ(sj::TryBool("TrUe"), true);
    EXPECT_EQ(sj::TryBool("\tfalse\n"), false);
    // A letter outside ASCII must make the text unreadable and must not be skipped or folded to
    // "u".
    EXPECT_EQ(sj::TryBool("trüe"), std::nullopt);
    EXPECT_EQ(platform::ToLowerInvariant("Tav-GUI"), "tav-gui");
    EXPECT_EQ(platform::ToLowerInvariant("ÄRGER Öl"), "ärger öl");
    EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("TAV-gui", "tav-GUI"));
    EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("ÄRGER", "ärger"));
    EXPECT_FALSE(platform::EqualsOrdinalIgnoreCase("tav", "tav-gui"));
    EXPECT_FALSE(platform::EqualsOrdinalIgnoreCase("ärger", "arger"));
}

TEST(SceneJsonTest, OptionalTextsAndObjectsOfAbsentOrWrongKeys) {
    auto root = kpl::kplJson::Parse(R"({"s": "a", "n": 5, "o": {"x": 1}, "a": [1]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(sj::OptText(*root, "s"), "a");
    // A number is handed out in its text form. An absent key gives no text, but an object under
    // the key throws, so a wrong record is not mistaken for a missing entry.
    EXPECT_EQ(sj::OptText(*root, "n"), "5");
    EXPECT_EQ(sj::OptText(*root, "missing"), std::nullopt);
    EXPECT_THROW(sj::OptText(*root, "o"), kpl::kplException);
    EXPECT_EQ(sj::Int32(sj::ObjectAt(*root, "o"), "x"), 1);
    EXPECT_THROW(sj::ObjectAt(*root, "a"), kpl::kplException);
    EXPECT_THROW(sj::ObjectAt(*root, "missing"), kpl::kplException);
}

} // namespace
