// Z-Wave device descriptions read into the device, parameter and value records.
#include "core/kplException.h"
#include "services/ZwaveDevice.h"
#include "services/ZwaveDeviceConfiguration.h"
#include "services/vnXMLUtility.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Z = ZwaveDeviceConfiguration;

namespace {

// A description of one product holding the given configParams body.
std::string Description(const std::string& params) {
    // The text is put in unescaped, so params has to be well-formed XML unless a test wants a
    // broken document.
    return "<?xml version=\"1.0\"?><ZWaveDevice><deviceDescription><productName>Dimmer</productName>"
           "</deviceDescription><configParams>" +
           params + "</configParams></ZWaveDevice>";
}

// A description of one parameter with these attributes and children.
std::string OneParameter(const std::string& attributes, const std::string& body = "") {
    // Attributes and body are also taken as they are, which lets a case write an attribute in
    // another letter case or leave it out.
    return Description("<Parameter " + attributes + ">" + body + "</Parameter>");
}

} // namespace

// The number is hexadecimal without a prefix, sign or blanks, and it may have leading zeros as
// long as it fits into 32 bits. Attribute names are compared exactly, the type's value without
// regard to letter case.
TEST(Zwave, HexadecimalNumbersAndKindsOfAParameter) {
    struct Case {
        const char* attributes;
        // -1 stands for an absent or unreadable number, but FFFFFFFF also reads as -1, since all
        // 32 bits are set. Only the log tells them apart.
        int number;
        EZwaveParameterType type;
        // An absent attribute is silent, whereas one that is present but unreadable is logged,
        // even when it is empty.
        const char* logged; // a fragment of the one line logged, or null for none
    } cases[] = {
        {R"(number="0A")", 10, EZwaveParameterType::Unknown, nullptr},
        {R"(number="10")", 16, EZwaveParameterType::Unknown, nullptr},
        {R"(number="ff")", 255, EZwaveParameterType::Unknown, nullptr},
        {R"(number="FFFFFFFF")", -1, EZwaveParameterType::Unknown, nullptr},
        {R"(number="000000010")", 16, EZwaveParameterType::Unknown, nullptr},
        {R"(number="0x10")", -1, EZwaveParameterType::Unknown, "0x10"},
        {R"(number="100000000")", -1, EZwaveParameterType::Unknown, "100000000"}, // beyond 32 bits
        {R"(number="-1")", -1, EZwaveParameterType::Unknown, "\"-1\""},
        {R"(number=" 1")", -1, EZwaveParameterType::Unknown, "\" 1\""},
        {R"(number="")", -1, EZwaveParameterType::Unknown, "\"number\""},
        {R"(Number="0A")", -1, EZwaveParameterType::Unknown, nullptr}, // names match exactly
        {R"(number="1" type="RangeMapped")", 1, EZwaveParameterType::RangeMapped, nullptr},
        {R"(number="1" type="rangeMapped")", 1, EZwaveParameterType::RangeMapped, nullptr},
        {R"(number="1" type="RANGEMAPPED")", 1, EZwaveParameterType::RangeMapped, nullptr},
        {R"(type="constant")", -1, EZwaveParameterType::Constant, nullptr},
        {R"(type="Bitset")", -1, EZwaveParameterType::Bitset, nullptr},
        {R"(type="range")", -1, EZwaveParameterType::Range, nullptr},
        {R"(type="BitRange")", -1, EZwaveParameterType::BitRange, nullptr},
        {R"(type="enum")", -1, EZwaveParameterType::Unknown, "UNK enum"},
        {R"(Type="range")", -1, EZwaveParameterType::Unknown, nullptr},
    };
    for (const auto& c : cases) {
        const std::string xml = OneParameter(c.attributes, "<name/><description/>");
        // Covers both getters below, so a case allows one line from the two together.
        tavtest::LogCapture log;
        EXPECT_EQ(Z::GetParameterNumber(xml, 0), c.number) << c.attributes;
        EXPECT_EQ(Z::GetParameterType(xml, 0), c.type) << c.attributes;
        const auto lines = log.Lines();
        if (c.logged) {
            ASSERT_EQ(lines.size(), 1u) << c.attributes;
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        } else {
            // The message reads lines[0], which is evaluated only when the check fails, that is,
            // when there is a line.
            EXPECT_TRUE(lines.empty()) << c.attributes << ": " << lines[0];
        }
    }
    const std::string xml = OneParameter(R"(size="2" default="FFFFFF9C" number="3")");
    EXPECT_EQ(Z::GetSize(xml, 0), 2);
    // FFFFFF9C is 64 hexadecimal, or 100, short of 2 to the power of 32, so as a signed 32-bit
    // number it is -100.
    EXPECT_EQ(Z::GetDefaultValue(xml, 0), -100);
}

