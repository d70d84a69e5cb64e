#include "services/vnXMLUtility.h"

#include "core/Console.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <string>
#include <typeinfo>

namespace {

// The exception's class name ("std::bad_alloc").
std::string KindName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

} // namespace

std::unique_ptr<kpl::kplXml::Document> vnXMLUtility::xmlToXMLDocument(std::string_view text) {
    try {
        std::string error;
        auto doc = kpl::kplXml::Parse(text, error);
        if (!doc) kpl::Console::WriteLine("XML Parsing error: " + error);
        return doc;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("General excaption: " + KindName(e) + " " + e.what());
        return nullptr;
    }
}
