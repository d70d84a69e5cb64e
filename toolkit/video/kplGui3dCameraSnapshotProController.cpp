#include "toolkit/video/kplGui3dCameraSnapshotProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/DeviceCameraTexture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavCustomButtonProController.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

kplIGui3dSkinPro* Skin() { return kpl::Stage::Gui::System::skin(); }

kplIGui3dMesh* MeshOf(kplIGui3dBaseController* c) { return c && c->item() ? c->item()->mesh() : nullptr; }

void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

float LocalZ(kplIGui3dItem* item) { return item && item->transform() ? item->transform()->localPosition().z : 0; }

engine::Vector2 PixelSize() {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    const engine::Vector2 p = camera ? camera->pixelSize() : engine::Vector2{0, 0};
    return p;
}

} // namespace

kplGui3dCameraSnapshotProController::kplGui3dCameraSnapshotProController()
    : m_upBorder(std::make_unique<kplGui3dMesh>(0)), m_downBorder(std::make_unique<kplGui3dMesh>(0)) {}

kplGui3dCameraSnapshotProController::~kplGui3dCameraSnapshotProController() = default;

kplControllerRef<kplIGui3dTavCustomButtonProController>
kplGui3dCameraSnapshotProController::make_button(engine::SceneObject& parent, const char* name) {
    auto button = kplGui3dAppCreators::CreateCustomButton("_costumButton");
    if (!button || !button->item()) return {};
    button->item()->set_name(name);
    if (kplIGui3dMeshText* t = button->text()) {
        t->set_overflow(false);
        t->set_text("");
    }
    if (engine::SceneObject* obj = button->item()->gameObject()) obj->transform().SetParent(&parent.transform(), false);
    SetLocal(button->item(), {0, 0, -0.002f});
    kplGui3dPanelParts::MoveToLayer(button->item(), parent.layer());
    return button;
}

