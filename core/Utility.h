#pragma once
// kpl::Utility: small failure-tolerant helpers: number parsing, byte search, files,
// MD5 digests as hexadecimal text, Base64 of text and the reversible scrambling of
// stored login texts. Failures are logged with kpl::Console and give neutral results,
// except where a function says it throws.
#include "core/Value.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kpl {

class Utility {
public:
    // Trims blanks at both ends, keeps the text up to the first remaining blank and
    // parses it as a real number (optional sign, '.' as decimal point, ',' as group
    // separator in the integer part, optional exponent). On failure `val` is 0.
    static bool StringToDouble(std::string_view strValue, double& val);

    // The exception's message without trailing line feeds.
    static std::string SynthesizeException(const std::exception& e);

    // Position of the first occurrence of `needle` lying wholly inside the window of
    // `sourceLength` bytes of `array` that begins at `startIndex`, or -1.
    // Throws std::invalid_argument for an empty needle and std::out_of_range for a
    // window outside the array.
    static int Find(std::span<const std::uint8_t> array, std::span<const std::uint8_t> needle, int startIndex,
                    int sourceLength);

    // A byte array is returned unchanged; any other value becomes bytes: one type tag
    // byte, then the value (little-endian numbers, UTF-8 text). None (logged) for an
    // absent value.
    static std::optional<Bytes> BinaryFormatter(const Value& obj);

    static bool FileExists(std::string_view strFile);
    static void FileDelete(std::string_view strFile);
    // Fails (logged) when the destination exists.
    static void FileMove(std::string_view strSourceFile, std::string_view strDestinationFile);

    // MD5 as 32 lower-case hexadecimal digits; 32 zeros on error.
    static std::string GetMD5String(std::string_view str);
    static std::string GetMD5File(std::string_view strFile);
    static const std::string& ZeroMD5();

    // The whole file as text (encoding from a byte-order mark, UTF-8 without one);
    // empty text on error.
    static std::string GetFileContent(std::string_view strFile);
    // Replaces the file with the text as UTF-8 without byte-order mark (atomically).
    // Errors are logged; true when written.
    static bool SaveFileContent(std::string_view strFile, std::string_view strContent);

    // The scrambled form of a text: Base64 of MD5(text) followed by the text's bytes,
    // each xor-ed with every digest byte. Deterministic; no key. Empty on error.
    static std::string CryptMD5String(std::string_view strData);
    // The plain text of a scrambled text; empty text (logged) on error.
    static std::string DecryptMD5String(std::string_view strData);

    static std::string Base64Encode(std::string_view plainText);
    // The UTF-8 text of Base64 data (invalid sequences become U+FFFD). Malformed Base64
    // throws kplException(InvalidArgument) to the caller.
    static std::string Base64Decode(std::string_view base64EncodedData);
};

} // namespace kpl
