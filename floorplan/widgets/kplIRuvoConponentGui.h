#pragma once
// kplIRuvoConponentGui: the view settings of one placed floor-plan component as the
// floor-plan scene sees them: its view mode, read-only flag and circle, and the two
// rules that hide it or take its input away, each Never, Always or driven by the value
// of one server parameter (Logic). The scene routes every frame of a parameter a Logic
// rule watches to onViewCallback. The settings object of the widgets implements it.
#include "core/Value.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>

enum class kplERuvoConponentGuiViewMode : std::int32_t {
    Widget = -1,
    Classic = 0,
    Modal = 1,
    TextOnly = 2,
    Hidden = 3,
    KeepOpened = 4,
    ClassicWithText = 5
};
enum class kplERuvoComponentGuiHideMode : std::int32_t { Never = 0, Always = 1, Logic = 2 };
enum class kplERuvoComponentGuiInteractiveMode : std::int32_t { Never = 0, Always = 1, Logic = 2 };

std::string ToString(kplERuvoConponentGuiViewMode e);
std::string ToString(kplERuvoComponentGuiHideMode e);
std::string ToString(kplERuvoComponentGuiInteractiveMode e);

// Raised by the floor-plan scene with a value of a parameter the hide or interactive
// rule watches.
using kplRuvoConponentGuiViewCallback = kpl::Delegate<void(std::uint32_t prmID, const kpl::Value& value)>;

class kplIRuvoConponentGui {
public:
    virtual ~kplIRuvoConponentGui() = default;

    virtual kplERuvoConponentGuiViewMode viewMode() const = 0;
    virtual void set_viewMode(kplERuvoConponentGuiViewMode v) = 0;
    virtual bool readOnly() const = 0;
    virtual void set_readOnly(bool v) = 0;
    virtual bool enableCircle() const = 0;
    virtual void set_enableCircle(bool v) = 0;

    virtual kplERuvoComponentGuiHideMode hideMode() const = 0;
    virtual kplERuvoComponentGuiInteractiveMode interactiveMode() const = 0;
    virtual void SetHideMode(kplERuvoComponentGuiHideMode eMode, std::uint32_t prmID, const kpl::Value& prmValue) = 0;
    virtual void SetInteractiveMode(kplERuvoComponentGuiInteractiveMode eMode, std::uint32_t prmID,
                                    const kpl::Value& prmValue) = 0;
    virtual void SetHideData(std::uint32_t prmID, const kpl::Value& prmValue) = 0;
    virtual void SetInteractiveData(std::uint32_t prmID, const kpl::Value& prmValue) = 0;
    virtual bool isHide() const = 0;
    virtual bool isInteractive() const = 0;

    virtual kplRuvoConponentGuiViewCallback& onViewCallback() = 0;
};
