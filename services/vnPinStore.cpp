/*
 * Turns a PIN into the stored text and tests typed digits against it. Encode joins scheme, rounds,
 * salt and key with '$', and ParseSalted takes the same four parts apart, so the two must change
 * together. Verify derives a key from the typed text with the stored salt and rounds and compares
 * the two keys; Store and Check add the preferences around that.
 */
#include "services/vnPinStore.h"

#include "core/Console.h"
#include "engine/Preferences.h"
#include "platform/Crypto.h"
#include "platform/StringCompare.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
// Used for new forms only: Verify takes the rounds from the stored text, so PINs stored under
// another count keep working after a change here.
constexpr std::uint32_t kIterations = 100000;
// Stored forms naming more rounds than this are refused, so a damaged preferences file
// cannot make a check run for minutes.
constexpr std::uint32_t kMaxIterations = 10000000;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kKeySize = 32;

bool IsPin(std::string_view pin) {
    if (pin.size() != 4) return false;
    for (char c : pin)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The salted form split into its parts; false for anything else.
struct SaltedForm {
    std::uint32_t iterations = 0;
    platform::Bytes salt;
    platform::Bytes key;
};

// The split stops at five parts, so "a$b$c$d$e$f" ends with five and fails the count of four, as
// does a text with too few. On false, `form` may already hold the parsed rounds and must not be
// used.
bool ParseSalted(std::string_view stored, SaltedForm& form) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (parts.size() < 5) {
        const std::size_t end = stored.find('$', start);
        parts.push_back(stored.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    const auto* first = parts[1].data();
    const auto* last = first + parts[1].size();
    const auto [ptr, ec] = std::from_chars(first, last, form.iterations);
    // The whole part has to be a number: "100000x" leaves ptr before last, and a value too large
    // for 32 bits sets ec.
    if (ec != std::errc{} || ptr != last || form.iterations == 0 || form.iterations > kMaxIterations) return false;
    auto salt = platform::Base64Decode(parts[2]);
    auto key = platform::Base64Decode(parts[3]);
    // Verify derives as many bytes as the stored key has, so an empty key would leave nothing to
    // compare, and the upper bound limits the work.
    if (!salt || !key || salt->empty() || key->empty() || key->size() > 64) return false;
    form.salt = std::move(*salt);
    form.key = std::move(*key);
    return true;
}

std::string_view AsText(const platform::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

std::string vnPinStore::Encode(std::string_view pin) {
    const platform::Bytes salt = platform::RandomBytes(kSaltSize);
    const platform::Bytes key = platform::Pbkdf2HmacSha256(pin, salt, kIterations, kKeySize);
    std::string out(kScheme);
    out += '$';
    out += std::to_string(kIterations);
    out += '$';
    out += platform::Base64Encode(salt.data(), salt.size());
    out += '$';
    out += platform::Base64Encode(key.data(), key.size());
    return out;
}

bool vnPinStore::IsOlderForm(std::string_view stored) {
    // A salted form can't be taken for this one, since its '$' is no hex digit.
    if (stored.size() != 32) return false;
    for (char c : stored)
        if (!IsHexDigit(c)) return false;
    return true;
}

bool vnPinStore::Verify(std::string_view stored, std::string_view typed) {
    if (IsOlderForm(stored)) {
        const std::string digest = platform::ToHexLower(platform::Md5(typed));
        // The digest is lower case, so the stored text is lowered first.
        return platform::ConstantTimeEquals(platform::ToLowerAscii(stored), digest);
    }
    SaltedForm form;
    if (!ParseSalted(stored, form)) return false;
    const platform::Bytes key = platform::Pbkdf2HmacSha256(typed, form.salt, form.iterations, form.key.size());
    return platform::ConstantTimeEquals(AsText(form.key), AsText(key));
}

bool vnPinStore::HasPin() { return !engine::Preferences::GetString(kPinKey).empty(); }

// With "pinActive" 1 but no PIN the lock reads as off; Check refuses everything while "pin" is
// empty.
bool vnPinStore::IsLockOn() { return engine::Preferences::GetInt(kActiveKey, 0) == 1 && HasPin(); }

bool vnPinStore::Store(std::string_view pin) {
    if (!IsPin(pin)) {
        kpl::Console::WriteLine("PIN not stored: a PIN is four digits");
        return false;
    }
    engine::Preferences::SetString(kPinKey, Encode(pin));
    engine::Preferences::Save();
    return true;
}

bool vnPinStore::Check(std::string_view typed) {
    const std::string stored = engine::Preferences::GetString(kPinKey);
    if (stored.empty() || !Verify(stored, typed)) return false;
    // Typed text that matches the older form but isn't four digits still passes; it is just not
    // rewritten.
    if (IsOlderForm(stored) && IsPin(typed)) {
        engine::Preferences::SetString(kPinKey, Encode(typed));
        engine::Preferences::Save();
    }
    return true;
}
