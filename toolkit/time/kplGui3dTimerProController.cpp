/*
 * Builds and runs the weekly timer panel: a title bar, a carousel of programmes, a row of days and
 * a list of event lines for the chosen programme and day. The panel stores no schedule of its own:
 * changing the programme or day empties the list and calls the owner's day callback, which can
 * fill it again through AddEvent. Adding or editing goes through an editor controller whose back
 * and delete callbacks are set anew for each use, and ends in day_rebuild. m_lines holds the
 * reference, editor and user data of each line, while the list holds the display order.
 */
#include "toolkit/time/kplGui3dTimerProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"

#include <algorithm>

using engine::Vector3;

kplGui3dTimerProController::kplGui3dTimerProController() = default;
kplGui3dTimerProController::~kplGui3dTimerProController() = default;

// Creates the parts in order and connects them. Each part is checked after creation, so one that
// could not be made is left out and the other methods test for it. Without a scene object nothing
// is built.
void kplGui3dTimerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The item receives the address of m_textItem, which is still empty here and is filled by
    // CreateLabel further down.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    // showing or hiding the panel puts its editor away at once
    m_connections.push_back(m_baseItem->onShowStartCallback().Connect([this](bool) {
        if (m_eventController) hide_editor(*m_eventController, false);
    }));
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.01f);

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->set_label("TIMER");
        kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", -0.01f);
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_color(engine::Color::black());
            mesh->set_texture(nullptr);
        }
        // The icon and look are set before Draw, so that the first drawing already uses them. The
        // same order holds for the right button.
        if (kplIGui3dButtonProController* back = bar->buttonLeft()) {
            kplGui3dTimeParts::ShowIcon(*back, "arrow_left");
            back->onGfxStateCallback().Set(&kplGui3dTimeParts::TitleBarLook);
            m_connections.push_back(back->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
                if (!m_onBackCallback.Empty()) m_onBackCallback(this);
            }));
            back->Draw();
        }
        if (kplIGui3dButtonProController* add = bar->buttonRight()) {
            kplGui3dTimeParts::ShowIcon(*add, "add");
            add->onGfxStateCallback().Set(&kplGui3dTimeParts::TitleBarLook);
            m_connections.push_back(
                add->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { onAdd(); }));
            add->Draw();
        }
    }

    m_timersTab = kpl::Stage::Gui::System::CreateTabRef();
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->set_mode(kplGui3dTabProControllerEMode::Rotate);
        kplGui3dTimeParts::Adopt(*tab->item(), *obj, "_timersTab", -0.01f);
        // The order matters to the owner: lines added in the timer callback are wiped by
        // clear_lines, so lines for the new programme belong in the day callback that follows.
        m_connections.push_back(tab->onChangedCallback().Connect([this](kplIGui3dTabProController*) {
            if (!m_onTimerCallback.Empty()) m_onTimerCallback(this);
            clear_lines();
            if (!m_onDayCallback.Empty()) m_onDayCallback(this);
        }));
        m_names.BuildFollowing(*tab, -0.01f, m_connections);
    }

    m_days = kpl::Stage::Gui::System::CreateDaysRef();
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        // These three settings keep one day chosen at a time, which currentDay relies on when it
        // turns the mask into an index.
        days->set_toggle(true);
        days->set_multiSelection(false);
        days->set_alwaysOneSelected(true);
        kplGui3dTimeParts::Adopt(*days->item(), *obj, "_days", -0.01f);
        if (kplIGui3dMesh* mesh = days->item()->mesh()) mesh->set_color(engine::Color::black());
        m_connections.push_back(days->onChangeCallback().Connect([this](kplIGui3dDaysProController*) {
            clear_lines();
            if (!m_onDayCallback.Empty()) m_onDayCallback(this);
        }));
    }

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        list->set_outline(false);
        list->set_horizontal(false);
        kplGui3dTimeParts::Adopt(*list->item(), *obj, "_list", 0);
        if (kplIGui3dMesh* mesh = list->item()->mesh()) mesh->set_isEmpty(true);
    }

    // Comes last because it needs m_days; before the row exists it would do nothing.
    SelectToday();
}

