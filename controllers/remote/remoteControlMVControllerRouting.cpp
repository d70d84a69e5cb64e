// remoteControlMVController: the routing of panel events to nodes and of node values to
// the server and the panel.
#include "controllers/remote/remoteControlMVController.h"
#include "controllers/remote/remoteControlMVControllerParts.h"

#include "core/Value.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/ListViewModel.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlProController.h"

#include <cstdint>
#include <optional>

using SG = kpl::Ruvo::SceneGraph;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

// A node the panel may write: present and not disabled by its rule.
SG::Base* Writable(SG::Base* node) { return node && !node->isDisable ? node : nullptr; }

// The click, function and preset commands fall outside this set, so on_navigator_command raises no
// pulse for them and leaves that to the down and up handlers.
bool IsDirection(ENavigatorCommand command) {
    return command == ENavigatorCommand::up || command == ENavigatorCommand::down ||
           command == ENavigatorCommand::left || command == ENavigatorCommand::rigth;
}

// The click of a Switch (toggle) or a Scenario (run); nothing for other kinds.
void Click(SG::Base& node) {
    // The kind is tested before each static_cast, which checks nothing itself. A Pulse passes
    // through unchanged, because its level belongs to SetPulse.
    if (node.eType() == SG::EType::Switch) {
        auto& sw = static_cast<SG::Switch&>(node);
        // Any nonzero value counts as on: 0 becomes 1, while 1 or 2 becomes 0.
        sw.SetValue(static_cast<std::uint8_t>(sw.value() != 0 ? 0 : 1));
    } else if (node.eType() == SG::EType::Scenario) {
        static_cast<SG::Scenario&>(node).SetValue(1);
    }
}

// The counterpart of Click: a Switch or Scenario is left alone here, so a press that raises down,
// up and command changes it once, through the command.
void SetPulse(SG::Base& node, std::uint8_t value) {
    if (node.eType() == SG::EType::Pulse) static_cast<SG::Pulse&>(node).SetValue(value);
}

// Functions and presets count from 0 in the command and from 1 in the pad, so function0 gives F1
// and preset5 gives Preset6. The result is null for a command without a case and for an empty
// field; callers pass it through Writable.
SG::Base* NavigatorField(const SG::NavigationPad& pad, ENavigatorCommand command) {
    switch (command) {
    case ENavigatorCommand::up: return pad.Up;
    case ENavigatorCommand::down: return pad.Down;
    case ENavigatorCommand::left: return pad.Left;
    case ENavigatorCommand::rigth: return pad.Right;
    case ENavigatorCommand::function0: return pad.F1;
    case ENavigatorCommand::function1: return pad.F2;
    case ENavigatorCommand::function2: return pad.F3;
    case ENavigatorCommand::function3: return pad.F4;
    case ENavigatorCommand::preset0: return pad.Preset1;
    case ENavigatorCommand::preset1: return pad.Preset2;
    case ENavigatorCommand::preset2: return pad.Preset3;
    case ENavigatorCommand::preset3: return pad.Preset4;
    case ENavigatorCommand::preset4: return pad.Preset5;
    case ENavigatorCommand::preset5: return pad.Preset6;
    case ENavigatorCommand::click: return pad.Ok;
    default: return nullptr;
    }
}

// The left pad has its own field, while the right one is whatever hangs on `more`, accepted only
// if it really is a KeyPad. Either may be missing, so callers must test for null.
const SG::KeyPad* PadOf(const SG::MultimediaDevice& device, EKeyPadType pad) {
    if (pad == EKeyPadType::KeyPadLeft) return device.keyPad;
    if (pad == EKeyPadType::KeyPadRight && device.more && device.more->eType() == SG::EType::KeyPad)
        return static_cast<const SG::KeyPad*>(device.more);
    return nullptr;
}

} // namespace

