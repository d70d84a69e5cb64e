/*
 * Keeps a lock node and its lock row in step, gives the row the digest it checks typed codes
 * against, and supplies row copies to the event and timer editors. The constructor chooses the
 * source of the code, shows the node's value and connects both directions. An accepted change on
 * the row goes through on_row_value to the node and is dispatched as a Model change, while a Tav
 * change returns to the row through m_outOfView and show_node_value. Where the code comes from a
 * second node, onPasswordChange keeps the row's digest up to date. Destroy releases all of this
 * and clears the pointers.
 */
#include "controllers/actuators/lockMVController.h"

#include "controllers/actuators/vnActuatorValueText.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "platform/LogText.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;
using Request = kpl::Ruvo::SceneGraph::ELockPasswordRequest;

// m_options receives *this during construction. The node, client and row pointers are declared
// before it and therefore already set, while m_outOfView and the connections are built after it.
lockMVController::lockMVController(R::SceneGraph::Lock* lockNode, R::ITavClientController* tav,
                                   kplIGui3dTavRowLockProController* lockGfx, vnISceneController* sceneController)
    : m_lockNode(lockNode), m_tav(tav), m_lockGfx(lockGfx), m_options(*this, lockNode, tav, sceneController) {
    // Comes before the null check, so that a controller without node or row still follows the edit
    // mode.
    m_options.SubscribeEditMode();
    if (!m_lockNode || !m_lockGfx) return;
    kplGui3dTavRowProController* base = m_lockGfx->baseItemRow();
    if (base) {
        base->set_boldText(m_lockNode->boldText);
        base->set_isTimed(m_lockNode->isTimed);
    }
    m_lockGfx->set_isFeedbackBarVisible(m_lockNode->isWaitingResponse());
    if (kplIGui3dMeshText* text = m_lockGfx->text()) {
        text->set_text(m_lockNode->name);
        text->Update();
    }
    // A request number that PasswordModeFor does not know leaves the row in the mode it already
    // has.
    if (const std::optional<ELockRequestPasswordMode> mode = PasswordModeFor(m_lockNode->passwordRequest))
        m_lockGfx->set_passwordMode(*mode);

    // The code has three sources: the node's own password, which is hashed here; the dynamic
    // entry's value, which is already a digest; and the default lock code when the dynamic entry
    // has no value node.
    if (!m_lockNode->dynamicPassword) {
        m_lockGfx->set_password(vnUtility::CalculateMD5Hash(m_lockNode->password));
    } else if (R::SceneGraph::Info* value = m_lockNode->dynamicPassword->infoValue()) {
        // The current value is applied by hand because the subscription below reports only later
        // changes.
        set_dynamic_password(value->value());
        m_passwordConnection = value->onValueChangeCallback().Connect(
            [this](R::SceneGraph::Base* sender, Changer changer) { onPasswordChange(sender, changer); });
    } else {
        set_default_password();
    }

    m_rowValueConnection = m_lockGfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowLockProController* row) { on_row_value(row); });
    m_rowComponentConnection = m_lockGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    // The row's handler is already connected here. This relies on the row's SetValue raising no
    // event; otherwise showing the node's value would write it back to the node.
    show_node_value();
    m_guiConnection = m_lockNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_lockNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    m_options.SubscribeTimerChange();
    m_outOfView.Bind(m_lockGfx, vnRowOutOfView::RowSteps(m_lockGfx, m_lockNode, [this] { show_node_value(); }));
    // Runs last, when the rules handler and the out-of-view steps are in place, so a rule change
    // it reports can reach the row.
    m_lockNode->ComputeGuiBehaviour();
}

lockMVController::~lockMVController() { Destroy(); }

// The editor options are released first, while the host methods can still reach the row. The
// pointers are cleared last, which turns later calls into no-ops and lets the destructor call this
// again.
void lockMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_passwordConnection.Reset();
    m_rowValueConnection.Reset();
    m_rowComponentConnection.Reset();
    m_lockNode = nullptr;
    m_tav = nullptr;
    m_lockGfx = nullptr;
}

void lockMVController::UpdatePresentation() {
    if (m_lockGfx) m_lockGfx->Update();
}

std::string lockMVController::referenceID() const { return m_lockNode ? m_lockNode->reference : "-1"; }

kplIGui3dBaseController* lockMVController::baseGfx() const { return m_lockGfx; }

R::SceneGraph::Base* lockMVController::nodeBase() const { return m_lockNode; }

// The switch has no default, so a number outside the enumerators falls through to none instead of
// being taken for a real mode.
std::optional<ELockRequestPasswordMode> lockMVController::PasswordModeFor(Request request) {
    switch (request) {
    case Request::Always:
    case Request::Unknown: return ELockRequestPasswordMode::Always;
    case Request::Activation: return ELockRequestPasswordMode::Activation;
    case Request::Deactivation: return ELockRequestPasswordMode::Deactivation;
    }
    return std::nullopt;
}

