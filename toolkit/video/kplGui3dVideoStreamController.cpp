/*
 * Builds the parts of a camera view, fetches its pictures and fits them into the view's item.
 * onAwake makes the parts; onEnable makes the texture and begins fetching, and onUpdate then
 * passes bytes from the stream client or the finished web request through show_picture into that
 * one texture. A new picture, a size change or a screen change ends in update_presentation, which
 * places the picture and the loader. m_started gates onUpdate, and m_bFirstFrameDone makes
 * first_frame act once per Start.
 */
#include "toolkit/video/kplGui3dVideoStreamController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/video/CameraUrl.h"

#include <algorithm>

using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dVideoStream";

void Log(const std::string& text) { kpl::Console::WriteLine(std::string(kOwner) + ": " + text); }

// The deadline in m_nextRequest is set from this clock and must be compared with the same one.
std::chrono::steady_clock::time_point Now() { return engine::World::current().clock().Now(); }

} // namespace

kplGui3dVideoStreamController::kplGui3dVideoStreamController() = default;

// Defined here, where the item, text and web request types are complete; the header only
// forward-declares them, and its unique_ptr members need the full types to delete.
kplGui3dVideoStreamController::~kplGui3dVideoStreamController() = default;

void kplGui3dVideoStreamController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // The callbacks look the parts up when they run, since the text, picture and loader are made
    // only further down and the loader may be absent.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_loader.get()), o->layer());
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_image.get()), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() +=
        [this](kplIGui3dItem*, const Vector3&, const Vector3&) { update_presentation(); };
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_isTrasparent(true);
        mesh->set_color(kplGui3dSystem::backgroundColor());
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);

    m_image = kplGui3dClassicParts::CreateBackground(*obj, "_image", -0.01f, kOwner);
    if (kplIGui3dItem* picture = kplGui3dClassicParts::ItemOf(m_image.get())) {
        picture->set_isInteractive(false);
        // Zero size until update_presentation has a picture to fit.
        picture->set_size({0, 0, 0});
        if (kplIGui3dMesh* mesh = picture->mesh()) mesh->set_color({1, 1, 1, 1});
    }

    // The loader is optional. If it cannot be made, m_loader stays empty, and Start, first_frame
    // and update_presentation test for its item before using it.
    try {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLoaderPro");
        auto* loader = dynamic_cast<kplIGui3dLoaderProController*>(w.controller);
        if (loader && loader->item() && loader->item()->transform()) {
            m_loader = kplControllerRef<kplIGui3dLoaderProController>(loader, w.component);
            kplIGui3dItem* item = loader->item();
            item->set_name("_loader");
            item->set_size({0.25f, 0.25f, 0});
            item->transform()->SetParent(&obj->transform(), false);
            item->transform()->set_localPosition({0, 0, -0.02f});
            item->set_layer(obj->layer());
            if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) loader->set_color(skin->warningColor());
            loader->set_speed(360);
            loader->set_message("...");
            loader->Update();
            item->Show(true, false, 0, false);
        } else if (w.component) {
            // The widget was created but is no usable loader; its object is destroyed so that it
            // does not stay behind in the scene.
            w.component->sceneObject()->Destroy();
        }
    } catch (const std::exception& e) {
        Log(std::string("going without a loader: ") + e.what());
    }
}

kplIGui3dItem* kplGui3dVideoStreamController::item() const { return m_baseItem.get(); }

kplIGui3dMeshText* kplGui3dVideoStreamController::text() const { return m_textItem.get(); }

kplIGui3dMesh* kplGui3dVideoStreamController::pictureMesh() const {
    kplIGui3dItem* picture = kplGui3dClassicParts::ItemOf(m_image.get());
    return picture ? picture->mesh() : nullptr;
}

// The texture comes before Start, because show_picture refuses pictures while there is none.
void kplGui3dVideoStreamController::onEnable() {
    create_resource();
    Start();
}

void kplGui3dVideoStreamController::onDisable() {
    destroy_resource();
    Stop();
}

