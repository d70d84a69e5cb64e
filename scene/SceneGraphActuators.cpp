/*
 * Connects scene JSON, received frames and user actions to the state of the scene's controls. Each
 * kind has two ways in: the frame overload of SetValue hands ReceiveFrame the expected value type
 * and a lambda that stores the decoded value, while the typed overload drops repeats, stores the
 * value and then calls ChangedByModel. CopyFrom copies the settings first and ends with the value
 * through the typed overload, so a copy that changes the value is announced like a user action.
 * The kinds that have settings of their own read them from the JSON record in ParseComponentKeys.
 */
#include "scene/SceneGraphActuators.h"

#include "core/kplException.h"
#include "platform/StringCompare.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"
#include "scene/SceneKindKeys.h"

#include <cmath>

namespace kpl::Ruvo {

namespace sj = scenejson;
using G = SceneGraph;

// The text is matched in any letter case, so "ON" matches state 1. A state other than 0 or 1
// matches nothing: state 2 gives false even for the text "2".
bool OnOffStateEquals(std::uint8_t state, const std::string& text) {
    const std::string t = platform::ToLowerInvariant(text);
    if (state == 1) return t == "1" || t == "true" || t == "on";
    if (state == 0) return t == "0" || t == "false" || t == "off";
    return false;
}

// ---- switch ----

void G::Switch::Init() {
    Base::Init();
    reversed = false;
    m_value = 0;
}

// Assigns m_value directly instead of calling the typed overload, so the lambda itself does not
// announce a received value as a user change.
void G::Switch::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void G::Switch::SetValue(std::uint8_t value) {
    // With withoutCache set, a repeated value still goes through, so switching on twice calls
    // ChangedByModel twice.
    if (value == m_value && !withoutCache) return;
    // Stored before ChangedByModel, so code reached from that call already reads the new value.
    m_value = value;
    ChangedByModel(std::to_string(value));
}

bool G::Switch::HasValueEqualTo(const std::string& strCompare) const { return OnOffStateEquals(m_value, strCompare); }

void G::Switch::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    // A node of another kind makes the cast null, and then only the Base part is copied.
    if (auto* source = dynamic_cast<const Switch*>(&node)) {
        switchMode = source->switchMode;
        reversed = source->reversed;
        SetValue(source->m_value);
    }
}

void G::Switch::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    reversed = sj::Bool(record, "reversed");
    // Without the key, switchMode keeps its current value. The match is case-sensitive, and any
    // text not listed selects Normal.
    if (auto mode = sj::OptText(record, "gui/mode")) {
        if (*mode == "toggle")
            switchMode = ESwitchMode::Normal;
        else if (*mode == "on")
            switchMode = ESwitchMode::SendOnlyOn;
        else if (*mode == "off")
            switchMode = ESwitchMode::SendOnlyOff;
        else
            switchMode = ESwitchMode::Normal;
    }
}

// ---- push button ----

void G::Pulse::Init() {
    Base::Init();
    reversed = false;
    m_value = 0;
}

void G::Pulse::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void G::Pulse::SetValue(std::uint8_t value) {
    if (value == m_value) return;
    m_value = value;
    // Press and release are both stored, but only the press carries a text: going from 0 to 1
    // passes "1", going back to 0 passes nullopt. The return to 0, by setter or by frame, is also
    // what lets the next press get past the equality test above.
    ChangedByModel(value == 1 ? std::optional<std::string>("1") : std::nullopt);
}

void G::Pulse::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Pulse*>(&node)) {
        reversed = source->reversed;
        SetValue(source->m_value);
    }
}

void G::Pulse::ParseComponentKeys(SceneGraph&, const JsonObject& record) { reversed = sj::Bool(record, "reversed"); }

// ---- lock ----

void G::Lock::Init() {
    Base::Init();
    reversed = false;
    passwordRequest = ELockPasswordRequest::Unknown;
    m_value = 0;
    password.clear();
    dynamicPassword = nullptr;
}

void G::Lock::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void G::Lock::SetValue(std::uint8_t value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::to_string(value));
}

void G::Lock::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Lock*>(&node)) {
        reversed = source->reversed;
        password = source->password;
        passwordRequest = source->passwordRequest;
        SetValue(source->m_value);
        // Copies the pointer, not the text entry: both locks then refer to the same entry, and
        // neither deletes it.
        dynamicPassword = source->dynamicPassword;
    }
}

void G::Lock::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    reversed = sj::Bool(record, "reversed");
    password = sj::Text(record, "password");
    // Without the key, passwordRequest stays as it was; a text that is not listed sets Unknown.
    if (auto request = sj::OptText(record, "gui/passwordrequest")) {
        const std::string r = platform::ToLowerInvariant(*request);
        if (r == "always")
            passwordRequest = ELockPasswordRequest::Always;
        else if (r == "activation")
            passwordRequest = ELockPasswordRequest::Activation;
        else if (r == "deactivation")
            passwordRequest = ELockPasswordRequest::Deactivation;
        else
            passwordRequest = ELockPasswordRequest::Unknown;
    }
    if (auto entry = scenekinds::OptReference(record, "gui/textentry")) {
        // The text entry's value is the lock's code: its frames are dumped without it.
        if (auto pid = sj::TryUInt32(*entry)) Frame::AddSecretParameter(*pid);
        // The cast leaves dynamicPassword null when the reference leads to a component that is not
        // a text entry, so users of the field must test it.
        dynamicPassword = dynamic_cast<TextEntry*>(graph.parse_global_component_without_duplicates(*entry));
    }
}

