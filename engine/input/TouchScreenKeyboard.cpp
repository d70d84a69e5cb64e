/*
 * Passes each request to open a keyboard on to the one installed provider. The overload with
 * separate arguments packs them into Options and calls the other, so there is a single path to the
 * provider.
 */
#include "engine/input/TouchScreenKeyboard.h"

namespace engine {

namespace {
// A static inside the function exists from the first use on, so a provider can be installed even
// during static initialization.
TouchScreenKeyboard::Provider& TheProvider() {
    static TouchScreenKeyboard::Provider p;
    return p;
}
} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, const Options& options) {
    auto& p = TheProvider();
    if (!p) return nullptr;
    return p(text, options);
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline, bool secure,
                                                               bool alert, const std::string& placeholder) {
    Options o;
    o.type = type;
    o.autocorrection = autocorrection;
    o.multiline = multiline;
    o.secure = secure;
    o.alert = alert;
    o.placeholder = placeholder;
    return Open(text, o);
}

// Tells only that a provider is installed; Open may still return null if the provider does.
bool TouchScreenKeyboard::isSupported() { return static_cast<bool>(TheProvider()); }

void TouchScreenKeyboard::SetProvider(Provider provider) { TheProvider() = std::move(provider); }

} // namespace engine
