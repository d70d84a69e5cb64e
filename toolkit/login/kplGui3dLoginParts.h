#pragma once
// kplGui3dLoginParts: the steps the login forms repeat while they build themselves: a
// classic widget of any creator hung under the form (named, at local (0, 0, z), on the
// form's layer), the editable value fields of a connection, the skin's icon atlases cut
// to one cell on a classic button, and a mesh cut back to the part right of a line.
#include "engine/input/TouchScreenKeyboard.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplControllerRef.h"

#include <initializer_list>
#include <string_view>

namespace engine {
class SceneObject;
}

class kplIGui3dBaseController;
class kplIGui3dButtonController;
class kplIGui3dTextController;

class kplGui3dLoginParts {
public:
    kplGui3dLoginParts() = delete;

    // The widget of `creator` under `parent`; none, with a log line naming `owner`, while
    // the creator is not installed or makes another kind.
    template <class T>
    static kplControllerRef<T> Create(std::string_view creator, engine::SceneObject& parent, const char* name, float z,
                                      const char* owner) {
        const kplGui3dSystem::Widget w = CreateUnder(creator, parent, name, z, owner);
        auto* typed = dynamic_cast<T*>(w.controller);
        if (!typed) {
            Discard(w, creator, owner);
            return {};
        }
        return kplControllerRef<T>(typed, w.component);
    }

    // One editable value field of a connection form and its keyboard.
    struct ValueField {
        kplControllerRef<kplIGui3dTextController>* field;
        const char* name;
        const char* placeholder;
        engine::TouchScreenKeyboardType type;
        bool autoCorrection, alert, secure;
    };
    // Each field as a classic text field under `parent` (z -0.01): empty, editable, its
    // text 0.01 in from the left, with its placeholder and keyboard, laid out once. A
    // field whose creator fails stays none (logged, naming `owner`).
    static void CreateValueFields(engine::SceneObject& parent, std::initializer_list<ValueField> fields,
                                  const char* owner);

    // The skin's icon atlas (selected: the selected atlas) on `button`, cut to `cell`.
    static void UseIcon(kplIGui3dButtonController& button, const char* cell);
    // The skin's selection colour, opaque.
    static engine::Color SelectionColor();

private:
    static kplGui3dSystem::Widget CreateUnder(std::string_view creator, engine::SceneObject& parent, const char* name,
                                              float z, const char* owner);
    static void Discard(const kplGui3dSystem::Widget& w, std::string_view creator, const char* owner);
};
