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
//   <frame> wheel <dx> <dy> [<x> <y>]  the wheel turned with the pointer at (x, y); without
//                                      them, where the script's last mouse event left it
//   <frame> key down|up|press <KeyName>   press: down in this frame, up in the next
//   <frame> text <characters to the end of the line>   (\b backspace, \n, \\)
//   <frame> wait <name>                from this frame on, until an object of that name
//                                      (or '/' path from a root) is active; the frame
//                                      numbers of the lines after it count from the frame
//                                      it was found in (0: that frame)
//   <frame> wait gone <name>           the same, until no active object of that name is
//                                      left (so a name that starts with "gone " cannot be
//                                      waited for)
//   <frame> wait still <name>          the same, until an active object of that name is
//                                      where it was in the frame before (it has come to rest
//                                      after a slide; "still " is not a name either)
//   <frame> wait text <characters>     the same, until an active object's text mesh shows
//                                      exactly those characters (to the end of the line;
//                                      "text " is not a name either)
//   <frame> tap on <name>              finger 0 down on the centre of the active object of
//                                      that name as it is seen in this frame, up in the next
//   <frame> click on <name>            the same with the left mouse button (as `click`)
//   <frame> press on <name>            the left mouse button down on the centre of that
//                                      object (after a move there), held: a long press is
//                                      a press, the frames it is held and a release
//   <frame> release on <name>          the left mouse button up on the centre of that object
//   <frame> screenshot <file.png>      writes what this frame shows to the file
//   <frame> quit                       ends the run after this frame (as the window's
//                                      close button does)
//
// A name runs to the end of the line (a '#' there still starts a comment). Lines run
// in order: a wait begins once the lines before it have run, and the lines between two
// waits run by their frame numbers (file order within a frame). InputScriptPlayer plays
// a script.
#include "engine/input/Input.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    struct Step {
        enum class Kind {
            Event,
            Wait,
            WaitGone,
            WaitStill,
            WaitText,
            TapObject,
            ClickObject,
            PressObject,
            ReleaseObject,
            Screenshot,
            Quit
        };
        Kind kind = Kind::Event;
        // From the start of the run (the first frame is 1), or from the frame in which
        // the last wait before this step ended.
        long frame = 0;
        InputEvent event;       // Event
        bool atPointer = false; // Event: a wheel turned where the pointer last was
        std::string target;     // Wait, WaitGone and the steps on an object: the object's name or path;
                                // WaitText: the text shown; Screenshot: the file
    };

    // Parses a script; lines that cannot be read are skipped and described in
    // errors() ("line 3: ...").
    static InputScript Parse(std::string_view text);
    // Reads a file (at most 4 MB); false with an error when it cannot be read.
    static bool Load(const std::string& path, InputScript& out);

    // In the order they run: between two waits by frame, file order within a frame.
    const std::vector<Step>& steps() const { return m_steps; }
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::vector<Step> m_steps;
    std::vector<std::string> m_errors;
};

} // namespace engine
