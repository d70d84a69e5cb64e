/*
 * Shows the device camera's picture across the full width of the view, with two bars covering what
 * lies above and below a visible band, and copies the frame or just that band into a new texture.
 * Resize makes the camera texture and must precede Play, which does nothing without one. Step
 * hands the texture to the picture's mesh once a frame has arrived, and layout then sizes the
 * picture and bars. CreateTexture2D relies on the picture height that layout has set.
 */
#include "toolkit/video/kplGui3dWebCameraImageController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplMathUtility.h"

#include <algorithm>

using engine::Vector3;

namespace {

// Null if either the button or its item is absent, so callers need one test.
kplIGui3dMesh* MeshOf(const kplControllerRef<kplIGui3dButtonController>& b) {
    return b && b->item() ? b->item()->mesh() : nullptr;
}

} // namespace

kplGui3dWebCameraImageController::kplGui3dWebCameraImageController() = default;
// Defaulted here, where the item and text types are complete for the members that own them.
kplGui3dWebCameraImageController::~kplGui3dWebCameraImageController() = default;

void kplGui3dWebCameraImageController::onAwake(engine::Component* behaviour) {
    m_behaviour = engine::Handle<engine::Component>(behaviour);
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    m_baseItem->mesh()->set_isTrasparent(true);
    m_baseItem->mesh()->Update();
    m_baseItem->onScreenChangedCallback() += [this](float, float) { layout(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (auto* part : {&m_btnWebImage, &m_btnTop, &m_btnBottom})
            kplGui3dClassicParts::MoveToLayer((*part) ? (*part)->item() : nullptr, o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, const Vector3&, const Vector3&) { layout(); };

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);

    m_btnWebImage = kplGui3dClassicParts::CreateButton(*obj, "_btnWebImage", -0.02f, "kplGui3dWebCameraImage");
    if (kplIGui3dMesh* mesh = MeshOf(m_btnWebImage)) {
        // Black until Step binds a camera texture and turns the colour white.
        mesh->set_color({0, 0, 0, 1});
        mesh->Update();
    }
    // The bars lie one step beyond the picture's -0.02, so that they do not share its plane.
    m_btnTop = kplGui3dClassicParts::CreateButton(*obj, "_btnTop", -0.03f, "kplGui3dWebCameraImage");
    m_btnBottom = kplGui3dClassicParts::CreateButton(*obj, "_btnBottom", -0.03f, "kplGui3dWebCameraImage");
}

void kplGui3dWebCameraImageController::onDestroy() {
    if (m_baseItem) m_baseItem->Term();
    release_texture();
}

kplIGui3dItem* kplGui3dWebCameraImageController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dWebCameraImageController::text() const { return m_textItem.get(); }

// Reads the top bar alone, since set_colorBars gives both the same colour; without a mesh it
// returns a default colour.
engine::Color kplGui3dWebCameraImageController::colorBars() const {
    const kplIGui3dMesh* mesh = MeshOf(m_btnTop);
    return mesh ? mesh->color() : engine::Color{};
}

void kplGui3dWebCameraImageController::set_colorBars(const engine::Color& color) {
    for (auto* bar : {&m_btnBottom, &m_btnTop})
        if (kplIGui3dMesh* mesh = MeshOf(*bar)) {
            mesh->set_color(color);
            mesh->Update();
        }
}

bool kplGui3dWebCameraImageController::isPlaying() const { return m_webCamTexture && m_webCamTexture->isPlaying(); }

void kplGui3dWebCameraImageController::release_texture() {
    if (!m_webCamTexture) return;
    m_webCamTexture->Stop();
    m_webCamTexture->Destroy();
    m_webCamTexture.reset();
}

// The playing state is read before release_texture, after which isPlaying would be false. A camera
// that was stopped stays stopped until Play.
void kplGui3dWebCameraImageController::Resize(int w, int h, int fps) {
    const bool wasPlaying = isPlaying();
    release_texture();
    m_webCamTexture = std::make_shared<engine::DeviceCameraTexture>(std::string{}, w, h, fps);
    if (wasPlaying) m_webCamTexture->Play();
}

void kplGui3dWebCameraImageController::Play() {
    if (m_webCamTexture && !m_webCamTexture->isPlaying()) m_webCamTexture->Play();
}

void kplGui3dWebCameraImageController::Stop() {
    if (m_webCamTexture && m_webCamTexture->isPlaying()) m_webCamTexture->Stop();
}

// Does its work once per camera texture: after binding, the mesh already holds it and later frames
// return early. Resize makes a new object, so the comparison fails and the new one is bound on its
// first frame.
void kplGui3dWebCameraImageController::Step() {
    if (!m_webCamTexture || !m_webCamTexture->isPlaying() || !m_webCamTexture->didUpdateThisFrame()) return;
    kplIGui3dMesh* mesh = MeshOf(m_btnWebImage);
    if (!mesh || mesh->textureWebCam() == m_webCamTexture) return;
    mesh->set_textureWebCam(m_webCamTexture);
    mesh->set_color({1, 1, 1, 1});
    layout();
}

// Widens the letter-boxed picture to the view's width, then derives the bars from it. Example: a
// 400 x 400 camera in a 4 x 2 view fits as 2 x 2, k = 2 makes it 4 x 4, and g = 1 puts its top one
// unit above the view. With a visible height of 1, t = 1 + 0.5 = 1.5.
void kplGui3dWebCameraImageController::layout() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    m_baseItem->mesh()->Update();
    if (m_textItem) {
        const float r = m_baseItem->mesh()->cornerRadius();
        m_textItem->set_containerSize(size);
        m_textItem->set_offset({r, -r, 0});
        m_textItem->Update();
    }
    kplIGui3dItem* picture = m_btnWebImage ? m_btnWebImage->item() : nullptr;
    if (!picture) return;
    // Set back to the view's size first, because the fit below reads the picture's size and would
    // otherwise start from the previous result.
    picture->set_size(size);
    if (m_webCamTexture && m_webCamTexture->width() > 0 && m_webCamTexture->height() > 0) {
        const Vector3 L =
            kplMathUtility::LetterBox(picture->size(), {static_cast<float>(m_webCamTexture->width()),
                                                        static_cast<float>(m_webCamTexture->height()), 0});
        // Guards the division when the fit has no width; the picture then gets zero size.
        const float k = L.x > 0 ? W / L.x : 0;
        picture->set_size({L.x * k, L.y * k, 0});
    }
    const Vector3 p = picture->size();
    engine::Transform* pt = picture->transform();
    const float z = pt->localPosition().z;
    if (p.x != W)
        pt->set_localPosition({(W - p.x) / 2, 0, z});
    else
        pt->set_localPosition({0, -(H - p.y) / 2, z});
    const float g = pt->localPosition().y;

    // A band at least as tall as the picture leaves the bars no height: they are then
    // not drawn, and no negative size reaches a mesh.
    const float t = std::max(0.0f, g + (H - m_visibleArea.y) / 2);
    kplIGui3dItem* top = m_btnTop ? m_btnTop->item() : nullptr;
    kplIGui3dItem* bottom = m_btnBottom ? m_btnBottom->item() : nullptr;
    if (top) {
        const Vector3 tp = top->transform()->localPosition();
        top->transform()->set_localPosition({tp.x, g, tp.z});
        top->set_size({W, t, 0});
        top->set_isActive(t > 0);
    }
    if (bottom && top) {
        const Vector3 tp = top->transform()->localPosition();
        // In the example above the top bar spans y = 1 to -0.5 and the bottom one starts at -(1 +
        // 2 - 1.5) = -1.5 and ends at -3, the picture's lower edge. The open band between them is
        // 1 high.
        bottom->transform()->set_localPosition({tp.x, -(g + H - t), tp.z});
        bottom->set_size(top->size());
        bottom->set_isActive(t > 0);
    }
}

