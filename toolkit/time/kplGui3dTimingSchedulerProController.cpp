/*
 * Builds a full-screen panel from a frozen background button, a title bar, a day selector and a
 * list of the owner's rows, and keeps them laid out from top to bottom. onAwake creates the parts
 * and connects their taps to the panel's own events; until then the parts are null, so the methods
 * check for them. Layout runs through update_presentation, which sizes the bar, then the days,
 * then the list under both, then the rows, since each step reads the sizes set before it. Adding a
 * row takes a shorter path through the same helpers. onDestroy cuts the connections before it
 * destroys the rows.
 */
#include "toolkit/time/kplGui3dTimingSchedulerProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using EFontSize = kplIGui3dAppUtility::EFontSize;

namespace {

// An icon's normal or selected look on a button's mesh.
void ApplyLook(kplIGui3dButtonProController* button, const IconModel& icon, bool selected) {
    // A button can lack an item or a mesh, and then nothing is drawn. Normal and selected looks
    // each bring their own texture, region and colour, so all four values are set together;
    // changing the texture alone would show the wrong part of it.
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    const Vector3 size = selected ? icon.IconSelectedTextureSize() : icon.IconTextureSize();
    const Vector3 offset = selected ? icon.IconSelectedTextureOffset() : icon.IconTextureOffset();
    mesh->set_texture(selected ? icon.IconSelected() : icon.Icon());
    mesh->set_textureSize({size.x, size.y});
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_color(engine::Color(selected ? icon.IconSelectedTextureColor() : icon.IconTextureColor()));
    mesh->Update();
}

// A title-bar button showing the skin icon `icon`: the icons atlas at rest, the
// iconsSelected atlas while pressed, tinted tavDefaultIconColor.
void ArrowButton(kplIGui3dButtonProController& button, const char* icon) {
    // The icon goes on first and the tint after it. Without a skin the button keeps the icon
    // untinted.
    kplGui3dTimeParts::ShowIcon(button, icon);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = button.item() ? button.item()->mesh() : nullptr) {
        if (skin) mesh->set_color(skin->tavDefaultIconColor());
        mesh->Update();
    }
}

// Swaps the texture alone: texture size, offset and colour stay as they are, so it relies on an
// icon lying at the same place in both atlases. States other than Selected get the resting atlas.
void AtlasLook(kplIGui3dButtonProController* button, EGfxState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!skin || !mesh) return;
    const std::shared_ptr<kplGui3dAtlas> atlas = state == EGfxState::Selected ? skin->iconsSelected() : skin->icons();
    if (atlas) mesh->set_texture(atlas->texture());
    mesh->Update();
}

} // namespace

kplGui3dTimingSchedulerProController::kplGui3dTimingSchedulerProController() = default;
kplGui3dTimingSchedulerProController::~kplGui3dTimingSchedulerProController() = default;

