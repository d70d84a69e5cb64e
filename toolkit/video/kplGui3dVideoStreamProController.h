#pragma once
// kplGui3dVideoStreamProController: the camera view of the newer widget set. An image
// widget on the view's own object (letter-boxed, black behind the picture) shows the
// pictures of the camera client of the view's format: an ImageStream for "jpeg", an
// MjpegStream for "mjpeg", each made on its first Start and kept.
//
// Each frame the client of the current format gives its oldest picture, which is
// decoded into the view's canvas (the image widget's texture), and the rest of its
// queue is dropped: at most one decode a frame. A picture that does not decode leaves
// the last one. Enabling the view makes a new canvas and starts; disabling drops the
// canvas and stops. The clients' errors are logged (without user information). Main
// thread only.
#include "engine/Color.h"
#include "toolkit/video/ImageStream.h"
#include "toolkit/video/MjpegStream.h"
#include "toolkit/video/kplIGui3dVideoStreamProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class Texture2D;
} // namespace engine

class kplGui3dImageProController;

class kplGui3dVideoStreamProController final : public kplIGui3dVideoStreamProController {
public:
    kplGui3dVideoStreamProController();
    ~kplGui3dVideoStreamProController() override;
    kplGui3dVideoStreamProController(const kplGui3dVideoStreamProController&) = delete;
    kplGui3dVideoStreamProController& operator=(const kplGui3dVideoStreamProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onEnable();
    void onUpdate();
    void onDisable();
    void onDestroy();

    std::string url() const override { return m_url; }
    void set_url(const std::string& url) override { m_url = url; }
    std::string format() const override { return m_format; }
    void set_format(const std::string& format) override { m_format = format; }
    void Start() override;
    void Stop() override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    // For tests and the screens.
    bool firstFrameDone() const { return m_bFirstFrameDone; }
    kpl::Video::MjpegStream* mjpegStream() const { return m_mjpegStream.get(); }
    kpl::Video::ImageStream* imageStream() const { return m_imageStream.get(); }
    const std::shared_ptr<engine::Texture2D>& canvas() const { return m_canvas; }
    kplGui3dImageProController* image() const { return m_image.get(); }

private:
    void create_resource();
    void destroy_resource();
    void show_picture(bool shown);

    std::unique_ptr<kplGui3dImageProController> m_image;
    float m_zHeight = 0;
    bool m_bFirstFrameDone = false;
    // the picture's colour once it holds a frame; until then it is drawn in the
    // background's black, so that a view without a picture is empty, not a white square
    engine::Color m_pictureColor{1, 1, 1, 1};
    bool m_pictureShown = false;
    std::unique_ptr<kpl::Video::MjpegStream> m_mjpegStream;
    std::unique_ptr<kpl::Video::ImageStream> m_imageStream;
    std::shared_ptr<engine::Texture2D> m_canvas;
    std::string m_url;
    std::string m_format;
};
