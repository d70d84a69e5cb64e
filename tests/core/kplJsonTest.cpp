/*
 * Checks the JSON readers and the writer. The lenient reader forgives comma mistakes and leading
 * zeros, the strict one refuses them, and the document reader has to build the same tree as the
 * lenient one. A text goes through one of the parse functions, and the resulting values are
 * reached through as... accessors, which give nothing for another kind. Malformed text gives no
 * result and, except in the strict reader, a log line. The reading limits are shared by the whole
 * process, so a test that changes them has to put them back.
 */
#include "core/kplJson.h"

#include "platform/InvariantNumber.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using kpl::JsonValue;
using kpl::kplJson;

namespace {
// Parses one value. A failure is recorded without ending the test, and the default value returned
// then keeps the caller from reading an empty result.
JsonValue Value(const std::string& text) {
    auto v = kplJson::ParseValue(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : JsonValue();
}
} // namespace

TEST(kplJson, NumbersFollowTheValueModel) {
    struct Case {
        const char* json;
        const char* kind;
        const char* text;
    };
    // The spelling decides the kind. A point or an exponent makes a double, even for 5.0; digits
    // alone make an int if they fit into 64 signed bits; a minus sign or an overflow makes a
    // decimal. Hence -5 is a decimal and 007 the int 7.
    const Case cases[] = {
        {"42", "int", "42"},
        {"0", "int", "0"},
        {"9223372036854775807", "int", "9223372036854775807"},     // 19 characters, fits
        {"9223372036854775808", "decimal", "9223372036854775808"}, // 19 characters, overflows
        {"9999999999999999999", "decimal", "9999999999999999999"},
        {"12345678901234567890", "decimal", "12345678901234567890"}, // 20 characters
        {"-5", "decimal", "-5"},
        {"-0", "decimal", "0"},
        {"007", "int", "7"},
        {"5.0", "real", "5"},
        {"1.5", "real", "1.5"},
        {"1e3", "real", "1000"},
        {"2E-3", "real", "0.002"},
        {"-0.25", "real", "-0.25"},
        {"1e400", "real", "Infinity"},
    };
    for (const auto& c : cases) {
        JsonValue v = Value(c.json);
        std::string kind = v.isInt() ? "int" : v.isDecimal() ? "decimal" : v.isDouble() ? "real" : "other";
        EXPECT_EQ(kind, c.kind) << c.json;
        // The text form drops what the spelling added: 5.0 becomes "5" and -0 becomes "0".
        EXPECT_EQ(kplJson::GetValueAsString(v).value_or("<none>"), c.text) << c.json;
    }
}

TEST(kplJson, TextFormsOfOtherValues) {
    // Booleans have capitalised text forms, unlike their JSON spelling.
    EXPECT_EQ(kplJson::GetValueAsString(Value("true")), "True");
    EXPECT_EQ(kplJson::GetValueAsString(Value("false")), "False");
    // Escapes become UTF-8, and the two surrogate escapes are joined into one four-byte character.
    EXPECT_EQ(kplJson::GetValueAsString(Value("\"a\\\"b\\u00e8\\ud83d\\ude00\"")), "a\"b\xC3\xA8\xF0\x9F\x98\x80");
    // Null, arrays and objects have no text form at all, which differs from an empty text.
    EXPECT_FALSE(kplJson::GetValueAsString(Value("null")));
    EXPECT_FALSE(kplJson::GetValueAsString(Value("[1]")));
    EXPECT_FALSE(kplJson::GetValueAsString(Value("{}")));
    // a lone surrogate escape becomes a replacement character; raw bytes stay as they are
    EXPECT_EQ(kplJson::GetValueAsString(Value("\"\\ud800x\"")), "\xEF\xBF\xBDx");
    EXPECT_EQ(kplJson::GetValueAsString(Value("\"a\xFF\"")), "a\xFF");
}

// Strings next to each other, escaped quotes and escapes before the closing quote: every
// string ends at its own closing quote, alone and in one document.
TEST(kplJson, StringsEndAtTheirOwnClosingQuote) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("")", ""},
        {R"("a\"b")", "a\"b"},
        {R"("\"")", "\""},
        {R"("\\")", "\\"},
        {R"("a\nb\tc\\d")", "a\nb\tc\\d"},
        {R"("\"\"\"x")", "\"\"\"x"},
        {R"("end\\")", "end\\"},
    };
    // The same strings are also read side by side in one array, where a string that ended too late
    // would swallow its neighbour and change the count. The comma left after the last one relies
    // on the lenient reader.
    std::string all = "[";
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(kplJson::GetValueAsString(Value(text)), value) << text;
        all += text + ",";
    }
    all += "]";
    const auto array = kplJson::ParseAsArray(all);
    ASSERT_TRUE(array);
    ASSERT_EQ(array->size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(kplJson::GetValueAsString((*array)[i]), cases[i].second) << cases[i].first;
    // Keys follow the same rule as values, so the lookup uses the unescaped key.
    const auto object = kplJson::Parse(R"({"k\"1":"v\\","k2":"\"v2"})");
    ASSERT_TRUE(object);
    EXPECT_EQ(kplJson::GetValueAsString((*object)["k\"1"]), "v\\");
    EXPECT_EQ(kplJson::GetValueAsString((*object)["k2"]), "\"v2");

    tavtest::LogCapture log;
    // In the second text the backslash makes the last quote part of the string. In the third, the
    // first two backslashes form one character and the next one escapes the quote. None of these
    // strings is closed.
    for (const char* unterminated : {R"(["a\n)", R"(["a\"])", R"({"a":"b\\\"})"}) {
        EXPECT_FALSE(kplJson::ParseAsArray(unterminated)) << unterminated;
        EXPECT_FALSE(kplJson::Parse(unterminated)) << unterminated;
    }
}