void kplGui3dTimingSchedulerProController::onAwake(engine::Component* behaviour) {
    // The button must be awake first, because its item's scene object becomes the parent of every
    // part adopted below. Without that object the method returns and all the parts stay null.
    m_base.onAwake(behaviour);
    kplIGui3dItem* item = m_base.item();
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (!obj) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float r = kplGui3dPanelParts::RowHeight();
    if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_texture(skin->tavBackgroundTexture());
        // One texture height for each row height: an app 2.0 high with rows of 0.2 gives 10. The
        // check on r avoids a division by zero.
        mesh->set_textureSize({1, r > 0 ? kplGui3dPanelParts::AppSize().y / r : 1});
        mesh->Update();
    }
    // These handlers are registered before the list, bar and days exist, so the methods they call
    // must cope with null parts.
    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { move_to_layer(layer); },
                                       .transparency = [this](float t) { set_transparency(t); }});
    // The button's own text stays empty because the panel's label is shown by the title bar; see
    // label() and set_label().
    m_base.set_label("");
    if (kplIGui3dMeshText* label = m_base.text()) label->set_anchor(engine::TextAnchor::MiddleLeft);

    // Starting depth of the bar and the days, just below the button's own. The first layout pass
    // replaces it with -0.05, while the list stays at -0.001.
    const float d = m_base.zHeight() - 0.001f;

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        list->set_horizontal(false);
        if (kplIGui3dScrollBarProController* bar = list->scrollBar(); bar && bar->item())
            bar->item()->set_isActive(true);
        list->set_outline(false);
        kplGui3dTimeParts::Adopt(*list->item(), *obj, "list", -0.001f);
        if (kplIGui3dMesh* mesh = list->item()->mesh()) {
            // No texture and zero alpha, so the panel's background shows between and below the
            // rows.
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
    }

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->set_label("TIMING SCHEDULER");
        kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", d);
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBarColor());
            mesh->set_texture(skin->tavBarBackground());
            mesh->Update();
        }
        if (kplIGui3dMeshText* title = bar->text()) title->set_overflow(false);
        if (kplIGui3dButtonProController* back = bar->buttonLeft()) {
            ArrowButton(*back, "arrow_left");
            back->onGfxStateCallback() += &AtlasLook;
            // The handler captures this, so its connection is kept in m_connections and dropped by
            // onDestroy. A tap raises the panel's event only if someone listens.
            m_connections.push_back(back->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
                if (!m_onBackCallback.Empty()) m_onBackCallback(this);
            }));
        }
        if (kplIGui3dButtonProController* add = bar->buttonRight()) {
            ArrowButton(*add, "add");
            add->onGfxStateCallback().Set(&AtlasLook);
            m_connections.push_back(add->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
                if (!m_onOptionBarButtonClickedCallback.Empty()) m_onOptionBarButtonClickedCallback(this);
            }));
        }
        if (kplIGui3dButtonProController* options = bar->buttonOption(); options && options->item()) {
            options->item()->set_isActive(false);
            options->set_toggle(false);
            options->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
            // Cleared as well as hidden: setOptionsIcon later activates the item and ApplyLook
            // gives the mesh a texture and colour again.
            if (kplIGui3dMesh* mesh = options->item()->mesh()) {
                mesh->set_texture(nullptr);
                mesh->set_color({0, 0, 0, 0});
                mesh->Update();
            }
        }
    }

    m_days = kpl::Stage::Gui::System::CreateDaysRef();
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        days->set_toggle(true);
        days->set_multiSelection(false);
        days->set_alwaysOneSelected(true);
        kplGui3dTimeParts::Adopt(*days->item(), *obj, "_days", d);
        if (kplIGui3dMesh* mesh = days->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBackgroundColorC());
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->Update();
        }
        // The mask holds today's bit alone, which fits the single selection set above. The date is
        // read once here; later layout passes leave the selection as it is.
        days->set_maskDays(kplGui3dTimeParts::DayBit(kplGui3dTimeParts::Now()));
    }
    m_zHeight = d;
}

void kplGui3dTimingSchedulerProController::onDestroy() {
    // Cut first, so that no tap handler holding this can run while the rows and the button are
    // being torn down. The rows go before the button, whose scene object is the parent of their
    // list.
    m_connections.clear();
    m_optionsClick.Reset();
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    m_base.onDestroy();
}

void kplGui3dTimingSchedulerProController::Update() {
    m_base.Update();
    // A full layout on each Update also picks up changes made by setters that do no layout
    // themselves, such as set_enableDays and set_useCustomRowStyle.
    update_presentation();
}

std::string kplGui3dTimingSchedulerProController::label() const {
    // The title bar holds the text and no copy is kept here. Without a bar the label reads as
    // empty and setting it does nothing.
    const kplIGui3dTitleBarProController* bar = m_titleBar.get();
    return bar ? bar->label() : std::string();
}

void kplGui3dTimingSchedulerProController::set_label(const std::string& label) {
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get()) bar->set_label(label);
}

bool kplGui3dTimingSchedulerProController::enableDays() const {
    const kplIGui3dDaysProController* days = m_days.get();
    // The item's active flag is the only record of this setting, and place_list reads it to decide
    // how much room the list gets. Without a selector the answer is false.
    return days && days->item() && days->item()->isActive();
}

void kplGui3dTimingSchedulerProController::set_enableDays(bool enable) {
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) days->item()->set_isActive(enable);
}

void kplGui3dTimingSchedulerProController::setOptionIcon(const IconModel& icon) {
    kplIGui3dButtonProController* button = m_titleBar ? m_titleBar->buttonRight() : nullptr;
    if (!button) return;
    // The handler holds its own copy of the icon, so it stays valid after the caller's reference
    // is gone. It runs on state changes only, hence the direct ApplyLook call that shows the icon
    // at once.
    button->onGfxStateCallback().Set(
        [icon](kplIGui3dButtonProController* b, EGfxState state) { ApplyLook(b, icon, state == EGfxState::Selected); });
    ApplyLook(button, icon, false);
}

void kplGui3dTimingSchedulerProController::setOptionsIcon(const std::vector<IconModel>& icons) {
    kplIGui3dButtonProController* button = m_titleBar ? m_titleBar->buttonOption() : nullptr;
    // An empty vector changes neither the icons nor the button; only the layout runs. The icons
    // are copied because later taps read them from m_optionsIcons.
    if (button && button->item() && !icons.empty()) {
        m_optionsIcons = icons;
        button->item()->set_isActive(true);
        button->set_toggle(false);
        button->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        ApplyLook(button, m_optionsIcons.front(), false);
        if (kplIGui3dMesh* mesh = button->item()->mesh()) {
            mesh->set_scale(kplGui3dPanelParts::Scale(button->item()->size(), 0.75f));
            mesh->Update();
        }
        // Assigning to the single m_optionsClick replaces the connection of an earlier call.
        // Collecting these in m_connections would make one tap advance several icons after
        // repeated calls.
        m_optionsClick = button->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
            // The index moves before the event is raised, so a listener calling optionsSelected()
            // gets the icon now shown.
            setCurrentOptionSelected(m_currentOptionsSelected + 1);
            if (!m_onOptionsButtonClickedCallback.Empty()) m_onOptionsButtonClickedCallback(this);
        });
    }
    update_presentation();
}

