#pragma once
// kpl::Ruvo::SceneGraph::Base: the scene node every kind derives from, itself a
// kpl::Tree node. It holds the fields common to all nodes, the change callbacks, the
// waiting-for-response flag, the interface-behaviour rules (hide, disable, blink), the
// node's own week timers and the renaming from the edit overlay.
//
// Value patterns every kind follows:
//  - a received frame (SetValue(const IFrame&)): a frame of scope Response or Physical
//    clears the waiting flag; a frame of the kind's value type stores the value and
//    raises onValueChangeCallback(node, Tav) even when the value did not change; then
//    the rules are evaluated with the node itself as sender (ReceiveFrame does this);
//  - a user action (the kind's typed SetValue(value)): an unchanged value does nothing;
//    otherwise the value is stored, the waiting flag set, onValueChangeCallback(node,
//    Model) raised and, while the scene's recorder records, a step added
//    (ChangedByModel does the last three).
// A node never sends anything itself. A kind that adds a typed SetValue overload must
// say `using Base::SetValue;` so the frame and logic-message overloads stay visible.
#include "core/RareString.h"
#include "platform/Delegate.h"
#include "protocol/IFrame.h"
#include "scene/SceneGraph.h"
#include "scene/SceneWeekTimerCollection.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kpl::Ruvo {

class IRuvoLogicParser;
class IRuvoLogicFrame;
class SceneWeekTimer;

class SceneGraph::Base : public kpl::Tree {
public:
    using PtrOnValueChangeCallback = kpl::Delegate<void(Base* sender, EChanger eChanger)>;
    using PtrOnTimerChangeCallback = kpl::Delegate<void(Base* sender, SceneWeekTimer* oTimer, EChanger eChanger)>;
    using PtrOnGuiBehaviourChangeCallback = kpl::Delegate<void(Base* sender)>;
    using PtrOnEditUIBehaviourChangeCallback = kpl::Delegate<void(Base* sender, EditUIModel* editUI)>;

    // The scene root passes none and becomes its own scene.
    explicit Base(Scene* scene);
    ~Base() override;

    // ---- virtual operations ----
    std::string ToString() const override;
    virtual EType eType() const { return EType::Base; }
    virtual void Init();
    virtual bool HasValueEqualTo(const std::string& strCompare) const;
    // A received frame. The base takes no value: it clears the waiting flag for scope
    // Response or Physical and evaluates the rules.
    virtual void SetValue(const IFrame& frame);
    // A logic message about one of the node's week timers: only "timer_get" and
    // "timer_set" are taken (true); anything else gives false and changes nothing.
    // Throws kplException (InvalidPointer) for a node whose reference is no unsigned
    // 32-bit number (it can have no timers); the caller logs it.
    virtual bool SetValue(IRuvoLogicParser* sender, const std::shared_ptr<IRuvoLogicFrame>& source,
                          const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                          const std::string& strCommandType, const JsonObjectPtr& jsonArgs);
    // A new node of the same kind for the same scene, Init and CopyFrom(this); the
    // base gives none.
    virtual std::unique_ptr<Base> Clone() const;
    virtual void CopyFrom(const Base& node);
    virtual std::string ValueToString() const;
    // Reads the kind's own keys of a component record (the dispatch calls it after
    // Init). The base reads none. An exception ends the component (logged, no node).
    virtual void ParseComponentKeys(SceneGraph& graph, const JsonObject& record);

    // ---- properties ----
    bool isWaitingResponse() const { return m_isWaitingResponse; }
    bool isLogicComponent() const { return m_isLogicComponent; }
    Scene* scene() const { return m_scene; }

