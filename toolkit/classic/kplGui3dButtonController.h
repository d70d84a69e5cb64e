#pragma once
// kplGui3dButtonController: the classic button. Its item's mesh draws the rectangle
// (the creator gives it the classic background colour), a caption (0.01 in front,
// middle-centre once the creator styled it) follows the item's size, screen, layer and
// transparency, and the item's pointer events become the button's own: Down on a
// press over it, then on the release Up and either Lost (released away) or Clicked
// (released over it within the pixel tolerance, and not a long press). A press dragged
// past the tolerance and released over the button gives only Down and Up. Nothing of
// the pointer data is passed on; an event without handlers is dropped.
//
// The button has no pressed look of its own: pressing changes nothing on screen, and
// `selected` and the two pictures show only at Update (the picture of the state, when
// it has one; without one the mesh keeps the picture it has).
//
// Built by onAwake (from its shell, kplGui3dButton); main thread only.
#include "toolkit/classic/kplIGui3dButtonController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dButtonController final : public kplIGui3dButtonController {
public:
    kplGui3dButtonController();
    ~kplGui3dButtonController() override;
    kplGui3dButtonController(const kplGui3dButtonController&) = delete;
    kplGui3dButtonController& operator=(const kplGui3dButtonController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the caption and the item; their objects go with the button's.
    void onDestroy();

    bool selected() const override { return m_bSelected; }
    void set_selected(bool value) override { m_bSelected = value; }
    std::shared_ptr<engine::Texture2D> texture() const override { return m_texture; }
    void set_texture(std::shared_ptr<engine::Texture2D> texture) override { m_texture = std::move(texture); }
    std::shared_ptr<engine::Texture2D> textureSelected() const override { return m_textureSelected; }
    void set_textureSelected(std::shared_ptr<engine::Texture2D> texture) override {
        m_textureSelected = std::move(texture);
    }
    kplButtonOnDownCallback& onDownCallback() override { return m_onDownCallback; }
    kplButtonOnUpCallback& onUpCallback() override { return m_onUpCallback; }
    kplButtonOnLostCallback& onLostCallback() override { return m_onLostCallback; }
    kplButtonOnClickedCallback& onClickedCallback() override { return m_onClickedCallback; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    // Puts the picture of the current state on the mesh.
    void Update() override;

private:
    void layout_caption();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplButtonOnDownCallback m_onDownCallback;
    kplButtonOnUpCallback m_onUpCallback;
    kplButtonOnLostCallback m_onLostCallback;
    kplButtonOnClickedCallback m_onClickedCallback;
    bool m_bSelected = false;
    std::shared_ptr<engine::Texture2D> m_texture;
    std::shared_ptr<engine::Texture2D> m_textureSelected;
};
