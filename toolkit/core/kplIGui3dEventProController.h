#pragma once
// The event editor's controller: the time (hours, minutes) and the days (one bit per
// day, Monday bit 0) of the event being edited. The toolkit core keeps one shared
// hidden instance; the week-timer panels show their own.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplIGui3dEventProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dEventProController() override = default;

    virtual std::uint8_t maskDays() const = 0;
    virtual int hours() const = 0;
    virtual int minutes() const = 0;
};
