/*
 * Builds the media player panel and keeps it in step with what its owner reports. Taps leave as
 * events; the owner answers through the setters and the add and clear methods, which pass over
 * parts that are not there. onAwake must run first, since it builds the two bars; the lists are
 * made on demand. Between onEnable and onDisable a routine keeps asking for fresh player data.
 * Album pictures are gathered in m_downloading by another routine and move to m_tabsImage once the
 * slideshow takes them; textures left out are destroyed explicitly.
 */
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "services/vnFactory.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplGui3dTavPictureDownload.h"
#include "widgets/media/kplGui3dTavRemotePlayerProParts.h"
#include "widgets/media/kplIGui3dTavSlideshowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using kpl::Stage::Gui::System;
namespace Parts = kplGui3dTavRemotePlayerProParts;

namespace {

// The z of a button or text relative to its bar. Depths add up along the parents: on a bar at
// -0.02 such a part lies at -0.021.
constexpr float kPartDepth = -0.001f;

// May be null, so each reader falls back to a plain colour or leaves the look as it is.
const kplIGui3dSkinPro* Skin() { return kplGui3dPanelParts::skin(); }
engine::Color IconColor() { return Skin() ? Skin()->tavDefaultIconColor() : engine::Color::white(); }
engine::Color SelectionColor() { return Skin() ? Skin()->tavSelectionColor() : engine::Color::white(); }

// The row's position among the list's rows, -1 when it is no longer there.
int IndexIn(const kplIGui3dListProController* list, const kplIGui3dBaseController* row) {
    if (!list) return -1;
    // Kept in a local so that begin and end belong to the same vector.
    const std::vector<kplIGui3dBaseController*> rows = list->children();
    const auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

// Makes a separator line as a child of `parent`. The chart object carries its own scene object, so
// name, parent, depth and layer are set on that. A point (3, 1) would appear at (1, -3) without
// the turn below.
std::unique_ptr<kplGui3dMeshChart> MakeLine(kplIGui3dItem& parent, const char* name, float z) {
    auto line = std::make_unique<kplGui3dMeshChart>(0);
    line->Init();
    if (engine::SceneObject* obj = line->gameObject()) {
        obj->set_name(name);
        engine::Transform& t = obj->transform();
        t.SetParent(parent.transform(), false);
        t.set_localPosition({0, 0, z});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        obj->set_layer(parent.layer());
    }
    line->set_eType(EChartType::MixedLine);
    line->set_color(engine::Color::white());
    return line;
}

// A look handler that leaves the button alone.
void Freeze(kplIGui3dButtonProController* button) {
    if (!button) return;
    // Assigning an empty delegate drops the look handlers already installed. With `+=` alone they
    // would go on repainting the button beside the new one.
    button->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
}

// Gives the button a flat face: no texture, one colour. A null button, or one without an item or
// mesh, is left alone, so callers can pass a part that failed to build.
void Plain(kplIGui3dButtonProController* button, const engine::Color& color) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(nullptr);
    mesh->set_color(color);
    mesh->Update();
}

} // namespace

// The base exists from construction on, so item(), text() and zHeight() can forward to it before
// onAwake has run.
kplGui3dTavRemotePlayerProController::kplGui3dTavRemotePlayerProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

// After onDestroy both lists are empty and these calls do nothing; they matter when the controller
// goes without it. m_downloading comes first because free_textures compares it with the pictures
// still in m_tabsImage.
kplGui3dTavRemotePlayerProController::~kplGui3dTavRemotePlayerProController() {
    free_textures(m_downloading);
    free_textures(m_tabsImage);
}

// Both limits belong to the lower step: 30 gives "min_volume", 31 and 60 give "medium_volume", 61
// gives "max_volume". Zero has no icon of its own and also gives "min_volume".
const char* kplGui3dTavRemotePlayerProController::VolumeIcon(float volume) {
    if (volume <= 30) return "min_volume";
    if (volume <= 60) return "medium_volume";
    return "max_volume";
}

kplIGui3dItem* kplGui3dTavRemotePlayerProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavRemotePlayerProController::text() const { return m_base->text(); }
float kplGui3dTavRemotePlayerProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavRemotePlayerProController::Update() {
    m_base->Update();
    update_presentation();
}