// ---- roller shutter ----

void G::Shutter::Init() {
    Base::Init();
    // Zero is none of the three commands, so after Init the first command, Stop included, differs
    // from the stored value and passes the equality test in the typed setter.
    m_value = static_cast<EShutterValue>(0);
}

void G::Shutter::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] {
        const std::uint8_t command = frame.GetAsUChar();
        if (command > static_cast<std::uint8_t>(EShutterValue::Open))
            LogOddValue(frame, "no shutter command (1 close, 2 stop, 3 open)");
        m_value = static_cast<EShutterValue>(command);
    });
}

void G::Shutter::SetValue(EShutterValue value) {
    if (value == m_value && !withoutCache) return;
    m_value = value;
    ChangedByModel(std::to_string(static_cast<std::int32_t>(value)));
}

void G::Shutter::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Shutter*>(&node)) SetValue(source->m_value);
}

// ---- slider ----

void G::Slider::Init() {
    Base::Init();
    noLabel = false;
    step = 0;
    digits = 0;
    min = 0;
    max = 0;
    m_value = 0;
    rightSide = false;
    suffix.clear();
    ranges.clear();
}

void G::Slider::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::Float, [&] {
        m_value = frame.GetAsFloat();
        // The odd value is logged after it has been stored, so the log entry does not keep it out
        // of m_value.
        if (!std::isfinite(m_value)) LogOddValue(frame, "no finite number");
    });
}

void G::Slider::SetValue(float value) {
    // Exact comparison with no tolerance: the smallest difference counts as a change.
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(scenekinds::FloatText(value));
}

std::string G::Slider::ValueToString() const { return scenekinds::FloatText(m_value); }

void G::Slider::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Slider*>(&node)) {
        noLabel = source->noLabel;
        min = source->min;
        max = source->max;
        step = source->step;
        digits = source->digits;
        suffix = source->suffix;
        ranges = source->ranges;
        rightSide = source->rightSide;
        SetValue(source->m_value);
    }
}

// A missing key leaves its field untouched, so values set earlier remain. For "digits" and
// "gui/rightside", a text that is present but cannot be parsed gives 0 and false.
void G::Slider::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (record.contains("nolabel")) noLabel = sj::Bool(record, "nolabel");
    if (record.contains("min")) min = sj::Float(record, "min");
    if (record.contains("max")) max = sj::Float(record, "max");
    if (record.contains("step")) step = sj::Float(record, "step");
    if (auto text = sj::OptText(record, "suffix")) suffix = *text;
    if (auto text = sj::OptText(record, "digits")) digits = sj::TryInt32(*text).value_or(0);
    if (auto text = sj::OptText(record, "gui/rightside")) rightSide = sj::TryBool(*text).value_or(false);
    if (record.contains("values")) {
        // Each entry gives only its upper bound in percent; its lower bound is the previous
        // entry's upper one, starting at 0. Entries with "to" 30 and 100 give the pairs (0, 0.3)
        // and (0.3, 1). Pairs are appended, and Init is what empties the list.
        float prev = 0.0f;
        for (const auto& element : *sj::Array(record, "values")) {
            auto entry = element.asObject();
            if (!entry) throw kplException(EError::Failed, "Invalid values element");
            const float to = sj::Float(*entry, "to") / 100.0f;
            ranges.push_back(prev);
            ranges.push_back(to);
            prev = to;
        }
    }
}

// ---- seeker ----

G::Seeker::Seeker(Scene* scene)
    : Base(scene), m_prev(std::make_unique<Scenario>(scene)), m_next(std::make_unique<Scenario>(scene)) {}

// Defined here because unique_ptr needs the complete Scenario type to delete it.
G::Seeker::~Seeker() = default;

void G::Seeker::Init() {
    Base::Init();
    m_prev->Init();
    m_next->Init();
    m_value = ESeekerValue::Idle;
}

void G::Seeker::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] {
        const bool running = frame.GetAsUChar() != 0;
        // The parameter of the frame tells which scenario it concerns. With a previous reference
        // of "41", a frame for parameter 41 gives PrevPlay for a non-zero value and PrevStop for
        // 0; a frame for another parameter is taken as the next scenario's. The comparison is
        // between texts, so the reference must be in plain decimal form.
        if (std::to_string(frame.parameterID()) == m_prev->reference)
            m_value = running ? ESeekerValue::PrevPlay : ESeekerValue::PrevStop;
        else
            m_value = running ? ESeekerValue::NextPlay : ESeekerValue::NextStop;
    });
}

void G::Seeker::SetValue(ESeekerValue value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::to_string(static_cast<std::int32_t>(value)));
}