void kplGui3dVideoStreamController::onDestroy() {
    Stop();
    destroy_resource();
    m_mjpeg.reset();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

void kplGui3dVideoStreamController::create_resource() {
    // The texture starts at 0 x 0, which update_presentation reads as "no picture" and gives the
    // surface no size.
    m_texture = engine::Texture2D::Create(0, 0, engine::TextureFormat::RGB24, false);
    if (kplIGui3dMesh* mesh = pictureMesh()) mesh->set_texture(m_texture);
    update_presentation();
}

// Takes the texture off the mesh before dropping the view's own reference. Until the next
// create_resource, show_picture returns false.
void kplGui3dVideoStreamController::destroy_resource() {
    if (kplIGui3dMesh* mesh = pictureMesh()) mesh->set_texture(nullptr);
    m_texture.reset();
    if (m_mjpeg) m_mjpeg->DeleteAllFrames();
}

// Restarts from a clean state through Stop. A format other than the two known ones returns early:
// m_started stays false, the loader is not shown and the start listeners are not called.
void kplGui3dVideoStreamController::Start() {
    Stop();
    if (m_format == "jpeg") {
        // A restart begins the back-off afresh: even if earlier failures had reached 16 s, the
        // next one waits 1 s.
        m_retryDelay = std::chrono::milliseconds(0);
        m_nextRequest = {};
        begin_request();
    } else if (m_format == "mjpeg") {
        if (!m_mjpeg) {
            m_mjpeg = std::make_unique<kpl::Video::MjpegStream>();
            // Added only where the client is made, so that repeated Starts on the kept client do
            // not log an error several times. It captures nothing of the view.
            m_mjpeg->onErrorCallback() += [](kpl::Video::IMjpegStream*, const std::string& info) {
                Log("MJPEG error: " + kpl::Video::CameraUrl::Redacted(info));
            };
        }
        m_mjpeg->set_source(m_url);
        m_mjpeg->Start(kpl::Ruvo::AddressFamily::InterNetwork);
    } else {
        return;
    }
    m_started = true;
    if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_loader.get())) item->Show(true, false, 0, false);
    m_onStartCallback(this);
}

// May be called at any time, also twice. The stream client is kept for the next Start, and the
// texture is left alone, so the last picture stays on the surface.
void kplGui3dVideoStreamController::Stop() {
    m_bFirstFrameDone = false;
    m_started = false;
    if (m_mjpeg) m_mjpeg->Stop();
    // a request still running is abandoned, its answer ignored
    m_www.reset();
}

// Expects m_www to be empty, which both callers ensure; that keeps it to one request at a time. If
// the URL cannot be read or the request cannot be made, m_www stays empty.
void kplGui3dVideoStreamController::begin_request() {
    const kpl::Video::CameraUrl url = kpl::Video::CameraUrl::Parse(m_url);
    if (!url.ok()) {
        Log("cannot read the camera URL " + kpl::Video::CameraUrl::Redacted(m_url) + " (" + ToString(url.result) + ")");
        return;
    }
    engine::HttpRequestSettings settings;
    // m_url is read for each request, so a new URL takes effect at the next poll, whereas the
    // stream client takes its source only in Start.
    settings.url = kpl::Video::CameraUrl::WithoutUserInfo(m_url);
    if (url.hasCredentials()) {
        settings.user = url.user;
        settings.password = url.password;
    }
    try {
        m_www = std::make_unique<engine::WebRequest>(std::move(settings), kRequestTimeout);
    } catch (const std::exception& e) {
        Log(std::string("cannot ask ") + kpl::Video::CameraUrl::Redacted(m_url) + ": " + e.what());
    }
}

void kplGui3dVideoStreamController::onUpdate() {
    if (!m_started) return;
    if (m_format == "mjpeg")
        update_mjpeg();
    else if (m_format == "jpeg")
        update_jpeg();
}

void kplGui3dVideoStreamController::update_mjpeg() {
    if (!m_mjpeg) return;
    if (auto picture = m_mjpeg->DequeueFrame()) {
        if (show_picture(*picture)) first_frame();
    }
    m_mjpeg->DeleteAllFrames();
}

