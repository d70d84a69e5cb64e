/*
 * Links a month grid to a timer carousel through one day map: the current tab decides whose days
 * the grid draws and whose days a tap changes. BuildParts must run first, since it creates the
 * parts and connects them; the deriving calendar then styles them. Layout runs through the derived
 * update_presentation, which is expected to pass its bar heights to LayoutParts. A tab change
 * redraws the grid, while a tap goes to the map before the calendar draws the cell again. Each
 * part may be absent, and the methods then skip it.
 */
#pragma once
// kplGui3dYearTimerCalendarFrame<Interface>: what the toolkit's and the app's year timer
// calendars share: the item and its label, the title bar "_titleBar" (captioned
// "CALENDAR"), the month grid "_yearCalendar" whose day cells show the day map, and the
// timer carousel "_timersTab" with the names that follow it, laid out from the top as
// title bar, grid and carousel. A calendar derives from it with its own interface, gives
// the parts their looks after BuildParts and lays them out through LayoutParts with its
// own bar heights. Main thread only.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "toolkit/time/kplGui3dTimerDayMap.h"
#include "toolkit/time/kplGui3dTimerNames.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Interface must have an onBackCallback() that returns a reference to its event type, and declare
// the methods overridden here.
template <class Interface>
class kplGui3dYearTimerCalendarFrame : public Interface {
public:
    using Event = std::remove_reference_t<decltype(std::declval<Interface&>().onBackCallback())>;

    kplGui3dYearTimerCalendarFrame() = default;
    ~kplGui3dYearTimerCalendarFrame() override = default;
    kplGui3dYearTimerCalendarFrame(const kplGui3dYearTimerCalendarFrame&) = delete;
    kplGui3dYearTimerCalendarFrame& operator=(const kplGui3dYearTimerCalendarFrame&) = delete;

    // Cuts the connections before the label and the item are terminated, so that no handler runs
    // on parts that are being taken down.
    void onDestroy() {
        m_connections.clear();
        if (m_textItem) m_textItem->Term();
        if (m_baseItem) m_baseItem->Term();
    }

    kplIGui3dItem* item() const override { return m_baseItem.get(); }
    kplIGui3dMeshText* text() const override { return m_textItem.get(); }
    float zHeight() const override { return 0; }
    // The carousel is updated before the layout, because LayoutParts passes it on to size the
    // names.
    void Update() override {
        if (m_timersTab) m_timersTab->Update();
        update_presentation();
    }

    kplIGui3dTitleBarProController* titleBar() const override { return m_titleBar.get(); }
    kplIGui3dYearCalendarProController* calendar() const override { return m_yearCalendar.get(); }
    std::string label() const override { return m_titleBar ? m_titleBar->label() : std::string(); }
    void set_label(const std::string& label) override {
        if (m_titleBar) m_titleBar->set_label(label);
    }
    // Gives -1 without a carousel; the day map is then asked with -1 as the timer.
    int currentTimer() const override { return m_timersTab ? m_timersTab->currentID() : -1; }
    void set_currentTimer(int index) override {
        if (m_timersTab) m_timersTab->set_currentID(index);
    }
    int timersCount() const override { return m_timersTab ? m_timersTab->tabsCount() : 0; }
    // Tabs and days are cleared together, because the days are stored by timer id: any left over
    // would turn up under a new timer that gets the same id.
    void RemoveAllTimers() override {
        if (m_timersTab) m_timersTab->ClearAllTabs();
        m_mapDays.Clear();
    }
    void AddTimer(const std::string& name) override {
        if (m_timersTab) m_timersTab->AddTab(name);
    }
    std::string GetTimerName(int id) const override {
        // Ids run from 0 to tabsCount() - 1. With three timers, 0 to 2 have names; -1 and 3 give
        // an empty string.
        if (!m_timersTab || id < 0 || id >= m_timersTab->tabsCount()) return {};
        return m_timersTab->GetTabName(id);
    }
    std::vector<std::string> GetTimerDays(int id) const override { return m_mapDays.Keys(id); }
    std::vector<platform::DateTime> GetTimerDays2(int id) const override { return m_mapDays.Dates(id); }
    // Both overloads build their key with kplGui3dTimerDayMap::Key, as the tap handler does, so
    // days set by code and days tapped meet in the same entries. Neither calls Draw on the grid;
    // after setting days of the shown timer, calendar()->Draw() draws the cells anew.
    void SetTimerDay(int id, std::uint16_t year, std::uint8_t month, std::uint8_t day) override {
        m_mapDays.Set(id, kplGui3dTimerDayMap::Key(year, month, day));
    }
    void SetTimerDay(int id, const platform::DateTime& date) override {
        m_mapDays.Set(id, kplGui3dTimerDayMap::Key(date));
    }
    void SelectMonthYear(const platform::DateTime& date) override {
        if (m_yearCalendar) m_yearCalendar->SelectMonthYear(date);
    }
    Event& onBackCallback() override { return m_onBackCallback; }
    Event& onOptionsCallback() override { return m_onOptionsCallback; }
    Event& onTimerCallback() override { return m_onTimerCallback; }

