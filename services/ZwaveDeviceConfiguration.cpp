/*
 * Turns a device description's XML into parameter records by two routes that share the same
 * element readers. XmlToZwaveDeviceConfiguration and ZwaveDevice's constructor parse the text once
 * and build a record from each child element of configParams. A getter parses the whole text
 * again, finds one element by index and reads a single part of it. The first route throws when the
 * text is no XML document, while the getters go through ReadParameter, which logs the failure and
 * returns a start value.
 */
#include "services/ZwaveDeviceConfiguration.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/InvariantNumber.h"
#include "platform/StringCompare.h"
#include "platform/Utf8.h"
#include "services/vnUtility.h"
#include "services/vnXMLUtility.h"

#include <cmath>
#include <limits>

namespace {

using Node = pugi::xml_node;

// Outside text in a log line: at most this many code points of it.
constexpr std::size_t kLoggedCodePoints = 200;

std::string Shown(std::string_view text) { return std::string(platform::CutCodePoints(text, kLoggedCodePoints)); }

// 1 to 8 significant hexadecimal digits as a 32-bit two's-complement value.
bool ParseHex32(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    std::uint64_t v = 0;
    for (char c : text) {
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return false;
        v = v * 16 + static_cast<std::uint64_t>(d);
        // Checked after each digit, so v is at most FFFFFFFF before the next step and the 64-bit
        // product cannot overflow, however long the text is. Leading zeros pass: 0000000001 is 1,
        // while 100000000 is refused at its ninth digit.
        if (v > 0xFFFFFFFFu) return false;
    }
    // Going through the unsigned 32-bit type keeps the bits: FFFFFFFF becomes -1, while 7FFFFFFF
    // stays 2147483647.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return true;
}

// A value's bound: hexadecimal when every character is a hexadecimal digit, else a
// decimal number with a point (white space around it allowed).
bool ParseBound(std::string_view text, float& out) {
    // The choice is final: hexadecimal digits that do not fit 32 bits are refused, not tried again
    // as a decimal number. So 63 is read as 99, while -1 and 1.5 take the decimal path because of
    // the sign and the point.
    if (vnUtility::IsHex(text)) {
        std::int32_t v = 0;
        if (!ParseHex32(text, v)) return false;
        out = static_cast<float>(v);
        return true;
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    double d = 0;
    if (!platform::ParseInvariantReal(text, d)) return false;
    // Converting a double beyond a float's range is undefined in C++, so such a number becomes an
    // infinity of the same sign instead.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d > kMax)
        out = std::numeric_limits<float>::infinity();
    else if (d < -kMax)
        out = -std::numeric_limits<float>::infinity();
    else
        out = static_cast<float>(d);
    return true;
}

// The first child element of exactly that name.
Node FirstElement(Node parent, const char* name) {
    // A null parent has no children in pugixml, so it gives a null node here, and calls can be
    // nested without a check between them.
    for (Node n = parent.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && std::string_view(n.name()) == name) return n;
    return {};
}

// The text of the element and of everything in it, in document order.
std::string InnerText(Node element) {
    std::string out;
    // Walks the tree depth first in a loop instead of by recursion, so deep nesting costs no
    // stack. For "Le", an element holding "v", then "el", it collects "Level"; an element without
    // children gives an empty text.
    for (Node n = element.first_child(); n;) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != element && !n.next_sibling()) n = n.parent();
        // The climb from the last descendant ends at the starting element; going on to its next
        // sibling would add text from outside it.
        if (n == element) break;
        n = n.next_sibling();
    }
    return out;
}

// One language text per child element: its text, and its first attribute's value as
// the culture.
std::vector<CultureString> CultureTexts(Node list) {
    std::vector<CultureString> out;
    for (Node n = list.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        CultureString text;
        text.value = InnerText(n);
        // An element without attributes still gives an entry, with the culture a new CultureString
        // has.
        if (pugi::xml_attribute a = n.first_attribute()) text.culture = a.value();
        out.push_back(std::move(text));
    }
    return out;
}

// The failures are kept apart because ReadParameter may leave Outside unlogged, while it logs the
// other two.
enum class Found { Parameter, NoDocument, NoConfigParams, Outside };

// Parses the text and finds parameter `index`.
Found FindParameter(const std::string& xml, int index, Node& parameter, std::unique_ptr<kpl::kplXml::Document>& doc) {
    // The caller owns the document and must keep it as long as it uses `parameter`: a pugixml node
    // is only a handle into the document's memory.
    doc = vnXMLUtility::xmlToXMLDocument(xml);
    if (!doc) return Found::NoDocument;
    Node params = FirstElement(doc->document_element(), "configParams");
    if (!params) return Found::NoConfigParams;
    if (index < 0) return Found::Outside;
    int i = 0;
    for (Node n = params.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        // The count moves on only at elements, so comments and text between them do not shift the
        // index: index 1 is the second element, whatever its name.
        if (i++ == index) {
            parameter = n;
            return Found::Parameter;
        }
    }
    return Found::Outside;
}