    PtrOnValueChangeCallback& onValueChangeCallback() { return m_onValueChangeCallback; }
    void set_onValueChangeCallback(PtrOnValueChangeCallback v) { m_onValueChangeCallback = std::move(v); }
    PtrOnTimerChangeCallback& onTimerChangeCallback() { return m_onTimerChangeCallback; }
    void set_onTimerChangeCallback(PtrOnTimerChangeCallback v) { m_onTimerChangeCallback = std::move(v); }
    PtrOnValueChangeCallback& onLinkValueChangeCallback() { return m_onLinkValueChangeCallback; }
    void set_onLinkValueChangeCallback(PtrOnValueChangeCallback v) { m_onLinkValueChangeCallback = std::move(v); }
    PtrOnGuiBehaviourChangeCallback& onGuiBehaviourChangeCallback() { return m_onGuiBehaviourChangeCallback; }
    void set_onGuiBehaviourChangeCallback(PtrOnGuiBehaviourChangeCallback v) {
        m_onGuiBehaviourChangeCallback = std::move(v);
    }
    PtrOnEditUIBehaviourChangeCallback& onEditUI() { return m_onEditUI; }
    void set_onEditUI(PtrOnEditUIBehaviourChangeCallback v) { m_onEditUI = std::move(v); }
    // The graph that stores the node's renames (SetEditUI, before the handlers of
    // onEditUI run); none: they are not stored. Set by the parse, not copied.
    void set_editUIStore(SceneGraph* graph) { m_editUIStore = graph; }

    // ---- week timers ----
    // The node's timers, a copy of the scene's made on first use; none when the
    // reference is no unsigned 32-bit number.
    SceneWeekTimerCollection* GetTimers();
    void SetTimers(const SceneWeekTimerCollection* timers);
    // The app changed one of the node's timers.
    void SetTimer(SceneWeekTimer* timer);
    // With a timer: whether its change waits for the server. With none: whether at
    // least one timer is entered and every entered one waits.
    bool IsWaitingTimerResponse(const SceneWeekTimer* timer) const;

    // ---- rules, links, renaming ----
    // Follows the value changes of another node: its changes re-evaluate this node's
    // rules and raise onLinkValueChangeCallback(changed node, changer).
    void SetLinkWith(Base* linkedParameter);
    void ComputeGuiBehaviour();
    void SetEditUI(EditUIModel* editUI);
    // Names from the scene root down to this node, joined by ".".
    std::string GetFullName() const;

    // The one-byte state that another node's rules compare, for the kinds that have
    // one (switch, colour and text indicators, lock, pulse); none for the others.
    virtual std::optional<std::uint8_t> GuiBehaviourState() const { return std::nullopt; }

    // ---- fields ----
    std::string name;
    kpl::RareString usertitle;
    std::optional<std::vector<std::string>> tags; // lower case; none when the project gives none
    std::string reference;
    std::string guiUUID;
    std::int32_t uiLevel = 0;
    std::vector<std::string> userlevel;
    EGfxStyle eGfxStyle = EGfxStyle::Icon;
    bool withoutCache = false;
    bool boldText = false;
    std::vector<Icon> icons;
    PositionPx position;
    float scaleFactor = 1.0f;
    SizeUnit scaleSize;
    EComponentGuiViewMode viewMode = EComponentGuiViewMode::Classic;
    // The rules and the password: most nodes have none (a pointer each until set).
    kpl::RareString hideIcon;
    kpl::RareString hideIconValue;
    kpl::RareString disableIcon;
    kpl::RareString disableIconValue;
    kpl::RareString blinkIcon;
    kpl::RareString blinkIconValue;
    kpl::RareString accessPassword; // never logged
    bool readOnly = false;
    bool disableCircle = false;
    bool isDisable = false;
    bool isHide = false;
    bool isTimed = false;
    bool isBlinking = false;

protected:
    // Evaluates the rules against `sender`'s state; with `bDispatchEvent` raises
    // onGuiBehaviourChangeCallback(this) whether or not a result changed.
    void compute_gui_behaviour(const Base& sender, bool bDispatchEvent);