// The connections go first, since their handlers hold this object's address and must not run while
// the lines and items are being taken down.
void kplGui3dTimerProController::onDestroy() {
    m_connections.clear();
    m_lines.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTimerProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTimerProController::text() const { return m_textItem.get(); }

void kplGui3dTimerProController::Update() {
    update_presentation();
    if (m_timersTab) m_timersTab->Update();
}

std::string kplGui3dTimerProController::label() const { return m_titleBar ? m_titleBar->label() : std::string(); }

void kplGui3dTimerProController::set_label(const std::string& label) {
    if (m_titleBar) m_titleBar->set_label(label);
}

// Returns -1 when there is no carousel.
int kplGui3dTimerProController::currentTimer() const { return m_timersTab ? m_timersTab->currentID() : -1; }

void kplGui3dTimerProController::set_currentTimer(int index) {
    if (m_timersTab) m_timersTab->set_currentID(index);
}

// Turns a mask with one bit into an index: 16 gives 4. An empty mask or one with several bits,
// such as 3, falls to the default and gives 0, the same answer as for mask 1.
int kplGui3dTimerProController::currentDay() const {
    switch (currentDayMask()) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32: return 5;
    case 64: return 6;
    default: return 0;
    }
}

void kplGui3dTimerProController::set_currentDay(int day) {
    // An index outside 0 to 6 is held to the nearest end: 9 becomes 6 and selects mask 64, -1
    // becomes 0 and selects mask 1.
    if (m_days) m_days->set_maskDays(1 << std::clamp(day, 0, 6));
}

int kplGui3dTimerProController::currentDayMask() const { return m_days ? m_days->maskDays() : 0; }

void kplGui3dTimerProController::SelectToday() {
    if (m_days) m_days->set_maskDays(kplGui3dTimeParts::DayBit(kplGui3dTimeParts::Now()));
}

// ---- lines

kplIGui3dEventSummaryProController* kplGui3dTimerProController::new_line() {
    kplControllerRef<kplIGui3dEventSummaryProController> ref = kpl::Stage::Gui::System::CreateEventSummaryRef();
    kplIGui3dEventSummaryProController* line = ref.get();
    if (!line || !line->item()) return nullptr;
    // The raw pointer is the key and the moved reference sits in the entry, so erasing the entry
    // gives up this panel's hold on the line. The editor is recorded now: a later change of
    // m_eventController does not reach lines already made.
    m_lines[line] = Line{std::move(ref), m_eventController, {}};
    line->onEditTimeCallback().Set([this](kplIGui3dEventSummaryProController* l) { on_edit_time(l); });
    line->onEditValueCallback().Set([this](kplIGui3dEventSummaryProController* l) {
        if (!m_onEventEditValueCallback.Empty()) m_onEventEditValueCallback(this, l);
    });
    line->onStateCallback().Set([this](kplIGui3dEventSummaryProController* l) {
        if (!m_onEventStateCallback.Empty()) m_onEventStateCallback(this, l);
    });
    return line;
}

// Expects a line from new_line, whose item has been checked. The width is taken from the list, or
// is 0 without one, and the line is updated at its final size before it joins the list.
void kplGui3dTimerProController::append(kplIGui3dEventSummaryProController* line) {
    kplIGui3dListProController* list = m_list.get();
    const float w = list && list->item() ? list->item()->size().x : 0;
    line->item()->set_size({w, kStripHeight, 0});
    line->Update();
    if (list) {
        list->AddItem(line, kpl::Value{}, false);
        list->Update();
    }
}

// Returns null if no line could be made. All values are set before append, whose Update then works
// with them. The pointer stays registered until the line is removed or the list is cleared, which
// a change of programme or day also does.
kplIGui3dEventSummaryProController* kplGui3dTimerProController::AddEvent(int maskDays, std::uint8_t hours,
                                                                         std::uint8_t minutes, bool disable) {
    kplIGui3dEventSummaryProController* line = new_line();
    if (!line) return nullptr;
    line->set_disable(disable);
    line->set_hours(hours);
    line->set_minutes(minutes);
    line->set_maskDays(maskDays);
    append(line);
    return line;
}

void kplGui3dTimerProController::remove_line(kplIGui3dEventSummaryProController* line) {
    auto it = m_lines.find(line);
    // A null pointer or a line already removed is not in the map and ends here, before anything is
    // dereferenced.
    if (it == m_lines.end()) return;
    if (kplIGui3dListProController* list = m_list.get())
        list->RemoveItem(line, true);
    else if (line->item() && line->item()->gameObject())
        line->item()->gameObject()->Destroy();
    // Erased last, so that the panel's reference lasts while the list or the branch above still
    // uses the line. Callers must not use the pointer afterwards.
    m_lines.erase(it);
}

void kplGui3dTimerProController::RemoveEvent(kplIGui3dBaseController* line) {
    // A controller of another type casts to null, which remove_line ignores.
    remove_line(dynamic_cast<kplIGui3dEventSummaryProController*>(line));
}

