/*
 * Runs a panel that lists the events of one timer on one day, below a title bar, a carousel of
 * timer names and a day selector. A change of timer or day empties the list and calls the owner
 * back, which fills it through AddEvent. One editor, handed in by SetEventController, serves both
 * old and new events: its back and delete handlers are replaced at each opening and end in a
 * rebuild of the list. m_lines records the live lines, and the editor's handlers check it before
 * they touch one. onAwake comes first, since layout does nothing without the base item.
 */
#include "widgets/timers/kplGui3dTavTimerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using EFont = kplIGui3dAppUtility::EFontSize;

namespace {

// the carousel and the days selector are 0.2 high whatever the row height
constexpr float kStripHeight = 0.2f;

// A title bar's label at `fontSize`, smaller where the whole label does not fit between
// the bar's buttons (a long device name on an upright screen), never cut.
void FitTitle(kplIGui3dTitleBarProController& bar, float fontSize) {
    // With a room of 0.5 and a label 0.8 wide at size 0.06, the size becomes 0.06 * 0.5 / 0.8 =
    // 0.0375. A label that fits keeps fontSize. The size is set afresh first, so repeated calls do
    // not shrink the label further and a shorter label grows back.
    kplIGui3dMeshText* t = bar.text();
    if (!t) return;
    t->set_fontSize(fontSize);
    t->set_fontStyle(engine::FontStyle::Normal);
    bar.Update(); // lays out the room between the buttons
    // the text's room is its container less its offset
    const float room = (t->containerSize().x - t->offset().x) * 0.95f;
    // Overflow is on just for the measuring, so that the width found is that of the whole label
    // and not of what the container lets through.
    t->set_overflow(true);
    const float wide = t->MeasureText(t->text()).x;
    t->set_overflow(false);
    // A room of zero or less, as before the first real layout, leaves the size alone; scaling by
    // it would give a zero or negative font.
    if (room > 0 && wide > room) t->set_fontSize(fontSize * room / wide);
    t->Update();
}
// How long a carousel face takes to reach its resting place once a drag ends; during the drag the
// faces follow with no delay.
constexpr float kGlideSeconds = 0.5f;

// Asked anew on each call and kept nowhere, so a layout after a screen change works with the
// present row height.
float RowH() { return vnUtility::CalculateHeightRow(0); }

// Does nothing for a missing item or transform, so layout code can pass parts that were never
// made.
void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// Accepts null and widgets without an item or object. An object already marked for destruction is
// left alone, so closing twice asks for it once.
void DestroyObject(kplIGui3dBaseController* widget) {
    kplIGui3dItem* item = widget ? widget->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}

// A pressed button shows colour A, any other state colour C.
void PressLook(kplIGui3dButtonProController* button, EGfxState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh || !skin) return;
    mesh->set_color(state == EGfxState::Selected ? skin->tavBackgroundColorA() : skin->tavBackgroundColorC());
    mesh->Update();
}

// The state is ignored: a carousel face has the selected look whatever happens to the button, and
// this handler puts it back on each state change.
void ShadowLook(kplIGui3dButtonProController* button, EGfxState) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh || !skin) return;
    mesh->set_color(skin->backgroundSelectedColor());
    if (skin->iconsSelected()) mesh->set_texture(skin->iconsSelected()->texture());
}

} // namespace

// The editor belongs to a scene object that may go away on its own. The raw pointer is handed out
// only while the handle to that object still resolves; otherwise callers get null and skip their
// work.
kplIGui3dEventProController* kplGui3dTavTimerProController::EditorRef::get() const {
    return object.get() ? editor : nullptr;
}

kplGui3dTavTimerProController::kplGui3dTavTimerProController() = default;
kplGui3dTavTimerProController::~kplGui3dTavTimerProController() = default;

