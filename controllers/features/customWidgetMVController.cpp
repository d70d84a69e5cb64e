/*
 * Shows a node's Base64 value as a picture and turns touches on it into values of the node's
 * user-click pulse. The constructor wires the handlers and fills the widget once; later values
 * come through show_value to show_picture, which decodes the text, builds a texture and swaps it
 * in. Press and release write the pulse, whose change handler passes the app's own writes to the
 * server. The current texture is held here and destroyed on replacement and in on_destroy.
 */
#include "controllers/features/customWidgetMVController.h"

#include "core/Console.h"
#include "engine/render/Texture2D.h"
#include "link/ITavClientController.h"
#include "platform/Crypto.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <string>

namespace {

using CustomWidget = kpl::Ruvo::SceneGraph::CustomWidget;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::NotFollowed,
                                                  vnDisplayMVController::EOptionsVariant::None};

CustomWidget* AsCustom(vnDisplayMVController::Node* node) { return dynamic_cast<CustomWidget*>(node); }

} // namespace

// A node of another kind becomes null in AsCustom before the base sees it, so a non-null m_node
// can be cast statically in the methods below. The first picture is set without show_value,
// because the single Update at the end covers it together with the settings made in between.
customWidgetMVController::customWidgetMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                                   kplIGui3dTavImageProController* baseGfx,
                                                   vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, AsCustom(node), tav, baseGfx, sceneController), m_image(baseGfx) {
    if (!has_node_and_widget()) return;
    follow_behaviour();
    follow_value();
    compute_behaviour();
    CustomWidget& custom = *static_cast<CustomWidget*>(m_node);
    if (kpl::Ruvo::SceneGraph::Pulse* pulse = custom.userClick())
        m_userClickConnection = pulse->onValueChangeCallback().Connect(
            [this](Node* sender, EChanger changer) { onUserClickValueChangeCallback(sender, changer); });
    show_picture();
    m_image->set_letterBox(true);
    m_image->set_imageColor(engine::Color::white());
    if (kplIGui3dItem* item = m_image->item())
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_isEmpty(true);
            mesh->Update();
        }
    m_image->set_isSwitch(true);
    m_downConnection = m_image->onDownCallback().Connect([this](kplIGui3dTavImageProController*, int) { on_press(); });
    m_upConnection = m_image->onUpCallback().Connect([this](kplIGui3dTavImageProController*, int) { on_release(); });
    m_image->Update();
}

// Called here because on_destroy is virtual: once the base destructor runs, the override in this
// class can no longer be reached.
customWidgetMVController::~customWidgetMVController() { Destroy(); }

void customWidgetMVController::show_picture() {
    const CustomWidget& custom = *static_cast<CustomWidget*>(m_node);
    const std::string& value = custom.value();
    const std::optional<platform::Bytes> bytes = platform::Base64Decode(value);
    if (!bytes) {
        kpl::Console::WriteLine("customWidgetMVController: a value of " + std::to_string(value.size()) +
                                " characters is no Base64; the picture stays");
        return;
    }
    // Both sides must be at least 1, or both fall back to 2: a node of 300 x 0 gets a 2 x 2
    // texture, not 300 x 2.
    const bool sized = custom.width() >= 1 && custom.heigth() >= 1;
    auto texture = engine::Texture2D::Create(sized ? custom.width() : 2, sized ? custom.heigth() : 2);
    // an undecodable picture is logged once, with the reason, by the texture itself; an
    // empty value (none yet) is no picture either, without a line
    if (bytes->empty() || !texture->LoadImage({bytes->data(), bytes->size()})) {
        // This texture was never stored in m_texture, so on_destroy would not find it; it has to
        // be destroyed here.
        texture->Destroy();
        // the picture shown stays; the first value still gives the widget its (empty)
        // picture of the node's size
        if (m_texture) return;
        texture = engine::Texture2D::Create(sized ? custom.width() : 2, sized ? custom.heigth() : 2);
    }
    // The old texture is held until the widget has the new one and is destroyed last, so the
    // widget is not left with a destroyed picture.
    const std::shared_ptr<engine::Texture2D> replaced = std::move(m_texture);
    m_texture = texture;
    m_image->set_image(std::move(texture));
    if (replaced) replaced->Destroy();
}

void customWidgetMVController::show_value() {
    if (!m_image || !m_node) return;
    show_picture();
    m_image->Update();
}

bool customWidgetMVController::is_kind(const Node& node) const {
    return dynamic_cast<const CustomWidget*>(&node) != nullptr;
}

void customWidgetMVController::apply_behaviour(const Node& sender) {
    if (!m_image) return;
    m_image->set_IsHide(sender.isHide);
    m_image->set_IsDisable(sender.isDisable);
}

void customWidgetMVController::onUserClickValueChangeCallback(Node* sender, EChanger changer) {
    // A change by another changer than Model stops here and is not sent.
    if (!isValid() || !sender || changer != EChanger::Model) return;
    m_tav->DispatchNodeValue(sender);
}

// A missing node counts as blocked, so the casts in on_press and on_release run only with a node.
bool customWidgetMVController::blocked() const { return !m_node || m_node->isDisable || m_node->isHide; }

void customWidgetMVController::on_press() {
    if (blocked()) return;
    if (kpl::Ruvo::SceneGraph::Pulse* pulse = static_cast<CustomWidget*>(m_node)->userClick()) pulse->SetValue(1);
}

void customWidgetMVController::on_release() {
    if (blocked()) return;
    if (kpl::Ruvo::SceneGraph::Pulse* pulse = static_cast<CustomWidget*>(m_node)->userClick()) pulse->SetValue(0);
    // the pulse's handlers may have destroyed this controller's page
    if (CustomWidget* custom = AsCustom(m_node)) custom->OpenMapTemplate();
}

// The handlers are disconnected first, so no press or pulse change arrives during the teardown.
// The null m_image then makes show_value and apply_behaviour return at once.
void customWidgetMVController::on_destroy() {
    m_userClickConnection.Reset();
    m_downConnection.Reset();
    m_upConnection.Reset();
    if (m_texture) {
        m_texture->Destroy();
        m_texture.reset();
    }
    m_image = nullptr;
}