// Builds the fixed parts in dependency order: the base first, since its item is the parent of
// everything, then the two bars, then the buttons, texts and slider on them. Without a component,
// a scene object or a base item it stops early and the parts stay null, which is why the later
// methods test them.
void kplGui3dTavRemotePlayerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* base = m_base->item();
    if (!base) return;
    Freeze(m_base.get());
    // The parts do not follow the base by themselves: a change of its layout, layer or
    // transparency is passed on to them through these three handlers.
    kplGui3dPanelParts::Follow(*base, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { move_to_layer(layer); },
                                       .transparency = [this](float t) { set_transparency(t); }});
    const kplIGui3dSkinPro* skin = Skin();
    if (kplIGui3dMesh* mesh = base->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorC());
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->Update();
    }
    m_base->set_label("");
    if (kplIGui3dMeshText* t = m_base->text()) {
        t->set_anchor(engine::TextAnchor::MiddleLeft);
        t->Update();
    }
    const engine::Color barColor = skin ? skin->tavBackgroundColorB() : engine::Color::black();
    const engine::Color lineColor = skin ? skin->tavLineColor() : engine::Color::white();
    const float lineZ = m_base->zHeight() - 0.001f;
    // Connects a click and keeps the connection in m_connections. The actions capture `this`, so
    // they must not outlive the controller; onDestroy drops them together by clearing that list. A
    // null button is skipped.
    auto tap = [this](kplIGui3dButtonProController* b, std::function<void()> action) {
        if (b)
            m_connections.push_back(
                b->onClickedCallback().Connect([action](kplIGui3dButtonProController*) { action(); }));
    };

    m_upBar = Parts::MakeButton(*base, "_upBar", -0.02f);
    Plain(m_upBar.get(), barColor);
    Freeze(m_upBar.get());
    kplIGui3dItem* up = Parts::ItemOf(m_upBar.get());
    if (up) m_upBarLine = MakeLine(*up, "_upBarLine", lineZ);
    m_downBar = Parts::MakeButton(*base, "_downBar", -0.02f);
    Plain(m_downBar.get(), barColor);
    Freeze(m_downBar.get());
    kplIGui3dItem* down = Parts::ItemOf(m_downBar.get());
    if (down) m_downBarLine = MakeLine(*down, "_downBarLine", lineZ);
    m_upBarLineColors.fill(lineColor);
    m_downBarLineColors.fill(lineColor);
    // All that follows hangs on one of the two bars or on both, so nothing more is built when
    // either is missing.
    if (!up || !down) return;

    m_downBarPlayerButton = Parts::MakeButton(*down, "_downBarPlayerButton", kPartDepth);
    Parts::SetIcon(m_downBarPlayerButton.get(), "player", IconColor());
    // Emptied before the new handler is added, so that the default look does not repaint over the
    // icon. The same pair of steps recurs for the other buttons with a look of their own.
    m_downBarPlayerButton->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    m_downBarPlayerButton->onGfxStateCallback() += [](kplIGui3dButtonProController* b, EGfxState s) {
        Parts::SetIcon(b, "player", IconColor(), s == EGfxState::Selected);
    };
    tap(m_downBarPlayerButton.get(), [this] { on_now_playing_tapped(); });

    m_downBarPlayPauseButton = Parts::MakeButton(*down, "_downBarPlayPauseButton", kPartDepth);
    if (kplIGui3dButtonProController* b = m_downBarPlayPauseButton.get()) {
        // As a toggle the button stays selected after a tap, and selected stands for playing: the
        // face then shows "pause", the action the next tap would take. SetPlayerState drives the
        // same selected state from outside.
        b->set_toggle(true);
        Parts::SetIcon(b, "play", IconColor());
        b->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        // a redraw in the same look writes nothing: a new panel's state stays Unknown
        b->onGfxStateCallback() +=
            [this, shown = std::make_shared<bool>(false)](kplIGui3dButtonProController* sender, EGfxState s) {
                // `shown` remembers the last look drawn. It sits behind a shared_ptr because the
                // lambda is not mutable and copies of the handler must agree on one value.
                // Starting from false, a first redraw at rest is no change, while the first
                // selected look sets m_playerState to Play.
                const bool play = s == EGfxState::Selected;
                Parts::SetIcon(sender, play ? "pause" : "play", IconColor());
                if (std::exchange(*shown, play) != play)
                    m_playerState = play ? ERemotePlayerCurrentState::Play : ERemotePlayerCurrentState::Pause;
            };
        tap(b, [this] { m_onPlayerChangeState(); });
    }
    // Builds a button that just raises an event. The event is captured by reference to the
    // controller's member, not copied, so handlers the owner installs after onAwake are reached
    // too.
    auto transport = [&](Button& field, const char* name, const char* icon, kplGui3dTavRemotePlayerProEvent& event) {
        field = Parts::MakeButton(*down, name, kPartDepth);
        kplIGui3dButtonProController* b = field.get();
        if (!b) return;
        Parts::SetIcon(b, icon, IconColor());
        b->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        b->onGfxStateCallback() += [icon = std::string(icon)](kplIGui3dButtonProController* sender, EGfxState s) {
            Parts::SetIcon(sender, icon, s == EGfxState::Selected ? SelectionColor() : IconColor());
        };
        tap(b, [&event] { event(); });
    };
    transport(m_downBarNextButton, "_downBarNextButton", "next", m_onNextButtonClicked);
    transport(m_downBarPreviousButton, "_downBarPreviousButton", "previous", m_onPreviousButtonClicked);

    m_downBarVolumeButton = Parts::MakeButton(*down, "_downBarVolumeButton", kPartDepth);
    Parts::SetIcon(m_downBarVolumeButton.get(), "max_volume", IconColor());
    Freeze(m_downBarVolumeButton.get());
    // This tap only opens the slider. Closing is left to the event region made further down.
    tap(m_downBarVolumeButton.get(), [this] { open_volume(true); });

    m_downBarVolumeSlider = Parts::MakeSlider(*down, "_downBarVolumeSlider", -0.01f);
    if (kplIGui3dSliderProController* s = m_downBarVolumeSlider.get()) {
        s->set_min(0);
        s->set_max(100);
        s->set_step(1);
        // Set before the change handler is connected, so the starting value does not go out as a
        // volume change made by the user.
        s->SetValue(m_volumeSlider);
        if (kplIGui3dMesh* mesh = s->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
            mesh->Update();
        }
        m_connections.push_back(
            s->onChangeCallback().Connect([this](kplIGui3dSliderProController*) { on_bar_slider_changed(); }));
        // Slider, border and event region start hidden and are shown together by open_volume.
        Parts::Show(s, false, false);
    }
    m_downBarVolumeSliderBorder = System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* border = m_downBarVolumeSliderBorder.get(); border && border->item()) {
        kplIGui3dItem& b = *border->item();
        b.set_name("_downBarVolumeSliderBorder");
        b.transform()->SetParent(down->transform(), false);
        b.set_layer(down->layer());
        border->set_radius(0.01f);
        border->set_cornersMask(15);
        if (skin) border->set_lineColor(skin->tavListSeparatorColor());
        Parts::Show(border, false, false);
    }
    // An invisible button that closes the volume slider when the user taps beside it. Its depth of
    // -0.022 puts it before the bar's buttons at -0.021 but behind the slider, which lies at -0.02
    // - 0.01 = -0.03, so the slider itself still gets its touches.
    m_downBarVolumeSliderEventRegion = Parts::MakeButton(*base, "_downBarVolumeSliderEventRegion", -0.022f);
    Plain(m_downBarVolumeSliderEventRegion.get(), engine::Color::clear());
    Freeze(m_downBarVolumeSliderEventRegion.get());
    tap(m_downBarVolumeSliderEventRegion.get(), [this] { open_volume(false); });
    Parts::Show(m_downBarVolumeSliderEventRegion.get(), false, false);

    m_downBarTiming = Parts::MakeText(*down, "_downBarTiming", kPartDepth, "00:00:00", false);
    m_downBarInfoFile = Parts::MakeText(*down, "_downBarInfoFile", kPartDepth, "Unknown", true);
    // The two texts have no button click of their own, so their items' selection callbacks are
    // used. A tap on either acts like a tap on the player button.
    for (kplIGui3dTextProController* field : {m_downBarTiming.get(), m_downBarInfoFile.get()})
        if (kplIGui3dItem* i = Parts::ItemOf(field); i && i->selectionCallbacks())
            m_connections.push_back(i->selectionCallbacks()->onClickedCallback().Connect(
                [this](const kplSelectionManager::SelectionDataPtr&) { on_now_playing_tapped(); }));

    m_browserButton = Parts::MakeButton(*up, "_browserButton", kPartDepth);
    if (kplIGui3dButtonProController* b = m_browserButton.get()) {
        if (kplIGui3dMesh* mesh = b->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavServerTexture());
            mesh->set_color(skin->tavDefaultIconColor());
            mesh->Update();
        }
        Freeze(b);
        // The list is made before the event goes out, so a handler can fill it straight away;
        // AddItemInBrowseList drops rows while there is no list. The back button and the players
        // button keep the same order.
        tap(b, [this] {
            CreateBrowseList();
            m_onBrowseButtonClicked();
        });
    }
    m_browserBackButton = Parts::MakeButton(*up, "_browserBackButton", kPartDepth);
    if (kplIGui3dButtonProController* b = m_browserBackButton.get()) {
        Parts::SetIcon(b, "arrow_left", IconColor());
        b->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        b->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, EGfxState s) {
            Parts::SetIcon(sender, "arrow_left", IconColor(), s == EGfxState::Selected);
        };
        tap(b, [this] {
            CreateBrowseList();
            m_onBrowseBackButtonClicked();
        });
    }
    m_playersButton = Parts::MakeButton(*up, "_playersButton", kPartDepth);
    Parts::SetIcon(m_playersButton.get(), "player_device", IconColor());
    Freeze(m_playersButton.get());
    tap(m_playersButton.get(), [this] {
        CreatePlayerList();
        m_onPlayerButtonClicked();
    });

    m_zHeight = m_base->zHeight() - 0.001f;
    update_presentation();
}

