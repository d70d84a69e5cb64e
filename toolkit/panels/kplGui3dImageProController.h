#pragma once
// kplGui3dImageProController: the image widget of the panels. Its item is the frame
// (the skin's background colour, no texture) with a label "Image"; the picture is a
// panel button in front of it (0.008 nearer the viewer) that takes no pointer events
// and never restyles itself, so a tap on the picture reaches the frame and raises
// nothing. Without letter-boxing the picture fills the frame; with it the picture keeps
// its content's aspect ratio (the texture's pixel size, the camera picture's, or the
// set content size; 1 x 1 without any texture), is never larger than the content and
// sits at its anchor. Rotation turns the picture clockwise about the frame's centre;
// each layout starts from the unrotated place.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dMesh;

class kplGui3dImageProController final : public kplIGui3dImageProController {
public:
    kplGui3dImageProController();
    ~kplGui3dImageProController() override;
    kplGui3dImageProController(const kplGui3dImageProController&) = delete;
    kplGui3dImageProController& operator=(const kplGui3dImageProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the label and the frame; the picture goes with the shell's object.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool letterBox() const override { return m_letterBox; }
    void set_letterBox(bool letterBox) override { m_letterBox = letterBox; }
    engine::Color backgroundColor() const override;
    void set_backgroundColor(const engine::Color& color) override;
    engine::Color imageColor() const override;
    void set_imageColor(const engine::Color& color) override;
    engine::Vector3 imageScale() const override { return m_imageScale; }
    void set_imageScale(const engine::Vector3& scale) override { m_imageScale = scale; }
    float imageRotation() const override { return m_imageRotation; }
    void set_imageRotation(float degrees) override { m_imageRotation = degrees; }
    std::shared_ptr<engine::Texture2D> image() const override;
    void set_image(std::shared_ptr<engine::Texture2D> texture) override;
    std::shared_ptr<engine::DeviceCameraTexture> imageWebCam() const override;
    void set_imageWebCam(std::shared_ptr<engine::DeviceCameraTexture> texture) override;
    engine::Vector3 imageTextureOffset() const override;
    void set_imageTextureOffset(const engine::Vector3& offset) override;
    engine::Vector3 imageTextureSize() const override;
    void set_imageTextureSize(const engine::Vector3& size) override;
    engine::Vector3 imageLetterBoxSize() const override;
    engine::Transform* imageTrasform() const override;
    EImageLetterBoxAnchor letterBoxAnchor() const override { return m_letterBoxAnchor; }
    void set_letterBoxAnchor(EImageLetterBoxAnchor anchor) override { m_letterBoxAnchor = anchor; }
    kplIGui3dItem* letterBoxImage() const override;
    engine::Vector2 letterBoxContentSize() const override { return m_letterBoxContentSize; }
    void set_letterBoxContentSize(const engine::Vector2& size) override { m_letterBoxContentSize = size; }

private:
    void update_presentation();
    // The size whose aspect ratio a letter-boxed picture keeps.
    engine::Vector3 content_size() const;
    kplIGui3dMesh* picture_mesh() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
    float m_imageRotation = 0;
    engine::Vector3 m_imageScale{1, 1, 1};
    kplControllerRef<kplIGui3dButtonProController> m_image;
    bool m_letterBox = false;
    EImageLetterBoxAnchor m_letterBoxAnchor = EImageLetterBoxAnchor::MiddleCenter;
    engine::Vector2 m_letterBoxContentSize{0, 0};
};
