// kpl::kplXml on arbitrary bytes: never crashes; every node of a parsed document can be
// read by name, value and attribute.
#include "core/kplXml.h"

#include "platform/EngineLog.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto doc = kpl::kplXml::Parse(text);
    if (!doc) return 0;
    struct Walker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& n) override {
            kpl::kplXml::GetNodeName(n);
            kpl::kplXml::GetNodeValue(n);
            if (n.type() == pugi::node_element) {
                kpl::kplXml::GetAttributeValue(n, "level");
                for (auto a = n.first_attribute(); a; a = a.next_attribute())
                    kpl::kplXml::GetAttributeValue(n, a.name());
            }
            return true;
        }
    } walker;
    doc->traverse(walker);
    return 0;
}
