#pragma once
// The platform's on-screen keyboard. A platform that has one installs a provider;
// on the desktop there is none, `Open` returns null and typing arrives as the
// frame's typed characters (Input::inputString). Tests install a fake of their own.
//
// process-wide: the installed provider, because the platform has one on-screen keyboard.
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Keyboard layouts; the numbering is the platform's and is passed through.
enum class TouchScreenKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    NintendoNetworkAccount = 8,
    Social = 9,
    Search = 10,
    DecimalPad = 11
};

class TouchScreenKeyboard {
public:
    enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    struct Options {
        TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
        bool autocorrection = true;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
        std::string placeholder;
    };

    virtual ~TouchScreenKeyboard() = default;

    virtual std::string text() const = 0;
    virtual void set_text(const std::string& text) = 0;
    // Shown and taking keys; setting false hides it.
    virtual bool active() const = 0;
    virtual void set_active(bool on) = 0;
    virtual Status status() const = 0;
    bool done() const { return status() == Status::Done; }
    bool wasCanceled() const { return status() == Status::Canceled; }
    virtual const Options& options() const = 0;

    using Provider = std::function<std::shared_ptr<TouchScreenKeyboard>(const std::string& text, const Options&)>;

    // Opens the keyboard with `text`; null when the platform has none.
    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text, const Options& options);
    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     const std::string& placeholder = {});
    static bool isSupported();
    // Installs the platform's keyboard (an empty function removes it).
    static void SetProvider(Provider provider);
};

} // namespace engine
