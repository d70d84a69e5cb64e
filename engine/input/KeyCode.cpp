/*
 * Converts keys to their names and back. Both directions try the kNamed table first and then work
 * out the regular runs (digits, letters, keypad digits, function keys) from the key's number. The
 * two functions mirror each other, so a key added to a run on one side needs the same range on the
 * other to read back.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {

namespace {

struct Named {
    KeyCode key;
    const char* name;
};

// Holds the keys whose names don't follow from their number. None is listed so that 0 is written
// "None" and not "0".
const std::array kNamed{
    Named{KeyCode::Backspace, "Backspace"},
    Named{KeyCode::Tab, "Tab"},
    Named{KeyCode::Return, "Return"},
    Named{KeyCode::Escape, "Escape"},
    Named{KeyCode::Space, "Space"},
    Named{KeyCode::Delete, "Delete"},
    Named{KeyCode::KeypadPeriod, "KeypadPeriod"},
    Named{KeyCode::KeypadDivide, "KeypadDivide"},
    Named{KeyCode::KeypadMultiply, "KeypadMultiply"},
    Named{KeyCode::KeypadMinus, "KeypadMinus"},
    Named{KeyCode::KeypadPlus, "KeypadPlus"},
    Named{KeyCode::KeypadEnter, "KeypadEnter"},
    Named{KeyCode::UpArrow, "UpArrow"},
    Named{KeyCode::DownArrow, "DownArrow"},
    Named{KeyCode::RightArrow, "RightArrow"},
    Named{KeyCode::LeftArrow, "LeftArrow"},
    Named{KeyCode::Insert, "Insert"},
    Named{KeyCode::Home, "Home"},
    Named{KeyCode::End, "End"},
    Named{KeyCode::PageUp, "PageUp"},
    Named{KeyCode::PageDown, "PageDown"},
    Named{KeyCode::RightShift, "RightShift"},
    Named{KeyCode::LeftShift, "LeftShift"},
    Named{KeyCode::RightControl, "RightControl"},
    Named{KeyCode::LeftControl, "LeftControl"},
    Named{KeyCode::RightAlt, "RightAlt"},
    Named{KeyCode::LeftAlt, "LeftAlt"},
    Named{KeyCode::None, "None"},
};

} // namespace

std::string ToString(KeyCode k) {
    int v = static_cast<int>(k);
    for (auto& n : kNamed)
        if (n.key == k) return n.name;
    if (v >= 48 && v <= 57) return "Alpha" + std::to_string(v - 48);
    if (v >= 97 && v <= 122) return std::string(1, char('A' + (v - 97)));
    if (v >= 256 && v <= 265) return "Keypad" + std::to_string(v - 256);
    // Function keys count from 1, hence 281 and not 282: 293 gives "F12".
    if (v >= 282 && v <= 293) return "F" + std::to_string(v - 281);
    // A value without a name is written as its number, 400 as "400"; KeyCodeFromName answers None
    // for such text.
    return std::to_string(v);
}

KeyCode KeyCodeFromName(std::string_view name) {
    for (auto& n : kNamed)
        if (name == n.name) return n.key;
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(48 + (name[5] - '0'));
    if (name.size() == 7 && name.substr(0, 6) == "Keypad" && name[6] >= '0' && name[6] <= '9')
        return static_cast<KeyCode>(256 + (name[6] - '0'));
    // Either case of a letter gives the same key. A lone "F" is taken here as the letter, before
    // the function keys are tried.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<KeyCode>(97 + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<KeyCode>(97 + (name[0] - 'a'));
    // "F12" takes n through 1 and 12 to key 293. "F0" and "F13" miss the range and end as None.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return KeyCode::None;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(281 + n);
    }
    return KeyCode::None;
}

} // namespace engine
