#pragma once
// vnXMLUtility: the app's one entry to the XML reader (kpl::kplXml: no document-type
// entity is expanded, the text is bounded).
#include "core/kplXml.h"

#include <memory>
#include <string_view>

class vnXMLUtility {
public:
    vnXMLUtility() = delete;

    // The document, or none: text that is no XML document (also no root element, or
    // several) is logged as "XML Parsing error: " and the reason, any other failure as
    // "General excaption: ", its kind, a blank and its message.
    static std::unique_ptr<kpl::kplXml::Document> xmlToXMLDocument(std::string_view text);
};