// The flag is cleared before the routine starts, because refreshPlayer tests it first and would
// otherwise end without asking once.
void kplGui3dTavRemotePlayerProController::onEnable() {
    m_altRefresh = false;
    if (m_behaviour) m_behaviour->StartRoutine(kRefreshRoutine, refreshPlayer());
}

// Raises the flag and also stops the routine, so disabling does not have to wait for the current
// pause to run out.
void kplGui3dTavRemotePlayerProController::onDisable() {
    m_altRefresh = true;
    if (m_behaviour) m_behaviour->StopRoutine(kRefreshRoutine);
}

// Runs once; a second call returns at the flag. Routines stop before the textures are freed, so
// that downloadImg cannot add to a list already emptied, and the connections go before the base
// and the lines are taken down.
void kplGui3dTavRemotePlayerProController::onDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (m_behaviour) m_behaviour->StopAllRoutines();
    free_textures(m_downloading);
    free_textures(m_tabsImage);
    m_connections.clear();
    m_base->onDestroy();
    if (m_upBarLine) m_upBarLine->Term();
    if (m_downBarLine) m_downBarLine->Term();
}

// Asks at once, then after each wait. The interval is read anew every round, so a changed
// m_refreshPlayerInfoTime counts from the next wait on: 5 waits five seconds, 0 or a negative
// number waits one.
engine::Routine kplGui3dTavRemotePlayerProController::refreshPlayer() {
    while (!m_altRefresh) {
        m_onRefreshPlayerInfo();
        // a wait below a second would ask the players once a frame
        co_await engine::WaitSeconds{static_cast<float>(std::max(1, m_refreshPlayerInfoTime))};
    }
}

