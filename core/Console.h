#pragma once
// kpl::Console: the library's one log sink. Every line goes to the engine's log and,
// when a forward target is set, out as one UDP datagram (the line's UTF-8 bytes,
// nothing added). Safe from any thread; never throws.
//
// The console cannot know what a value means: callers never pass it a password or
// other secret (log a redacted form instead).
//
// process-wide: the forward target and its socket, never freed, because every library and thread logs here.
#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace kpl {

template <class T>
concept HasToStringMember = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

class Console {
public:
    static void WriteLine(std::string_view text);
    static void WriteLine(const std::string& text) { WriteLine(std::string_view(text)); }
    // A null pointer is logged as "Null" and never forwarded.
    static void WriteLine(const char* text);
    static void WriteLine(const std::exception& e);
    template <class T>
    requires HasToStringMember<T> &&(!std::is_base_of_v<std::exception, T>)static void WriteLine(const T& obj) {
        WriteLine(std::string_view(obj.ToString()));
    }
    // Numbers as their invariant text ("True"/"False" for booleans, round-trip digits
    // for reals).
    template <class T>
    requires std::is_arithmetic_v<T>
    static void WriteLine(T v) {
        if constexpr (std::is_same_v<T, bool>)
            WriteLine(std::string_view(v ? "True" : "False"));
        else if constexpr (std::is_floating_point_v<T>)
            WriteLine(std::string_view(RealText(static_cast<double>(v))));
        else
            WriteLine(std::string_view(fmt::to_string(v)));
    }

    template <class T>
    static void Write(const T& obj) {
        WriteLine(obj);
    }

    // Sets the forward target; an empty host ends forwarding. The host must be a
    // numeric IPv4 address (no name lookup); anything else leaves forwarding off.
    static void ForwardTo(std::string_view udpHost, std::uint16_t udpPort);

    static std::string udpHost();
    static std::uint16_t udpPort();
    static bool isForwarding();

    static std::string RealText(double v);

    // The text form of an exception as the log shows it: its own message (a kplException
    // with its error number), escaped to one line.
    static std::string ExceptionText(const std::exception& e);
};

} // namespace kpl