// Empties the list before dropping the references, the same order as in remove_line. User data
// stored with the lines goes too.
void kplGui3dTimerProController::clear_lines() {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    m_lines.clear();
}

void kplGui3dTimerProController::RemoveAllEvents() { clear_lines(); }

void kplGui3dTimerProController::RemoveAllTimers() {
    if (m_timersTab) m_timersTab->ClearAllTabs();
    clear_lines();
}

void kplGui3dTimerProController::AddTimer(const std::string& name) {
    if (m_timersTab) m_timersTab->AddTab(name);
}

std::string kplGui3dTimerProController::GetTimerName(int id) const {
    // An index outside 0 to tabsCount() - 1 gives an empty name instead of reaching the carousel;
    // with 3 tabs, 3 is already out.
    if (!m_timersTab || id < 0 || id >= m_timersTab->tabsCount()) return {};
    return m_timersTab->GetTabName(id);
}

// Replaces any earlier data of the line. Data for a line that is not registered is dropped without
// notice.
void kplGui3dTimerProController::SetEventUserData(kplIGui3dBaseController* line, std::any userData) {
    auto it = m_lines.find(dynamic_cast<kplIGui3dEventSummaryProController*>(line));
    if (it != m_lines.end()) it->second.userData = std::move(userData);
}

std::any kplGui3dTimerProController::GetEventUserData(kplIGui3dBaseController* line) const {
    auto it = m_lines.find(dynamic_cast<kplIGui3dEventSummaryProController*>(line));
    // Hands out a copy; an empty std::any means either an unknown line or one without data.
    return it == m_lines.end() ? std::any{} : it->second.userData;
}

// Reads the list and not m_lines, because the map is keyed by pointer and knows nothing of the
// order on screen. Rows of other types are skipped.
std::vector<kplIGui3dEventSummaryProController*> kplGui3dTimerProController::lines() const {
    std::vector<kplIGui3dEventSummaryProController*> out;
    if (const kplIGui3dListProController* list = m_list.get())
        for (kplIGui3dBaseController* row : list->children())
            if (auto* line = dynamic_cast<kplIGui3dEventSummaryProController*>(row)) out.push_back(line);
    return out;
}

// Unlike a change of programme, this does not clear the lines first, so a day callback that adds
// lines adds them to those present.
void kplGui3dTimerProController::DispatchEvents() {
    if (!m_onTimerCallback.Empty()) m_onTimerCallback(this);
    if (!m_onDayCallback.Empty()) m_onDayCallback(this);
}

// Drops every line and asks the owner to supply the day again. Line pointers held from before the
// call are no longer registered after it.
void kplGui3dTimerProController::day_rebuild() {
    clear_lines();
    if (!m_onDayRebuildCallback.Empty()) m_onDayRebuildCallback(this);
}

// ---- the editor

void kplGui3dTimerProController::open_editor(kplIGui3dEventProController& editor) {
    kplIGui3dItem* item = editor.item();
    if (!item || !m_baseItem) return;
    item->set_size(m_baseItem->size());
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    Vector3 at = item->transform()->position();
    // Set after the alignment, so that x and y keep the centred place and only the depth changes:
    // a panel at z 5 puts the editor at 4.
    at.z = m_baseItem->transform()->position().z - 1;
    item->transform()->set_position(at);
    editor.Update();
    item->Show(true, true, 0, false);
}

void kplGui3dTimerProController::hide_editor(kplIGui3dEventProController& editor, bool animated) {
    // An editor that is already inactive is left alone, so repeated calls do not start another
    // hide.
    if (kplIGui3dItem* item = editor.item(); item && item->isActive()) item->Show(false, animated, 0, true);
}

void kplGui3dTimerProController::onAdd() {
    if (kplIGui3dEventProController* editor = m_eventController) {
        // For a new event there is no line to remove yet, so delete just closes the editor, while
        // back confirms the event.
        editor->onDeleteCallback().Set([this](kplIGui3dEventProController* e) {
            hide_editor(*e, true);
            e->onDeleteCallback().Clear();
        });
        editor->onBackCallback().Set([this](kplIGui3dEventProController* e) { on_confirm_new(e); });
        editor->SetNowDateTime();
        // Follows SetNowDateTime so that the day chosen in the row is what the editor ends up
        // with, whatever today is.
        editor->set_maskDays(currentDayMask());
        open_editor(*editor);
    }
    // Called with or without an editor, and after the editor has been opened.
    if (!m_onAddCallback.Empty()) m_onAddCallback(this);
}