// Shared by the player button, the time and the track text of the lower bar. The player page is
// requested before the event, so that handlers can already address it.
void kplGui3dTavRemotePlayerProController::on_now_playing_tapped() {
    CreatePlayerController(false);
    m_onMediaControlButtonClicked();
}

// Shows or hides slider, border and event region as one. If any of them is missing nothing
// changes, so the slider cannot open without the region that closes it. The volume button carries
// the selection colour while the slider is open.
void kplGui3dTavRemotePlayerProController::open_volume(bool open) {
    if (!m_downBarVolumeSlider || !m_downBarVolumeSliderBorder || !m_downBarVolumeSliderEventRegion) return;
    Parts::Show(m_downBarVolumeSlider.get(), open, true);
    Parts::Show(m_downBarVolumeSliderBorder.get(), open, true);
    Parts::Show(m_downBarVolumeSliderEventRegion.get(), open, true);
    Parts::SetIcon(m_downBarVolumeButton.get(), "max_volume", open ? SelectionColor() : IconColor());
}

void kplGui3dTavRemotePlayerProController::on_bar_slider_changed() {
    // The value is stored in either case, so m_volumeSlider is current by the time an event is
    // raised.
    m_volumeSlider = m_downBarVolumeSlider ? m_downBarVolumeSlider->value() : m_volumeSlider;
    // While SetVolume is moving the sliders the change is only noted; SetVolume raises the event
    // itself when all of them are set. A user's drag goes out at once.
    if (m_settingVolume) {
        m_volumeMoved = true;
        return;
    }
    m_onVolumeSliderValueChange();
}

// browse list

