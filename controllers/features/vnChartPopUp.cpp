/*
 * Runs a chart's life on screen, either in a pop-up it creates (OpenPopUp) or on a panel its owner
 * supplies (BindPanel). Both forms fill the panel from the node and connect its date and view
 * controls back to the sub-nodes, whose Model changes are then dispatched to the server. The
 * Follow methods connect the other direction, and panel() decides which panel incoming values
 * reach. FollowPulse has to run before the chart is shown, because opening and binding start only
 * a timer that exists already. Release ends everything and leaves the object without a node.
 */
#include "controllers/features/vnChartPopUp.h"

#include "core/Console.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnTimer.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/charts/kplIGui3dTavChartProController.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// A null chart yields a shared default icon instead of a throw, so a chart pop-up can be built
// without a node. The static keeps the returned reference valid; the constructor copies the icon
// into m_iconPopUp.
const SG::Icon& FirstIcon(const SG::Chart* chart) {
    if (chart && chart->icons.empty()) throw std::out_of_range("the chart node \"" + chart->name + "\" has no icon");
    static const SG::Icon none;
    return chart ? chart->icons.front() : none;
}

void Log(const std::string& text) { kpl::Console::WriteLine("chart: " + text); }

} // namespace

engine::Color32 vnChartPopUp::Color(const SG::Icon& icon) {
    return engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a);
}

engine::Color32 vnChartPopUp::DisplayColor(const SG::Icon& icon) {
    return icon.enableColors ? Color(icon) : engine::Color32(255, 255, 255, 255);
}

void vnChartPopUp::RestoreOrientation() {
    // The same test guards the switch to auto-rotation in OpenPopUp, so an orientation the user
    // forced is neither changed on opening nor on closing.
    if (vnScreen::IsForced()) return;
    vnScreen::SetOrientation(EVnScreenOrientation::Portrait);
    vnScreen::SetOrientation(EVnScreenOrientation::Tav);
}

vnChartPopUp::vnChartPopUp(SG::Chart* chart, kpl::Ruvo::ITavClientController* tav,
                           kpl::Stage::ResourcesManager* resources)
    : m_chart(chart), m_tav(tav), m_resources(resources), m_iconPopUp(FirstIcon(chart)),
      m_life(std::make_shared<vnChartPopUp*>(this)) {}

vnChartPopUp::~vnChartPopUp() { Release(); }

// A bound panel takes precedence over the pop-up's, so while one is bound, server values go to it
// even if a pop-up is open.
kplIGui3dTavChartProController* vnChartPopUp::panel() const { return m_ownPanel ? m_ownPanel : m_panel.get(); }

// ---- following the node

void vnChartPopUp::FollowPulse() {
    if (!m_chart || !m_chart->enableDataReceive) return;
    m_pulseConnection = m_chart->enableDataReceive->onValueChangeCallback().Connect(
        [this](SG::Base* sender, SG::EChanger changer) { on_pulse(sender, changer); });
    // a pulse without a refresh time is set while the chart shows and never re-requested
    if (m_chart->refreshTime <= 0) return;
    // The cast comes before the multiplication so that a long refresh time does not overflow a
    // 32-bit product: 30 gives 30000 ms, and 3000000 gives 3000000000 ms, more than a signed
    // 32-bit integer holds.
    m_timer =
        std::make_unique<Timer>(std::chrono::milliseconds(static_cast<std::int64_t>(m_chart->refreshTime) * 1000));
    // Without a current world m_queue stays null, and the ticks find no queue and do nothing.
    if (engine::World::hasCurrent()) m_queue = engine::World::current().mainThreadQueue();
    std::weak_ptr<vnChartPopUp*> life = m_life;
    std::weak_ptr<engine::MainThreadQueue> queue = m_queue;
    // The lambda runs on another thread and therefore captures no this, only weak handles. A queue
    // that is gone drops the tick.
    m_timer->onTimerElapsed() += [life, queue] {
        // the timer thread: the pulse is set on the main thread, at its next frame
        if (std::shared_ptr<engine::MainThreadQueue> q = queue.lock())
            q->Post([life] {
                // This check runs on the main thread, as Release does, so the object cannot be
                // released between the lock and the call.
                if (std::shared_ptr<vnChartPopUp*> self = life.lock()) (*self)->refreshChart();
            });
    };
}

