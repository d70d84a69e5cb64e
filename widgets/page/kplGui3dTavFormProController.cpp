/*
 * Builds a form panel from a base button used as the body, a vertical list of rows and a strip of
 * up to three buttons along the bottom. onAwake creates and adopts the parts and ties them to the
 * body's layout, layer and transparency. SetButtons and addItemToList change the content and then
 * call update_presentation, which shares the width among the shown buttons and gives the list the
 * remaining height. A click on a button raises the event of the same index with the form as
 * sender.
 */
#include "widgets/page/kplGui3dTavFormProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <string>

using engine::Vector3;
using P = kplGui3dTavContainerParts;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

// Takes a pointer to a skin getter rather than a colour, so the skin is asked at the time of
// painting; white stands in when there is no skin.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color::white();
}

// Does nothing for a widget without an item or mesh, so callers need not check first.
void Paint(kplIGui3dBaseController* widget, engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dItem* item = P::ItemOf(widget);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_color(SkinColor(color));
    mesh->Update();
}

// The rows that show their controls under their label.
bool IsDoubleRow(kplIGui3dBaseController* widget) {
    // The widget's type decides, through the casts, whether update_presentation gives it two row
    // heights instead of one.
    return dynamic_cast<kplIGui3dTavRowRGBProController*>(widget) ||
           dynamic_cast<kplIGui3dTavRowWidgetDimmerProController*>(widget);
}

bool IsShown(const kplIGui3dButtonProController* button) {
    const kplIGui3dItem* item = P::ItemOf(button);
    return item && item->isActive();
}

} // namespace

// The base exists from construction, not from onAwake, so item(), text(), zHeight() and onDestroy
// can use it without a null check.
kplGui3dTavFormProController::kplGui3dTavFormProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavFormProController::~kplGui3dTavFormProController() = default;

// Stops early when there is no scene object or the base yields no item; the list and buttons then
// stay empty, and update_presentation returns at once.
void kplGui3dTavFormProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    // the panel keeps its look when pressed
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // The hooks are registered before the list and buttons exist. A layout that arrives in between
    // finds no list and returns, and the later steps set up the new parts themselves.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_list.get()), layer);
                                               for (auto& button : m_buttons)
                                                   kplGui3dPanelParts::MoveToLayer(P::ItemOf(button.get()), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (kplIGui3dItem* list = P::ItemOf(m_list.get()))
                                                   list->set_transparency(t);
                                               for (auto& button : m_buttons)
                                                   if (kplIGui3dItem* item = P::ItemOf(button.get()))
                                                       item->set_transparency(t);
                                           }});
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }

    const int layer = body->gameObject() ? body->gameObject()->layer() : 0;
    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        kplIGui3dItem& item = *list->item();
        list->set_horizontal(false);
        // The list lies just in front of the body at -0.001, and the buttons further forward at
        // -0.01, so they are drawn over the list where the two meet.
        P::Adopt(item, *body, "_list", {0, 0, -0.001f});
        if (kplIGui3dMesh* mesh = item.mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorC));
            mesh->Update();
        }
        if (kplIGui3dMeshText* text = list->text()) text->set_text("");
        list->set_outline(false);
        kplGui3dPanelParts::MoveToLayer(&item, layer);
        list->set_centerItems(false);
        list->Update();
    }

    // A button that could not be made is skipped but keeps its slot, so the other indexes and
    // events do not shift.
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* button = m_buttons[i].get();
        if (!button || !button->item()) continue;
        P::Adopt(*button->item(), *body, "_button" + std::to_string(i + 1), {0, 0, -0.01f});
        // The selected state gets colour A and any other state colour C. The handler captures
        // nothing and paints the sender it is given.
        button->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, EGfxState state) {
            Paint(sender, state == EGfxState::Selected ? &kplIGui3dSkinPro::tavBackgroundColorA
                                                       : &kplIGui3dSkinPro::tavBackgroundColorC);
        };
        // The index is captured by value, so each handler keeps its own number: \"_button1\"
        // raises m_onClicked[0], \"_button3\" raises m_onClicked[2].
        button->onClickedCallback() += [this, i](kplIGui3dButtonProController*) { m_onClicked[i](this); };
        if (kplIGui3dMesh* mesh = button->item()->mesh()) mesh->set_texture(nullptr);
        Paint(button, &kplIGui3dSkinPro::tavBackgroundColorC);
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavFormProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavFormProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavFormProController::text() const { return m_base->text(); }
float kplGui3dTavFormProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

