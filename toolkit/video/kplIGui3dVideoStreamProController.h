#pragma once
// The camera view of the newer widget set (kplGui3dVideoStreamProController): a live IP
// camera in an image widget, letter-boxed on black. `url` and `format` take effect at the
// next Start.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dVideoStreamProController : public virtual kplIGui3dBaseController {
public:
    // http://[user:password@]host[:port][/path]
    virtual std::string url() const = 0;
    virtual void set_url(const std::string& url) = 0;
    // "jpeg" (still pictures one after another) or "mjpeg" (a multipart stream), exactly;
    // any other value shows nothing.
    virtual std::string format() const = 0;
    virtual void set_format(const std::string& format) = 0;
    // Stops, then runs the client of the current format.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};