void kplGui3dCameraSnapshotProController::onAwake(engine::Component* behaviour) {
    m_behaviour = engine::Handle<engine::Component>(behaviour);
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    kplIGui3dSkinPro* skin = Skin();
    kplGui3dPanelParts::ItemTriggers triggers;
    triggers.layout = [this] { layout(); };
    triggers.layer = [this](int layer) {
        kplGui3dPanelParts::MoveToLayer(m_image ? m_image->item() : nullptr, layer);
        for (auto* b : {m_cameraFrontFacing.get(), m_cameraDeleteSnapshot.get(), m_cameraSnapshot.get()})
            kplGui3dPanelParts::MoveToLayer(b ? b->item() : nullptr, layer);
        kplGui3dPanelParts::MoveToLayer(m_regionOfInterestButton ? m_regionOfInterestButton->item() : nullptr, layer);
        if (m_upBorder) kplGui3dPanelParts::MoveToLayer(m_upBorder->gameObject(), layer);
        if (m_downBorder) kplGui3dPanelParts::MoveToLayer(m_downBorder->gameObject(), layer);
    };
    // the label goes first (created below, reached through the member)
    triggers.label = &m_textItem;
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this, std::move(triggers));
    if (skin) m_baseItem->mesh()->set_color(skin->backgroundColor());

    // text
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    m_textItem->set_overflow(false);

    // picture
    m_image = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* image = m_image.get(); image && image->item()) {
        image->item()->set_name("_cameraFrontFacingImage");
        image->set_letterBox(true);
        if (engine::SceneObject* o = image->item()->gameObject()) o->transform().SetParent(&obj->transform(), false);
        SetLocal(image->item(), {0, 0, -0.002f});
        if (image->text()) image->text()->set_text("");
    }

    // switch-camera toggle
    m_cameraFrontFacing = make_button(*obj, "_cameraFrontFacingButton");
    if (kplIGui3dTavCustomButtonProController* b = m_cameraFrontFacing.get()) {
        kplIGui3dButtonProController* button = b->button();
        button->set_toggle(true);
        button->set_disable(true);
        button->onClickedCallback() += [this](kplIGui3dButtonProController*) { switch_camera(); };
        button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        button->onGfxStateCallback() += [this](kplIGui3dButtonProController* s, EGfxState st) { switch_look(s, st); };
        if (skin) {
            if (kplIGui3dMesh* icon = MeshOf(b->icon())) {
                icon->set_texture(skin->tavSwitchCameraTexture());
                icon->set_color(skin->tavDefaultIconColor());
                icon->Update();
            }
            kplIGui3dMesh* mesh = MeshOf(b);
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->Update();
        }
    }

    // delete button (a back arrow in QR mode)
    m_cameraDeleteSnapshot = make_button(*obj, "_cameraDeleteSnapshot");
    if (kplIGui3dTavCustomButtonProController* b = m_cameraDeleteSnapshot.get()) {
        kplIGui3dButtonProController* button = b->button();
        button->set_toggle(false);
        button->set_disable(false);
        button->onClickedCallback() += [this](kplIGui3dButtonProController*) {
            if (m_onDeleteSnapshot) m_onDeleteSnapshot(this);
        };
        button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        button->onGfxStateCallback() += [this](kplIGui3dButtonProController* s, EGfxState st) { delete_look(s, st); };
        if (skin) {
            kplIGui3dMesh* mesh = MeshOf(b);
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->Update();
        }
    }

    // take-picture button
    m_cameraSnapshot = make_button(*obj, "_cameraSnapshot");
    if (kplIGui3dTavCustomButtonProController* b = m_cameraSnapshot.get()) {
        kplIGui3dButtonProController* button = b->button();
        button->set_toggle(false);
        button->onClickedCallback() += [this](kplIGui3dButtonProController*) {
            if (m_webCamTexture && m_onSnapshot) m_onSnapshot(this);
        };
        button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        button->onGfxStateCallback() += [this](kplIGui3dButtonProController* s, EGfxState st) { snapshot_look(s, st); };
        if (skin) {
            if (kplIGui3dMesh* icon = MeshOf(b->icon())) {
                icon->set_texture(skin->tavCameraTexture());
                icon->set_color(skin->tavDefaultIconColor());
                icon->Update();
            }
        }
        kplIGui3dMesh* mesh = MeshOf(b);
        mesh->set_texture(nullptr);
        mesh->Update();
    }

    // the dark borders, inside the picture
    engine::SceneObject* picture = m_image && m_image->item() ? m_image->item()->gameObject() : obj;
    for (auto [name, border] :
         {std::pair{"_upBorder", m_upBorder.get()}, std::pair{"_downBorder", m_downBorder.get()}}) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetParent(&picture->transform(), false);
        o->transform().set_localPosition({0, 0, -0.002f});
        o->set_layer(picture->layer());
        border->Init(o);
        border->set_color(Color(0, 0, 0, 150.0f / 255.0f));
        border->set_size(m_baseItem->size());
        border->Update();
    }

    // the QR framing square, whose look never changes
    m_regionOfInterestButton = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* square = m_regionOfInterestButton.get(); square && square->item()) {
        square->item()->set_name("_regionOfInterestButton");
        if (engine::SceneObject* o = square->item()->gameObject()) o->transform().SetParent(&obj->transform(), false);
        square->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        square->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        square->item()->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = square->item()->mesh()) {
            if (skin) mesh->set_texture(skin->tavAxisTexture());
            mesh->set_color({1, 1, 1, 0.7f});
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = square->text()) {
            t->set_text("");
            t->Update();
        }
    }

    m_zHeight = -0.002f;

    // cameras: the last of each kind listed
    for (const engine::WebCamDevice& device : engine::DeviceCameraTexture::devices()) {
        if (device.isFrontFacing) {
            m_deviceNameFront = device.name;
            if (m_cameraFrontFacing) m_cameraFrontFacing->button()->set_disable(false);
        } else {
            m_deviceNameBack = device.name;
        }
    }
    m_deviceName = m_deviceNameBack.empty() ? m_deviceNameFront : m_deviceNameBack;

    m_onImageWebCamChangeSize += [this](kplIGui3dCameraSnapshotProController*) { layout(); };
}

void kplGui3dCameraSnapshotProController::onDestroy() {
    if (m_upBorder) m_upBorder->Term();
    if (m_downBorder) m_downBorder->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
    if (m_webCamTexture) {
        m_webCamTexture->Stop();
        m_webCamTexture->Destroy();
        m_webCamTexture.reset();
    }
}

kplIGui3dItem* kplGui3dCameraSnapshotProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dCameraSnapshotProController::text() const { return m_textItem.get(); }

int kplGui3dCameraSnapshotProController::width() const { return m_webCamTexture ? m_webCamTexture->width() : 0; }
int kplGui3dCameraSnapshotProController::height() const { return m_webCamTexture ? m_webCamTexture->height() : 0; }

void kplGui3dCameraSnapshotProController::open_camera() {
    if (m_webCamTexture) {
        m_webCamTexture->Stop();
        m_webCamTexture->Destroy();
        m_webCamTexture.reset();
    }
    m_webCamTexture = std::make_shared<engine::DeviceCameraTexture>(m_deviceName, engine::Screen::width() / 2,
                                                                    engine::Screen::height() / 2, 30);
    if (m_image) m_image->set_imageWebCam(m_webCamTexture);
}