// Counts from 1 to match the object names; 0, 4 or any other number outside 1 to 3 gives null.
kplIGui3dButtonProController* kplGui3dTavFormProController::button(int n) const {
    return n >= 1 && n <= 3 ? m_buttons[n - 1].get() : nullptr;
}

// The base is updated first, because update_presentation takes its measurements from the base's
// item.
void kplGui3dTavFormProController::Update() {
    m_base->Update();
    update_presentation();
}

// An empty text hides its button and a non-empty one shows it again. With the first and third
// texts set and the second empty, two buttons remain and take half the width each. The layout at
// the end is needed because the widths depend on how many are shown.
void kplGui3dTavFormProController::SetButtons(const std::string& button1Text, const std::string& button2Text,
                                              const std::string& button3Text) {
    const std::string* texts[3] = {&button1Text, &button2Text, &button3Text};
    for (int i = 0; i < 3; ++i) {
        kplIGui3dButtonProController* button = m_buttons[i].get();
        kplIGui3dItem* item = P::ItemOf(button);
        if (!item) continue;
        if (texts[i]->empty()) {
            item->set_isActive(false);
            continue;
        }
        item->set_isActive(true);
        button->set_label(*texts[i]);
        if (kplIGui3dMeshText* text = button->text()) {
            text->set_overflow(false);
            text->Update();
        }
    }
    update_presentation();
}

// A null item, or a form without a list, is ignored. The new layout gives the added row its style,
// width and height.
void kplGui3dTavFormProController::addItemToList(kplIGui3dBaseController* item) {
    kplIGui3dListProController* list = m_list.get();
    if (!list || !item) return;
    list->AddItem(item, kpl::Value{}, false);
    update_presentation();
}

// Lays out the button strip, then the list above it, then the rows inside the list. R, the
// standard row height, is the height of the strip and of a single row.
void kplGui3dTavFormProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* own = P::ItemOf(list);
    if (!body || !own) return;
    const Vector3 size = body->size();
    const float W = size.x;
    const float H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);

    int shown = 0;
    for (auto& button : m_buttons) shown += IsShown(button.get()) ? 1 : 0;
    // With no button shown the strip is skipped, which also keeps the division by `shown` from
    // dividing by zero.
    if (shown > 0) {
        // For W = 6 and two shown buttons the width is 3 and the places are x = 0 and x = 3; a
        // hidden button is parked at x = 3 too. With H = 10 and R = 1 the strip's y is -9, so it
        // fills the last unit of the panel.
        const float width = W / static_cast<float>(shown);
        int place = 0;
        for (auto& ref : m_buttons) {
            kplIGui3dButtonProController* button = ref.get();
            kplIGui3dItem* item = P::ItemOf(button);
            if (!item) continue;
            item->set_size({width, R, item->size().z});
            // a hidden button takes the place after the last shown one
            const int at = IsShown(button) ? place++ : shown - 1;
            // a local position is the top-left corner's, y upwards from the panel's top edge
            item->transform()->set_localPosition({width * static_cast<float>(at), -(H - R), -0.01f});
            if (kplIGui3dMeshText* text = button->text()) {
                text->set_fontSize(vnUtility::CalculateFontSize({width, R}, vnUtility::EFontSize::medium, 1.0f));
                text->Update();
            }
            button->Update();
        }
    }

    // The list gives up one row height to the strip when a button is shown and takes the whole
    // panel otherwise: 9 or 10 in the example above.
    const float listHeight = shown > 0 ? H - R : H;
    own->set_size({W, listHeight, own->size().z});
    own->transform()->set_localPosition({0, 0, -0.001f});
    if (kplIGui3dMesh* mesh = own->mesh()) {
        // Scales the texture by the number of row heights in the list, 9 for a height of 9 and R =
        // 1, and falls back to 1 when R is not positive to avoid the division.
        mesh->set_textureSize({1, R > 0 ? listHeight / R : 1});
        mesh->Update();
    }
    for (kplIGui3dBaseController* child : list->children()) {
        kplIGui3dItem* item = P::ItemOf(child);
        if (!item) continue;
        // Rows are forced into row style and sized to the list's full width, whatever they were
        // before they were added.
        item->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
        item->set_size({W, IsDoubleRow(child) ? 2 * R : R, item->size().z});
        child->Update();
    }
    // Comes after the loop so that the reordering works with the rows' new heights.
    list->Reorder(true);
    list->Update();
}