// Builds the parts under the panel's own object, base item first because the feedback bar takes
// its size. Each part is tested after its creation, so one that could not be made is left out and
// the others still work.
void kplGui3dTavTimerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float h = RowH();

    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    // Runs at the start of a show whichever way it goes, as the flag is not looked at: an editor
    // left open does not stay up when the panel comes or goes.
    m_connections.push_back(m_baseItem->onShowStartCallback().Connect([this](bool) { hide_editor_now(); }));
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorC());
        mesh->set_texture(skin->tavBackgroundTexture());
        // Repeats the texture once per row height: an app height of 2 with rows of 0.2 gives 10
        // repeats. A row height of zero falls back to 1 instead of dividing by it.
        mesh->set_textureSize({1, h > 0 ? vnScreen::AppHeight() / h : 1});
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.01f);

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->set_label("TIMER");
        kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", -0.01f);
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBarColor());
            mesh->set_texture(skin->tavBarBackground());
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = bar->text()) t->set_overflow(false);
        if (kplIGui3dButtonProController* back = bar->buttonLeft()) {
            kplGui3dTimeParts::ShowIcon(*back, "arrow_left");
            back->onGfxStateCallback() += &kplGui3dTimeParts::ArrowLook;
            // The connection is kept in m_connections because the handler captures this; onDestroy
            // drops them together.
            m_connections.push_back(
                back->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { raise(m_onBackCallback); }));
            back->Draw();
        }
        if (kplIGui3dButtonProController* add = bar->buttonRight()) {
            // every title bar's right button is "_btnRight": this one is named for what it does
            if (add->item()) add->item()->set_name("_addEvent");
            kplGui3dTimeParts::ShowIcon(*add, "add");
            add->onGfxStateCallback() += &kplGui3dTimeParts::ArrowLook;
            // The editor is filled and shown before the add callback runs, so a handler that looks
            // at the editor finds the new event's starting values. The callback is raised even
            // when no editor is set.
            m_connections.push_back(add->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
                open_editor_for_new();
                raise(m_onAddCallback);
            }));
            add->Draw();
        }
        if (kplIGui3dButtonProController* cal = bar->buttonOption(); cal && cal->item()) {
            cal->item()->set_isActive(true);
            cal->set_toggle(false);
            cal->set_label("");
            // Button state changes would otherwise go to whatever look handlers apply; the icon's
            // texture, colour and scale are set once below and are meant to hold.
            cal->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
            if (kplIGui3dMesh* mesh = cal->item()->mesh()) {
                if (skin) mesh->set_texture(skin->calendarTexture());
                mesh->set_textureSize({1, 1});
                mesh->set_textureOffset({0, 0});
                mesh->set_color(engine::Color::white());
                mesh->set_scale({0.5f, 0.5f, 0});
                mesh->Update();
            }
            m_connections.push_back(
                cal->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { OpenYearCalendar(); }));
        }
    }

    m_timersTab = kpl::Stage::Gui::System::CreateTabRef();
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->set_mode(kplGui3dTabProControllerEMode::Rotate);
        kplGui3dTimeParts::Adopt(*tab->item(), *obj, "_timersTab", -0.01f);
        m_connections.push_back(
            tab->onChangedCallback().Connect([this](kplIGui3dTabProController*) { on_tab_changed(); }));
        // Makes the handler for the three carousel callbacks. Start and move pass glide false, so
        // the faces stick to the finger; the end passes true, so they ease into their resting
        // places.
        auto faces = [this](bool glide) {
            return [this, glide](kplIGui3dTabProController*, const std::array<int, 2>& indices,
                                 const std::array<float, 2>&, const std::array<float, 2>& positions,
                                 const std::array<engine::Quaternion, 2>& rotations) {
                on_tab_faces(indices, positions, rotations, glide);
            };
        };
        m_connections.push_back(tab->onInteractStartCallback().Connect(faces(false)));
        m_connections.push_back(tab->onInteractCallback().Connect(faces(false)));
        m_connections.push_back(tab->onInteractEndCallback().Connect(faces(true)));
        if (kplIGui3dMesh* mesh = tab->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
        }
        engine::SceneObject* tabObj = tab->item()->gameObject();
        // Two buttons stand for the up to two timer names visible while the carousel turns. They
        // take no input, so drags reach the tab beneath, and stay inactive until on_tab_faces
        // reports a face for them.
        for (int k = 0; k < 2; ++k) {
            m_timerShadow[k] = kpl::Stage::Gui::System::CreateButtonRef();
            kplIGui3dButtonProController* shadow = m_timerShadow[k].get();
            if (!shadow || !shadow->item() || !tabObj) continue;
            kplGui3dTimeParts::Adopt(*shadow->item(), *tabObj, k == 0 ? "_timerShadow0" : "_timerShadow1", -0.01f);
            shadow->set_label("");
            shadow->onGfxStateCallback() += &ShadowLook;
            shadow->item()->set_isInteractive(false);
            if (kplIGui3dMesh* mesh = shadow->item()->mesh()) mesh->set_isEmpty(true);
            shadow->item()->set_isActive(false);
        }
    }

    m_days = kpl::Stage::Gui::System::CreateDaysRef();
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        // Single selection with one day always selected keeps the mask at exactly one bit, which
        // currentDay relies on to turn it into an index.
        days->set_toggle(true);
        days->set_multiSelection(false);
        days->set_alwaysOneSelected(true);
        kplGui3dTimeParts::Adopt(*days->item(), *obj, "_days", -0.01f);
        if (kplIGui3dMesh* mesh = days->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
        }
        m_connections.push_back(
            days->onChangeCallback().Connect([this](kplIGui3dDaysProController*) { on_day_change(); }));
    }

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        list->set_outline(false);
        kplGui3dTimeParts::Adopt(*list->item(), *obj, "_list", 0);
        if (kplIGui3dMesh* mesh = list->item()->mesh()) mesh->set_isEmpty(true);
        list->set_horizontal(false);
    }

    // Comes after the list is made and the day handler is connected: if the selector reports this
    // change, on_day_change finds a list to clear and the panel starts on today.
    SelectToday();

    // A bare scene object with its own mesh, not a toolkit widget, which is why layer,
    // transparency and Term are handled for it separately further down.
    engine::SceneObject* bar = engine::SceneObject::Create("_feedbackBar");
    bar->transform().SetParent(&obj->transform(), false);
    bar->transform().set_localPosition({0, 0, 0});
    bar->set_layer(obj->layer());
    m_feedbackBar = std::make_unique<kplGui3dMesh>(0);
    m_feedbackBar->Init(bar);
    m_feedbackBar->set_color(skin ? skin->tavFeedbackColor() : engine::Color::white());
    // A provisional size; update_presentation replaces it with a thin upright bar beside the
    // carousel and the days.
    m_feedbackBar->set_size(m_baseItem->size());
    // Hidden until set_isFeedbackBarVisible(true), which does no more than switch this object on.
    bar->set_active(false);
    m_feedbackBar->Update();
}