TEST(kplJson, ToleratesMissingRepeatedAndTrailingCommas) {
    // A missing comma still separates two values, and an extra one adds no null element: [1 2,,3,]
    // reads as 1, 2, 3.
    auto o = kplJson::Parse(R"({"a":1 "b":[1 2,,3,] ,, "c":{"x":true,},})");
    ASSERT_TRUE(o);
    ASSERT_EQ(o->size(), 3u);
    EXPECT_EQ(*(*o)["a"].asInt(), 1);
    auto b = (*o)["b"].asArray();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->size(), 3u);
    EXPECT_EQ(*(*b)[2].asInt(), 3);
    EXPECT_TRUE(*(*(*o)["c"].asObject())["x"].asBool());
    // stored cloud-lookup answers were written without commas
    auto r = kplJson::Parse(R"({"localip":"10.0.0.2" "remoteip":"" "license":"L-1"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(*(*r)["license"].asString(), "L-1");
}

// The strict reader takes what RFC 8259 allows and refuses, without a log line, what
// the lenient one forgives.
TEST(kplJson, StrictReaderRefusesWhatTheLenientOneForgives) {
    // Besides comma mistakes these are leading zeros, a raw control character, bytes that are not
    // valid UTF-8, and surrogate escapes without their partner, including a high one followed by
    // an ordinary character.
    const std::string refused[] = {
        R"({"a":1 "b":2})", R"([1 2])",    R"([1,,2])",     R"([1,])",       R"([,1])",
        R"({"a":1,})",      R"({,"a":1})", "[01]",          "[-012]",        "[\"a\x01\"]",
        "[\"\xff\"]",       "[\"\xc3\"]",  R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])",
    };
    for (const std::string& text : refused) {
        tavtest::LogCapture log;
        std::string error;
        EXPECT_FALSE(kplJson::ParseStrictValue(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(log.Lines().size(), 0u) << text;
        // Shows that the text is refused for strictness alone and is not malformed for both
        // readers.
        EXPECT_TRUE(kplJson::ParseValue(text)) << "the lenient reader takes " << text;
    }
    // A zero is fine alone, after a minus sign or before a point; only further digits after it are
    // refused.
    const std::string accepted[] = {
        R"({"a":[1,2,{"b":null}],"c":"\ud83d\ude00 \u00e9"})",
        "[0, -0, 0.5, -10, 1e3]",
        "\"caf\xc3\xa9\"",
        " [ ] ",
        "{}",
    };
    for (const std::string& text : accepted) EXPECT_TRUE(kplJson::ParseStrictValue(text)) << text;
    const auto pair = kplJson::ParseStrictValue(R"(["\ud83d\ude00"])");
    ASSERT_TRUE(pair);
    EXPECT_EQ(*(*pair->asArray())[0].asString(), "\xf0\x9f\x98\x80");
}

TEST(kplJson, RepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    auto o = kplJson::Parse(R"({"k":1,"z":0,"k":2})");
    ASSERT_TRUE(o);
    ASSERT_EQ(o->size(), 2u);
    // The later value replaces the first in place, so k stays in front of z.
    EXPECT_EQ(o->members()[0].first, "k");
    EXPECT_EQ(*(*o)["k"].asInt(), 2);
    // the same in a large object (indexed)
    std::string big = "{";
    for (int i = 0; i < 100; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The repeated k5 must find the existing entry among many: the object keeps 100 members, not
    // 101, and k5 stays at position 5.
    big += "\"k5\":\"last\"}";
    auto b = kplJson::Parse(big);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 100u);
    EXPECT_EQ(*(*b)["k5"].asString(), "last");
    EXPECT_EQ(b->members()[5].first, "k5");
    EXPECT_EQ(*(*b)["k99"].asInt(), 99);
    EXPECT_FALSE(b->contains("k100"));
    // A copied object must find keys through its own members.
    kpl::JsonObject copy = *b;
    EXPECT_EQ(*copy["k42"].asInt(), 42);
}

// Containers inside containers each keep their own members and elements, however deep
// and however their neighbours are filled.
TEST(kplJson, NestedContainersKeepTheirOwnMembers) {
    tavtest::LogCapture log;
    // The text mixes empty and filled containers and repeats keys around nested ones: x occurs
    // before and after y, so a has two members, with x still first but holding 4.
    auto o = kplJson::Parse(R"({"a":{"x":1,"y":[1,{"q":2,"r":[]},3],"x":4},"b":[[],[1,[2,[3]]],{}],"c":"after",)"
                            R"("d":[{"k":1},{"k":2,"k":3}]})");
    ASSERT_TRUE(o);
    ASSERT_EQ(o->size(), 4u);
    EXPECT_EQ(o->members()[2].first, "c");
    EXPECT_EQ(*(*o)["c"].asString(), "after");
    auto a = (*o)["a"].asObject();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 2u);
    EXPECT_EQ(a->members()[0].first, "x");
    EXPECT_EQ(*(*a)["x"].asInt(), 4);
    auto y = (*a)["y"].asArray();
    ASSERT_TRUE(y);
    // The object in the middle counts as one element; its own members must not spill into y.
    ASSERT_EQ(y->size(), 3u);
    EXPECT_EQ(*(*y)[2].asInt(), 3);
    auto q = (*y)[1].asObject();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->size(), 2u);
    EXPECT_TRUE((*q)["r"].asArray()->empty());
    auto b = (*o)["b"].asArray();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->size(), 3u);
    EXPECT_TRUE((*b)[0].asArray()->empty());
    auto b1 = (*b)[1].asArray();
    ASSERT_EQ(b1->size(), 2u);
    auto b11 = (*b1)[1].asArray();
    ASSERT_EQ(b11->size(), 2u);
    EXPECT_EQ(*(*b11)[0].asInt(), 2);
    EXPECT_EQ((*b11)[1].asArray()->size(), 1u);
    EXPECT_TRUE((*b)[2].asObject()->empty());
    auto d = (*o)["d"].asArray();
    ASSERT_EQ(d->size(), 2u);
    EXPECT_EQ((*d)[1].asObject()->size(), 1u);
    EXPECT_EQ(*(*(*d)[1].asObject())["k"].asInt(), 3);
    // A failed document after a good one leaves nothing behind for the next reading.
    EXPECT_FALSE(kplJson::Parse(R"({"a":[1,2,{"b":)"));
    auto again = kplJson::Parse(R"({"z":[5]})");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), 1u);
    EXPECT_EQ((*again)["z"].asArray()->size(), 1u);
}