void vnChartPopUp::FollowValue() {
    if (!m_chart) return;
    m_valueConnection = m_chart->onValueChangeCallback().Connect(
        [this](SG::Base* sender, SG::EChanger changer) { on_value(sender, changer); });
}

void vnChartPopUp::FollowSelectors() {
    if (!m_chart) return;
    if (m_chart->viewSelector)
        m_viewConnection = m_chart->viewSelector->onValueChangeCallback().Connect(
            [this](SG::Base* sender, SG::EChanger changer) { on_view(sender, changer); });
    if (m_chart->dateSelector)
        m_dateConnection = m_chart->dateSelector->onValueChangeCallback().Connect(
            [this](SG::Base* sender, SG::EChanger changer) { on_date(sender, changer); });
}

// Without a panel on show nothing happens in either direction; the panel gets the current value
// when it is opened or bound.
void vnChartPopUp::on_value(SG::Base* sender, SG::EChanger changer) {
    kplIGui3dTavChartProController* shown = panel();
    if (!m_chart || !m_tav || !shown || !sender) return;
    if (changer == SG::EChanger::Tav)
        shown->SetData(m_chart->value());
    else if (changer == SG::EChanger::Model)
        m_tav->DispatchNodeValue(sender);
}

void vnChartPopUp::on_view(SG::Base* sender, SG::EChanger changer) {
    if (!m_chart || !sender) return;
    if (changer == SG::EChanger::Tav) {
        kplIGui3dTavChartProController* shown = panel();
        kplIGui3dDropDownProController* selector = shown ? shown->viewSelector() : nullptr;
        if (selector && m_chart->viewSelector) {
            selector->set_selectedItem(m_chart->viewSelector->value());
            selector->Update();
        }
    } else if (changer == SG::EChanger::Model && m_tav) {
        m_tav->DispatchNodeValue(sender);
    }
}

void vnChartPopUp::on_date(SG::Base* sender, SG::EChanger changer) {
    if (!m_chart || !sender) return;
    if (changer == SG::EChanger::Tav) {
        if (kplIGui3dTavChartProController* shown = panel(); shown && m_chart->dateSelector)
            shown->set_currentDate(m_chart->dateSelector->value());
    } else if (changer == SG::EChanger::Model && m_tav) {
        m_tav->DispatchNodeValue(sender);
    }
}

void vnChartPopUp::on_pulse(SG::Base* sender, SG::EChanger changer) {
    // Only local writes matter here; a pulse value set by the server changes nothing on the panel.
    if (changer == SG::EChanger::Model && m_tav && sender) m_tav->DispatchNodeValue(sender);
}

void vnChartPopUp::SetPulse(std::uint8_t value) {
    if (m_chart && m_chart->enableDataReceive) m_chart->enableDataReceive->SetValue(value);
}

void vnChartPopUp::StopTimer() {
    if (m_timer) m_timer->Stop();
}

// Since SetValue does not write a 1 over a 1, a tick has an effect only once the pulse has left 1.
void vnChartPopUp::refreshChart() { SetPulse(1); }

// ---- the panel's parts both forms share

void vnChartPopUp::dress(kplIGui3dTavChartProController& shown) {
    shown.SetColor(Color(m_iconPopUp));
    // The date is set before the handler below is connected, so the starting date is not taken for
    // a user's pick.
    if (m_chart->dateSelector) shown.set_currentDate(m_chart->dateSelector->value());
    m_panelDateConnection =
        shown.onDateChange().Connect([this](kplIGui3dTavChartProController*, const platform::DateTime& date) {
            // m_chart is tested again because Release clears it while the panel may live on.
            if (m_chart && m_chart->dateSelector) m_chart->dateSelector->SetValue(date);
        });
}