namespace {

// Returns a separate scenario owned by the caller. Clone yields a Base pointer, so ownership has
// to be moved to a Scenario pointer by hand.
std::unique_ptr<G::Scenario> CloneScenario(const G::Scenario& source) {
    std::unique_ptr<G::Base> copy = source.Clone();
    if (auto* scenario = dynamic_cast<G::Scenario*>(copy.get())) {
        // Released only once the cast has succeeded; otherwise copy still owns the clone and
        // deletes it on return.
        copy.release();
        return std::unique_ptr<G::Scenario>(scenario);
    }
    // Used when the clone is not a Scenario: a new one is built for the same scene and filled
    // through CopyFrom, after Init so that the reset cannot wipe the copied data.
    auto fresh = std::make_unique<G::Scenario>(source.scene());
    fresh->Init();
    fresh->CopyFrom(source);
    return fresh;
}

} // namespace

void G::Seeker::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Seeker*>(&node)) {
        // Replaces and destroys the scenarios held so far, so pointers obtained earlier from
        // prev() or next() must not be used after this.
        m_prev = CloneScenario(*source->m_prev);
        m_next = CloneScenario(*source->m_next);
        SetValue(source->m_value);
    }
}

void G::Seeker::ParseComponentKeys(SceneGraph& graph, const JsonObject& record) {
    auto components = sj::Array(record, "widget/components");
    // Both scenarios are needed: with fewer than two entries nothing is set or registered. Entries
    // after the second are ignored.
    if (components->size() < 2) return;
    auto textOf = [](const JsonValue& v) {
        auto text = v.TextForm();
        if (!text) throw kplException(EError::Failed, "Invalid widget/components element");
        return *text;
    };
    // The references must be set before the registrations below, which use them as keys.
    m_prev->reference = textOf((*components)[0]);
    m_next->reference = textOf((*components)[1]);
    graph.scene_update_component_reference(m_prev->reference, m_prev.get());
    graph.scene_update_component_reference(m_next->reference, m_next.get());
    // The seeker is registered under the same two references as its scenarios, since its own value
    // depends on frames for either parameter.
    graph.scene_update_component_reference(m_prev->reference, this);
    graph.scene_update_component_reference(m_next->reference, this);
}

// ---- choice list ----

void G::Combo::Init() {
    Base::Init();
    m_value = 0;
}

void G::Combo::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::UChar, [&] { m_value = frame.GetAsUChar(); });
}

void G::Combo::SetValue(std::uint8_t value) {
    if (value == m_value) return;
    m_value = value;
    ChangedByModel(std::to_string(value));
}

void G::Combo::CopyFrom(const Base& node) {
    Base::CopyFrom(node);
    if (auto* source = dynamic_cast<const Combo*>(&node)) {
        descriptions = source->descriptions;
        descriptionsEnabled = source->descriptionsEnabled;
        onlyView = source->onlyView;
        SetValue(source->m_value);
    }
}

void G::Combo::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    // Only the text "true", in any letter case, makes the list view-only; "1" does not.
    onlyView = platform::ToLowerInvariant(sj::Text(record, "read-only")) == "true";
    for (const auto& element : *sj::Array(record, "values")) {
        auto entry = element.asObject();
        if (!entry) throw kplException(EError::Failed, "Invalid values element");
        if (auto description = sj::OptText(*entry, "description")) descriptions.push_back(*description);
        // An entry is offered unless "hideInApp" parses as true; a missing or unparsable flag
        // leaves it offered.
        bool enabled = true;
        if (const JsonValue* hide = entry->find("hideInApp")) {
            if (auto text = hide->TextForm())
                if (auto b = sj::TryBool(*text)) enabled = !*b;
        }
        descriptionsEnabled.push_back(enabled);
    }
}

// ---- enumerations ----

std::string ToString(G::ESwitchMode e) {
    switch (e) {
    case G::ESwitchMode::Normal: return "Normal";
    case G::ESwitchMode::SendOnlyOn: return "SendOnlyOn";
    case G::ESwitchMode::SendOnlyOff: return "SendOnlyOff";
    }
    // Reached by a number outside the named values, which is then shown as digits.
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(G::ELockPasswordRequest e) {
    switch (e) {
    case G::ELockPasswordRequest::Always: return "Always";
    case G::ELockPasswordRequest::Activation: return "Activation";
    case G::ELockPasswordRequest::Deactivation: return "Deactivation";
    case G::ELockPasswordRequest::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(G::EShutterValue e) {
    switch (e) {
    case G::EShutterValue::Close: return "Close";
    case G::EShutterValue::Stop: return "Stop";
    case G::EShutterValue::Open: return "Open";
    }
    // A shutter that has just been through Init holds 0 and so appears as "0".
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(G::ESeekerValue e) {
    switch (e) {
    case G::ESeekerValue::Idle: return "Idle";
    case G::ESeekerValue::PrevPlay: return "PrevPlay";
    case G::ESeekerValue::PrevStop: return "PrevStop";
    case G::ESeekerValue::NextPlay: return "NextPlay";
    case G::ESeekerValue::NextStop: return "NextStop";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

} // namespace kpl::Ruvo
