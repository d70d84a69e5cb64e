/*
 * Shows a picture inside a frame, either stretched over the whole frame or letterboxed to keep its
 * proportions. The frame item, a label and a child picture button are built in onAwake. The
 * picture's colour, texture, offset and size are not stored here: the accessors read and write the
 * picture's mesh directly. The item's layout hook runs update_presentation, which works out size,
 * position and rotation afresh from the frame and the letterbox settings.
 */
#include "toolkit/panels/kplGui3dImageProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector2;
using engine::Vector3;

kplGui3dImageProController::kplGui3dImageProController() = default;
kplGui3dImageProController::~kplGui3dImageProController() = default;

void kplGui3dImageProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The hooks look up the label and the picture when they run, not now: both are created further
    // down, so a hook that fires early finds null and skips them. The label is handed over as the
    // address of its member for the same reason.
    m_baseItem = kplGui3dPanelParts::CreateItem(
        *obj, this,
        {.label = &m_textItem,
         .layout = [this] { update_presentation(); },
         .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(letterBoxImage(), layer); },
         .transparency =
             [this](float t) {
                 if (kplIGui3dItem* picture = letterBoxImage()) picture->set_transparency(t);
             }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) mesh->set_color(skin->backgroundColor());

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "Image", -0.001f);

    // The picture lies at a more negative z than the label, so in front of it. m_zHeight starts at
    // the same depth and is read back from the transform at each layout.
    m_image = kplGui3dPanelParts::CreatePicture(*obj, "_image", -0.008f);
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_color(engine::Color::white());
    m_zHeight = -0.008f;
}

// The terminated objects stay in their members, so item() and text() do not turn null here.
void kplGui3dImageProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dImageProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dImageProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dImageProController::letterBoxImage() const {
    kplIGui3dButtonProController* picture = m_image.get();
    return picture ? picture->item() : nullptr;
}

// Null until onAwake has built the picture. The setters that go through it then drop their value
// rather than keep it for later, and the getters return a neutral default.
kplIGui3dMesh* kplGui3dImageProController::picture_mesh() const {
    kplIGui3dItem* picture = letterBoxImage();
    return picture ? picture->mesh() : nullptr;
}

engine::Color kplGui3dImageProController::backgroundColor() const {
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    return mesh ? mesh->color() : engine::Color{0, 0, 0, 0};
}

void kplGui3dImageProController::set_backgroundColor(const engine::Color& color) {
    if (kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr) mesh->set_color(color);
}

engine::Color kplGui3dImageProController::imageColor() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? mesh->color() : engine::Color{0, 0, 0, 0};
}

void kplGui3dImageProController::set_imageColor(const engine::Color& color) {
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_color(color);
}

std::shared_ptr<engine::Texture2D> kplGui3dImageProController::image() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? mesh->texture() : nullptr;
}

// No layout is run here. With letterboxing on, a texture of other proportions is fitted at the
// next update_presentation.
void kplGui3dImageProController::set_image(std::shared_ptr<engine::Texture2D> texture) {
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_texture(std::move(texture));
}

std::shared_ptr<engine::DeviceCameraTexture> kplGui3dImageProController::imageWebCam() const {
    kplIGui3dMesh* mesh = picture_mesh();
    return mesh ? mesh->textureWebCam() : nullptr;
}

void kplGui3dImageProController::set_imageWebCam(std::shared_ptr<engine::DeviceCameraTexture> texture) {
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_textureWebCam(std::move(texture));
}

Vector3 kplGui3dImageProController::imageTextureOffset() const {
    kplIGui3dMesh* mesh = picture_mesh();
    const Vector2 o = mesh ? mesh->textureOffset() : Vector2(0, 0);
    return {o.x, o.y, 0};
}

// Only x and y reach the mesh; z is dropped, and the getter returns it as 0.
void kplGui3dImageProController::set_imageTextureOffset(const Vector3& offset) {
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_textureOffset({offset.x, offset.y});
}

Vector3 kplGui3dImageProController::imageTextureSize() const {
    kplIGui3dMesh* mesh = picture_mesh();
    const Vector2 s = mesh ? mesh->textureSize() : Vector2(0, 0);
    return {s.x, s.y, 0};
}

void kplGui3dImageProController::set_imageTextureSize(const Vector3& size) {
    if (kplIGui3dMesh* mesh = picture_mesh()) mesh->set_textureSize({size.x, size.y});
}

