/*
 * Checks the texts and log lines of the profiler against a clock moved by hand, and the XML
 * helpers' reading of names, attributes and values on top of pugixml. Profiler tests install the
 * fake clock first, then call Begin, advance the time and call End, which returns the elapsed
 * text. The XML tests parse a text and pass its nodes to the static getters, which answer a
 * missing item with an empty string and a log line.
 */
#include "core/Profiler.h"
#include "core/kplXml.h"

#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// Makes the fake clock the process-wide default for one scope. The destructor body runs before the
// member is destroyed, so the default never points to a dead clock.
struct FakeClockScope {
    platform::FakeClock clock;
    FakeClockScope() { platform::SetDefaultClock(&clock); }
    ~FakeClockScope() { platform::SetDefaultClock(nullptr); }
};
} // namespace

TEST(Profiler, TextsOnAFakeClock) {
    FakeClockScope fc;
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // The text is minutes, seconds and milliseconds without zero padding: 61500 ms is 1 min, 1 s
    // and 500 ms. Minutes wrap at 60 and there is no hour field, so 3601000 ms reads 0:1:0.
    const Case cases[] = {{61500, "build : 1:1:500"},
                          {3601000, "build : 0:1:0"},
                          {2045, "build : 0:2:45"},
                          {0, "build : 0:0:0"},
                          {59999, "build : 0:59:999"}};
    for (const auto& c : cases) {
        // The clock keeps running across the cases, so each Begin has to take a new start time.
        kpl::Profiler::Begin("build", false);
        fc.clock.AdvanceMs(c.ms);
        EXPECT_EQ(kpl::Profiler::End(false), c.text);
    }
}

TEST(Profiler, LogsWhenAsked) {
    FakeClockScope fc;
    tavtest::LogCapture log;
    // The flag of Begin logs the bare name at the start; the flag of End logs the same text that
    // it returns.
    kpl::Profiler::Begin("scene", true);
    fc.clock.AdvanceMs(1500);
    EXPECT_EQ(kpl::Profiler::End(true), "scene : 0:1:500");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Profile][scene]", "[Profile][scene : 0:1:500]"}));
}

TEST(kplXml, ReadsNamesAttributesAndValues) {
    auto doc = kpl::kplXml::Parse("<msg level=\"2\"><url>http://cam/a.jpg</url><b><![CDATA[x<y]]></b></msg>");
    ASSERT_TRUE(doc);
    auto root = doc->document_element();
    EXPECT_EQ(kpl::kplXml::GetNodeName(root), "msg");
    EXPECT_EQ(kpl::kplXml::GetAttributeValue(root, "level"), "2");
    auto url = root.child("url");
    // An element has no value of its own in pugixml; its text belongs to a child node named
    // "#text", which the next lines read.
    EXPECT_EQ(kpl::kplXml::GetNodeValue(url), "");
    EXPECT_EQ(kpl::kplXml::GetNodeName(url.first_child()), "#text");
    EXPECT_EQ(kpl::kplXml::GetNodeValue(url.first_child()), "http://cam/a.jpg");
    // A CDATA section is a child node too, and its "<" arrives as plain text.
    EXPECT_EQ(kpl::kplXml::GetNodeValue(root.child("b").first_child()), "x<y");
}

// A wrong closing tag, an empty text and a second root element each give no document and one log
// line.
TEST(kplXml, ErrorsAreLoggedWithTheirPrefixes) {
    tavtest::LogCapture log;
    EXPECT_FALSE(kpl::kplXml::Parse("<a><b></a>"));
    EXPECT_FALSE(kpl::kplXml::Parse(""));
    EXPECT_FALSE(kpl::kplXml::Parse("<a/><b/>"));
    EXPECT_EQ(log.Count("Xml Parse "), 3u);

    auto doc = kpl::kplXml::Parse("<a x=\"1\"/>");
    ASSERT_TRUE(doc);
    log.Clear();
    EXPECT_EQ(kpl::kplXml::GetAttributeValue(doc->document_element(), "y"), "");
    EXPECT_EQ(log.Count("Xml Attribute "), 1u);
    // A default-constructed node is pugixml's null node; both getters accept it, return an empty
    // text and log.
    EXPECT_EQ(kpl::kplXml::GetNodeName(pugi::xml_node()), "");
    EXPECT_EQ(kpl::kplXml::GetNodeValue(pugi::xml_node()), "");
    EXPECT_EQ(log.Count("Xml Node "), 2u);
}

TEST(kplXml, DocumentTypeEntitiesAreNotExpanded) {
    auto doc = kpl::kplXml::Parse("<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>");
    // Both outcomes are accepted, a refused document or a parsed one, as long as the entity's
    // replacement text does not appear in the element.
    if (doc) {
        EXPECT_EQ(std::string(doc->document_element().child_value()).find("boom"), std::string::npos);
    }
}
