#include "platform/DeviceCulture.h"

#include <unicode/locid.h>

#include <string>

namespace platform {

const Culture& DeviceCulture() {
    static const Culture& device = []() -> const Culture& {
        const icu::Locale& locale = icu::Locale::getDefault();
        std::string name = locale.getLanguage();
        if (const char* country = locale.getCountry(); country && *country) name += std::string("-") + country;
        return Culture::GetOr(name);
    }();
    return device;
}

} // namespace platform