TEST(kplJson, RootKindsAndAccessors) {
    tavtest::LogCapture log;
    EXPECT_FALSE(kplJson::Parse("[1,2]")); // an array root: none, not an error
    EXPECT_TRUE(log.Lines().empty());
    auto a = kplJson::ParseAsArray("[1,2]");
    ASSERT_TRUE(a);
    EXPECT_EQ(*(*a)[1].asInt(), 2);
    EXPECT_FALSE(kplJson::ParseAsArray("{}"));
    auto arr = kplJson::ParseAsArray(R"([{"a":1}, 3])");
    ASSERT_TRUE(arr);
    // An element of the wrong kind gives an empty result, as the number at index 1 does, while an
    // index outside the array throws, negative ones included.
    EXPECT_TRUE(kplJson::GetNodeAt(*arr, 0));
    EXPECT_FALSE(kplJson::GetNodeAt(*arr, 1));
    EXPECT_THROW(kplJson::GetNodeAt(*arr, 2), std::out_of_range);
    EXPECT_THROW(kplJson::GetNodeAt(*arr, -1), std::out_of_range);
    EXPECT_TRUE(kplJson::GetNode((*arr)[0]));
    EXPECT_FALSE(kplJson::GetArray((*arr)[0]));
}

// The cases are unfinished texts, missing parts, unquoted names, content after the root,
// incomplete numbers and bad escapes. 01x fails because of the x, since a leading zero is
// forgiven.
TEST(kplJson, MalformedTextGivesNoneAndOneLogLine) {
    const char* bad[] = {
        "",           "{",   "{\"a\":}", "{\"a\" 1}", "[1,2", "{\"a\":tru}", "\"abc",     "{a:1}",
        "{\"a\":1}}", "01x", "-",        "1.",        ".5",   "1e",          "[\"\\x\"]", "{\"a\":\"\\u12\"}"};
    for (const char* t : bad) {
        // A new capture for each text makes the count of one apply to that text alone.
        tavtest::LogCapture log;
        EXPECT_FALSE(kplJson::Parse(t)) << t;
        ASSERT_EQ(log.Lines().size(), 1u) << t;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(log.Lines()[0].rfind("Json Parse ", 0), 0u) << log.Lines()[0];
    }
}