void kplGui3dTimingSchedulerProController::setCommandIcon(const IconModel& icon) {
    kplIGui3dButtonProController* button = m_titleBar ? m_titleBar->buttonCommand() : nullptr;
    // Without a command button nothing is changed and no layout runs.
    if (!button || !button->item()) return;
    button->item()->set_isActive(true);
    button->onGfxStateCallback().Set(
        [icon](kplIGui3dButtonProController* b, EGfxState state) { ApplyLook(b, icon, state == EGfxState::Selected); });
    ApplyLook(button, icon, false);
    // the picture at the options button's size, so that the icons side by side match
    if (kplIGui3dMesh* mesh = button->item()->mesh()) {
        mesh->set_scale(kplGui3dPanelParts::Scale(button->item()->size(), 0.75f));
        mesh->Update();
    }
    m_connections.push_back(button->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
        if (!m_onCommandsButtonClickedCallback.Empty()) m_onCommandsButtonClickedCallback(this);
    }));
    update_presentation();
}

void kplGui3dTimingSchedulerProController::setCurrentOptionSelected(int optionIndex) {
    // an index outside the icons (negative ones too, or any while there is none) is 0
    const int count = static_cast<int>(m_optionsIcons.size());
    // With 3 icons, a tap at index 2 asks for 3 and stores 0. The index is stored before the check
    // for no icons, so it becomes 0 even when there is no picture to change.
    m_currentOptionsSelected = optionIndex >= 0 && optionIndex < count ? optionIndex : 0;
    if (count == 0) return;
    ApplyLook(m_titleBar ? m_titleBar->buttonOption() : nullptr,
              m_optionsIcons[static_cast<std::size_t>(m_currentOptionsSelected)], false);
}

void kplGui3dTimingSchedulerProController::addItem(kplIGui3dBaseController* row) {
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* item = m_base.item();
    // A null row, or a panel without its list or item, adds nothing and only refreshes the layout.
    if (!list || !row || !item) {
        update_presentation();
        return;
    }
    list->AddItem(row, kpl::Value{}, false);
    list->Reorder(true);
    list->Update();
    // a row more changes neither the bar, the days nor the rows before it: laying them all
    // out again for every row added made filling a list of n rows lay out n * n / 2 rows
    place_list();
    // Counts the other rows that have an item, which gives the new last row the number a full pass
    // would give it. After three such rows it gets index 3, an odd one, and so
    // tavBackgroundColorC.
    int index = 0;
    for (kplIGui3dBaseController* other : list->children())
        if (other != row && other && other->item()) ++index;
    place_row(*row, index, item->size().x);
    restack_list();
}

void kplGui3dTimingSchedulerProController::removeItem(kplIGui3dBaseController* row) {
    if (kplIGui3dListProController* list = m_list.get(); list && row) list->RemoveItem(row, true);
    // Rows after the removed one move up by one index and swap their band colour, so every row is
    // placed again, unlike in addItem.
    update_presentation();
}

void kplGui3dTimingSchedulerProController::removeItems() {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    update_presentation();
}

std::vector<kplIGui3dBaseController*> kplGui3dTimingSchedulerProController::GetItems() const {
    // The vector is the caller's own, but its pointers refer to rows the list owns and must not be
    // used once those rows are removed.
    const kplIGui3dListProController* list = m_list.get();
    return list ? list->children() : std::vector<kplIGui3dBaseController*>{};
}

