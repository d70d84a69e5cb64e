#pragma once
// kplGui3dBackgroundController: the plainest classic widget, an item whose mesh draws a
// rectangle and a text (0.01 in front) that takes a copy of the classic font colour at
// the moment the background is made and shows nothing until its owner fills it. It
// follows no change of its item and never lays itself out: Update does nothing.
//
// The classic slider's fill, the text fields' shared cursor, the modal region and the
// classic cameras' backgrounds are made of it. Built by onAwake (from its shell,
// kplGui3dBackground); main thread only.
#include "toolkit/classic/kplIGui3dBackgroundController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dBackgroundController final : public kplIGui3dBackgroundController {
public:
    kplGui3dBackgroundController();
    ~kplGui3dBackgroundController() override;
    kplGui3dBackgroundController(const kplGui3dBackgroundController&) = delete;
    kplGui3dBackgroundController& operator=(const kplGui3dBackgroundController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the text and the item; their objects go with the widget's.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override {}

private:
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
};
