/*
 * Builds seven day buttons over a plain body, keeps one selected day and a list of chosen days,
 * and recolours the buttons to match. A tap enters through onDayTap, which either toggles the day
 * in the list (edit mode) or moves the selection, and then raises the events. Days are numbered
 * from Monday 0 throughout, so names and dates that start the week on Sunday are shifted in
 * onAwake. A button that could not be made leaves its slot empty, and the code that walks the
 * slots skips it.
 */
#include "widgets/climate/kplGui3dTavDaysProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "platform/StringCompare.h"
#include "platform/Utf8.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

namespace {

// Indexed by the same day number as m_dayButtons, so the order must stay Monday first.
const char* const kNames[7] = {"mondayButton", "tuesdayButton",  "wednesdayButton", "thursdayButton",
                               "fridayButton", "saturdayButton", "sundayButton"};

// Drops the texture so that the plain colour shows; an item without a mesh is left alone.
void Paint(kplIGui3dItem* item, const engine::Color& color) {
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(nullptr);
    mesh->set_color(color);
    mesh->Update();
}

} // namespace

kplGui3dTavDaysProController::kplGui3dTavDaysProController() { m_selectedDayList.reserve(7); }

kplGui3dTavDaysProController::~kplGui3dTavDaysProController() = default;

void kplGui3dTavDaysProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // the selector lays itself out only when its owner asks
    kplGui3dPanelParts::Follow(*body, {.layer =
                                           [this](int layer) {
                                               // The slots are read when the layer changes, not
                                               // now, so this can be registered before the buttons
                                               // exist.
                                               for (const auto& b : m_dayButtons)
                                                   kplGui3dPanelParts::MoveToLayer(b ? b->item() : nullptr, layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               for (const auto& b : m_dayButtons)
                                                   if (b && b->item()) b->item()->set_transparency(t);
                                           }});
    m_base.set_label("");
    body->set_name("tavDays");
    Paint(body, engine::Color::black());

    // the names begin with Sunday; the buttons with Monday
    const platform::Culture& culture = platform::Culture::GetOr(kplGui3dMeshText::localeName(), "en-US");
    // A copy, because the names are upper-cased in place below.
    std::array<std::string, 7> names = culture.abbreviatedDayNames;
    for (std::string& name : names) name = platform::ToUpper(name, culture);

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    for (int day = 0; day < 7; ++day) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* b = ref.get();
        if (!b || !b->item()) continue;
        m_dayButtons[day] = ref;
        kplIGui3dItem* item = b->item();
        item->transform()->SetParent(body->transform(), false);
        item->set_layer(body->layer());
        const engine::Vector3 p = item->transform()->localPosition();
        item->transform()->set_localPosition({p.x, p.y, -0.005f});
        Paint(item, skin ? skin->tavBackgroundColorA() : engine::Color::grey());
        b->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        // The day is captured by value, so each button keeps its own number after the loop moves
        // on.
        b->onClickedCallback().Set([this, day](kplIGui3dButtonProController*) { onDayTap(day); });
        item->set_name(kNames[day]);
        // Monday (0) takes names[1] and Sunday (6) takes names[0]. Cutting by code point keeps a
        // multi-byte first letter whole.
        b->set_label(std::string(platform::CutCodePoints(names[(day + 1) % 7], 1)));
    }

    // Monday 0 ... Sunday 6
    m_selectedDay = (platform::DateTime::Now().DayOfWeek() + 6) % 7;
    // Has to follow the loop, since light does nothing for an empty slot.
    light(m_selectedDay, true);
}

void kplGui3dTavDaysProController::onDestroy() { m_base.onDestroy(); }

void kplGui3dTavDaysProController::light(int day, bool lit) {
    if (day < 0 || day > 6 || !m_dayButtons[day]) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin) return;
    const engine::Color face = lit ? skin->tavSelectionColor() : skin->tavBackgroundColorA();
    Paint(m_dayButtons[day]->item(), face);
    // the day's letter stays readable on the light colour of a chosen day
    if (kplIGui3dMeshText* text = m_dayButtons[day]->text()) {
        text->set_color(kplContrast::ReadableOn(skin->textColor(), face));
        text->Update();
    }
}

// Raises no event; onDayTap does that for taps. In edit mode the day is stored but the lights
// stay, because they then show the chosen days.
void kplGui3dTavDaysProController::set_selectedDay(int day) {
    m_selectedDay = day;
    if (m_editMode || day < 0 || day > 6) return;
    for (int d = 0; d < 7; ++d) light(d, d == day);
}

// Both switching on and switching off restart the list with the selected day alone, so read the
// list before leaving edit mode. The lights are not touched: call set_selectedDay after switching
// off to light a single day again.
void kplGui3dTavDaysProController::set_editMode(bool value) {
    m_editMode = value;
    m_selectedDayList.clear();
    m_selectedDayList.push_back(m_selectedDay);
}

// Sorts the member itself, so days tapped as 4, 0, 2 come back as 0, 2, 4. The reference is to the
// live list, which later taps and set_editMode change.
const std::vector<int>& kplGui3dTavDaysProController::GetSelectedDayList() {
    std::sort(m_selectedDayList.begin(), m_selectedDayList.end());
    return m_selectedDayList;
}

kplIGui3dButtonProController* kplGui3dTavDaysProController::dayButton(int day) const {
    return day >= 0 && day < 7 ? m_dayButtons[day].get() : nullptr;
}

void kplGui3dTavDaysProController::onDayTap(int day) {
    if (m_editMode) {
        const auto at = std::find(m_selectedDayList.begin(), m_selectedDayList.end(), day);
        // Worked out before the list changes, because erasing or appending can invalidate the
        // iterator.
        const bool chosen = at != m_selectedDayList.end();
        if (chosen)
            m_selectedDayList.erase(at);
        else
            m_selectedDayList.push_back(day);
        light(day, !chosen);
        // Raised after the list and the light are updated, so handlers see the new choice;
        // m_selectedDay stays as it was.
        m_onDaysChangeCallback(this);
        m_onDayChangeCallback(this);
        return;
    }
    set_selectedDay(day);
    m_onDayChangeCallback(this);
}

void kplGui3dTavDaysProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const engine::Vector3 size = body->size();
    const float W = size.x, H = size.y, D = size.z;
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    const float p = camera ? camera->pixelSize().x : 0;
    // Shrinks the drawn mesh, not the item: with W = 700, H = 50 and p = 1 the factors are 0.99
    // and 0.96, so a 100 x 50 button is drawn 99 x 48. A zero size skips the division.
    const engine::Vector3 scale{W > 0 ? 1 - 7 * p / W : 1, H > 0 ? 1 - 2 * p / H : 1, 0};
    float x = 0, depth = -0.005f;
    bool first = true;
    for (const auto& ref : m_dayButtons) {
        kplIGui3dButtonProController* b = ref.get();
        if (!b || !b->item()) continue;
        kplIGui3dItem* item = b->item();
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale(scale);
        item->set_size({W / 7, H, D});
        engine::Transform* t = item->transform();
        // The first existing button's depth is given to the whole row, keeping it in one plane.
        if (first) {
            depth = t->localPosition().z;
            first = false;
        }
        t->set_localPosition({x, 0, depth});
        // Advances by the full item width plus a pixel: 0, 101, 202 in the example above. A
        // skipped button leaves no gap.
        x += item->size().x + p;
        b->Update();
    }
}