// An empty result means the node is not a button kind, which differs from a button whose value is
// 0. take_value relies on this to turn other kinds away.
std::optional<std::uint8_t> remoteControlMVController::ButtonValue(const Node& node) {
    switch (node.eType()) {
    case SG::EType::Switch: return static_cast<const SG::Switch&>(node).value();
    case SG::EType::Pulse: return static_cast<const SG::Pulse&>(node).value();
    case SG::EType::Scenario: return static_cast<const SG::Scenario&>(node).value();
    default: return std::nullopt;
    }
}

// sourceID counts only the non-null entries: with A, null, B in the list, 1 gives B.
// device_index_of must count the same way, or values would light the buttons of another device.
SG::MultimediaDevice* remoteControlMVController::device_at(int sourceID) const {
    if (!m_remoteNode || sourceID < 0) return nullptr;
    int i = 0;
    for (SG::MultimediaDevice* device : m_remoteNode->multimediaDevice) {
        if (!device) continue;
        if (i++ == sourceID) return device;
    }
    return nullptr;
}

SG::Base* remoteControlMVController::navigator_node(int sourceID, ENavigatorCommand command) const {
    const SG::MultimediaDevice* device = device_at(sourceID);
    return device && device->navigator ? NavigatorField(*device->navigator, command) : nullptr;
}

// Null slots keep their number here, unlike null devices in device_at, so the result can be null
// even for a number in range.
SG::Base* remoteControlMVController::key_node(int sourceID, int number, EKeyPadType pad) const {
    const SG::MultimediaDevice* device = device_at(sourceID);
    const SG::KeyPad* keys = device ? PadOf(*device, pad) : nullptr;
    if (!keys || number < 0 || static_cast<std::size_t>(number) >= keys->Keys.size()) return nullptr;
    return keys->Keys[static_cast<std::size_t>(number)];
}

// Climbs from the button to its pad and from there to the device, then finds that device's
// position. The result is -1 if the grandparent is not a device or the device is not in the list.
int remoteControlMVController::device_index_of(const Node& buttonNode) const {
    const kpl::Tree* pad = buttonNode.parent();
    const auto* device = pad ? dynamic_cast<const SG::MultimediaDevice*>(pad->parent()) : nullptr;
    if (!device || !m_remoteNode) return -1;
    int i = 0;
    for (const SG::MultimediaDevice* entry : m_remoteNode->multimediaDevice) {
        if (!entry) continue;
        // Devices are matched by reference, not by address, so two objects with the same reference
        // count as one device.
        if (entry->reference == device->reference) return i;
        ++i;
    }
    return -1;
}

// ---- panel to nodes

void remoteControlMVController::on_navigator_down(int sourceID, ENavigatorCommand command) {
    // Without a panel the event is dropped before any node is looked up or written.
    if (!m_remotePopUpGfx.get()) return;
    if (SG::Base* node = Writable(navigator_node(sourceID, command))) SetPulse(*node, 1);
}

void remoteControlMVController::on_navigator_up(int sourceID, ENavigatorCommand command) {
    if (!m_remotePopUpGfx.get()) return;
    if (SG::Base* node = Writable(navigator_node(sourceID, command))) SetPulse(*node, 0);
}

void remoteControlMVController::on_navigator_command(int sourceID, ENavigatorCommand command) {
    if (!m_remotePopUpGfx.get()) return;
    SG::Base* node = Writable(navigator_node(sourceID, command));
    if (!node) return;
    if (node->eType() == SG::EType::Pulse) {
        // A direction raises only its command (again at every repeat): each is one pulse.
        if (IsDirection(command)) {
            // The 1 must come before the 0: the node ends at rest, and the next repeat can rise
            // again.
            SetPulse(*node, 1);
            SetPulse(*node, 0);
        }
        // A Pulse under another command, such as click, also ends here; its 1 and 0 come from
        // on_navigator_down and on_navigator_up.
        return;
    }
    Click(*node);
}

