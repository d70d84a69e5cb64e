#pragma once
// kplRuvoVideoStream: the IP camera of the floor-plan map ("ipcamera"). Its parameter's
// character-string value is an XML fragment without a root, read wrapped as <a>...</a>:
// "url" gives the camera address and "format" the picture format ("jpeg" or "mjpeg";
// any other text is passed on and the view streams nothing); an element that is absent
// or empty keeps the earlier value, and a value that is no well-formed XML is logged
// (without the address) and changes nothing. The pictures come from a classic camera
// view (kplIGui3dVideoStreamController), which accepts only http addresses and never
// logs their user information.
//
//   Classic  the view covers the icon and streams while it is shown (the look not
//            hidden) and the icon's renderer is seen by a camera: the icon leaving the
//            screen stops the stream, coming back starts it; a new value restarts it
//   Modal    the icon takes taps once first seen; a tap (unless read-only) opens the
//            view at 0.9 of the screen in its middle over a drawn modal region; the open
//            view streams until a tap beside it closes it, whatever else happens (the
//            icon's renderer is off meanwhile, new values and rules leave it open)
//   others   the view stays hidden (Hidden: nothing is drawn); taps open nothing
//
// Until its first picture the view shows its loader; the first picture clears the
// view's text. Main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/video/kplIGui3dVideoStreamController.h"

namespace engine {
class MeshRenderer;
}

class kplRuvoVideoStream final : public kplRuvoWidgetFrame {
public:
    kplRuvoVideoStream();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    // The camera view.
    kplIGui3dVideoStreamController* image() const { return _image.get(); }
    const std::string& valueUrl() const { return _valueUrl; }
    const std::string& valueFormat() const { return _valueFormat; }
    // Whether the view is open over the map (Modal).
    bool isOpen() const { return m_open; }

    // Reads a value into `url` and `format` (each only when its element has content);
    // false, with the parser's description in `error`, for a value that is no
    // well-formed XML once wrapped (then neither changes).
    static bool ReadValue(const std::string& value, std::string& url, std::string& format,
                          std::string* error = nullptr);

    // The modal region's callback: closes the open view.
    void kpl_OnLostFocus();

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void refresh_status() override { refresh_gui(); }
    void refresh_gui() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void on_visible();
    void on_invisible();
    void kpl_on_size_change(const engine::Vector3& size);
    void kpl_onFirstFrame(float progress);
    engine::Routine co_fade_out();
    bool icon_visible();
    void start_if_shown();

    kplRuvoParameterController _ruvoController;
    kplControllerRef<kplIGui3dVideoStreamController> _image;
    std::string _valueUrl;
    std::string _valueFormat;
    engine::Handle<engine::MeshRenderer> m_renderer;
    bool m_open = false;
    int m_layerBeforeOpen = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<kpl::ScopedConnection> m_handlers;
};