TEST(kplJson, ReadingIsBoundedInDepthAndSize) {
    tavtest::LogCapture log;
    std::string deep(100000, '[');
    // The depth limit has to stop the reading, long before the end of the text shows that the
    // brackets are never closed.
    EXPECT_FALSE(kplJson::ParseAsArray(deep));
    EXPECT_TRUE(log.Contains("nesting too deep"));
    std::string ok = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(kplJson::ParseAsArray(ok));

    // Only non-fatal checks follow until the limits are restored; an ASSERT that returned early
    // would leave the small limits in force for later tests.
    kpl::JsonLimits saved = kplJson::limits();
    // At most 64 characters and 8 levels: the first text has 108 characters, the second nests 10
    // arrays.
    kplJson::set_limits({64, 8});
    EXPECT_FALSE(kplJson::Parse("{\"a\":\"" + std::string(100, 'x') + "\"}"));
    EXPECT_TRUE(log.Contains("too large"));
    EXPECT_FALSE(kplJson::ParseAsArray("[[[[[[[[[[1]]]]]]]]]]"));
    kplJson::set_limits({1024, 8, 10});
    EXPECT_TRUE(kplJson::ParseAsArray("[1,2,3,4,5,6,7,8,9]")); // ten values with the array
    // The array counts as a value as well, so ten numbers make eleven and exceed the limit of 10.
    EXPECT_FALSE(kplJson::ParseAsArray("[1,2,3,4,5,6,7,8,9,10]"));
    EXPECT_TRUE(log.Contains("too many values"));
    kplJson::set_limits(saved);
}

TEST(JsonWriter, EscapesAndKeepsOrder) {
    kpl::JsonWriter w;
    // Each Key is followed by exactly one value or container. The calls contain no separators, as
    // the writer places the commas and colons itself.
    w.BeginObject()
        .Member("tid", "1")
        .Key("name")
        .String("a\"b\\c\n\x01")
        .Key("n")
        .Int(-3)
        .Key("d")
        .Double(0.1)
        .Key("list")
        .BeginArray()
        .Bool(true)
        .Null()
        .Double(1e20)
        .EndArray()
        .EndObject();
    EXPECT_EQ(w.str(), R"({"tid":"1","name":"a\"b\\c\n\u0001","n":-3,"d":0.1,"list":[true,null,1E+20]})");
    // what the writer writes, the reader reads back
    auto o = kplJson::Parse(w.str());
    ASSERT_TRUE(o);
    EXPECT_EQ(*(*o)["name"].asString(), "a\"b\\c\n\x01");
    // This number needs 17 significant digits; fewer would read back as 0.3, a different double.
    EXPECT_EQ(kpl::DoubleToInvariantString(0.30000000000000004), platform::FormatRoundTrip(0.30000000000000004));
}

namespace {

// A value's kind and content in one text, to compare the trees of two readers.
std::string Dump(const JsonValue& v) {
    // Containers are written recursively and in stored order, so two dumps are equal only if the
    // members are in the same order too.
    if (v.isNull()) return "null";
    if (auto a = v.asArray()) {
        std::string out = "[";
        for (const auto& e : *a) out += Dump(e) + ",";
        return out + "]";
    }
    if (auto o = v.asObject()) {
        std::string out = "{";
        // Quoting the key keeps a key that contains a colon or comma from looking like structure.
        for (const auto& [k, e] : *o) out += kpl::JsonWriter::Quote(k) + ":" + Dump(e) + ",";
        return out + "}";
    }
    // The letter separates kinds with the same text: 5 and 5.0 both have the text form "5" but
    // give i"5" and d"5".
    const char* kind = v.isBool() ? "b" : v.isInt() ? "i" : v.isDecimal() ? "m" : v.isDouble() ? "d" : "s";
    return std::string(kind) + kpl::JsonWriter::Quote(v.TextForm().value_or("?"));
}

} // namespace