// "0" gives locked, "1" and "2" both give unlocked, and "abc" gives none. None is kept apart from
// locked so that FillEventLine can fall back to the row's current state.
std::optional<bool> lockMVController::StoredValue(const std::string& text) {
    const std::optional<std::uint8_t> byte = vnActuatorValueText::DecimalByte(text);
    if (!byte) return std::nullopt;
    return *byte != 0;
}

// A non-empty value is passed on as it is. Hashing it again would give a digest that the right
// code no longer matches.
void lockMVController::set_dynamic_password(const std::string& value) {
    if (value.empty())
        set_default_password();
    else
        m_lockGfx->set_password(value);
}

// The default code is plain text in the settings, so it is hashed here to match the form the row
// compares with.
void lockMVController::set_default_password() {
    if (const std::optional<std::string> code = kplGui3dSkinPro::DefaultLockCodeFromSettings()) {
        m_lockGfx->set_password(vnUtility::CalculateMD5Hash(*code));
        return;
    }
    // No digest matches the empty text: no typed code opens the lock.
    kpl::Console::WriteLine("lock " + platform::EscapeLogText(m_lockNode->reference) +
                            ": no default lock code in the edition settings");
    m_lockGfx->set_password(std::string());
}

// Only 0 and 1 are lock states. For a value such as 2 the row keeps the state it shows.
void lockMVController::show_node_value() {
    const std::uint8_t value = m_lockNode->value();
    if (value == 0 || value == 1) m_lockGfx->SetValue(value == 1);
}

// Model marks a change made in the app, which is dispatched and shown as waiting. Tav marks the
// server's value, which goes through m_outOfView so that it can be held while the row is out of
// view.
void lockMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_lockNode);
        m_lockGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void lockMVController::onPasswordChange(R::SceneGraph::Base* sender, Changer changer) {
    // Only the server's value counts: an app change takes effect when the server echoes it.
    if (changer != Changer::Tav || !m_lockGfx || !sender || sender->eType() != R::SceneGraph::EType::Info) return;
    // The type check above makes this downcast valid. An emptied value is handled too:
    // set_dynamic_password then returns to the default code.
    set_dynamic_password(static_cast<R::SceneGraph::Info*>(sender)->value());
}

void lockMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

// Writes the row's state to the node as 1 for unlocked or 0 for locked, the same two values that
// show_node_value accepts.
void lockMVController::on_row_value(kplIGui3dTavRowLockProController* row) {
    if (!m_lockNode || !row) return;
    m_lockNode->SetValue(static_cast<std::uint8_t>(row->GetValue() ? 1 : 0));
}

// Icon and value are taken from the row, not the node, so the copy repeats what the user currently
// sees. It gets a digest of its own because a new row knows no code.
kplIGui3dTavRowLockProController* lockMVController::CloneComponent() const {
    if (!m_lockGfx || !m_lockNode) return nullptr;
    kplGui3dTavRowProController* base = m_lockGfx->baseItemRow();
    kplIGui3dTavRowLockProController* copy = vnFactory::CreateLock(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    copy->SetIcon(m_lockGfx->GetIcon());
    copy->SetValue(m_lockGfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    copy->set_password(vnUtility::CalculateMD5Hash(m_lockNode->password));
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

// None for unlocked keeps the state that CloneComponent took from the row. An exception while
// copying is logged and gives null, so the editor merely goes without this row copy.
kplIGui3dTavRowLockProController* lockMVController::copy_showing(std::optional<bool> unlocked,
                                                                 const char* where) const {
    kplIGui3dTavRowLockProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("lock: no row copy for the ") + where + ": " + e.what());
    }
    if (copy && unlocked) copy->SetValue(*unlocked);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* lockMVController::baseRow() const {
    return m_lockGfx ? m_lockGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* lockMVController::rowGfx() const { return m_lockGfx; }

void lockMVController::set_rowTimerMode(bool on) {
    if (m_lockGfx) m_lockGfx->set_isTimerMode(on);
}

// Text that StoredValue cannot read still gets a row copy, showing the row's current state.
void lockMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    const std::optional<bool> unlocked = StoredValue(value);
    if (!unlocked) kpl::Console::WriteLine("lock: an event value that is no decimal byte shows the row's: " + value);
    if (kplIGui3dTavRowLockProController* copy = copy_showing(unlocked, "event line")) line.AddComponent(copy);
}

// Stricter than StoredValue: only the exact texts "1" and "0" are returned for storing, so "2" or
// "01" gives none.
std::optional<std::string> lockMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    const std::string text = line.GetValue();
    if (text == "1" || text == "0") return text;
    kpl::Console::WriteLine("lock: an event value that is no lock state is not stored: " + text);
    return std::nullopt;
}

void lockMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    // an entry is unlocked only for "1"; a new one shows the node's state
    const bool unlocked = entryValue ? *entryValue == "1" : m_lockNode && m_lockNode->value() == 1;
    // A state is always passed here, so the copy never keeps the row's own. Without a node the
    // state is false, but CloneComponent then returns null and nothing is added.
    if (kplIGui3dTavRowLockProController* copy = copy_showing(unlocked, "forced-timer row")) row.AddComponent(copy);
}