// m_www holds the state: empty means waiting for m_nextRequest, set but not done means a request
// is running, and done means an answer to judge. An empty failure text stands for success; the
// last test also loads the picture.
void kplGui3dVideoStreamController::update_jpeg() {
    if (!m_www) {
        if (Now() >= m_nextRequest) begin_request();
        return;
    }
    if (!m_www->isDone()) return;
    std::string failure;
    if (!m_www->error().empty())
        failure = m_www->error();
    else if (!m_www->succeeded())
        failure = "the camera answered HTTP " + std::to_string(m_www->responseCode());
    else if (!show_picture(m_www->bytes()))
        failure = "the answer is not a picture";
    // Only now can the request go: the error text has been copied and the bytes decoded.
    m_www.reset();
    if (failure.empty()) {
        m_retryDelay = std::chrono::milliseconds(0);
        // The next request begins before the first-picture listeners run, so a listener that calls
        // Stop also drops this request.
        begin_request();
        first_frame();
        return;
    }
    // Successive failures wait 1, 2, 4, 8, 16 and then 30 s, as 32 is cut to 30. One success sets
    // the delay back to zero.
    m_retryDelay = m_retryDelay.count() == 0 ? std::chrono::milliseconds(1000)
                                             : std::min(m_retryDelay * 2, std::chrono::milliseconds(30000));
    // The wait counts from the handling of the answer, not from the request: one that times out
    // after 10 s is followed by the next at about 11 s.
    m_nextRequest = Now() + m_retryDelay;
    Log(kpl::Video::CameraUrl::Redacted(kpl::Video::CameraUrl::WithoutUserInfo(m_url)) + ": " +
        kpl::Video::CameraUrl::Redacted(failure) + "; asking again in " + std::to_string(m_retryDelay.count()) + " ms");
}

// Returns true only if the bytes were decoded into the texture. The layout is redone each time
// because the camera may change its picture size.
bool kplGui3dVideoStreamController::show_picture(const std::vector<std::uint8_t>& bytes) {
    if (!m_texture || bytes.empty()) return false;
    if (!m_texture->LoadImage(bytes)) return false;
    if (kplIGui3dMesh* mesh = pictureMesh()) mesh->set_texture(m_texture);
    update_presentation();
    return true;
}

void kplGui3dVideoStreamController::first_frame() {
    if (m_bFirstFrameDone) return;
    if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_loader.get())) item->Show(false, false, 0, false);
    // Set before the listeners run: a listener that calls Start clears it again, and that new run
    // then reports its own first picture.
    m_bFirstFrameDone = true;
    m_onFirstFrameCallback(this, 1.0f);
}

// Positions follow from the item's top left corner, with y going down as negative values. Safe to
// call before onAwake, when it does nothing.
void kplGui3dVideoStreamController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    kplIGui3dItem* picture = kplGui3dClassicParts::ItemOf(m_image.get());
    kplIGui3dMesh* mesh = picture ? picture->mesh() : nullptr;
    if (mesh && picture->transform()) {
        Vector3 fit{0, 0, 0};
        if (m_texture && m_texture->width() > 0 && m_texture->height() > 0)
            fit = kplMathUtility::LetterBox(
                size, {static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()), 0});
        mesh->set_size({fit.x, fit.y, 0});
        engine::Transform* t = picture->transform();
        const float z = t->localPosition().z;
        // Either the picture is narrower than the view and is centred across, or it fills the
        // width and is centred down. A 400 x 400 picture in a 4 x 2 view is fitted to 2 x 2 and
        // moved to x = 1; an 800 x 400 one in a 4 x 4 view becomes 4 x 2 at y = -1.
        if (fit.x != W)
            t->set_localPosition({(W - fit.x) / 2, 0, z});
        else
            t->set_localPosition({0, -(H - fit.y) / 2, z});
        mesh->Update();
    }
    if (kplIGui3dItem* loader = kplGui3dClassicParts::ItemOf(m_loader.get()); loader && loader->transform()) {
        const Vector3 l = loader->size();
        const float z = loader->transform()->localPosition().z;
        // Centres the loader: at 0.25 x 0.25 in a 4 x 3 view it goes to (1.875, -1.375).
        loader->transform()->set_localPosition({(W - l.x) / 2, -(H - l.y) / 2, z});
        m_loader->Update();
    }
}