// Returns a new texture, or null if there is no camera texture, no frame yet, or no row inside the
// band. The full frame is copied as RGBA32, the band as RGB24.
std::shared_ptr<engine::Texture2D> kplGui3dWebCameraImageController::CreateTexture2D(bool bVisibleArea) {
    if (!m_webCamTexture) return nullptr;
    const engine::Texture2D* frame = m_webCamTexture->frame();
    if (!frame) return nullptr;
    const int tw = m_webCamTexture->width(), th = m_webCamTexture->height();
    const auto pixels = m_webCamTexture->GetPixels32();
    if (!bVisibleArea) {
        auto out = engine::Texture2D::Create(tw, th, engine::TextureFormat::RGBA32, false);
        out->SetPixels32(pixels);
        out->Apply();
        return out;
    }
    const kplIGui3dItem* picture = m_btnWebImage ? m_btnWebImage->item() : nullptr;
    const float Hp = picture ? picture->size().y : 0;
    // Turns the band's height from view units into camera rows. With a visible height of 1, a
    // picture 4 high and 400 rows, that is 100 rows. A band taller than the picture is cut to all
    // its rows, and a picture without height gives none.
    const int rows = Hp > 0 ? std::min(th, static_cast<int>(m_visibleArea.y / Hp * static_cast<float>(th))) : 0;
    if (rows <= 0) {
        kpl::Console::WriteLine("kplGui3dWebCameraImage: the band holds no row of the picture");
        return nullptr;
    }
    // The band is centred on the picture, as the bars are: (400 - 100) / 2 = 150, so rows 150 to
    // 249 are copied.
    const int y0 = static_cast<int>(static_cast<float>(th - rows) * 0.5f);
    auto out = engine::Texture2D::Create(tw, rows, engine::TextureFormat::RGB24, false);
    // y0 + rows never exceeds th, so the slice stays within a buffer of tw x th pixels. The casts
    // make the products std::size_t rather than int.
    out->SetPixels32(std::span(pixels).subspan(static_cast<std::size_t>(y0) * tw, static_cast<std::size_t>(rows) * tw));
    out->Apply();
    return out;
}