// Turns the editor's values into a line and reports it through the add callback. The owner must
// store the event during that callback, because day_rebuild at the end clears the list, the new
// line included.
void kplGui3dTimerProController::on_confirm_new(kplIGui3dEventProController* editor) {
    editor->onBackCallback().Clear();
    if (kplIGui3dEventSummaryProController* line = new_line()) {
        line->set_hours(editor->hours());
        line->set_minutes(editor->minutes());
        line->set_maskDays(editor->maskDays());
        append(line);
        if (!m_onEventAddCallback.Empty()) m_onEventAddCallback(this, line);
    }
    hide_editor(*editor, true);
    editor->onBackCallback().Clear();
    day_rebuild();
}

// Opens the editor recorded with the line when it was made; a line without one does nothing. Both
// callbacks are replaced on each call, so they act on the line edited last.
void kplGui3dTimerProController::on_edit_time(kplIGui3dEventSummaryProController* line) {
    auto it = m_lines.find(line);
    if (it == m_lines.end() || !it->second.editor) return;
    kplIGui3dEventProController* editor = it->second.editor;
    editor->onBackCallback().Set([this, line](kplIGui3dEventProController* e) {
        // Runs before the line takes the new values, so the owner can compare the old time in the
        // line with the new one in the editor.
        if (!m_onEventEditCallback.Empty()) m_onEventEditCallback(this, e, line);
        // The edit callback may have removed the line, so it is touched only if it is still
        // registered.
        if (m_lines.count(line)) {
            line->set_hours(e->hours());
            line->set_minutes(e->minutes());
            line->set_maskDays(e->maskDays());
            line->Update();
        }
        hide_editor(*e, true);
        e->onBackCallback().Clear();
        day_rebuild();
    });
    editor->onDeleteCallback().Set([this, line](kplIGui3dEventProController* e) {
        // The owner is told while the line still exists and can read its values and user data;
        // remove_line follows.
        if (!m_onEventRemoveCallback.Empty()) m_onEventRemoveCallback(this, line);
        remove_line(line);
        e->onDeleteCallback().Clear();
        hide_editor(*e, true);
        day_rebuild();
    });
    editor->set_hours(line->hours());
    editor->set_minutes(line->minutes());
    editor->set_maskDays(line->maskDays());
    open_editor(*editor);
}

// ---- layout

void kplGui3dTimerProController::update_presentation() {
    // m_baseItem is still empty while CreateItem runs, so a layout call from there would end here.
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y, d = size.z;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float t = skin ? skin->titelBarHeight() : 0.2f;
    // The bar, carousel and days share the label's depth, or -0.01 without a label.
    const float z = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : -0.01f;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr) {
        bar->set_size({w, t, d});
        bar->transform()->set_localPosition({0, 0, z});
    }
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->item()->set_size({w, kStripHeight, d});
        tab->item()->transform()->set_localPosition({0, -t, z});
        m_names.Size(*tab);
    }
    if (kplIGui3dItem* days = m_days ? m_days->item() : nullptr) {
        days->set_size({w, kStripHeight, d});
        days->transform()->set_localPosition({0, -t - kStripHeight, z});
    }
    if (kplIGui3dItem* list = m_list ? m_list->item() : nullptr) {
        // Held at 0 so that a panel lower than the bar and both strips does not give the list a
        // negative height.
        list->set_size({w, std::max(0.0f, h - t - 2 * kStripHeight), d});
        // The list keeps its own depth, set to 0 when it was adopted, and does not take z like the
        // parts above.
        const float lz = list->transform()->localPosition().z;
        list->transform()->set_localPosition({0, -t - 2 * kStripHeight, lz});
    }
}

void kplGui3dTimerProController::move_to_layer(int layer) {
    // The name labels are passed on separately, since m_names is not a controller and does not fit
    // the loop below.
    m_names.MoveToLayer(layer);
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_titleBar.get()),
          static_cast<kplIGui3dBaseController*>(m_timersTab.get()), static_cast<kplIGui3dBaseController*>(m_days.get()),
          static_cast<kplIGui3dBaseController*>(m_list.get())})
        if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
}

void kplGui3dTimerProController::set_transparency(float value) {
    // Same walk as move_to_layer; a part added to the panel needs an entry in both loops.
    m_names.SetTransparency(value);
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_titleBar.get()),
          static_cast<kplIGui3dBaseController*>(m_timersTab.get()), static_cast<kplIGui3dBaseController*>(m_days.get()),
          static_cast<kplIGui3dBaseController*>(m_list.get())})
        if (part && part->item()) part->item()->set_transparency(value);
}