// Connections go first, so no part can call back into a panel that is half taken down.
void kplGui3dTavTimerProController::onDestroy() {
    m_connections.clear();
    // The panel destroys the editor it was given, so whoever called SetEventController must not
    // keep using it afterwards. Its two callbacks capture this and are cleared before the object
    // is told to go.
    if (kplIGui3dEventProController* editor = m_eventController.get()) {
        editor->onBackCallback().Clear();
        editor->onDeleteCallback().Clear();
        DestroyObject(editor);
    }
    m_eventController = {};
    m_lines.clear();
    m_userData.clear();
    if (m_feedbackBar) m_feedbackBar->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavTimerProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavTimerProController::text() const { return m_textItem.get(); }
kplIGui3dEventProController* kplGui3dTavTimerProController::eventController() const { return m_eventController.get(); }
std::vector<kplIGui3dTavEventSummaryProController*> kplGui3dTavTimerProController::lines() const { return m_lines; }

void kplGui3dTavTimerProController::Update() {
    update_presentation();
    // the carousel reports its resting faces again: the names come back to rest
    if (kplIGui3dTabProController* tab = m_timersTab.get()) tab->Update();
}

// An event without handlers is skipped, so owners need to connect just the ones they care about.
void kplGui3dTavTimerProController::raise(kplGui3dTavTimerProEvent& callback) {
    if (!callback.Empty()) callback(this);
}

void kplGui3dTavTimerProController::raise(kplGui3dTavTimerProLineEvent& callback,
                                          kplIGui3dTavEventSummaryProController* line) {
    if (!callback.Empty()) callback(this, line);
}

// ---- properties

std::string kplGui3dTavTimerProController::label() const {
    const kplIGui3dTitleBarProController* bar = m_titleBar.get();
    return bar ? bar->label() : std::string();
}

// An equal label returns early and spares the title's measuring. A new one is fitted at once from
// 0.3 of a row height, without waiting for the next layout.
void kplGui3dTavTimerProController::set_label(const std::string& label) {
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->label() != label) {
        bar->set_label(label);
        if (bar->item()) FitTitle(*bar, RowH() * 0.3f);
    }
}

// Reads the object's own active flag and keeps no copy, so it reports false before onAwake has
// made the bar.
bool kplGui3dTavTimerProController::isFeedbackBarVisible() const {
    engine::SceneObject* obj = m_feedbackBar ? m_feedbackBar->gameObject() : nullptr;
    return obj && obj->active();
}

void kplGui3dTavTimerProController::set_isFeedbackBarVisible(bool visible) {
    if (engine::SceneObject* obj = m_feedbackBar ? m_feedbackBar->gameObject() : nullptr) obj->set_active(visible);
}

// Bit k of the mask is day k: mask 8 gives 3, mask 64 gives 6. An empty mask, or one with several
// bits such as 5, gives 0, which cannot be told apart from day 0.
int kplGui3dTavTimerProController::currentDay() const {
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

// Out-of-range days are held to 0 .. 6, so 9 becomes 6 and sets mask 64, and -1 becomes 0 and sets
// mask 1. Without the clamp a negative shift would be undefined.
void kplGui3dTavTimerProController::set_currentDay(int day) {
    if (kplIGui3dDaysProController* days = m_days.get()) days->set_maskDays(1 << std::clamp(day, 0, 6));
}

// Returns -1 while there are no tabs, so callers must test it before using it as an index.
int kplGui3dTavTimerProController::currentTimer() const {
    const kplIGui3dTabProController* tab = m_timersTab.get();
    return tab && tab->tabsCount() > 0 ? tab->currentID() : -1;
}

// Ignored while there are no tabs, so timers have to be added before one can be chosen.
void kplGui3dTavTimerProController::set_currentTimer(int index) {
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->tabsCount() > 0) tab->set_currentID(index);
}

// Returns 0 when the selector was not made; callers that need a day then see an empty mask.
std::uint8_t kplGui3dTavTimerProController::currentDayMask() const {
    const kplIGui3dDaysProController* days = m_days.get();
    return static_cast<std::uint8_t>(days ? days->maskDays() : 0);
}

// The dates are stored whether or not the calendar is open: an open one is redrawn with them at
// once, a later one picks them up in OpenYearCalendar.
void kplGui3dTavTimerProController::set_selectedDateInCalendar(const std::vector<platform::DateTime>& dates) {
    m_selectedDateInCalendar = dates;
    if (kplIGui3dYearCalendarProController* cal = m_calendar.get()) {
        cal->SelectDays(m_selectedDateInCalendar);
        cal->Draw();
    }
}

// ---- tabs

void kplGui3dTavTimerProController::AddTimer(const std::string& name) {
    if (kplIGui3dTabProController* tab = m_timersTab.get()) tab->AddTab(name);
}

std::string kplGui3dTavTimerProController::GetTimerName(int id) const {
    const kplIGui3dTabProController* tab = m_timersTab.get();
    return tab ? tab->GetTabName(id) : std::string();
}

// The lines belong to the selected timer, so they go together with the tabs.
void kplGui3dTavTimerProController::RemoveAllTimers() {
    if (kplIGui3dTabProController* tab = m_timersTab.get()) tab->ClearAllTabs();
    remove_all_lines();
}