// The size the last layout gave the picture: the fitted size with letterboxing on, otherwise the
// whole frame.
Vector3 kplGui3dImageProController::imageLetterBoxSize() const {
    kplIGui3dItem* picture = letterBoxImage();
    return picture ? picture->size() : Vector3{0, 0, 0};
}

// Each layout resets the rotation and normally x and y too, so changes made through this pointer
// do not last; the local z is kept.
engine::Transform* kplGui3dImageProController::imageTrasform() const {
    kplIGui3dItem* picture = letterBoxImage();
    return picture ? picture->transform() : nullptr;
}

// Gives the proportions for the letterbox; only the ratio matters to the fit, so 1 x 1 stands for
// a square.
Vector3 kplGui3dImageProController::content_size() const {
    kplIGui3dMesh* mesh = picture_mesh();
    const auto texture = mesh ? mesh->texture() : nullptr;
    const auto camera = mesh ? mesh->textureWebCam() : nullptr;
    if (!texture && !camera) return {1, 1, 0};
    Vector3 size;
    // One non-zero component is enough for the owner's size to win over the texture's. 16 x 9
    // replaces a 1024 x 1024 texture, while 16 x 0 is taken here too, fails the area test below
    // and ends as a square.
    if (m_letterBoxContentSize.x != 0 || m_letterBoxContentSize.y != 0)
        size = {m_letterBoxContentSize.x, m_letterBoxContentSize.y, 0};
    else if (texture)
        size = {static_cast<float>(texture->width()), static_cast<float>(texture->height()), 0};
    else
        size = {static_cast<float>(camera->width()), static_cast<float>(camera->height()), 0};
    // A content without an area has no aspect ratio to keep: it counts as no texture.
    if (!(size.x > 0) || !(size.y > 0)) return {1, 1, 0};
    return size;
}

void kplGui3dImageProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 frame = m_baseItem->size();
    kplIGui3dItem* picture = letterBoxImage();
    kplIGui3dMesh* mesh = picture ? picture->mesh() : nullptr;
    if (mesh) mesh->set_scale(m_imageScale);
    if (m_textItem) m_textItem->set_containerSize(frame);
    // The full frame is the starting size; the letterbox branch replaces it with the fitted one.
    if (picture) picture->set_size(frame);
    if (m_textItem) m_textItem->Update();
    if (!picture) return;

    engine::Transform* t = picture->transform();
    // Taken before any move so that each new position keeps the picture's depth.
    const float z = t->localPosition().z;
    if (!m_letterBox) {
        t->set_localPosition({0, 0, z});
    } else {
        const Vector3 fitted = kplMathUtility::LetterBox({frame.x, frame.y, 0}, content_size());
        picture->set_size(fitted);
        const float dx = frame.x - fitted.x, dy = frame.y - fitted.y;
        using A = EImageLetterBoxAnchor;
        const int anchor = static_cast<int>(m_letterBoxAnchor);
        // An anchor outside the nine grid values leaves the picture at its present position,
        // though its size is already the fitted one.
        if (anchor >= static_cast<int>(A::UpperLeft) && anchor <= static_cast<int>(A::LowerRight)) {
            const int column = anchor % 3, row = anchor / 3;
            // The anchor value counts the 3 x 3 grid row by row, and y runs downwards as negative.
            // With a 200 x 100 frame and a 100 x 100 picture, dx is 100 and dy 0: value 3 (column
            // 0, row 1) gives x 0, value 4 gives 50 and value 5 gives 100.
            t->set_localPosition({dx * 0.5f * static_cast<float>(column), -dy * 0.5f * static_cast<float>(row), z});
        }
    }

    // Turned about the frame's centre, towards the viewer's clockwise.
    t->set_localRotation(engine::Quaternion::identity());
    // RotateAround turns the picture from its current pose and shifts its position as well.
    // Without the reset to identity just before, the angle would add up with every layout; the
    // position must also be set first, or it would overwrite the shift.
    engine::Transform* frameTransform = m_baseItem->transform();
    if (m_imageRotation != 0 && frameTransform)
        t->RotateAround(m_baseItem->bounds().center(), -frameTransform->forward(), m_imageRotation);

    m_zHeight = t->localPosition().z;
    // Comes last so that the mesh is updated with the scale and size set above.
    if (mesh) mesh->Update();
}