// Unlike a faulty timer entry, a faulty value is not skipped: it ends the list, and the values
// after it are lost even if they are sound.
TEST(Zwave, ValuesEndAtABoundThatCannotBeReadOrAMissingDescription) {
    // Element and attribute names match here in any letter case. A bound is read as hexadecimal
    // where it can be, so "10" gives 16, and otherwise as a decimal number, so "1.5" stays 1.5.
    const std::string xml = OneParameter("number=\"1\"", R"(
        <Value FROM="10" TO="1.5"><description><lang xml:lang="en">low</lang></description></Value>
        <other from="1" to="2"><description/></other>
        <value from="-1" to="FFFFFFFF" name="x"><description><lang xml:lang="en">all</lang></description></value>
        <value to="7"><description/></value>
        <value from="" to="1"><description/></value>
        <value from="1" to="2"><description/></value>)");
    tavtest::LogCapture log;
    const auto values = Z::GetConfigurationValue(xml, 0);
    // Of the six elements the first, third and fourth are kept. The one called other is passed
    // over, the empty "from" ends the list, and the last is not reached.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].from(), 16.0f);
    EXPECT_EQ(values[0].to(), 1.5f);
    EXPECT_EQ(values[0].GetConfigurationValueStringByCulture("en"), "low");
    EXPECT_EQ(values[1].from(), -1.0f);
    EXPECT_EQ(values[1].to(), -1.0f);
    EXPECT_EQ(values[1].GetConfigurationValueStringByCulture("en"), "all");
    // An absent bound becomes -1 and does not end the list, while an empty one does.
    EXPECT_EQ(values[2].from(), -1.0f); // not given
    EXPECT_EQ(values[2].to(), 7.0f);
    // An empty description element is enough for a value to count; it simply has no texts.
    EXPECT_TRUE(values[2].descriptions().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"from\" \"\""));

    // The second value lacks its description element, so the third is not read either.
    const std::string cut = OneParameter("number=\"1\"", R"(
        <value from="1" to="2"><description/></value>
        <value from="3" to="4"><name/></value>
        <value from="5" to="6"><description/></value>)");
    // The same capture serves the whole test, so it is emptied to keep earlier lines out of the
    // next checks.
    log.Clear();
    const auto kept = Z::GetConfigurationValue(cut, 0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].from(), 1.0f);
    EXPECT_TRUE(log.Contains("no description"));

    // Bounds as decimal numbers: a point, an exponent, blanks; a float too large is
    // infinite; text is no number.
    const std::string decimals = OneParameter("", R"(
        <value from=" 2.25 " to="-1e3"><description/></value>
        <value from="1e60" to="1,5"><description/></value>)");
    log.Clear();
    // The comma in "1,5" makes the second value unreadable, so only the first remains.
    const auto read = Z::GetConfigurationValue(decimals, 0);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].from(), 2.25f);
    EXPECT_EQ(read[0].to(), -1000.0f);
    EXPECT_TRUE(log.Contains("\"1,5\""));
}

