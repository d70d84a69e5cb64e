/*
 * Shows a form node as a row that opens a pop-up of child rows, and reports to the server what
 * happens there. A click on the row runs Open, which builds the pop-up, panel, rows and child
 * controllers, then sends the open message. While the form is open, value changes collect in
 * m_changedNode, which each button or close message reads to mark the changed children. Closing,
 * by the user or by a reload, must send its message before release_form, because that empties the
 * list.
 */
#include "controllers/containers/formMVController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/page/kplIGui3dTavFormProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowFormProController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// Destroys the widget's scene object, and does nothing if the widget, its item or the object is
// null, so callers can pass a pointer that was never set.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// The children open with their labels dimmed to 0.8 of the text colour (red, green, blue
// and alpha); the label of a child that the user or the server changed while the form is
// open takes the full text colour and keeps it until the form closes.
engine::Color TextColor(bool changed) {
    // Without a skin the base colour is opaque white, so an unchanged label becomes 0.8 in all
    // four channels. Alpha is scaled too: a skin alpha of 0.5 gives 0.4.
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const engine::Color text = skin ? skin->textColor() : engine::Color(1, 1, 1, 1);
    if (changed) return text;
    return engine::Color(text.r * 0.8f, text.g * 0.8f, text.b * 0.8f, text.a * 0.8f);
}

void Colour(IBaseMVController& controller, bool changed) {
    kplIGui3dBaseController* widget = controller.baseGfx();
    kplIGui3dMeshText* text = widget ? widget->text() : nullptr;
    // A row without a text mesh is left alone; its changes are still recorded and sent, as that
    // does not depend on the label.
    if (!text) return;
    text->set_color(TextColor(changed));
    text->Update();
}

bool Contains(const std::vector<SG::Base*>& nodes, const SG::Base* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

// The id a child reports: a timer editor reports the node it edits.
const std::string& IdOf(const SG::Base& child) {
    if (child.eType() == SG::EType::TimerEditor) {
        const auto* editor = dynamic_cast<const SG::TimerEditor*>(&child);
        // An editor without a component to edit falls through to its own reference, which is the
        // case Open logs.
        if (editor && editor->componentToEdit) return editor->componentToEdit->reference;
    }
    return child.reference;
}

} // namespace

formMVController::formMVController(SG::Form* formNode, kpl::Ruvo::ITavClientController* tav,
                                   kplIGui3dTavRowFormProController* formGfx, Resources* resources,
                                   vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, formNode, tav, formGfx, sceneController), m_row(formGfx), m_resources(resources) {
    // the node's first icon, before any handler is added
    if (formNode) {
        // Throwing here rejects the node while nothing is connected yet. Open can later use
        // m_iconPopUp without checking for it.
        if (formNode->icons.empty()) throw kpl::kplException(kpl::EError::OutOfRange, "the form has no icon");
        m_iconPopUp = formNode->icons.front();
    }
    follow_edit_mode();
    // The edit mode is followed even without a node or widget; everything below uses both and must
    // stay after this check.
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(formNode->boldText);
    follow_behaviour();
    follow_value();
    // A reload closes the open form, since its rows are bound to the nodes they were built from.
    follow_reload([this] { close(); });
    m_openConnection = m_row->onFormPopUpClick().Connect([this](auto*) { Open(); });
    compute_behaviour();
    follow_options(m_row->onClickComponentCallback());
}

// Destroy is called at this level because a virtual call from a base destructor would no longer
// reach this class's on_destroy.
formMVController::~formMVController() { Destroy(); }

// The static cast holds because the constructor accepts nothing but a Form node; a null m_node
// gives null, which callers must rule out before they dereference it.
SG::Form* formMVController::FormNode() const { return static_cast<SG::Form*>(m_node); }

// ---- messages

std::string formMVController::OpenText() { return "{\"openForm\":\"true\"}"; }

// Lists the children in node order, skipping null ones without leaving a stray comma. With
// children "5" and "9", of which only the second changed, the result is { "id":"5","isChanged":
// "false"},{ "id":"9","isChanged": "true"}. The change test compares node pointers, not ids, so a
// timer editor is marked by its own changes although it reports the id of the node it edits.
std::string formMVController::elements(const SG::Form& form, const std::vector<Node*>& changed) {
    std::string out;
    bool first = true;
    for (const Node* child : form.components) {
        if (!child) continue;
        if (!first) out += ',';
        first = false;
        out += "{ \"id\":\"";
        // The id is escaped because a quote or backslash in it would otherwise break the JSON
        // text.
        kpl::JsonWriter::AppendEscaped(out, IdOf(*child));
        out += "\",\"isChanged\": \"";
        out += Contains(changed, child) ? "true" : "false";
        out += "\"}";
    }
    return out;
}