void vnChartPopUp::fill_views(kplIGui3dTavChartProController& shown) {
    SG::Combo* views = m_chart->viewSelector;
    kplIGui3dDropDownProController* selector = shown.viewSelector();
    if (!views || !selector) return;
    // an item for each view that has a description and an icon
    for (std::size_t i = 0; i < views->descriptions.size() && i < views->icons.size(); ++i) {
        const SG::Icon& icon = views->icons[i];
        selector->AddItem("", engine::Color(DisplayColor(icon)),
                          m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr,
                          vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset));
    }
    // Selected before the callback is connected, so the starting view does not come back as a
    // pick.
    selector->set_selectedItem(views->value());
    selector->set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle::Auto);
    selector->Update();
    m_panelViewConnection = selector->onSelectionChangedCallback().Connect([this](kplIGui3dDropDownProController* s) {
        // A negative index means no selection and must be stopped here: cast to one byte, -1 would
        // become view 255.
        if (m_chart && m_chart->viewSelector && s && s->selectedItem() >= 0)
            m_chart->viewSelector->SetValue(static_cast<std::uint8_t>(s->selectedItem()));
    });
}

// ---- the pop-up

void vnChartPopUp::OpenPopUp() {
    // m_popUp doubles as the open flag; on_closed empties it, and only then can the pop-up be
    // opened again.
    if (!m_chart || m_popUp) return;
    if (m_timer) {
        m_timer->Stop();
        m_timer->Start();
    }
    SetPulse(1);
    if (!vnScreen::IsForced()) vnScreen::SetOrientation(EVnScreenOrientation::AutoRotation);
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        kplIGui3dItem& item = *popUp->item();
        const SG::Icon& icon = m_iconPopUp;
        popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
        item.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item.AlignToScreen(vnScreen::AlignmentMode());
        const engine::Vector3 at = item.transform()->localPosition();
        // Only z is replaced; x and y keep what AlignToScreen gave them.
        item.transform()->set_localPosition({at.x, at.y, -0.05f});
        popUp->set_iconColor(DisplayColor(icon));
        popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
        popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        popUp->set_title(m_chart->name);

        m_panel = vnFactory::CreateChart();
        kplIGui3dTavChartProController* shown = m_panel.get();
        if (!shown || !shown->item()) throw std::runtime_error("CreateChart gave no chart panel");
        shown->set_IsMapStyle(m_chart->scene() && m_chart->scene()->isGuiMapStyle);
        const float r = vnUtility::CalculateHeightRow(0);
        kplIGui3dItem& panelItem = *shown->item();
        // The panel is one row height shorter than the pop-up and its origin is lowered by the
        // same amount: with a height of 2.0 and r of 0.2 it is 1.8 high and sits 0.2 lower. Its z
        // becomes -0.051 against the pop-up's -0.05, so the two do not lie in one plane.
        panelItem.set_size({item.size().x, item.size().y - r, 0});
        const engine::Vector3 p = item.transform()->localPosition();
        panelItem.transform()->set_localPosition({p.x, p.y - r, p.z - 0.001f});
        // Unknown leaves the panel's own default view. The cast carries over the bare number, so
        // the two enumerations must keep the same numbering.
        if (m_chart->defaultView != SG::EChartViewType::Unknown)
            shown->set_defaultView(static_cast<EvnChartViewType>(m_chart->defaultView));
        shown->Update();
        dress(*shown);
        fill_views(*shown);
        dress_date_button(*shown);
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(shown, kpl::Value{}, false);
        // Runs when the pop-up is closed from its own side. ClosePopUp and Release clear this
        // handler first, as they do their own clean-up.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        shown->SetData(m_chart->value());
    } catch (const std::exception& e) {
        Log(std::string("the pop-up could not be opened: ") + e.what());
        ClosePopUp();
    }
}

