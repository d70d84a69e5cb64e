/*
 * Decides whether a widget is hidden or interactive by comparing received parameter values with
 * stored references, and keeps saved looks and components by id. Setting a rule stores it and at
 * once evaluates it against its own reference; later values enter through SetHideData and
 * SetInteractiveData, which update the flags the widget reads. Both rules share Equals, which
 * turns floating-point values into text first.
 */
#include "floorplan/widgets/kplRuvoConponentGui.h"

#include "engine/SceneObject.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "platform/Utf8.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplMathUtility.h"

#include <type_traits>

namespace {

// The floor-plan's culture with "." as its decimal separator: reading the text mesh's
// locale makes it the thread's current one.
const platform::Culture& RuleCulture() {
    (void)kplGui3dMeshText::locale();
    return platform::Culture::Current();
}

// A float becomes its text form; every other value compares as it is.
kpl::Value Comparable(const kpl::Value& v) {
    // The dereference relies on TextForm returning nothing only for a missing value, which a float
    // or double never is.
    if (std::holds_alternative<float>(v) || std::holds_alternative<double>(v))
        return kpl::Value(*kplRuvoConponentGui::TextForm(v));
    return v;
}

} // namespace

std::optional<std::string> kplRuvoConponentGui::TextForm(const kpl::Value& value) {
    return std::visit(
        [](const auto& x) -> std::optional<std::string> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string(x ? "True" : "False");
            } else if constexpr (std::is_same_v<T, char16_t>) {
                std::string s;
                // A lone UTF-16 surrogate is no character and has no valid UTF-8 form, so it
                // becomes U+FFFD; 0x0041 gives "A".
                const char32_t c = (x >= 0xD800 && x <= 0xDFFF) ? U'\uFFFD' : static_cast<char32_t>(x);
                platform::AppendUtf8(s, c);
                return s;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else if constexpr (std::is_same_v<T, kpl::Bytes>) {
                // The contents are not part of the text, so all byte arrays have the same text
                // form.
                return std::string("System.Byte[]");
            } else if constexpr (std::is_same_v<T, float>) {
                // Seven digits drop the float's rounding noise: 0.3f, stored as about 0.300000012,
                // gives "0.3", the same text as the double 0.3.
                return platform::FormatNumber(x, "G7", RuleCulture());
            } else if constexpr (std::is_same_v<T, double>) {
                return platform::FormatNumber(x, "G15", RuleCulture());
            } else {
                // Takes the remaining numeric types. bool and char16_t need their branches above,
                // as they would print as numbers here; a new non-numeric alternative needs its own
                // branch to compile.
                return std::to_string(x);
            }
        },
        value);
}

bool kplRuvoConponentGui::Equals(const kpl::Value& reference, const kpl::Value& value) {
    return kplMathUtility::SimpleLogic(kplMathUtility::EOperands::Equal, Comparable(reference), Comparable(value));
}

void kplRuvoConponentGui::SetHideMode(kplERuvoComponentGuiHideMode eMode, std::uint32_t prmID,
                                      const kpl::Value& prmValue) {
    _hideMode = eMode;
    _hidePrmID = prmID;
    _hidePrmValue = prmValue;
    // Must follow the assignments, because SetHideData reads them. In Logic mode the reference is
    // compared with itself, so the widget starts hidden until a different value arrives, unless
    // the reference is missing.
    SetHideData(prmID, prmValue);
}

void kplRuvoConponentGui::SetHideData(std::uint32_t prmID, const kpl::Value& prmValue) {
    switch (_hideMode) {
    case kplERuvoComponentGuiHideMode::Never: _isHide = false; break;
    case kplERuvoComponentGuiHideMode::Always: _isHide = true; break;
    case kplERuvoComponentGuiHideMode::Logic:
        // Values of other parameters leave the flag as it was. With parameter 7 and reference
        // "21.5", a float 21.5 for 7 hides the widget and a 22 shows it; anything for 8 is
        // ignored.
        if (prmID == _hidePrmID) _isHide = Equals(_hidePrmValue, prmValue);
        break;
    }
}

void kplRuvoConponentGui::SetInteractiveMode(kplERuvoComponentGuiInteractiveMode eMode, std::uint32_t prmID,
                                             const kpl::Value& prmValue) {
    _interactiveMode = eMode;
    _interactivePrmID = prmID;
    _interactivePrmValue = prmValue;
    SetInteractiveData(prmID, prmValue);
}

void kplRuvoConponentGui::SetInteractiveData(std::uint32_t prmID, const kpl::Value& prmValue) {
    switch (_interactiveMode) {
    case kplERuvoComponentGuiInteractiveMode::Never: _isInteractive = false; break;
    case kplERuvoComponentGuiInteractiveMode::Always: _isInteractive = true; break;
    case kplERuvoComponentGuiInteractiveMode::Logic:
        // Inverted compared with the hide rule: a match turns interaction off. A missing value
        // counts as not equal, so the widget stays interactive.
        if (prmID == _interactivePrmID) _isInteractive = !Equals(_interactivePrmValue, prmValue);
        break;
    }
}

// The pointer refers to the map's own entry: adding other ids leaves it valid, while saving the
// same id again changes what it points to.
const std::any* kplRuvoConponentGui::GetState(int id) const {
    auto it = _states.find(id);
    return it == _states.end() ? nullptr : &it->second;
}

void kplRuvoConponentGui::AddState(int id, std::any state) {
    _states[id] = std::move(state);
    if (_onSaveCurrentStateCallback) {
        // The handlers still run for this id, but their answer is discarded so that the state
        // passed in is the one kept.
        std::any dropped;
        _onSaveCurrentStateCallback(id, dropped);
    }
}

void kplRuvoConponentGui::AddCurrentStateAs(int id) {
    // With no provider, a look already saved under this id stays. A provider that sets nothing
    // stores an empty std::any, for which GetState returns a non-null pointer.
    if (!_onSaveCurrentStateCallback) return;
    std::any state;
    _onSaveCurrentStateCallback(id, state);
    _states[id] = std::move(state);
}

engine::SceneObject* kplRuvoConponentGui::GetComponent(const std::string& id) const {
    auto it = _components.find(id);
    return it == _components.end() ? nullptr : it->second.get();
}

void kplRuvoConponentGui::AddComponent(const std::string& id, engine::SceneObject* component) {
    // Adding an id again replaces its component. Only a handle is stored, so GetComponent's
    // callers must expect null even for an id that was added.
    _components[id] = component;
}