// Places the two name buttons on the carousel faces. An index of -1 means that slot has no face at
// the moment.
void kplGui3dTavTimerProController::on_tab_faces(const std::array<int, 2>& indices,
                                                 const std::array<float, 2>& positions,
                                                 const std::array<engine::Quaternion, 2>& rotations, bool glide) {
    // Activity and label are settled for both buttons before either is moved, since the second
    // loop chooses between gliding and jumping by the activity set here.
    for (int k = 0; k < 2; ++k) {
        kplIGui3dButtonProController* shadow = m_timerShadow[k].get();
        kplIGui3dItem* item = shadow ? shadow->item() : nullptr;
        if (!item) continue;
        const bool shown = indices[k] != -1;
        item->set_isActive(shown);
        shadow->set_label(GetTimerName(indices[k]));
    }
    for (int k = 0; k < 2; ++k) {
        kplIGui3dButtonProController* shadow = m_timerShadow[k].get();
        kplIGui3dItem* item = shadow ? shadow->item() : nullptr;
        if (!item || !item->transform()) continue;
        // World coordinates: the carousel gives just the x, while y and z are kept from where the
        // button already is.
        const Vector3 at = item->transform()->position();
        const Vector3 to{positions[k], at.y, at.z};
        // A face that is not shown jumps to its place even at the end of a drag, so it does not
        // slide in from a stale position when it is next switched on.
        if (glide && item->isActive()) {
            item->TranslateInTime(to, kGlideSeconds);
            item->RotateInTime(rotations[k], kGlideSeconds);
        } else {
            item->TranslateInTime(to, 0);
            item->RotateInTime(rotations[k], 0);
        }
    }
}

// The timer callback comes before the list is emptied, so lines added in it would be lost; the day
// callback comes after and is the place to add them.
void kplGui3dTavTimerProController::on_tab_changed() {
    raise(m_onTimerCallback);
    remove_all_lines();
    if (!m_onDayCallback.Empty()) {
        m_onDayCallback(this);
        // Set after the handler has filled the list, so that the next fill starts again with
        // colour A whatever number of lines this one had.
        m_bkgColoA = true;
    }
}

// ---- days

void kplGui3dTavTimerProController::SelectToday() {
    // Goes through the selector like a choice by hand, so the mask stays the one place where the
    // selected day is kept.
    if (kplIGui3dDaysProController* days = m_days.get())
        days->set_maskDays(kplGui3dTimeParts::DayBit(kplGui3dTimeParts::Now()));
}

// The old day's lines are gone before the owner is asked for the new day's, so the handler only
// adds and need not clear.
void kplGui3dTavTimerProController::on_day_change() {
    remove_all_lines();
    if (!m_onDayCallback.Empty()) {
        m_onDayCallback(this);
        m_bkgColoA = true;
    }
}

// Follows a save or delete in the editor. The colour flag is set before the callback here, so
// lines added by its handler begin with colour A. Line pointers obtained earlier must not be used
// after this call.
void kplGui3dTavTimerProController::on_day_rebuild() {
    m_bkgColoA = true;
    remove_all_lines();
    raise(m_onDayRebuildCallback);
}

// Repeats the timer and day callbacks without emptying the list, unlike on_tab_changed. Lines
// still present stay, and a handler that adds the day's events puts them after those; call
// RemoveAllEvents first for a fresh fill.
void kplGui3dTavTimerProController::DispatchEvents() {
    raise(m_onTimerCallback);
    if (!m_onDayCallback.Empty()) {
        m_onDayCallback(this);
        m_bkgColoA = true;
    }
}

// ---- lines

kplIGui3dTavEventSummaryProController*
kplGui3dTavTimerProController::AddEvent(std::uint8_t days, int hours, int minutes, std::uint8_t mode, bool disabled) {
    // The line is tied to the editor set at this moment. Replacing the editor later does not
    // change lines already added, so SetEventController belongs before the first AddEvent.
    return make_line(m_eventController, days, hours, minutes, mode, disabled);
}

// Makes, wires, fills and lists one line. Returns null when there is no list or the line cannot be
// made, so callers must test the result.
kplIGui3dTavEventSummaryProController* kplGui3dTavTimerProController::make_line(const EditorRef& editor,
                                                                                std::uint8_t days, int hours,
                                                                                int minutes, std::uint8_t mode,
                                                                                bool disabled) {
    kplIGui3dListProController* list = m_list.get();
    if (!list || !list->item()) return nullptr;
    kplControllerRef<kplIGui3dTavEventSummaryProController> created;
    // A line that fails to build is written to the console and skipped, so one bad line does not
    // stop the owner's loop over its events.
    try {
        created = vnFactory::CreateEventSummary("_eventSummary");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("week-timer panel: an event line cannot be made: ") + e.what());
        return nullptr;
    }
    kplIGui3dTavEventSummaryProController* line = created.get();
    if (!line || !line->item()) return nullptr;

    line->onEditTimeCallback().Clear();
    // Captures the editor reference by value. If that editor has been destroyed by the time of the
    // tap, its get returns null and nothing opens.
    line->onEditTimeCallback() +=
        [this, editor](kplIGui3dTavEventSummaryProController* sender) { open_editor_for(editor, sender); };
    line->onEditValueCallback().Clear();
    line->onEditValueCallback() +=
        [this](kplIGui3dTavEventSummaryProController* sender) { raise(m_onEventEditValueCallback, sender); };
    line->onStateCallback().Clear();
    line->onStateCallback() +=
        [this](kplIGui3dTavEventSummaryProController* sender) { raise(m_onEventStateCallback, sender); };
    line->onModeCallback().Clear();
    line->onModeCallback() +=
        [this](kplIGui3dTavEventSummaryProController* sender) { raise(m_onEventModeCallback, sender); };

    // the mode first: its change resets the time, which comes after it
    line->set_mode(mode);
    line->set_disable(disabled);
    line->set_hours(hours);
    line->set_minutes(minutes);
    line->set_maskDays(days);
    line->set_isModeEnable(m_useModeInEvents);

    kplIGui3dItem* item = line->item();
    // The line takes the list's present width; later size changes reach it through
    // update_presentation, which walks m_lines.
    item->set_size({list->item()->size().x, RowH(), 0});
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(skin->tavBackgroundTexture());
            // Neighbouring lines alternate between colours A and B. The flag carries over between
            // calls, so three lines from a fresh start read A, B, A.
            mesh->set_color(m_bkgColoA ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
            mesh->Update();
        }
    }
    m_bkgColoA = !m_bkgColoA;
    line->Update();
    list->AddItem(line, kpl::Value(), false);
    // From here on the line counts as live: the editor's handlers look for its pointer in this
    // vector before they use it.
    m_lines.push_back(line);
    return line;
}

