/*
 * Turns the text of an input script into a list of steps that can be run front to back. Load reads
 * the bytes and hands them to Parse, which splits a line into words, checks them and appends
 * steps, or records an error and goes on with the next line. The words are views into the text
 * being parsed, so a step copies the name it keeps. Steps are appended in file order and sorted by
 * frame in segments that end at a wait.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The last allowed part takes the rest of the line whole, trailing blanks included: with 3 parts,
// "5 text a b " gives "5", "text" and "a b ". A blank line gives an empty vector. The parts point
// into `line`, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view line, std::size_t maxParts) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size() && out.size() < maxParts) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (out.size() + 1 == maxParts) {
            out.push_back(line.substr(i));
            break;
        }
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The end-pointer check turns away "12px", and isfinite turns away "inf" and "nan", which
// from_chars reads as floats.
bool Num(std::string_view s, float& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}
bool Int(std::string_view s, long& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// A backslash takes the next character with it: b, n and t become control characters and anything
// else stands for itself, so "\q" gives "q". A backslash at the very end has nothing to take and
// is kept.
std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            if (n == 'b')
                out += '\b';
            else if (n == 'n')
                out += '\n';
            else if (n == 't')
                out += '\t';
            else
                out += n;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript sc;
    using K = InputEvent::Kind;
    std::size_t pos = 0;
    int lineNo = 0;
    // The steps after the last wait are ordered by frame (file order within a frame).
    std::size_t segmentStart = 0;
    // Starts at segmentStart so that no step crosses a wait. Stability keeps a click's move before
    // its button down, as both have the same frame.
    auto sortSegment = [&] {
        std::stable_sort(sc.m_steps.begin() + static_cast<std::ptrdiff_t>(segmentStart), sc.m_steps.end(),
                         [](const Step& a, const Step& b) { return a.frame < b.frame; });
    };
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Looks at the words before the comment is cut, because the second one decides whether '#'
        // starts a comment at all: after `text` it is a character to type.
        auto firstWords = Split(line, 3);
        bool isText = firstWords.size() >= 2 && firstWords[1] == "text";
        if (!isText) {
            if (auto h = line.find('#'); h != std::string_view::npos) line = line.substr(0, h);
        }
        // "tap on NAME", "click on NAME", "press on NAME" and "release on NAME" name an object;
        // "tap X Y" and "click X Y" a point
        const bool onObject = firstWords.size() == 3 &&
                              (firstWords[1] == "tap" || firstWords[1] == "click" || firstWords[1] == "press" ||
                               firstWords[1] == "release") &&
                              Split(firstWords[2], 2).front() == "on";
        const bool isNamed =
            onObject || (firstWords.size() >= 2 && (firstWords[1] == "wait" || firstWords[1] == "screenshot"));
        // Names and typed text get the rest of the line as their last part. The other commands
        // take at most 6 words, so with a limit of 8 surplus words raise the count and fail the
        // size checks below: "5 tap 10 20 30" has 5 words where tap wants 4.
        auto w = Split(line, isText ? 3 : isNamed ? (onObject ? 4 : 3) : 8);
        if (w.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            sc.m_errors.push_back("line " + std::to_string(lineNo) + ": " + why);
        };
        long frame = 0;
        if (!Int(w[0], frame) || frame < 0) {
            fail("a frame number first");
            continue;
        }
        if (w.size() < 2) {
            fail("no command");
            continue;
        }
        std::string_view cmd = w[1];
        auto add = [&](long f, InputEvent e) {
            Step step;
            step.frame = f;
            step.event = std::move(e);
            sc.m_steps.push_back(std::move(step));
        };
        auto addNamed = [&](Step::Kind kind, std::string_view target) {
            Step step;
            step.kind = kind;
            step.frame = frame;
            step.target = std::string(target);
            const bool wait = kind == Step::Kind::Wait || kind == Step::Kind::WaitGone ||
                              kind == Step::Kind::WaitStill || kind == Step::Kind::WaitText;
            // The sort runs before the wait is appended, so the wait stays behind the steps above
            // it whatever its own frame number; segmentStart then moves past it. "5 tap 1 1"
            // followed by "5 wait Door" gives down at 5, up at 6, wait at 5, so the wait begins
            // after the release.
            if (wait) sortSegment();
            sc.m_steps.push_back(std::move(step));
            if (wait) segmentStart = sc.m_steps.size();
        };
        float x = 0, y = 0;
        if (isNamed) {
            // Without a name the last part would be a command word, so the size test gives an
            // empty target instead, which the branches below reject. "5 wait # Door" ends up there
            // too, as the comment is already cut.
            const std::string_view target = w.size() == (onObject ? 4u : 3u) ? Trim(w.back()) : std::string_view{};
            if (cmd == "wait") {
                if (target.empty()) {
                    fail("wait <object name or path>");
                    continue;
                }
                // "wait gone|still|text <...>"; any other target is an object to wait for
                struct Waiting {
                    std::string_view word;
                    Step::Kind kind;
                    const char* usage;
                };
                static constexpr Waiting kWaits[] = {
                    {"gone", Step::Kind::WaitGone, "wait gone <object name or path>"},
                    {"still", Step::Kind::WaitStill, "wait still <object name or path>"},
                    {"text", Step::Kind::WaitText, "wait text <characters shown>"},
                };
                const Waiting* waiting = nullptr;
                // The word must be followed by a blank or the end of the target: "gone Door" waits
                // for Door to go, "goner" is a plain object name, and "gone" alone matches and
                // then fails for want of a name.
                for (const Waiting& c : kWaits)
                    if (target.rfind(c.word, 0) == 0 && (target.size() == c.word.size() ||
                                                         target[c.word.size()] == ' ' || target[c.word.size()] == '\t'))
                        waiting = &c;
                if (waiting) {
                    const std::string_view rest = Trim(target.substr(waiting->word.size()));
                    if (rest.empty()) {
                        fail(waiting->usage);
                        continue;
                    }
                    // Escapes are not undone for a text wait and '#' has already cut the line, so
                    // `wait text a#b` waits for "a".
                    addNamed(waiting->kind, rest);
                } else {
                    addNamed(Step::Kind::Wait, target);
                }
            } else if (onObject) {
                if (target.empty()) {
                    fail(std::string(cmd) + " on <object name or path>");
                    continue;
                }
                addNamed(cmd == "tap"     ? Step::Kind::TapObject
                         : cmd == "click" ? Step::Kind::ClickObject
                         : cmd == "press" ? Step::Kind::PressObject
                                          : Step::Kind::ReleaseObject,
                         target);
            } else {
                // At least one character must stand before ".png". The length test comes first so
                // that size() - 4 can't wrap around on a short name.
                if (target.size() < 5 || target.substr(target.size() - 4) != ".png") {
                    fail("screenshot <file ending in .png>");
                    continue;
                }
                addNamed(Step::Kind::Screenshot, target);
            }
        } else if (cmd == "touch") {
            long finger = 0;
            if (w.size() != 6 || !Int(w[3], finger) || !Num(w[4], x) || !Num(w[5], y)) {
                fail("touch began|moved|ended|cancelled <finger> <x> <y>");
                continue;
            }
            InputEvent e;
            if (w[2] == "began")
                e.kind = K::FingerDown;
            else if (w[2] == "moved")
                e.kind = K::FingerMove;
            else if (w[2] == "ended")
                e.kind = K::FingerUp;
            else if (w[2] == "cancelled" || w[2] == "canceled")
                e.kind = K::FingerCancel;
            else {
                fail("unknown touch phase");
                continue;
            }
            e.id = static_cast<int>(finger);
            e.position = {x, y};
            add(frame, e);
        } else if (cmd == "tap" || cmd == "click") {
            if (w.size() != 4 || !Num(w[2], x) || !Num(w[3], y)) {
                fail(std::string(cmd) + " <x> <y>");
                continue;
            }
            InputEvent d, u;
            d.kind = cmd == "tap" ? K::FingerDown : K::MouseDown;
            u.kind = cmd == "tap" ? K::FingerUp : K::MouseUp;
            d.position = u.position = {x, y};
            if (cmd == "click") {
                InputEvent m;
                m.kind = K::MouseMove;
                m.position = {x, y};
                add(frame, m);
            }
            add(frame, d);
            // The release is an ordinary step of the next frame, so sorting can put others in
            // between: "5 tap 1 1" and "5 text a" run as finger down, text, finger up.
            add(frame + 1, u);
        } else if (cmd == "mouse") {
            InputEvent e;
            if (w.size() == 5 && w[2] == "move" && Num(w[3], x) && Num(w[4], y)) {
                e.kind = K::MouseMove;
            } else {
                long b = 0;
                // A `move` line with a wrong count or a bad number also lands here and is refused,
                // so the usage message covers both forms.
                if (w.size() != 6 || (w[2] != "down" && w[2] != "up") || !Int(w[3], b) || b < 0 || b > 7 ||
                    !Num(w[4], x) || !Num(w[5], y)) {
                    fail("mouse move <x> <y> | mouse down|up <button> <x> <y>");
                    continue;
                }
                e.kind = w[2] == "down" ? K::MouseDown : K::MouseUp;
                e.id = static_cast<int>(b);
            }
            e.position = {x, y};
            add(frame, e);
        } else if (cmd == "wheel") {
            float px = 0, py = 0;
            if ((w.size() != 4 && w.size() != 6) || !Num(w[2], x) || !Num(w[3], y) ||
                (w.size() == 6 && (!Num(w[4], px) || !Num(w[5], py)))) {
                fail("wheel <dx> <dy> [<x> <y>]");
                continue;
            }
            InputEvent e;
            e.kind = K::Wheel;
            e.wheel = {x, y};
            e.position = {px, py};
            add(frame, e);
            // Marks the step that add has just appended, so nothing may be appended in between.
            // With 4 words the (0, 0) position is a placeholder that the player replaces when the
            // step runs.
            sc.m_steps.back().atPointer = w.size() == 4;
        } else if (cmd == "key") {
            if (w.size() != 4) {
                fail("key down|up|press <KeyName>");
                continue;
            }
            KeyCode k = KeyCodeFromName(w[3]);
            if (k == KeyCode::None) {
                fail("unknown key " + std::string(w[3]));
                continue;
            }
            InputEvent e;
            e.id = static_cast<int>(k);
            if (w[2] == "down" || w[2] == "press") {
                e.kind = K::KeyDown;
                add(frame, e);
                if (w[2] == "press") {
                    e.kind = K::KeyUp;
                    add(frame + 1, e);
                }
            } else if (w[2] == "up") {
                e.kind = K::KeyUp;
                add(frame, e);
            } else {
                fail("key down|up|press <KeyName>");
            }
        } else if (cmd == "quit") {
            if (w.size() != 2) {
                fail("quit takes nothing after it");
                continue;
            }
            Step step;
            step.kind = Step::Kind::Quit;
            step.frame = frame;
            sc.m_steps.push_back(std::move(step));
        } else if (cmd == "text") {
            InputEvent e;
            e.kind = K::Text;
            e.text = w.size() >= 3 ? Unescape(w[2]) : std::string();
            add(frame, e);
        } else {
            fail("unknown command " + std::string(cmd));
        }
        if (end == text.size()) break;
    }
    // The steps after the last wait, or all of them in a script without one, haven't been sorted
    // yet.
    sortSegment();
    return sc;
}

// `out` is replaced on both paths. A true result says that the file could be opened; lines that
// Parse turned down are listed in out.errors().
bool InputScript::Load(const std::string& path, InputScript& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out = InputScript{};
        out.m_errors.push_back("cannot read " + path);
        return false;
    }
    std::string text;
    // Makes room for 4 * 1024 * 1024 bytes, then shrinks to the count really read; what lies
    // beyond isn't parsed.
    text.resize(4u << 20);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    out = Parse(text);
    return true;
}

} // namespace engine
