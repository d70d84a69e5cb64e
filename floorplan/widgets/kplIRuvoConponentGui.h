#pragma once
// kplIRuvoConponentGui: the view settings of one placed floor-plan component as the
// floor-plan scene and the widgets see them: its number formats, view mode, read-only
// flag and circle, the two rules that hide it or take its input away, each Never,
// Always or driven by the value of one server parameter (Logic), the looks saved by id
// and the named sub-objects. The scene routes every frame of a parameter a Logic rule
// watches to onViewCallback. kplRuvoConponentGui implements it.
#include "core/Value.h"
#include "platform/Delegate.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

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

// One number format of a component that shows a number as text: it applies from
// `digits` integer digits of the value's magnitude up to the next format's `digits`;
// the value is divided by `divisor` and shown with `decimals` fraction digits, a blank
// and `suffix`. (kplRuvoConponentGui::TextFormat.)
struct kplRuvoConponentGuiTextFormat {
    std::uint8_t digits = 0;
    std::uint8_t decimals = 0;
    double divisor = 1;
    std::string suffix;
};

// Raised by the floor-plan scene with a value of a parameter the hide or interactive
// rule watches.
using kplRuvoConponentGuiViewCallback = kpl::Delegate<void(std::uint32_t prmID, const kpl::Value& value)>;

class kplIRuvoConponentGui {
public:
    virtual ~kplIRuvoConponentGui() = default;

    // The formats in the order the factory appended them.
    virtual std::vector<kplRuvoConponentGuiTextFormat>& textFormats() = 0;
    virtual kplERuvoConponentGuiViewMode viewMode() const = 0;
    virtual void set_viewMode(kplERuvoConponentGuiViewMode v) = 0;
    virtual kplERuvoComponentGuiHideMode hideMode() const = 0;
    virtual bool isHide() const = 0;
    // Stores the rule, then evaluates it once with the reference value as the value.
    virtual void SetHideMode(kplERuvoComponentGuiHideMode eMode, std::uint32_t prmID, const kpl::Value& prmValue) = 0;
    virtual void SetHideData(std::uint32_t prmID, const kpl::Value& prmValue) = 0;
    virtual kplERuvoComponentGuiInteractiveMode interactiveMode() const = 0;
    virtual bool isInteractive() const = 0;
    virtual void SetInteractiveMode(kplERuvoComponentGuiInteractiveMode eMode, std::uint32_t prmID,
                                    const kpl::Value& prmValue) = 0;
    virtual void SetInteractiveData(std::uint32_t prmID, const kpl::Value& prmValue) = 0;
    virtual bool readOnly() const = 0;
    virtual void set_readOnly(bool v) = 0;
    virtual bool enableCircle() const = 0;
    virtual void set_enableCircle(bool v) = 0;

    // The look saved under `id`, none when there is none.
    virtual const std::any* GetState(int id) const = 0;
    // Stores `state` under `id` (replacing), then asks the saved-look provider, if any,
    // for `id` and drops its answer.
    virtual void AddState(int id, std::any state) = 0;
    // Stores the saved-look provider's answer for `id` (replacing); without a provider
    // nothing happens.
    virtual void AddCurrentStateAs(int id) = 0;
    // The object stored under `id` (none when there is none or it is gone).
    virtual engine::SceneObject* GetComponent(const std::string& id) const = 0;
    virtual void AddComponent(const std::string& id, engine::SceneObject* component) = 0;

    virtual kplRuvoConponentGuiViewCallback& onViewCallback() = 0;
};
