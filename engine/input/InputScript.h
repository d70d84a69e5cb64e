#pragma once
// Scripted input for headless runs (`--input FILE`): what the user does, frame by
// frame. One command per line; '#' starts a comment. Frames are the engine's frame
// numbers (the first frame is 1). Positions are pixels with the origin at the
// bottom-left corner.
//
//   <frame> touch began|moved|ended|cancelled <finger> <x> <y>
//   <frame> tap <x> <y>                finger 0 down in this frame, up in the next
//   <frame> mouse move <x> <y>
//   <frame> mouse down|up <button> <x> <y>   button 0 left, 1 right, 2 middle
//   <frame> click <x> <y>              left button down in this frame, up in the next
//   <frame> wheel <dx> <dy>
//   <frame> key down|up|press <KeyName>   press: down in this frame, up in the next
//   <frame> text <characters to the end of the line>   (\b backspace, \n, \\)
#include "engine/input/Input.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    struct Entry {
        long frame;
        InputEvent event;
    };

    // Parses a script; lines that cannot be read are skipped and described in
    // errors() ("line 3: ...").
    static InputScript Parse(std::string_view text);
    // Reads a file (at most 4 MB); false with an error when it cannot be read.
    static bool Load(const std::string& path, InputScript& out);

    // Posts the events of `frame` to Input (call before Input::NewFrame of that frame).
    void Feed(long frame) const;
    const std::vector<Entry>& entries() const { return m_entries; }
    const std::vector<std::string>& errors() const { return m_errors; }
    long lastFrame() const;

private:
    std::vector<Entry> m_entries; // sorted by frame, file order within a frame
    std::vector<std::string> m_errors;
};

} // namespace engine
