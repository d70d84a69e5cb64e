/*
 * Builds a demonstration scene for the GUI toolkit, one widget group per page. OnCreate checks the
 * configured page names against the page table, then set_up installs the factory creators, starts
 * the GUI system and calls the page builders in the configured order. A builder makes its widgets
 * through System, wires their callbacks, much of which is console output, and hands back the
 * widget that stands for the page. What callbacks need after a builder returns is captured in
 * shared state or controller references. Settings sit in one static object, so Configure belongs
 * before OnCreate. Device discovery runs beside the pages until OnDestroy.
 */
#include "extras/kpl_gui_demo.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/EPriorityLevel.h"
#include "core/kplException.h"
#include "core/storage/DataFolder.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Application.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/GraphArea.h"
#include "engine/ui/GraphLine.h"
#include "engine/ui/GraphPoints.h"
#include "engine/ui/RectTransform.h"
#include "platform/Files.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "protocol/ITavEvent.h"
#include "protocol/TavEvent.h"
#include "scene/SceneWeekTimer.h"
#include "scene/SceneWeekTimerCollection.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dChartProController.h"
#include "toolkit/charts/kplIGui3dChartProController.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIAnimationClip.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dCanvasProController.h"
#include "toolkit/core/kplIGui3dColorProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dResizeProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dWindowProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/core/kplImageUtility.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/login/kplIGui3dLoginProController.h"
#include "toolkit/panels/MyItem.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "toolkit/video/kplIGui3dVideoStreamProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/EShutterState.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using System = kpl::Stage::Gui::System;
using Center = kplAlignUtility::EMode;

// The settings object is a function-local static: it exists from the first call on, whichever of
// Configure or settings() comes first, and both work on the same instance through the returned
// reference.
kpl_gui_demo::Settings& CurrentSettings() {
    static kpl_gui_demo::Settings settings;
    return settings;
}

// A widget a page cannot go without; its absence fails the page (and the set-up).
template <class C>
C* Need(C* controller, const char* what) {
    // Tests the item as well as the controller, because the builders dereference item() straight
    // after this call without a check of their own. The exception leaves set_up and is caught in
    // OnCreate, so a page that fails also keeps the pages listed after it from being built.
    if (!controller || !controller->item())
        throw kpl::kplException(kpl::EError::InvalidPointer,
                                std::string("kpl_gui_demo: no ") + what + " could be made");
    return controller;
}

// Alignment works with the size the item has at the moment of the call. A page that changes the
// size therefore does so before centring, and a later change of size needs another call.
void Centre(kplIGui3dBaseController& c) { c.item()->AlignToScreen(Center::Center); }
// FadeIn and FadeOut differ in the first argument alone, so a widget hidden by one comes back
// through the other with the same remaining settings.
void FadeIn(kplIGui3dBaseController& c) { c.item()->Show(true, true, 0, true); }
void FadeOut(kplIGui3dBaseController& c) { c.item()->Show(false, true, 0, true); }

// The visible area of the main GUI camera, in world units.
engine::Vector3 ViewSize() {
    // Without a main camera the view counts as 1 x 1, which keeps the size calculations of the
    // pages usable: FitToView of {1.5, 0.25} then gives a factor of 0.95 / 1.5 = 0.633 and a size
    // of about 0.95 x 0.158.
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    return camera ? camera->worldViewDelta() : engine::Vector3{1, 1, 0};
}

std::string Number(float value) { return platform::FormatNumber(value); }

// Fits a message box to its text; a text wider than the screen (a portrait screen)
// wraps at the screen's width instead of running off it.
void FitMessageBox(kplIGui3dMessageBoxProController& box) {
    // Call this after the message and the buttons are set, and align the box afterwards, since its
    // size changes here. The first fit is made without forced wrapping. In a view 1.0 wide, a box
    // that comes out 0.8 wide is kept, while one that comes out 1.6 wide exceeds 0.95 and goes on
    // to be wrapped at 0.9.
    box.FitToText();
    const float view = ViewSize().x;
    kplIGui3dMeshText* text = box.text();
    if (!text || box.item()->size().x <= 0.95f * view) return;
    text->set_overflow(false);
    text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
    box.item()->set_size({0.9f * view, box.item()->size().y, 0});
    // The narrower width and the wrapping mode are applied by this Update before the second fit,
    // which then finds the height for the wrapped lines.
    box.Update();
    box.FitToText();
}

// The text form of a list's row in the log: a button by its label, anything else by
// its item's name.
std::string RowText(kplIGui3dBaseController* row) {
    // A null row is a normal input here, because the list reports its selected row as a pointer
    // that may be empty. The button test comes before the item name so that a button shows its
    // visible label.
    if (!row) return "none";
    if (auto* button = dynamic_cast<kplIGui3dButtonProController*>(row)) return button->label();
    return row->item() ? row->item()->name() : std::string("?");
}

// Saved accounts and the login list's records, field by field.
kplGui3dLoginProLogin ToLogin(const kpl::kplIAccount& a) {
    // The constructor takes its arguments by position, so their order matters. The same eight
    // fields are carried by ToAccount below: a field added to one direction and not to the other
    // would be lost when an edited login goes back into storage.
    return kplGui3dLoginProLogin(a.name(), a.host(), a.user(), a.password(), a.isFavorite(), a.color(), a.colorName(),
                                 a.image());
}

// The way back from ToLogin. It is needed when the login list reports an edit, where both the old
// and the new record have to become accounts for ChangeStorage.
kpl::kplAccount ToAccount(const kplGui3dLoginProLogin& login) {
    kpl::kplAccount a;
    a.set_name(login.connectionName());
    a.set_host(login.hostAddress());
    a.set_user(login.userName());
    a.set_password(login.userPassword());
    a.set_isFavorite(login.isFavorite());
    a.set_color(login.color());
    a.set_colorName(login.colorName());
    a.set_image(login.image());
    return a;
}

// An account's text form (it leaves the password out).
std::string AccountText(const kpl::kplIAccount& a) {
    // The cast is needed because the text is asked of the concrete kplAccount. Another
    // implementation of the interface falls back to its name alone, so host, user and password
    // stay out of the log for it as well.
    if (const auto* account = dynamic_cast<const kpl::kplAccount*>(&a)) return account->ToString();
    return "[kplAccount: name=" + a.name() + "]";
}

// An account operation of the login page: its error is logged and the page goes on.
template <class F>
void Guarded(F&& f) {
    // Runs the callable at once, before returning, which is why callers can pass lambdas that
    // capture locals by reference. Exceptions derived from std::exception stop here: the calls
    // come from widget callbacks, where a storage error would otherwise travel up into the code
    // that raised the event.
    try {
        f();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// The two cards of the tab page, which follow the carousel's two content slots.
struct TabCards {
    // Plain pointers that own nothing. create_tab fills the carousel and both cards before it
    // connects a callback, because Label and Fit use them without a null check.
    kplIGui3dTabProController* tab = nullptr;
    std::array<kplIGui3dButtonProController*, 2> cards{};

    // Slot k of the carousel drives card k. An index of -1 marks a slot with no tab: its card is
    // switched off, though it still gets the text "C -1". The slot's delta is passed on unchanged
    // as the card's transparency.
    void Label(const std::array<int, 2>& indices, const std::array<float, 2>& deltas) const {
        for (std::size_t k = 0; k < cards.size(); ++k) {
            kplIGui3dItem* item = cards[k]->item();
            const std::string name = "C " + std::to_string(indices[k]);
            cards[k]->set_label(name);
            item->set_name(name);
            item->set_isActive(indices[k] != -1);
            item->set_transparency(deltas[k]);
        }
    }
    // Gives the cards the carousel's present content size again, so a carousel that has been
    // resized passes its new size on with the next interaction.
    void Fit() const {
        for (auto* card : cards) card->item()->set_size(tab->visibleSize());
    }
};

// The button an animation clip moves (the page table lists the pages by their widgets).
kplIGui3dBaseController* AnimatedButton(kplIAnimationClip* clip) {
    // Works only for a clip that sits on the same scene object as its button, which is how
    // animation_demo attaches it. A missing clip, object or button component gives null, and
    // set_up takes a null page as the end of the set-up.
    engine::SceneObject* obj = clip ? clip->gameObject() : nullptr;
    const auto* button = obj ? obj->GetComponent<kplGui3dButtonPro>() : nullptr;
    return button ? button->kplController() : nullptr;
}

// `size`, shrunk evenly where it would not fit into 95 % of the visible area (a
// portrait screen is narrower than the sizes the pages were drawn for).
engine::Vector3 FitToView(engine::Vector3 size) {
    // One factor serves both axes, so the proportions are kept. Both ratios are taken from the
    // original size and the smaller one wins. For {1.5, 2} in a view of 1.0 x 2.0, x asks for 0.95
    // / 1.5 = 0.633 and y for 1.9 / 2 = 0.95, so the result is about 0.95 x 1.27. A size that
    // already fits keeps the factor 1.
    const engine::Vector3 view = ViewSize();
    float k = 1;
    if (size.x > 0.95f * view.x) k = std::min(k, 0.95f * view.x / size.x);
    if (size.y > 0.95f * view.y) k = std::min(k, 0.95f * view.y / size.y);
    return {size.x * k, size.y * k, 0};
}

} // namespace

// Replaces the whole settings object rather than merging into it. OnCreate, set_up, OnStart and
// the camera page read it when they run, so it has to be in place before them. A pointer that
// FindPage returned into the former extraPages must not be used after this call.
void kpl_gui_demo::Configure(Settings settings) { CurrentSettings() = std::move(settings); }
const kpl_gui_demo::Settings& kpl_gui_demo::settings() { return CurrentSettings(); }

const std::vector<kpl_gui_demo::Page>& kpl_gui_demo::Pages() {
    // The table is built on the first call and stays unchanged, so pointers into it remain valid.
    // The lambdas spell out the base pointer as return type because the builders return different
    // controller types. create_text appears twice, once for each value of its password argument,
    // and animation_demo goes through AnimatedButton since it returns a clip and not a widget.
    static const std::vector<Page> pages = {
        {"create_text", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_text(false); }},
        {"create_text:password", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_text(true); }},
        {"create_tab", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_tab(); }},
        {"create_line_border", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_line_border(); }},
        {"create_scroll_bar", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_scroll_bar(); }},
        {"create_drop_down", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_drop_down(); }},
        {"create_message_box", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_message_box(); }},
        {"create_resize", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_resize(); }},
        {"create_list", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_list(); }},
        {"create_image", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_image(); }},
        {"create_slider", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_slider(); }},
        {"create_color", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_color(); }},
        {"create_login", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_login(); }},
        {"create_popup", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_popup(); }},
        {"create_button", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_button(); }},
        {"create_button_matrix", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_button_matrix(); }},
        {"create_loader", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_loader(); }},
        {"create_title_bar", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_title_bar(); }},
        {"create_window", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_window(); }},
        {"create_year_calendar", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_year_calendar(); }},
        {"create_numeric_pad", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_numeric_pad(); }},
        {"create_days", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_days(); }},
        {"create_event", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_event(); }},
        {"create_event_summary", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_event_summary(); }},
        {"create_timer", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_timer(); }},
        {"create_year_timer_calendar",
         [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_year_timer_calendar(); }},
        {"create_canvas", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_canvas(); }},
        {"create_vn", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_vn(); }},
        {"create_bargraph", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_bargraph(); }},
        {"create_blur_background",
         [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_blur_background(); }},
        {"create_video_streaming",
         [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_video_streaming(); }},
        {"create_drag_demo", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_drag_demo(); }},
        {"animation_demo",
         [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return AnimatedButton(d.animation_demo()); }},
        {"create_myitem", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_myitem(); }},
        {"create_chart", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_chart(); }},
        {"create_stencil_chart", [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_stencil_chart(); }},
        {"create_camerasnapshot",
         [](kpl_gui_demo& d) -> kplIGui3dBaseController* { return d.create_camerasnapshot(); }},
    };
    return pages;
}

std::string kpl_gui_demo::PageList() {
    // One name per line, with a line break after the last one too. This covers the built-in table;
    // pages that come from settings().extraPages can be found by FindPage but are not listed here.
    std::string list;
    for (const Page& page : Pages()) list += page.name + "\n";
    return list;
}

const kpl_gui_demo::Page* kpl_gui_demo::FindPage(const std::string& name) {
    // The built-in table is searched first, so an extra page with the name of a built-in one is
    // not reached. Names are compared exactly, including upper and lower case, and a null result
    // means that neither table has the name.
    for (const auto* table : {&Pages(), &settings().extraPages})
        for (const Page& page : *table)
            if (page.name == name) return &page;
    return nullptr;
}

kpl_gui_demo::kpl_gui_demo() = default;
kpl_gui_demo::~kpl_gui_demo() = default;

void kpl_gui_demo::OnCreate() {
    // Every name first: an unknown one builds nothing at all.
    for (const std::string& name : settings().pages) {
        if (FindPage(name)) continue;
        // The remembered name is the sign for OnStart that no page was built, so that it skips
        // discovery and can end a headless run.
        m_unknownPage = name;
        std::string names;
        // Joins the built-in names with a comma before each name but the first, so two pages a and
        // b read "a, b" without a separator at either end.
        for (const Page& page : Pages()) names += (names.empty() ? "" : ", ") + page.name;
        kpl::Console::WriteLine("Unknown page " + name + " (the pages: " + names + ")");
        return;
    }
    // A failure during the set-up is logged and noted in m_setUpFailed instead of being passed on
    // to the engine. Pages built before the failure remain in m_built and on the screen.
    try {
        set_up();
    } catch (const std::exception& e) {
        m_setUpFailed = true;
        kpl::Console::WriteLine(e);
    }
}