void LogNotFound(const char* getter, Found found, int index) {
    switch (found) {
    case Found::NoDocument: kpl::Console::WriteLine(std::string(getter) + ": the text is no XML document"); break;
    case Found::NoConfigParams:
        kpl::Console::WriteLine(std::string(getter) + ": the description has no configParams element");
        break;
    case Found::Outside:
        kpl::Console::WriteLine(std::string(getter) + ": there is no parameter " + std::to_string(index));
        break;
    case Found::Parameter: break;
    }
}

// A getter of parameter `index`: `read` on the parameter found, else `start` (logged
// unless the index is only outside the parameters and `logOutside` is false).
template <class T, class Read>
T ReadParameter(const char* getter, const std::string& xml, int index, bool logOutside, T start, Read read) {
    // Standard exceptions from the parsing or from `read` end here and the getter returns `start`;
    // a list that was half built at that moment is lost.
    try {
        // Declared here so that the document outlives the call of `read`, which follows the node
        // into it.
        std::unique_ptr<kpl::kplXml::Document> doc;
        Node parameter;
        const Found found = FindParameter(xml, index, parameter, doc);
        if (found == Found::Parameter) return read(parameter);
        if (found != Found::Outside || logOutside) LogNotFound(getter, found, index);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string(getter) + ": " + e.what());
    }
    return start;
}

// ---- reading one parameter element

std::int32_t HexAttribute(pugi::xml_node parameter, const char* name) {
    // The first attribute of that name decides. Callers see -1 in three cases: no such attribute
    // (not logged), text that cannot be read (logged), and the value FFFFFFFF itself.
    for (pugi::xml_attribute a = parameter.first_attribute(); a; a = a.next_attribute()) {
        if (std::string_view(a.name()) != name) continue;
        std::int32_t v = -1;
        if (ParseHex32(a.value(), v)) return v;
        kpl::Console::WriteLine(std::string("Zwave: the parameter's \"") + name + "\" \"" + Shown(a.value()) +
                                "\" is no 32-bit hexadecimal number");
        return -1;
    }
    return -1;
}

// A missing type is Unknown without a log line; one that is present but not recognised is logged
// by the conversion.
EZwaveParameterType ReadType(pugi::xml_node parameter) {
    for (pugi::xml_attribute a = parameter.first_attribute(); a; a = a.next_attribute())
        if (std::string_view(a.name()) == "type")
            return ZwaveDeviceConfiguration::StringParameterTypeToEZwaveParameterType(a.value());
    return EZwaveParameterType::Unknown;
}

std::vector<CultureString> Texts(pugi::xml_node parameter, const char* list) {
    Node texts = FirstElement(parameter, list);
    if (!texts) {
        kpl::Console::WriteLine(std::string("Zwave: the parameter has no ") + list + " element");
        return {};
    }
    return CultureTexts(texts);
}

// Reads the values in document order and stops at the first broken one, so the result holds only
// the complete values before it. When the third value lacks its description, the first two are
// returned and a fourth is not looked at.
std::vector<ZwaveConfigurationValue> Values(pugi::xml_node parameter) {
    std::vector<ZwaveConfigurationValue> out;
    for (Node v = parameter.first_child(); v; v = v.next_sibling()) {
        if (v.type() != pugi::node_element || platform::ToLowerAscii(v.name()) != "value") continue;
        ZwaveConfigurationValue value;
        // An absent attribute leaves its end at -1. With from "0" and to "63" the ends become 0
        // and 99, since both are read as hexadecimal.
        for (pugi::xml_attribute a = v.first_attribute(); a; a = a.next_attribute()) {
            const std::string name = platform::ToLowerAscii(a.name());
            if (name != "from" && name != "to") continue;
            float bound = -1;
            if (!ParseBound(a.value(), bound)) {
                // A value is added only once it is complete, so out.size() is the index of the one
                // being read, counted from 0.
                kpl::Console::WriteLine("Zwave: value " + std::to_string(out.size()) + "'s \"" + a.name() + "\" \"" +
                                        Shown(a.value()) + "\" is no number");
                return out;
            }
            if (name == "from")
                value.set_from(bound);
            else
                value.set_to(bound);
        }
        Node descriptions = FirstElement(v, "description");
        if (!descriptions) {
            kpl::Console::WriteLine("Zwave: value " + std::to_string(out.size()) + " has no description element");
            return out;
        }
        value.set_descriptions(CultureTexts(descriptions));
        out.push_back(std::move(value));
    }
    return out;
}

// Each part falls back by itself, so one unreadable attribute does not cost the rest of the
// record. The order of the calls is also the order of the log lines.
ZwaveDeviceConfiguration ReadParameterElement(pugi::xml_node parameter) {
    ZwaveDeviceConfiguration c;
    c.set_parameterNumber(HexAttribute(parameter, "number"));
    c.set_size(HexAttribute(parameter, "size"));
    c.set_defaultValue(HexAttribute(parameter, "default"));
    c.set_names(Texts(parameter, "name"));
    c.set_descriptions(Texts(parameter, "description"));
    c.set_parameterType(ReadType(parameter));
    c.set_values(Values(parameter));
    return c;
}

} // namespace