void kplGui3dTavRemotePlayerProController::CreateBrowseList() {
    // A list that exists is kept with its rows; emptying it is up to ClearItemsInBrowseList. While
    // the player list is open no browse list is made.
    if (m_browsersListBase || m_playerListBase) return;
    kplIGui3dItem* base = m_base->item();
    if (!base) return;
    // At -0.002 the backdrop lies behind the bars at -0.02, so their buttons stay within reach
    // while the list is shown.
    m_browsersListBase = Parts::MakeButton(*base, "_browsersListBase", -0.002f);
    Plain(m_browsersListBase.get(), engine::Color::clear());
    Freeze(m_browsersListBase.get());
    kplIGui3dItem* backdrop = Parts::ItemOf(m_browsersListBase.get());
    if (!backdrop) return;
    m_browsersList = System::CreateListRef();
    if (kplIGui3dListProController* list = m_browsersList.get(); list && list->item()) {
        kplIGui3dItem& l = *list->item();
        l.set_name("_browsersList");
        l.transform()->SetParent(backdrop->transform(), false);
        l.set_layer(backdrop->layer());
        list->set_horizontal(false);
        list->set_outline(false);
        if (kplIGui3dMesh* mesh = l.mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
    }
    update_presentation();
}

// Appends one row and needs CreateBrowseList to have run; without a list the call does nothing.
// The row's position in the list is what m_onBrowseRowClicked reports, so the owner has to add
// rows in the order of its own data.
void kplGui3dTavRemotePlayerProController::AddItemInBrowseList(const std::string& name, ERemotePlayerItemType itemType,
                                                               bool isArrowActive) {
    kplIGui3dListProController* list = m_browsersList.get();
    if (!list) return;
    kplIGui3dTavCustomRowProController* row = vnFactory::CreateCustomRow(name).get();
    if (!row) return;
    row->set_isTextEditable(false);
    row->set_isPassword(false);
    row->set_flag(false);
    row->set_withoutIcon(!isArrowActive);
    if (isArrowActive)
        if (const kplIGui3dSkinPro* skin = Skin(); skin && skin->icons() && skin->iconsSelected()) {
            // An atlas cell packs two pairs into one vector: (x, y) and (z, w) go to Init
            // separately. The pressed look has its own cell, since it comes from a second atlas,
            // and is drawn in white instead of the icon colour.
            const engine::Vector4 cell = skin->icons()->Get("arrow_right");
            const engine::Vector4 pressed = skin->iconsSelected()->Get("arrow_right");
            IconModel arrow;
            arrow.Init(skin->icons()->texture(), {cell.x, cell.y, 0}, {cell.z, cell.w, 0}, IconColor(),
                       skin->iconsSelected()->texture(), {pressed.x, pressed.y, 0}, {pressed.z, pressed.w, 0},
                       engine::Color::white(), EEditMode::Normal);
            row->setComponentIcon(arrow, 0.7f);
        }
    if (kplIGui3dMeshText* t = row->text()) {
        t->set_text(name);
        t->Update();
    }
    row->Update();
    auto clicked = [this](kplIGui3dTavCustomRowProController* sender) {
        // Looked up at the time of the tap rather than stored with the row, so the index still
        // fits after the list has changed. A row that has left the list gives -1 and raises
        // nothing.
        const int index = IndexIn(m_browsersList.get(), sender);
        if (index >= 0) m_onBrowseRowClicked(index);
    };
    // The arrow and the rest of the row are separate targets with one meaning, so both get the
    // same handler.
    row->onClickedComponent() += clicked;
    row->onClickedRow() += clicked;
    switch (itemType) {
    case ERemotePlayerItemType::Device: row->setRowIcon(IconModel::ServerIcon(), 0.6f); break;
    case ERemotePlayerItemType::File: row->setRowIcon(IconModel::FileIcon(), 0.6f); break;
    case ERemotePlayerItemType::Folder: row->setRowIcon(IconModel::Folder(), 0.6f); break;
    case ERemotePlayerItemType::Service: row->setRowIcon(IconModel::Service(), 0.6f); break;
    // An Unknown kind, or a number outside the enum, leaves the row without a kind icon.
    default: break;
    }
    list->AddItem(row, kpl::Value{}, false);
    update_presentation();
}

// Removes the rows but keeps the list and its backdrop, ready for the next level to be filled in.
void kplGui3dTavRemotePlayerProController::ClearItemsInBrowseList() {
    if (kplIGui3dListProController* list = m_browsersList.get()) list->RemoveAllItems(true);
}

// player list

void kplGui3dTavRemotePlayerProController::CreatePlayerList() {
    // An overlay that is already open is reused: its rows go, and the owner fills it again.
    if (m_playerListBase) {
        ClearItemsInPlayerList();
        return;
    }
    kplIGui3dItem* base = m_base->item();
    if (!base) return;
    // At -1 the overlay lies in front of the bars and of the volume slider's event region, so
    // while it is open it meets the taps first.
    m_playerListBase = Parts::MakeButton(*base, "_playerListBase", -1);
    Freeze(m_playerListBase.get());
    kplIGui3dItem* overlay = Parts::ItemOf(m_playerListBase.get());
    if (!overlay) return;
    // a tap on the overlay beside the list closes it
    m_playerListBase->onClickedCallback() += [this](kplIGui3dButtonProController*) { close_player_list(); };
    const engine::Color colorC = Skin() ? Skin()->tavBackgroundColorC() : engine::Color::black();
    m_playerList = System::CreateListRef();
    if (kplIGui3dListProController* list = m_playerList.get(); list && list->item()) {
        kplIGui3dItem& l = *list->item();
        l.set_name("_playerList");
        l.transform()->SetParent(overlay->transform(), false);
        l.set_layer(overlay->layer());
        list->set_horizontal(false);
        list->set_outline(true);
        list->set_centerItems(false);
        if (kplIGui3dMesh* mesh = l.mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(colorC);
            mesh->Update();
        }
    }
    m_playersButtonConfirm = Parts::MakeButton(*overlay, "_playersButtonConfirm", -0.02f);
    if (kplIGui3dButtonProController* set = m_playersButtonConfirm.get()) {
        // at rest on the lightest row tone, so that its face shows on the list's own tone;
        // pressed, a tone darker
        Plain(set, Skin() ? Skin()->tavBackgroundColorA() : colorC);
        set->set_label("SET");
        set->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        set->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, EGfxState s) {
            if (const kplIGui3dSkinPro* skin = Skin())
                Plain(sender, s == EGfxState::Selected ? skin->tavBackgroundColorB() : skin->tavBackgroundColorA());
        };
        // Closes the overlay and nothing more. Each choice has already gone out through
        // m_onMediaControllerSelected when its check mark changed.
        set->onClickedCallback() += [this](kplIGui3dButtonProController*) { close_player_list(); };
    }
    update_presentation();
}

