#pragma once
// vnFactoryGallery: the gallery the entry scene "vnFactory" shows, made once the screen
// model knows the app area (its first change of the app width): Build's pop-up over the
// app area and, in a column in front of it, one widget of each size class the factory
// makes: a switch row (row), a bar-graph row (double row), a custom row (full-width row),
// a preset button (row square) and, side by side, a row that opens the pickers in a
// pop-up, one row each: the icon picker (closed by the choice of an icon too), the time
// picker with its days strip, the year calendar, a selection list of the three kinds of
// rows and the scene's PIN pad (closed by save too), each in a pop-up of its own closed by
// its bar, a row that puts the 360-degree image around the perspective camera, and a row
// that opens the toolkit's login forms (the newer set's connection list and the classic
// connection form, each in a pop-up of its own) and a row that opens the panels' sample
// row (the factory's create_myitem) in a pop-up, its choices logged; and a row that opens
// a web-page frame and a log monitor with three lines, at reduced heights, in a pop-up.
// Where the web view runs and the gallery's scene object has a WebPageManager, the frame
// shows the built-in page web/gallery/index.html of the app's resources under its bar
// (or "The page cannot be shown" with the reason), closed with the pop-up.
//
// process-wide: the count of open pop-ups, because they share the GUI system's one pop-up layer.
#include "engine/Component.h"
#include "engine/Rect.h"
#include "platform/Delegate.h"

class kplIGui3dTavPopUpProController;
class kplIGui3dTavWebPageProController;

class vnFactoryGallery : public engine::Component {
public:
    // The gallery's pop-up (none before it is made, or when a creator failed).
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp; }

    // Makes the gallery with the app area of the moment; none when a creator failed
    // (the error is logged).
    static kplIGui3dTavPopUpProController* Build();

    // The screen rectangle (pixels from the top-left corner) of a web-page frame's area
    // under its bar, where its page is drawn; empty without a main camera.
    static engine::Rect PageArea(const kplIGui3dTavWebPageProController& frame);

protected:
    void OnCreate() override;

private:
    kplIGui3dTavPopUpProController* m_popUp = nullptr;
    kpl::ScopedConnection m_appWidthChanged;
};
