#pragma once
// The face of a button that only shows a text over a dimmed screen (the app's information).

class kplIGui3dButtonProController;

class kplGui3dTextPanel {
public:
    // Gives the button the face of a message card: the skin's notification colour, opaque, a
    // quarter of a row round the text on every side, so that the text reads as a message and not
    // as words laid over the page below. Call it once the label is set and before the panel is
    // aligned.
    static void Face(kplIGui3dButtonProController& panel);
};