void kplGui3dCameraSnapshotProController::Play() {
    if (!m_webCamTexture) open_camera();
    if (!m_webCamTexture->isPlaying()) m_webCamTexture->Play();
}

void kplGui3dCameraSnapshotProController::Pause() {
    m_bFirst = false;
    if (m_webCamTexture && m_webCamTexture->isPlaying()) m_webCamTexture->Pause();
}

void kplGui3dCameraSnapshotProController::Stop() {
    m_bFirst = false;
    if (m_webCamTexture) m_webCamTexture->Stop();
}

bool kplGui3dCameraSnapshotProController::isInPlay() const { return m_webCamTexture && m_webCamTexture->isPlaying(); }

void kplGui3dCameraSnapshotProController::switch_camera() {
    const bool front = m_cameraFrontFacing && m_cameraFrontFacing->button()->selected();
    m_deviceName = front ? m_deviceNameFront : m_deviceNameBack;
    if (m_deviceName.empty()) m_deviceName = m_deviceNameBack;
    open_camera();
    if (!m_webCamTexture->isPlaying()) m_webCamTexture->Play();
    m_bFirst = false;
}

std::shared_ptr<engine::Texture2D>
kplGui3dCameraSnapshotProController::CreateTexture2D(float scale, kplImageUtility::ImageFilterMode filterMode) {
    if (!m_webCamTexture) return nullptr;
    const int w = m_webCamTexture->width(), h = m_webCamTexture->height();
    const auto pixels = m_webCamTexture->GetPixels(0, 0, w, h);
    return kplImageUtility::ResizeTexture(pixels, w, h, scale, filterMode);
}

void kplGui3dCameraSnapshotProController::setVisibleArea(const engine::Vector2& size) {
    m_visibleArea = size;
    layout();
}

void kplGui3dCameraSnapshotProController::set_snapshotMode(EKplCameraSnapshotMode mode) {
    m_snapshotMode = mode;
    layout();
}

void kplGui3dCameraSnapshotProController::set_isBackgroundTrasparent(bool transparent) {
    m_isBackgroundTrasparent = transparent;
    layout();
}

void kplGui3dCameraSnapshotProController::Step() {
    if (!m_webCamTexture || !m_webCamTexture->isPlaying() || !m_webCamTexture->didUpdateThisFrame()) return;
    if (!m_bFirst) {
        m_bFirst = true;
        m_onImageWebCamChangeSize(this);
    }
    if (m_image) {
        m_image->set_imageRotation(static_cast<float>(m_webCamTexture->videoRotationAngle()));
        m_image->Update();
    }
    layout();
}

