/*
 * Runs the week-day strip, whose selection lives twice: as a bit mask, bit i for day i, and as the
 * selected state of the buttons. A tap goes from button to mask through on_day, while set_maskDays
 * goes from mask to buttons. Both raise the change callback last, so a handler reads the new mask.
 * onAwake has to run first, since it creates the item and the buttons the other methods work on.
 */
#include "toolkit/time/kplGui3dDaysProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/StringCompare.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "toolkit/time/kplGui3dTimeShell.h"

#include <string>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

// Defined here because the unique_ptr members need the full item and text types, which the header
// only forward declares.
kplGui3dDaysProController::kplGui3dDaysProController() = default;
kplGui3dDaysProController::~kplGui3dDaysProController() = default;

void kplGui3dDaysProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = kplGui3dTimeShell::Create(
        *obj, this, m_textItem, [this] { update_presentation(); }, [this](int layer) { move_to_layer(layer); },
        [this](float t) { set_transparency(t); }, kplGui3dTimeShell::EBackground::Panel);
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    // Monday first: entry (i + 1) mod 7 of the Sunday-first names is day i.
    const std::array<std::string, 7> names = kpl::Stage::Gui::System::GetShortDays();
    const platform::Culture& culture = platform::Culture::Current();
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const std::string label = platform::ToUpper(names[(i + 1) % 7], culture);
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* day = ref.get();
        kplIGui3dItem* item = day ? day->item() : nullptr;
        // This slot and the later ones stay empty, which is why the other methods test each button
        // for null.
        if (!item) break; // no button installed: logged by the system
        kplGui3dTimeParts::Adopt(*item, *obj, label, -0.001f);
        day->set_label(item->name());
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) mesh->set_texture(skin->itemBackgroundTexture());
        day->onGfxStateCallback() += &kplGui3dDaysProController::DayLook;
        day->Update();
        m_days[i] = std::move(ref);
    }
    // Clicks are connected only once the whole strip is built. The handler captures the index, not
    // the button, because on_day needs the index for the mask bit.
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        kplIGui3dButtonProController* day = m_days[i].get();
        if (!day) continue;
        m_clickConnections[i] =
            day->onClickedCallback().Connect([this, i](kplIGui3dButtonProController*) { on_day(static_cast<int>(i)); });
    }
}

// The click handlers capture this controller, so they go first, before anything is torn down. The
// look handler is static and holds no reference to the controller.
void kplGui3dDaysProController::onDestroy() {
    for (auto& c : m_clickConnections) c.Reset();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dDaysProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dDaysProController::text() const { return m_textItem.get(); }

// Gives borrowed pointers; an empty slot stays null, so the array position still equals the day
// index.
std::array<kplIGui3dButtonProController*, 7> kplGui3dDaysProController::days() const {
    std::array<kplIGui3dButtonProController*, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = m_days[i].get();
    return out;
}

// Monday stands for the strip, as set_toggle writes the same flag to each button; without Monday
// the answer is false.
bool kplGui3dDaysProController::toggle() const {
    const kplIGui3dButtonProController* monday = m_days[0].get();
    return monday && monday->toggle();
}

void kplGui3dDaysProController::set_toggle(bool toggle) {
    if (toggle == this->toggle()) return;
    for (std::size_t i = m_days.size(); i-- > 0;)
        if (kplIGui3dButtonProController* day = m_days[i].get()) day->set_toggle(toggle);
}

void kplGui3dDaysProController::set_maskDays(int mask) {
    // Bits above the seven days are dropped, so 0x81 counts as 1 (Monday). A mask equal to the
    // current one ends here and raises nothing.
    const int v = mask & 0x7F;
    if (v == m_maskDays) return;
    m_maskDays = v;
    if (m_multiSelection) {
        // With toggle off the mask is stored and the callback raised, but the buttons keep their
        // state.
        if (toggle())
            for (std::size_t i = 0; i < m_days.size(); ++i)
                if (kplIGui3dButtonProController* day = m_days[i].get()) day->set_selected((v >> i) & 1);
    } else {
        for (std::size_t i = m_days.size(); i-- > 0;)
            if (kplIGui3dButtonProController* day = m_days[i].get()) day->set_selected(false);
        // Single selection keeps the lowest set bit: 20 (Wednesday and Friday) selects Wednesday
        // and stores 4. Mask 0 leaves every button deselected, whatever alwaysOneSelected says.
        for (std::size_t i = 0; i < m_days.size(); ++i) {
            if (!((v >> i) & 1)) continue;
            if (kplIGui3dButtonProController* day = m_days[i].get()) day->set_selected(true);
            m_maskDays = 1 << i;
            break;
        }
    }
    m_onChangeCallback(this);
}

void kplGui3dDaysProController::on_day(int i) {
    kplIGui3dButtonProController* day = m_days[static_cast<std::size_t>(i)].get();
    if (!day) return;
    // Example: with mask 5, a tap that selects Friday (i = 4, b = 16) gives 21, or just 16 in
    // single selection. Tapping it off again turns 21 back into 5.
    const int old = m_maskDays, b = 1 << i;
    if (day->selected()) {
        m_maskDays = old | b;
        if (!m_multiSelection) {
            for (std::size_t j = 0; j < m_days.size(); ++j)
                if (kplIGui3dButtonProController* other = m_days[j].get(); other && other != day)
                    other->set_selected(false);
            m_maskDays = b;
        }
    } else {
        m_maskDays = old & ~b;
        // With Friday alone (16), tapping it off would leave 0, so bit and button are both put
        // back and the owner hears nothing.
        if (m_maskDays == 0 && m_alwaysOneSelected) {
            m_maskDays = old | b;
            day->set_selected(true);
            return;
        }
    }
    m_onChangeCallback(this);
}

void kplGui3dDaysProController::DayLook(kplIGui3dButtonProController* button, EGfxState state) {
    kplGui3dTimeShell::DayLook(button, state);
}

void kplGui3dDaysProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    // The depth returned for the label layout is also the depth of every button.
    const float z = kplGui3dTimeShell::LayOutLabel(m_textItem.get(), size);
    const float w = size.x / 7;
    // the square a tenth short of the cell's shorter side, as the calendar's, so that two
    // chosen days side by side stay apart
    const Vector3 scale = kplGui3dTimeShell::CellScale(w, size.y) * 0.9f;
    // For a strip 1.4 wide and 0.3 high, w is 0.2: the pictures are 0.18 squares and the cells
    // start at x = 0, 0.2 and so on up to 1.2.
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        kplIGui3dButtonProController* day = m_days[i].get();
        kplIGui3dItem* item = day ? day->item() : nullptr;
        if (!item) continue;
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(scale);
            mesh->Update();
        }
        item->set_size({w, size.y, size.z});
        item->transform()->set_localPosition({static_cast<float>(i) * w, 0, z});
    }
}

// Handed to the shell in onAwake; it passes the layer on to the buttons alone, not to the strip's
// own item or caption.
void kplGui3dDaysProController::move_to_layer(int layer) {
    for (const auto& d : m_days)
        if (kplIGui3dButtonProController* day = d.get()) kplGui3dPanelParts::MoveToLayer(day->item(), layer);
}

void kplGui3dDaysProController::set_transparency(float t) {
    for (const auto& d : m_days)
        if (kplIGui3dButtonProController* day = d.get(); day && day->item()) day->item()->set_transparency(t);
}
