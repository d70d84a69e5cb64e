#pragma once
// kplPointerInput: the pointer state of the frame as the camera and image
// manipulators read it: the merged pointer of the HID manager (kplHIDManager) plus the
// engine's first two touches, the right mouse button and the device kind of the screen
// watcher. Tests script it through set_source.
//
// process-wide: the installed sources, because every manipulator reads the one pointer of the frame.
#include "engine/Vector2.h"

#include <functional>

namespace engine {
class SceneObject;
}
class kplSelectionManager;

struct kplPointerInput {
    // Pointers down: touches on a touch screen; 1 while the left mouse button is held.
    int touchCount = 0;
    engine::Vector2 position;      // pixels, origin bottom-left
    engine::Vector2 deltaPosition; // movement since the previous frame, pixels
    int tapCount = 0;
    engine::Vector2 touch0, touch1; // the engine's current touches 0 and 1
    bool rightButton = false;       // the right mouse button is held
    bool isTouch = false;           // the toolkit treats the device as a touch device

    using Source = std::function<kplPointerInput()>;
    static kplPointerInput Current();
    // Installs `source` (empty: the default source).
    static void set_source(Source source);

    // The object a selection manager has captured (its current object); without a
    // manager, the object under the pointer in the delivered record. Replaceable for
    // tests.
    using CurrentObjectSource = std::function<engine::SceneObject*(const kplSelectionManager* manager)>;
    static engine::SceneObject* CurrentObject(const kplSelectionManager* manager, engine::SceneObject* objectOver);
    static void set_currentObjectSource(CurrentObjectSource source);
};