// The document reader (an arena per text) reads every text as the heap reader does:
// the lenient commas, repeated keys, escapes, numbers, large objects, and the failures.
TEST(kplJson, DocumentReaderReadsAsTheHeapReader) {
    // Forty members and a repeated k3 exercise the lookup of repeated keys in a large object.
    std::string large = "{";
    for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "],";
    large += "\"k3\":\"again\"}";
    const std::string texts[] = {
        R"({"a":1 "b":[1 2,,3,] ,, "c":{"x":true,},})",
        R"({"k":1,"z":0,"k":2})",
        "\xEF\xBB\xBF{\"bom\":null}",
        R"({"s":"a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude00\ud800x\udc00","e":""})",
        R"({"n":[0,-0,12,-12,9223372036854775807,9223372036854775808,00012,1.5,-2e-3,1E400,1e-400]})",
        R"({"deep":[[[{"a":[{}]}]],[],{}],"t":true,"f":false})",
        large,
        "{\"a\":}",
        "{\"a\":1}}",
        "[1,2",
        "{\"a\":\"\\u12\"}",
        "[1,2,3]", // no object at the root
    };
    for (const std::string& text : texts) {
        tavtest::LogCapture log;
        const auto heap = kplJson::Parse(text);
        // The count is taken before the second reading, because both readers write into the same
        // capture.
        const std::size_t heapLines = log.Lines().size();
        const auto document = kplJson::ParseDocument(text);
        // Both readers must agree on whether there is a result; the fatal check also protects the
        // dump below from an empty pointer.
        ASSERT_EQ(heap == nullptr, document == nullptr) << text;
        EXPECT_EQ(log.Lines().size(), 2 * heapLines) << text; // the same failure, logged once each
        if (heap) {
            EXPECT_EQ(Dump(JsonValue(document)), Dump(JsonValue(heap))) << text;
        }
    }
}

// A document's parts stay valid while any of them is held, and the tree may still
// change after the read: from several threads at once, a copy on its own.
TEST(kplJson, DocumentPartsOutliveTheRootAndGrowAfterTheRead) {
    std::string text = "{\"rows\":[";
    for (int i = 0; i < 2000; ++i)
        text += "{\"id\":" + std::to_string(i) + ",\"name\":\"" + std::string(40, 'n') + "\"},";
    text += "]}";
    auto root = kplJson::ParseDocument(text);
    ASSERT_TRUE(root);
    kpl::JsonArrayPtr rows = (*root)["rows"].asArray();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2000u);
    // A shared pointer to a row inside the tree, which must keep that row's storage alive by
    // itself.
    const kpl::JsonObjectPtr kept = (*rows)[1999].asObject();
    // A copy by value, taken before the threads start, so it has none of the members they add.
    kpl::JsonObject copy = *(*rows)[7].asObject();

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&rows, t] {
            // Thread t takes rows t, t + 4, t + 8 and so on, so no row is changed by two threads;
            // they share only the tree around the rows. The index t is captured by value because
            // the loop changes it.
            for (int i = t; i < 2000; i += 4) {
                const kpl::JsonObjectPtr row = (*rows)[static_cast<std::size_t>(i)].asObject();
                for (int k = 0; k < 20; ++k) row->set("extra" + std::to_string(k), JsonValue(k));
            }
        });
    }
    // Joining comes before any check, so that all additions are finished and visible here.
    for (auto& thread : threads) thread.join();
    // Row 1234 was filled by thread 2, as 1234 % 4 = 2.
    const JsonValue* extra = (*rows)[1234].asObject()->find("extra19");
    ASSERT_TRUE(extra && extra->asInt());
    EXPECT_EQ(*extra->asInt(), 19);

    root.reset();
    EXPECT_EQ(*(*kept)["id"].asInt(), 1999);
    // The two members read from the text and the 20 added later; kept shares the row with the tree
    // and therefore sees the additions.
    EXPECT_EQ(kept->size(), 22u);
    EXPECT_EQ(*(*kept)["name"].asString(), std::string(40, 'n'));
    EXPECT_EQ(*(*rows)[0].asObject()->find("extra3")->asInt(), 3);
    rows.reset(); // the last share of the document's tree but `kept`
    EXPECT_EQ(*(*kept)["extra0"].asInt(), 0);
    // The copy is still readable although nothing holds row 7 of the tree any more.
    EXPECT_EQ(*copy["id"].asInt(), 7);
    EXPECT_EQ(*copy["name"].asString(), std::string(40, 'n'));
}