    // The parts, for the library's own code and tests.
    kplIGui3dTabProController* timersTab() const { return m_timersTab.get(); }
    const kplGui3dTimerNames& names() const { return m_names; }

protected:
    // Makes the item, its label and the three parts under the behaviour's object; the
    // scene object, or null (nothing made) without one.
    engine::SceneObject* BuildParts(engine::Component* behaviour) {
        // Stored even when there is no scene object and nothing else gets made.
        m_behaviour = behaviour;
        engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
        if (!obj) return nullptr;

        // The layout callback ends in the derived update_presentation. LayoutParts checks each
        // part for null, so a call that comes before all parts exist places just those already
        // made.
        m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                    {.label = &m_textItem,
                                                     .layout = [this] { update_presentation(); },
                                                     .layer = [this](int layer) { move_to_layer(layer); },
                                                     .transparency = [this](float t) { set_transparency(t); }});
        // The carousel is updated on a screen change here, since the item's layout callback covers
        // update_presentation alone.
        m_connections.push_back(m_baseItem->onScreenChangedCallback().Connect([this](float, float) {
            if (m_timersTab) m_timersTab->Update();
        }));
        m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

        m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
        // A part that could not be created is passed over and the others are still built, so
        // derived calendars have to check each part before styling it.
        if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
            bar->set_label("CALENDAR");
            kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", -0.001f);
        }

        m_yearCalendar = kpl::Stage::Gui::System::CreateYearCalendarRef();
        if (kplIGui3dYearCalendarProController* cal = m_yearCalendar.get(); cal && cal->item()) {
            kplGui3dTimeParts::Adopt(*cal->item(), *obj, "_yearCalendar", -0.001f);
            // The backgrounds of the grid and of its month bar are emptied, so that the frame's
            // own item shows behind them.
            if (kplIGui3dMesh* mesh = cal->item()->mesh()) mesh->set_isEmpty(true);
            if (kplIGui3dTitleBarProController* bar = cal->titleBar(); bar && bar->item() && bar->item()->mesh())
                bar->item()->mesh()->set_isEmpty(true);
            // Puts the month's name and arrows below the week rows, as the frame's own title bar
            // is already above the grid.
            cal->set_bottomTitleBar(true);
            // With this handler set, the calendar no longer applies its own day looks. The button
            // state is left unused: the look is asked of the day map, by date and current timer.
            cal->onGfxStateCallback().Set([this](kplIGui3dYearCalendarProController*, bool isToday,
                                                 platform::DateTime date, kplIGui3dButtonProController* button,
                                                 kplGui3dButtonProControllerEGfxState) {
                m_mapDays.DayLook(button, date, isToday, currentTimer());
            });
            // The calendar updates selectedDate() before it raises this callback and calls the
            // look handler above afterwards, so the tapped cell is drawn from the map as the tap
            // left it.
            cal->onDaySelectedCallback().Set(
                [this](kplIGui3dYearCalendarProController* c, kplIGui3dButtonProController*) {
                    m_mapDays.Tap(kplGui3dTimerDayMap::Key(c->selectedDate()), currentTimer());
                });
            // The calendar drew its month before these handlers were set, so it is drawn again.
            // The carousel does not exist yet, so currentTimer() gives -1 during this pass.
            cal->Draw();
        }

        m_timersTab = kpl::Stage::Gui::System::CreateTabRef();
        if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
            tab->set_mode(kplGui3dTabProControllerEMode::Rotate);
            kplGui3dTimeParts::Adopt(*tab->item(), *obj, "_timersTab", -0.001f);
            // Listeners are told before the grid is redrawn, so days they set for the newly chosen
            // timer appear in the same redraw.
            m_connections.push_back(tab->onChangedCallback().Connect([this](kplIGui3dTabProController*) {
                if (!m_onTimerCallback.Empty()) m_onTimerCallback(this);
                if (m_yearCalendar) m_yearCalendar->Draw();
            }));
            m_names.BuildFollowing(*tab, -0.001f, m_connections);
        }
        return obj;
    }

    // A title-bar button that raises `event` when tapped.
    void RaiseOnClick(kplIGui3dButtonProController& button, Event& event) {
        // The handler keeps a reference to `event`, not a copy, so the event must live as long as
        // the connection; the event members of this class do.
        m_connections.push_back(button.onClickedCallback().Connect([this, &event](kplIGui3dButtonProController*) {
            if (!event.Empty()) event(this);
        }));
    }

    // From the top: the title bar `barHeight` high, the grid, the carousel `tabHeight` high.
    void LayoutParts(float barHeight, float tabHeight) {
        if (!m_baseItem) return;
        const engine::Vector3 size = m_baseItem->size();
        const float W = size.x, H = size.y, D = size.z;
        // The parts take the label's depth, or without a label the same offset that BuildParts
        // gave it.
        const float z = m_textItem && m_textItem->transform() ? m_textItem->transform()->localPosition().z : -0.001f;
        if (m_textItem) {
            m_textItem->set_containerSize(size);
            m_textItem->Update();
        }
        if (kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr) {
            bar->set_size({W, barHeight, D});
            bar->transform()->set_localPosition({0, 0, z});
        }
        if (kplIGui3dItem* cal = m_yearCalendar ? m_yearCalendar->item() : nullptr) {
            // The grid gets what the two bars leave: with H = 2 and both bars 0.2 high, it is 1.6
            // high and begins at y = -0.2.
            cal->set_size({W, H - barHeight - tabHeight, D});
            cal->transform()->set_localPosition({0, -barHeight, z});
        }
        if (kplIGui3dTabProController* tab = m_timersTab.get(); tab && tab->item()) {
            tab->item()->set_size({W, tabHeight, D});
            // Measured from the lower edge: with the same numbers y is 0.2 - 2 = -1.8, just where
            // the grid ends, and the carousel reaches down to -2.
            tab->item()->transform()->set_localPosition({0, tabHeight - H, z});
            m_names.Size(*tab);
        }
    }

    // Called by Update and by the item's layout callback.
    virtual void update_presentation() = 0;

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dYearCalendarProController> m_yearCalendar;
    kplControllerRef<kplIGui3dTabProController> m_timersTab;
    Event m_onBackCallback;
    Event m_onOptionsCallback;
    Event m_onTimerCallback;

private:
    void move_to_layer(int layer) {
        // The names are moved by their own call, apart from the three parts.
        m_names.MoveToLayer(layer);
        if (m_timersTab) kplGui3dPanelParts::MoveToLayer(m_timersTab->item(), layer);
        if (m_yearCalendar) kplGui3dPanelParts::MoveToLayer(m_yearCalendar->item(), layer);
        if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
    }

    void set_transparency(float t) {
        m_names.SetTransparency(t);
        // The casts give the three pointers one common type for the list; an absent part stays
        // null and is skipped in the loop.
        for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_timersTab.get()),
                                              static_cast<kplIGui3dBaseController*>(m_yearCalendar.get()),
                                              static_cast<kplIGui3dBaseController*>(m_titleBar.get())})
            if (part && part->item()) part->item()->set_transparency(t);
    }

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dTimerNames m_names;
    // Holds days by timer id, the same index that the carousel reports as its currentID.
    kplGui3dTimerDayMap m_mapDays;
    // Declared last and so destroyed first: the connections end before the parts, the map and the
    // events that their handlers use.
    std::vector<kpl::ScopedConnection> m_connections;
};