    // The common steps of a received frame: the scope clears the waiting flag; when
    // the frame has `accepted` as value type, `store()` runs and the Tav callback is
    // raised; then the rules are evaluated.
    template <class StoreFn>
    void ReceiveFrame(const IFrame& frame, kpl::EValue accepted, StoreFn&& store);
    void TakeFrameScope(const IFrame& frame);
    bool HasValueType(const IFrame& frame, kpl::EValue accepted) const;
    // A value the server sent in another type than the kind's `accepted` one is not
    // taken: said in a bounded log line (kpl::BoundedLog) when the kind's value is a
    // number (a text kind takes any other answer as the bare answer that ends its wait).
    // A read frame carries no value and is not told, nor a frame of a type the protocol
    // does not define (the connection controller says it).
    void LogWrongType(const IFrame& frame, kpl::EValue accepted) const;
    // A value the kind cannot show (`why`: "no finite number", ...), taken as the server
    // sent it and said in a bounded log line.
    void LogOddValue(const IFrame& frame, std::string_view why) const;

    // After a typed setter stored a new value: sets the waiting flag, raises the Model
    // callback and, when `recordText` is given and the recorder records, adds a step
    // (the reference, the text, not overwriting, duration -1).
    void ChangedByModel(const std::optional<std::string>& recordText);
    void RaiseValueChange(EChanger eChanger);

    void set_isLogicComponent(bool value) { m_isLogicComponent = value; }
    void set_isWaitingResponse(bool value) { m_isWaitingResponse = value; }
    // Gives the node a scene after construction (the root uses it for itself).
    void set_scene(Scene* scene) { m_scene = scene; }

    // Makes a node of kind T for the same scene, Init and CopyFrom(*this): the body of
    // every kind's Clone.
    template <class T>
    std::unique_ptr<Base> CloneAs() const;

    // "[<class>] type=<kind>,reference=<reference>,name=<name>"
    std::string KindText(const char* className) const;

private:
    void drop_timers();
    void enter_timer_ids(bool logDuplicates);

    bool m_isWaitingResponse = true;
    PtrOnValueChangeCallback m_onValueChangeCallback;
    std::unique_ptr<SceneWeekTimerCollection> m_timers;
    std::map<std::uint32_t, bool> m_watingTimerResponse;
    PtrOnTimerChangeCallback m_onTimerChangeCallback;
    PtrOnValueChangeCallback m_onLinkValueChangeCallback;
    PtrOnGuiBehaviourChangeCallback m_onGuiBehaviourChangeCallback;
    PtrOnEditUIBehaviourChangeCallback m_onEditUI;
    SceneGraph* m_editUIStore = nullptr;
    bool m_isLogicComponent = false;
    Scene* m_scene = nullptr;
    // Where the scene that adopted the node keeps it (Scene::Adopt); checked against the
    // scene's own list before use, so a copied or stale value is harmless.
    std::size_t m_adoptedAt = 0;
    friend class SceneGraph::Scene;
};

// The three members every node kind's class declares alike: its number, its text form
// and its copy (inside the class body of SceneGraph::<kind>).
#define TAV_SCENE_KIND_IDENTITY(kind)                                 \
    EType eType() const override { return EType::kind; }              \
    std::string ToString() const override { return KindText(#kind); } \
    std::unique_ptr<Base> Clone() const override { return CloneAs<kind>(); }

// A component whose type the parse does not know; adds nothing to the base.
class SceneGraph::Unknown : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(Unknown)
};

template <class T>
std::unique_ptr<SceneGraph::Base> SceneGraph::Base::CloneAs() const {
    auto node = std::make_unique<T>(m_scene);
    node->Init();
    node->CopyFrom(*this);
    return node;
}

template <class StoreFn>
void SceneGraph::Base::ReceiveFrame(const IFrame& frame, kpl::EValue accepted, StoreFn&& store) {
    TakeFrameScope(frame);
    if (frame.typeValue() == accepted) {
        store();
        RaiseValueChange(EChanger::Tav);
    } else {
        LogWrongType(frame, accepted);
    }
    compute_gui_behaviour(*this, true);
}

} // namespace kpl::Ruvo