std::vector<ZwaveDeviceConfiguration> ZwaveDeviceConfiguration::read_parameters(const kpl::kplXml::Document& doc) {
    std::vector<ZwaveDeviceConfiguration> out;
    // Without configParams the node is null, the loop does not run and the empty result is not
    // logged.
    Node params = FirstElement(doc.document_element(), "configParams");
    for (Node n = params.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) out.push_back(ReadParameterElement(n));
    return out;
}

std::string ZwaveDeviceConfiguration::read_product_name(const kpl::kplXml::Document& doc, bool& found) {
    Node name = FirstElement(FirstElement(doc.document_element(), "deviceDescription"), "productName");
    // Set from the element, not from its text, so the caller can tell an empty name from a missing
    // one.
    found = static_cast<bool>(name);
    return found ? InnerText(name) : std::string();
}

// ---- the record

ZwaveDeviceConfiguration::ZwaveDeviceConfiguration(std::int32_t parameterNumber, std::int32_t size,
                                                   std::int32_t defaultValue, std::vector<CultureString> names,
                                                   std::vector<CultureString> descriptions,
                                                   EZwaveParameterType parameterType)
    : m_parameterNumber(parameterNumber), m_size(size), m_defaultValue(defaultValue), m_parameterType(parameterType),
      m_names(std::move(names)), m_descriptions(std::move(descriptions)) {}

std::string ZwaveDeviceConfiguration::GetNameStringByCulture(const std::string& culture) const {
    return CultureString::FindValue(m_names, culture);
}

std::string ZwaveDeviceConfiguration::GetDescriptionsStringByCulture(const std::string& culture) const {
    return CultureString::FindValue(m_descriptions, culture);
}

std::vector<ZwaveDeviceConfiguration> ZwaveDeviceConfiguration::XmlToZwaveDeviceConfiguration(const std::string& xml) {
    auto doc = vnXMLUtility::xmlToXMLDocument(xml);
    if (!doc) throw kpl::kplException(kpl::EError::InvalidArgument, "Zwave: the description is no XML document");
    return read_parameters(*doc);
}

// Passes false for `logOutside`: an index outside the parameters gives -1 quietly, while a missing
// document or configParams is logged.
std::int32_t ZwaveDeviceConfiguration::GetParameterNumber(const std::string& xml, int configIndex) {
    return ReadParameter("GetParameterNumber", xml, configIndex, false, std::int32_t{-1},
                         [](Node p) { return HexAttribute(p, "number"); });
}

std::int32_t ZwaveDeviceConfiguration::GetSize(const std::string& xml, int configIndex) {
    return ReadParameter("GetSize", xml, configIndex, false, std::int32_t{-1},
                         [](Node p) { return HexAttribute(p, "size"); });
}

std::int32_t ZwaveDeviceConfiguration::GetDefaultValue(const std::string& xml, int configIndex) {
    return ReadParameter("GetDefaultValue", xml, configIndex, false, std::int32_t{-1},
                         [](Node p) { return HexAttribute(p, "default"); });
}

EZwaveParameterType ZwaveDeviceConfiguration::GetParameterType(const std::string& xml, int configIndex) {
    return ReadParameter("GetParameterType", xml, configIndex, false, EZwaveParameterType::Unknown,
                         [](Node p) { return ReadType(p); });
}

// Passes true for `logOutside`, so here, as in GetDescriptions, an index outside the parameters is
// logged too.
std::vector<CultureString> ZwaveDeviceConfiguration::GetNames(const std::string& xml, int configIndex) {
    return ReadParameter("GetNames", xml, configIndex, true, std::vector<CultureString>{},
                         [](Node p) { return Texts(p, "name"); });
}

std::vector<CultureString> ZwaveDeviceConfiguration::GetDescriptions(const std::string& xml, int configIndex) {
    return ReadParameter("GetDescriptions", xml, configIndex, true, std::vector<CultureString>{},
                         [](Node p) { return Texts(p, "description"); });
}

std::vector<ZwaveConfigurationValue> ZwaveDeviceConfiguration::GetConfigurationValue(const std::string& xml,
                                                                                     int configIndex) {
    return ReadParameter("GetConfigurationValue", xml, configIndex, false, std::vector<ZwaveConfigurationValue>{},
                         [](Node p) { return Values(p); });
}

EZwaveParameterType ZwaveDeviceConfiguration::StringParameterTypeToEZwaveParameterType(const std::string& type) {
    const std::string lower = platform::ToLowerAscii(type);
    // Whole words are compared, so the order of the tests does not matter and "range" does not
    // catch "rangemapped". Blanks are not trimmed: "range " is Unknown.
    if (lower == "rangemapped") return EZwaveParameterType::RangeMapped;
    if (lower == "constant") return EZwaveParameterType::Constant;
    if (lower == "bitset") return EZwaveParameterType::Bitset;
    if (lower == "range") return EZwaveParameterType::Range;
    if (lower == "bitrange") return EZwaveParameterType::BitRange;
    kpl::Console::WriteLine("UNK " + Shown(type));
    return EZwaveParameterType::Unknown;
}