void kplGui3dCameraSnapshotProController::layout() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, D = size.z;
    const float rowH = kplGui3dPanelParts::RowHeight();
    const bool qr = m_snapshotMode == EKplCameraSnapshotMode::QrCode;
    kplIGui3dSkinPro* skin = Skin();

    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dItem* imageItem = image ? image->item() : nullptr;
    if (imageItem) imageItem->set_size(qr ? Vector3{W, H, 0} : Vector3{W, H - rowH, 0});
    if (qr && skin) {
        for (auto* b : {m_cameraFrontFacing.get(), m_cameraDeleteSnapshot.get()})
            if (kplIGui3dMesh* mesh = MeshOf(b)) mesh->set_texture(skin->itemBackgroundTexture());
    }
    kplIGui3dItem* square = m_regionOfInterestButton ? m_regionOfInterestButton->item() : nullptr;
    if (square) square->set_isActive(qr);

    const Vector3 letterBox = image ? image->imageLetterBoxSize() : Vector3{W, H, 0};
    const float s = std::min(letterBox.x, letterBox.y) / 1.5f;
    if (square) square->set_size({s, s, 0});
    const float zi = LocalZ(imageItem);
    SetLocal(imageItem, {0, 0, zi});

    const Vector3 buttonSize = qr ? Vector3{rowH, rowH, 0} : Vector3{W * 0.33333334f, rowH, D};
    for (auto* b : {m_cameraFrontFacing.get(), m_cameraDeleteSnapshot.get(), m_cameraSnapshot.get()})
        if (b && b->item()) b->item()->set_size(buttonSize);

    kplIGui3dItem* switchItem = m_cameraFrontFacing ? m_cameraFrontFacing->item() : nullptr;
    const float w = LocalZ(switchItem);
    if (image) image->Update();
    const float Ly = image ? image->imageLetterBoxSize().y : H;
    const float B = H - Ly;
    const float E = -(H - rowH);
    const float py = PixelSize().y;
    auto qrY = [&](float bh) { return bh <= B / 2 ? -(H - B / 4) : -(H - bh - 10 * py); };

    if (switchItem) {
        const Vector3 bs = switchItem->size();
        SetLocal(switchItem, qr ? Vector3{(W - bs.x) / 2 + bs.x, qrY(bs.y), zi - 0.02f} : Vector3{0, E, w});
    }
    if (m_cameraSnapshot && m_cameraSnapshot->item()) SetLocal(m_cameraSnapshot->item(), {W / 3, E, w});
    if (kplIGui3dItem* del = m_cameraDeleteSnapshot ? m_cameraDeleteSnapshot->item() : nullptr) {
        const Vector3 bs = del->size();
        SetLocal(del, qr ? Vector3{(W - bs.x) / 2 - bs.x, qrY(bs.y), zi - 0.02f} : Vector3{2 * W / 3, E, w});
    }
    const Vector3 iconScale = kplGui3dPanelParts::Scale(switchItem ? switchItem->size() : buttonSize, 0.75f);
    for (auto* b : {m_cameraFrontFacing.get(), m_cameraDeleteSnapshot.get(), m_cameraSnapshot.get()})
        if (kplIGui3dMesh* icon = b ? MeshOf(b->icon()) : nullptr) {
            icon->set_scale(iconScale);
            icon->Update();
        }

    // Borders: a band at least as tall as the picture leaves them no height, and then
    // they are not drawn.
    const float Hp = imageItem ? imageItem->size().y : H - rowH;
    const float Zp = image ? image->zHeight() : 0;
    const float borderH = std::max(0.0f, (Hp - m_visibleArea.y) / 2);
    if (m_upBorder && m_upBorder->gameObject()) {
        m_upBorder->set_size({W, borderH, 0});
        m_upBorder->gameObject()->transform().set_localPosition({(W - W) / 2, 0, Zp - 0.001f});
        m_upBorder->set_isEmpty(borderH <= 0);
        m_upBorder->Update();
    }
    if (m_downBorder && m_downBorder->gameObject()) {
        m_downBorder->set_size({W, borderH, 0});
        m_downBorder->gameObject()->transform().set_localPosition({(W - W) / 2, -(Hp - borderH), Zp - 0.001f});
        m_downBorder->set_isEmpty(borderH <= 0);
        m_downBorder->Update();
    }
    if (square) SetLocal(square, {(W - s) / 2, -(H - s) / 2, zi - 0.01f});
    if (m_cameraSnapshot && m_cameraSnapshot->item()) m_cameraSnapshot->item()->set_isActive(!qr);
    // the buttons draw their state again, which sets the delete button's icon for the mode
    for (auto* b : {m_cameraFrontFacing.get(), m_cameraDeleteSnapshot.get(), m_cameraSnapshot.get()})
        if (b && b->button()) b->button()->Update();
    if (m_isBackgroundTrasparent) {
        m_baseItem->mesh()->set_isEmpty(true);
        if (imageItem) imageItem->mesh()->set_isEmpty(true);
    }
}