// List and SET button are children of the overlay, so all three references are dropped together.
// CreatePlayerList takes an empty m_playerListBase as the sign that it has to build anew.
void kplGui3dTavRemotePlayerProController::close_player_list() {
    Parts::DestroyObject(m_playerListBase.get());
    m_playerListBase = {};
    m_playerList = {};
    m_playersButtonConfirm = {};
}

// Adds a player with a check mark. Needs the overlay from CreatePlayerList; once it is closed,
// late answers from the owner are ignored.
void kplGui3dTavRemotePlayerProController::AddItemInPlayerList(const std::string& name, bool selected) {
    kplIGui3dListProController* list = m_playerList.get();
    if (!m_playerListBase || !list) return;
    kplIGui3dTavCustomRowProController* row = vnFactory::CreateCustomRow(name).get();
    if (!row) return;
    // The name is stored as the row's key: SelectedItemInPlayerList searches this value, not the
    // text shown.
    row->set_userData(kpl::Value{name});
    row->set_isTextEditable(false);
    row->set_isPassword(false);
    row->set_flag(true);
    row->set_withoutIcon(true);
    // Set before the handler below is attached, so the initial mark is not reported as a choice of
    // the user.
    row->setFlagValue(selected);
    if (kplIGui3dMeshText* t = row->text()) {
        t->set_text(name);
        t->Update();
    }
    row->onFlagValueChange() += [this](kplIGui3dTavCustomRowProController* sender, bool value) {
        const int index = IndexIn(m_playerList.get(), sender);
        if (index >= 0) m_onMediaControllerSelected(index, value);
    };
    list->AddItem(row, kpl::Value{}, false);
    update_presentation();
}

// Marks the first row whose stored name matches and stops there, so of two players with the same
// name only the upper one is reached. An unknown name changes nothing.
void kplGui3dTavRemotePlayerProController::SelectedItemInPlayerList(const std::string& name, bool selected) {
    kplIGui3dListProController* list = m_playerList.get();
    if (!list) return;
    for (kplIGui3dBaseController* child : list->children()) {
        auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(child);
        // Null for a row of another type and for user data that holds no string; such rows are
        // skipped.
        const std::string* data = row ? std::get_if<std::string>(&row->userData()) : nullptr;
        if (data && *data == name) {
            row->setFlagValue(selected);
            return;
        }
    }
}

void kplGui3dTavRemotePlayerProController::ClearItemsInPlayerList() {
    if (kplIGui3dListProController* list = m_playerList.get()) list->RemoveAllItems(true);
}

// setters

void kplGui3dTavRemotePlayerProController::SetVolume(float volume) {
    // a report without a volume carries -1: it silences nobody
    if (!(volume >= 0 && volume <= 100)) return;
    // From here to the reset, slider changes are only noted, not raised. Without the flag one
    // reported volume would go back to the owner as a user's change, once for each slider moved.
    // The marks are cleared first so that nothing left over counts for this call.
    m_settingVolume = true;
    m_volumeMoved = false;
    m_muteMoved = false;
    // The player page's slider takes part only while the page exists; the one in the lower bar is
    // set even while it is hidden.
    for (kplIGui3dSliderProController* s :
         {m_playerControllerBase ? m_playerControllerVolumeSlider.get() : nullptr, m_downBarVolumeSlider.get()}) {
        if (!s) continue;
        s->SetValue(volume);
        s->Update();
    }
    m_settingVolume = false;
    // the sliders' own handlers left their events to this call: once each, volume first
    const bool volumeMoved = std::exchange(m_volumeMoved, false), muteMoved = std::exchange(m_muteMoved, false);
    if (volumeMoved) m_onVolumeSliderValueChange();
    if (muteMoved) m_onMuteValueChange();
}

// The player page gets title, artist and pop-up heading; the lower bar has room for the name alone
// and is written whether or not the page is open.
void kplGui3dTavRemotePlayerProController::SetTrackInfo(const std::string& name, const std::string& artist) {
    if (m_playerControllerBase) {
        Parts::SetText(m_playerControllerTitle.get(), name);
        Parts::SetText(m_playerControllerArtist.get(), artist);
        if (kplIGui3dTavPopUpProController* popUp = m_playerControllerPopUp.get()) popUp->set_title(name);
    }
    Parts::SetText(m_downBarInfoFile.get(), name);
}

