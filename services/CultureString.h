#pragma once
// CultureString: a text in one language, tagged with its culture name ("en", "de"; empty
// when none is given).
#include <string>
#include <vector>

class CultureString {
public:
    std::string culture;
    std::string value;

    // The value of the first entry whose culture is exactly `culture`; "" when none is.
    static std::string FindValue(const std::vector<CultureString>& list, const std::string& culture) {
        for (const CultureString& entry : list)
            if (entry.culture == culture) return entry.value;
        return {};
    }

    friend bool operator==(const CultureString&, const CultureString&) = default;
};
