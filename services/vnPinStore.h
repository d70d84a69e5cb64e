#pragma once
// vnPinStore: the app PIN, kept in the preferences under "pin" and switched on by
// "pinActive" 1. The PIN is stored salted and slow-hashed:
//   "pbkdf2-sha256$<iterations>$<salt, Base64>$<derived key, Base64>"
// (PBKDF2-HMAC-SHA256, 16 random salt bytes, a 32-byte key). Older installations hold the
// PIN as the MD5 of its digits in hexadecimal; that form is still accepted and is
// rewritten in the salted form at the next correct entry. Comparisons take constant
// time, and nothing here writes a PIN, a digest or a stored form to the log.
//
// The settings page writes the PIN through Store, the keypad checks typed digits through
// Check; nothing else reads or writes "pin".
#include <string>
#include <string_view>

class vnPinStore {
public:
    static constexpr std::string_view kPinKey = "pin";
    static constexpr std::string_view kActiveKey = "pinActive";

    // The salted stored form of `pin` (a fresh salt each call).
    static std::string Encode(std::string_view pin);
    // Whether `typed` is the PIN `stored` holds, in the salted form or the older MD5 form
    // (hex, any letter case). An empty or unreadable stored form matches nothing.
    static bool Verify(std::string_view stored, std::string_view typed);
    // Whether `stored` is in the older MD5 form.
    static bool IsOlderForm(std::string_view stored);

    // Whether a PIN is stored ("pin" not empty).
    static bool HasPin();
    // Whether the PIN lock is on: "pinActive" 1 and a PIN stored.
    static bool IsLockOn();
    // Stores `pin` in the salted form under "pin" and saves the preferences. Only four
    // decimal digits are taken: anything else logs one line (without the text), stores
    // nothing and returns false.
    static bool Store(std::string_view pin);
    // Whether `typed` is the stored PIN. A match against the older form rewrites "pin" in
    // the salted form and saves the preferences; a wrong PIN changes nothing.
    static bool Check(std::string_view typed);
};