// Writes both times as text and moves the progress bar of the player page. The bar counts in
// milliseconds: a position of 1:30 in a track of 4:00 becomes 90000 of 240000.
void kplGui3dTavRemotePlayerProController::SetPositionAndDuration(platform::TimeSpan position,
                                                                  platform::TimeSpan duration) {
    constexpr std::int64_t kTicksPerMs = platform::TimeSpan::TicksPerSecond / 1000;
    if (m_playerControllerBase) {
        Parts::SetText(m_playerControllerTotalDurationText.get(), duration.ToString());
        Parts::SetText(m_playerControllerCurrentDurationText.get(), position.ToString());
        const std::int64_t p = position.Ticks() / kTicksPerMs, d = duration.Ticks() / kTicksPerMs;
        // Without a duration, at position zero or with a position past the end, the bar keeps its
        // last state; the texts have been written already.
        if (kplIGui3dSliderProController* bar = m_playerControllerTimingSlider.get(); bar && p <= d && p > 0 && d > 0) {
            // The range comes before the value, so that the value lies inside it when it is set.
            bar->set_min(0);
            bar->set_max(static_cast<float>(d));
            bar->SetValue(static_cast<float>(p));
            bar->Update();
        }
    }
    Parts::SetText(m_downBarTiming.get(), position.ToString());
    update_presentation();
}

// Every state is stored, but only Play and Pause touch the buttons; on Stop and Unknown they keep
// the look they had. Storing comes first, and the look handler of the lower bar can then only
// write the same state again.
void kplGui3dTavRemotePlayerProController::SetPlayerState(ERemotePlayerCurrentState newState) {
    m_playerState = newState;
    if (newState != ERemotePlayerCurrentState::Play && newState != ERemotePlayerCurrentState::Pause) return;
    const bool play = newState == ERemotePlayerCurrentState::Play;
    if (m_playerControllerBase)
        if (kplIGui3dButtonProController* b = m_playerControllerPlayPauseButton.get()) b->set_selected(play);
    if (kplIGui3dButtonProController* b = m_downBarPlayPauseButton.get()) b->set_selected(play);
}

// Splits the combined mode into a repeat step (0 none, 1 all, 2 one) and a shuffle flag, one for
// each button. ShuffleRepeatOne, for example, gives step 2 with shuffle on. Shuffle and
// ShuffleNoRepeat look the same on the buttons; just m_playerMode keeps them apart.
void kplGui3dTavRemotePlayerProController::SetPlayerMode(ERemotePlayerCurrentMode newMode) {
    m_playerMode = newMode;
    using M = ERemotePlayerCurrentMode;
    bool shuffle = false;
    switch (newMode) {
    case M::Normal: m_repeatState = 0; break;
    case M::RepeatAll: m_repeatState = 1; break;
    case M::RepeatOne: m_repeatState = 2; break;
    case M::ShuffleNoRepeat:
    case M::Shuffle:
        m_repeatState = 0;
        shuffle = true;
        break;
    case M::ShuffleRepeatOne:
        m_repeatState = 2;
        shuffle = true;
        break;
    case M::ShuffleRepeat:
        m_repeatState = 1;
        shuffle = true;
        break;
    // Unknown and numbers outside the enum are shown as no repeat and no shuffle.
    default: m_repeatState = 0; break;
    }
    if (m_playerControllerBase)
        if (kplIGui3dButtonProController* b = m_playerControllerShuffleButton.get()) b->set_selected(shuffle);
    setRepeatButtonState();
}

// album pictures

void kplGui3dTavRemotePlayerProController::AddItemsInMediaControlList(const std::vector<std::string>& name,
                                                                      int indexSelected,
                                                                      const std::vector<std::string>& urlImage) {
    // Stopped before the tabs change: pictures of the former list would otherwise land on the new
    // tabs whenever the two counts happen to agree.
    stop_download();
    kplIGui3dTavSlideshowProController* show = m_songsSlideshow.get();
    if (!m_playerControllerBase || !show) return;
    show->ClearAllTabs();
    for (const std::string& page : name) show->AddTab(page);
    show->Update();
    update_presentation();
    // Pictures are matched to tabs by position, so they are fetched only if there is one address
    // for each name. With 12 names and 11 addresses the tabs appear without a new download.
    if (name.size() == urlImage.size()) start_download(urlImage);
    // An index outside the list, such as -1, leaves the titles, the current tab and m_itemSelected
    // as they were. The cast keeps the comparison signed, so a negative index cannot turn into a
    // large number.
    if (indexSelected >= 0 && indexSelected < static_cast<int>(name.size()) && m_playerControllerPopUp) {
        const std::string& title = name[static_cast<std::size_t>(indexSelected)];
        m_playerControllerPopUp->set_title(title);
        Parts::SetText(m_playerControllerTitle.get(), title);
        Parts::SetText(m_downBarInfoFile.get(), title);
        show->set_currentID(indexSelected);
        m_itemSelected = indexSelected;
    }
}

// An empty address is no news: a download under way goes on. Otherwise a list of one picture is
// fetched, which setImagesToMediaControlList accepts only while the slideshow has exactly one tab.
void kplGui3dTavRemotePlayerProController::SetAlbumImageUrl(const std::string& url) {
    if (url.empty()) return;
    stop_download();
    if (!m_playerControllerBase || !m_songsSlideshow) return;
    start_download({url});
}

