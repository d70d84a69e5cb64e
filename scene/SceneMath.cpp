/*
 * Compares two variant values for equality by turning both into text. TextForm picks the text by
 * the type held, and SimpleLogic compares the results, so values of different types can match.
 * Errors inside a comparison are written to the console and count as false.
 */
#include "scene/SceneMath.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kpl::Ruvo {

namespace {

// The shortest digits that read back as the same float, in the invariant form.
std::string FloatText(float f) {
    if (!std::isfinite(f)) return DoubleToInvariantString(static_cast<double>(f));
    char buf[64];
    // One byte is held back because to_chars writes no terminator and strtod needs one. For 0.1f
    // the digits are "0.1", which read back as the double 0.1; widening the float directly would
    // give about 0.100000001490116.
    auto r = std::to_chars(buf, buf + sizeof buf - 1, f);
    *r.ptr = '\0';
    // The double nearest to those digits prints with the same digits.
    return DoubleToInvariantString(std::strtod(buf, nullptr));
}

// Writes one to three bytes, enough for code points up to 0xFFFF, which is all a char16_t can pass
// in. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::optional<std::string> SceneMath::TextForm(const kpl::Value& value) {
    struct V {
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        // Capitalised, and the comparison is case-sensitive: true matches the string "True" but
        // not "true".
        std::optional<std::string> operator()(bool b) const { return std::string(b ? "True" : "False"); }
        std::optional<std::string> operator()(char16_t c) const {
            std::string s;
            // A single surrogate has no UTF-8 encoding, so it becomes U+FFFD; as a result any two
            // surrogates compare equal.
            AppendUtf8(s, (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c);
            return s;
        }
        std::optional<std::string> operator()(float f) const { return FloatText(f); }
        std::optional<std::string> operator()(double d) const { return DoubleToInvariantString(d); }
        std::optional<std::string> operator()(const std::string& s) const { return s; }
        std::optional<std::string> operator()(const kpl::Bytes&) const { return std::nullopt; }
        // to_string promotes the small types to int, so an int8 of 65 gives "65", not a letter.
        std::optional<std::string> operator()(std::int8_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::uint8_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::int16_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::uint16_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::int32_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::uint32_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::int64_t v) const { return std::to_string(v); }
        std::optional<std::string> operator()(std::uint64_t v) const { return std::to_string(v); }
    };
    return std::visit(V{}, value);
}

bool SceneMath::SimpleLogic(EOperands eOperand, const kpl::Value& val0, const kpl::Value& val1) {
    try {
        // Thrown inside the try on purpose of the flow below: an operand other than Equal is
        // logged and yields false, and the exception does not reach the caller.
        if (eOperand != EOperands::Equal)
            throw kplException(EError::NotImplemented, "Operand " + ToString(eOperand) + " not implemented");
        auto a = TextForm(val0);
        auto b = TextForm(val1);
        // A value without text form equals nothing, not even another empty value. The integer 1
        // equals the string "1", and 0.1f equals the double 0.1.
        return a && b && *a == *b;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return false;
}

} // namespace kpl::Ruvo