TEST(Zwave, LanguageTextsAndTheirCultures) {
    // Holds texts with and without a language, two texts for "en", nested markup, a CDATA section
    // and loose text between the elements.
    const std::string xml = OneParameter("number=\"1\"", R"(
        <name><lang xml:lang="de">Stufe</lang><lang>Level</lang><text lang="en" x="it">Le<b>v</b>el <![CDATA[<1>]]></text>
              <lang xml:lang="en">second</lang>plain text</name>
        <description><lang xml:lang="en">What it does</lang></description>)");
    tavtest::LogCapture log;
    const auto names = Z::GetNames(xml, 0);
    // Four child elements give four texts; the loose "plain text" belongs to none of them and is
    // not taken.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], (CultureString{"de", "Stufe"}));
    EXPECT_EQ(names[1], (CultureString{"", "Level"}));
    // The text is joined from all levels: "Le", "v", "el " and the CDATA content "<1>".
    EXPECT_EQ(names[2], (CultureString{"en", "Level <1>"}));
    const ZwaveDeviceConfiguration parameter(1, 1, 0, names, Z::GetDescriptions(xml, 0), EZwaveParameterType::Range);
    EXPECT_EQ(parameter.GetNameStringByCulture("de"), "Stufe");
    EXPECT_EQ(parameter.GetNameStringByCulture("De"), ""); // cultures match exactly
    // Two texts are marked "en", and the first one in the document wins.
    EXPECT_EQ(parameter.GetNameStringByCulture("en"), "Level <1>");
    // The "it" stands in an attribute named x, which does not set the language, and a culture
    // without a text gives an empty string.
    EXPECT_EQ(parameter.GetNameStringByCulture("it"), "");
    EXPECT_EQ(parameter.GetDescriptionsStringByCulture("en"), "What it does");
    EXPECT_TRUE(parameter.values().empty());
    EXPECT_TRUE(log.Lines().empty());

    // No name or description element: an empty list and a line.
    const std::string bare = OneParameter("number=\"1\"");
    EXPECT_TRUE(Z::GetNames(bare, 0).empty());
    EXPECT_TRUE(Z::GetDescriptions(bare, 0).empty());
    EXPECT_TRUE(log.Contains("no name element"));
    EXPECT_TRUE(log.Contains("no description element"));
}

// Reading everything at once and reading part by part must agree in the records as well as in the
// lines logged.
TEST(Zwave, TheWholeDescriptionReadsAsItsGettersReadEachPart) {
    const std::string xml = Description(R"(
        <Parameter number="1" size="1" default="0" type="range">
          <name><lang xml:lang="en">Level</lang></name><description><lang xml:lang="en">d</lang></description>
          <value from="0" to="63"><description><lang xml:lang="en">v</lang></description></value>
        </Parameter>
        <!-- a comment is no parameter -->
        <item number="0x2" type="enum"><value from="x"/></item>
        <Parameter number="FF" type="Bitset"><name/><description/><value from="1"/></Parameter>)");
    tavtest::LogCapture log;
    const auto all = Z::XmlToZwaveDeviceConfiguration(xml);
    const auto wholeLines = log.Lines();
    EXPECT_FALSE(wholeLines.empty());
    log.Clear();
    std::vector<ZwaveDeviceConfiguration> one;
    // The getters are called in the order in which the whole reader takes the parts, because the
    // log lines are compared in sequence below. Changing the order here can fail the test although
    // the records are equal.
    for (int i = 0; i < 3; ++i) {
        ZwaveDeviceConfiguration c;
        c.set_parameterNumber(Z::GetParameterNumber(xml, i));
        c.set_size(Z::GetSize(xml, i));
        c.set_defaultValue(Z::GetDefaultValue(xml, i));
        c.set_names(Z::GetNames(xml, i));
        c.set_descriptions(Z::GetDescriptions(xml, i));
        c.set_parameterType(Z::GetParameterType(xml, i));
        c.set_values(Z::GetConfigurationValue(xml, i));
        one.push_back(c);
    }
    EXPECT_EQ(all, one);
    EXPECT_EQ(wholeLines, log.Lines());
    // Any child element counts as a parameter whatever its name, so item takes index 1. The XML
    // comment takes no index.
    ASSERT_EQ(all.size(), 3u); // the item element counts
    EXPECT_EQ(all[0].GetNameStringByCulture("en"), "Level");
    EXPECT_EQ(all[0].values().size(), 1u);
    // A parameter with an unreadable number and type stays in the list with the start values, so
    // the indexes after it do not shift.
    EXPECT_EQ(all[1].parameterNumber(), -1);
    EXPECT_EQ(all[1].parameterType(), EZwaveParameterType::Unknown);
    EXPECT_EQ(all[2].parameterNumber(), 255);
    EXPECT_TRUE(all[2].values().empty()); // its only value has no description

    // Outside the parameters: the start values; only the text lists log it.
    log.Clear();
    // One index below the range and one just past its end, as the document has parameters 0 to 2.
    for (int index : {-1, 3}) {
        EXPECT_EQ(Z::GetParameterNumber(xml, index), -1);
        EXPECT_EQ(Z::GetParameterType(xml, index), EZwaveParameterType::Unknown);
        EXPECT_TRUE(Z::GetConfigurationValue(xml, index).empty());
        EXPECT_TRUE(Z::GetNames(xml, index).empty());
    }
    // One line from GetNames for each of the two indexes; the other three getters stay silent.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("no parameter 3"));
}