// Keyed by the line's address; a second call for the same line replaces the earlier data, and null
// is ignored. The entry goes when the line is removed, so it must be set again after a rebuild.
void kplGui3dTavTimerProController::SetEventUserData(kplIGui3dTavEventSummaryProController* line, std::any data) {
    if (line) m_userData[line] = std::move(data);
}

// Returns a copy, and an empty std::any for a line without data. A caller should test has_value or
// use the pointer form of any_cast.
std::any kplGui3dTavTimerProController::GetEventUserData(kplIGui3dTavEventSummaryProController* line) const {
    auto it = m_userData.find(line);
    return it == m_userData.end() ? std::any() : it->second;
}

// A null, foreign or already removed line is not found and nothing happens. The line is taken out
// of both tables before the list removes it, so neither is left holding its address.
void kplGui3dTavTimerProController::remove_line(kplIGui3dTavEventSummaryProController* line) {
    auto it = std::find(m_lines.begin(), m_lines.end(), line);
    if (it == m_lines.end()) return;
    m_lines.erase(it);
    m_userData.erase(line);
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveItem(line, true);
}

// The two tables are emptied before the list removes its items, so no callback during that removal
// can find an old line through them.
void kplGui3dTavTimerProController::remove_all_lines() {
    m_lines.clear();
    m_userData.clear();
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
}

void kplGui3dTavTimerProController::RemoveEvent(kplIGui3dTavEventSummaryProController* line) { remove_line(line); }

// The owner's full reset. Beyond remove_all_lines it restarts the colours, hides the editor and
// closes each line's edit mode, which has to happen while m_lines still names the lines.
void kplGui3dTavTimerProController::RemoveAllEvents() {
    m_bkgColoA = true;
    hide_editor_now();
    for (kplIGui3dTavEventSummaryProController* line : m_lines) line->CloseEditMode();
    remove_all_lines();
}

// ---- the event editor

void kplGui3dTavTimerProController::SetEventController(kplIGui3dEventProController* editor) {
    // Emptied first, so a null editor or one without an item leaves the panel with none, and the
    // add button then opens nothing. The editor held before is let go of here, not destroyed.
    m_eventController = {};
    if (!editor || !editor->item()) return;
    // Pointer and scene object are stored together, so that EditorRef::get can tell whether the
    // editor still exists.
    m_eventController = {editor, editor->item()->gameObject()};
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float h = RowH();
    editor->item()->set_name("_eventController");
    if (kplIGui3dTitleBarProController* bar = editor->titleBar(); bar && bar->item()) {
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBarBackground());
            mesh->set_color(skin->tavBarColor());
            mesh->Update();
        }
    }
    if (kplIGui3dMesh* mesh = editor->item()->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_textureSize({1, h > 0 ? vnScreen::AppHeight() / h : 1});
        mesh->Update();
    }
    editor->set_titleBarSizeY(h);
    if (kplIGui3dTitleBarProController* bar = editor->titleBar()) {
        // Copies the panel's label as it is now; a later set_label changes the panel's bar alone,
        // so the label should be set before the editor.
        bar->set_label(label());
        // the back arrow that takes the event: named apart from the panel's own back arrow
        if (kplIGui3dButtonProController* back = bar->buttonLeft(); back && back->item())
            back->item()->set_name("_eventBack");
        FitTitle(*bar, h * 0.3f);
    }
}

void kplGui3dTavTimerProController::hide_editor_now() {
    if (kplIGui3dEventProController* editor = m_eventController.get(); editor && editor->item())
        editor->item()->Show(false, false, 0, true);
}

// Makes the editor cover the panel: the same size, aligned to the screen, one unit nearer than the
// panel in world z, so a panel at z 0 has its editor at -1.
void kplGui3dTavTimerProController::place_editor(kplIGui3dEventProController& editor) {
    kplIGui3dItem* item = editor.item();
    if (!item || !m_baseItem) return;
    item->set_size(m_baseItem->size());
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        // Only z is changed, after AlignToScreen, so the x and y found by the alignment are kept.
        Vector3 p = t->position();
        p.z = m_baseItem->transform()->position().z - 1;
        t->set_position(p);
    }
}

