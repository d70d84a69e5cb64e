/*
 * Supplies the common frame of the time controls: the root item with its background and label, a
 * title bar with two icon buttons, the look of day cells and the state of digit entry. A control
 * calls Create first, passing hooks for layout, layer and transparency, and calls LayOutLabel from
 * its own layout. Entry couples the edit position with hours, minutes and colour, leaving the
 * digit rules and the tagged text to kplGui3dTimeParts. Objects made here belong to the caller,
 * through the returned pointers and refs and the list of connections.
 */
#include "toolkit/time/kplGui3dTimeShell.h"

#include "engine/SceneObject.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <utility>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

std::unique_ptr<kplGui3dItem> kplGui3dTimeShell::Create(engine::SceneObject& obj, kplIGui3dBaseController* controller,
                                                        std::unique_ptr<kplGui3dMeshText>& label,
                                                        std::function<void()> layout, std::function<void(int)> layer,
                                                        std::function<void(float)> transparency,
                                                        EBackground background) {
    // The label does not exist yet, so its address is passed and the pointer is filled at the end
    // of this function. The caller's pointer and whatever the hooks capture should therefore live
    // as long as the item.
    std::unique_ptr<kplGui3dItem> item = kplGui3dPanelParts::CreateItem(obj, controller,
                                                                        {.label = &label,
                                                                         .layout = std::move(layout),
                                                                         .layer = std::move(layer),
                                                                         .transparency = std::move(transparency)});
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
        if (background == EBackground::Tav) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->Update();
        } else {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
    }
    label = kplGui3dPanelParts::CreateLabel(obj, "", -0.001f);
    return item;
}

float kplGui3dTimeShell::LayOutLabel(kplGui3dMeshText* label, const Vector3& size) {
    // Returns the label's own depth, or the depth Create gives a label when there is none, so a
    // caller can place other parts in relation to it.
    const float z = label && label->transform() ? label->transform()->localPosition().z : -0.001f;
    if (label) {
        label->set_containerSize(size);
        label->Update();
    }
    return z;
}

kplControllerRef<kplIGui3dTitleBarProController>
kplGui3dTimeShell::CreateTitleBar(engine::SceneObject& obj, const std::string& label, TitleButton left,
                                  TitleButton right, std::vector<kpl::ScopedConnection>& connections) {
    kplControllerRef<kplIGui3dTitleBarProController> ref = kpl::Stage::Gui::System::CreateTitleBarRef();
    kplIGui3dTitleBarProController* bar = ref.get();
    // Without a bar or its item the ref is returned as it is, with no button set up and no
    // connection added.
    if (!bar || !bar->item()) return ref;
    bar->set_label(label);
    kplGui3dTimeParts::Adopt(*bar->item(), obj, "_titleBar", -0.001f);
    if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
        mesh->set_color(engine::Color::black());
        mesh->set_texture(nullptr);
    }
    // The list is captured by reference, which is fine because setUp runs only inside this call.
    // The click handlers last as long as their entries in it, so the caller has to keep the list
    // while the bar is in use.
    auto setUp = [&connections](kplIGui3dButtonProController* button, TitleButton& spec) {
        if (!button) return;
        kplGui3dTimeParts::ShowIcon(*button, spec.icon);
        button->onGfxStateCallback() += spec.look;
        connections.push_back(
            button->onClickedCallback().Connect([onClick = std::move(spec.onClick)](kplIGui3dButtonProController*) {
                if (onClick) onClick();
            }));
        // Last, so that a state reported while drawing already reaches the look attached above.
        button->Draw();
    };
    setUp(bar->buttonLeft(), left);
    setUp(bar->buttonRight(), right);
    return ref;
}

// Shrinks the longer side so a picture stays square in its cell: 200 by 100 gives a = 2 and scale
// (0.5, 1, 1), a 100 by 100 picture; 50 by 100 gives a = 0.5 and (1, 0.5, 1), which is 50 by 50. A
// height of 0 or less gives scale 1.
Vector3 kplGui3dTimeShell::CellScale(float w, float h) {
    const float a = h > 0 ? w / h : 1.0f;
    return a >= 1 ? Vector3{a > 0 ? 1 / a : 1, 1, 1} : Vector3{1, a, 1};
}

void kplGui3dTimeShell::DayLook(kplIGui3dButtonProController* button, EGfxState state, bool today,
                                std::optional<engine::FontStyle> style) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    kplIGui3dMeshText* label = button ? button->text() : nullptr;
    if (!skin || !mesh || !label) return;
    // An empty style leaves the label's font style as it was.
    if (style) label->set_fontStyle(*style);
    switch (state) {
    case EGfxState::Selected:
        mesh->set_isTrasparent(false);
        mesh->set_color(skin->backgroundSelectedColor());
        // The mesh gets its transparency and colour first, because TodayTextColor is handed the
        // mesh and should see the state being shown.
        label->set_color(today ? kplGui3dPanelParts::TodayTextColor(*skin, mesh) : skin->textSelectedColor());
        break;
    case EGfxState::NotSelected:
        mesh->set_isTrasparent(true);
        mesh->set_color(skin->backgroundColor());
        label->set_color(today ? kplGui3dPanelParts::TodayTextColor(*skin, mesh) : skin->textColor());
        break;
    case EGfxState::LongDown:
        // Transparency is not touched here or in Disable, so the cell keeps what its last Selected
        // or NotSelected state set.
        mesh->set_color(skin->backgroundColor() * 0.5f);
        label->set_color(kplGui3dPanelParts::HeldTextColor(*skin));
        break;
    case EGfxState::Disable:
        mesh->set_color(skin->backgroundDisabledColor());
        label->set_color(kplGui3dPanelParts::DisabledTextColor(*skin, mesh));
        break;
    default: return; // not a look
    }
    label->Update();
}

// ---- digit entry

bool kplGui3dTimeShell::Entry::SetHours(std::uint8_t value, std::uint8_t hoursMax) {
    // The comparison comes before the clamp and tells the caller whether to redraw. With hoursMax
    // 23 and 10 stored, 40 is stored as 23 and returns true.
    if (value == hours) return false;
    hours = std::min(value, hoursMax);
    return true;
}

bool kplGui3dTimeShell::Entry::SetMinutes(std::uint8_t value) {
    if (value == minutes) return false;
    // Held to 59, so 75 becomes 59; this also gives EnterDigit the valid start value it relies on.
    minutes = std::min<std::uint8_t>(value, 59);
    return true;
}

bool kplGui3dTimeShell::Entry::Type(int digit, const kplGui3dTimeParts::DigitRules& rules) {
    // The entry's own fields go in by reference, so an accepted digit changes the value and
    // advances the position together, and a refused one changes neither.
    return kplGui3dTimeParts::EnterDigit(digit, position, hours, minutes, rules);
}

std::string kplGui3dTimeShell::Entry::Text() const {
    return kplGui3dTimeParts::HighlightedTime(hours, minutes, position, color);
}