void kplGui3dTimingSchedulerProController::update_presentation() {
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float W = size.x, R = kplGui3dPanelParts::RowHeight();
    kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr;
    float barY = 0, barH = 0;
    if (bar) {
        // the title's size first: a new size lays the bar out (its size handler) in it, and
        // only a bar that kept its size is laid out here
        if (kplIGui3dMeshText* title = m_titleBar->text()) {
            title->set_fontSize(kplGui3dPanelParts::FontSize({W, R}, EFontSize::large, 1.0f));
            title->Update();
        }
        const Vector3 was = bar->size();
        bar->set_size({W, R, size.z});
        if (bar->size() == was) m_titleBar->Update();
        barH = bar->size().y;
        // Half of the width left over, which centres the bar if its item does not take the full
        // width: W 1.0 and a bar of 0.9 give x 0.05. The days and the list are centred the same
        // way.
        bar->transform()->set_localPosition({(W - bar->size().x) * 0.5f, 0, -0.05f});
    }
    kplIGui3dDaysProController* days = m_days.get();
    kplIGui3dItem* daysItem = days ? days->item() : nullptr;
    // Positions run downwards from 0 at the top, so a bar 0.2 high puts the days at -0.2.
    const float daysY = barY - barH;
    if (daysItem) {
        daysItem->set_size({W, R, size.z});
        daysItem->transform()->set_localPosition({(W - daysItem->size().x) * 0.5f, daysY, -0.05f});
        for (kplIGui3dButtonProController* day : days->days()) {
            kplIGui3dItem* dayItem = day ? day->item() : nullptr;
            if (!dayItem) continue;
            const Vector3 s = dayItem->size();
            if (kplIGui3dMesh* mesh = dayItem->mesh()) {
                mesh->set_scale(kplGui3dPanelParts::Scale(s, 0.75f));
                mesh->Update();
            }
            if (kplIGui3dMeshText* t = day->text()) {
                t->set_fontSize(kplGui3dPanelParts::FontSize({s.x, s.y}, EFontSize::medium, 1.2f));
                t->Update();
            }
        }
    }
    if (!m_list || !m_list->item()) return;
    place_list();
    // The index advances only for rows that have an item, so a row without one leaves no gap in
    // the banding.
    int index = 0;
    for (kplIGui3dBaseController* row : m_list->children())
        if (row && row->item()) place_row(*row, index++, W);
    restack_list();
}

void kplGui3dTimingSchedulerProController::place_list() {
    // Reads the sizes the bar and days already have, so a full layout must size them first;
    // addItem relies on those left by the last pass.
    kplIGui3dItem* item = m_base.item();
    kplIGui3dItem* listItem = m_list ? m_list->item() : nullptr;
    if (!item || !listItem) return;
    const Vector3 size = item->size();
    const float W = size.x, H = size.y, R = kplGui3dPanelParts::RowHeight();
    kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr;
    kplIGui3dItem* daysItem = m_days ? m_days->item() : nullptr;
    const float barY = 0, barH = bar ? bar->size().y : 0;
    const float daysY = barY - barH, daysH = daysItem ? daysItem->size().y : 0;
    // With a panel 2.0 high and bar and days of 0.2 each, the list is 1.6 high at y -0.4; with the
    // days hidden it is 1.8 high at y -0.2.
    if (enableDays())
        listItem->set_size({W, H - barH - daysH, size.z});
    else
        listItem->set_size({W, H - barH, size.z});
    const float listY = enableDays() ? daysY - daysH : barY - barH;
    listItem->transform()->set_localPosition({(W - listItem->size().x) * 0.5f, listY, -0.001f});
    if (kplIGui3dMesh* mesh = listItem->mesh()) {
        mesh->set_textureSize({1, R > 0 ? listItem->size().y / R : 1});
        mesh->Update();
    }
}

void kplGui3dTimingSchedulerProController::place_row(kplIGui3dBaseController& row, int index, float W) {
    kplIGui3dItem* rowItem = row.item();
    if (!rowItem) return;
    rowItem->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
    // Only the width is imposed; each row keeps its own height and depth, from which the list is
    // stacked.
    rowItem->set_size({W, rowItem->size().y, rowItem->size().z});
    // Puts the row at the list's origin, so restack_list has to follow or placed rows would
    // overlap there.
    rowItem->transform()->set_localPosition({0, 0, -0.01f});
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Turning the custom style off stops the recolouring but does not bring back a row's earlier
    // colour.
    if (m_useCustomRowStyle && skin)
        if (kplIGui3dMesh* mesh = rowItem->mesh()) {
            mesh->set_color(index % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorC());
            mesh->Update();
        }
    row.Update();
}

void kplGui3dTimingSchedulerProController::restack_list() {
    kplIGui3dListProController* list = m_list.get();
    if (!list) return;
    list->ReorderFromContentSize();
    list->Reorder(false);
    list->Update();
}

void kplGui3dTimingSchedulerProController::move_to_layer(int layer) {
    // Called through the Follow handler when the panel's layer changes, which can happen before
    // onAwake has made the parts.
    if (m_list) kplGui3dPanelParts::MoveToLayer(m_list->item(), layer);
    if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
}

void kplGui3dTimingSchedulerProController::set_transparency(float t) {
    // Passes the panel's value on unchanged, so the list and the bar fade together with the
    // background.
    if (m_list && m_list->item()) m_list->item()->set_transparency(t);
    if (m_titleBar && m_titleBar->item()) m_titleBar->item()->set_transparency(t);
}
