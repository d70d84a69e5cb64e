/*
 * Loads XML text with pugixml and reads node names, attributes and values as plain strings. The
 * logging Parse wraps the one with an error text, turning its reason or an exception into a log
 * line and nullptr. The readers log a null node and give empty text for it.
 */
#include "core/kplXml.h"

#include "core/Console.h"

namespace kpl {

std::unique_ptr<kplXml::Document> kplXml::Parse(std::string_view xmlData) {
    try {
        std::string error;
        auto doc = Parse(xmlData, error);
        if (!doc) Console::WriteLine("Xml Parse " + error);
        return doc;
    } catch (const std::exception& e) {
        Console::WriteLine(std::string("Xml Parse ") + e.what());
        return nullptr;
    }
}

std::unique_ptr<kplXml::Document> kplXml::Parse(std::string_view xmlData, std::string& error) {
    if (xmlData.size() > maxBytes()) {
        error = "the text is too large";
        return nullptr;
    }
    auto doc = std::make_unique<Document>();
    // load_buffer works on its own copy, so the document does not depend on xmlData after the
    // call.
    pugi::xml_parse_result r = doc->load_buffer(xmlData.data(), xmlData.size(),
                                                pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!r) {
        error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return nullptr;
    }
    // pugixml accepts a second top-level element, so the roots are counted here; the declaration,
    // kept as a sibling of the root, is not an element and does not count.
    int roots = 0;
    for (auto n = doc->first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) ++roots;
    if (roots != 1) {
        error = roots == 0 ? "Root element is missing." : "There are multiple root elements.";
        return nullptr;
    }
    return doc;
}

std::string kplXml::GetNodeName(const Node& node) {
    switch (node.type()) {
    case pugi::node_null: Console::WriteLine("Xml Node the node is null"); return {};
    case pugi::node_document: return "#document";
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    default: return node.name();
    }
}

std::string kplXml::GetAttributeValue(const Node& node, std::string_view attribute) {
    if (!node) {
        Console::WriteLine("Xml Attribute the node is null");
        return {};
    }
    // Compared name by name because a string_view need not end in a null character, which
    // pugixml's own lookup requires. An attribute that is present but empty also gives empty text,
    // without a log line.
    for (auto a = node.first_attribute(); a; a = a.next_attribute())
        if (attribute == a.name()) return a.value();
    Console::WriteLine("Xml Attribute '" + std::string(attribute) + "' is missing on <" + node.name() + ">");
    return {};
}

std::string kplXml::GetNodeValue(const Node& node) {
    switch (node.type()) {
    case pugi::node_null: Console::WriteLine("Xml Node the node is null"); return {};
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi: return node.value();
    default: return {};
    }
}

} // namespace kpl