void kpl_gui_demo::set_up() {
    // The data folder comes first, ahead of the GUI system and the pages; the login page, for one,
    // loads stored accounts while it is being built.
    kpl::Storage::DataFolder::Prepare();
    // The panel and time controls fill the slots the GUI system and the pages draw on;
    // the app's factory its own and the GUI system's caret hook.
    kplGui3dPanels::InstallCreators();
    kplGui3dTimeControls::InstallCreators();
    vnFactoryCreators::Install();
    vnUtility::InstallToolkitHooks();
    // Set before Init and not after it, so that OnDestroy calls System::Term even when Init throws
    // half-way.
    m_booted = true;
    System::Init(this, kFrameRate, true, kplEGui3dSkinPro::Tav, 1);
    // When the required resources have failed to load, the set-up ends quietly: no page is built
    // and m_setUpFailed stays as it was, since no exception is thrown.
    if (engine::RequiredResources::failed()) return;
    System::SetLayout(System::ELayout::View2D);

    kplHIDManager::set_idleThreshold(kIdleSeconds);
    // The event belongs to the input manager and not to this component, so the connection is kept
    // in m_idle and cut in OnDestroy. The handler logs the change into the idle state and ignores
    // the change back.
    m_idle = kplHIDManager::onIdleCallback().Connect([](kplHIDManager*, bool isIdle) {
        if (isIdle) kpl::Console::WriteLine("System in in idle " + Number(kplHIDManager::idleTime()));
    });

    // A copy, because the default page may be added to it. The shared settings stay as configured,
    // and an empty list still shows the start page.
    std::vector<std::string> pages = settings().pages;
    if (pages.empty()) pages.push_back("create_text");
    for (const std::string& name : pages) {
        // The result of FindPage is used without a test: OnCreate has already looked up the
        // configured names, and the default name is in the built-in table. Whoever calls set_up
        // from elsewhere has to make the same check first.
        kplIGui3dBaseController* built = FindPage(name)->build(*this);
        if (!built) return; // the page built nothing: the set-up ends here
        m_built.push_back(built);
        // The first page built becomes the base widget, while m_built keeps the pages in the order
        // of the settings.
        if (!m_oBase) m_oBase = built;
        auto* field = dynamic_cast<kplIGui3dTextProController*>(built);
        // One resize handle exists per scene. The first page that turns out to be a text field
        // becomes draggable and gets it; later text fields pass by because m_handle is set by
        // then, and pages of another type fail the cast.
        if (!field || m_handle) continue;
        field->item()->set_isDraggable(true);
        kplIGui3dResizeProController* handle = Need(System::CreateResize(), "resize handle");
        handle->item()->set_size({0.1f, 0.1f, 0});
        // The handle is sized first, then attached to the field, then updated, the same order as
        // in create_resize.
        handle->AttachTo(field);
        handle->Update();
        m_handle = handle;
    }
}

void kpl_gui_demo::OnStart() {
    if (!m_unknownPage.empty()) {
        // nothing to show: a headless run ends here
        if (engine::Application* app = engine::Application::current(); app && app->isHeadless()) app->Quit();
        return;
    }
    // The configuration has to be handed over before the search starts. The test above looks at
    // the unknown page name and not at m_setUpFailed, so discovery also runs when a page failed to
    // build.
    kpl::Ruvo::TavSearch::Configure(settings().discovery);
    kpl::Ruvo::TavSearch::Start();
    // Set after Start has returned. If Start throws, the flag stays false, OnUpdate does not ask
    // for events and OnDestroy does not stop a search that never began.
    m_discovering = true;
}

void kpl_gui_demo::OnUpdate() {
    if (!m_discovering) return;
    // Takes at most one event per frame, so a burst of discoveries is spread over several frames.
    // Events of another type than Found are taken off the queue as well and dropped.
    const kpl::Ruvo::ITavEventPtr event = kpl::Ruvo::TavSearch::DequeueEvent();
    if (!event || event->eType() != kpl::Ruvo::tav_event::EType::Found) return;
    if (const kpl::Ruvo::TavEventFound* found = event->eventFound()) kpl::Console::WriteLine(found->ToString());
}