void kplGui3dCameraSnapshotProController::switch_look(kplIGui3dButtonProController* button, EGfxState state) {
    kplIGui3dSkinPro* skin = Skin();
    kplIGui3dMesh* mesh = MeshOf(button);
    if (!skin || !mesh) return;
    const bool a = state == EGfxState::Selected || state == EGfxState::LongDown;
    mesh->set_color(a ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
    mesh->Update();
}

void kplGui3dCameraSnapshotProController::delete_look(kplIGui3dButtonProController* button, EGfxState state) {
    switch_look(button, state);
    kplIGui3dSkinPro* skin = Skin();
    kplIGui3dMesh* icon = m_cameraDeleteSnapshot ? MeshOf(m_cameraDeleteSnapshot->icon()) : nullptr;
    if (!skin || !icon) return;
    if (m_snapshotMode == EKplCameraSnapshotMode::QrCode) {
        if (auto atlas = skin->icons()) {
            const engine::Vector4 cell = atlas->Get("arrow_left");
            icon->set_texture(atlas->texture());
            icon->set_textureSize({cell.x, cell.y});
            icon->set_textureOffset({cell.z, cell.w});
        }
    } else {
        icon->set_texture(skin->trashTexture());
        icon->set_textureSize({1, 1});
        icon->set_textureOffset({0, 0});
    }
    icon->set_color(skin->tavDefaultIconColor());
    icon->Update();
}

void kplGui3dCameraSnapshotProController::snapshot_look(kplIGui3dButtonProController* button, EGfxState state) {
    kplIGui3dMesh* mesh = MeshOf(button);
    if (!mesh) return;
    kplIGui3dMeshText* label = button->text();
    switch (state) {
    case EGfxState::Selected:
        mesh->set_color({1, 0, 0, 1});
        if (label) label->set_color({1, 1, 1, 1});
        break;
    case EGfxState::NotSelected:
        mesh->set_color({0.8f, 0, 0, 0.8f});
        if (label) label->set_color({0, 0, 0, 1});
        break;
    case EGfxState::LongDown: mesh->set_color({1, 0, 0, 1}); break;
    case EGfxState::Disable:
        mesh->set_color({0.5f, 0.5f, 0.5f, 1});
        if (label) label->set_color({0.8f, 0.8f, 0.8f, 1});
        break;
    }
    mesh->Update();
    if (label && (state == EGfxState::Selected || state == EGfxState::NotSelected)) label->Update();
}

std::shared_ptr<engine::Texture2D> kplGui3dCameraSnapshotProController::GetSnapshot(bool bVisibleArea) {
    try {
        engine::Component* behaviour = m_behaviour.get();
        if (!behaviour || !m_baseItem) throw std::runtime_error("the view has no object");
        if (ScreenCapture* old = m_captureUtility.get()) engine::Destroy(old);
        auto* capture = behaviour->sceneObject()->AddComponent<ScreenCapture>();
        m_captureUtility = engine::Handle<ScreenCapture>(capture);
        std::shared_ptr<engine::Texture2D> screenshot =
            capture->GetScreenshot(ScreenCapture::CaptureMethod::RenderToTex_Synch);
        if (!screenshot) throw std::runtime_error("the screen capture gave no picture");
        const float W = m_baseItem->size().x;
        const engine::Vector3 up = m_upBorder->size();
        kpl::Console::WriteLine("_baseItem.size.x: " + std::to_string(W) +
                                " _upBorder.size.x: " + std::to_string(up.x));
        std::shared_ptr<engine::Texture2D> result;
        if (bVisibleArea) {
            const engine::Vector2 px = PixelSize();
            if (!(px.x > 0) || !(px.y > 0)) throw std::runtime_error("the main camera has no pixel size");
            const float rowH = kplGui3dPanelParts::RowHeight();
            const int xPixel = static_cast<int>(((W - up.x) / 2) / px.x);
            const int yPixel = static_cast<int>((up.y + rowH) / px.y);
            const int blockHeight = static_cast<int>(m_visibleArea.y / px.y);
            const int blockWidth = static_cast<int>(up.x / px.x);
            kpl::Console::WriteLine("xPixel: " + std::to_string(xPixel) + " yPixel: " + std::to_string(yPixel) +
                                    " offsetYPixel: " + std::to_string(blockHeight) +
                                    " offsetXPixel: " + std::to_string(blockWidth));
            if (xPixel < 0 || yPixel < 0 || blockWidth <= 0 || blockHeight <= 0 ||
                xPixel + blockWidth > screenshot->width() || yPixel + blockHeight > screenshot->height())
                throw std::runtime_error("the band " + std::to_string(blockWidth) + " x " +
                                         std::to_string(blockHeight) + " at (" + std::to_string(xPixel) + ", " +
                                         std::to_string(yPixel) + ") is not on the screen");
            result = engine::Texture2D::Create(blockWidth, blockHeight, engine::TextureFormat::RGBA32, false);
            std::vector<engine::Color32> px32(static_cast<std::size_t>(blockWidth) * blockHeight);
            const auto all = screenshot->GetPixels32();
            for (int y = 0; y < blockHeight; ++y)
                for (int x = 0; x < blockWidth; ++x)
                    px32[static_cast<std::size_t>(y) * blockWidth + x] =
                        all[static_cast<std::size_t>(yPixel + y) * screenshot->width() + xPixel + x];
            result->SetPixels32(px32);
        } else {
            result = engine::Texture2D::Create(screenshot->width(), screenshot->height(), engine::TextureFormat::RGBA32,
                                               false);
            result->SetPixels32(screenshot->GetPixels32());
        }
        result->Apply();
        screenshot->Destroy();
        return result;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dCameraSnapshotPro: no snapshot: ") + e.what());
        return nullptr;
    }
}