// Opens the editor on an existing line. Both handlers capture that line, so they are replaced at
// each opening; leftovers from an earlier one would write to the wrong line.
void kplGui3dTavTimerProController::open_editor_for(const EditorRef& ref, kplIGui3dTavEventSummaryProController* line) {
    kplIGui3dEventProController* editor = ref.get();
    if (!editor || !line) return;
    editor->onBackCallback().Clear();
    editor->onBackCallback() += [this, line](kplIGui3dEventProController* e) {
        // Compares addresses without touching the line, so a line removed while the editor was
        // open, by a change of day for instance, is noticed and the edit is dropped.
        if (std::find(m_lines.begin(), m_lines.end(), line) == m_lines.end()) return;
        // The owner is told before the line changes: the editor holds the new values and the line
        // the old ones, so the handler can compare them and find the stored event.
        if (!m_onEventEditCallback.Empty()) m_onEventEditCallback(this, e, line);
        line->set_hours(e->hours());
        line->set_minutes(e->minutes());
        line->set_maskDays(static_cast<std::uint8_t>(e->maskDays()));
        line->Update();
        if (e->item()) e->item()->Show(false, true, 0, true);
        e->onBackCallback().Clear();
        // Empties the list and asks the owner for the lines again, as the edit may have moved the
        // event to another time or day. The captured line is gone after this.
        on_day_rebuild();
    };
    editor->onDeleteCallback().Clear();
    editor->onDeleteCallback() += [this, line](kplIGui3dEventProController* e) {
        if (std::find(m_lines.begin(), m_lines.end(), line) == m_lines.end()) return;
        // Raised while the line and its user data still exist, so the handler can call
        // GetEventUserData to learn which event to delete; remove_line then drops both.
        raise(m_onEventRemoveCallback, line);
        remove_line(line);
        e->onDeleteCallback().Clear();
        if (e->item()) e->item()->Show(false, true, 0, true);
        on_day_rebuild();
    };
    // The editor is placed and filled before it is shown, so it does not appear with the values of
    // the event edited before.
    place_editor(*editor);
    editor->set_hours(static_cast<std::uint8_t>(line->hours()));
    editor->set_minutes(static_cast<std::uint8_t>(line->minutes()));
    // Keeps the seven day bits and drops bit 7: 0xFF becomes 0x7F, and 0x81 becomes 0x01.
    editor->set_maskDays(line->maskDays() & 0x7F);
    editor->Update();
    // Fitted again after the editor's own update, because its width may have changed with the
    // screen since the label was set.
    if (kplIGui3dTitleBarProController* bar = editor->titleBar()) FitTitle(*bar, RowH() * 0.3f);
    editor->item()->Show(true, true, 0, false);
}

// Opens the editor for an event that has no line yet; the line is made when the editor is left by
// its back button.
void kplGui3dTavTimerProController::open_editor_for_new() {
    kplIGui3dEventProController* editor = m_eventController.get();
    if (!editor || !editor->item()) return;
    editor->onDeleteCallback().Clear();
    // Deleting an event that was never added just hides the editor: there is no line to remove, no
    // callback to raise and no reason to rebuild.
    editor->onDeleteCallback() += [](kplIGui3dEventProController* e) {
        if (e->item()) e->item()->Show(false, true, 0, true);
        e->onDeleteCallback().Clear();
    };
    editor->onBackCallback().Clear();
    editor->onBackCallback() += [this, ref = m_eventController](kplIGui3dEventProController* e) {
        e->onBackCallback().Clear();
        kplIGui3dTavEventSummaryProController* line =
            make_line(ref, static_cast<std::uint8_t>(e->maskDays()), e->hours(), e->minutes(), 0, false);
        // A line that could not be made raises neither callback, but the editor still closes and
        // the list is still rebuilt. The add callback comes before the create callback, both with
        // the same line.
        if (line) {
            raise(m_onEventAddCallback, line);
            raise(m_onCreateEventSummary, line);
        }
        if (e->item()) e->item()->Show(false, true, 0, true);
        e->onBackCallback().Clear();
        // The rebuild removes the line just made, too. An event therefore stays on show only if
        // the owner stored it in one of the two callbacks and adds it again on rebuild.
        on_day_rebuild();
    };
    place_editor(*editor);
    // the new event starts on the selected day, whatever day now + 2 minutes falls on
    editor->SetDateTime(kplGui3dTimeParts::Now().AddMinutes(2));
    editor->set_maskDays(currentDayMask());
    editor->Update();
    if (kplIGui3dTitleBarProController* bar = editor->titleBar()) FitTitle(*bar, RowH() * 0.3f);
    editor->item()->Show(true, true, 0, false);
    // The editor takes the panel's layer at this point, as move_to_layer does not include it among
    // the parts it moves.
    if (m_baseItem) editor->item()->set_layer(m_baseItem->layer());
}

// ---- the date calendar

