#pragma once
// ListDataDocument: the list document that a dynamic-list or seat node receives as its
// value: a JSON object whose "type" is "stringlist" or "formlist" and whose "data" is a
// flat array of texts read in pairs (identifier, name); a form list may carry further
// keys ("defaultIndex", "destinationComponentID") that its controller reads from root().
#include "core/kplJson.h"
#include "services/FormListDataModel.h"
#include "services/StringListDataModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ListDataDocument {
public:
    // None for an empty value, text that is no JSON, a root that is no object, or an
    // object without "type" or "data".
    static std::optional<ListDataDocument> Parse(std::string_view value);

    // The text form of "type" ("" when it has none).
    const std::string& type() const { return m_type; }
    const kpl::JsonObject& root() const { return *m_root; }

    // The entries of "data" when the type is "stringlist" (else none): a pair whose two
    // elements are not both strings is skipped, a last identifier without a name is
    // dropped, and "data" that is no array gives no entries.
    std::vector<StringListDataModel> stringList() const;
    // The same for the type "formlist".
    std::vector<FormListDataModel> formList() const;

private:
    ListDataDocument(std::string type, kpl::JsonObjectPtr root) : m_type(std::move(type)), m_root(std::move(root)) {}
    std::vector<std::pair<std::string, std::string>> pairs() const;

    std::string m_type;
    kpl::JsonObjectPtr m_root;
};