void kpl_gui_demo::OnDestroy() {
    // The idle handler goes first, so it cannot be called while the rest is being taken down.
    // Discovery follows, then the canvas labels, and the GUI system last.
    m_idle.Disconnect();
    try {
        if (m_discovering) kpl::Ruvo::TavSearch::Stop();
        // Clearing this flag, and m_booted below, makes a second call harmless: neither the search
        // nor the GUI system is then ended twice.
        m_discovering = false;
        // The labels of the canvas page are owned by this component and not by the canvas, so they
        // have to be ended here. That happens before System::Term, while the GUI system they were
        // made under still exists.
        for (const std::unique_ptr<kplGui3dMeshText>& label : m_canvasLabels) label->Term();
        m_canvasLabels.clear();
        if (m_booted) System::Term();
        m_booted = false;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// ---- the start page

kplIGui3dTextProController* kpl_gui_demo::create_text(bool password) {
    kplIGui3dTextProController* field = Need(System::CreateText(), "text field");
    // 1 wide, narrower on a portrait screen so that the handle on its corner stays on it
    field->item()->set_size({std::min(1.0f, 0.8f * ViewSize().x), 0.25f, 0});
    Centre(*field);
    // The text is set up before Update, so the field is laid out once with its final anchor and
    // overflow mode. The password flag hides the characters on the screen; the keyboard handler
    // below keeps them out of the log separately.
    if (kplIGui3dMeshText* text = field->text()) {
        text->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->set_password(password);
        text->set_overflow(false);
        text->set_overflowScale({1, 1, 0});
    }
    field->set_placeholderValue(kPlaceholder);
    field->set_editable(true);
    // The keyboard event is handed out as a pointer that can be null, in which case the field
    // still works but its key actions are not logged.
    if (kplKeyboardManagerEvent* keyboard = field->onKeyboardCallback())
        *keyboard += [field, password](kplIKeyboardManagerController*,
                                       kplKeyboardManagerControllerEKeybordAction action, kplIGui3dTextProController*) {
            // what is typed into a password field stays out of the log
            const std::string text = password ? std::string("(hidden)") : field->textValue();
            kpl::Console::WriteLine(ToString(action) + " -> " + text);
        };
    field->Update();
    return field;
}

// ---- controls, lists, pop-ups and saved connections

kplIGui3dTabProController* kpl_gui_demo::create_tab() {
    kplIGui3dTabProController* tab = Need(System::CreateTab(), "tab carousel");
    tab->set_mode(kplGui3dTabProControllerEMode::Rotate);
    tab->item()->set_size({ViewSize().x, 0.5f, 0});
    if (kplIGui3dMesh* mesh = tab->item()->mesh()) mesh->set_color(engine::Color::blue());
    Centre(*tab);
    // Fifteen tabs named 0 to 14, so the tab selected at the end of this builder, number 3, exists
    // and has neighbours on both sides.
    for (int i = 0; i < 15; ++i) tab->AddTab(std::to_string(i));

    // The callbacks below outlive this function. They capture the state by shared pointer, so it
    // lives as long as one of them does.
    auto state = std::make_shared<TabCards>();
    state->tab = tab;
    for (auto& card : state->cards) {
        card = Need(System::CreateButton(), "button");
        engine::Vector3 p = tab->item()->transform()->position();
        // A smaller z is nearer to the viewer here, so the card stands 0.005 in front of the
        // carousel's own surface and is not hidden by it. It becomes a child afterwards, so it
        // then moves along with the carousel.
        p.z -= 0.005f;
        card->item()->transform()->set_position(p);
        card->item()->set_size(tab->visibleSize());
        card->item()->transform()->SetParent(tab->item()->transform(), true);
    }

    tab->onChangedCallback() += [](kplIGui3dTabProController* sender) {
        kpl::Console::WriteLine("Current Tab: " + std::to_string(sender->currentID()));
    };
    // Used both for the start of a drag and for its progress, where the cards have to stick to the
    // finger: position and rotation are set at once. Only x is taken from the carousel; y and z
    // stay, which preserves the small distance in front of it.
    auto follow = [state](kplIGui3dTabProController*, const std::array<int, 2>& indices,
                          const std::array<float, 2>& deltas, const std::array<float, 2>& positions,
                          const std::array<engine::Quaternion, 2>& rotations) {
        state->Label(indices, deltas);
        for (std::size_t k = 0; k < state->cards.size(); ++k) {
            engine::Transform* t = state->cards[k]->item()->transform();
            engine::Vector3 p = t->position();
            p.x = positions[k];
            t->set_position(p);
            t->set_rotation(rotations[k]);
        }
        state->Fit();
    };
    tab->onInteractStartCallback() += follow;
    tab->onInteractCallback() += follow;
    tab->onInteractEndCallback() +=
        [state](kplIGui3dTabProController*, const std::array<int, 2>& indices, const std::array<float, 2>& deltas,
                const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations) {
            // After the drag the slots are labelled first, because Label also switches cards on
            // and off, and the branch below depends on the same -1 rule.
            state->Label(indices, deltas);
            for (std::size_t k = 0; k < state->cards.size(); ++k) {
                kplIGui3dItem* item = state->cards[k]->item();
                engine::Vector3 p = item->transform()->position();
                p.x = positions[k];
                // A card with a tab glides to its resting place within half a second. A card
                // without one has just been switched off, so there is no movement to show and it
                // is put in place directly, ready for its next use.
                if (indices[k] != -1) {
                    item->TranslateInTime(p, 0.5f);
                    item->RotateInTime(rotations[k], 0.5f);
                } else {
                    item->transform()->set_position(p);
                    item->transform()->set_rotation(rotations[k]);
                }
            }
            state->Fit();
        };

    // The first tab is chosen after the callbacks are connected, so whatever the carousel reports
    // during the selection and the Update reaches the cards.
    tab->set_currentID(3);
    tab->Update();
    Centre(*tab);
    FadeIn(*tab);
    return tab;
}

// The optional skin changes just the line colour; without one the border keeps the colour it was
// created with.
kplIGui3dLineBorderProController* kpl_gui_demo::create_line_border() {
    kplIGui3dLineBorderProController* border = Need(System::CreateLineBorder(), "line border");
    border->set_cornersMask(5); // top-left and bottom-right
    // a border this wide shows its corners large: enough points to draw them round
    border->set_steps(12);
    // the skin's line colour is meant for separators on panels: alone on the backdrop
    // the border would hardly show, so it is drawn in the text colour
    if (const kplIGui3dSkinPro* skin = System::skin()) border->set_lineColor(engine::Color32(skin->textColor()));
    border->item()->set_size({1, 0.25f, 0});
    Centre(*border);
    border->Update();
    FadeIn(*border);
    return border;
}

kplIGui3dScrollBarProController* kpl_gui_demo::create_scroll_bar() {
    kplIGui3dScrollBarProController* bar = Need(System::CreateScrollBar(), "scroll bar");
    bar->set_orientation(EScrollBarOrientation::RightVertical);
    bar->set_visibleArea({1, 1, 1});
    // The content is twice as large as the visible area, which matches the text placed below:
    // about half of it can be seen at once.
    bar->set_contentArea({2, 2, 2});
    bar->set_thickness(0.05f);
    bar->set_position(1);
    // On its own the bar lays itself out from the GUI host's origin, which leaves it off a
    // portrait screen: it stands in an empty holder whose 1 x 1 area is the screen's middle.
    if (engine::SceneObject* holder = System::CreateObject()) {
        holder->set_name("scrollBarArea");
        // Items extend right and down from their upper left corner. With the corner at (-0.5, 0.5)
        // an area of 1 x 1 covers -0.5 to 0.5 on both axes, and its centre is the origin.
        holder->transform().set_localPosition({-0.5f, 0.5f, 0});
        bar->item()->transform()->SetParent(&holder->transform(), false);
        // what the bar scrolls: a day's log, twice as long as the area and shown at its end
        // (position 1) with the latest entry last, on a plate behind the bar
        if (kplIGui3dTextProController* page = System::CreateText()) {
            page->item()->transform()->SetParent(&holder->transform(), false);
            // The positive z puts the plate behind the bar, which stands at the holder's own
            // depth, so the bar is drawn over the text.
            page->item()->transform()->set_localPosition({0, 0, 0.001f});
            page->item()->set_size({1, 1, 0});
            if (kplIGui3dMeshText* text = page->text()) {
                // Anchored at the bottom, so the last line stands at the lower edge and the
                // earlier ones run upwards, in keeping with a bar that stands at its end.
                text->set_anchor(engine::TextAnchor::LowerLeft);
                text->set_offset({0.05f, 0.05f, 0});
            }
            page->set_textValue("17:05  Garage door closed\n"
                                "17:20  Kitchen lights on\n"
                                "17:45  Oven on\n"
                                "18:10  Terrace lights on\n"
                                "18:30  Oven off\n"
                                "18:40  Front door locked\n"
                                "18:52  Living room lights on\n"
                                "19:05  Blinds lowered\n"
                                "19:30  Heating set to 21 \u00b0C\n"
                                "19:48  Kitchen lights off\n"
                                "20:02  Terrace lights off\n"
                                "20:15  Alarm armed for the night");
            page->Update();
        }
    }
    bar->Update();
    FadeIn(*bar);
    return bar;
}

kplIGui3dDropDownProController* kpl_gui_demo::create_drop_down() {
    kplIGui3dDropDownProController* field = Need(System::CreateDropDown(), "drop-down field");
    // Doubles whatever size the field was created with instead of setting a fixed one, so it
    // follows the default of the toolkit.
    if (kplIGui3dMeshText* text = field->text()) text->set_fontSize(2 * text->fontSize());
    const kplIGui3dSkinPro* skin = System::skin();
    field->AddItem("...", engine::Color::gray());
    // Adds a row for each icon name of the skin, all using the same sheet texture and their own
    // cell of it. Without a skin or an icon sheet the field still has the neutral first entry and
    // the long one.
    if (skin && skin->icons())
        for (const std::string& name : skin->iconsNames())
            field->AddItem(name, kplMathUtility::CreateRandomColor(false), skin->icons()->texture(),
                           skin->icons()->Get(name));
    field->AddItem("No icon and a very very very very very long name!!!!!",
                   skin ? skin->textColor() : engine::Color::white());
    if (skin)
        if (kplIGui3dMesh* mesh = field->item()->mesh()) mesh->set_color(skin->selectionColor());
    field->item()->set_size({1, 0.15f, 0});
    Centre(*field);
    field->item()->set_isDraggable(true);
    field->Update();
    field->onSelectionChangedCallback() += [](kplIGui3dDropDownProController* sender) {
        const int index = sender->selectedItem();
        kpl::Console::WriteLine("Selected index :" + std::to_string(index));
        // The index is checked against both ends before the item is read, since a field without a
        // selection has no item to name. The message then shows an empty name.
        const std::string name = index >= 0 && index < sender->countItems() ? sender->GetItem(index).name : "";
        System::ShowMessageBox("The item selected is " + name, kpl::EPriorityLevel::Level_Info);
        using Style = kplGui3dDropDownProControllerEVisualItemsStyle;
        // Switches between the two row styles after each selection, so both can be seen by
        // choosing twice.
        sender->set_eVisualItemsStyle(sender->eVisualItemsStyle() == Style::Normal ? Style::TavClassic : Style::Normal);
    };
    return field;
}

kplIGui3dMessageBoxProController* kpl_gui_demo::create_message_box() {
    kplIGui3dMessageBoxProController* box = Need(System::CreateMessageBox(), "message box");
    box->item()->set_size({1, 1, 0});
    // Set is used for the handlers of this box where the other pages add with +=. One handler is
    // meant to be in place at a time, which the second stage of the dialogue relies on when it
    // swaps the button handler.
    box->onSelectionAreaCallback().Set([](kplIGui3dMessageBoxProController* sender) {
        kpl::Console::WriteLine("User clicked the selection aera");
        FadeOut(*sender);
    });
    box->onButtonCallback().Set([](kplIGui3dMessageBoxProController* sender) {
        const int id = sender->lastButtonID();
        kpl::Console::WriteLine("User clicked button " + std::to_string(id));
        // Button 0 accepts and closes the box. Button 1 turns the same box into a second message
        // with different text, dimming and buttons, instead of creating another one.
        if (id == 0) {
            FadeOut(*sender);
        } else if (id == 1) {
            // the rebuke: one button, which closes the box
            FadeIn(*sender);
            sender->set_selectionAreaColor(engine::Color::red() * 0.5f);
            sender->set_message("You are not so smart...");
            // The arguments are pairs of a visibility flag and a label, for the buttons 0 to 3 in
            // order. Here just button 0 is shown, so the labels of the hidden ones do not matter.
            sender->SetButtons(true, "Close", false, "1", false, "2", false, "3");
            // The new text and button row change the size the box needs, so it is fitted again,
            // and centred after that because the alignment depends on the size.
            FitMessageBox(*sender);
            Centre(*sender);
            sender->Update();
            // This replaces the very handler that is running, so it has to stay the last
            // statement: nothing of the old handler may be used after it. From here on any button
            // closes the box, whatever its number.
            sender->onButtonCallback().Set([](kplIGui3dMessageBoxProController* s) { FadeOut(*s); });
        }
    });
    // the screen behind the box dimmed and the box outlined, so it stands out from the
    // page it covers
    box->set_selectionAreaColor(engine::Color(0, 0, 0, 0.45f));
    box->set_enableBorder(true);
    box->SetButtons(true, "I Agreee!", true, "Is not true!", false, "2", false, "3");
    box->set_message("Wonder at what we cannot explain is where every picture and every experiment begins.\n"
                     "Whoever no longer marvels has closed the door on both.\n"
                     "\n"
                     "- Ilse Marrow");
    FitMessageBox(*box);
    Centre(*box);
    box->Update();
    FadeIn(*box);
    return box;
}

kplIGui3dResizeProController* kpl_gui_demo::create_resize() {
    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    // the default size, smaller on a screen too narrow for the handle on its corner
    const engine::Vector3 size = button->item()->size();
    // Scales both axes by the same factor. A button 1 wide in a view 1 wide has room for 0.8, so
    // width and height are multiplied by 0.8; in a view of 1.25 or more it keeps its size.
    if (const float room = 0.8f * ViewSize().x; size.x > room) button->item()->set_size(size * (room / size.x));
    Centre(*button);
    button->Update();
    kplIGui3dResizeProController* handle = Need(System::CreateResize(), "resize handle");
    handle->item()->set_size({0.1f, 0.1f, 0});
    // The button is sized, centred and updated before the handle is attached to it, so the handle
    // finds it in its final place. The page is represented by the handle, not by the button.
    handle->AttachTo(button);
    handle->Update();
    return handle;
}

kplIGui3dListProController* kpl_gui_demo::create_list() {
    kplIGui3dListProController* list = Need(System::CreateList(), "list");
    if (kplIGui3dScrollBarProController* bar = list->scrollBar())
        if (bar->item()) bar->item()->set_isActive(true);
    list->set_horizontal(false);
    list->set_centerItems(true);
    list->item()->set_size({1, 2, 0});

    std::vector<kplIGui3dButtonProController*> buttons;
    // The fifty rows are added between BeginItems and EndItems, which bracket the additions as one
    // batch. A failure of Need in the loop leaves the function before EndItems.
    list->BeginItems();
    for (int i = 0; i < 50; ++i) {
        kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
        button->set_label("Button " + std::to_string(i));
        if (kplIGui3dMeshText* text = button->text()) {
            text->set_overflow(false);
            text->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
        }
        button->item()->set_size({1, 0.25f, 0});
        // The rows carry an empty value: this page identifies a row by the widget itself, as the
        // selection handler does through RowText.
        list->AddItem(button, kpl::Value{}, false);
        buttons.push_back(button);
    }
    list->EndItems();

    // The first three rows double as the controls of the demonstration. The direct indexing relies
    // on the loop above having made at least three buttons.
    buttons[0]->set_label("Click Me to reorded...");
    buttons[0]->onClickedCallback() += [list](kplIGui3dButtonProController*) {
        for (kplIGui3dBaseController* row : list->children()) {
            const float r = kplMathUtility::CreateRandom(0.2f, 1.0f);
            // Varies the length along the scroll direction and fixes the other one at 0.1. In the
            // vertical list a draw of 0.7 makes a row 0.1 wide and 0.7 high; in a horizontal one
            // it would be 0.7 wide and 0.1 high.
            row->item()->set_size(list->horizontal() ? engine::Vector3{r, 0.1f, 0} : engine::Vector3{0.1f, r, 0});
        }
        // Changing the sizes does not move the rows, so they are laid out again once the whole
        // loop is done.
        list->Reorder(true);
    };
    buttons[1]->set_label("Click me for random position...");
    buttons[1]->onClickedCallback() += [list](kplIGui3dButtonProController*) {
        for (kplIGui3dBaseController* row : list->children()) {
            engine::Transform* t = row->item()->transform();
            const float rx = kplMathUtility::CreateRandom(-0.5f, 0.5f), ry = kplMathUtility::CreateRandom(-0.5f, 0.5f);
            // The random step of up to half a unit per axis is added to the present position and
            // not to the original one. The list then arranges itself from where the rows have
            // ended up.
            t->set_localPosition(t->localPosition() + engine::Vector3{rx, ry, 0});
        }
        list->ReorderFromContentSize();
    };
    buttons[2]->set_label("Click me for free reorder...");
    buttons[2]->onClickedCallback() += [list](kplIGui3dButtonProController*) { list->ReorderFromContentSize(); };

    // Keeps the rows as wide as the list and leaves their heights alone, so random heights given
    // by the first button survive a resize. The old size, the last argument, is not needed.
    list->item()->onSizeChangedCallback() += [list](kplIGui3dItem*, engine::Vector3 size, engine::Vector3) {
        for (kplIGui3dBaseController* row : list->children()) {
            kplIGui3dItem* item = row->item();
            item->set_size({size.x, item->size().y, size.z});
        }
    };
    list->onSelectionChangedCallback() += [](kplIGui3dListProController*, kplIGui3dBaseController* selected,
                                             kplIGui3dBaseController*) { kpl::Console::WriteLine(RowText(selected)); };

    list->item()->set_size({1, 2, 0});
    Centre(*list);
    list->Update();
    return list;
}

kplIGui3dImageProController* kpl_gui_demo::create_image() {
    kplIGui3dImageProController* image = Need(System::CreateImage(), "image");
    image->set_letterBox(true);
    image->set_imageScale({0.5f, 0.5f, 0.5f});
    // The whole icon sheet is used as a sample picture. Without it the red background is what
    // remains to be seen, and it also makes the free space around the scaled picture visible.
    if (const kplIGui3dSkinPro* skin = System::skin(); skin && skin->tavIconsSelected())
        image->set_image(skin->tavIconsSelected()->texture());
    image->set_backgroundColor(engine::Color::red());
    Centre(*image);
    image->set_letterBoxAnchor(EImageLetterBoxAnchor::MiddleCenter);
    image->Update();
    return image;
}

kplIGui3dSliderProController* kpl_gui_demo::create_slider() {
    kplIGui3dSliderProController* slider = Need(System::CreateSlider(), "slider");
    slider->onChangeCallback() += [](kplIGui3dSliderProController* sender) {
        kpl::Console::WriteLine("Slider value : " + Number(sender->value()) +
                                " position : " + Number(sender->position()));
    };
    // The range and the step come before the value, because SetValue limits the value to the range
    // in force. With the range -5 to 5 the starting value of -1 is accepted as it is.
    slider->set_min(-5);
    slider->set_max(5);
    slider->set_step(0.1f);
    slider->SetValue(-1);
    slider->item()->set_size(FitToView({1.5f, 0.25f, 0}));
    Centre(*slider);
    slider->Update();
    return slider;
}

kplIGui3dColorProController* kpl_gui_demo::create_color() {
    kplIGui3dColorProController* picker = Need(System::CreateColor(), "colour picker");
    Centre(*picker);
    const engine::Color presets[] = {engine::Color::red(),   engine::Color::yellow(), engine::Color::green(),
                                     engine::Color::cyan(),  engine::Color::blue(),   engine::Color::magenta(),
                                     engine::Color::black(), engine::Color::gray(),   engine::Color::white()};
    // The nine slots 0 to 8 take the nine colours in the order of the array. The bound of the loop
    // is written out, so it has to change together with the array.
    for (int id = 0; id < 9; ++id) picker->SetPresetColor(id, presets[id]);
    // The starting colour is set before the handlers are connected, so the log begins with the
    // first choice of the user.
    picker->SetColor(engine::Color::gray());
    picker->onColorChangeCallback() += [](kplIGui3dColorProController*, engine::Color color) {
        kpl::Console::WriteLine("New Color :" + color.ToString());
    };
    picker->onColorPresetChangeCallback() += [](kplIGui3dColorProController*, int id, engine::Color color) {
        kpl::Console::WriteLine("New Preset Color :" + std::to_string(id) + " " + color.ToString());
    };
    picker->Update();
    return picker;
}

kplIGui3dLoginProController* kpl_gui_demo::create_login() {
    kplIGui3dLoginProController* list = Need(System::CreateLogin(), "login list");
    // The size is asked for on each call and not captured, so the same function serves the first
    // layout and later changes of the screen. It fills the whole view.
    auto fit = [list] {
        const engine::Vector3 view = ViewSize();
        list->item()->set_size({view.x, view.y, 0});
        Centre(*list);
    };
    fit();
    list->item()->onScreenChangedCallback() += [fit](float, float) { fit(); };

    // without default accounts: nothing stored shows an empty list
    auto accounts = std::make_shared<kpl::kplAccounts>();
    // A storage that cannot be read is logged and the page goes on with the accounts the object
    // holds, possibly none.
    Guarded([&] { accounts->LoadStorage(); });
    // Favourites are added first, so they are handed to the list ahead of the other accounts.
    for (const auto* group : {&accounts->favoriteAccounts(), &accounts->accounts()})
        for (const auto& account : *group) {
            if (!account) continue;
            kpl::Console::WriteLine(AccountText(*account));
            list->AddLogin(ToLogin(*account));
        }

    list->onConnectLoginCallback() += [](kplIGui3dLoginProController*, const kplGui3dLoginProLogin& login) {
        kpl::Console::WriteLine("Connect to :" + login.ToString());
    };
    // The list has its own copy of the records, so changes made there are repeated in the storage.
    // Removing and marking as favourite find the stored account by its connection name; a change
    // passes both the old and the new record.
    list->onRemovedLoginCallback() += [accounts](kplIGui3dLoginProController*, const kplGui3dLoginProLogin& login) {
        kpl::Console::WriteLine("Removed :" + login.ToString());
        Guarded([&] { accounts->RemoveStorage(login.connectionName()); });
    };
    list->onFavoriteCallback() += [accounts](kplIGui3dLoginProController*, const kplGui3dLoginProLogin& login) {
        kpl::Console::WriteLine("Favorite :" + login.ToString());
        Guarded([&] { accounts->SetFavoriteStorage(login.connectionName(), login.isFavorite()); });
    };
    list->onChangeLoginCallback() += [accounts](kplIGui3dLoginProController*, const kplGui3dLoginProLogin& newLogin,
                                                const kplGui3dLoginProLogin& oldLogin) {
        kpl::Console::WriteLine("Login changed from " + oldLogin.ToString() + " to " + newLogin.ToString());
        Guarded([&] { accounts->ChangeStorage(ToAccount(oldLogin), ToAccount(newLogin)); });
    };
    return list;
}

kplIGui3dBaseController* kpl_gui_demo::create_popup() {
    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    if (kplIGui3dMeshText* text = button->text()) {
        text->set_overflow(false);
        text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
    }
    button->set_label("Click me to show/hide dropdown");
    button->item()->set_size({0.5f, 0.5f, 0});
    Centre(*button);

    // Reuses the complete drop-down page, including its selection handler. The field is switched
    // off right away and waits for the button; the page itself is represented by the button.
    kplIGui3dDropDownProController* field = create_drop_down();
    field->item()->set_isActive(false);
    button->onClickedCallback() += [field](kplIGui3dButtonProController*) {
        // The active state of the field is the single record of whether the pop-up is open.
        // Activation comes before ShowLayerPopUp, so the layer receives a field that is already
        // switched on.
        if (field->item()->isActive()) {
            field->item()->set_isActive(false);
            System::HideLayerPopUp();
        } else {
            field->item()->set_isActive(true);
            System::ShowLayerPopUp(field);
        }
    };
    return button;
}

// ---- buttons, panels and calendars

namespace {

using GfxState = kplGui3dButtonProControllerEGfxState;

std::string Flag(bool value) { return value ? "True" : "False"; }

// The demo's button palette: the look handler of the button and the button matrix pages.
void DemoPalette(kplIGui3dButtonProController* button, GfxState state) {
    // The look needs both the surface and the caption, because a dark caption on a background that
    // was not changed might be unreadable. If one of them is missing, nothing is painted.
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    kplIGui3dMeshText* text = button ? button->text() : nullptr;
    if (!mesh || !text) return;
    auto paint = [&](const engine::Color& background, const engine::Color& label) {
        mesh->set_color(background);
        text->set_color(label);
        text->Update();
    };
    // LongDown recolours the surface and keeps the caption colour of the state before it. States
    // without a case leave the look untouched, so the button keeps its last colours while it is
    // merely pressed, for example.
    switch (state) {
    case GfxState::Selected: paint(engine::Color::green() * 0.8f, engine::Color::black()); break;
    case GfxState::NotSelected: paint(engine::Color::blue() * 0.5f, engine::Color::white()); break;
    case GfxState::LongDown: mesh->set_color(engine::Color::red()); break;
    case GfxState::Disable: paint(engine::Color::gray(), engine::Color(0.8f, 0.8f, 0.8f, 1)); break;
    default: break;
    }
}

void Log(const char* line) { kpl::Console::WriteLine(std::string(line)); }

// The loader page's state: the next frame-rate step and the loader.
struct LoaderPage {
    // The step that the next click will apply, not the one in force: 0 stands for 60, 1 for 35 and
    // 2 for 15 frames per second. The page starts at 15 with step 1 pending.
    int mode = 1;
    kplIGui3dLoaderProController* oLoader = nullptr;
};

// The window page's state.
struct WindowPage {
    kplIGui3dWindowProController* oWindow = nullptr;
};

// Gives local midnight of the day. The date has to be a real one, since value() is taken without a
// test; the callers pass constants.
platform::DateTime LocalDate(int year, int month, int day) {
    return platform::DateTime::FromParts(year, month, day, 0, 0, 0, 0, platform::DateTime::Kind::Local).value();
}

} // namespace

kplIGui3dButtonProController* kpl_gui_demo::create_button() {
    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    button->onDownCallback() += [](kplIGui3dButtonProController*) { Log("Down!"); };
    button->onLongDownCallback() += [](kplIGui3dButtonProController*) { Log("Long Down!"); };
    button->onClickedCallback() += [](kplIGui3dButtonProController*) { Log("Clicked!"); };
    button->onLostClickCallback() += [](kplIGui3dButtonProController*) { Log("Lost Click!"); };
    button->onUpCallback() += [](kplIGui3dButtonProController*) { Log("Up!"); };
    button->onSelectCallback() +=
        [](kplIGui3dButtonProController* sender) { kpl::Console::WriteLine("Selection " + Flag(sender->selected())); };
    button->onDisableCallback() +=
        [](kplIGui3dButtonProController* sender) { kpl::Console::WriteLine("Disable " + Flag(sender->disable())); };
    // The palette is connected before the label, the states and the Update below, so the first
    // drawing already uses it. The page opens selected, hence with the green look.
    button->onGfxStateCallback() += DemoPalette;
    button->set_label("My Button");
    button->set_toggle(true);
    button->set_selected(true);
    button->set_disable(false);
    button->set_longDown(true);
    button->item()->set_size({1, 0.25f, 0});
    Centre(*button);
    button->Update();
    return button;
}

kplIGui3dButtonMatrixProController* kpl_gui_demo::create_button_matrix() {
    kplIGui3dButtonMatrixProController* matrix = Need(System::CreateButtonMatrix(), "button matrix");
    matrix->CreateMatrix(3, 3);
    for (int i = 0; i < matrix->count(); ++i) {
        kplIGui3dButtonProController* button = matrix->GetButton(i);
        if (!button) continue;
        // Numbers the buttons from 1 with two digits, so index 0 reads 01 and index 8 of the 3 x 3
        // matrix reads 09.
        button->set_label(platform::FormatNumber(i + 1, "D2"));
        button->onGfxStateCallback() += DemoPalette;
    }
    matrix->Update();
    Centre(*matrix);
    FadeIn(*matrix);
    return matrix;
}

kplIGui3dLoaderProController* kpl_gui_demo::create_loader() {
    using kpl::Stage::kplSystem;
    // The frame rate belongs to the whole system, so pages shown together with this one run at it
    // as well, and it stays in force after this builder returns.
    kplSystem::set_frameRate(15);
    auto state = std::make_shared<LoaderPage>();

    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    button->set_label("Framerate");
    button->item()->set_size({0.5f, 0.2f, 0});
    button->item()->AlignToScreen(Center::TopLeft);
    state->mode = 1;
    button->onClickedCallback() += [state](kplIGui3dButtonProController* sender) {
        // Applies the pending step and then moves on, wrapping from 2 to 0. Starting at 15, the
        // clicks give 35, 15, 60 and then 35 again.
        if (state->mode == 2)
            kplSystem::set_frameRate(15);
        else if (state->mode == 1)
            kplSystem::set_frameRate(35);
        else if (state->mode == 0)
            kplSystem::set_frameRate(60);
        state->mode = state->mode + 1 == 3 ? 0 : state->mode + 1;
        // The caption shows the rate read back from the system and not the one asked for, so it
        // tells what is really in force.
        sender->set_label(std::to_string(kplSystem::frameRate()));
    };
    button->Update();

    kplIGui3dLoaderProController* loader = Need(System::CreateLoader(), "loader");
    state->oLoader = loader;
    loader->onTimeoutCallback() += [](kplIGui3dLoaderProController* sender) {
        if (const kplIGui3dSkinPro* skin = System::skin()) sender->set_color(skin->warningColor());
        sender->set_message("Timeout!");
    };
    // The loader is set up, shown and only then given its timeout, so the waiting time starts with
    // the page visible. Since nothing on this page finishes the work, the timeout handler gets to
    // show its colour and message.
    loader->set_speed(360);
    loader->item()->set_size({0.5f, 0.5f, 0});
    Centre(*loader);
    loader->Update();
    FadeIn(*loader);
    loader->SetTimeout(5);
    // Centring depends on the view, so it is repeated when the screen changes. The loader is
    // reached through the shared state, which was filled right after the loader was made.
    loader->item()->onScreenChangedCallback() += [state](float, float) {
        if (!state->oLoader) return;
        Centre(*state->oLoader);
        state->oLoader->Update();
    };
    return loader;
}

kplIGui3dTitleBarProController* kpl_gui_demo::create_title_bar() {
    kplIGui3dTitleBarProController* bar = Need(System::CreateTitleBar(), "title bar");
    bar->set_label("My Title Bar");
    bar->item()->set_size({1, 0.2f, 0});
    Centre(*bar);
    bar->Update();
    return bar;
}

kplIGui3dWindowProController* kpl_gui_demo::create_window() {
    kplIGui3dWindowProController* window = Need(System::CreateWindow(), "window");
    auto state = std::make_shared<WindowPage>();
    state->oWindow = window;
    window->item()->set_size({1, 1.5f, 0});
    Centre(*window);
    window->item()->set_isDraggable(true);
    // what a child (the title bar) reports drives the window's own selection, so pressing
    // and dragging a child drags the window
    if (kplSelectable* selectable = window->item()->selectable())
        selectable->onChildrenNotify() += [state](const kplSelectionManager::SelectionDataPtr& data) {
            // The event data of the child is passed to the callbacks of the window together with
            // the object of the window, so it is handled as if the window itself had been touched.
            // A missing item or callback object ends the chain quietly.
            kplIGui3dItem* item = state->oWindow ? state->oWindow->item() : nullptr;
            if (kplSelectionCallbacks* callbacks = item ? item->selectionCallbacks() : nullptr)
                callbacks->Parse(data, item->gameObject());
        };
    // sample content: the window of a room, its controls stacked under the title bar; the
    // window leaves their layout to its owner, which arranges them on every resize
    if (kplIGui3dTitleBarProController* bar = window->titleBar()) bar->set_label("Living room");
    // Sample controls, so one that cannot be made is left out and the others close up: the layout
    // below goes by the list of children and not by fixed places.
    for (const char* name : {"Ceiling light", "Floor lamp", "Blinds", "Heating"}) {
        kplIGui3dButtonProController* control = System::CreateButton();
        if (!control) continue;
        control->set_label(name);
        control->item()->set_size({0.8f, 0.2f, 0});
        window->AddChild(control->item());
    }
    // Places the children from the top down, with y running negative from the upper edge. With a
    // title bar 0.2 high the first control stands at -0.25 and the next at -0.5, since each takes
    // 0.2 plus a margin of 0.05. In a window 1 wide they are 0.9 wide.
    window->onResizeCallback() += [](kplIGui3dWindowProController* sender, std::vector<kplIGui3dItem*>& children) {
        const engine::Vector3 size = sender->item()->size();
        const float top = sender->titleBar() ? sender->titleBar()->item()->size().y : 0.0f;
        const float margin = 0.05f, height = 0.2f;
        float y = -top - margin;
        for (kplIGui3dItem* child : children) {
            // The lower bound matters when the window is dragged narrower than its two margins:
            // the width then stops at zero instead of turning negative.
            child->set_size({std::max(0.0f, size.x - 2 * margin), height, 0});
            // The depth of the child is read back and kept, because x and y are all that the
            // layout decides.
            const engine::Vector3 at = child->transform()->localPosition();
            child->transform()->set_localPosition({margin, y, at.z});
            if (kplIGui3dBaseController* control = child->controller()) control->Update();
            y -= height + margin;
        }
    };
    // Comes after the resize handler is connected, so a layout requested by this Update finds it.
    // The window does not arrange its children by itself.
    window->Update();
    FadeIn(*window);
    return window;
}

kplIGui3dYearCalendarProController* kpl_gui_demo::create_year_calendar() {
    kplIGui3dYearCalendarProController* calendar = Need(System::CreateYearCalendar(), "year calendar");
    calendar->onPreviousCallback() += [](kplIGui3dYearCalendarProController*) { Log("Prev Month"); };
    calendar->onNextCallback() += [](kplIGui3dYearCalendarProController*) { Log("Next Month"); };
    calendar->onChangeMonthCallback() += [](kplIGui3dYearCalendarProController* sender) {
        kpl::Console::WriteLine("Month Changed " + sender->currentMonthYear().ToString());
    };
    // The handler logs the day just chosen and then the whole selection, which can hold more days,
    // such as the ones selected when the page was built.
    calendar->onDaySelectedCallback() += [](kplIGui3dYearCalendarProController* sender, kplIGui3dButtonProController*) {
        kpl::Console::WriteLine("Selected Day " + sender->selectedDate().ToString());
        for (const platform::DateTime& day : sender->GetSelectedDays()) kpl::Console::WriteLine(day.ToString());
    };
    const std::vector<platform::DateTime> days = {LocalDate(2015, 5, 5), LocalDate(2015, 5, 6), LocalDate(2015, 5, 14)};
    // Opens the month of the first listed day, so the list must not be empty: front() of an empty
    // vector is undefined.
    calendar->SelectMonthYear(days.front());
    calendar->SelectDays(days);
    calendar->set_min(LocalDate(2015, 5, 15));
    calendar->set_max(LocalDate(2015, 12, 31));
    calendar->item()->set_size({ViewSize().x, 2, 0});
    Centre(*calendar);
    calendar->Update();
    FadeIn(*calendar);
    return calendar;
}

kplIGui3dNumericPadProController* kpl_gui_demo::create_numeric_pad() {
    kplIGui3dNumericPadProController* pad = Need(System::CreateNumbericPad(), "numeric pad");
    pad->onNumberCallback() +=
        [](kplIGui3dNumericPadProController* sender) { kpl::Console::WriteLine(std::to_string(sender->lastNumber())); };
    pad->item()->set_size({1, 1, 0});
    Centre(*pad);
    pad->Update();
    return pad;
}

kplIGui3dDaysProController* kpl_gui_demo::create_days() {
    kplIGui3dDaysProController* days = Need(System::CreateDays(), "week-days selector");
    days->onChangeCallback() += [](kplIGui3dDaysProController* sender) {
        kpl::Console::WriteLine("Mask " + std::to_string(sender->maskDays()));
    };
    days->set_multiSelection(true);
    days->set_toggle(true);
    days->set_alwaysOneSelected(true);
    // Bit 0 is Monday and bit 6 is Sunday, so 74 = 2 + 8 + 64 sets the bits 1, 3 and 6.
    days->set_maskDays(74); // Tuesday, Thursday and Sunday
    days->item()->set_size({1, 0.2f, 0});
    Centre(*days);
    days->Update();
    return days;
}

// ---- timers and events

namespace {

using kpl::Ruvo::SceneWeekTimer;
using kpl::Ruvo::SceneWeekTimerCollection;
using kpl::Ruvo::SceneWeekTimerCollectionCalendar;

// The top bit of a day mask says whether the event is switched on; the seven bits below it are the
// days from Monday to Sunday. A mask of 0x1F is thus a disabled event from Monday to Friday and
// 0x9F the same event enabled.
constexpr std::uint8_t kEnabled = 0x80;

// The editor's report on back: its days and time.
void EditorReport(const kplIGui3dEventProController& editor) {
    Log("Back and Save to previous window");
    static const char* const names[] = {"MO ", "TU ", "WE ", "TH ", "FR ", "SA ", "SU "};
    std::string days;
    // The names carry their own trailing space, so the pieces can simply be joined. For the mask
    // 31 and the time 7:30 the line reads "Every MO TU WE TH FR at 07:30".
    for (int bit = 0; bit < 7; ++bit)
        if (editor.maskDays() & (1 << bit)) days += names[bit];
    kpl::Console::WriteLine("Every " + days + "at " + platform::FormatNumber(int{editor.hours()}, "D2") + ":" +
                            platform::FormatNumber(int{editor.minutes()}, "D2"));
}

// The demo timers, in order; the first is the default one.
SceneWeekTimerCollection DemoTimers() {
    // The order of these calls matters to the pages: timers are addressed by index in the timer
    // panel and in the year calendar. create_timer also looks up the first one by its name
    // "Weekly".
    SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Weekly", 1000, true);
    timers.AddTimerWeek("Summer", 1001, false);
    timers.AddTimerWeek("Winter", 1002, false);
    timers.AddTimerWeek("Holiday", 1003, false);
    timers.AddTimerWeek("Special", 1004, false);
    return timers;
}

// The timer page's state: the model and the editor it shares with the panel.
struct TimerPage {
    SceneWeekTimerCollection timers = DemoTimers();
    kplControllerRef<kplIGui3dEventProController> editor;

    // Translates the selection of the panel into the model. The panel is filled from the names of
    // the same collection, in the same order, so both count alike. The result can be null, and the
    // handlers test it before use.
    SceneWeekTimer* Current(const kplIGui3dTimerProController& panel) const {
        return timers.GetTimerWeekByIndex(panel.currentTimer());
    }
    // The model event linked to a line, or none.
    static SceneWeekTimer::EventPtr Linked(const kplIGui3dTimerProController& panel,
                                           kplIGui3dEventSummaryProController* line) {
        const std::any data = panel.GetEventUserData(line);
        // The pointer form of any_cast returns null when the line has no data or data of another
        // type, so an unlinked line gives an empty result and no exception.
        const auto* event = std::any_cast<SceneWeekTimer::EventPtr>(&data);
        return event ? *event : nullptr;
    }
    // Adds the event to the timer and links it to the line.
    static SceneWeekTimer::EventPtr AddLinked(kplIGui3dTimerProController& panel, SceneWeekTimer& timer,
                                              kplIGui3dEventSummaryProController* line, std::uint8_t hours,
                                              std::uint8_t minutes, std::uint8_t mask, std::string value) {
        // The line always refers to the event added last, since the link is overwritten here. The
        // edit handlers use this after they have removed the old event: a change is made as a
        // removal followed by an addition.
        SceneWeekTimer::EventPtr event = timer.AddEvent(hours, minutes, 0, mask, 0, std::move(value));
        panel.SetEventUserData(line, event);
        return event;
    }
};

// A line's days with the enabled bit it shows.
std::uint8_t MaskOf(int days, const kplIGui3dEventSummaryProController& line) {
    // Drops an enabled bit that came along with the days and sets it anew from the state of the
    // line. Days of 31 give 31 + 128 = 159 on an enabled line and 31 on a disabled one.
    return static_cast<std::uint8_t>((days & 0x7F) | (line.disable() ? 0 : kEnabled));
}

std::string ValueOf(const kplIGui3dEventSummaryProController& line) {
    // The value is stored as the text "1" or "0", the same form that the rebuild handler compares
    // against when it restores the button. A line without a value button counts as "0".
    const kplIGui3dButtonProController* button = line.valueController();
    return button && button->selected() ? "1" : "0";
}

// Shows a line's value on its value button as the switch widgets do: the skin's switch
// picture of the button's selected state, dimmed while the event is disabled. The
// button's own state looks would paint it over, so they are turned off the first time.
void PaintValue(kplIGui3dEventSummaryProController& line) {
    kplIGui3dButtonProController* button = line.valueController();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    const kplIGui3dSkinPro* skin = System::skin();
    const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->icons() : nullptr;
    if (!mesh || !atlas) return;
    // The test keeps repeated calls from piling up handlers: after the first call the event is no
    // longer empty. The handler itself does nothing, since its presence is what matters.
    if (button->onGfxStateCallback().Empty())
        button->onGfxStateCallback() += [](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {};
    // The cell holds the size in x and y and the offset in z and w, both relating to the sheet
    // texture set next. The picture follows the selected state at the time of the call, so this
    // has to be called again after each change of the value or the enabled state.
    const engine::Vector4 cell = atlas->Get(button->selected() ? "switch_on" : "switch_off");
    mesh->set_texture(atlas->texture());
    mesh->set_textureSize({cell.x, cell.y});
    mesh->set_textureOffset({cell.z, cell.w});
    mesh->set_color(line.disable() ? skin->textDisabledColor() : skin->tavDefaultIconColor());
    mesh->Update();
}

std::chrono::year_month_day ToYmd(const platform::DateTime& date) {
    // The time of day is dropped, so two moments of one day give the same key. The explicit
    // conversions are needed because the chrono month and day take unsigned numbers.
    return std::chrono::year_month_day{std::chrono::year{date.Year()},
                                       std::chrono::month{static_cast<unsigned>(date.Month())},
                                       std::chrono::day{static_cast<unsigned>(date.Day())}};
}

// The year timer calendar page's state: the timer calendar.
struct CalendarPage {
    SceneWeekTimerCollectionCalendar calendar;
};

} // namespace

kplIGui3dEventProController* kpl_gui_demo::create_event() {
    kplIGui3dEventProController* editor = Need(System::CreateEvent(), "event editor");
    if (kplIGui3dTitleBarProController* bar = editor->titleBar()) bar->set_label("Special");
    // 31 = 1 + 2 + 4 + 8 + 16, the days from Monday to Friday.
    editor->set_maskDays(31);
    editor->set_hours(7);
    editor->set_minutes(30);
    editor->onBackCallback() += [](kplIGui3dEventProController* sender) {
        EditorReport(*sender);
        FadeOut(*sender);
    };
    editor->onDeleteCallback() += [](kplIGui3dEventProController* sender) {
        Log("Delete this Event");
        FadeOut(*sender);
    };
    editor->item()->set_size({1, 2, 0});
    Centre(*editor);
    editor->Update();
    return editor;
}

kplIGui3dEventSummaryProController* kpl_gui_demo::create_event_summary() {
    // each handler reaches the other widget through a reference that reads none once it
    // is gone
    const kplControllerRef<kplIGui3dEventProController> editorRef = System::CreateEventRef();
    const kplControllerRef<kplIGui3dEventSummaryProController> lineRef = System::CreateEventSummaryRef();
    kplIGui3dEventProController* editor = Need(editorRef.get(), "event editor");
    kplIGui3dEventSummaryProController* line = Need(lineRef.get(), "event summary line");

    editor->set_maskDays(31);
    editor->set_hours(7);
    editor->set_minutes(30);
    // The way back from the editor to the line: time and days are copied and drawn before the
    // editor fades. The line may be gone by then, in which case the editor just reports and
    // closes.
    editor->onBackCallback() += [lineRef](kplIGui3dEventProController* sender) {
        EditorReport(*sender);
        if (kplIGui3dEventSummaryProController* l = lineRef.get()) {
            l->set_hours(sender->hours());
            l->set_minutes(sender->minutes());
            l->set_maskDays(sender->maskDays());
            l->Update();
        }
        FadeOut(*sender);
    };
    editor->onDeleteCallback() += [lineRef](kplIGui3dEventProController* sender) {
        Log("Delete this Event");
        FadeOut(*sender);
        if (kplIGui3dEventSummaryProController* l = lineRef.get()) FadeOut(*l);
    };
    // 1.5 wide, narrower on a portrait screen so that the editor's buttons stay on it
    const float width = std::min(1.5f, ViewSize().x);
    editor->item()->set_size({width, 2, 0});
    engine::Transform* t = editor->item()->transform();
    // Brings the editor 0.1 nearer to the viewer, so it covers the line it edits while both are
    // shown in the middle of the screen.
    t->set_position(t->position() - engine::Vector3{0, 0, 0.1f});
    Centre(*editor);
    editor->Update();
    // The editor is laid out in full first and then switched off. It appears when the line asks
    // for an edit of its time.
    editor->item()->set_isActive(false);

    line->set_disable(false);
    line->set_hours(9);
    line->set_minutes(0);
    line->item()->set_size({width, 0.2f, 0});
    Centre(*line);
    line->set_maskDays(21); // Monday, Wednesday and Friday
    line->Update();
    line->onEditTimeCallback() += [editorRef](kplIGui3dEventSummaryProController* sender) {
        Log("Edit Current Time");
        kplIGui3dEventProController* e = editorRef.get();
        // The editor is filled from the line before it is shown, so it opens with the time and
        // days of the line and not with those left from its last use.
        if (!e) return;
        e->set_hours(sender->hours());
        e->set_minutes(sender->minutes());
        e->set_maskDays(sender->maskDays());
        e->Update();
        FadeIn(*e);
    };
    line->onEditValueCallback() += [](kplIGui3dEventSummaryProController* sender) {
        const kplIGui3dButtonProController* value = sender->valueController();
        kpl::Console::WriteLine("Edit Current Value " + Flag(value && value->selected()));
        PaintValue(*sender);
    };
    // Both changing the value and switching the event on or off alter the picture on the value
    // button, so both handlers paint it again.
    line->onStateCallback() += [](kplIGui3dEventSummaryProController* sender) { PaintValue(*sender); };
    line->Update();
    PaintValue(*line);
    FadeIn(*line);
    return line;
}

kplIGui3dTimerProController* kpl_gui_demo::create_timer() {
    auto state = std::make_shared<TimerPage>();
    // 0xFF combines the seven days with the enabled bit, so the weekly timer starts with one
    // active event at midnight with the value "1". The other timers start empty.
    if (SceneWeekTimer* weekly = state->timers.GetTimerWeekByName("Weekly")) weekly->AddEvent(0, 0, 0, 0xFF, 0, "1");
    const std::vector<std::string> names = state->timers.GetAllTimersWeekNames();

    // The editor reference is kept in the shared state, so it lives as long as the handlers of the
    // panel that hold the state.
    state->editor = System::CreateEventRef();
    kplIGui3dEventProController* editor = Need(state->editor.get(), "event editor");
    if (kplIGui3dTitleBarProController* bar = editor->titleBar()) bar->set_label("Week Timer Event");
    editor->set_maskDays(31);
    editor->set_hours(7);
    editor->set_minutes(30);
    editor->onBackCallback() += [](kplIGui3dEventProController* sender) {
        EditorReport(*sender);
        FadeOut(*sender);
    };
    editor->onDeleteCallback() += [](kplIGui3dEventProController* sender) {
        Log("Delete this Event");
        FadeOut(*sender);
    };
    editor->item()->set_size({1, 2, 0});
    Centre(*editor);
    editor->Update();
    // The editor stays hidden until the panel, which receives it below, has use for it.
    editor->item()->set_isActive(false);

    kplIGui3dTimerProController* panel = Need(System::CreateTimer(), "weekly timer panel");
    panel->SetEventController(editor);
    panel->set_currentDay(0);
    // The names are added in the order of the model. TimerPage::Current depends on that, because
    // it uses the index of the panel directly in the collection.
    for (const std::string& name : names) panel->AddTimer(name);
    panel->set_currentTimer(0);

    // The handlers hold the model; the panel (their sender) holds the handlers.
    using Line = kplIGui3dEventSummaryProController;
    // Fills the panel with the lines of the chosen day from the model. It is connected both to the
    // change of the day and to the request for a rebuild, so the two show the same thing. Without
    // a current timer no line is added.
    auto rebuild = [state](kplIGui3dTimerProController* sender) {
        kpl::Console::WriteLine("Rebuild/Change Day: " + std::to_string(sender->currentDay()));
        const SceneWeekTimer* timer = state->Current(*sender);
        if (!timer) return;
        for (const SceneWeekTimer::EventPtr& event :
             timer->GetEventsByDaysMask(static_cast<std::uint8_t>(sender->currentDayMask()))) {
            kpl::Console::WriteLine(event->ToString());
            // The last argument is the disabled state, hence the test for a missing enabled bit.
            // The line is optional: when the panel returns none, the event stays in the model
            // without a line.
            Line* line = sender->AddEvent(event->daysMask(), event->hour(), event->minutes(),
                                          (event->daysMask() & kEnabled) == 0);
            if (line) {
                // This link is what the remove, edit, state and value handlers use to find the
                // event behind a line; without it they would find none and leave the model
                // unchanged. The value is set before painting, because PaintValue chooses its
                // picture by it.
                sender->SetEventUserData(line, event);
                if (kplIGui3dButtonProController* value = line->valueController())
                    value->set_selected(event->value() == "1");
                PaintValue(*line);
            }
            kpl::Console::WriteLine(event->ToString());
        }
    };
    panel->onAddCallback() += [](kplIGui3dTimerProController*) { Log("Show summary for new event setting..."); };
    panel->onTimerCallback() += [](kplIGui3dTimerProController* sender) {
        kpl::Console::WriteLine("Timer Changed: " + std::to_string(sender->currentTimer()));
    };
    panel->onDayCallback() += rebuild;
    panel->onDayRebuildCallback() += rebuild;
    panel->onEventAddCallback() += [state](kplIGui3dTimerProController* sender, Line* line) {
        SceneWeekTimer* timer = state->Current(*sender);
        if (!timer || !line) return;
        // A new line carries its own settings, so the model event is made from them, including the
        // enabled bit and the value shown at that moment.
        const auto event = TimerPage::AddLinked(*sender, *timer, line, line->hours(), line->minutes(),
                                                MaskOf(line->maskDays(), *line), ValueOf(*line));
        kpl::Console::WriteLine("Add event " + event->ToString());
    };
    panel->onEventRemoveCallback() += [state](kplIGui3dTimerProController* sender, Line* line) {
        SceneWeekTimer* timer = state->Current(*sender);
        if (!timer) return;
        // A line without a linked event changes nothing in the model. The timer is logged in
        // either case, so the remaining events can be read there.
        if (const auto event = TimerPage::Linked(*sender, line)) {
            timer->RemoveEvent(event);
            kpl::Console::WriteLine("Remove event " + event->ToString());
        }
        kpl::Console::WriteLine(timer->ToString());
    };
    panel->onEventEditCallback() +=
        [state](kplIGui3dTimerProController* sender, kplIGui3dEventProController* edit, Line* line) {
            SceneWeekTimer* timer = state->Current(*sender);
            const auto event = timer && edit ? TimerPage::Linked(*sender, line) : nullptr;
            if (!event) return;
            // The old value is taken before the removal and given to the new event, since the
            // editor deals with time and days alone. The enabled bit comes from the line for the
            // same reason.
            const std::string value = event->value();
            timer->RemoveEvent(event);
            const auto edited = TimerPage::AddLinked(*sender, *timer, line, edit->hours(), edit->minutes(),
                                                     MaskOf(edit->maskDays(), *line), value);
            kpl::Console::WriteLine("Edit event to " + edited->ToString());
        };
    panel->onEventStateCallback() += [state](kplIGui3dTimerProController* sender, Line* line) {
        SceneWeekTimer* timer = state->Current(*sender);
        const auto event = timer ? TimerPage::Linked(*sender, line) : nullptr;
        if (!event) return;
        const std::string value = event->value();
        timer->RemoveEvent(event);
        // Days, time and the enabled state are read from the line, which already shows the new
        // state, while the value is carried over from the old event. The picture is painted last
        // because a disabled line is drawn dimmed.
        const auto changed = TimerPage::AddLinked(*sender, *timer, line, line->hours(), line->minutes(),
                                                  MaskOf(line->maskDays(), *line), value);
        kpl::Console::WriteLine("State event change to " + changed->ToString());
        PaintValue(*line);
    };
    panel->onEventEditValueCallback() += [state](kplIGui3dTimerProController* sender, Line* line) {
        SceneWeekTimer* timer = state->Current(*sender);
        const auto event = timer ? TimerPage::Linked(*sender, line) : nullptr;
        if (!event) return;
        timer->RemoveEvent(event);
        // The mirror image of the state handler: time, days and enabled bit come from the old
        // event, and just the value is read from the line.
        const auto changed = TimerPage::AddLinked(*sender, *timer, line, event->hour(), event->minutes(),
                                                  event->daysMask(), ValueOf(*line));
        kpl::Console::WriteLine("Event change to " + changed->ToString());
        PaintValue(*line);
    };
    // The changes were made in the model as they happened, so closing has nothing left to save and
    // logs the collection as it stands.
    panel->onBackCallback() += [state](kplIGui3dTimerProController* sender) {
        FadeOut(*sender);
        Log("Back and close timer setting...");
        kpl::Console::WriteLine(state->timers.ToString());
    };

    panel->item()->set_size({ViewSize().x, 2, 0});
    Centre(*panel);
    panel->Update();
    FadeIn(*panel);
    panel->DispatchEvents();
    // The day moves from 0 to 3 after the handlers are connected and the panel is laid out, so the
    // change has the rebuild handler to go to.
    panel->set_currentDay(3);
    return panel;
}

kplIGui3dYearTimerCalendarProController* kpl_gui_demo::create_year_timer_calendar() {
    auto state = std::make_shared<CalendarPage>();
    state->calendar = SceneWeekTimerCollectionCalendar(DemoTimers());
    const platform::DateTime now = platform::DateTime::Now();
    // Gives the first four timers one day each, counted from today: index 0 gets today, index 1
    // tomorrow, up to index 3 in three days. The fifth timer, "Special", starts without a day.
    for (int index = 0; index < 4; ++index) state->calendar.SetTimerDayByIndex(index, ToYmd(now.AddDays(index)));

    kplIGui3dYearTimerCalendarProController* control = Need(System::CreateYearTimerCalendar(), "year timer calendar");
    control->set_label("Timers Calendar");
    control->onBackCallback() += [state](kplIGui3dYearTimerCalendarProController* sender) {
        // The days are cleared and then read back in full from the control, so a day that was
        // taken away on the screen also disappears from the model.
        state->calendar.RemoveAllDays();
        for (int index = 0; index < sender->timersCount(); ++index)
            for (const platform::DateTime& day : sender->GetTimerDays2(index))
                state->calendar.SetTimerDayByIndex(index, ToYmd(day));
        FadeOut(*sender);
        kpl::Console::WriteLine(state->calendar.ToString());
    };
    control->onOptionsCallback() += [](kplIGui3dYearTimerCalendarProController*) { Log("Open Options..."); };
    control->onTimerCallback() += [](kplIGui3dYearTimerCalendarProController* sender) {
        kpl::Console::WriteLine("Timer Changed: " + std::to_string(sender->currentTimer()));
    };
    // Days before the present moment are shut out through the lower limit of the inner calendar,
    // if the control has one.
    if (kplIGui3dYearCalendarProController* month = control->calendar()) month->set_min(now);

    for (int index = 0; index < state->calendar.timerWeekCount(); ++index) {
        // The timer has to be added before days can be set for its index. As the loop runs through
        // the model in order, the indices of the control and the model agree, and the back handler
        // depends on that.
        control->AddTimer(state->calendar.GetWeekTimerNameByIndex(index));
        for (const std::chrono::year_month_day& day : state->calendar.GetTimerDaysByIndex(index))
            control->SetTimerDay(index, static_cast<std::uint16_t>(static_cast<int>(day.year())),
                                 static_cast<std::uint8_t>(static_cast<unsigned>(day.month())),
                                 static_cast<std::uint8_t>(static_cast<unsigned>(day.day())));
    }
    control->set_currentTimer(0);
    control->item()->set_size({ViewSize().x, 2, 0});
    Centre(*control);
    control->Update();
    FadeIn(*control);
    return control;
}

// ---- graphics and media

namespace {

// A child of `parent` on its layer, stretched over it, `z` in front of the last one.
engine::SceneObject* AddUiPart(engine::SceneObject& parent, const char* name, float& z) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    o->set_layer(parent.layer());
    o->transform().set_localPosition({0, 0, z});
    // z is a running counter owned by the caller. The first part is placed at 0, the next at
    // -0.0005 and so on, so parts added later are drawn in front of the earlier ones and do not
    // flicker at equal depth.
    z -= 0.0005f;
    // The part begins as large as its parent. A caller that wants a margin changes the offsets of
    // the rectangle afterwards, as is done for the plot.
    o->AddComponent<engine::RectTransform>()->StretchOverParent();
    return o;
}

template <class Graph>
Graph* AddGraph(engine::SceneObject& parent, const char* name, float& z, const engine::Color& color,
                std::vector<engine::Vector2> points) {
    // Points are given as fractions of the parent rectangle, from 0 to 1 starting at the lower
    // left, so the same points fit any size. The component is returned so that the caller can add
    // a line width or a point size.
    auto* g = AddUiPart(parent, name, z)->AddComponent<Graph>();
    g->set_color(color);
    g->set_points(std::move(points));
    return g;
}

// What the canvas page draws with engine UI graphics on its `size` rectangle: a day of
// outdoor temperature (°C each hour, a mild spring day) on a dark plate with grid
// lines, its three-hourly readings marked; the plot is at most 0.8 times as high as
// wide (twice on an upright plate) and sits in the middle of a taller plate.
// The plot's rectangle in the canvas (from its lower-left corner) and the temperatures at
// its lower and upper edges.
struct SamplePlot {
    float left, bottom, width, height;
    float low, high;
};

SamplePlot DrawSampleGraph(engine::SceneObject& ui, const engine::Vector3& size) {
    // Holds 25 values, because both the hour 0 and the hour 24 are drawn. The limits below enclose
    // them, from 6.7 to 17.9 within 4 to 20, which keeps the curve inside the plot.
    static constexpr float kHourly[] = {8.1f,  7.6f,  7.2f,  6.9f,  6.7f,  6.8f,  7.5f,  8.9f,  10.6f,
                                        12.4f, 14.1f, 15.6f, 16.8f, 17.5f, 17.9f, 17.7f, 17.0f, 15.8f,
                                        14.3f, 12.9f, 11.7f, 10.6f, 9.7f,  8.9f,  8.3f};
    constexpr float kLow = 4, kHigh = 20;
    std::vector<engine::Vector2> day, readings;
    for (int h = 0; h <= 24; ++h) {
        // Turns hour and temperature into fractions of the plot. At 12 o'clock with 16.8 degrees,
        // x is 12 / 24 = 0.5 and y is (16.8 - 4) / 16 = 0.8.
        const engine::Vector2 p{h / 24.0f, (kHourly[h] - kLow) / (kHigh - kLow)};
        day.push_back(p);
        // Every third hour is marked as well, from 0 to 24, which makes nine points.
        if (h % 3 == 0) readings.push_back(p);
    }
    const engine::Color blue(64 / 255.0f, 186 / 255.0f, 240 / 255.0f, 1);
    float z = 0;
    // the plate: an area under a line along the top edge
    AddGraph<engine::GraphArea>(ui, "plate", z, {0.11f, 0.13f, 0.17f, 0.92f}, {{0, 1}, {1, 1}});
    // the plot inside the plate, a margin all round
    const float margin = 0.1f * std::min(size.x, size.y), titleRoom = 0.2f;
    const float width = size.x - 2 * margin;
    // on a plate taller than wide the plot takes the height (up to twice its width), not
    // floating in the middle of it
    const float tallest = size.y > size.x ? 2.0f * width : 0.8f * width;
    // On a plate of 2.5 x 1.5 the margin is 0.15 and the width 2.2; the free height of 1.5 - 0.3 -
    // 0.2 = 1.0 is below the limit of 1.76 and is used. On a plate of 0.5 x 1.5 the width is 0.4
    // and the height stops at twice that, 0.8. A plate too low for the margins and the title gives
    // 0.
    const float height = std::max(0.0f, std::min(size.y - 2 * margin - titleRoom, tallest));
    // Half of what is left beside the plot and the title. For the two plates above this gives
    // 0.15, equal to the margin, and 0.25.
    const float below = 0.5f * (size.y - titleRoom - height);
    engine::SceneObject* plot = AddUiPart(ui, "plot", z);
    plot->GetComponent<engine::RectTransform>()->set_offsetMin({margin, below});
    // The upper offset runs inwards from the top right corner, hence the signs. It leaves room for
    // the title on top of the same space as below, so the rectangle comes out exactly as high as
    // computed.
    plot->GetComponent<engine::RectTransform>()->set_offsetMax({-margin, -(below + titleRoom)});
    // The steps 0, 4, 8, 12 and 16 give lines at 4, 8, 12, 16 and 20 degrees. These numbers are
    // exact as floats, so the last line at the upper edge is reached. create_canvas uses the same
    // step for its captions.
    for (float t = 0; t <= kHigh - kLow; t += 4) {
        const float y = t / (kHigh - kLow);
        AddGraph<engine::GraphLine>(*plot, "grid", z, {1, 1, 1, 0.14f}, {{0, y}, {1, y}})->set_lineWidth(1.5f);
    }
    // The order of these three calls is the order of depth: the filled area lies at the back, the
    // curve over it and the marks in front.
    AddGraph<engine::GraphArea>(*plot, "area", z, {blue.r, blue.g, blue.b, 0.35f}, day);
    AddGraph<engine::GraphLine>(*plot, "line", z, blue, day)->set_lineWidth(4);
    AddGraph<engine::GraphPoints>(*plot, "readings", z, engine::Color::white(), readings)->set_pointSize(12);
    return {margin, below, width, height, kLow, kHigh};
}

} // namespace

kplIGui3dBaseController* kpl_gui_demo::create_canvas() {
    kplIGui3dCanvasProController* canvas = Need(System::CreateCanvas(), "canvas");
    if (kplGui3dMeshCanvas* host = canvas->meshCanvas(); host && host->gameObject()) {
        // The name is used again further down to find this object below the canvas, so both places
        // have to be changed together.
        engine::SceneObject* ui = engine::SceneObject::Create("ui.chart");
        ui->transform().SetParent(&host->gameObject()->transform(), false);
        ui->set_layer(canvas->item()->layer());
        // an interface rectangle over the whole canvas
        ui->AddComponent<engine::RectTransform>()->StretchOverParent();
    }
    canvas->Update();
    const engine::Vector3 view = ViewSize();
    // Leaves a border of 0.25 on each side of the view. The graph is drawn after the second
    // Update, because its margins are computed from the final size of the canvas.
    canvas->item()->set_size({view.x - 0.5f, view.y - 0.5f, 0});
    Centre(*canvas);
    canvas->Update();
    // what the interface rectangle shows: a chart titled above it
    std::optional<SamplePlot> plot;
    const engine::Vector3 size = canvas->item()->size();
    if (kplGui3dMeshCanvas* host = canvas->meshCanvas(); host && host->gameObject())
        if (engine::Transform* ui = host->gameObject()->transform().Find("ui.chart"))
            plot = DrawSampleGraph(ui->sceneObject(), size);
    kplIGui3dMeshText* title = canvas->text();
    if (title) {
        title->set_text("Outdoor temperature today, °C");
        title->set_anchor(engine::TextAnchor::UpperCenter);
        title->set_offset({0, -0.05f, 0});
        // readable, and smaller on a plate too narrow for it
        vnUtility::RaiseToReadable(*title, title->text(), title->fontSize(), {0, 0});
        title->Update();
        const float room = 0.9f * size.x, wide = title->MeasureText(title->text()).x;
        // Measures first and then scales the font in proportion: a title 1.2 wide with room for
        // 0.9 gets 0.9 / 1.2 = 0.75 of its font size. This comes after the text was raised to a
        // readable size, so fitting the plate has the last word.
        if (wide > room) title->set_fontSize(title->fontSize() * room / wide);
        title->Update();
    }
    // the hours under the plot and the degrees of its grid lines beside it, in the title's
    // frame, a little smaller than it but still readable
    engine::Transform* frame = title ? title->transform() : nullptr;
    // The captions are placed in the frame of the title and need the measures of the plot. Without
    // either of them the canvas is returned with what has been drawn so far.
    if (!plot || !frame || !frame->parent()) return canvas;
    const float scale = std::fabs(frame->lossyScale().y);
    float font = std::max(0.85f * title->fontSize(), vnUtility::ReadableFontSize(scale));
    // smaller where the widest degree, two gaps and an edge would not fit left of the plot
    const float sx = std::fabs(frame->lossyScale().x);
    if (title->fontSize() > 0 && sx > 0) {
        // Dividing by the scale and the font size gives the width of the widest caption for a font
        // size of 1, so the limit below can be solved directly for the font size.
        const float across = title->MeasureText("20°").x / (sx * title->fontSize()); // per unit of font size
        // The 0.8 is made up of the 0.45 of a font size that separates the caption from the plot
        // (1.5 times the gap of 0.3) and 0.35 for the edge. With a caption 1.2 wide per unit and
        // 0.15 left of the plot, the limit is 0.15 / 2.0 = 0.075.
        if (across > 0) font = std::min(font, plot->left / (across + 0.8f));
    }
    const float gap = 0.3f * font;
    // Makes a caption that shares the parent, position, scale and container size of the title.
    // Offsets are therefore measured in the same frame as those of the title, starting from the
    // edge or corner that the anchor names.
    const auto label = [&](const std::string& text, engine::TextAnchor anchor, engine::Vector3 offset) {
        std::unique_ptr<kplGui3dMeshText> l =
            kplGui3dPanelParts::CreateLabel(frame->parent()->sceneObject(), text, frame->localPosition().z);
        if (engine::Transform* t = l->transform()) {
            t->set_localPosition(frame->localPosition());
            t->set_localScale(frame->localScale());
        }
        l->set_containerSize(title->containerSize());
        l->set_fontSize(font);
        l->set_color({1, 1, 1, 0.85f});
        l->set_anchor(anchor);
        l->set_offset(offset);
        l->Update();
        // The component takes over the label and ends it in OnDestroy. Without an owner the unique
        // pointer would destroy it at the end of this call.
        m_canvasLabels.push_back(std::move(l));
    };
    const float top = size.y - plot->bottom; // the plot's lower edge, down from the top
    for (int h = 0; h <= 24; h += 6) {
        // The anchor is the upper centre, so x is counted from the middle of the plate. For the
        // hour 12 the result is 0, as the plot has equal margins on both sides. The captions are
        // 00:00, 06:00, 12:00, 18:00 and 24:00.
        const float x = plot->left + plot->width * static_cast<float>(h) / 24 - 0.5f * size.x;
        label((h < 10 ? "0" : "") + std::to_string(h) + ":00", engine::TextAnchor::UpperCenter, {x, -(top + gap), 0});
    }
    // the lowest line is the plot's edge, where the first hour stands
    for (float t = plot->low + 4; t <= plot->high; t += 4) {
        // The anchor is the middle of the right edge, so y is counted from half the height and the
        // width of the plate is taken off x. The caption for 12 degrees stands at (12 - 4) / 16 =
        // 0.5 of the plot's height.
        const float y = plot->bottom + plot->height * (t - plot->low) / (plot->high - plot->low) - 0.5f * size.y;
        // clear of the readings' marks on the plot's left edge, and of the plate's edge
        label(std::to_string(static_cast<int>(t)) + "°", engine::TextAnchor::MiddleRight,
              {plot->left - 1.5f * gap - size.x, y, 0});
    }
    return canvas;
}

kplIGui3dBaseController* kpl_gui_demo::create_vn() {
    // The row is held through a controller reference, which the button handlers below copy. They
    // can therefore tell whether it still exists when they are clicked.
    kplControllerRef<kplIGui3dTavRowShutterProController> row = vnFactory::CreateShutter("shutter");
    Need(row.get(), "shutter row");
    // the factory makes it as wide as the app area, which this scene does not lay out: it
    // keeps within the screen
    if (kplIGui3dItem* item = row->item(); item->size().x > 0.95f * ViewSize().x)
        item->set_size({0.95f * ViewSize().x, item->size().y, 0});
    // the row named as a building's shutter would be
    if (kplGui3dTavRowProController* base = row->baseItemRow()) base->set_label("Kitchen");
    Centre(*row.get());
    // The row's three buttons (up, pause, down) show cells of the skin's icon sheet, white.
    const auto icon = [](const char* name) {
        IconModel m;
        const kplIGui3dSkinPro* skin = System::skin();
        const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->icons() : nullptr;
        // Without an icon sheet the cell covers the whole of a texture that is then null. The same
        // picture, size, offset and colour are used twice, so the icon looks the same in both of
        // the states that the model describes.
        const engine::Vector4 cell = atlas ? atlas->Get(name) : engine::Vector4{1, 1, 0, 0};
        const engine::Vector3 size{cell.x, cell.y, 0}, offset{cell.z, cell.w, 0};
        const engine::Color32 white(255, 255, 255, 255);
        m.Init(atlas ? atlas->texture() : nullptr, size, offset, white, atlas ? atlas->texture() : nullptr, size,
               offset, white, EEditMode::Normal);
        return m;
    };
    row->SetIcons(icon("arrow_up"), icon("pause"), icon("arrow_down"), EShutterState::center);

    kplIGui3dButtonMatrixProController* matrix = Need(System::CreateButtonMatrix(), "button matrix");
    matrix->CreateMatrix(3, 1);
    struct Look {
        kplGui3dItemEVisualStyle style;
        engine::Vector3 size;
    };
    // Entry i belongs to button i of the 3 x 1 matrix, so the number of looks and the number of
    // buttons have to agree. Each handler copies its entry.
    static constexpr Look looks[] = {{kplGui3dItemEVisualStyle::IconStyle, {0.25f, 0.25f, 0}},
                                     {kplGui3dItemEVisualStyle::RowStyle, {1, 0.25f, 0}},
                                     {kplGui3dItemEVisualStyle::SummaryStyle, {0.5f, 0.5f, 0}}};
    for (int i = 0; i < 3; ++i) {
        kplIGui3dButtonProController* button = matrix->GetButton(i);
        if (!button) continue;
        button->onClickedCallback() += [row, look = looks[i]](kplIGui3dButtonProController*) {
            kplIGui3dTavRowShutterProController* shutter = row.get();
            if (!shutter) return;
            // The style is chosen before the size that goes with it. The three sizes differ, so
            // the row has to be centred again at the end.
            shutter->item()->set_eVisualStyle(look.style);
            shutter->item()->set_size(look.size);
            Centre(*shutter);
        };
    }
    // sized before it is aligned, so that it is centred at its own width
    matrix->item()->set_size({0.75f, 0.25f, 0});
    matrix->Update();
    matrix->item()->AlignToScreen(kplAlignUtility::EMode::TopCenter);
    FadeIn(*matrix);
    return row.get();
}

kplIGui3dBaseController* kpl_gui_demo::create_bargraph() {
    kplControllerRef<kplIGui3dBarGraphProController> graph = System::CreateBarGraphRef();
    Need(graph.get(), "bar graph");
    graph->set_min(0);
    graph->set_max(10);
    graph->set_value(0);
    if (kplIGui3dMeshBarGraph* bars = graph->meshBarGraph()) {
        using engine::Color;
        bars->Rebuild(10, EBarGraphVisual::Circle, EBarGraphOrientation::Vertical);
        bars->SetAlpha(0.1f, 1);
        // Colours and positions belong together by index, so the two lists need the same length.
        // Green stands at 0.3 and yellow at 0.8 of the range, with blue and red at its ends.
        bars->SetColors({Color::blue(), Color::green(), Color::green(), Color::yellow(), Color::yellow(), Color::red()},
                        {0, 0.3f, 0.3f, 0.8f, 0.8f, 1.0f}, false);
    }
    graph->item()->set_isDraggable(true);
    graph->item()->set_size(FitToView({1, 1, 0}));
    Centre(*graph.get());

    kplIGui3dSliderProController* slider = Need(System::CreateSlider(), "slider");
    // The slider takes its range from the graph instead of repeating the numbers, so its values
    // are valid for the graph without conversion.
    slider->set_min(graph->min());
    slider->set_max(graph->max());
    slider->set_step(1);
    slider->onChangeCallback() += [graph](kplIGui3dSliderProController* sender) {
        kplIGui3dBarGraphProController* g = graph.get();
        // The slider and the graph are separate widgets. The reference reads none once the graph
        // is gone, and the slider can then still be moved without effect.
        if (!g) return;
        g->set_value(sender->value());
        if (kplIGui3dMeshText* text = g->text()) {
            text->set_text(Number(g->value()));
            text->Update();
        }
    };
    // Comes after the handler is connected, so the starting value travels the same way as a later
    // change: 50 is limited to 10, and the graph and its text receive 10.
    slider->SetValue(50); // clamped to the maximum: the graph opens full
    slider->item()->set_size(FitToView({1.5f, 0.25f, 0}));
    slider->Update();
    // centred under the graph (over it the slider would hide the circles' open end)
    engine::Vector3 at =
        kplAlignUtility::ObjectToObject(*slider->item(), kplAlignUtility::EMode::Center, *graph->item());
    // x and depth come from the centring above, and y is replaced. One graph height below the
    // position of the graph is its lower edge, as items extend downwards from their upper corner.
    at.y = graph->item()->transform()->position().y - graph->item()->size().y;
    slider->item()->transform()->set_position(at);
    graph->Update();
    return graph.get();
}

namespace {

// The blur page's button as it was made: the look it takes back when it is switched off.
struct CreatedLook {
    int layerID = 0;
    std::shared_ptr<engine::Texture2D> texture;
    engine::Vector2 textureOffset;
    engine::Vector2 textureSize;
};

} // namespace

kplIGui3dBaseController* kpl_gui_demo::create_blur_background() {
    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    kplIGui3dItem* item = button->item();
    item->set_isDraggable(true);
    button->set_toggle(true);
    auto look = std::make_shared<CreatedLook>();
    // The look is recorded before the handler is connected, so what is saved is the state from the
    // creation and not one that the handler has already altered.
    look->layerID = item->layer();
    if (kplIGui3dMesh* mesh = item->mesh()) {
        look->texture = mesh->texture();
        look->textureOffset = mesh->textureOffset();
        look->textureSize = mesh->textureSize();
    }
    using EGfxState = kplGui3dButtonProControllerEGfxState;
    button->onGfxStateCallback() += [look](kplIGui3dButtonProController* sender, EGfxState state) {
        kplIGui3dItem* it = sender->item();
        kplIGui3dMesh* mesh = it ? it->mesh() : nullptr;
        kplIGui3dMeshText* text = sender->text();
        // Just the two resting states are dealt with. The states in between, such as a pressed
        // button, keep the look the button has.
        if (!mesh || (state != EGfxState::NotSelected && state != EGfxState::Selected)) return;
        if (state == EGfxState::NotSelected) {
            // Undoes everything the blurred look may have changed: layer, render texture, texture
            // and the part of it that is shown. The render texture is cleared before the original
            // texture is put back.
            it->set_layer(look->layerID);
            mesh->set_textureRender(nullptr);
            mesh->set_texture(look->texture);
            mesh->set_textureOffset(look->textureOffset);
            mesh->set_textureSize(look->textureSize);
            mesh->set_color(engine::Color::blue() * 0.8f);
            if (text) text->set_color(engine::Color::white());
        } else {
            int layer = 0;
            std::shared_ptr<engine::RenderTexture> blurred;
            engine::Vector2 offset, size;
            // The blurred background can be unavailable. The surface then keeps its layer and
            // texture and the selected state shows by the white surface and the black caption
            // alone.
            if (System::GetBluredTextureSetting(sender, layer, blurred, offset, size)) {
                it->set_layer(layer);
                mesh->set_textureRender(blurred);
                mesh->set_textureOffset(offset);
                mesh->set_textureSize(size);
            }
            mesh->set_color(engine::Color::white());
            if (text) text->set_color(engine::Color::black());
        }
        if (text) text->Update();
    };
    if (kplIGui3dMesh* mesh = item->mesh()) {
        // The low four bits stand for the four corners, so 15 rounds all of them, where the line
        // border page picks two with 5.
        mesh->set_cornerMask(15);
        mesh->set_cornerRadius(0.1f);
        mesh->set_cornerResolution(10);
        mesh->Update();
    }
    // a pill at any size
    item->onSizeChangedCallback() += [](kplIGui3dItem* sender, engine::Vector3 size, engine::Vector3) {
        if (kplIGui3dMesh* mesh = sender->mesh()) {
            // Half the height makes the ends semicircles: a button 0.25 high gets a radius of
            // 0.125. This replaces the starting radius of 0.1 as soon as the size changes.
            mesh->set_cornerRadius(size.y * 0.5f);
            mesh->Update();
        }
    };
    Centre(*button);
    button->Update();
    return button;
}

kplIGui3dBaseController* kpl_gui_demo::create_video_streaming() {
    kplIGui3dVideoStreamProController* view = Need(System::CreateVideoStream(), "camera view");
    view->item()->set_size(FitToView({1.5f, 2, 0}));
    Centre(*view);
    view->item()->set_isDraggable(true);
    // The format is fixed before the stream gets its address and is started, and it is set even
    // when no test camera is configured.
    view->set_format("mjpeg");
    // without a test camera the view stays empty
    if (const std::string& url = settings().testCameraUrl; !url.empty()) {
        view->set_url(url);
        view->Start();
    }
    view->Update();
    return view;
}

kplIGui3dBaseController* kpl_gui_demo::create_drag_demo() {
    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    button->item()->set_size({0.5f, 0.5f, 0});
    button->item()->set_isDraggable(true);
    button->Update();
    return button;
}

kplIAnimationClip* kpl_gui_demo::animation_demo() {
    kplIGui3dButtonProController* button = Need(System::CreateButton(), "button");
    // the look this page gives it, in every state
    button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = button->item()->mesh()) {
        if (const kplIGui3dSkinPro* skin = System::skin()) mesh->set_texture(skin->colorMapTexture());
        mesh->set_color(engine::Color::white());
    }
    // the colour map fades to white at its foot: a white caption would vanish on it
    if (kplIGui3dMeshText* text = button->text()) {
        text->set_color(engine::Color::black());
        text->Update();
    }
    // The clip has to sit on the object of the button: AnimatedButton finds the button again by
    // way of the clip's scene object when the page table asks for a widget.
    auto* component = button->item()->gameObject()->AddComponent<kplAnimationClipEmpty>();
    kplIAnimationClip* clip = component->kplAnimationClip();
    clip->set_duration(2);
    clip->set_easeType(kplAnimatorEase::EType::OutExpo);
    // from x = -1 to x = 1, held within the visible area (a portrait screen is narrower)
    const float size = 0.5f, half = 0.475f * ViewSize().x;
    button->item()->set_size({size, size, 0});
    // The position is the left edge, so the right end has to leave room for the button's width. A
    // view 4 wide allows the full path from -1 to 1; a view 1 wide gives half = 0.475 and a path
    // from -0.475 to -0.025. If the button does not fit at all, both ends coincide and it stands
    // still.
    const float from = std::max(-1.0f, -half), to = std::max(from, std::min(1.0f, half - size));
    engine::Handle<engine::SceneObject> target(button->item()->gameObject());
    // The handle lets the function notice that the object has been destroyed while the clip still
    // runs; it then does nothing.
    const auto move = [target, from, to](kplIAnimationClip*, float delta) {
        engine::SceneObject* obj = target.get();
        if (!obj) return;
        // Limits the progress to the path, so the button cannot leave the range worked out above,
        // whatever value the easing delivers.
        const float t = std::clamp(delta, 0.0f, 1.0f);
        obj->transform().set_position({from + (to - from) * t, 0, 0});
    };
    // The same function serves the start, the progress and the end, so the button stands exactly
    // on the position belonging to the first and the last value as well. The clip is started after
    // these are connected and the button is laid out.
    clip->onStartCallback() += move;
    clip->onUpdateCallback() += move;
    clip->onEndCallback() += move;
    Centre(*button);
    button->Update();
    clip->Start(0);
    return clip;
}

IMyItemController* kpl_gui_demo::create_myitem() {
    engine::SceneObject* obj = System::CreateObject();
    if (!obj) throw kpl::kplException(kpl::EError::InvalidPointer, "kpl_gui_demo: no object could be made");
    IMyItemController* row = Need(obj->AddComponent<MyItem>()->kplController(), "sample row");
    row->set_label("Tav Row");
    kplIGui3dItem* item = row->item();
    item->set_isDraggable(true);
    item->set_size(FitToView({1.5f, 0.15f, 0}));
    // The object was made bare and given its component by hand, so this page also puts it on the
    // layer of the main GUI itself.
    item->set_layer(System::mainLayerID());
    Centre(*row);
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->Update();
    return row;
}

kplIGui3dBaseController* kpl_gui_demo::create_chart() {
    kplIGui3dChartProController* chart = Need(System::CreateChart(), "chart");
    // The sample document's captions stand left of the chart and its last bar beyond its
    // right edge, at their own sizes: on a narrow screen the chart leaves room for them.
    constexpr float kLeft = 0.4f, kRight = 0.15f;
    // In a view 1 wide the chart gets 0.95 - 0.4 - 0.15 = 0.4. In a view 2.5 wide there would be
    // 1.825, so the limit of 1.5 applies.
    const float side = std::min(1.5f, 0.95f * ViewSize().x - kLeft - kRight);
    chart->item()->set_size({side, side, 0});
    chart->BuildFromJsonData(kplGui3dChartProController::BuildDemoJson());
    Centre(*chart);
    // The captions on the left need more room than the bar on the right, so a reduced chart is
    // moved right by half the difference, 0.5 * (0.4 - 0.15) = 0.125. At full size it stays in the
    // middle.
    if (engine::Transform* t = chart->item()->transform(); t && side < 1.5f)
        t->set_position(t->position() + engine::Vector3{0.5f * (kLeft - kRight), 0, 0});
    chart->Update();
    return chart;
}

kplIGui3dBaseController* kpl_gui_demo::create_stencil_chart() {
    kplIGui3dChartProController* chart = Need(System::CreateStencilChart(), "chart");
    chart->item()->set_size(FitToView({2, 1.5f, 0}));
    chart->set_isManipulable(true);
    chart->onManipulationCallback() += [](kplIGui3dChartProController* sender, float min, float max) {
        kpl::Console::WriteLine("Visible area xmin:" + Number(min) + " xmax:" + Number(max));
        // The middle of the visible range, at which the charts are read: for 2 to 6 this is 4.
        const float middle = (max - min) * 0.5f + min;
        for (int i = 0; i < sender->chartsCount(); ++i) {
            // The name and the values are asked of the current chart, so it has to be selected
            // first. After the loop the last chart stays selected.
            sender->SetCurrentChart(i);
            const kplIGui3dMeshChart* mesh = sender->meshChart();
            const std::string name = mesh ? mesh->name() : std::string();
            for (const kplGui3dMeshChartData& value : sender->GetChartValueAtDelta(middle))
                kpl::Console::WriteLine(name + " > [" + Number(value.x) + "," + Number(value.y) + "]");
        }
    };
    chart->ResetManipulator();
    chart->BuildFromJsonData(kplGui3dChartProController::BuildDemoJson());
    Centre(*chart);
    chart->Update();
    return chart;
}

kplIGui3dCameraSnapshotProController* kpl_gui_demo::create_camerasnapshot() {
    kplControllerRef<kplIGui3dImageProController> image = System::CreateImageRef();
    Need(image.get(), "image");
    // The view starts without a picture and stays in the corner as an empty frame until the first
    // snapshot arrives.
    image->set_image(nullptr);
    image->set_letterBox(true);
    image->item()->set_size({0.5f, 0.5f, 0});
    image->item()->AlignToScreen(kplAlignUtility::EMode::TopLeft);
    image->Update();

    kplIGui3dCameraSnapshotProController* snapshot = Need(System::CreateCameraSnapshot(), "camera snapshot");
    snapshot->item()->set_size({1, 1, 0});
    Centre(*snapshot);
    // the last snapshot's texture goes when a new one comes or the snapshot is deleted
    const auto drop = [](kplIGui3dImageProController& view) {
        if (std::shared_ptr<engine::Texture2D> texture = view.image()) {
            // The texture is destroyed explicitly and then taken out of the view, so the view does
            // not go on showing a texture that no longer exists. An empty view is left alone.
            texture->Destroy();
            view.set_image(nullptr);
        }
    };
    snapshot->onSnapshotCallback() += [image, drop](kplIGui3dCameraSnapshotProController* sender) {
        kplIGui3dImageProController* view = image.get();
        if (!view) return;
        // The old texture is dropped before the new one is set; afterwards the view would no
        // longer know it. The image is reached by reference, because it is a widget of its own and
        // can be gone before the snapshot widget.
        drop(*view);
        view->set_image(sender->CreateTexture2D(0.5f, kplImageUtility::ImageFilterMode::Average));
        view->Update();
    };
    snapshot->onDeleteSnapshotCallback() += [image, drop](kplIGui3dCameraSnapshotProController*) {
        kplIGui3dImageProController* view = image.get();
        if (!view || !view->image()) return;
        drop(*view);
    };
    snapshot->Update();
    // The camera is started last, when both callbacks are connected and the widget is laid out, so
    // no early snapshot is missed.
    snapshot->Play();
    return snapshot;
}

bool kpl_gui_demo::ReadTestCameraFile(const std::string& path, std::string& url, std::string& error) {
    // The path comes from outside and ends up in messages, so a bounded form of it is prepared
    // once and used in the texts below, while the file itself is opened by the original path.
    const std::string shown = platform::BoundLogText(path);
    std::error_code ec;
    // The overload with an error code reports failure without throwing. It follows symbolic links,
    // so type and permissions are those of the file a link points to. From here on a failed check
    // fills error and leaves url untouched; success does the opposite.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) {
        error = "cannot read the test camera file " + shown + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "the test camera file " + shown + " is no regular file";
        return false;
    }
    using std::filesystem::perms;
    // Any single permission bit for the group or for others is enough to refuse the file. Modes
    // 0600 and 0400 pass, while 0640 and 0604 do not.
    if ((status.permissions() & (perms::group_all | perms::others_all)) != perms::none) {
        error = "the test camera file " + shown +
                " can be read or changed by other users; make it readable by you only: chmod 600 " + shown;
        return false;
    }
    std::string why;
    // The limit of 4096 is passed to the reader, as a single line is expected. The reason for a
    // failure is bounded as well before it goes into the message.
    const auto bytes = platform::ReadAllBytes(path, &why, 4096);
    if (!bytes) {
        error = "cannot read the test camera file " + shown + " (" + platform::BoundLogText(why) + ")";
        return false;
    }
    std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Blanks, tabs and line ends are cut from both ends, so the line break that editors leave at
    // the end of a file does no harm. A file with nothing else in it gives an empty url and counts
    // as success; the camera page starts no stream for an empty address.
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // After the trimming, a line break can just be one between two pieces of text. A file "a" with
    // a final line break passes, whereas "a" and "b" on two lines are refused.
    if (text.find_first_of("\r\n") != std::string::npos) {
        error = "the test camera file " + shown + " holds more than one line";
        return false;
    }
    url = std::move(text);
    return true;
}