std::string formMVController::ButtonText(const SG::Form& form, int buttonPressed, const std::vector<Node*>& changed) {
    return "{\"buttonPressed\":\"" + std::to_string(buttonPressed) +
           "\",\"isResetButton\":\"false\",\"componentList\":[" + elements(form, changed) + "]}";
}

// Differs from a button message by the fixed button number -1 and isResetButton "true"; the
// component list has the same form.
std::string formMVController::CloseText(const SG::Form& form, const std::vector<Node*>& changed) {
    return "{\"buttonPressed\":\"-1\",\"isResetButton\":\"true\",\"componentList\":[" + elements(form, changed) + "]}";
}

// The text travels as the single parameter "form", addressed by the form node's reference. It is
// dropped silently when the controller is no longer valid or there is no tunnel manager, so
// callers cannot tell whether it was sent.
void formMVController::send(const std::string& text) {
    if (!isValid()) return;
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    if (!manager) return;
    auto parameters = std::make_shared<R::LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("form", text);
    const R::LogicDataTunnelProtocol message(
        R::ELogicDataTunnelPluginType::Form, R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(),
        R::LogicDataTunnelProtocol::TAVLogicID(), m_node->reference, std::move(parameters));
    manager->SendMessage(&message);
}

void formMVController::SendOpenMessage() { send(OpenText()); }

// The button text is built before the pop-up closes, while m_changedNode is still filled. Pressing
// button 2 thus gives a message with "buttonPressed":"2", followed on closing by one with "-1" and
// the same list of changes.
void formMVController::SendMessage(int buttonPressed) {
    if (!isValid()) return;
    send(ButtonText(*FormNode(), buttonPressed, m_changedNode));
    // the pop-up's destruction runs the close handler, which sends the close message
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->ClosePopUp(false);
}

void formMVController::SendCloseMessage() {
    if (!isValid()) return;
    send(CloseText(*FormNode(), m_changedNode));
}

// ---- the form

kplIGui3dBaseController* formMVController::CreateGfxComponent(Node* node, Resources* resources) {
    vnContainerChildren::Context context;
    context.tav = m_tav;
    context.sceneController = m_sceneController;
    context.ownResources = m_resources;
    context.tmpIcon = m_iconPopUp;
    context.stripes = &m_stripes;
    context.rowStripes = true;
    // The child controllers arrive through this callback, not through the return value, which is
    // only the row. The form owns them in m_mvcList until Clean.
    context.list = [this](std::unique_ptr<IBaseMVController> controller) {
        if (controller) m_mvcList.push_back(std::move(controller));
    };
    return vnContainerChildren::Create(ChildTable(), node, resources, context);
}

