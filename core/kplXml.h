#pragma once
// kpl::kplXml: parses XML text into a pugixml document and reads names, attribute
// values and values of its nodes. Nothing throws; failures are logged and give none
// or empty text. Entities of a document type are never expanded.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace kpl {

class kplXml {
public:
    using Document = pugi::xml_document;
    using Node = pugi::xml_node;

    // The document, or none on a parse error (logged as "Xml Parse " and the error). A
    // text without exactly one root element is an error, as is one over maxBytes().
    static std::unique_ptr<Document> Parse(std::string_view xmlData);
    // The same without a log line: none with the reason in `error`. May throw what the
    // allocator throws.
    static std::unique_ptr<Document> Parse(std::string_view xmlData, std::string& error);
    // The node's qualified name ("#text" for a text node, "#document" for a document);
    // empty text for a null node (logged as "Xml Node ...").
    static std::string GetNodeName(const Node& node);
    // The value of the attribute; empty text when the node or the attribute is missing
    // (logged as "Xml Attribute ...").
    static std::string GetAttributeValue(const Node& node, std::string_view attribute);
    // The node's value: the text of a text, CDATA or comment node; empty for elements
    // and documents. A null node is logged as "Xml Node ...".
    static std::string GetNodeValue(const Node& node);

    static std::size_t maxBytes() { return 64u * 1024u * 1024u; }
};

} // namespace kpl
