#pragma once
// vnChartPopUp: one chart node as its owner shows it (chartMVController for a chart, and
// powerMeterMVController for each of its power and energy charts): the node's handlers, its
// refresh timer, its pop-up and its panel, and the chart pop-up procedure every owner runs.
//
// What reaches the server are the chart's sub-node writes: the enable-data-receive pulse (1 while
// the chart is shown, 0 when it goes; a pulse that holds 1 already is not written again), the view
// picked in the panel's drop-down (its index, one byte) and the date picked or stepped on the
// panel (the date selector's text). A server value of the chart node goes to the shown panel's
// SetData, of the view selector to its drop-down and of the date selector to its currentDate.
//
// The refresh timer (every refreshTime seconds while the chart is shown) ticks on its own thread
// and posts the tick to the main thread, where it sets the pulse to 1 at the next frame. A chart
// with a pulse and no refresh time (0 or less) has no timer: it still sets its pulse while shown.
//
// Closing the pop-up (its back control, the owner's reload handler or Destroy) sets the pulse to
// 0, stops the timer and returns the orientation to Portrait and then the app's own (Tav) unless
// the user forced one.
//
// Main thread only (the timer's tick is carried to it).
#include "engine/Color32.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplControllerRef.h"

#include <cstdint>
#include <memory>

class kplIGui3dTavChartProController;
class kplIGui3dTavPopUpProController;
namespace Assets::vn::Models::TavTimer {
class vnTimer;
}
namespace engine {
class MainThreadQueue;
}
namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class vnChartPopUp {
public:
    using SG = kpl::Ruvo::SceneGraph;
    using Timer = Assets::vn::Models::TavTimer::vnTimer;

    // The node's first icon is taken now: a chart node without icons throws std::out_of_range
    // before anything is subscribed.
    vnChartPopUp(SG::Chart* chart, kpl::Ruvo::ITavClientController* tav, kpl::Stage::ResourcesManager* resources);
    ~vnChartPopUp();
    vnChartPopUp(const vnChartPopUp&) = delete;
    vnChartPopUp& operator=(const vnChartPopUp&) = delete;

    // Follows the pulse and makes the refresh timer (not started) when the node has a pulse and a
    // refresh time.
    void FollowPulse();
    // Follows the chart node's value.
    void FollowValue();
    // Follows the view and date selectors.
    void FollowSelectors();

    // The chart pop-up (once while one is open).
    void OpenPopUp();
    // Binds a panel placed on a page (the panel form): map style, zoomable in a non-gesturable
    // tab bar only, colour, the timer started and the pulse set, date, default view, views, the
    // date button's icon (as in the pop-up, so that it is no bare square) and the node's document.
    void BindPanel(kplIGui3dTavChartProController* panel);
    // Closes an open pop-up with the close handler's effects; nothing without one.
    void ClosePopUp();
    // The pulse to `value` (nothing without one).
    void SetPulse(std::uint8_t value);
    void StopTimer();
    // Stops and terminates the timer, drops every handler, the panel and the node.
    void Release();

    // The timer's work on the main thread: the pulse to 1.
    void refreshChart();

    SG::Chart* chart() const { return m_chart; }
    kplIGui3dTavChartProController* panel() const;
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }
    Timer* requestTimer() const { return m_timer.get(); }
    const SG::Icon& iconPopUp() const { return m_iconPopUp; }

    // An icon's colour: its colour when it applies its colours, else opaque white.
    static engine::Color32 DisplayColor(const SG::Icon& icon);
    static engine::Color32 Color(const SG::Icon& icon);
    static void RestoreOrientation();

private:
    void on_value(SG::Base* sender, SG::EChanger changer);
    void on_view(SG::Base* sender, SG::EChanger changer);
    void on_date(SG::Base* sender, SG::EChanger changer);
    void on_pulse(SG::Base* sender, SG::EChanger changer);
    void on_closed();
    void dress(kplIGui3dTavChartProController& panel);
    void fill_views(kplIGui3dTavChartProController& panel);
    // The date button drawn with the date selector's first icon; nothing without one.
    void dress_date_button(kplIGui3dTavChartProController& panel);

    SG::Chart* m_chart = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    SG::Icon m_iconPopUp;
    std::unique_ptr<Timer> m_timer;
    std::shared_ptr<engine::MainThreadQueue> m_queue;
    // Read by the ticks' posted work: gone once the chart is released.
    std::shared_ptr<vnChartPopUp*> m_life;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavChartProController> m_panel;
    // The panel of the panel form (kept for the controller's whole life).
    kplIGui3dTavChartProController* m_ownPanel = nullptr;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_viewConnection;
    kpl::ScopedConnection m_dateConnection;
    kpl::ScopedConnection m_pulseConnection;
    kpl::ScopedConnection m_panelDateConnection;
    kpl::ScopedConnection m_panelViewConnection;
};
