/*
 * Joins a camera client to an image widget: onUpdate takes encoded bytes from the client, decodes
 * them into m_canvas and has the widget redraw. onAwake must come first, as it makes the widget;
 * onEnable then supplies the canvas and starts the client. m_pictureShown tells whether the widget
 * is drawn in its own colour or in the background's, and changes apart from m_bFirstFrameDone,
 * which Stop clears.
 */
#include "toolkit/video/kplGui3dVideoStreamProController.h"

#include "core/Console.h"
#include "engine/render/Texture2D.h"
#include "toolkit/panels/kplGui3dImageProController.h"

kplGui3dVideoStreamProController::kplGui3dVideoStreamProController() = default;

kplGui3dVideoStreamProController::~kplGui3dVideoStreamProController() = default;

void kplGui3dVideoStreamProController::onAwake(engine::Component* behaviour) {
    m_image = std::make_unique<kplGui3dImageProController>();
    m_image->onAwake(behaviour);
    m_image->set_letterBox(true);
    m_image->set_backgroundColor({0, 0, 0, 1});
    // Saved before the first show_picture(false) overwrites the widget's colour; afterwards it
    // could not be read back.
    m_pictureColor = m_image->imageColor();
    m_zHeight = m_image->zHeight();
}

void kplGui3dVideoStreamProController::show_picture(bool shown) {
    m_pictureShown = shown;
    if (m_image) m_image->set_imageColor(shown ? m_pictureColor : m_image->backgroundColor());
}

// onUpdate throws pictures away while there is no canvas, so the canvas is made first.
void kplGui3dVideoStreamProController::onEnable() {
    create_resource();
    Start();
}

void kplGui3dVideoStreamProController::onDisable() {
    destroy_resource();
    Stop();
}

// The widget is owned here, so its onDestroy has to be passed on by hand, and only after
// destroy_resource has taken the canvas off it.
void kplGui3dVideoStreamProController::onDestroy() {
    Stop();
    destroy_resource();
    if (m_image) m_image->onDestroy();
    m_image.reset();
    // the clients go last: their threads hold nothing of the view
    m_mjpegStream.reset();
    m_imageStream.reset();
}

void kplGui3dVideoStreamProController::create_resource() {
    m_canvas = engine::Texture2D::Create(0, 0, engine::TextureFormat::RGB24, false);
    if (m_image) m_image->set_image(m_canvas);
    show_picture(false); // the new canvas holds no frame yet
}

void kplGui3dVideoStreamProController::destroy_resource() {
    if (m_image) m_image->set_image(nullptr);
    m_canvas.reset();
    if (m_mjpegStream) m_mjpegStream->DeleteAllFrames();
}

// Stop halts both clients, so after a change of format the other one does not run on. With an
// unknown format nothing starts. The URL is handed over here, so a later set_url needs another
// Start.
void kplGui3dVideoStreamProController::Start() {
    Stop();
    // Captures nothing and is copied into the handlers, which outlive this call.
    auto log = [](const char* kind, const std::string& info) {
        kpl::Console::WriteLine(std::string("kplGui3dVideoStreamPro: ") + kind +
                                " error: " + kpl::Video::CameraUrl::Redacted(info));
    };
    if (m_format == "jpeg") {
        if (!m_imageStream) {
            m_imageStream = std::make_unique<kpl::Video::ImageStream>();
            m_imageStream->onErrorCallback() +=
                [log](kpl::Video::IImageStream*, const std::string& info) { log("snapshot", info); };
        }
        m_imageStream->set_source(m_url);
        m_imageStream->Start(kpl::Ruvo::AddressFamily::InterNetwork);
    } else if (m_format == "mjpeg") {
        if (!m_mjpegStream) {
            m_mjpegStream = std::make_unique<kpl::Video::MjpegStream>();
            m_mjpegStream->onErrorCallback() +=
                [log](kpl::Video::IMjpegStream*, const std::string& info) { log("MJPEG", info); };
        }
        m_mjpegStream->set_source(m_url);
        m_mjpegStream->Start(kpl::Ruvo::AddressFamily::InterNetwork);
    }
}

// The canvas and m_pictureShown are left as they are: a plain restart keeps the last picture
// visible until a new one decodes.
void kplGui3dVideoStreamProController::Stop() {
    m_bFirstFrameDone = false;
    if (m_mjpegStream) m_mjpegStream->Stop();
    if (m_imageStream) m_imageStream->Stop();
}

void kplGui3dVideoStreamProController::onUpdate() {
    // the client of the current format, so that a view switched to another format shows
    // the new client's pictures
    std::optional<platform::Bytes> picture;
    if (m_format == "mjpeg" && m_mjpegStream) {
        // The picture is taken out before the queue is emptied. With A, B and C queued, A is
        // shown, B and C are dropped, and the next frame gets only what arrived since.
        picture = m_mjpegStream->DequeueFrame();
        m_mjpegStream->DeleteAllFrames();
    } else if (m_format == "jpeg" && m_imageStream) {
        picture = m_imageStream->DequeueFrame();
        m_imageStream->DeleteAllFrames();
    }
    if (!picture || !m_canvas) return;
    if (!m_canvas->LoadImage(*picture)) return;
    // Reached only after a successful decode, so bytes that fail leave the placeholder colour and
    // the first-frame flag unchanged.
    if (!m_pictureShown) show_picture(true);
    if (m_image) m_image->Update();
    m_bFirstFrameDone = true;
}

// Null before onAwake and after onDestroy, as is text().
kplIGui3dItem* kplGui3dVideoStreamProController::item() const { return m_image ? m_image->item() : nullptr; }

kplIGui3dMeshText* kplGui3dVideoStreamProController::text() const { return m_image ? m_image->text() : nullptr; }

void kplGui3dVideoStreamProController::Update() {
    if (m_image) m_image->Update();
}
