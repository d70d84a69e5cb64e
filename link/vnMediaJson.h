#pragma once
// vnMediaJson: how the media plug-in's answer payloads are read. The text must be valid
// JSON without the general reader's leniency (a stray comma or a missing one makes it
// unreadable), and a member's value is read through its text form (a number as its
// invariant digits, a flag as "True"/"False"). Errors are kplExceptions whose messages
// name the member and the fault, never the value, because the payloads carry service and
// item addresses that may hold access tokens. Names are ordered as people read them:
// the root locale's collation (letters before case), equal names keeping their order.
//
// process-wide: the collator, behind a lock, because building one per comparison is slow.
#include "core/kplJson.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class vnMediaJson {
public:
    // The root value of a strictly valid text; throws (InvalidArgument) otherwise.
    static kpl::JsonValue Parse(std::string_view text, std::string_view what);
    // The root array of a strictly valid text, none for another root; an invalid text is
    // logged as "Json Parse " with the fault and gives none.
    static kpl::JsonArrayPtr ParseArrayOrLog(std::string_view text);
    // The text form of member `key` of `object`: throws when the member holds null, an
    // object or an array. The member must be present.
    static std::string Text(const kpl::JsonObject& object, std::string_view key, std::string_view what);
    // Whether the object holds every one of the keys.
    static bool HasAll(const kpl::JsonObject& object, std::initializer_list<std::string_view> keys);
    // The UTF-8 text of a Base64 text; throws when it is no Base64.
    static std::string DecodeBase64(std::string_view text, std::string_view what);
    // Flags as the plug-in writes them: "true" or "false" in any case; none otherwise.
    static std::optional<bool> Flag(std::string_view text);
    // Sorts by name in the root locale's collation, stably.
    template <class T>
    static void SortByName(std::vector<T>& items, const std::function<const std::string&(const T&)>& name) {
        std::stable_sort(items.begin(), items.end(),
                         [&](const T& a, const T& b) { return Compare(name(a), name(b)) < 0; });
    }
    // <0, 0 or >0 in the root locale's collation (byte order when ICU has no collator).
    static int Compare(std::string_view a, std::string_view b);
};