void kplGui3dTavTimerProController::OpenYearCalendar() {
    // Closing first means a second tap replaces the open calendar and does not stack another on
    // top of it.
    CloseYearCalendar();
    engine::SceneObject* obj = m_baseItem ? m_baseItem->gameObject() : nullptr;
    if (!obj) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // The calendar and its buttons are made long after the panel was given its layer and
    // transparency, so the present values are copied to them by hand.
    const int layer = m_baseItem->layer();
    const float t = m_baseItem->transparency();

    m_calendar = kpl::Stage::Gui::System::CreateYearCalendarRef();
    kplIGui3dYearCalendarProController* cal = m_calendar.get();
    if (!cal || !cal->item()) {
        // Forget a calendar that has no item, so the rest of the class sees it as closed.
        m_calendar = nullptr;
        return;
    }
    // At -0.05 the calendar lies in front of the title bar, carousel and days, which are adopted
    // at -0.01.
    kplGui3dTimeParts::Adopt(*cal->item(), *obj, "_calendar", -0.05f);
    cal->item()->set_layer(layer);
    cal->item()->set_transparency(t);
    if (kplIGui3dMesh* mesh = cal->item()->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->Update();
    }
    if (kplIGui3dTitleBarProController* bar = cal->titleBar(); bar && bar->item() && skin)
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_color(skin->tavBackgroundColorC());
            mesh->Update();
        }
    const platform::DateTime now = kplGui3dTimeParts::Now();
    cal->set_min(now);
    // the days of this month before today cannot be picked; on the 1st there are none
    if (now.Day() > 1) {
        // On the 15th, adding 1 - 15 = -14 days gives the 1st, and the range disabled runs from
        // there to the 14th.
        const platform::DateTime first = now.Date().AddDays(1 - now.Day());
        cal->DisableDays(vnUtility::GetDaysByRange(first, now.AddDays(-1)));
    }
    // Shows the dates kept from the last confirmation or from set_selectedDateInCalendar, so
    // choosing can go on from there.
    cal->SelectDays(m_selectedDateInCalendar);

    // Makes one of the two buttons below the calendar. The result may refer to nothing, which is
    // why both callers test get before they connect a handler.
    auto button = [&](const char* name, const char* text) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* b = ref.get();
        if (!b || !b->item()) return ref;
        kplGui3dTimeParts::Adopt(*b->item(), *obj, name, -0.05f);
        b->item()->set_transparency(t);
        b->item()->set_layer(cal->item()->layer());
        b->onGfxStateCallback() += &PressLook;
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            mesh->set_texture(nullptr);
            if (skin) mesh->set_color(skin->tavBackgroundColorC());
            mesh->Update();
        }
        b->set_label(vnUtility::Translate(text));
        return ref;
    };
    m_calendarConfirmButton = button("_calendarConfirmButton", "Ok");
    if (kplIGui3dButtonProController* ok = m_calendarConfirmButton.get())
        ok->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_calendar_confirm(); };
    m_calendarCancelButton = button("_calendarCancelButton", "Cancel");
    if (kplIGui3dButtonProController* cancel = m_calendarCancelButton.get())
        cancel->onClickedCallback() += [this](kplIGui3dButtonProController*) { CloseYearCalendar(); };
    // The new parts have neither size nor final place yet; this layout reaches them through
    // place_calendar.
    update_presentation();
}

// Closes without storing anything, so Cancel keeps the earlier dates. With no calendar open the
// three pointers are null and nothing happens.
void kplGui3dTavTimerProController::CloseYearCalendar() {
    // The pointers are copied out and the members emptied before anything is destroyed, so code
    // that runs meanwhile already finds the calendar closed.
    kplIGui3dBaseController* parts[] = {m_calendar.get(), m_calendarConfirmButton.get(), m_calendarCancelButton.get()};
    m_calendar = nullptr;
    m_calendarConfirmButton = nullptr;
    m_calendarCancelButton = nullptr;
    for (kplIGui3dBaseController* part : parts) DestroyObject(part);
}

void kplGui3dTavTimerProController::on_calendar_confirm() {
    if (kplIGui3dYearCalendarProController* cal = m_calendar.get()) {
        std::vector<platform::DateTime> days = cal->GetSelectedDays();
        // Sorting brings times of the same date together, earliest first, so comparing with the
        // last kept value is enough. The 3rd at 10:00, the 5th and the 3rd at 8:00 end as the 3rd
        // at 8:00 and the 5th.
        std::sort(days.begin(), days.end());
        // one value per day, the first one given for a day winning
        std::vector<platform::DateTime> unique;
        for (const platform::DateTime& d : days)
            if (unique.empty() || unique.back().Date() != d.Date()) unique.push_back(d);
        m_selectedDateInCalendar = std::move(unique);
    }
    // Raised once the new dates are stored and while the calendar is still open. A handler reads
    // the selection from the panel, in date order.
    raise(m_onCalendarDaysChangeCallback);
    CloseYearCalendar();
}

// Does nothing while the calendar is closed, so each layout may call it.
void kplGui3dTavTimerProController::place_calendar() {
    kplIGui3dYearCalendarProController* cal = m_calendar.get();
    if (!cal || !cal->item()) return;
    const float h = RowH();
    kplIGui3dItem* c = cal->item();
    // One row is left free at the bottom for the two buttons. On an app area of 1 by 2 with rows
    // of 0.2, the calendar is 1.8 high.
    c->set_size({vnScreen::AppWidth(), vnScreen::AppHeight() - h, 0});
    if (kplIGui3dMesh* mesh = c->mesh()) {
        mesh->set_textureSize({1, h > 0 ? c->size().y / h : 1});
        mesh->Update();
    }
    SetLocal(c, {0, 0, -0.05f});
    cal->Update();
    // Size and position are read back after the update, so the buttons line up with what the
    // calendar ended up with.
    const Vector3 cs = c->size();
    const Vector3 cp = c->transform()->localPosition();
    if (kplIGui3dButtonProController* ok = m_calendarConfirmButton.get(); ok && ok->item()) {
        ok->item()->set_size({cs.x * 0.5f, h, 0});
        // Ok takes the left half and Cancel the right, directly under the calendar: with a width
        // of 1 and a height of 1.8 they stand at x 0 and 0.5, y -1.8. The size is set first
        // because x is worked out from it.
        SetLocal(ok->item(), {cs.x * 0.5f - ok->item()->size().x, cp.y - cs.y, cp.z});
        ok->Update();
    }
    if (kplIGui3dButtonProController* cancel = m_calendarCancelButton.get(); cancel && cancel->item()) {
        cancel->item()->set_size({cs.x * 0.5f, h, 0});
        SetLocal(cancel->item(), {cs.x * 0.5f, cp.y - cs.y, cp.z});
        cancel->Update();
    }
}

