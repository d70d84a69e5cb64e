#pragma once
// kplGui3dClassicParts: the steps every classic widget repeats while it builds itself:
// its item on the box collider it stands on (stencil 0), its texts in the classic font
// colour a little in front of it, the classic buttons and backgrounds it is made of
// (through the classic creators, hung under the widget) and the moves of its parts to
// the item's layer.
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dItem;
class kplIGui3dMesh;

class kplGui3dClassicParts {
public:
    kplGui3dClassicParts() = delete;

    // The widget's item on `obj` and its box collider (one of 1 x 1 x 0 when it has
    // none), owned by `controller`, stencil 0.
    static std::unique_ptr<kplGui3dItem> CreateItem(engine::SceneObject& obj, kplIGui3dBaseController* controller);
    // Makes the caption `text` of `item` (none yet: nothing) take the item's size on every
    // screen change; `text` is the widget's own member, which lives as long as the item.
    static void CaptionFollowsScreen(kplGui3dItem& item, const std::unique_ptr<kplGui3dMeshText>& text);

    // A text mesh (stencil 0) in the classic font colour under `parent` at local
    // (0, 0, z) on the parent's layer; its name, text and anchor are the text mesh's own.
    static std::unique_ptr<kplGui3dMeshText> CreateText(engine::SceneObject& parent, float z);

    // A classic button (Create3dButton) under `parent` at local (0, 0, z), named `name`
    // when one is given, on the parent's layer. None, with a log line naming `owner`,
    // while no classic button is installed.
    static kplControllerRef<kplIGui3dButtonController> CreateButton(engine::SceneObject& parent, const char* name,
                                                                    float z, const char* owner);
    // A classic slider (Create3dSlider) the same way.
    static kplControllerRef<kplIGui3dSliderController> CreateSlider(engine::SceneObject& parent, const char* name,
                                                                    float z, const char* owner);
    // A classic background (Create3dBackground) the same way.
    static kplControllerRef<kplIGui3dBackgroundController>
    CreateBackground(engine::SceneObject& parent, const char* name, float z, const char* owner);
    // A classic text field (Create3dText) the same way.
    static kplControllerRef<kplIGui3dTextController> CreateTextField(engine::SceneObject& parent, const char* name,
                                                                     float z, const char* owner);

    // Gives `mesh` the classic widget corners (cornerResolutionWidget, cornerRadiusWidget).
    static void SetWidgetCorners(kplIGui3dMesh& mesh);

    static kplIGui3dItem* ItemOf(const kplIGui3dBaseController* controller);
    // Moves a part's object (none: nothing) to `layer`.
    static void MoveToLayer(engine::SceneObject* obj, int layer);
    static void MoveToLayer(kplIGui3dItem* item, int layer);
};