// The handler is replaced, not added, on each start; otherwise the pictures of one download would
// be handed over once for every start before it.
void kplGui3dTavRemotePlayerProController::start_download(std::vector<std::string> urls) {
    m_onEndDownloadImages = kplGui3dTavRemotePlayerProDownloadImageEvent{};
    m_onEndDownloadImages +=
        [this](const kplGui3dTavRemotePlayerProImages& images) { setImagesToMediaControlList(images); };
    if (m_behaviour) m_behaviour->StartRoutine(kDownloadRoutine, downloadImg(std::move(urls)));
}

// The routine is stopped first, so it cannot add a texture to the list while the list is being
// freed.
void kplGui3dTavRemotePlayerProController::stop_download() {
    if (m_behaviour) m_behaviour->StopRoutine(kDownloadRoutine);
    free_textures(m_downloading);
}

// Destroys the textures of a list except those on display, then empties it. If m_downloading holds
// A and B and B is also in m_tabsImage, only A is destroyed. Null entries, left by failed
// pictures, are passed over.
void kplGui3dTavRemotePlayerProController::free_textures(kplGui3dTavRemotePlayerProImages& images) {
    for (const std::shared_ptr<engine::Texture2D>& t : images)
        if (t && std::find(m_tabsImage.begin(), m_tabsImage.end(), t) == m_tabsImage.end()) t->Destroy();
    // For m_tabsImage itself the loop above spares every entry, as each is found in its own list,
    // so the shown pictures are destroyed here.
    if (&images == &m_tabsImage)
        for (const std::shared_ptr<engine::Texture2D>& t : images)
            if (t) t->Destroy();
    images.clear();
}

// Loads the pictures one after another and hands them over as one list. The addresses are taken by
// value because a coroutine keeps its parameters across its waits, but not what a reference points
// to.
engine::Routine kplGui3dTavRemotePlayerProController::downloadImg(std::vector<std::string> urls) {
    // the pictures of these very addresses are the ones shown (or dropped) already
    if (urls == m_lastAlbumImageUrls) co_return;
    free_textures(m_downloading);
    std::shared_ptr<engine::MainThreadQueue> queue =
        m_behaviour && m_behaviour->sceneObject() ? m_behaviour->sceneObject()->world().mainThreadQueue() : nullptr;
    for (const std::string& url : urls) {
        if (url.empty()) continue;
        std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Create(1, 1);
        // Lives in the coroutine across the wait below, which refers to it. When the coroutine is
        // torn down during that wait, its destructor cancels the request.
        kplGui3dTavPictureDownload download(url, queue);
        co_await engine::WaitUntil{[&download] { return download.done(); }};
        if (download.ok() && texture->LoadImage(download.picture())) {
            m_downloading.push_back(std::move(texture));
        } else {
            texture->Destroy();
            // A failed picture keeps its place as null, so those after it stay with their tabs: if
            // the second of three fails, the list is first, null, third.
            m_downloading.push_back(nullptr);
        }
    }
    // Taken out of m_downloading before the event, so a handler that stops the download finds an
    // empty list there and cannot destroy the pictures being handed over.
    kplGui3dTavRemotePlayerProImages images = std::move(m_downloading);
    m_downloading.clear();
    m_onEndDownloadImages(images);
    // what the panel did not keep is used by nobody
    for (const std::shared_ptr<engine::Texture2D>& t : images)
        if (t && std::find(m_tabsImage.begin(), m_tabsImage.end(), t) == m_tabsImage.end()) t->Destroy();
    // Remembered only at the very end: a download stopped halfway is fetched again on the next
    // request, while a finished one is not repeated for the same addresses, even if pictures in it
    // failed.
    m_lastAlbumImageUrls = std::move(urls);
}

void kplGui3dTavRemotePlayerProController::setImagesToMediaControlList(const kplGui3dTavRemotePlayerProImages& images) {
    kplIGui3dTavSlideshowProController* show = m_songsSlideshow.get();
    // The list must have one entry for each tab. If not, the pictures on display stay, and
    // downloadImg destroys the new ones because m_tabsImage did not take them.
    if (!show || static_cast<int>(images.size()) != show->tabsCount()) return;
    // The old list is set aside until the new one is in place, so that a texture present in both
    // can be recognised and spared below.
    kplGui3dTavRemotePlayerProImages previous = std::move(m_tabsImage);
    m_tabsImage = images;
    // a cover is drawn once across its frame: sampled at its edges it must not blend in
    // the opposite edge (a repeating picture shows a seam of that edge's colour there)
    for (const std::shared_ptr<engine::Texture2D>& t : m_tabsImage)
        if (t) t->set_wrapMode(engine::TextureWrapMode::Clamp);
    for (const std::shared_ptr<engine::Texture2D>& t : previous)
        if (t && std::find(m_tabsImage.begin(), m_tabsImage.end(), t) == m_tabsImage.end()) t->Destroy();
    // Lays out the panel again now that the pictures in m_tabsImage have changed.
    update_presentation();
}
