/*
 * Shows one editable name field over a full-size backdrop and reports confirmed edits to its
 * owner. onAwake builds the field and hooks up its keyboard events, which on_keyboard filters
 * before raising m_onTextChange. A tap on the backdrop destroys the panel's object, and onDestroy
 * then closes the icon pop-up and tells the owner once. update_presentation places the field and,
 * when one has been handed in, the pop-up; it runs on Update, on layout changes and after a new
 * pop-up is set.
 */
#include "widgets/editing/kplGui3dTavEditUIProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "services/vnBackdrop.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"

#include <utility>

using Action = kplKeyboardManagerControllerEKeybordAction;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

// Puts the field just in front of the backdrop; the panel's own depth is derived from the same
// step.
constexpr float kChildDepth = -0.001f;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

} // namespace

kplGui3dTavEditUIProController::kplGui3dTavEditUIProController() = default;
kplGui3dTavEditUIProController::~kplGui3dTavEditUIProController() = default;

void kplGui3dTavEditUIProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;

    // the background keeps its look when pressed; a tap on it closes the panel
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    m_base.onClickedCallback() += [this](kplIGui3dButtonProController*) {
        // Destroys the object and does not call onDestroy directly: the component on it ends the
        // controller, so a tap and a removal from outside share one teardown. The item is looked
        // up at the tap, as it may be gone by then.
        if (kplIGui3dItem* item = m_base.item()) item->gameObject()->Destroy();
    };
    // Only the field follows the panel's layer and transparency; the icon pop-up is handed in from
    // outside and is left out here.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(ItemOf(m_componentName.get()), layer); },
                .transparency =
                    [this](float t) {
                        if (kplIGui3dItem* field = ItemOf(m_componentName.get())) field->set_transparency(t);
                    }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }

    m_componentName = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_componentName.get()) {
        kplIGui3dItem* item = field->item();
        item->set_name("_componentName");
        field->set_editable(true);
        item->transform()->SetParent(body->transform(), false);
        item->set_layer(body->layer());
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorB());
        }
        if (skin) field->set_backgroundColor(skin->tavBackgroundColorB());
        // This is set as the field's value, not as a separate hint, so it is what
        // componentNameText reads until SetText or the user replaces it.
        field->set_textValue("Component name");
        if (kplIGui3dMeshText* t = field->text()) t->set_anchor(engine::TextAnchor::MiddleCenter);
        field->Update();
        // The field may offer no keyboard event; the panel then still shows the name but reports
        // no edits.
        if (kplKeyboardManagerEvent* keyboard = field->onKeyboardCallback()) {
            *keyboard += [this](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController*) {
                on_keyboard(static_cast<int>(a));
            };
        }
    }
    m_zHeight = m_base.zHeight() + kChildDepth;
}

void kplGui3dTavEditUIProController::onDestroy() {
    // The flag is set before anything is closed or raised, so a listener or the pop-up that leads
    // back here finds the work taken and returns.
    if (m_destroyed) return;
    m_destroyed = true;
    if (kplIGui3dTavPopUpProController* popUp = m_iconsViewerPopUp.get()) popUp->ClosePopUp(false);
    m_iconsViewerPopUp = {};
    // listeners go first: nothing is raised into an owner that is letting go
    m_onChangeIcon.Clear();
    m_onTextChange.Clear();
    m_onDeleteClicked.Clear();
    // The listeners are moved to a local event and the member is emptied before the call, so they
    // run once and may change the member meanwhile. m_base is ended last, so the panel's item has
    // not yet been let go when they run.
    kplGui3dTavEditUIActionProEvent destroyed;
    destroyed += m_onDestroyPanel;
    m_onDestroyPanel.Clear();
    destroyed(this);
    m_base.onDestroy();
}

void kplGui3dTavEditUIProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dTavEditUIProController::SetIcons(const std::vector<kpl::Ruvo::SceneGraph::Icon>&) {
    update_presentation();
}

// Changes the shown name without raising m_onTextChange itself; that event comes from on_keyboard.
void kplGui3dTavEditUIProController::SetText(const std::string& text) {
    if (kplIGui3dTextProController* field = m_componentName.get()) {
        field->set_textValue(text);
        field->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

std::string kplGui3dTavEditUIProController::componentNameText() const {
    const kplIGui3dTextProController* field = m_componentName.get();
    // An empty result means either an empty name or no field.
    return field ? field->textValue() : std::string();
}

// Takes over the reference and places the pop-up at once; onDestroy closes whichever one is held
// then. An empty reference is accepted and the layout skips it.
void kplGui3dTavEditUIProController::set_iconsViewerPopUp(kplControllerRef<kplIGui3dTavPopUpProController> popUp) {
    m_iconsViewerPopUp = std::move(popUp);
    update_presentation();
}

void kplGui3dTavEditUIProController::on_keyboard(int action) {
    // A cancelled edit is closed by a Done in the same frame, which confirms nothing.
    const long frame = static_cast<long>(engine::Time::frameCount());
    if (action == static_cast<int>(Action::Cancel)) {
        // Remembers the frame of the cancel: after a Cancel in frame 120, a Done in 120 is dropped
        // and one in 121 is reported. This relies on Cancel arriving before its Done.
        m_cancelledFrame = frame;
        return;
    }
    if (action != static_cast<int>(Action::Done) || m_cancelledFrame == frame) return;
    if (!m_onTextChange.Empty()) m_onTextChange(this, componentNameText());
}

void kplGui3dTavEditUIProController::setBlur() { vnBackdrop::Apply(this, m_base.item(), m_base.text()); }

// Safe to repeat: each pass sets sizes and positions afresh from the backdrop's size and the row
// height, and adds nothing to earlier values.
void kplGui3dTavEditUIProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    setBlur();
    const Vector3 size = body->size();
    const float R = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dTextProController* field = m_componentName.get()) {
        kplIGui3dItem* item = field->item();
        item->set_size({size.x, R, 0});
        const float h = item->size().y;
        // The field ends on the panel's middle line: with a height of 800 and h = 100 its top is
        // at -300, so it covers 300 to 400 below the upper edge.
        item->transform()->set_localPosition({0, -(size.y * 0.5f - h), kChildDepth});
        if (kplIGui3dMeshText* t = field->text()) {
            // The font follows the height the item really took, read back above, so text and field
            // scale together.
            t->set_fontSize(vnUtility::CalculateFontSize({size.x, h}, vnUtility::EFontSize::large, 1.5f));
            t->set_offset({0, 0, 0});
        }
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_textureSize({1, R > 0 ? h / R : 1});
        field->Update();
    }
    if (kplIGui3dTavPopUpProController* popUp = m_iconsViewerPopUp.get()) {
        if (kplIGui3dItem* item = popUp->item()) {
            // The pop-up covers the app area, whatever size the panel has.
            item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
            item->AlignToScreen(vnScreen::AlignmentMode());
            const Vector3 p = item->transform()->localPosition();
            // AlignToScreen has to come first: its x and y are kept and only the depth is
            // replaced. A panel at z = -0.2 puts the pop-up at -0.21, in front of it.
            item->transform()->set_localPosition({p.x, p.y, body->transform()->localPosition().z - 0.01f});
        }
    }
    engine::Redraw::MarkSceneChanged();
}