TEST(Zwave, DevicesAndTextThatIsNoDescription) {
    const ZwaveDevice device(Description("<Parameter number=\"1\"><name/><description/></Parameter>"));
    EXPECT_EQ(device.name(), "Dimmer");
    ASSERT_EQ(device.configurations().size(), 1u);
    EXPECT_EQ(device.configurations()[0].parameterNumber(), 1);

    // A description without configParams is still a device, only without configurations.
    const ZwaveDevice noParams("<d><deviceDescription><productName>Plug <i>2</i></productName>"
                               "</deviceDescription></d>");
    // Text inside nested elements becomes part of the name: "Plug " and "2".
    EXPECT_EQ(noParams.name(), "Plug 2");
    EXPECT_TRUE(noParams.configurations().empty());
    EXPECT_TRUE(Z::XmlToZwaveDeviceConfiguration("<d/>").empty());

    tavtest::LogCapture log;
    // A device needs a product name. The three texts lack the description element, lack the name
    // inside it, and spell the element with a capital, which does not match.
    EXPECT_THROW(ZwaveDevice("<d><configParams/></d>"), kpl::kplException);
    EXPECT_THROW(ZwaveDevice("<d><deviceDescription/></d>"), kpl::kplException);
    EXPECT_THROW(ZwaveDevice("<d><DeviceDescription><productName>x</productName></DeviceDescription></d>"),
                 kpl::kplException);
    // These failures are told by the exception alone, without a line in the log.
    EXPECT_TRUE(log.Lines().empty());

    // Text that is no XML document: no document, "XML Parsing error: " with the reason.
    for (const char* text : {"", "not xml", "<a><b></a>", "<a/><b/>", "<d><e></d>"}) {
        log.Clear();
        EXPECT_EQ(vnXMLUtility::xmlToXMLDocument(text), nullptr) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].rfind("XML Parsing error: ", 0), 0u) << log.Lines()[0];
        // The line must be longer than its heading, so a reason has to follow.
        EXPECT_GT(log.Lines()[0].size(), std::string("XML Parsing error: ").size());
        // For the same text the constructor and the whole reader throw, while the single getters
        // return their start values. Callers of a getter therefore cannot tell a broken document
        // from an absent attribute by the result.
        EXPECT_THROW(ZwaveDevice{text}, kpl::kplException);
        EXPECT_THROW(Z::XmlToZwaveDeviceConfiguration(text), kpl::kplException);
        EXPECT_EQ(Z::GetParameterNumber(text, 0), -1);
        EXPECT_TRUE(Z::GetConfigurationValue(text, 0).empty());
    }
    // A getter of a document without configParams logs it.
    log.Clear();
    EXPECT_EQ(Z::GetSize("<d/>", 0), -1);
    EXPECT_TRUE(log.Contains("no configParams"));

    // A document type's entity is never expanded into the text.
    const ZwaveDevice entity("<!DOCTYPE d [<!ENTITY e \"boom\">]><d><deviceDescription><productName>&e;"
                             "</productName></deviceDescription></d>");
    // The reference stays in the name as written, so the entity's content "boom" must not appear.
    EXPECT_EQ(entity.name(), "&e;");
}