// Acts on Switch and Scenario keys only. A Pulse key gets its 1 from on_key_down and its 0 from
// on_key_up.
void remoteControlMVController::on_key_click(int sourceID, int number, EKeyPadType pad) {
    if (!m_remotePopUpGfx.get()) return;
    if (SG::Base* node = Writable(key_node(sourceID, number, pad))) Click(*node);
}

void remoteControlMVController::on_key_down(int sourceID, int number, EKeyPadType pad) {
    if (!m_remotePopUpGfx.get()) return;
    if (SG::Base* node = Writable(key_node(sourceID, number, pad))) SetPulse(*node, 1);
}

void remoteControlMVController::on_key_up(int sourceID, int number, EKeyPadType pad) {
    if (!m_remotePopUpGfx.get()) return;
    if (SG::Base* node = Writable(key_node(sourceID, number, pad))) SetPulse(*node, 0);
}

// ---- nodes to server and panel

bool remoteControlMVController::take_value(Node* sender, Changer changer) {
    // Returns true only when the caller should go on and show the value on the panel.
    kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get();
    if (!panel || !sender) return false;
    // A Model change goes out to the server and shows the feedback bar. Returning false keeps the
    // button as it is until a Tav change brings a value to show.
    if (changer == Changer::Model) {
        if (m_tav) m_tav->DispatchNodeValue(sender);
        panel->set_isFeedbackBarVisible(true);
        return false;
    }
    // Past this line the sender is known to hold a button value, so the value_or(0) in both
    // callers never has to fall back.
    if (changer != Changer::Tav || !ButtonValue(*sender)) return false;
    // The bar stays up while the node still awaits a response, even though a value has arrived.
    panel->set_isFeedbackBarVisible(sender->isWaitingResponse());
    return true;
}

void remoteControlMVController::on_navigator_value(Node* sender, Changer changer, ENavigatorCommand command) {
    if (!take_value(sender, changer)) return;
    const int device = device_index_of(*sender);
    if (device < 0) return;
    if (kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get())
        panel->setValue(ButtonValue(*sender).value_or(0) != 0, device, command);
}

// The key's number is not passed in, so it is searched for in the pad of the sender's device.
void remoteControlMVController::on_key_value(Node* sender, Changer changer, EKeyPadType pad) {
    if (!take_value(sender, changer)) return;
    const int device = device_index_of(*sender);
    // An index of -1 needs no test of its own: device_at answers null for it, and keys then stays
    // null.
    const SG::MultimediaDevice* node = device_at(device);
    const SG::KeyPad* keys = node ? PadOf(*node, pad) : nullptr;
    if (!keys) return;
    int number = -1;
    // Null slots are skipped but still counted, so the number agrees with key_node: in K, null, L
    // the key L is 2.
    for (std::size_t i = 0; i < keys->Keys.size(); ++i)
        if (keys->Keys[i] && keys->Keys[i]->reference == sender->reference) {
            number = static_cast<int>(i);
            break;
        }
    if (number < 0) return;
    if (kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get())
        panel->setValue(ButtonValue(*sender).value_or(0) != 0, device, number, pad);
}

// ---- the list of further components

void remoteControlMVController::on_build_list_element(const ListViewModel& model, int index, float xSize) {
    kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get();
    if (!panel || index < 0 || static_cast<std::size_t>(index) >= model.componentsSceneGraph().size()) return;
    Node* node = model.componentsSceneGraph()[static_cast<std::size_t>(index)];
    // A RemoteControl component gets no row, so the list can hold fewer rows than the model has
    // components.
    if (!node || node->eType() == SG::EType::RemoteControl) return;
    kplIGui3dBaseController* row = CreateGfxComponent(node, m_resources);
    if (!row) return;
    // The width comes from the caller and the height from the shared row calculation; both are set
    // before the row joins the list.
    if (kplIGui3dItem* item = row->item()) item->set_size({xSize, vnUtility::CalculateHeightRow(0), 0});
    if (kplIGui3dListProController* list = panel->listView()) list->AddItem(row, kpl::Value{}, false);
}
