/*
 * Supplies the behaviour shared by the scene nodes. A received frame first settles the waiting
 * flag and then re-evaluates the hide, disable and blink rules, while a user's change sets the
 * flag, tells the listeners and may be recorded. The same rule evaluation also runs when a linked
 * node changes, with that node as sender. Week timers are copied from the scene when first asked
 * for, and a map from timer id to waiting state follows their answers. Both timers and copying
 * rely on the scene pointer and on a reference that has already been filled in.
 */
#include "scene/SceneGraphBase.h"

#include "core/BoundedLog.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphScene.h"
#include "scene/SceneJson.h"
#include "scene/SceneMath.h"
#include "scene/SceneWeekTimer.h"

#include <fmt/format.h>

namespace kpl::Ruvo {

using Base = SceneGraph::Base;

Base::Base(Scene* scene) : m_scene(scene) {}

Base::~Base() = default;

std::string Base::ToString() const {
    return fmt::format("[Base] type={},reference={},name={},gfxStyle{}", Ruvo::ToString(eType()), reference, name,
                       Ruvo::ToString(eGfxStyle));
}

std::string Base::KindText(const char* className) const {
    return fmt::format("[{}] type={},reference={},name={}", className, Ruvo::ToString(eType()), reference, name);
}

// Gives the node its starting state before its keys are read, so it has to run ahead of
// ParseComponentKeys and CopyFrom. The waiting flag starts as true because no value has arrived
// yet. The scene pointer and the callbacks are left as they are.
void Base::Init() {
    m_isWaitingResponse = true;
    m_isLogicComponent = false;
    drop_timers();
    uiLevel = 0;
    name.clear();
    reference.clear();
    guiUUID.clear();
    userlevel = {};
    eGfxStyle = EGfxStyle::Icon;
    tags.reset();
    withoutCache = false;
    isTimed = false;
    isBlinking = false;
    readOnly = false;
    disableCircle = false;
    isDisable = false;
    isHide = false;
    icons.clear();
    position.Init();
    viewMode = EComponentGuiViewMode::Classic;
    scaleFactor = 1.0f;
    hideIcon.clear();
    hideIconValue.clear();
    disableIcon.clear();
    disableIconValue.clear();
}

bool Base::HasValueEqualTo(const std::string&) const { return false; }

void Base::SetValue(const IFrame& frame) {
    TakeFrameScope(frame);
    compute_gui_behaviour(*this, true);
}

// Frames of other scopes leave the flag untouched. They do not set it to true either: only Init
// and ChangedByModel do that here.
void Base::TakeFrameScope(const IFrame& frame) {
    auto scope = frame.scope();
    if (scope == kpl::EProtocolDataFrameScope::Response || scope == kpl::EProtocolDataFrameScope::Physical)
        m_isWaitingResponse = false;
}

bool Base::HasValueType(const IFrame& frame, kpl::EValue accepted) const { return frame.typeValue() == accepted; }

void Base::LogWrongType(const IFrame& frame, kpl::EValue accepted) const {
    if (frame.scope() == kpl::EProtocolDataFrameScope::Read) return;
    // This relies on the order of the enumerators: a kind whose accepted type is Double or stands
    // after it returns without a line. Inserting a new value type before Double would change which
    // kinds report.
    if (static_cast<std::uint8_t>(accepted) >= static_cast<std::uint8_t>(kpl::EValue::Double)) return;
    // a type no protocol version defines: the connection controller has said it
    if (static_cast<std::uint8_t>(frame.typeValue()) > static_cast<std::uint8_t>(kpl::EValue::BinaryData)) return;
    kpl::BoundedLog::Shared().WriteLine(
        "a value of the wrong type", fmt::format("The server sent {} {} a value of type {}, where its value is a {}: "
                                                 "it is not taken",
                                                 Ruvo::ToString(eType()), platform::EscapeLogText(reference),
                                                 kpl::ToString(frame.typeValue()), kpl::ToString(accepted)));
}

// The reference is escaped and the value cut to a bound of 40, because both come from outside and
// end up in one log line.
void Base::LogOddValue(const IFrame& frame, std::string_view why) const {
    kpl::BoundedLog::Shared().WriteLine("a value out of range",
                                        fmt::format("The server sent {} {} the value {}, which is {}",
                                                    Ruvo::ToString(eType()), platform::EscapeLogText(reference),
                                                    platform::BoundLogText(frame.GetAsString(), 40), why));
}

void Base::RaiseValueChange(EChanger eChanger) { m_onValueChangeCallback(this, eChanger); }

void Base::ChangedByModel(const std::optional<std::string>& recordText) {
    // The flag is set before the callback so that handlers already see the node as waiting. The
    // recorder comes last, after the handlers have run.
    m_isWaitingResponse = true;
    RaiseValueChange(EChanger::Model);
    if (recordText && m_scene) {
        auto& recorder = m_scene->sceneRecorder();
        if (recorder.isRecording()) recorder.Add(reference, *recordText, false, -1);
    }
}

bool Base::SetValue(IRuvoLogicParser*, const std::shared_ptr<IRuvoLogicFrame>&, const std::string&,
                    std::uint32_t parameterID, std::int32_t, const std::string& strCommandType,
                    const JsonObjectPtr& jsonArgs) {
    if (strCommandType != "timer_get" && strCommandType != "timer_set") return false;
    SceneWeekTimerCollection* timers = GetTimers();
    // GetTimers gives null for a reference that is no unsigned number and also for a node without
    // a scene, so both cases end in this exception.
    if (!timers) throw kplException(EError::InvalidPointer, "The node " + reference + " has no week timers");
    SceneWeekTimer* timer = timers->GetTimerWeekByID(parameterID);
    // The "events" key is read only in a message that also has "enable". An enable text of "1"
    // switches the timer on and "0" switches it off; text that is no number leaves the setting
    // alone, yet the events are still taken.
    if (timer && jsonArgs && jsonArgs->contains("enable")) {
        if (auto text = (*jsonArgs)["enable"].TextForm()) {
            if (auto number = scenejson::TryInt32(*text)) timer->set_enable(*number > 0);
        }
        if (jsonArgs->contains("events")) timer->BuildEventsFromJson((*jsonArgs)["events"].asArray());
    }
    // Recomputed over all the node's timers and not just the addressed one, since another timer
    // may still hold events after this one lost its own.
    bool timed = false;
    for (int i = 0; i < timers->timerWeekCount(); ++i) {
        if (auto* t = timers->GetTimerWeekByIndex(i); t && t->EventsCount() > 0) timed = true;
    }
    isTimed = timed;
    // An id the node does not hold still counts as taken, so the caller gets true, but no timer
    // callback is raised.
    if (!timer) return true;
    // Uses find and not the index operator, because a new entry would change the answer
    // IsWaitingTimerResponse gives when asked without a timer.
    if (auto it = m_watingTimerResponse.find(timer->tid()); it != m_watingTimerResponse.end()) it->second = false;
    m_onTimerChangeCallback(this, timer, EChanger::Tav);
    return true;
}

std::unique_ptr<Base> Base::Clone() const { return nullptr; }

// Copies what describes the node, including the scene pointer. The callbacks, the timers, the
// waiting flag, guiUUID and the rename store remain the target's own. The source must be a
// different node, because the icon list is emptied before the source's icons are read.
void Base::CopyFrom(const Base& node) {
    accessPassword = node.accessPassword;
    boldText = node.boldText;
    disableCircle = node.disableCircle;
    hideIcon = node.hideIcon;
    hideIconValue = node.hideIconValue;
    disableIcon = node.disableIcon;
    disableIconValue = node.disableIconValue;
    blinkIcon = node.blinkIcon;
    blinkIconValue = node.blinkIconValue;
    eGfxStyle = node.eGfxStyle;
    icons.clear();
    for (const auto& icon : node.icons) icons.push_back(icon.Clone());
    isDisable = node.isDisable;
    isHide = node.isHide;
    isTimed = node.isTimed;
    isBlinking = node.isBlinking;
    m_isLogicComponent = node.m_isLogicComponent;
    m_scene = node.m_scene;
    name = node.name;
    position = node.position.Clone();
    readOnly = node.readOnly;
    reference = node.reference;
    scaleFactor = node.scaleFactor;
    scaleSize = node.scaleSize.Clone();
    tags = node.tags;
    userlevel = node.userlevel;
    uiLevel = node.uiLevel;
    usertitle = node.usertitle;
    viewMode = node.viewMode;
    withoutCache = node.withoutCache;
}

std::string Base::ValueToString() const { return {}; }

void Base::ParseComponentKeys(SceneGraph&, const JsonObject&) {}

// Clears the waiting map together with the collection, so the next GetTimers copies from the scene
// and enters the ids afresh.
void Base::drop_timers() {
    m_watingTimerResponse.clear();
    if (m_timers) m_timers->DeleteAllTimersWeek();
    m_timers.reset();
}

// Needs m_timers to be set. An id already in the map keeps its waiting state, so handing in a new
// collection does not forget an answer that is still due.
void Base::enter_timer_ids(bool logDuplicates) {
    for (std::uint32_t id : m_timers->GetAllTimersWeekIDs()) {
        if (m_watingTimerResponse.count(id)) {
            if (logDuplicates) Console::WriteLine(std::to_string(id) + " already added");
            continue;
        }
        m_watingTimerResponse[id] = false;
    }
}

// A refusal is not remembered: a node asked before its reference is filled in gets null, and a
// later call can still make the copy. The parameter id is set before the ids are entered.
SceneWeekTimerCollection* Base::GetTimers() {
    if (!m_timers) {
        auto pid = scenejson::TryUInt32(reference);
        if (!pid || !m_scene) return nullptr;
        m_timers = std::make_unique<SceneWeekTimerCollection>(&m_scene->timers);
        m_timers->SetParameterID(*pid);
        enter_timer_ids(false);
    }
    return m_timers.get();
}

void Base::SetTimers(const SceneWeekTimerCollection* timers) {
    auto pid = scenejson::TryUInt32(reference);
    if (!pid) return;
    m_timers = std::make_unique<SceneWeekTimerCollection>(timers);
    m_timers->SetParameterID(*pid);
    enter_timer_ids(true);
}

void Base::SetTimer(SceneWeekTimer* timer) {
    if (!timer) return;
    if (auto it = m_watingTimerResponse.find(timer->tid()); it != m_watingTimerResponse.end()) it->second = true;
    m_onTimerChangeCallback(this, timer, EChanger::Model);
}

// With entries 5 waiting and 8 not waiting, asking for timer 5 gives true, asking for 8 gives
// false, and asking with null gives false because one entry is settled.
bool Base::IsWaitingTimerResponse(const SceneWeekTimer* timer) const {
    if (timer) {
        auto it = m_watingTimerResponse.find(timer->tid());
        return it != m_watingTimerResponse.end() && it->second;
    }
    if (m_watingTimerResponse.empty()) return false;
    for (const auto& [id, waiting] : m_watingTimerResponse) {
        if (!waiting) return false;
    }
    return true;
}

// The handler stored in the other node keeps a plain pointer to this one, so this node must live
// as long as that node can raise value changes. Assigning a new delegate through
// set_onValueChangeCallback on the other node ends the link.
void Base::SetLinkWith(Base* linkedParameter) {
    if (!linkedParameter) return;
    linkedParameter->m_onValueChangeCallback += [this](Base* changed, EChanger eChanger) {
        if (!changed) return;
        compute_gui_behaviour(*changed, true);
        m_onLinkValueChangeCallback(changed, eChanger);
    };
}

void Base::ComputeGuiBehaviour() { compute_gui_behaviour(*this, true); }

// With hideIcon "12" and hideIconValue "1", a sender with reference "12" and state 1 hides this
// node, and state 0 shows it again. A rule that the sender does not concern keeps its last result.
void Base::compute_gui_behaviour(const Base& sender, bool bDispatchEvent) {
    const std::optional<std::uint8_t> state = sender.GuiBehaviourState();
    // Dereferences the state, so each caller has to test it first; the conditions below do so
    // before they call.
    auto matches = [&](const std::string& ruleValue) {
        return SceneMath::SimpleLogic(SceneMath::EOperands::Equal, kpl::Value(*state), kpl::Value(ruleValue));
    };
    bool evaluateBlink = true;
    // References are compared, not addresses, so another copy of the same component counts as the
    // node itself. The fixed words "always" and "never" are evaluated only in that branch, in any
    // letter case.
    if (sender.reference != reference) {
        if (sender.reference == hideIcon && state) isHide = matches(hideIconValue);
        if (sender.reference == disableIcon && state) isDisable = matches(disableIconValue);
    } else {
        const std::string hide = platform::ToLowerInvariant(hideIcon);
        if (hide == "always")
            isHide = true;
        else if (hide == "never")
            isHide = false;
        else if (sender.reference == hideIcon && state)
            isHide = matches(hideIconValue);

        const std::string disable = platform::ToLowerInvariant(disableIcon);
        if (disable == "always")
            isDisable = true;
        else if (disable == "never")
            isDisable = false;
        else if (sender.reference == disableIcon && state)
            isDisable = matches(disableIconValue);

        const std::string blink = platform::ToLowerInvariant(blinkIcon);
        if (blink == "always") {
            isBlinking = true;
            evaluateBlink = false;
        } else if (blink == "never") {
            isBlinking = false;
            evaluateBlink = false;
        }
    }
    // Serves both branches above; the flag keeps a fixed "always" or "never" from being evaluated
    // a second time.
    if (evaluateBlink && sender.reference == blinkIcon && state) isBlinking = matches(blinkIconValue);
    if (bDispatchEvent) m_onGuiBehaviourChangeCallback(this);
}

// The new name is in place before the store and the handlers run, so both can read it from the
// node.
void Base::SetEditUI(EditUIModel* editUI) {
    if (!editUI) return;
    name = editUI->Name();
    if (m_editUIStore) m_editUIStore->save_editUI(this, editUI);
    m_onEditUI(this, editUI);
}

std::string Base::GetFullName() const {
    // The names from the outermost node in, joined with '.': measured in one walk up,
    // written from the end in a second.
    auto outer = [](const kpl::Tree* p) -> const Base* { return p ? dynamic_cast<const Base*>(p) : nullptr; };
    // For House, Floor and Lamp the length is 4 + 6 + 6 = 16. Lamp is written at 12, Floor at 6
    // and House at 0, and the dots at 5 and 11 remain from the fill. Both walks stop at the first
    // parent that is no scene node.
    std::size_t length = name.size();
    for (const Base* node = outer(parent()); node; node = outer(node->parent())) length += node->name.size() + 1;
    std::string text(length, '.');
    std::size_t end = length - name.size();
    name.copy(text.data() + end, name.size());
    for (const Base* node = outer(parent()); node; node = outer(node->parent())) {
        end -= node->name.size() + 1;
        node->name.copy(text.data() + end, node->name.size());
    }
    return text;
}

} // namespace kpl::Ruvo