void formMVController::Open() {
    SG::Form* node = m_node ? FormNode() : nullptr;
    if (!node || !m_row) return;
    // one form at a time: a request while it is open changes nothing
    if (m_popUp.get() || m_formPanel.get()) return;
    // A form without components does not open and sends no message.
    if (node->components.empty()) return;
    for (const Node* child : node->components) {
        const auto* editor =
            child && child->eType() == SG::EType::TimerEditor ? dynamic_cast<const SG::TimerEditor*>(child) : nullptr;
        if (editor && !editor->componentToEdit)
            kpl::Console::WriteLine("form: the timer editor " + platform::EscapeLogText(editor->reference) +
                                    " edits no component; its own reference is sent");
    }
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item())
            throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePopUp gave no pop-up");
        const Icon& icon = m_iconPopUp;
        popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
        popUp->item()->AlignToScreen(kplAlignUtility::EMode::Center);
        // Only z is replaced, after the alignment to the screen has set the position, so the
        // centring in x and y is kept.
        engine::Transform* t = popUp->item()->transform();
        const engine::Vector3 at = t->localPosition();
        t->set_localPosition({at.x, at.y, -0.001f});
        popUp->set_iconColor(icon.enableColors ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                                               : engine::Color32(255, 255, 255, 255));
        popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
        popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        popUp->set_title(node->title);

        m_formPanel = vnFactory::CreateForm(node->name);
        kplIGui3dTavFormProController* panel = m_formPanel.get();
        if (!panel) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateForm gave no form");
        panel->SetButtons(node->button1Title, node->button2Title, node->button3Title);
        panel->onButton1Clicked() += [this](kplIGui3dTavFormProController*) { SendMessage(1); };
        panel->onButton2Clicked() += [this](kplIGui3dTavFormProController*) { SendMessage(2); };
        panel->onButton3Clicked() += [this](kplIGui3dTavFormProController*) { SendMessage(3); };

        // A child that gives no row is skipped, and the rest of the form still opens.
        for (Node* child : node->components)
            if (kplIGui3dBaseController* row = CreateGfxComponent(child, m_resources)) panel->addItemToList(row);

        // This runs after all rows are made, when m_mvcList is complete. Each label is dimmed
        // before its node's value handler is connected, so a change that arrives later is not
        // painted over.
        for (auto& controller : m_mvcList) {
            Colour(*controller, false);
            Node* childNode = controller->nodeBase();
            if (!childNode) continue;
            IBaseMVController* target = controller.get();
            // The raw target pointer stays good while the list grows, as the controllers are held
            // by unique_ptr. It also relies on Clean dropping these connections before it destroys
            // the controllers.
            m_childConnections.push_back(childNode->onValueChangeCallback().Connect(
                [this, target](Node* sender, EChanger) { on_child_changed(target, sender); }));
        }

        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(panel, kpl::Value{}, false);
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) { on_closed(); };
        popUp->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("form: the form could not be opened: ") + e.what());
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) {
            // The handlers go first, so destroying the pop-up cannot run on_closed and send a
            // close message for a form whose open message was never sent.
            popUp->onClosePopUp().Clear();
            DestroyObject(popUp);
        }
        m_popUp = nullptr;
        release_form();
        kpl::Stage::Gui::System::HideLayerPopUp();
        return;
    }
    // Reached only when the whole form was built; a failure above returns before it.
    SendOpenMessage();
}

// Records a node at its first change only, so m_changedNode has no duplicates however often a
// value arrives, and the label is coloured once. A node set back to its old value still counts as
// changed.
void formMVController::on_child_changed(IBaseMVController* controller, Node* node) {
    if (!node || Contains(m_changedNode, node)) return;
    m_changedNode.push_back(node);
    if (controller) Colour(*controller, true);
}

// Connections are dropped before the controllers are destroyed, so a value change during the
// teardown cannot reach on_child_changed with a dying target. The list is moved to a local first:
// m_mvcList is already empty while Destroy runs, and the controllers are freed when the function
// ends. With an empty list this does nothing, so it may be called again.
void formMVController::Clean() {
    m_childConnections.clear();
    std::vector<std::unique_ptr<IBaseMVController>> controllers = std::move(m_mvcList);
    m_mvcList.clear();
    for (auto& controller : controllers)
        if (controller) controller->Destroy();
}

// Child controllers go before the panel, so they let go of their rows while the panel still
// exists. Clearing m_changedNode comes with it, which is why the messages must be sent beforehand
// and why the next opening starts with no changes.
void formMVController::release_form() {
    Clean();
    DestroyObject(m_formPanel.get());
    m_formPanel = nullptr;
    m_changedNode.clear();
}

// Runs when the pop-up reports its own closing, so it does not close it again. Resetting m_popUp
// at the end lets Open accept the next click.
void formMVController::on_closed() {
    SendCloseMessage();
    kpl::Stage::Gui::System::HideLayerPopUp();
    release_form();
    m_popUp = nullptr;
}

void formMVController::close() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    if (!popUp) return;
    // Cleared before ClosePopUp, so on_closed does not run as well; the close message is sent
    // once, by the call below, and the release happens once.
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    SendCloseMessage();
    kpl::Stage::Gui::System::HideLayerPopUp();
    release_form();
    m_popUp = nullptr;
}

void formMVController::set_timer_mode(bool on) {
    // m_row is null after on_destroy, so a late mode change has no effect; apply_behaviour checks
    // for the same reason.
    if (m_row) m_row->set_isTimerMode(on);
}

void formMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

// The children go first, then the click connection, so no further click can call Open through it.
// Clearing m_row last turns later calls to Open, set_timer_mode and apply_behaviour into no-ops.
void formMVController::on_destroy() {
    Clean();
    m_openConnection.Reset();
    m_row = nullptr;
}
