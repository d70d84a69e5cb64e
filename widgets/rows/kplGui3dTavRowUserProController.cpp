/*
 * Runs a row with two separate taps: one on the edit button raises m_onValueChangeCallback, one on
 * the row itself raises m_onClickedCallback. Press changes from either of them meet in show_look,
 * which draws the matching picture of m_iconEdit on the button's mesh. onAwake makes these
 * connections, and until there is a mesh SetIcon only stores the record.
 */
#include "widgets/rows/kplGui3dTavRowUserProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

kplGui3dTavRowUserProController::kplGui3dTavRowUserProController() = default;
kplGui3dTavRowUserProController::~kplGui3dTavRowUserProController() = default;

void kplGui3dTavRowUserProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    if (kplIGui3dButtonProController* button = m_row.CreateButton()) {
        if (kplIGui3dItem* item = button->item()) {
            item->set_name("_switch");
            if (kplSelectable* selectable = item->selectable()) selectable->set_parentNotify(true);
        }
        button->onGfxStateCallback().Set(
            [this](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState state) {
                // Any state other than Selected counts as released and shows the normal picture.
                show_look(state == kplGui3dButtonProControllerEGfxState::Selected);
            });
        button->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onValueChangeCallback(this); };
        // Until the owner gives it a picture the edit button draws nothing: the plain
        // button's own disc at the row's end would read as an icon that failed to load.
        if (kplIGui3dMesh* mesh = m_row.buttonMesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color(0, 0, 0, 0));
            mesh->Update();
        }
    }
    if (kplIGui3dItem* row = m_baseItem.item()) {
        if (kplSelectionCallbacks* callbacks = row->selectionCallbacks()) {
            // A press anywhere on the row lights the edit button too, although the button itself
            // was not touched. These lambdas hold a plain pointer to the controller, so it must
            // stay alive and at the same address for as long as they can be called.
            callbacks->onDownCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { show_look(true); };
            callbacks->onUpCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { show_look(false); };
        }
    }
    m_baseItem.onClickedCallback() += [this](kplIGui3dTavRowProController*) { m_onClickedCallback(this); };
    m_zHeight = -0.001f;
}

void kplGui3dTavRowUserProController::onDestroy() { m_baseItem.onDestroy(); }

void kplGui3dTavRowUserProController::show_look(bool selected) {
    const std::optional<IconModel>& icon = m_iconEdit;
    kplIGui3dMesh* mesh = m_row.buttonMesh();
    if (!icon || !mesh) return;
    // With a normal texture but no selected one, a press returns here and the normal picture
    // stays, so the button does not go blank under the finger.
    if (!(selected ? icon->IconSelected() : icon->Icon())) return;
    kplGui3dTavCommandRow::ShowLook(*mesh, *icon, selected);
}

void kplGui3dTavRowUserProController::SetIcon(std::optional<IconModel> icon) {
    m_iconEdit = std::move(icon);
    // A new icon starts with its normal picture, even if the row is being pressed at that moment.
    // An empty icon clears the record, but the mesh keeps what it last showed.
    show_look(false);
}

void kplGui3dTavRowUserProController::set_IsHide(bool value) {
    // The layout runs again only when m_row returns true for the new value.
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowUserProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowUserProController::update_presentation() {
    m_row.LayoutButton();
    m_row.ApplyHideDisable();
    m_row.LayoutBase();
}