void vnChartPopUp::on_closed() {
    // The pulse is lowered first, while the chart is still attached. The panel's connections go
    // before the references to the panel and the pop-up, so no control calls back while these are
    // dropped.
    SetPulse(0);
    StopTimer();
    RestoreOrientation();
    kpl::Stage::Gui::System::HideLayerPopUp();
    m_panelDateConnection.Reset();
    m_panelViewConnection.Reset();
    m_panel = nullptr;
    m_popUp = nullptr;
}

void vnChartPopUp::ClosePopUp() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    // A panel without a pop-up still goes through the full clean-up; with neither there is nothing
    // to undo.
    if (!popUp && !m_panel) {
        m_popUp = nullptr;
        return;
    }
    // Cleared so that closing the pop-up below does not run on_closed a second time. The raw
    // pointer was taken at the top because on_closed empties m_popUp.
    if (popUp) popUp->onClosePopUp().Clear();
    on_closed();
    if (popUp) popUp->ClosePopUp(false);
}

// ---- the panel form

void vnChartPopUp::BindPanel(kplIGui3dTavChartProController* shown) {
    // Stored before the null check, so passing null detaches the bound panel and does nothing
    // more.
    m_ownPanel = shown;
    if (!m_chart || !shown) return;
    shown->set_IsMapStyle(m_chart->scene() && m_chart->scene()->isGuiMapStyle);
    const auto* tabBar = dynamic_cast<const SG::TabBar*>(m_chart->parent());
    // The cast gives null for a parent that is no tab bar, and the panel is then not zoomable.
    shown->set_isZoomable(tabBar && !tabBar->isGesturable);
    shown->SetColor(Color(m_iconPopUp));
    if (m_timer) m_timer->Start();
    SetPulse(1);
    // As in dress, the date goes in before its handler is connected.
    if (m_chart->dateSelector) shown->set_currentDate(m_chart->dateSelector->value());
    m_panelDateConnection =
        shown->onDateChange().Connect([this](kplIGui3dTavChartProController*, const platform::DateTime& date) {
            if (m_chart && m_chart->dateSelector) m_chart->dateSelector->SetValue(date);
        });
    if (m_chart->defaultView != SG::EChartViewType::Unknown)
        shown->set_defaultView(static_cast<EvnChartViewType>(m_chart->defaultView));
    fill_views(*shown);
    dress_date_button(*shown);
    shown->SetData(m_chart->value());
}

// Called with m_chart set, which both callers have checked. The button takes its colour from
// Color, so the icon's enableColors flag plays no part.
void vnChartPopUp::dress_date_button(kplIGui3dTavChartProController& shown) {
    if (!m_chart->dateSelector || m_chart->dateSelector->icons.empty()) return;
    const SG::Icon& date = m_chart->dateSelector->icons.front();
    shown.SetDatePickerButton(
        m_resources ? m_resources->GetTexture2D(date.srcId) : nullptr, Color(date),
        {date.textureTransform.size[0], date.textureTransform.size[1], 0},
        {date.textureTransform.offset[0], date.textureTransform.offset[1], 0},
        {static_cast<float>(date.textureTransform.pixelSize.x), static_cast<float>(date.textureTransform.pixelSize.y)});
}

void vnChartPopUp::Release() {
    // Goes first: a tick already posted to the main thread then finds nothing to lock and ends
    // without touching this object.
    m_life.reset();
    // a pop-up still open must not reach this chart when it closes
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->onClosePopUp().Clear();
    if (m_timer) {
        m_timer->Stop();
        m_timer->Term();
    }
    // The handlers capture this and read the pointers cleared below, so the connections are
    // dropped before them.
    m_valueConnection.Reset();
    m_viewConnection.Reset();
    m_dateConnection.Reset();
    m_pulseConnection.Reset();
    m_panelDateConnection.Reset();
    m_panelViewConnection.Reset();
    m_ownPanel = nullptr;
    m_panel = nullptr;
    m_popUp = nullptr;
    // From here on OpenPopUp, SetPulse and the Follow methods return at their null checks.
    m_chart = nullptr;
    m_tav = nullptr;
}
