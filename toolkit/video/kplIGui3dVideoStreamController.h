#pragma once
// The classic camera view (kplGui3dVideoStreamController): an IP camera in the classic
// widget set, its picture letter-boxed in the view, a spinning loader in the middle until
// the first picture. `url` and `format` take effect at the next Start.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dBackgroundController;
class kplIGui3dLoaderProController;
class kplIGui3dVideoStreamController;

// Start began fetching.
using kplVideoStreamOnStartCallback = kpl::Delegate<void(kplIGui3dVideoStreamController* sender)>;
// The first picture since Start is shown; progress is always 1.
using kplVideoStreamOnFirstFrameCallback = kpl::Delegate<void(kplIGui3dVideoStreamController* sender, float progress)>;

class kplIGui3dVideoStreamController : public kplIGui3dBaseController {
public:
    virtual kplIGui3dLoaderProController* loader() const = 0;
    // The picture surface.
    virtual kplIGui3dBackgroundController* image() const = 0;
    // http://[user:password@]host[:port][/path]
    virtual std::string url() const = 0;
    virtual void set_url(const std::string& url) = 0;
    // "jpeg" (pictures polled one request after the other) or "mjpeg" (a multipart
    // stream), exactly; any other value fetches nothing.
    virtual std::string format() const = 0;
    virtual void set_format(const std::string& format) = 0;
    virtual kplVideoStreamOnStartCallback& onStart() = 0;
    virtual kplVideoStreamOnFirstFrameCallback& onFirstFrameCallback() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};