// ---- layout

void kplGui3dTavTimerProController::update_presentation() {
    // Called by the base item's layout callback as well as by Update, so it must cope with being
    // run before the base item exists.
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    // The parts are stacked downward from y 0: title bar, carousel, days, list. Changing the
    // height of one means changing the offsets of all those below it.
    const float W = size.x, H = size.y, D = size.z, h = RowH();
    // The parts share the depth of the panel's own label, or -0.01 if there is no label.
    const float c = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : -0.01f;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->item()->set_size({W, h, D});
        SetLocal(bar->item(), {0, 0, c});
        FitTitle(*bar, h * 0.3f);
    }
    if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
        tab->item()->set_size({W, kStripHeight, D});
        SetLocal(tab->item(), {0, -h, c});
        for (auto& ref : m_timerShadow)
            if (kplIGui3dButtonProController* shadow = ref.get(); shadow && shadow->item()) {
                // A name button covers the visible part of the carousel and not its full width,
                // and its font is fitted to that same area.
                const Vector3 visible = tab->visibleSize();
                shadow->item()->set_size(visible);
                if (kplIGui3dMeshText* t = shadow->text())
                    t->set_fontSize(vnUtility::CalculateFontSize({visible.x, visible.y}, EFont::large, 1));
                shadow->Update();
            }
    }
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        days->item()->set_size({W, kStripHeight, D});
        SetLocal(days->item(), {0, -h - kStripHeight, c});
        // Updated before the fonts are chosen, since each day's font is fitted to the size its
        // button has after this layout.
        days->Update();
        for (kplIGui3dButtonProController* day : days->days())
            if (day && day->item() && day->text()) {
                const Vector3 s = day->item()->size();
                day->text()->set_fontSize(vnUtility::CalculateFontSize({s.x, s.y}, EFont::medium, 1));
                day->text()->Update();
            }
    }
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        // The list gets what is left: for a height of 2 and rows of 0.2 that is 2 - 0.2 - 0.4 =
        // 1.4, starting at y -0.6.
        list->item()->set_size({W, H - h - 2 * kStripHeight, D});
        // The list keeps its own depth, 0 from onAwake, behind the other parts.
        const float z = list->item()->transform()->localPosition().z;
        SetLocal(list->item(), {0, -h - 2 * kStripHeight, z});
        // The lines get the new width and row height before Reorder, which has to place them by
        // their new sizes.
        for (kplIGui3dTavEventSummaryProController* line : m_lines)
            if (line->item()) line->item()->set_size({W, h, 0});
        list->Reorder(true);
        list->Update();
    }
    if (m_feedbackBar) {
        // A bar 0.01 wide and 0.4 high along the left edge, spanning carousel and days, a little
        // in front of both.
        m_feedbackBar->set_size({0.01f, 2 * kStripHeight, 0});
        if (engine::SceneObject* bar = m_feedbackBar->gameObject())
            bar->transform().set_localPosition({0, -h, c - 0.01f});
        m_feedbackBar->Update();
    }
    place_calendar();
}

// Called when the base item's layer changes. Parts not made at the moment, such as a closed
// calendar, are skipped. The casts give the braced list one common element type, without which the
// loop would not compile.
void kplGui3dTavTimerProController::move_to_layer(int layer) {
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_calendar.get()),
          static_cast<kplIGui3dBaseController*>(m_calendarCancelButton.get()),
          static_cast<kplIGui3dBaseController*>(m_calendarConfirmButton.get()),
          static_cast<kplIGui3dBaseController*>(m_titleBar.get()),
          static_cast<kplIGui3dBaseController*>(m_timerShadow[0].get()),
          static_cast<kplIGui3dBaseController*>(m_timerShadow[1].get()),
          static_cast<kplIGui3dBaseController*>(m_timersTab.get()), static_cast<kplIGui3dBaseController*>(m_days.get()),
          static_cast<kplIGui3dBaseController*>(m_list.get())})
        if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
    // The bar has no controller or item, so its scene object is moved directly.
    if (m_feedbackBar) kplGui3dPanelParts::MoveToLayer(m_feedbackBar->gameObject(), layer);
}

// Walks the same parts as move_to_layer; a part added to the panel has to be entered in both
// lists, or it will not fade with the rest.
void kplGui3dTavTimerProController::set_transparency(float t) {
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_calendar.get()),
          static_cast<kplIGui3dBaseController*>(m_calendarCancelButton.get()),
          static_cast<kplIGui3dBaseController*>(m_calendarConfirmButton.get()),
          static_cast<kplIGui3dBaseController*>(m_titleBar.get()),
          static_cast<kplIGui3dBaseController*>(m_timerShadow[0].get()),
          static_cast<kplIGui3dBaseController*>(m_timerShadow[1].get()),
          static_cast<kplIGui3dBaseController*>(m_timersTab.get()), static_cast<kplIGui3dBaseController*>(m_days.get()),
          static_cast<kplIGui3dBaseController*>(m_list.get())})
        if (part && part->item()) part->item()->set_transparency(t);
    // The bar's mesh takes the value itself, as there is no item to pass it on.
    if (m_feedbackBar) m_feedbackBar->set_transparency(t);
}
